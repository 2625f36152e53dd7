// Making shots: the owner's upgrades, the kind's set-up and the fan copies.
#include <cmath>
#include <string>

#include "combat/combat_sprites.h"
#include "combat/projectile.h"
#include "combat/weapon.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {
eng::SpriteId S(const char* name) { return CombatSprite(name); }
}  // namespace

void ProjectileSetup(Projectile& p, const std::string& kind, eng::Handle ownerH, double dir) {
    eng::World& world = eng::W();
    GameObject* owner = world.get<GameObject>(ownerH);
    const double f = owner ? (owner->bdir < 0 ? -1 : 1) : 1;
    const ParticleTable& pt = Parts();
    auto placeAt = [&](double x, double y) {
        p.x = p.basex = x;
        p.y = p.basey = y;
    };

    bool known = true;
    if (kind == "projectileBullet") {
        p.spd = 16;
        p.direction = dir;
        p.ignoreAll = 2;
        p.sprite = S(p.isPoisonous ? "sprite_projectile_bullet_poison" : "sprite_projectile_bullet_nice");
        p.rotate = false;
        p.trail = false;
        p.simpleTrail = true;
        p.directKb = true;
        p.canBounceOffWpn = false;
    } else if (kind == "projectileRocket") {
        p.spd = 10;
        p.direction = dir;
        p.sprite = S("sprite_projectile_rocket");
        p.imageAngle = 0;
        p.imageYscale = f;
        p.rotate = false;
        p.trail = true;
        p.trailIndex = pt.cloudTrail;
        p.trailSteps = 4;
        p.homing = true;
        p.homingIn = 30;
        p.homeFor = 45;
        p.stray = p.explosive = p.directKb = true;
        p.grounddestroy = p.destroyOnBlock = p.destroyOnHit = false;
    } else if (kind == "projectilePaintball") {
        p.spd = 14;
        p.direction = dir + 5 * f;
        p.ignoreAll = 2;
        p.sprite = S("sprite_projectile_paintball");
        p.imageIndex = double(eng::GlobalRng().integer(4));
        p.imageSpeed = 0;
        p.rotate = true;
        p.directKb = false;
    } else if (kind == "projectileRocketStrike") {
        p.spd = 10;
        p.accel = 0.25;
        p.direction = dir;
        p.sprite = S("sprite_projectile_rocket");
        p.imageAngle = 0;
        p.imageYscale = f;
        p.scaleTarget = 1.2;
        p.rotate = false;
        p.trail = true;
        p.trailIndex = pt.cloudTrail;
        p.trailSteps = 3;
        p.homing = false;
        p.grounddestroy = true;
        p.stray = p.explosive = true;
        p.destroyOnBlock = p.destroyOnHit = false;
    } else if (kind == "projectileShuriken" || kind == "projectileSnowball") {
        p.spd = 15;
        p.direction = dir;
        p.bounces = 0;
        p.ignoreAll = 2;
        p.sndOnCreate = "snd_swing1";
        p.sprite = S(kind == "projectileShuriken" ? "sprite_projectile_shuriken" : "sprite_projectile_snowball2");
        p.rotate = true;
        p.directKb = true;
        p.canBounceOffWpn = true;
    } else if (kind == "projectileGrenade") {
        p.spd = 15;
        p.direction = dir + f;
        p.bounces = 2;
        p.ignoreAll = 3;
        p.sndOnCreate = "snd_swing1";
        p.sprite = S("sprite_projectile_grenade");
        p.rotate = true;
        p.rotationMod = 1.2;
        p.grounddestroy = p.explosive = p.directKb = p.canBounceOffWpn = true;
    } else if (kind == "banana") {
        p.spd = 8;
        p.direction = dir + f;
        p.bounces = 1;
        p.ignoreAll = 3;
        p.isNade = true;
        p.sndOnCreate = "snd_swing1";
        p.sprite = S("sprite_projectile_banana");
        p.scaleTarget = 1.1;
        p.rotate = true;
        p.rotationMod = 1;
        p.grounddestroy = p.explosive = p.directKb = p.canBounceOffWpn = true;
    } else if (kind == "projectileSnowmanAttack") {
        p.spd = 5;
        p.direction = dir;
        p.bounces = 0;
        p.ignoreAll = 5;
        p.hitsPlayers = true;
        p.hitsEnemies = false;
        p.fixedDamage = 1;
        p.dangerInd = true;
        p.sndOnCreate = "snd_swing1";
        p.sprite = S("sprite_projectile_snowman_ball");
        p.rotate = true;
        p.directKb = true;
        p.canBounceOffWpn = false;
    } else if (kind == "projectileHeadBomb") {
        // The row's range of -1 would end it on its first flight frame; it keeps the range given.
        p.spd = 10;
        p.bounces = 5;
        p.ignoreAll = 30;
        p.sprite = S("sprite_projectile_bomb_head");
        p.rotate = true;
        if (!owner) p.stray = true;
        p.grounddestroy = p.destroyOnBlock = p.destroyOnHit = false;
    } else if (kind == "projectileThrowable") {
        p.direction = dir;
        p.bounces = 1;
        p.ignoreAll = 10;
        p.fixedDamage = 8;
        p.isNade = true;
        p.sndOnCreate = "snd_swing1";
        p.rotate = true;
        p.rotationMod = 0.8;
        p.scale = p.scaleTarget = 0.9;
        p.directKb = true;
        p.canBounceOffWpn = false;
    } else if (kind == "projectileBeeHive") {
        p.spd = 8;
        p.direction = dir;
        p.ignoreAll = 30;
        p.fixedDamage = 3;
        p.rotate = true;
        p.homing = false;
        p.grounddestroy = true;
        p.homingTargets = Enemy::StaticKind();
    } else if (kind == "projectileGroundSpike") {
        p.spd = 0;
        p.direction = 90;
        p.sndOnCreate.clear();
        p.prtOnCreate = pt.shotgunShot;
        p.sprite = S("sprite_spell_spike");
        p.imageAngle = 0;
        p.scale = 0.2;
        p.trail = false;
        p.grounddestroy = false;
        p.destroyOnCollide = false;
        p.canBounceOffWpn = false;
    } else if (kind == "projectileAnvil") {
        p.spd = 12;
        p.direction = 270;
        p.bounces = 2;
        p.fixedDamage = 10;
        p.scaleTarget = 0.8;
        p.fixedAngle = true;
        p.blastOnBounce = p.shakeOnBounce = true;
        p.destroyOnCollide = false;
        p.canBounceOffWpn = false;
        p.depth = 10;
    } else if (kind == "projectileSword") {
        p.spd = 14;
        p.direction = 90 - 90 * f;
        p.imageAngle = 90 * f;
        p.imageXscale = f;
        p.sprite = S("sprite_spell_sword");
        p.trail = true;
        p.trailIndex = pt.starTrail;
        p.trailSteps = 2;
        p.trailOffset = 64;
        p.destroyOnCollide = false;
        p.canBounceOffWpn = false;
    } else if (kind == "projectileFart") {
        p.spd = 0;
        p.sprite = eng::SpriteFind("sprite_part_cloudlet_green");
        p.canBounceOffWpn = false;
    } else if (kind == "projectileBeam") {
        p.spd = 0;
        p.direction = dir;
        p.beam = true;
        p.beamStep = 58;
        p.sprite = S("sprite_projectile_skarnel");
        p.visible = false;
        p.destroyOnCollide = true;
        PlaySoundAtGain("snd_blaster", 0.7);
    } else if (kind == "projectileStrikeBlast") {
        double s = owner && owner->x < p.x ? 1 : -1;
        p.spd = 16;
        p.direction = 90 - 90 * s;
        p.ignoreAll = 1;
        p.scale = 0.1;
        p.imageXscale = s;
        p.fixedAngle = true;
        p.imageAngle = 0;
        p.rotate = false;
        p.trail = false;
        p.hitsEnemies = true;
        p.sprite = S("sprite_blast_wave");
        p.imageAlpha = 0.7;
        if (owner) p.depth = owner->depth + 1;
        p.grounddestroy = false;
        p.destroyOnCollide = false;
        p.range = 600;
    } else if (kind == "projectileStrike") {
        p.spd = 22;
        p.direction = 90 - 90 * f;
        p.ignoreAll = 1;
        if (owner) {
            bool friendly = owner->is<Character>() && static_cast<Character*>(owner)->isFriend;
            placeAt(owner->x + (friendly ? 32 : 64) * f, owner->y);
            if (owner->isEnemy) p.hitsEnemies = false;
            if (friendly) {
                p.hitsEnemies = true;
                p.ignoreAll = 0;
            }
        }
        p.sprite = S("sprite_strike_blast");
        p.visibility = ConfigExists() && config().debug;
        p.destroyOnBlock = p.destroyOnHit = true;
        p.rotate = false;
        p.trail = false;
    } else if (kind == "projectileSnowballFake") {
        p.spd = 15;
        p.direction = dir + f + double(eng::GlobalRng().integerRange(-5, 5));
        p.bounces = 0;
        p.ignoreAll = 3;
        p.sndOnCreate = "snd_swing1";
        p.resetHorKb = true;
        p.sprite = S("sprite_projectile_snowball2");
        p.grounddestroy = true;
        p.hitsEnemies = false;
        p.canBounceOffWpn = true;
        p.directKb = false;
        p.rotate = true;
        if (owner)
            if (Weapon* w = world.get<Weapon>(owner->weapon)) {
                w->handRad = 0;
                w->handAngle += 45;
            }
    } else if (kind == "projectilePumpkin") {
        p.spd = 10;
        p.direction = 0;
        p.bounces = 1;
        p.ignoreAll = 5;
        p.sprite = S("sprite_projectile_pumpkin");
        p.canBounceOffWpn = true;
        p.directKb = false;
        p.rotate = true;
        p.grounddestroy = true;
    } else if (kind == "projectileJunknade") {
        p.spd = 12;
        p.direction = dir + 15 * f;
        p.bounces = 3;
        p.ignoreAll = 2;
        p.sprite = S("sprite_projectile_red_grenade");
        p.canBounceOffWpn = p.directKb = p.rotate = true;
    } else if (kind == "projectileBee") {
        int shots = 0;
        if (owner)
            if (Weapon* w = world.get<Weapon>(owner->weapon)) shots = w->rangedShots;
        p.spd = 10;
        p.direction = dir - 10 * (1 - (shots % 3));
        p.sndOnCreate.clear();
        p.prtOnCreate = -1;
        p.sprite = S("sprite_projectile_bee");
        p.imageAngle = 0;
        p.imageYscale = f;
        p.grounddestroy = p.destroyOnBlock = p.destroyOnHit = true;
        p.rotate = false;
        p.trail = false;
        p.homing = true;
        p.homingIn = 15;
        p.targetDirDefault = 270 + 70 * f;
        if (owner && owner->isPlayer) p.homingTargets = Enemy::StaticKind();
        if (owner && owner->isFollower) {
            p.homingTargets = Enemy::StaticKind();
            p.direction = p.targetDirDefault = 90 - 45 * f;
            placeAt(owner->x, owner->y - 32);
            p.range = 1024;
            p.homingIn = 2;
            p.turnSpeed = 3;
            p.spd = 7;
        }
    } else if (kind == "projectileMushroom") {
        p.spd = 3;
        p.direction = 90 - 90 * f;
        p.sprite = eng::SpriteFind("sprite_enemy_shroom");
        p.imageAngle = 0;
        p.imageXscale = f;
        p.fixedAngle = true;
        p.rotate = false;
        p.trail = false;
        p.grounddestroy = false;
        p.destroyOnBlock = p.destroyOnHit = true;
    } else if (kind == "projectileHedgehog") {
        p.spd = 11;
        p.direction = 90 - 90 * f;
        p.bounces = 3;
        p.ignoreAll = 1;
        p.transferOwner = false;
        p.hitsEnemies = false;
        p.canBounceOffWpn = true;
        p.rotate = true;
        p.sprite = S("sprite_projectile_hedgehog");
        if (owner) placeAt(p.x, owner->ground - 32);
        p.grounddestroy = true;
        p.destroyOnBlock = p.destroyOnHit = false;
        if (owner) p.depth = owner->depth - 2;
    } else if (kind == "projectileRollingSnowball") {
        p.spd = 5;
        p.direction = 90 - 90 * f;
        p.rotate = true;
        p.sprite = S("sprite_projectile_rolling_snowball");
        if (owner) placeAt(p.x, owner->ground - 25);
        p.grounddestroy = false;
        p.destroyOnBlock = p.destroyOnHit = true;
        if (owner) p.depth = owner->depth - 1;
    } else if (kind == "projectileSnakeSpit") {
        p.spd = 14;
        p.direction = dir;
        p.ignoreAll = 2;
        p.imageYscale = FacingOfHeading(dir);
        p.destroyOnHit = true;
        p.rotate = false;
        p.directKb = false;
        p.sprite = S("sprite_projectile_spit");
        p.canBounceOffWpn = false;
    } else if (kind == "projectileToast") {
        p.spd = 14;
        p.direction = dir;
        p.ignoreAll = 2;
        p.sprite = S("sprite_projectile_toast");
        p.rotate = true;
        p.directKb = true;
        p.canBounceOffWpn = false;
        if (CameraExists()) CameraShake(10, 1, 1);
    } else if (kind == "projectileBone") {
        p.spd = 12;
        p.direction = 90 - 35 * f;
        p.ignoreAll = 15;
        p.sprite = S("sprite_projectile_bone");
        p.rotate = true;
        p.grounddestroy = true;
        p.destroyOnHit = false;
        p.directKb = true;
        p.canBounceOffWpn = true;
        p.range = 9999;
        if (owner) p.depth = owner->depth - 2;
    } else if (kind == "projectileIceShard") {
        p.spd = 14;
        p.direction = dir;
        p.kbType = 0;
        p.sprite = S("sprite_projectile_ice_shard");
        p.rotate = false;
    } else {
        known = false;  // a kind without a row keeps every default, its heading included
    }
    if (known) {
        p.setup = true;
        p.bdir = FacingOfHeading(dir);
    }
}

