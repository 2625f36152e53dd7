// An enemy's death: credit, drops, the bursts of the kinds that burst, the
// dead look and the kill statistics; and the popped zombie head.
#include <cmath>

#include "arena/arena.h"
#include "arena/enemy.h"
#include "arena/mover.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

// Carries out a character's death and what comes with it. EnemyDestroy is the main way in: it
// turns away a character already dead, then pays credit and drops before it gives the body its
// dead look, sound and statistics. EnemyExplode handles the kinds that burst and picks its action
// by ID; for the zombie kinds it calls EnemyPopHead, which swaps in headless sprites and sends off
// either a bomb-head projectile or an EnemyHead copy. The mover proxy is removed along the way.
void RemoveWithProxy(Character& c) {
    eng::World& w = eng::W();
    if (c.is<Enemy>()) {
        Enemy& e = static_cast<Enemy&>(c);
        if (eng::Entity* m = w.findInactive(e.mover)) w.destroy(m);
        e.mover = {};
        e.moverIsActive = false;
    }
    w.destroy(&c);
}

// The flying head: a dead copy of the zombie's look, without a proxy.
void SpawnHeadCopy(Character& e) {
    static const eng::SpriteId headSprite = EnemySprite("sprite_zombie_head");
    eng::Rng& r = eng::GlobalRng();
    EnemyHead* h = eng::W().create<EnemyHead>(e.x, e.y - 64);
    h->ID = e.ID;
    h->type = e.type;
    h->basex = e.basex;
    h->basey = e.basey - 64;
    // The head starts 64 higher, so its bodyHeight grows by 64 to keep the same ground: with basey
    // 300 and height 60 the body stands on 360, and the head has 236 + 124 = 360.
    h->traitsMut().bodyHeight = e.traits().bodyHeight + 64;
    h->ground = e.ground;
    h->traitsMut().scale = e.traits().scale;
    h->traitsMut().size = e.traits().size;
    h->bdir = e.bdir;
    h->imageBlend = e.imageBlend;
    h->put(&Appearance::blendColor, e.appearance().blendColor);
    h->sprite = headSprite;
    h->put(&Appearance::legSprite, -1);
    h->traitsMut().heightFix = 40;
    h->altitude = 80;
    h->traitsMut().deathAngle = 90;
    h->weapon = {};
    h->inView = e.inView;
    // Thrown back and up, spinning.
    h->altSpeed = 7 + double(r.integer(4));
    // integer includes its upper bound, so this is 5 to 7 pixels a frame away from the facing, and
    // altSpeed above is 7 to 11.
    h->hSpeed = -e.bdir * (5 + double(r.integer(2)));
    h->kb = true;
    h->kbDirection = e.bdir > 0 ? 180 : 0;
    RigRoll(*h, 360, 14 * -e.bdir);
    h->depth = e.depth - 1;
    h->traitsMut().depthAdjust = -1;
}

}  // namespace

