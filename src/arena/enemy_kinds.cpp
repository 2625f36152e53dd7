// The side-view enemy kinds outside the catalogue: their creation values, the
// swinging dummy, the bee's flight, the ghost's fading and the tree-trunk
// turret. Everything else (levelled values, tracking, the decision states,
// the fight step, the shared step) comes from FollowerBase.
#include "arena/enemy_kinds.h"

#include <cmath>

#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

// Defines the enemies built on FollowerBase by their creation values and by what they add to the
// shared behaviour. An onCreate here runs the base's first and then overwrites its values; the
// order matters. The walkers' onStep runs the shared step and then KeepOnLine, which puts the body
// back on the ground line, while the bee keeps its own states in onBeginStep and steers itself.
// The mace ball and the penguin swap the base's weapon through NewWeapon, align it in onEndStep
// and draw it over the body. Art registers the sprites before it looks one up.
double Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The shared step never lets a side-view character down after a hop (its
// ground test always holds), so the walkers are put back on their line.
void KeepOnLine(FollowerBase& e) {
    // With ground 400, heightFix 96 and groundDistFix 0 the body stands at 304. Flyers are left
    // alone, because their height is part of their position.
    if (!e.flying) e.basey = e.ground - e.traits().heightFix + e.tumble().groundDistFix;
}

// A fresh weapon in place of the one the base made, set up on its next frame.
Weapon* NewWeapon(FollowerBase& e, bool autoaim) {
    eng::World& w = eng::W();
    // The base's weapon is destroyed first; once the handle is overwritten nothing here would
    // reach it.
    if (w.exists(e.weapon)) w.destroy(e.weapon);
    Weapon* wp = w.create<Weapon>(e.x, e.y);
    wp->owner = e.id();
    wp->autoaim = autoaim;
    e.weapon = wp->id();
    return wp;
}

// The catalogue has no icicle row: the penguin's throwing hand is the bee
// hand's record with an ice shard for a shot.
eng::Value IcicleRecord() {
    // A real icicle row, if the catalogue has one, wins over the built record. Without a bee hand
    // either, the caller gets the non-record value back.
    eng::Value rec = ItemGetById("weaponIcicle");
    if (rec.isRecord()) return rec;
    eng::Value hand = ItemGetById("weaponBeeBee");
    if (!hand.isRecord()) return hand;
    // Cloned because the edits below are meant for the icicle alone and must leave the bee's own
    // record as it is.
    rec = hand.clone();
    rec[ItemKey::Id] = "weaponIcicle";
    rec[ItemKey::WpnProjectile] = "projectileIceShard";
    // Thrown overarm; the hand set would pull the hand in to the body.
    rec[ItemKey::WpnComboSet] = "comboThrowable";
    for (const char* k : {ItemKey::WpnSpriteMelee, ItemKey::WpnSpriteRanged, ItemKey::WpnSpriteMeleeEnemy,
                          ItemKey::WpnSpriteRangedEnemy})
        rec[k] = "sprite_weapon_icicle";
    return rec;
}

Player* FirstPlayer() { return eng::W().first<Player>(); }

// As the base draws its sprite, at a given angle.
void DrawOwnSprite(Character& c, double angle) {
    if (c.sprite < 0) return;
    // The wiggle is added to the scale and then multiplied by imageXscale, so a mirrored sprite
    // stays mirrored: scale 1, wiggle 0.06 and -1 give -1.06.
    const double s = c.traits().scale + c.scaleWiggle;
    eng::draw::SpriteExt(c.sprite, c.imageIndex, c.x, c.y, c.imageXscale * s, c.imageYscale * s, angle, c.imageBlend,
                         c.imageAlpha);
}

// The follower base starts at 0 hit points, which is dead on arrival: the
// kinds the table gives no hpBase take the 20 of most of the others.
constexpr double kDefaultHpBase = 20;

eng::SpriteId Art(const char* name) {
    // Asked for on each lookup, so a kind can be created without a separate art set-up call before
    // it.
    EnemyKindsSpritesInit();
    return eng::SpriteFind(name);
}

}  // namespace

