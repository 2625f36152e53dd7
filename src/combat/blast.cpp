/*
 * Runs blast rings, the throwing of grenades and bodies, a character's contact with floor traps,
 * and a short tinted flash. A helper creates a ring or flash and fills in its fields; the entity
 * then advances in its own step method until it destroys itself. Trap contact feeds the same
 * machinery: a mine starts a ring with the toucher as its trigger, and a hive is replaced by a
 * projectile. Carried bodies follow their carrier by handle until a throw swaps them for a
 * projectile.
 */
#include "combat/blast.h"

#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "combat/combat_grid.h"
#include "combat/combat.h"
#include "combat/combat_sprites.h"
#include "combat/hits.h"
#include "combat/projectile.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {
int64_t RandWhole(int64_t n) { return eng::GlobalRng().integer(n); }
int Red() { return config().colorRed; }
}  // namespace

// ---- Blast ring ----

namespace {
// The lists of characters reached by rings gone.
using SpareReached = SpareRoom<std::vector<eng::Handle>>;
}  // namespace

Blast::~Blast() {
    // Tests capacity, not size: a ring that struck nobody may still hold storage worth handing on,
    // while one that never allocated has nothing to give.
    if (affected.capacity() > 0) SpareReached::give(std::move(affected));
}

void Blast::onCreate() {
    if (affected.empty()) SpareReached::take(affected);
    sprite = CombatSprite("sprite_blast_ring");
    // spriteSize divides in onEndStep, so it is kept at 1 or more; without a sprite it falls back
    // to 128.
    spriteSize = sprite >= 0 ? std::max(1, eng::SpriteWidth(sprite)) : 128;
    depth = -999999;
    imageSpeed = 0;
}

Blast* ExplosionBlastAt(double x, double y, double damage, eng::Handle ignore, eng::Handle trigger,
                        eng::KindId ignoreKind) {
    Blast* b = eng::W().create<Blast>(x, y);
    b->damage = damage;
    b->ignoreObject = ignore;
    b->ignoreKind = ignoreKind;
    b->trigger = trigger;
    return b;
}

eng::Handle ExplosionBlastCreate(double x, double y, double damage, eng::Handle ignore, eng::Handle trigger,
                                 eng::KindId ignoreKind) {
    return ExplosionBlastAt(x, y, damage, ignore, trigger, ignoreKind)->id();
}

// Strikes with the current radius first and grows afterwards, so the first pass uses the starting
// 50. Characters who walk in while the full-size ring lingers are struck too.
void Blast::onEndStep() {
    // A paused run holds the ring where it is: nothing is struck behind a menu.
    if (GameExists() && GamePaused()) return;
    eng::World& world = eng::W();
    // Candidates from the ground grid, struck in creation order.
    static std::vector<const PointGrid::Entry*> near;
    GroundGrid().queryRect(x - radius, y - radius, x + radius, y + radius, near);
    for (const PointGrid::Entry* e : near) {
        Character* c = world.get<Character>(e->h);
        // Vehicles and anyone at altitude 20 or higher escape this pass but are not recorded, so a
        // jumper who lands inside a later pass is still struck.
        if (!c || CharIsDead(c) || c->holdings().isVehicle || c->altitude >= 20) continue;
        if (c->id() == ignoreObject || (ignoreKind != eng::kNoKind && c->isA(ignoreKind))) continue;
        if (std::find(affected.begin(), affected.end(), c->id()) != affected.end()) continue;
        // The grid query covers a square and holds points taken earlier in the frame; this
        // measures the live position against the circle.
        if (std::hypot(c->x - x, c->ground - y) > radius) continue;
        bool isTrigger = c->id() == trigger;
        double dmg = isTrigger ? damage * 2 : damage;
        if (c->traits().getUp) ZombiePopOut(*c);
        // Force fades with the ring's size, not the character's own distance: s is 1 at radius 50
        // and stays at 0.5 from radius 100 on, so the base power drops from 7 to 3.5.
        double s = std::max(startRadius / radius, 0.5);
        double heading = PointDirection(x, y, c->x, c->ground);
        double power = 7 * s + double(RandWhole(4));
        double lift = 10 * s + double(RandWhole(5)) + (isTrigger ? 4 : 0);
        KnockbackChar(*c, heading, power, lift, isTrigger ? 1 : 0);
        // Only enemies lose health here. A player is just knocked back, which is why the mine
        // calls PlayerDamage separately.
        if (c->isEnemy) {
            BloodSplat(c->x + double(RandWhole(20)) - double(RandWhole(20)), c->ground);
            EffectsRigFlash(*c, Red(), 3, 5);
            CharDamage(*c, dmg);
            PopDamage(*c, dmg, false);
            if (CharIsDead(c)) {
                Player* killer = world.first<Player>();
                // The kill is credited to the first player in the world, or to an empty handle
                // when there is none.
                EnemyDestroy(*c, killer ? killer->id() : eng::Handle{}, true, 0);
            }
        }
        affected.push_back(c->id());
    }
    // The step itself grows by 2 each time, so the radius runs 50, 53, 58, 65 and so on. The
    // equality test below needs reach to land exactly on maxRadius.
    radius = reach(radius, maxRadius, radSpeed);
    radSpeed += 2;
    if (radius == maxRadius) {
        if (linger > 0) {
            linger -= 1;
            alpha -= 0.05;
        } else {
            world.destroy(this);
            return;
        }
    }
    // Radius 200 with a 128-wide sprite gives 400 / 128 * 0.9 = 2.8125. onDraw widens x by 1.4, so
    // the ring looks like an ellipse although the hit test is a circle.
    scale = radius * 2 / spriteSize * 0.9;
}