Projectile* SpawnProjectile(const std::string& kind, eng::Handle ownerH, double x, double y, double range,
                            std::optional<double> dir, const eng::Entity* caller) {
    eng::World& world = eng::W();
    GameObject* owner = world.get<GameObject>(ownerH);
    Projectile* p = world.create<Projectile>(x, y);
    p->ID = kind;
    p->range = range;
    int waves = 0;
    if (owner) {
        ProjectileSetOwner(*p, ownerH);
        if (owner->isPlayer) {
            p->hitsPlayers = false;
            p->isPoisonous = chance(UpgradeGetValue("poisonBullets"));
            if (chance(UpgradeGetValue("bigBullets"))) p->isBig = true;
            if (chance(UpgradeGetValue("moreBullets"))) waves += int(UpgradeGetValue("evenMoreBullets"));
        }
    }
    if (!(ShadowsExists() && shadows().perfMode))
        p->prtOnCreate = Parts().shotgunShot;
    else
        p->trail = false;
    if (kind == "projectileBulletShotgun") {
        waves += 1;
        p->ID = "projectileBullet";
    }
    double heading;
    if (dir) {
        heading = *dir;
    } else {
        heading = caller ? caller->imageAngle : 0;
        if (owner)
            if (Weapon* w = world.get<Weapon>(owner->weapon); w && w->aimDir == -1) heading += 180;
    }
    if (owner && (owner->isFollower || owner->isPlayer)) p->hitsPlayers = false;
    ProjectileSetup(*p, p->ID, ownerH, heading);
    if (waves > 0 && !p->isNade) {
        for (int i = 1; i <= waves; ++i) {
            for (int side : {1, -1}) {
                Projectile* c = ProjectileCopy(*p);
                c->direction += 15 * i * side;
                c->bdir = FacingOfHeading(c->direction);
                c->strikeID = p->strikeID + (side == 1 ? i : 2 * i);
                c->sndOnCreate.clear();
            }
        }
    }
    return p;
}