// ---- The spiky balls ----

void EnemyBlob::onCreate() {
    FollowerBase::onCreate();
    hpBase = kDefaultHpBase;
    ID = "spikyBall";
    type = "charger";
    traitsMut().heightFix = 96;
    traitsMut().canBeInterrupted = false;
    traitsMut().kbDuringAttack = false;
    sprite = Art("sprite_enemy_spiky_ball");
    imageSpeed = 0.1;
}

void EnemyBlob::onStep() {
    FollowerBase::onStep();
    KeepOnLine(*this);
}

void EnemyBlobWeapon::onCreate() {
    FollowerBase::onCreate();
    hpBase = kDefaultHpBase;
    ID = "spikyBall";
    type = "enemyFighter";
    traitsMut().heightFix = 96;
    traitsMut().range = 1024;
    pursuitMut().canBlock = true;
    traitsMut().startTheFight = true;
    Weapon* w = NewWeapon(*this, true);
    w->data = ItemGetById("weaponMace");
    // The mace record is assigned before timer 0 comes due, since the weapon sets itself up from
    // data then.
    w->timer[0] = 1;
    sprite = Art("sprite_enemy_spiky_ball_knight");
    imageSpeed = 0.1;
}

void EnemyBlobWeapon::onStep() {
    FollowerBase::onStep();
    KeepOnLine(*this);
}

// Its mace swings only when its hand is aligned and its machine stepped, as
// every side-view fighter's is.
void EnemyBlobWeapon::onEndStep() { WeaponAlign(*this); }

void EnemyBlobWeapon::onDraw() {
    if (!inView) return;
    DrawOwnSprite(*this, imageAngle);
    if (eng::Entity* wp = eng::W().find(weapon)) wp->drawSelf();
}

// ---- The training dummy ----

void EnemyDummy::onCreate() {
    FollowerBase::onCreate();
    ID = "enemyTrainingDummy";
    type = "enemySwing";
    traitsMut().heightFix = 12;
    traitsMut().bodyWiggleMax = postureMut().scaleWiggleMax = angleWiggleMax = 0;
    xp = 1;
    coinDrop = 1;
    hpBase = 30;
    baseDmg = 0;
    swingSlowDown = 0.08;
    swingSpeedUp = 0.06;
    canAttack = false;
    fightxoffset = 128;
    swingDir = 0;
    swingSpeed = 0;
    // The hook sits 174 above the ground, and a hookAngle of 270 points straight down from it.
    hookHeight = 174;
    hookAngle = 270;
    targetObject = Player::StaticKind();
    imageSpeed = 0.2;
    sprite = Art("sprite_enemy_hanging_dummy");
}