void Blast::onDraw() {
    if (sprite >= 0) eng::draw::SpriteExt(sprite, 0, x, y, scale * 1.4, scale, 0, eng::c_white, alpha);
}

// ---- Throws ----

eng::Handle ThrowNade(Character& c, double angle, std::string_view kind) {
    c.kitMut().nadeProjectile = kind;
    StatInc("nadeUses");
    Projectile* p = SpawnProjectile(kind, c.id(), c.x + 20 * c.bdir, c.y - 40, 800, angle, &c);
    p->isNade = true;
    p->ignoreAll = 20;
    p->speed = 0;
    p->altSpeed = 10;
    p->spd = 8;
    // Must follow the general values above, since it replaces altSpeed and spd.
    if (kind == "banana") {
        p->splitsOnDestroy = 3;
        p->altSpeed = 12;
        p->spd = 6;
    }
    return p->id();
}

void ThrowHookedItem(Character& c) {
    if (GameObject* body = eng::W().get<GameObject>(c.armoury().throwable)) ThrowThrowable(c, *body);
    // Cleared even if the body was already gone; after a throw the handle would name a destroyed
    // entity.
    c.armouryMut().throwable = {};
}

void ThrowThrowable(Character& c, GameObject& body) {
    if (RandWhole(5) == 0) ChatSilent(c.id(), _s("chat_yeet"));
    StatInc("bodiesThrown");
    // The angle mirrors with facing: 35 degrees for bdir 1, 145 for bdir -1, both upward and
    // forward.
    Projectile* p = SpawnProjectile("projectileThrowable", c.id(), c.x + 50 * c.bdir, c.y - 45, 2048,
                                    90 - 55 * c.bdir, &c);
    p->speed = 20;
    p->sprite = body.sprite;
    p->imageSpeed = 0;
    c.appearanceMut().hideWeapon = false;
    if (body.ID == "enemyBat") Achieve("ach_batarang");
    // Comes last because the projectile's sprite and the achievement test are read from the body.
    eng::W().destroy(&body);
}

void Throwable::onCreate() {
    GameObject::onCreate();
    state = 4;
    ID = "";
    handSprite = eng::SpriteFind("sprite_hands_both");
    imageSpeed = 0;
    imageXscale = imageYscale = 1;
}

// State 4 rests on the ground; any other state follows the carrier. If the carrier no longer
// exists, neither branch runs and the body stays where it was.
void Throwable::onStep() {
    if (state == 4) {
        y = ground;
    } else if (eng::Entity* carrier = eng::W().find(hookedTo)) {
        double cb = 1;
        if (carrier->isA(GameObject::StaticKind())) cb = static_cast<GameObject*>(carrier)->bdir;
        imageYscale = cb;
        // Facing left mirrors the hold angle: 30 becomes 150. The negative imageYscale keeps the
        // turned sprite from appearing upside down.
        double a = carrier->imageAngle + (cb >= 0 ? hookedAngle : 180 - hookedAngle);
        // Built on the carrier's previous position, so the body trails its movement. Sine is
        // subtracted below because y grows downward.
        x = carrier->xprevious + hLength * std::cos(a * kDeg);
        y = carrier->yprevious - hLength * std::sin(a * kDeg);
        imageAngle = a;
        depth = carrier->depth - 10;
    }
    hLength = reach(hLength, hookedLen, 3);
    // The hands sit 20 units back from the body along its angle, towards the carrier: at angle 0,
    // hx is x - 20 and hy is y.
    hx = x - 20 * std::cos(imageAngle * kDeg);
    hy = y + 20 * std::sin(imageAngle * kDeg);
}

void Throwable::onDraw() {
    drawSelf();
    if (state != 4 && handSprite >= 0)
        eng::draw::SpriteExt(handSprite, 0, hx, hy, 1, 1, imageAngle - 90, eng::c_white, 1);
}

// ---- Trap contact ----

