// The Enemy entity, its three catalogue kinds, the kind scripts and the rise
// of buried enemies.
#include "arena/enemy.h"

#include <cmath>

#include "arena/arena.h"
#include "arena/mover.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

// Gives the enemy kinds their creation values, frame updates, drawing and per-kind scripts. A
// kind's onCreate runs Enemy::onCreate first, which sets the defaults and makes the mover proxy,
// and then overwrites what differs; timer 0 later passes the finished ID to EnemySetup.
// Enemy::onStep updates sway, knockback and the ground line, and EnemyCustom calls its script
// after that, so a script works on the values of the current frame. The scripts run on state and
// on one shared countdown, which ChangeState arms and DelayThis polls.
double Sin01() { return MiscExists() ? misc().sin01 : 0; }

// A state change with its delay: the fight state goes idle and the previous
// state is kept; facing the target on entering the approach.
void ChangeState(Enemy& e, int state, int delay) {
    e.fightState = "idle";
    // With a count DelayThis arms the countdown; the states poll the same one with DelayThis(e),
    // so it has to be re-armed at each state change or the new state would inherit the old rest.
    DelayThis(e, delay);
    e.statePrev = e.state;
    e.state = state;
    if (state == CharState::Approach) e.bdir = e.fight().dirToTarget;
}

// Shows a slot unless it is already shown (so its animation runs on).
void ShowSlot(Enemy& e, int slot) {
    const eng::SpriteId s = e.traits().sprites[size_t(slot)];
    if (s != -1 && e.sprite != s) EnemySpriteSet(e, slot);
}

void DrawWholeBody(Character& c, eng::SpriteId s, double frame) {
    if (!c.inView || s < 0) return;
    eng::draw::SpriteExt(s, frame, c.x, c.y + c.posture().yBodyPush + c.posture().yDrawPush, c.imageXscale, c.imageYscale,
                         c.imageAngle + c.posture().bodyLean * c.bdir, c.imageBlend, c.imageAlpha);
}

}  // namespace

// ---- Enemy ----

void Enemy::onCreate() {
    Character::onCreate();
    Mover* m = eng::W().create<Mover>(x, y);
    // Only the id is kept, so users look the proxy up again and must cope with finding none.
    mover = m->id();
    moverIsActive = false;
    put(&EnemyTuning::moverDelay, 0);
    moverIsDelayed = false;
    put(&EnemyTuning::fixDirection, 0);
    put(&Hits::hitStarTime, 0);
    put(&Hits::hitStarScale, 0.1);
    put(&EnemyTuning::hitStarScaleMax, 1);
    hitStarAngle = double(eng::GlobalRng().integer(360));
    put(&Hits::xHit, x);
    put(&Hits::yHit, y);
    canBeAimedAt = true;
    isEnemy = true;
    dmg = 1;
    hp = 1;
    enemyTraitsMut().hpBase = enemyTraitsMut().dmgBase = 0;
    put(&EnemyTuning::xpBase, 0);
    strikeID = (MiscExists() ? misc().step : 0) * 10.0;
    state = CharState::Wait;
    traitsMut().range = 192;
    windupDist = 128;
    traitsMut().attackDist = 384;
    windupSpd = 8;
    attackSpd = 10;
    distCheck = 0;
    put(&Pursuit::target, {});
    enemyObject = targetObject = Player::StaticKind();
    put(&Pursuit::fightx, x);
    traitsMut().weaponDrawOnChar = false;
    enemyTraitsMut().ignoreStep = false;
    put(&EnemyTuning::showHpBar, true);
    put(&EnemyTuning::baked, true);
    put(&EnemyTuning::debug, true);
    put(&EnemyTuning::scaleDmg, true);
    put(&EnemyTuning::scaleHp, true);
    put(&EnemyTuning::scaleCoins, true);
    put(&EnemyTuning::hpPerLevel, 12);
    put(&EnemyTuning::lvl, 0);
    put(&EnemyTuning::xp, 1);
    put(&EnemyTuning::coinDrop, 1);
    // Defers EnemySetup until the derived onCreate has finished, since that is where ID and the
    // kind's own values are filled in.
    timer[0] = 1;
}

void Enemy::onDestroy() {
    // The proxy goes with its enemy, started or not.
    eng::World& w = eng::W();
    if (eng::Entity* m = w.findInactive(mover)) w.destroy(m);
    // EnemyDestroy clears the id in the same way, so an enemy removed after its death finds
    // nothing here to destroy a second time.
    mover = {};
    moverIsActive = false;
}

