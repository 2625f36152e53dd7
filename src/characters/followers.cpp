// FollowerBase and the pets. No scene of the arena game places one; the
// side-view scenes and the tests do, through FollowerSpawn.
#include "characters/followers.h"

#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

bool IsDead(const Character& c) { return c.dead || c.hp <= 0; }

// Without a living target entity the character keeps facing the way it did.
void FaceTarget(Character& c) {
    if (eng::W().exists(c.pursuit().target)) c.bdir = c.fight().dirToTarget;
}

}  // namespace

// onCreate sets all of these again, so a changed default has to be changed there too.
FollowerBase::FollowerBase() {
    state = CharState::Decide;
    canBeAimedAt = false;
    isEnemy = true;
    traitsMut().range = 192;
    hp = dmg = 1;
    traitsMut().attackDist = 384;
}

void FollowerBase::onCreate() {
    Character::onCreate();
    depth = 2;
    scaleDmg = scaleHp = true;
    canBeAimedAt = false;
    isEnemy = true;
    ignoreStep = false;
    enemyObject = targetObject = Player::StaticKind();
    expired = false;
    // Starts from the step count times ten, so followers made at different steps begin with
    // different numbers: step 120 gives 1200.
    strikeID = (MiscExists() ? misc().step : 0) * 10;
    lvl = 0;
    traitsMut().range = 192;
    // The derived class fills in its base hp after this call. Left at 0, FollowerLevelUp would
    // give a scaled follower 0 hp.
    hpBase = dmgBase = 0;
    hp = dmg = xp = coinDrop = 1;
    windupSpd = 8;
    attackSpd = 10;
    windupDist = 128;
    traitsMut().attackDist = 384;
    distCheck = 0;
    state = CharState::Decide;
    Weapon* w = eng::W().create<Weapon>(x, y);
    w->owner = id();
    w->autoaim = false;
    weapon = w->id();
}

// Its weapon goes with it: nothing else would ever step or remove it.
void FollowerBase::onDestroy() {
    if (eng::W().exists(weapon)) eng::W().destroy(weapon);
}

// Works from the base values, so calling it again does not compound. With hpBase 60, lvl 2 and
// buffLvl 1, hp is 60 * 2.1 + 18 = 144. The xp and coin lines read the new hp and dmg, so they
// must come after them.
void FollowerLevelUp(FollowerBase& f) {
    f.hp = f.scaleHp ? f.hpBase * (1 + 0.55 * f.lvl) + 0.3 * f.armoury().buffLvl * f.hpBase : f.hpBase;
    f.dmg = f.scaleDmg ? f.dmgBase * (1 + 0.25 * f.lvl) + 0.1 * f.armoury().buffLvl * f.dmgBase : f.dmgBase;
    f.xp = f.hp * 0.05 + f.dmg * 0.1 + f.armoury().buffLvl;
    f.coinDrop = f.hp * 0.06 + f.dmg * 0.15 + 2 * f.armoury().buffLvl;
    if (f.ID == "enemyTrainingDummy") f.coinDrop += 3;
    // Puts the body back on the ground line, since the setup may have changed heightFix after
    // spawning.
    if (f.mDelay == 0) f.basey = f.ground - f.traits().heightFix + f.tumble().groundDistFix;
}

// The stats wait for the timer because ID and lvl are written only after create() has returned, as
// in FollowerSpawn.
void FollowerBase::onTimer(int n) {
    if (n == 0) FollowerLevelUp(*this);
}

void FollowerBase::onUser(int n) {
    if (n == 0) FaceTarget(*this);
}

void FollowerBase::onDraw() {
    if (inView && sprite >= 0) {
        double s = traits().scale + scaleWiggle;
        eng::draw::SpriteExt(sprite, imageIndex, x, y, imageXscale * s, imageYscale * s, imageAngle, imageBlend,
                             imageAlpha);
    }
}