void CharTrapCollision(Character& c, Trap& t) {
    eng::World& world = eng::W();
    const ParticleTable& pt = Parts();
    bool performance = ConfigExists() && config().performance;
    switch (t.ID) {
        case 0:  // mine
            if (c.hasHead) EnemyPopHead(c, 90 + 20 * c.bdir, 10);
            // The toucher is passed as trigger, so an enemy takes 5 * 2 = 10 and flies higher,
            // with a spin.
            ExplosionBlastCreate(t.x, t.y, 5, {}, c.id());
            PartCircle(pt.psBack, t.x, t.y, pt.cloudParticle, 5);
            MakeBoom(t.x, t.y - 48, 1, 3);
            // A mine owned by the Player kind costs the player no health.
            if (c.isPlayer && t.owner != Player::StaticKind()) PlayerDamage(static_cast<Player&>(c), 1);
            break;
        case 1:  // poison puddle
            EffectAdd(c, EffectId::Poison, 3, 1);
            t.state = 2;
            t.scale = 1.5;
            // The puddle stays in the world, unless destroyOnTouch is set, but is marked as no
            // longer touchable.
            t.touchable = false;
            break;
        case 2: {  // swinging axe
            c.onGround = true;
            PartCircle(pt.psBack, c.x, c.y, pt.cloudParticle, 5);
            c.roll = 360;
            // Heavier characters roll slower: weight 3 and dir 1 give -5. A weight of 0 counts as
            // 1 to avoid dividing by zero.
            c.rollSpeed = 15 * -t.dir / (c.traits().weight != 0 ? c.traits().weight : 1);
            KnockBackHard(c, t.dir, -8, 8, false);
            t.activeIn = 60;
            t.active = false;
            t.shake = 20;
            PopDamage(c, t.damage, false);
            PartCircle(pt.psFront, c.x, c.y, pt.starParticle, 6);
            if (!performance) {
                BloodSplat(c.x + double(RandWhole(24)) * c.bdir, c.ground);
                PartCircle(pt.psFront, c.x - c.bdir * double(RandWhole(32)), c.y, pt.blood, 6 + int(RandWhole(3)));
            }
            EffectsRigFlash(c, Red(), 3, 5);
            PlayerReceivesDamage(c, t.damage);
            PlaySoundAtGain("snd_punch", 0.8);
            PlaySoundAtGain("snd_swords", 0.4);
            break;
        }
        case 3: {  // bee hive: flung away from the character
            PlaySoundAtGain("snd_punch", 0.8);
            PartCircle(pt.psFront, t.x, t.y, pt.starParticle, 6);
            double h = PointDirection(c.x, c.y, t.x, t.y);
            // Starts 32 units beyond the trap on the line from the character, so a hive directly
            // to the right appears at t.x + 32.
            Projectile* p = world.create<Projectile>(t.x + 32 * std::cos(h * kDeg), t.y - 32 * std::sin(h * kDeg));
            p->ID = "projectileBeeHive";
            p->sprite = t.sprite;
            p->direction = h;
            p->speed = 8;
            p->ignoreAll = 30;
            p->rotate = true;
            p->homing = false;
            p->grounddestroy = true;
            p->visibility = true;
            p->homingTargets = Player::StaticKind();
            p->dmg = 2;
            p->ground = t.ground - t.offset;
            if (t.alive()) world.destroy(&t);
            // The hive has already been removed, whatever destroyOnTouch says, so the shared
            // ending is skipped.
            return;
        }
        default:
            break;
    }
    if (t.destroyOnTouch && t.alive()) {
        t.active = false;
        world.destroy(&t);
    }
}

// ---- The hurt flash ----

void SpellBlast::onCreate() {
    sprite = CombatSprite("sprite_spell_blast");
    imageAngle = double(RandWhole(360));
    depth = -99;
    imageXscale = imageYscale = scale;
}

SpellBlast* SpellBlastCreate(double x, double y, int tint) {
    SpellBlast* b = eng::W().create<SpellBlast>(x, y);
    b->imageBlend = tint;
    return b;
}

// Grows, holds, shrinks, then destroys itself. With the defaults, scale climbs from 0.5 to 1.9,
// where another 0.2 would pass scaleMax; it waits two steps and then falls by 0.2 a step.
void SpellBlast::onStep() {
    if (mDelay > 0) {
        mDelay -= 1;
        return;
    }
    if (!hide) {
        if (scale <= scaleMax - 0.2) {
            scale += 0.2;
        } else {
            mDelay = 2;
            hide = true;
        }
    } else if (scale > 0) {
        scale -= 0.2;
    } else {
        eng::W().destroy(this);
        return;
    }
    imageAngle += 2;
    imageXscale = imageYscale = scale;
}

void SpellBlast::onDrawLate() {
    // The last shrink can take scale below zero (0.1 to -0.1) one step before the flash is
    // destroyed, and a negative scale would draw it mirrored.
    if (sprite >= 0 && scale > 0)
        eng::draw::SpriteExt(sprite, 0, x, y, scale, scale, imageAngle, imageBlend, imageAlpha);
}

}  // namespace game
