#pragma once
// The melee side of a weapon: what a swinging weapon hits (characters and
// shots in flight), how a swing strikes a shot back, the button-driven
// windup, release and block of the fighting characters, and ammunition.
#include "engine/entity.h"
#include "engine/handle.h"

namespace game {

class Character;
class Projectile;
class Weapon;

// Rides on the tip of a player's weapon and lends the weapon its reach while
// the move is a melee one. Never shown in the game.
class WeaponHitbox : public eng::Entity {
    SURVIVOR_KIND(WeaponHitbox, eng::Entity)
public:
    eng::Handle weapon{};
    bool active = true;

    void onCreate() override;
    void onDraw() override {}
    void onDrawLate() override;
};

// An oriented box in world coordinates: centre, half sizes, unit axes.
struct MeleeShape {
    double cx = 0, cy = 0, hw = 0, hh = 0;
    double ux = 1, uy = 0, vx = 0, vy = 1;
};
// The entity's sprite (or mask) box as drawn: position, scale, angle, mirror.
// False when the entity has no sprite.
bool MeleeShapeOf(const eng::Entity& e, MeleeShape& out);
bool MeleeShapeMeetsBox(const MeleeShape& s, double l, double t, double r, double b);
// The weapon's shape, or the active hit box's, meets the box.
bool WeaponReachesBox(const Weapon& w, double l, double t, double r, double b);

// The weapon's melee strike may hit the character now.
bool WeaponShouldHit(const Weapon& w, const Character& c);
// A player's non-ranged strike is in its damaging frames.
bool WeaponIsInStrike(const Weapon& w);
// A striking melee weapon: past its second strike frame (or still hitting
// after it), with a move that is not ranged.
bool WeaponIsStrikingMelee(const Weapon& w);
// A swing meets a shot in flight: it is destroyed or struck back.
void WeaponHitsProjectile(Weapon* w, Projectile* p);
// One frame of the melee tests: shots first, then enemies (the end-frame update).
void WeaponMeleeHits(Weapon& w);

// The attack button held this frame / released; false when refused (not set
// up, or paused, unless forced).
bool WeaponButtonDown(Weapon& w, bool force = false);
bool WeaponButtonRelease(Weapon& w, bool force = false);
// One frame of turning into the block pose.
void WeaponBlock(Weapon& w);

// Ammunition: the character's own counter, or for a player that keeps no
// local ammo the run statistic "propAmmo". (AmmoUse is in combat.h.)
bool CharHasAmmo(const Character& c, double n);
void AmmoGain(Character& c, double n);
bool WeaponHasAmmo(const Weapon& w);
bool WeaponUseAmmo(Weapon& w, double n);

}  // namespace game