void EnemyDummy::onStep() {
    // The shared step ends a knockback at once, so it is read before it.
    const bool knocked = kb;
    FollowerBase::onStep();
    bdir = -bdir;
    if (knocked || kb) {
        strikeID += 1;
        // A hit restarts the swing at 3 degrees a frame, and a blocked one is cut to 1.5. kb is
        // cleared at once, so the dummy swings instead of being pushed away.
        swingSpeed = fight().dirToTarget * 3;
        kb = false;
        kbCooldown = 20;
        if (fight().lastAttack == "blocked") {
            swingSpeed *= 0.5;
            fightMut().lastAttack = "none";
            state = CharState::Decide;
        } else if (fight().lastAttack == "success") {
            fightMut().lastAttack = "none";
        }
    }
    hSpeed = 0;

    // The pendulum: rebounds short of the beam on either side, slows on the
    // way up and speeds up on the way down.
    const double a = NormalizedAngle(hookAngle);
    if (a > 350 && swingSpeed > 0) {
        // The swing is held between 190 and 350. At 351 with speed 3 the speed turns to -2.7 and
        // the angle is put back to 345, inside the limit, so the next frame does not rebound
        // again.
        swingSpeed *= -0.9;
        hookAngle = 345;
    } else if (a < 190 && swingSpeed < 0) {
        swingSpeed = std::abs(0.9 * swingSpeed);
        hookAngle = 195;
    }
    const double s = Sign(swingSpeed);
    if ((a > 270 && swingSpeed > 0) || (a < 270 && swingSpeed < 0)) {
        swingSpeed = s * std::max(0.0, std::abs(swingSpeed) - swingSlowDown);
    } else if (a > 180) {
        swingSpeed += s * swingSpeedUp;
    }
    if (swingSpeed != 0) {
        hookAngle += swingSpeed;
        imageAngle = hookAngle + 90;
    } else {
        imageAngle = hookAngle + 90 + 3 * (MiscExists() ? misc().sin01 : 0);
    }

    if (canAttack) {
        swingDir = -Sign(swingSpeed);
        const Character* t = eng::W().get<Character>(pursuit().target);
        if (t && swingDir != 0 && Sign(t->x - x) == swingDir) {
            imageSpeed = 0.2;
            state = CharState::Fight;
            fightState = "strike";
        } else {
            state = CharState::Decide;
            imageSpeed = 0.1;
        }
    }
    KeepOnLine(*this);
}

// The post stands beside the hook; the sack hangs from it and turns about it.
void EnemyDummy::onDraw() {
    if (!inView) return;
    namespace d = eng::draw;
    // Measured from ground and not from y, so the post does not move with the body.
    const double hx = x, hy = ground - hookHeight;
    const int wood = eng::MakeColor(0x8A, 0x5A, 0x36), dark = eng::MakeColor(0x3B, 0x2A, 0x1E);
    // The dark shapes are drawn first and the wood two or three pixels inside them, which leaves
    // the outline.
    d::SetColor(dark);
    d::Rect(hx - 84, hy - 22, hx - 62, ground + 2);
    d::Rect(hx - 86, hy - 20, hx + 10, hy - 4);
    d::SetColor(wood);
    d::Rect(hx - 81, hy - 19, hx - 65, ground);
    d::Rect(hx - 83, hy - 17, hx + 7, hy - 7);
    d::SetColor(dark);
    d::Circle(hx, hy - 4, 5);
    d::SetColor(eng::c_white);
    if (sprite >= 0)
        d::SpriteExt(sprite, imageIndex, hx, hy, traits().scale, traits().scale, imageAngle, imageBlend, imageAlpha);
}

// ---- The bee ----

void EnemyFlyer::onCreate() {
    FollowerBase::onCreate();
    ID = "enemyFlyingBee";
    type = "enemyTypeFlying";
    traitsMut().heightFix = 18;
    hSpeedMax = 5;
    traitsMut().range = 512;
    traitsMut().startTheFight = true;
    baseDmg = 15;
    hp = 1;
    hpBase = 1;
    kbPowerV = 2;
    kbPowerH = 0.9;
    hpPerLevel = 1;
    speed = 0;
    traitsMut().ranged = false;
    sprite = Art("sprite_enemy_flying_bee");
}

void EnemyFlyer::onTimer(int n) {
    // These values go in before the base's timer runs. The ID test restricts them to the bee, so
    // the ID set in onCreate matters here.
    if (n == 0 && ID == "enemyFlyingBee") {
        traitsMut().size = 1;
        traitsMut().weight = 1;
        traitsMut().heightFix = 24;
        flying = true;
        turnToDir = false;
        steerMut().movement = 1;
        canBeFlipped = true;
        steerMut().turnSpeed = 4;
        traitsMut().accel = 0.5;
        tumbleMut().rollHeightFix = 0;
        flyTimer = 0;
        traitsMut().deathAngle = 180;
        imageSpeed = 0.1;
        // Placed from the new heightFix of 24, so it follows that assignment. KeepOnLine passes
        // over flyers, so the start height has to be set here.
        basey = ground - traits().heightFix + tumble().groundDistFix;
    }
    FollowerBase::onTimer(n);
}

