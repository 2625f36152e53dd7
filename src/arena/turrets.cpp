// Turrets: a bought zone's gun. It turns toward the enemy it chose, fires
// when it points there and its timer has run out, and chooses again; after
// its last shot it gives its place back to a one-coin turret zone. It looks
// only at its own `active` (the hero's death), not at the game state.
#include <cmath>

#include "arena/arena.h"
#include "arena/pay_zones.h"
#include "arena/plane_crash.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/world.h"

namespace game {

eng::Handle TurretCreate(double x, double y) { return eng::W().create<Turret>(x, y)->id(); }

void TurretsSetActive(bool on) {
    eng::W().each<Turret>([on](Turret& t) { t.active = on; });
}

void TurretsRemoveAll() {
    eng::W().each<Turret>([](Turret& t) { eng::W().destroy(&t); });
}

void Turret::onCreate() {
    GameObject::onCreate();
    ID = "turret";
    sprite = FurnitureSprites().turretStand;
    imageSpeed = 0;
    depth = -10000 - y;
    aimAngle = 0;
    aimAngleSpd = 5;
    targetAngle = 0;
    target = {};
    active = true;
    shotFreq = 45;
    shotTimer = 30;
    isFriend = true;
    isFollower = true;  // its bullets never hit players
    shots = 100;
    wait = 0;
}

void Turret::onEndStep() {
    if (wait > 0 || !active) {
        --wait;
        return;
    }
    aimAngle = AngleCloser(aimAngle, targetAngle, aimAngleSpd);
    if (shotTimer > 0) --shotTimer;
    if (aimAngle != targetAngle || shotTimer > 0) return;

    // A target was chosen last time: the shot goes where it stood then.
    if (!target.none()) {
        wait = 10;
        const double a = aimAngle * kDeg;
        if (Projectile* p = SpawnProjectile("projectileBullet", id(), x + 64 * std::cos(a), y - 64 * std::sin(a), 500,
                                            aimAngle)) {
            static const eng::SpriteId nice = CombatSprite("sprite_projectile_bullet_nice");
            p->sprite = nice;
            p->fixedDamage = 5;
        }
        if (--shots <= 0) {
            const double px = x, py = y;
            eng::W().destroy(this);
            PayZoneCreate(px, py, PayZoneId::Turret, 1);
            return;
        }
    }
    target = EnemyFindNearestValid(*this);
    if (const auto* e = eng::W().get<Character>(target))
        targetAngle = PointDirection(x, y, e->x + 20 * e->bdir, e->y + 30);
    shotTimer = shotFreq;
}

void Turret::onDraw() {
    const FurnitureSpriteIds& s = FurnitureSprites();
    drawSelf();
    eng::draw::SpriteExt(s.turretTop, 0, x, y, imageXscale, imageYscale, aimAngle, imageBlend, imageAlpha);
    // A flash at the muzzle for the first frames of the pause after a shot.
    if (wait >= 8 && active) {
        const double a = aimAngle * kDeg;
        eng::draw::SpriteExt(s.muzzleFlash, 0, x + 64 * std::cos(a), y - 64 * std::sin(a), 1, 1, aimAngle,
                             eng::c_white, 1);
    }
}

}  // namespace game