Projectile* ProjectileCopy(Projectile& p) {
    Projectile* c = eng::W().create<Projectile>(p.x, p.y);
    c->ID = p.ID;
    ProjectileSetup(*c, c->ID, p.owner, p.direction);
    c->range = p.range;
    ProjectileSetOwner(*c, p.owner);
    c->target = p.target;
    c->ground = p.ground;
    c->isBig = p.isBig;
    c->isPoisonous = p.isPoisonous;
    static const eng::SpriteId nice = CombatSprite("sprite_projectile_bullet_nice");
    if (c->isPoisonous && c->sprite == nice) c->sprite = CombatSprite("sprite_projectile_bullet_poison");
    return c;
}

Projectile* SpawnProjectileAtAngle(const std::string& kind, eng::Handle ownerH, double x, double y, double dir,
                                   double speed) {
    eng::World& world = eng::W();
    Projectile* p = world.create<Projectile>(x, y);
    p->ID = kind;
    ProjectileSetOwner(*p, ownerH);
    Character* owner = world.get<Character>(ownerH);
    if (owner) {
        p->target = owner->target;
        p->ground = owner->ground;
    }
    p->direction = dir;
    p->setup = true;
    if (kind == "projectileShroom" || kind == "projectileRocket") {
        // Flown by the engine's motion; they keep the range they were made with
        // rather than the -1 that would end the rocket when its homing starts.
        p->grounddestroy = true;
        p->destroyOnBlock = p->destroyOnHit = false;
        p->trail = true;
        p->stray = p->explosive = true;
        p->imageAngle = 0;
        p->imageYscale = owner && owner->bdir < 0 ? -1 : 1;
        const ParticleTable& pt = Parts();
        if (kind == "projectileShroom") {
            p->sprite = CombatSprite("sprite_projectile_shroom");
            p->trailIndex = pt.cloudPoison;
            p->trailSteps = 3;
            p->rotate = true;
            p->homing = false;
        } else {
            p->sprite = CombatSprite("sprite_projectile_rocket");
            p->trailIndex = pt.cloudTrail;
            p->trailSteps = 4;
            p->rotate = false;
            p->homing = true;
            p->homingIn = 30;
            p->homeFor = 45;
        }
        p->speed = speed;
    }
    return p;
}

}  // namespace game