void EnemyFlyer::onBeginStep() {
    eng::World& w = eng::W();
    ignoreStep = true;
    RigTrackObject(*this, Player::StaticKind());
    const Character* t = w.get<Character>(pursuit().target);
    const double toGoal = std::hypot(x - books().moveToX, y - books().moveToY);
    switch (state) {
        case 11:
            StopMoving(*this);
            break;
        case 0:
            steerMut().homing = true;
            turnToDir = false;
            if (t && DelayThis(*this)) {
                // The waiting point lies 400 short of the target and 256 above its ground: a
                // target at 1000 with ground 500, seen to the right, gives (600, 244).
                booksMut().moveToX = t->x - fight().dirToTarget * 400;
                booksMut().moveToY = t->ground - 256;
                state = 1;
                flyTimer = 0;
            }
            break;
        case 1:
            // The dive needs more than 60 frames in a row within 128 of the goal; a roll, a
            // knockback or drifting off starts the count again.
            if (toGoal > 128 || roll > 0 || kb) {
                flyTimer = 0;
                put(&Steering::thSpeed, 5);
            } else {
                flyTimer += 1;
                put(&Steering::thSpeed, 4);
                if (toGoal > 1024 || !inView) {
                    state = 0;
                } else if (flyTimer > 60 && t) {
                    flyTimer = 0;
                    state = 2;
                    // The heading is fixed here, and onStep keeps steering by diveDir in state 2,
                    // so the dive does not follow a target that moves.
                    diveDir = steerMut().targetDir = PointDirection(x, y, t->x, t->y);
                    booksMut().moveToX = t->x + t->bdir * 64 + t->hSpeed;
                    booksMut().moveToY = t->y + 32;
                    // Arms the wait of 10 that state 2 polls, with red spikes as the sign of the
                    // coming dive.
                    DelayThis(*this, 10);
                    const ParticleTable& T = Parts();
                    PartEmit(T.psBack, x, y, T.pRedSpikes, 6);
                }
            }
            bdir = fight().dirToTarget;
            break;
        case 3:
            steerMut().homing = true;
            put(&Steering::thSpeed, 4);
            if (toGoal < 32 && !kb) {
                turnToDir = true;
                put(&Steering::thSpeed, 0);
                if (t) {
                    booksMut().moveToX = t->x;
                    booksMut().moveToY = t->y;
                }
                DelayThis(*this, 30);
                state = 2;
            } else if (toGoal > 1024 || !inView) {
                pursuitMut().target = {};
                state = 0;
            }
            break;
        case 2:
            // The ground test always holds, so the dive ends on the frame it
            // starts and the bee pulls up ahead of itself.
            if (DelayThis(*this)) {
                direction = diveDir;
                put(&Steering::thSpeed, 16);
                steerMut().homing = false;
                turnToDir = true;
                FightingStateChange(*this, "strike");
                if (RigOnGround(*this) || toGoal < 16) {
                    FightingStateChange(*this, "idle");
                    turnToDir = false;
                    steerMut().homing = true;
                    // State 0 polls this same countdown, so the bee heads for a point 256 ahead
                    // and 256 up until the 60 run out, and then picks a new waiting point.
                    DelayThis(*this, 60);
                    state = 0;
                    hSpeed *= 0.8;
                    put(&Steering::thSpeed, 6);
                    booksMut().moveToX = x + bdir * 256;
                    booksMut().moveToY = y - 256;
                }
            }
            break;
        default:
            break;
    }
    // The base runs after the switch, so it works with this frame's state and speed.
    FollowerBase::onBeginStep();
}