// Picks a target, acts on the current state, then hands over to CharStep. That last call also runs
// for the dead, for ignoreStep and while the game is not running, when only the state logic is
// skipped.
void FollowerBase::onStep() {
    eng::World& w = eng::W();
    if (!expired) {
        RigTrackObject(*this, targetObject);
        // The leader is tracked only when no target was found, so a fight comes before following.
        if (!w.exists(pursuit().target) && fight().followObject != eng::kNoKind)
            RigTrackObject(*this, fight().followObject);
    } else {
        // Set again on each step, so no other state can hold back an expired follower.
        state = CharState::FollowerLeaving;
    }
    if (!inView) steerMut().hSpeedBonus = 1.3;

    if (!ignoreStep && !IsDead(*this) && GameState("gameRunning")) {
        switch (state) {
            case CharState::Decide:
                fightMut().usedDodge = false;
                FaceTarget(*this);
                // Drops a charge left over from the fight just ended.
                if (Weapon* wp = w.get<Weapon>(weapon)) wp->state = "idle";
                // Too close to the target it waits instead of choosing. A rangeMin of 0 turns this
                // off.
                if (w.exists(pursuit().target) && fight().rangeMin != 0 &&
                    fight().distToTarget < fight().rangeMin) {
                    CharStateChange(*this, CharState::Wait);
                } else if (!kb && StopMoving(*this) && DelayThis(*this)) {
                    CharStateChoose(*this);
                }
                break;
            case CharState::Fight:
                isAngry = true;
                EnemyFightingStep(*this);
                break;
            case CharState::Approach:
                // Inside followDist the target speed is left as it is. If the target is now
                // behind, it is forgotten and the follower decides again after a random delay.
                if (fight().distToTarget > fight().followDist) {
                    put(&Steering::thSpeed, (hSpeedMax + steer().hSpeedBonus) * bdir * 0.8);
                    if (bdir != fight().dirToTarget) {
                        pursuitMut().target = {};
                        CharStateChange(*this, CharState::Decide, double(eng::GlobalRng().integer(30)));
                    }
                }
                break;
            case CharState::Wait:
                FaceTarget(*this);
                // Leaves the wait only when stopped, with the target between rangeMin and range,
                // and only for followers that may start a fight.
                if (StopMoving(*this) && fight().distToTarget < traits().range && fight().distToTarget > fight().rangeMin && traits().startTheFight)
                    CharStateChange(*this, CharState::Decide, 5);
                break;
            case CharState::Dodge:
                // The flag makes one roll per dodge, and Decide clears it for the next.
                if (!fight().usedDodge) {
                    fightMut().usedDodge = true;
                    RigRoll(*this, 360, -bdir * 10);
                    strikeID += 1;
                }
                if (roll > 0) {
                    // Both speeds are written, so the roll has its full 10 at once instead of
                    // easing up to it.
                    steerMut().thSpeed = hSpeed = 10 * bdir;
                } else {
                    CharStateChange(*this, CharState::Decide, 10);
                }
                break;
            case CharState::Idle:
                StopMoving(*this);
                break;
            case CharState::FollowerLeaving: {
                if (const Player* p = w.first<Player>()) bdir = p->x > x ? -1 : 1;
                put(&Steering::thSpeed, (hSpeedMax + steer().hSpeedBonus) * bdir * 1.3);
                if (!inView) {
                    w.destroy(this);
                    // The follower has just been destroyed, so CharStep must not run on it.
                    return;
                }
                break;
            }
            default:
                break;
        }
    }
    CharStep(*this);
}

// ---- Follower ----

Follower::Follower() {
    pursuitMut().isFriend = true;
    isEnemy = false;
    isFollower = true;
    rig = true;
    ID = "enemyRig";
    type = "enemyFighter";
    traitsMut().heightFix = 116;
    traitsMut().range = 640;
    hpBase = 60;
}

void Follower::onCreate() {
    FollowerBase::onCreate();
    // Repeats the constructor because FollowerBase::onCreate has just made it an enemy again, with
    // range 192 and hpBase 0.
    pursuitMut().isFriend = true;
    isEnemy = false;
    isFollower = true;
    // Hunts enemies and, when there are none, follows the player.
    enemyObject = targetObject = Enemy::StaticKind();
    fightMut().followObject = Player::StaticKind();
    rig = true;
    RigInit(*this);
    defenceMut().kick = false;
    ID = "enemyRig";
    type = "enemyFighter";
    traitsMut().heightFix = 116;
    traitsMut().scale = 1;
    traitsMut().size = 2;
    pursuitMut().canBlock = false;
    traitsMut().kbDuringAttack = false;
    traitsMut().startTheFight = true;
    traitsMut().range = 640;
    hpBase = 60;
    imageSpeed = 0;
}