void Enemy::onTimer(int n) {
    if (n != 0) return;
    EnemySetup(*this, ID);
    shareTraits();
}

void Enemy::onStep() {
    MoverSynchronize(*this, mover);
    ++step;
    const double s = Sin01();
    // Enemies read the same clock value and so sway in phase: with a maximum of 5 and sin01 at 0.5
    // the offset is 2.5.
    bodyWiggle = traits().bodyWiggleMax * s;
    scaleWiggle = posture().scaleWiggleMax * s;
    if (kb) {
        // On the ground the push dies away; in the air it keeps drifting.
        kbPower = (altitude <= 0 || flying) ? reach(kbPower, 0, 0.25) : reach(kbPower, 0.1, 0.1);
        // reach stops exactly on its target, so zero can be tested directly. On the ground a power
        // of 2 gives shifts of 1.75, 1.5 and so on down to 0.25, 7 pixels in all, and ends on the
        // eighth frame. In the air the target is 0.1, so a non-flyer's knockback lasts until it
        // lands.
        if (kbPower == 0) {
            kb = false;
            if (defence().kbRoll > 0) {
                RigSetTargetAngle(*this, 0, true);
                put(&Defence::kbRoll, 0);
            }
        } else {
            basex += kbPower * std::cos(kbDirection * kDeg);
            basey -= kbPower * std::sin(kbDirection * kDeg);
        }
    }
    // Taken after the push, so the foot line follows the body in the same frame.
    ground = basey + traits().bodyHeight;
}

void Enemy::onDraw() {}

void Enemy::onDrawLate() {
    if (hits().hitStarTime <= 0) {
        restDrawLate(true);  // until a hit writes the record (Character::hits, put)
        return;
    }
    hitsMut().hitStarTime -= 1;
    static const eng::SpriteId star = EnemySprite("sprite_hit_star");
    eng::draw::SpriteExt(star, 0, hits().xHit, hits().yHit, hits().hitStarScale, hits().hitStarScale, hitStarAngle, eng::c_white, 1);
    // Grown after drawing, so the star shows at 0.1, 0.22, 0.34 and so on, and stands at a maximum
    // of 1 after eight steps. Time is counted per draw, and the last one puts the scale back for
    // the next hit.
    put(&Hits::hitStarScale, reach(hits().hitStarScale, tuning().hitStarScaleMax, 0.12));
    if (hits().hitStarTime <= 0) put(&Hits::hitStarScale, 0.1);
}

// ---- EnemyRig ----

namespace {

// The end of the set-up that the rigged fighter and the rising zombie share:
// a skeleton that walks up to fight from afar.
void SkeletonFighterSetup(Enemy& e) {
    e.put(&Pursuit::canBlock, false);
    e.traitsMut().kbDuringAttack = false;
    e.traitsMut().startTheFight = true;
    // Runs last in both kinds' onCreate, so this 640 replaces the 192 from Enemy::onCreate, and
    // the hpBase of 60 replaces 0.
    e.traitsMut().range = 640;
    e.enemyTraitsMut().hpBase = 60;
    e.traitsMut().lockOnHit = 15;
    e.sprite = EnemySprite("sprite_skeleton_body");
    e.put(&Appearance::legSprite, EnemySprite("sprite_skeleton_leg"));
}

}  // namespace

EnemyRig::EnemyRig() = default;

void EnemyRig::onCreate() {
    Enemy::onCreate();
    ID = "enemyRig";
    type = "enemyFighter";
    traitsMut().value = 5;
    traitsMut().size = 1;
    traitsMut().scale = 1;
    traitsMut().heightFix = 58;
    rig = false;
    put(&Defence::kick, false);
    traitsMut().canBeInterrupted = false;
    SkeletonFighterSetup(*this);
}

void EnemyRig::onDraw() {
    if (!inView) {
        restDraw(true);  // both ways of drawing it draw nothing out of view
        return;
    }
    if (traits().newSprites) {
        EnemyDraw(*this);
        return;
    }
    // Kinds of the side-view game: the body sprite stands for the baked rig.
    DrawWholeBody(*this, bodySprite >= 0 ? bodySprite : sprite, 0);
}

// ---- EnemyZombie ----

EnemyZombie::EnemyZombie() = default;