// The base's frame update, but the tracking leaves the target's facing in
// targetDir, which a flyer's movement reads as its heading: the heading to
// its goal goes back there before the step. Its height is its plane position.
void EnemyFlyer::onStep() {
    RigTrackObject(*this, targetObject);
    if (!inView) steerMut().hSpeedBonus = 1.3;
    steerMut().targetDir = state == 2 ? diveDir : PointDirection(x, y, books().moveToX, books().moveToY);
    CharStep(*this);
    altitude = 0;
}

void EnemyFlyer::onDraw() {
    if (!inView) return;
    double angle = imageAngle;
    // Facing left, 180 comes off the heading so the bee is not drawn upside down: a heading of 200
    // is drawn at 20.
    if (turnToDir) angle = bdir < 0 ? direction - 180 : direction;
    DrawOwnSprite(*this, angle);
}

// ---- The ghost ----

void EnemyGhost::onCreate() {
    FollowerBase::onCreate();
    hpBase = kDefaultHpBase;
    traitsMut().heightFix = 64;
    traitsMut().bodyWiggleMax = 5;
    put(&Posture::scaleWiggleMax, 0.1);
    traitsMut().kbDuringAttack = false;
    traitsMut().canBeInterrupted = false;
    traitsMut().canDodge = true;
    chatBubbleDist = 64;
    sprite = Art("sprite_enemy_ghost");
    imageSpeed = 0.1;
}

void EnemyGhost::onStep() {
    const Player* p = FirstPlayer();
    const bool sees = p && PlayerHasPower(*p, "abilityToSeeGhosts");
    if (state == CharState::Wait) {
        // Fading stops below 0.1, so the alpha cannot go negative. A player with the power
        // overrides the fade in the same frame.
        if (imageAlpha >= 0.1) imageAlpha -= 0.1;
        if (sees) imageAlpha = 1;
    } else if (state == CharState::Dodge) {
        if (imageAlpha >= 0.1) {
            imageAlpha -= 0.1;
            // The ghost backs off at 3 pixels a frame while it fades, which takes about ten frames
            // from full alpha.
            dir = -fight().dirToTarget;
            hSpeed = 3 * dir;
        } else if (const eng::Entity* t = eng::W().find(pursuit().target)) {
            // Once faded it comes out on the target's far side: from the left, dirToTarget is 1,
            // and a target at 500 puts it at 692. With no target it stays in the dodge.
            basex = pursuitMut().fightx = t->x + fight().dirToTarget * 192;
            StateSwitch(*this, CharState::Decide, 30);
        }
    } else if (!sees) {
        if (isAngry) {
            // To a player without the power it fades in only when angry, by 0.1 a frame; with the
            // power it is at full alpha at once.
            if (imageAlpha <= 0.9) imageAlpha += 0.1;
            booksMut().greeting = true;
        }
    } else {
        imageAlpha = 1;
        if (isAngry) booksMut().greeting = true;
    }
    FollowerBase::onStep();
    KeepOnLine(*this);
}

// ---- The penguin ----

void EnemyPenguin::onCreate() {
    FollowerBase::onCreate();
    hpBase = kDefaultHpBase;
    type = "enemyFighter";
    traitsMut().heightFix = 38;
    traitsMut().range = 1024;
    pursuitMut().canBlock = false;
    rig = false;
    traitsMut().startTheFight = true;
    traitsMut().lockOnHit = 15;
    traitsMut().ranged = true;
    isAngry = true;
    Weapon* w = NewWeapon(*this, false);
    w->handRadMod = 0.5;
    w->data = IcicleRecord();
    w->timer[0] = 1;
    sprite = Art("sprite_enemy_ice_penguin");
    Art("sprite_weapon_icicle");
    imageSpeed = 0.1;
}

void EnemyPenguin::onStep() {
    FollowerBase::onStep();
    KeepOnLine(*this);
}

void EnemyPenguin::onEndStep() { WeaponAlign(*this); }

void EnemyPenguin::onDraw() {
    if (!inView) return;
    DrawOwnSprite(*this, imageAngle);
    if (eng::Entity* wp = eng::W().find(weapon)) wp->drawSelf();
}