// Returns false for a corpse, so a second lethal hit does not pay out again. An empty killer is
// allowed and merely earns no credit.
bool EnemyDestroy(Character& e, eng::Handle killer, bool countStats, int damageSource) {
    if (e.dead) return false;
    eng::World& w = eng::W();
    eng::Rng& r = eng::GlobalRng();

    // 1. Credit for a player's kill.
    if (Player* k = w.get<Player>(killer); k && !e.isFollower) {
        StatXpAdd(*k, e.holdings().xpValue);
        k->holdingsMut().kills += 1;
        PlayerStatChange(killer, "enemiesKilled", 1);
    }
    // 2. Riders let go.
    w.each<Character>([&](Character& c) {
        if (c.hookedTo == e.id()) c.hookedTo = {};
    });
    // 3. The proxy goes.
    if (e.is<Enemy>()) {
        Enemy& en = static_cast<Enemy&>(e);
        if (eng::Entity* m = w.findInactive(en.mover)) w.destroy(m);
        en.mover = {};
        en.moverIsActive = false;
    }
    // 4. Drops.
    DropOnDeath(e);
    // 5. The kinds that burst leave no body (the rest still runs).
    if (e.traits().explodeOnDeath) EnemyExplode(e);
    // 6. Dead look.
    e.hbActive = false;
    e.put(&Defence::freeze, 0);
    e.pin = 0;
    e.flashTimes = 0;
    e.put(&Appearance::blendExpire, 0);
    e.put(&Appearance::blendColor, eng::c_white);
    e.imageBlend = eng::c_white;
    if (!e.holdings().isThrowable) EffectsRigFlash(e, eng::RgbHex(0x808080), 1, 90);
    if (e.is<Enemy>()) EnemySpriteSet(static_cast<Enemy&>(e), EnemySpriteSlot::Dead);
    if (!e.traits().deathRoll) {
        MakeBoom(e.x, e.y - 30, 1, 0, 0.05);
    } else if (!e.flying && !e.holdings().bodyPart) {
        RigRoll(e, e.roll + 270, 10 * e.bdir);
        e.put(&Posture::yDrawPush, 15);
    }
    // Cleared only after the roll test above, which leaves flyers out. If it stayed set,
    // Enemy::onStep would go on damping the push in mid-air as it does for flyers.
    e.flying = false;
    e.dead = true;
    e.kb = true;
    // A vehicle this enemy rode throws it off and carries on riderless.
    w.each<Vehicle>([&](Vehicle& v) {
        if (v.holdings().owner != e.id()) return;
        KnockBackHard(e, v.dir, -10, 2);
        v.holdingsMut().owner = {};
        v.dead = false;
        v.defenceMut().hitable = false;
    });
    // 7. A wrecked vehicle gives its rider back and stays.
    if (e.holdings().isVehicle) {
        MakeBoom(e.x, e.y, 1, 3);
        StatInc("vehiclesDestroyed");
        // The wreck undoes the corpse state set above, so this block has to come after it: kb and
        // dead go back to false and the owner is released.
        e.kb = false;
        if (Character* rider = w.get<Character>(e.holdings().owner)) {
            rider->hookedTo = {};
            rider->state = 0;
            rider->traitsMut().value = 1;
            rider->hp = 5;
            rider->onGround = true;
            KnockBackHard(*rider, -e.dir, -6, 1);
        }
        e.holdingsMut().owner = {};
        e.holdingsMut().targetAltitude -= 92;
        e.dead = false;
        e.defenceMut().hitable = false;
        e.holdingsMut().ignorePlayer = 60;
        e.hSpeedMax -= 1;
        // Keeps the wreck out of the roar and the kill counts; it is counted under
        // vehiclesDestroyed instead. Boss kills are counted outside that switch.
        countStats = false;
    }
    if (e.holdings().boss) StatInc("bossKills");
    HpBarHide(e.appearance().hpBar);
    // 8. Roar and statistics.
    if (countStats) {
        if (e.traits().value < 3) {
            static constexpr double kGains[] = {0.6, 0.7, 0.5};
            // Two draws in a fixed order (argument evaluation order is not).
            const char* rawr = r.integer(1) == 0 ? "snd_rawr1" : "snd_rawr2";
            PlaySoundAtGain(rawr, kGains[r.integer(2)]);
        } else {
            PlaySoundAtGain("snd_rawr_stronger", 0.7);
            PlaySoundAtGain("snd_thud", 0.8);
        }
        if (!e.isFollower) {
            StatInc(e.ID);
            StatInc("enemiesKilled");
            static constexpr const char* kKinds[] = {nullptr, "meleeKills", "rangedKills", "skillKills", "nadeKills"};
            // Entry 0 is null and has no statistic, so only sources 1 to 4 may index the table; 3,
            // for example, counts as skillKills.
            if (damageSource >= 1 && damageSource <= 4) StatInc(kKinds[damageSource]);
        }
    }
    PlaySoundAtGain("snd_break", 0.5);
    return true;
}

