#pragma once
// Combat's public face: weapons and their strike machine, the weapon table,
// shots and the projectile factory, the one hit routine, knockback, the
// player's damage, death and revive, blasts and throws.
#include <optional>
#include <string>
#include <string_view>

#include "combat/blast.h"           // blast rings, throws, carried bodies, traps
#include "combat/combat_grid.h"     // the character grids of the hit tests
#include "combat/combat_sprites.h"  // combat art
#include "combat/hits.h"            // health and knockback primitives
#include "combat/melee.h"           // melee hits, deflection, the block, ammunition
#include "combat/projectile.h"      // Projectile and the factory
#include "combat/weapon.h"          // Weapon and its strike machine
#include "combat/weapon_trail.h"    // the ribbon behind a swing, the ring at the tip
#include "engine/entity.h"
#include "engine/handle.h"

namespace game {

class Character;
class Player;
class Weapon;

// The run flow's calls.
void ProjectilesSetPaused(bool paused);
void ProjectilesDestroyAll();

// Hits and knockback, as the character pass and the status effects use them.
void KnockbackChar(Character& c, double direction, double power = 1, double lift = 0, double spins = 0);
void KnockBackHard(Character& c, double dir, double vKb, double hKb, bool flag = true, bool force = false);
void CharGetsEffectDamage(Character& c, double dmg, int colour);

// Forces combo move `row` into a strike; "strikeRanged" aims at the nearest
// enemy (or at `aim` while carried). True while the burst has shots left.
bool WeaponDoStrike(Character& c, int row, const std::string& strikeType = "strikeDefault",
                    std::optional<double> aim = std::nullopt);
// Places the character's weapon at its hand and, with `step`, runs its strike machine.
void WeaponAlign(Character& c, bool step = true);
// Rebuilds the weapon's moves, lengths, sprites and projectile from its records.
void WeaponSetup(Weapon& w);
void WeaponSpin(Weapon& w, double degrees = 360, double speed = 12, double speedMod = 2);
// The weapon, grenade and enemy-hand rows of the item catalogue.
void WeaponsCreate();
// The live aimable enemy nearest to the entity's drawn position, or none.
eng::Handle EnemyFindNearestValid(const eng::Entity& from);

// The one hit routine; false when refused or dodged.
bool CharGetsHitByWeapon(eng::Handle attacker, eng::Handle victim, eng::Handle projectile = {},
                         double fixedDamage = 0);
bool CharDamage(Character& c, double n);
bool CharIsDead(const Character* c);
// A damage number and the loss; an enemy left at 0 dies with the player as killer.
void CharDealDamage(Character& c, double n);

// The player's side of damage.
bool PlayerReceivesDamage(Character& c, double n, eng::Handle enemy = {});
void PlayerDamage(Player& p, double n, eng::Handle enemy = {});
void PlayerDie(Player& p);
void PlayerRevive(Player& p);
bool PlayerCanBeRevived(const Player* p);
// Body contact of a touching enemy with the hero.
void PlayerEnemyCollision(Player& p, Character& enemy);
void PlayerAddComboHit(Player& p);
void PlayerComboSet(Player& p);
// Spends n ammunition; false (and nothing spent) when there is too little.
bool AmmoUse(Character& c, double n);

// A blast ring at the point; `ignore` is left alone (or every entity of `ignoreKind`).
eng::Handle ExplosionBlastCreate(double x, double y, double damage = 1, eng::Handle ignore = {},
                                 eng::Handle trigger = {}, eng::KindId ignoreKind = eng::kNoKind);
// Throws a grenade-like projectile from the character's hand; the projectile.
eng::Handle ThrowNade(Character& c, double angle, std::string_view kind = "projectileGrenade");

}  // namespace game