// ---- The kamikaze shroom and the slime ----

void EnemyShroom::onCreate() {
    FollowerBase::onCreate();
    ID = "kamikazeShroom";
    type = "kamikaze";
    traitsMut().heightFix = 18;
    hSpeedMax = 5;
    traitsMut().range = 512;
    traitsMut().startTheFight = true;
    baseDmg = 15;
    hp = 1;
    hpBase = 1;
    kbPowerV = 2;
    kbPowerH = 0.9;
    hpPerLevel = 1;
    traitsMut().ranged = true;
    sprite = Art("sprite_enemy_kamikaze_shroom");
    imageSpeed = 0.2;
}

void EnemyShroom::onStep() {
    FollowerBase::onStep();
    KeepOnLine(*this);
}

void EnemySlimey::onCreate() {
    FollowerBase::onCreate();
    ID = "enemySlime";
    type = "charger";
    traitsMut().heightFix = 6;
    traitsMut().bodyWiggleMax = 0;
    // The slime pulses in size instead of bobbing: bodyWiggleMax is 0 and DrawOwnSprite adds
    // scaleWiggle to the scale.
    put(&Posture::scaleWiggleMax, 0.06);
    traitsMut().canBeInterrupted = false;
    traitsMut().kbDuringAttack = false;
    xp = 3;
    hpBase = 20;
    baseDmg = 10;
    sprite = Art("sprite_enemy_slimey");
    imageSpeed = 0.1;
}

void EnemySlimey::onStep() {
    FollowerBase::onStep();
    KeepOnLine(*this);
}

// ---- The snow thing ----

void EnemySnowThing::onCreate() {
    FollowerBase::onCreate();
    traitsMut().heightFix = 70;
    // A top speed of 0 together with isStatic keeps it rooted, so it relies on its range of 860.
    hSpeedMax = 0;
    traitsMut().range = 860;
    fightMut().rangeMin = 192;
    traitsMut().startTheFight = true;
    pursuitMut().canBlock = false;
    traitsMut().ranged = true;
    baseDmg = 15;
    hp = 1;
    hpBase = 20;
    kbPowerV = 2;
    kbPowerH = 0.9;
    hpPerLevel = 3;
    Weapon* w = NewWeapon(*this, false);
    w->sprite = w->spriteOf[0] = w->spriteOf[1] = Art("sprite_weapon_snowball");
    w->ranged = true;
    // The combo tables are emptied together with comboCount; a count left standing would point
    // into empty tables.
    w->windupAngle.clear();
    w->windupDir.clear();
    w->strikeAngle.clear();
    w->strikeDir.clear();
    w->weaponAngle.clear();
    w->angleDir.clear();
    w->attackType.clear();
    w->comboCount = 0;
    isStatic = true;
    sprite = Art("sprite_enemy_snow_thing");
}

void EnemySnowThing::onStep() {
    FollowerBase::onStep();
    KeepOnLine(*this);
}

// The snowball sits in its twig hand.
void EnemySnowThing::onDraw() {
    if (!inView) return;
    DrawOwnSprite(*this, imageAngle);
    // Drawn here at angle 0, 58 pixels to the facing side, and not through drawSelf; a missing
    // weapon or sprite leaves the hand empty.
    if (Weapon* w = eng::W().get<Weapon>(weapon); w && w->sprite >= 0)
        eng::draw::SpriteExt(w->sprite, 0, x + bdir * 58, y - 6, traits().scale, traits().scale, 0, imageBlend, imageAlpha);
}

// ---- The tree-trunk turret ----