void EnemyZombie::onCreate() {
    Enemy::onCreate();
    ID = "enemyRig";
    type = "enemyTypeBumper";
    traitsMut().size = 2;
    traitsMut().scale = 1;
    traitsMut().heightFix = 10;
    // Buried: ZombieGetUp, run by timer 1, or ZombiePopOut ends this by clearing isStatic.
    isStatic = true;
    visible = false;
    state = CharState::Idle;
    traitsMut().getUp = true;
    hasHead = true;
    weapon = {};
    rig = false;
    put(&Defence::kick, false);
    put(&Steering::respectBounds, false);
    put(&Steering::usetSpeed, true);
    SkeletonFighterSetup(*this);
}

void EnemyZombie::onTimer(int n) {
    Enemy::onTimer(n);
    if (n == 1) ZombieGetUp(*this);
}

void EnemyZombie::onDraw() { EnemyDraw(*this); }

// ---- EnemyCustom ----

EnemyCustom::EnemyCustom() = default;

void EnemyCustom::onCreate() {
    Enemy::onCreate();
    enemyTraitsMut().drawSelf = false;
}

void EnemyCustom::onStep() {
    Enemy::onStep();
    if (stepScript) stepScript(*this);
}

void EnemyCustom::onDraw() {
    if (!enemyTraits().drawSelf) {
        EnemyDraw(*this);
        return;
    }
    if (!inView) {
        restDraw(true);
        return;
    }
    if (sprite >= 0)
        eng::draw::SpriteExt(sprite, imageIndex, x, y + posture().yDrawPush, imageXscale, imageYscale, imageAngle, imageBlend,
                             imageAlpha);
}

// ---- Rising from the ground ----

void ZombieGetUp(Character& c) {
    static const eng::SpriteId body = EnemySprite("sprite_zombie_body");
    static const eng::SpriteId leg = EnemySprite("sprite_bunny_leg");
    c.put(&Posture::yBodyPush, 0);
    c.bodySprite = body;
    c.put(&Appearance::legSprite, leg);
    c.state = 0;
    c.isStatic = false;
    if (c.is<Enemy>()) {
        Enemy& e = static_cast<Enemy&>(c);
        EnemySpriteSet(e, EnemySpriteSlot::Walk);
        DelayThis(e, 30);
    }
    c.mask = c.bodySprite;
    RigJump(c, -2, 0);
    c.altSpeed = 2;  // the hop, on the ground plane
    c.timer[1] = -1;
}

void ZombiePopOut(Character& c) {
    // Does nothing unless still buried, so a repeated call changes nothing. Unlike ZombieGetUp it
    // comes up without the hop and the delay of 30, and it disarms timer 1 so that rise cannot
    // follow.
    if (!c.isStatic) return;
    c.state = 0;
    c.isStatic = false;
    c.put(&Posture::yBodyPush, 0);
    c.timer[1] = -1;
    if (c.is<Enemy>()) EnemySpriteSet(static_cast<Enemy&>(c), EnemySpriteSlot::Walk);
}

// ---- Kind scripts ----

namespace {

// The kind's script turns these on in its first frame, after set-up shared
// the kind's values: the enemies of the kind share the settled values again.
void SettleFlyerTraits(Enemy& e) {
    // After the first frame both flags hold and nothing is touched, so the traits are not reshared
    // every frame.
    if (e.enemyTraits().ignoreStep && e.traits().doesBodyDamage) return;
    e.enemyTraitsMut().ignoreStep = true;
    e.traitsMut().doesBodyDamage = true;
    e.shareTraits();
}

}  // namespace

void BatStep(Character& c) {
    if (!c.is<Enemy>()) return;
    Enemy& e = static_cast<Enemy&>(c);
    e.put(&Posture::autoAngle, true);
    SettleFlyerTraits(e);
    // A corpse is knocked back too: it falls in state 0 and lies in 13 once the push has died away.
    if (e.dead) e.state = 13;
    if (e.kb) e.state = 0;
    // Enemy::onStep counts step up before the script runs, so 1 marks the script's first frame.
    if (e.step == 1) {
        auto& T = Parts();
        PartCircle(T.psFront, e.x, e.y, T.cloudParticle, 3);
    }
    switch (e.state) {
        case 15:
            e.altitude = 50;
            if (DelayThis(e)) ChangeState(e, CharState::Approach, 10);
            break;
        case CharState::Approach:
            e.altitude = 50;
            if (!e.kb) e.altSpeed = 0;
            break;
        case 13:
            e.flying = false;
            e.imageSpeed = 0;
            break;
        default:
            break;
    }
    e.imageXscale = e.bdir;
}