void EnemyExplode(Character& e) {
    const std::string& id = e.ID;
    auto& T = Parts();
    if (id == "enemyShroomie" || id == "enemySlime" || id == "enemySprout") {
        PartEmit(T.psFront, e.x, e.y, T.pFadeUp, 5);
        MakeBoom(e.x, e.y, 1, 0);
        RemoveWithProxy(e);
    } else if (id == "enemySnowball") {
        MakeBoom(e.x, e.y, 1, 0);
        PartCircle(T.psFront, e.x, e.y, T.starParticle, 6);
    } else if (id == "enemyZombieBomber" || id == "enemyZombie" || id == "enemyBazooka") {
        // A flying head carries its zombie's ID and so lands in this branch too; it is removed
        // whole before the code below can pop a head from it.
        if (e.holdings().bodyPart) {
            MakeBoom(e.x, e.y, 1, 5);
            eng::W().destroy(&e);
            return;
        }
        EnemyPopHead(e, 0, 0);
        if (id != "enemyZombie") {
            // Renamed only after EnemyPopHead, which tests for enemyZombieBomber to choose the
            // bomb head. id refers to e.ID and reads the new name from here on.
            e.ID = "enemyZombie";
            e.type = "enemyTypeZombie";
        }
        e.pin = 6;
        e.put(&Hits::shake, 20);
        KnockBackHard(e, -e.bdir, -10, 3);
        if (e.traits().diesOnExplode) {
            ExplosionBlastCreate(e.x, e.ground, 1, e.id(), e.id());
            MakeBoom(e.x, e.y, 1, 5);
            EnemyDestroy(e, {}, true);
        }
    }
}

bool EnemyPopHead(Character& e, double, double) {
    // Lets a head come off once; a repeated call returns false and changes nothing.
    if (!e.hasHead) return false;
    e.hasHead = false;
    StatInc("headsPopped");
    if (e.ID == "enemyZombieBomber") {
        double toHero = 0;
        if (Player* p = eng::W().first<Player>()) toHero = PointDirectionLifted(e.x, e.y, p->x, p->y);
        // The head flies directly away from the player: a hero at 0 degrees sends it to 180. With
        // no player it also goes to 180.
        ProjectileSpawnHead(e.x, e.y - 60, toHero + 180);
        if (e.is<Enemy>()) {
            Enemy& en = static_cast<Enemy&>(e);
            EnemySpriteAdd(en, EnemySpriteSlot::Walk, EnemySprite("sprite_headless_walking"));
            EnemySpriteAdd(en, EnemySpriteSlot::Dead, EnemySprite("sprite_headless_dead"));
            EnemySpriteSet(en, EnemySpriteSlot::Walk);
        }
    } else {
        EffectsClear(e);
        // IsZubrix drops only the flying copy; the body loses its head either way.
        if (!IsZubrix()) SpawnHeadCopy(e);
        // The body walks on headless.
        if (e.is<Enemy>()) {
            Enemy& en = static_cast<Enemy&>(e);
            EnemySpriteAdd(en, EnemySpriteSlot::Walk, EnemySprite("sprite_zombie_headless"));
            EnemySpriteAdd(en, EnemySpriteSlot::Dead, EnemySprite("sprite_zombie_headless_dead"));
            // A buried zombie gets the new slots but keeps its present picture; ZombieGetUp and
            // ZombiePopOut then show the headless Walk slot when it comes up.
            if (!en.isStatic) EnemySpriteSet(en, e.dead ? EnemySpriteSlot::Dead : EnemySpriteSlot::Walk);
        }
    }
    e.bodySprite = EnemySprite("sprite_zombie_headless");
    e.put(&Defence::canBeDodged, true);
    return true;
}

void ProjectileSpawnHead(double x, double y, double direction) {
    eng::World& w = eng::W();
    Projectile* p = w.create<Projectile>(x, y);
    p->setup = true;
    p->direction = direction;
    p->ignoreAll = 10;
    p->sprite = EnemySprite("sprite_projectile_bomb_head");
    p->ID = "projectileHeadBomb";
    p->altSpeed = 10;
    p->spd = 10;
    p->imageXscale = 1;
    p->fixedDamage = 10;
    p->destroyOnBlock = false;
    p->destroyOnHit = false;
    p->grounddestroy = false;
    p->range = 1000;
    p->hitsEnemies = true;
    p->hitsPlayers = false;
    p->rotate = true;
    p->trail = true;
    p->trailIndex = Parts().cloudTrail;
    p->trailSteps = 4;
    p->bounces = 3;
    p->stray = true;
    p->visible = true;
    if (PlayerFighter* hero = w.first<PlayerFighter>()) {
        // Owned by the hero and bound to the hero's ground line, not the zombie's, it hits enemies
        // and spares players. Without a hero no owner is set here.
        ProjectileSetOwner(*p, hero->id());
        p->ground = hero->ground;
    }
}

}  // namespace game