// Fits a follower to its pet ID. An ID without a branch stays the rigged fighter that onCreate
// made and gets only the shared settings at the top.
void FollowerPetSetup(Follower& f) {
    FollowerSpritesInit();
    f.traitsMut().canBeInterrupted = false;
    f.scaleDmg = false;
    f.targetObject = Enemy::StaticKind();
    auto& rng = eng::GlobalRng();
    if (f.ID == "petHive") {
        // Without the rig, onDraw takes the single-sprite path.
        f.rig = false;
        f.sprite = eng::SpriteFind("sprite_flying_bee");
        f.imageSpeed = 0.15;
        f.traitsMut().drawWeapon = false;
        f.appearanceMut().hideWeapon = true;
        f.hSpeedMax = 5;
        f.depth = -99999;
        f.type = "enemyTypeZombie";
        f.traitsMut().attackType = 0;
        f.traitsMut().attackDist = 700;
        f.traitsMut().chargeToAttack = 10;
        f.traitsMut().size = 0.5;
        if (Weapon* wp = WeaponEquip(f, "weaponBeeBee")) {
            // The bee's weapon is there to drive the attack only: it has no hitbox and is not
            // shown.
            wp->hasHitbox = false;
            wp->visibility = false;
            wp->visible = false;
        }
    } else if (f.ID == "petPenguin" || f.ID == "petChicken") {
        const bool penguin = f.ID == "petPenguin";
        // Keeps the pet in Wait instead of starting a fight when a target comes into range.
        f.traitsMut().startTheFight = false;
        f.traitsMut().attackDist = penguin ? 200 : 256;
        f.traitsMut().chargeToAttack = 20;
        f.hSpeedMax = (penguin ? 4 : 6) + 0.05 * double(rng.integer(10));
        f.windupMoveSpd = penguin ? 1.2 : 1.1;
        f.traitsMut().strikeOnCharge = false;
        f.traitsMut().canRage = false;
        f.traitsMut().dust = false;
        f.canBeFlipped = true;
        f.traitsMut().lockOnHit = 15;
        f.traitsMut().size = 1;
        f.traitsMut().scale = 1;
        f.traitsMut().weight = 1.5;
        f.fightxoffset = 192;
        f.traitsMut().drawWeapon = false;
        f.traitsMut().canBeInterrupted = penguin;
        f.type = "enemyTypeZombie";
        f.traitsMut().attackType = 0;
        f.pursuitMut().canBlock = false;
        f.defenceMut().canBeKnocked = true;
        f.traitsMut().kbDuringAttack = true;
        f.bodySprite = eng::SpriteFind(penguin ? "sprite_penguin" : "sprite_chicken");
        f.appearanceMut().legSprite = eng::SpriteFind(penguin ? "sprite_penguin_leg" : "sprite_chicken_leg");
        f.appearanceMut().drawEars = f.appearanceMut().drawEyes = f.appearanceMut().drawGorpel = false;
        f.traitsMut().weaponDrawOnChar = true;
        f.traitsMut().canDodge = false;
        if (penguin) {
            f.traitsMut().baseFeetDist = 20;
            f.traitsMut().heightFix = 40;
            f.traitsMut().baseFeetSpread = 10;
            f.dmgBase = 2;
        } else {
            f.traitsMut().heightFix = 58;
            f.dmgBase = 3;
            f.armouryMut().wpnOffLen = 16;
            f.armouryMut().wpnOffAngle = -45;
        }
        if (Weapon* wp = WeaponEquip(f, "weaponChickenHead")) {
            wp->hasHitbox = false;
            if (penguin) {
                // WeaponSetup runs before the wing sprites are written, so it cannot replace them.
                WeaponSetup(*wp);
                wp->timer[0] = -1;
                const eng::SpriteId wing = eng::SpriteFind("sprite_penguin_wing");
                wp->spriteOf[0] = wp->spriteOf[1] = wing;
                wp->sprite = wing;
            }
        }
    }
}

void Follower::onTimer(int n) {
    // The pet setup must come first: the level-up that follows reads its scaleDmg, dmgBase and
    // heightFix.
    if (n == 0) FollowerPetSetup(*this);
    FollowerBase::onTimer(n);
}

void Follower::onEndStep() {
    WeaponAlign(*this);
    const bool perf = ConfigExists() && config().performance;
    const int step = MiscExists() ? misc().step : 0;
    // Dust comes on each third step, when running faster than 3 or still sliding against the
    // facing direction.
    if (onGround && traits().dust && !RigIsFrozen(*this) && step % 3 == 0 && (std::abs(hSpeed) > 3 || hSpeed * bdir < 0) &&
        !perf) {
        auto& T = Parts();
        PartEmit(T.psBack, x + 32 * bdir, ground - double(eng::GlobalRng().integer(12)), T.dustParticle, 1);
    }
    // The key puts any follower into a dodge, whatever it was doing. An expired one goes back to
    // leaving on its next step.
    if (eng::input::KeyPressed(eng::KeyCtrl)) state = CharState::Dodge;
}

void Follower::onDraw() {
    if (!rig) {
        FollowerBase::onDraw();
        // Drawn after the body, so the weapon lies on top.
        if (eng::Entity* wp = eng::W().find(weapon); wp && !appearance().hideWeapon) wp->drawSelf();
        return;
    }
    if (inView) RigDraw(*this);
}

// Uses the heightFix from onCreate, 116, as the pet setup has not run yet: groundY 600 gives y
// 484. A chicken's heightFix becomes 58 on the timer, and FollowerLevelUp then moves basey to 542
// plus groundDistFix.
Follower* FollowerSpawn(const std::string& petId, double x, double groundY, double lvl) {
    Follower* f = eng::W().create<Follower>(0, 0);
    f->ID = petId;
    f->lvl = lvl;
    f->ground = groundY;
    f->x = f->basex = f->basexp = x;
    f->y = f->basey = f->baseyp = groundY - f->traits().heightFix;
    return f;
}

}  // namespace game