void SnowmanStep(Character& c) {
    if (!c.is<Enemy>()) return;
    Enemy& e = static_cast<Enemy&>(c);
    e.put(&Posture::autoAngle, true);
    SettleFlyerTraits(e);
    eng::World& w = eng::W();
    Mover* m = w.get<Mover>(e.mover);
    // EnemyDestroy removes the proxy and clears mover, so a dead snowman's script ends here.
    if (!m) return;
    switch (e.state) {
        case 0:
            // The proxy is halted anew on each frame of the rest, windup and strike states, so the
            // snowman walks by it only in the approach.
            m->active = false;
            if (DelayThis(e)) ChangeState(e, CharState::Approach, 0);
            break;
        case CharState::Approach:
            if (!e.kb) {
                if (Player* p = w.first<Player>(); p && std::hypot(p->x - e.x, p->y - e.y) < 600)
                    ChangeState(e, 16, 30);
            }
            break;
        case 16:
            m->active = false;
            e.put(&Steering::thSpeed, 0);
            ShowSlot(e, EnemySpriteSlot::Windup);
            if (DelayThis(e)) {
                e.hSpeed = 5 * e.bdir;
                ChangeState(e, CharState::Fight, 60);
            }
            break;
        case CharState::Fight: {
            m->active = false;
            ShowSlot(e, EnemySpriteSlot::Strike);
            // Polled once per frame and kept, because the poll itself advances delayTime. The shot
            // leaves when 5 is left of the 60, shortly before the countdown ends the strike.
            const bool done = DelayThis(e);
            if (e.delayTime == 5) {
                const double sx = e.x + e.bdir * 50 * e.traits().scale, sy = e.y + 60 * e.traits().scale;
                double dir = 0;
                if (Player* p = w.first<Player>())
                    dir = PointDirection(sx, sy, p->x, p->y);
                SpawnProjectile("projectileSnowmanAttack", e.id(), sx, sy, 700, dir);
            }
            if (done) {
                EnemySpriteSet(e, EnemySpriteSlot::Walk);
                ChangeState(e, 0, 120);
            }
            break;
        }
        default:
            break;
    }
}

void SnowballStep(Character& c) {
    const bool frozen = RigIsFrozen(c);
    if (!frozen && !c.kb) {
        double left = c.x, right = c.x;
        // Without a camera both edges equal c.x, so neither turn below can trigger.
        if (CameraExists()) {
            left = camera().vLeft;
            right = camera().vRight;
        }
        // A turn needs the ball to be outside and still heading out, so once reversed it does not
        // flip back while it is still beyond the edge.
        if (c.bdir > 0 && c.x > right) {
            c.bdir = -1;
            c.hSpeed = -c.hSpeed;
        } else if (c.bdir < 0 && c.x < left) {
            c.bdir = 1;
            c.hSpeed = -c.hSpeed;
        } else {
            c.put(&Steering::thSpeed, c.bdir * c.hSpeedMax);
            if (c.onGround) RigJump(c, -12, c.hSpeed);
        }
    }
    // Turns against the sign of hSpeed: a speed of 5 at spd 1 gives -4 degrees a frame. Knockback
    // does not stop the roll, freezing does.
    if (!frozen) c.imageAngle -= c.hSpeed * (MiscExists() ? misc().spd : 1) * 0.8;
}

// ---- The popped head ----

void EnemyHead::onCreate() {
    Character::onCreate();
    // Dead from the start, so EnemyDestroy turns it away and it pays out nothing.
    dead = true;
    put(&Holdings::bodyPart, true);
    put(&Appearance::hasHitbox, false);
    hbActive = false;
}

void EnemyHead::onStep() {
    // Flies while in the air, slides to a stop once it lies.
    if (altitude > 0) {
        basex += hSpeed;
    } else {
        // From 5 the head slides 4.5, 4, 3.5 and so on, 22.5 pixels in ten frames.
        hSpeed = reach(hSpeed, 0, 0.5);
        basex += hSpeed;
    }
    ground = basey + traits().bodyHeight;
}

void EnemyHead::onDraw() { DrawWholeBody(*this, sprite, 0); }

}  // namespace game