void EnemyTurret::onCreate() {
    FollowerBase::onCreate();
    traitsMut().bodyWiggleMax = 0;
    traitsMut().heightFix = 32;
    hSpeedMax = 0;
    traitsMut().range = 860;
    fightMut().rangeMin = 344;
    fightMut().attackCooldown = 120;
    // A delay of 1 lets the first shot go on the first frame that an awake target is out of close
    // range; later shots wait the 120 of attackCooldown.
    pursuitMut().attackDelay = 1;
    traitsMut().startTheFight = true;
    pursuitMut().canBlock = false;
    traitsMut().ranged = true;
    baseDmg = 15;
    hp = 1;
    hpBase = 20;
    kbPowerV = 2;
    kbPowerH = 0.9;
    hpPerLevel = 3;
    isStatic = true;
    mDelay = 60;
    mouthScale = 1;
    sprite = Art("sprite_enemy_trunk");
    Art("sprite_enemy_trunk_mouth");
}

void EnemyTurret::onStep() {
    FollowerBase::onStep();
    KeepOnLine(*this);
    const Character* t = eng::W().get<Character>(pursuit().target);
    // A target that waits or idles leaves the turret asleep: it neither turns nor shoots, and
    // attackDelay stands still.
    if (!t || t->state == CharState::Wait || t->state == CharState::Idle) return;
    bdir = fight().dirToTarget;
    mDelay = 0;
    if (fight().distToTarget > fight().rangeMin && pursuit().attackDelay > 0) {
        pursuitMut().attackDelay -= 1;
        if (pursuit().attackDelay <= 0) {
            // A lock suppresses the shot but not the re-arming below, so a shot missed this way
            // comes a full cooldown later.
            if (hits().lock <= 0) {
                mouthScale = 0.2;
                if (Projectile* p = SpawnProjectile("projectileMushroom", id(), x, y + 21, 512)) p->depth = depth - 1;
            }
            pursuitMut().attackDelay = fight().attackCooldown;
        }
    } else if (fight().distToTarget < fight().rangeMin && hits().justHit) {
        // Within 344 the turret answers hits instead of shooting on a timer: the first one makes
        // the players speak, and each second one lets out a bee.
        mouthScale = 0.5;
        if (hits().hitCounter == 1) {
            const std::string text = _s("chat_bees");
            eng::W().each<Player>([&](Player& p) { Chat(p.id(), text); });
        }
        if (hits().hitCounter % 2 == 0) {
            const double k = double(eng::GlobalRng().integer(4));
            // k runs from 0 to 4, so a turret facing right sends the bee off at 140 down to 120
            // degrees, and one facing left at 40 up to 60: upward and behind it.
            const double heading = 90 + bdir * (50 - 5 * k);
            if (Projectile* b = SpawnProjectile("projectileBee", id(), x - bdir * 64, y - 36, 1024, heading)) {
                // After the factory's own fan rule for bees.
                b->direction = heading;
                b->depth = depth + 1;
                b->homingIn = 45;
                // Homing starts off, so the bee first leaves slowly along its heading.
                b->homing = false;
                b->spd = 3;
            }
        }
        // Used up here, so one hit is answered once and not on each following frame.
        put(&Hits::justHit, false);
    }
    if (mouthScale < 0.9) mouthScale += 0.05;
}

void EnemyTurret::onDraw() {
    if (!inView) return;
    namespace d = eng::draw;
    DrawOwnSprite(*this, imageAngle);
    static const eng::SpriteId mouth = Art("sprite_enemy_trunk_mouth");
    static const eng::SpriteId face = Art("sprite_enemy_trunk_face");
    // Takes a bdir of 0 as right, since a factor of 0 would draw the face with no width.
    const double f = bdir < 0 ? -1 : 1;
    const double sin01 = MiscExists() ? misc().sin01 : 0;
    if (mouth >= 0) d::SpriteExt(mouth, 0, x, y + 12, mouthScale * traits().scale, mouthScale * traits().scale, 0, imageBlend, 1);
    if (face >= 0) d::SpriteExt(face, 0, x + f * 4, y - 32 + 3 * sin01, f * traits().scale, traits().scale, 0, imageBlend, 1);
}

}  // namespace game
