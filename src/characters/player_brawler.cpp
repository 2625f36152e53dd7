// The side-view hero kinds: Player's own begin-frame machine (walks to its
// target and fights it by itself) and PlayerBrawler, the hero that the
// brawler controls steer.
#include <algorithm>
#include <cmath>

#include "arena/arena.h"
#include "characters/brawler.h"
#include "characters/character.h"
#include "characters/characters.h"
#include "characters/input_schemes.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "view/view.h"

namespace game {

namespace {

Weapon* WeaponOf(const Character& c) { return eng::W().get<Weapon>(c.weapon); }

// Takes `by` off the speed towards zero without crossing it: anything within `by` of zero becomes
// exactly 0. With by = 0.5, a speed of 0.7 goes to 0.2 and then to 0, so callers may test hSpeed
// == 0.
void Brake(Character& c, double by) {
    if (c.hSpeed > by) c.hSpeed -= by;
    else if (c.hSpeed < -by) c.hSpeed += by;
    else c.hSpeed = 0;
}

}  // namespace

// ---- Player: the side-view machine that fights by itself ----

void Player::onBeginStep() {
    if (dead || !GameState("gameRunning")) return;
    if (!controlled) return;
    upPress = eng::input::KeyPressed(eng::KeyUp);
    downPress = eng::input::KeyPressed(eng::KeyDown);
    rightPress = eng::input::KeyPressed(eng::KeyRight);
    leftPress = eng::input::KeyPressed(eng::KeyLeft);
    // The hit lock only counts down here. Target, distances and state stay as they were, but the
    // key presses above are already read, so they stay current during the lock.
    if (hits().lock > 0) {
        --hitsMut().lock;
        return;
    }
    eng::World& w = eng::W();
    Weapon* wpn = WeaponOf(*this);
    if (!pursuit().target) FindNewTarget(*this);
    if (auto* t = w.get<GameObject>(pursuit().target)) {
        // Distances are horizontal only. A target at exactly the same x counts as being to the
        // left.
        fightMut().distToTarget = std::abs(x - t->x);
        fightMut().dirToTarget = x < t->x ? 1 : -1;
        const auto* tt = w.get<Target>(pursuit().target);
        const std::string& kindOf = tt ? tt->targetType : fight().targetType;
        // An enemy is met at its own fightx, anything else at its x. A target that is not a
        // Target, such as an Npc, has no fightx and takes the second way.
        fightMut().targetx = (kindOf == "targetEnemy" && tt) ? tt->fightx : t->x;
        // The hero turns round only with an idle weapon and on the ground, so a swing or a jump is
        // never mirrored half way. dir is set against bdir, which the rig poses as backward motion
        // during the hop.
        if (wpn && wpn->state == "idle" && RigOnGround(*this) && bdir != fight().dirToTarget) {
            bdir = fight().dirToTarget;
            dir = -fight().dirToTarget;
            RigJump(*this, -3, 3);
        }
        // Worked out after the turn above, so the frame of the hop already counts as facing the
        // target.
        fightMut().turnedAtTarget = fight().dirToTarget == bdir;
    } else {
        // The handle no longer leads to a live object. Clearing it makes the next frame search
        // again, while the last distances stay in place.
        pursuitMut().target = {};
    }
    const double toFight = fight().targetx - x;
    double extra = 0;
    if (wpn && wpn->state == "charge") {
        if (wpn->attack == 1) {
            steerMut().hSpeedBonus = -1;
        } else {
            // Any attack but 1 adds the weapon's bonus and the combo step to the walking speed: a
            // bonus of 2 at combo 1 makes the target speed hSpeedMax + 3.
            steerMut().hSpeedBonus = wpn->speedBonus + wpn->comboIndex;
            if (state == CharState::Fight && RigOnGround(*this) && fight().distToTarget < 512) extra = traits().accel * 0.5;
        }
    } else {
        steerMut().hSpeedBonus = 0;
    }
    // Knockback keeps the state machine from running. With accel 0.5 a speed of 1.2 goes to 0.7
    // and 0.2, and the next frame ends the knockback at 0. Both branches return, so the state
    // first acts again one frame later.
    if (kb) {
        if (std::abs(hSpeed) >= traits().accel) {
            Brake(*this, traits().accel);
        } else {
            kb = false;
            hSpeed = 0;
        }
        return;
    }
    if (RigOnGround(*this)) depth = 0;
    // Speeds go through thSpeed: the frame's CharStep eases hSpeed toward it
    // by accel, which is the machine's own acceleration and braking.
    auto* tgt = w.get<Target>(pursuit().target);
    // Decide picks WalkToTarget or Approach, Approach hands over to Fight, and Fight goes back to
    // Approach when the fight point gets far away. WalkToTarget ends in Wait at shops and
    // speakers. Nothing in this switch leaves Idle or Wait; that has to come from elsewhere, as
    // when an obstacle sets Decide.
    switch (state) {
        case CharState::Idle:
            hSpeed = steerMut().thSpeed = 0;
            if (pursuit().target) bdir = fight().dirToTarget;
            break;
        case CharState::Wait:
            if (wpn) wpn->state = "idle";
            put(&Steering::thSpeed, 0);
            Brake(*this, traits().accel);  // twice the step's own braking
            break;
        case CharState::Decide:
            put(&Steering::thSpeed, 0);
            Brake(*this, traits().accel);
            if (pursuit().target && RigOnGround(*this)) {
                // The delay runs only with a target and on the ground. A delay of 1 drops to 0 and
                // decides in the same frame.
                if (mDelay > 0) --mDelay;
                if (mDelay == 0) {
                    const bool enemy = tgt && tgt->targetType == "targetEnemy";
                    // An enemy within 256 is approached with care; a farther one, or a target of
                    // another kind, is simply walked to. An enemy at 200 gives Approach, a shop at
                    // 200 WalkToTarget.
                    state = (fight().distToTarget > 256 || !enemy) ? CharState::WalkToTarget : CharState::Approach;
                }
            }
            break;
        case CharState::WalkToTarget:
            if (RigOnGround(*this)) {
                bdir = fight().dirToTarget;
                put(&Steering::thSpeed, (hSpeedMax + steer().hSpeedBonus) * bdir);
                hSpeed += extra * bdir;
            }
            if (tgt) {
                if (fight().distToTarget < traits().range) tgt->engaged = true;
                // Exits come with the level strip; shop stands and speakers hold the player.
                if (fight().distToTarget < tgt->range && (tgt->targetType == "targetShop" || tgt->targetType == "targetNpc")) {
                    state = CharState::Wait;
                    put(&Steering::thSpeed, 0);
                }
            } else if (auto* npc = w.get<Npc>(pursuit().target); npc && fight().distToTarget < npc->range) {
                // Walked up to a talking NPC: wait by it while it talks.
                state = CharState::Wait;
                put(&Steering::thSpeed, 0);
                // An Npc that is already engaged is not engaged a second time; the hero just waits
                // beside it.
                if (!npc->fight().engaged) NpcEngage(*this, *npc);
            }
            break;
        case CharState::Approach:
            if (RigOnGround(*this)) {
                if (wpn && (wpn->lock > 0 || armoury().blocking)) {
                    StopMoving(*this);
                } else {
                    dir = toFight >= 0 ? 1 : -1;
                    // Within one full-speed step of the fight point, or while not facing the
                    // target, walking on makes no sense and the state becomes Fight. With
                    // hSpeedMax 8, a gap of 6 is close enough.
                    if (std::abs(toFight) > hSpeedMax && fight().turnedAtTarget) {
                        // The approach runs at 70% of full speed plus the weapon's bonus: 10 with
                        // a bonus of 1 gives 8.
                        put(&Steering::thSpeed, (0.7 * hSpeedMax + (wpn ? wpn->speedBonus : 0)) * bdir);
                        if (wpn && wpn->state == "charge") state = CharState::Fight;
                    } else {
                        state = CharState::Fight;
                    }
                }
            }
            break;
        case CharState::Fight:
            if (tgt) tgt->engaged = true;
            // A charging weapon carries the hero forward, but just while its speed is under 5.
            // Above that the other branch asks for 0 again, which keeps the lunge short.
            if (wpn && wpn->state == "charge" && RigOnGround(*this) && std::abs(hSpeed) < 5 && fight().turnedAtTarget) {
                bdir = fight().dirToTarget;
                put(&Steering::thSpeed, hSpeedMax * bdir);
                hSpeed += 0.3 * traits().accel * bdir;
            } else {
                put(&Steering::thSpeed, 0);
                // The hero must stand still and be more than 356 off before it approaches again.
                // That is far wider than the distance at which Approach ends, so the two states do
                // not flip back and forth.
                if (hSpeed == 0 && std::abs(toFight) > 356 && !(wpn && wpn->state == "charge"))
                    state = CharState::Approach;
            }
            break;
        default: break;
    }
}

// ---- PlayerBrawler ----

PlayerBrawler::PlayerBrawler() {
    ID = "BRAWLER";
    traitsMut().weaponDrawOnChar = true;
    tumbleMut().rollAngleSpeed = 10;
    steerMut().rollMoveSpeed = 10;
}

void PlayerBrawler::onCreate() {
    // Has to come first: it creates the weapon and the tracker, arms timer 0 and initialises the
    // rig.
    Player::onCreate();
    ControlsSwipeInit(*this);
    // lineY is the hero's fixed ground line. onStep puts basey back on it each frame, so height
    // lives in altitude alone.
    lineY = basey = y;
    ground = basey + traits().bodyHeight;
    onGround = true;
    isGameRunning = GameState("gameRunning");
}

// The scene's hero keeps the saved wardrobe out of it: weapons are put in its
// hand without touching the saved inventory.
void PlayerBrawler::onTimer(int n) {
    // Player's own onTimer is not called, so ItemsUpdate does not run from here for this hero.
    if (n != 0) return;
    dir = bdir = 1;
    ItemEquip(*this, ItemGetById(meleeId), true, false);
    if (!gunId.empty()) ItemEquip(*this, ItemGetById(gunId), true, false);
}

// Replaces Player's machine completely: target search and the state switch do not run for this
// hero.
void PlayerBrawler::onBeginStep() { PlayerControls(*this); }

// The side-view step: the ground line stays put and a jump is a real arc in
// `altitude` (the end-of-frame pass pulls it down 0.4 a frame). RigJump's
// vertical speed is taken as that arc's start.
void PlayerBrawler::onStep() {
    // A frozen hero skips the whole step, counters included. The one-frame flags are still
    // cleared, or a landing would be seen again on each frozen frame.
    if (RigIsFrozen(*this)) {
        justLanded = tumbleMut().justPeaked = false;
        return;
    }
    const double spd = MiscExists() ? misc().spd : 1;
    ++step;
    justLanded = tumbleMut().justPeaked = false;
    steerMut().smod = traits().scale * traits().size;

    // Riding: the hook holds the hero at its carrier; the height is whatever
    // lifts it there above its own line.
    if (hookedTo) {
        const auto* carrier = eng::W().get<Character>(hookedTo);
        if (!carrier) {
            // The carrier is gone: the hook is dropped and the normal step below runs in this same
            // frame.
            hookedTo = {};
        } else {
            // The hook angle is mirrored for a carrier that faces left, so 30 degrees becomes 150,
            // and is then turned into radians.
            const double a =
                (carrier->imageAngle + (carrier->bdir < 0 ? 180 - hookedAngle : hookedAngle)) * 3.14159265358979 / 180;
            basey = lineY;
            basex = carrier->x + hookedLen * std::cos(a);
            // Height is measured from the hero's own line and cannot go below it. With the line at
            // 500, a hook point at 420 gives altitude 80, and one at 520 gives 0, which counts as
            // standing.
            altitude = std::max(0.0, basey - (carrier->y - hookedLen * std::sin(a)));
            // The old arc is wiped so that it cannot resume on release, while the carrier's
            // horizontal speed is kept as the hero's own.
            altSpeed = vSpeed = 0;
            hSpeed = steerMut().thSpeed = carrier->hSpeed;
            bdir = carrier->bdir;
            onGround = altitude <= 0;
            imageAngle = carrier->imageAngle + carrier->steer().vHookBodyAngle * bdir;
            ground = basey + traits().bodyHeight;
            return;
        }
    }

    if (vSpeed != 0) {
        // vSpeed is negative upwards and altSpeed positive, hence the sign change: a jump of -3
        // starts the arc at 3. vSpeed is zeroed so the jump is taken over once.
        altSpeed = -vSpeed;
        vSpeed = 0;
        if (altitude < 0) altitude = 0;
    }
    basey = lineY;
    // Hands back part of the fixed 0.4 pull. A gravMod of 0.5 returns 0.2 and leaves half gravity,
    // 0 cancels it, and 2 doubles it.
    if (!onGround && tumble().gravMod != 1) altSpeed += 0.4 * (1 - tumble().gravMod);
    // altSpeed must not be positive, otherwise a jump would land on its first frame, when altitude
    // is still 0.
    if (!onGround && altitude <= 0 && altSpeed <= 0) {
        if (tumble().canDust && traits().dust) CharLandParticles(*this);
        tumbleMut().flip = false;
        onGround = true;
        justLanded = true;
        jumpCount = 0;
        altitude = altSpeed = 0;
        // The callback may clear itself.
        if (CharCallback cb = tumble().onLandCallback) cb(*this);
    }

    if ((dead && !kb) || steer().hang > 0) put(&Steering::thSpeed, 0);
    if (steer().speedDelay > 0) {
        --steerMut().speedDelay;
    } else {
        // hSpeed moves to the modified wish by accel a frame and snaps when closer than that. With
        // accel 0.5 and a wish of 4, 3.2 goes to 3.7 and then to 4.
        const double t = steer().thSpeed * armoury().eSpeedMod;
        if (hSpeed <= t - traits().accel) hSpeed += traits().accel;
        else if (hSpeed >= t + traits().accel) hSpeed -= traits().accel;
        else hSpeed = t;
    }
    // A pin stops the movement but not the speed, which goes on easing. The clock's spd scales the
    // distance only.
    if (pin == 0) basex += hSpeed * spd;
    if (CameraExists()) {
        const Camera& cam = camera();
        if (basex < cam.gameLeft + 64) {
            basex = cam.gameLeft + 64;
            hSpeed = 0;
        } else if (basex > cam.gameRight - 64) {
            basex = cam.gameRight - 64;
            hSpeed = 0;
        }
    }
    if (kb) {
        // The knockback wears off through the wish speed, 0.25 a frame: 1 needs four frames to
        // reach 0, and the fifth ends the knockback. Whole turns left in roll are then dropped, so
        // 450 becomes 90.
        if (std::abs(steer().thSpeed) >= 0.25) {
            put(&Steering::thSpeed, steer().thSpeed > 0 ? steer().thSpeed - 0.25 : steer().thSpeed + 0.25);
        } else {
            put(&Steering::thSpeed, 0);
            kb = false;
            roll = std::fmod(roll, 360.0);
        }
    } else if (rollEndJump && (roll > 0 || tumble().slide > 0)) {
        put(&Steering::thSpeed, steer().rollMoveSpeed * bdir);
    }
    if (steer().hang > 0) {
        --steerMut().hang;
        hSpeed = 0;
    }
    const double sin01 = MiscExists() ? misc().sin01 : 0;
    bodyWiggle = onGround ? traits().bodyWiggleMax * sin01 : 0;
    partsMut().legAngle = {0, 0};
    ground = basey + traits().bodyHeight;
}

// ---- What the side-view hero runs into ----

namespace {

bool BoxesMeet(const Character& c, double l, double t, double r, double b) {
    // The comparisons are strict, so boxes that merely share an edge do not meet.
    return c.bbLeft < r && l < c.bbRight && c.bbTop < b && t < c.bbBottom;
}

// Characters are tested by their stored bb fields, other entities through bbox(), whose false
// result means no contact.
bool Touches(const Character& c, eng::Entity& e) {
    if (const auto* o = dynamic_cast<const Character*>(&e))
        return BoxesMeet(c, o->bbLeft, o->bbTop, o->bbRight, o->bbBottom);
    double l, t, r, b;
    return e.bbox(l, t, r, b) && BoxesMeet(c, l, t, r, b);
}

// An obstacle bounces the hero back off it, once per knockback.
void HitsObstacle(Player& p, Obstacle& o) {
    if (p.dead || o.hp <= 0 || p.tumble().flip || p.kb) return;
    p.state = CharState::Decide;
    DelayThis(p, 10);
    const double away = p.x < o.x ? -1 : 1;
    p.basex += 5 * away;
    o.shake = 10;
    // The push is 70% of the hero's speed but at least 2: a speed of 10 gives 7, and a speed of 1
    // still gives 2.
    KnockBack(p, away, -2, std::max(p.hSpeed * 0.7, 2.0));
}

// A speaker that talks on touch takes the hero into its talk.
void TouchesNpc(Player& p, Npc& n) {
    if (n.fight().engaged || n.trigger != 4) return;
    TrackBallsSetType(TrackMode::Shop);
    NpcEngage(p, n);
    // A roll in progress is cut off and both angles are set upright, so the rig does not go on
    // turning during the talk.
    p.roll = p.tumbleMut().slide = 0;
    p.imageAngle = p.postureMut().targetAngle = 0;
}

}  // namespace

// Runs from onEndStep, after the hero has moved. Obstacles come first, so the later checks see a
// hero that may already be knocked back.
void PlayerCollisions(Player& p) {
    eng::World& w = eng::W();
    w.each<Obstacle>([&](Obstacle& o) {
        if (Touches(p, o)) HitsObstacle(p, o);
    });
    w.each<Npc>([&](Npc& n) {
        if (Touches(p, n)) TouchesNpc(p, n);
    });
    // A roll picks up a body lying on the ground.
    w.each<Throwable>([&](Throwable& t) {
        // The hand must hold no living throwable, and this is asked again for each body.
        if (p.roll > 0 && t.state == 4 && !w.exists(p.armoury().throwable) && Touches(p, t)) GrabThrowable(p, t);
    });
}

void PlayerBrawler::onEndStep() {
    Player::onEndStep();
    PlayerCollisions(*this);
    if (books().controlDelay > 0) --booksMut().controlDelay;
    // Follows whatever basey or the body height became since onStep set the ground.
    ground = basey + traits().bodyHeight;
}

}  // namespace game
