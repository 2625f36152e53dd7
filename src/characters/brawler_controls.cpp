// The brawler controls: presses, taps, swipes and holds turned into strikes,
// combos, jumps, flips, dashes, rolls, slams, long-hold shots and the
// down-forward skill; and the small questions other code asks of a fighter.
#include <algorithm>
#include <cmath>
#include <string>

#include "arena/arena.h"
#include "characters/brawler.h"
#include "characters/character.h"
#include "characters/input_schemes.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "online/online.h"
#include "view/view.h"

namespace game {

namespace {

// Null when the character holds no weapon, so each caller tests it before use.
Weapon* WeaponOf(const Character& c) { return eng::W().get<Weapon>(c.weapon); }

void SpinStop(Character& c) {
    c.roll = 0;
    c.rolling = false;
}

// More spin on top of what remains, at `speed` degrees a frame (signed).
void SpinMore(Character& c, double degrees, double speed) {
    // Adds to the rest of a running spin: 90 degrees left and 360 more make 450. SpinStop first
    // gives an exact turn.
    c.roll += degrees;
    c.rollSpeed = speed;
    c.rollSpeedAbs = std::abs(speed);
    c.rolling = true;
}

void WorldSpeedRestore() {
    if (!MiscExists()) return;
    // Also clears the hold, so that normal speed comes back at once instead of easing in.
    misc().spdStay = 0;
    misc().spd = 1;
}

// Slow motion of a long hold or a spell charge: 0.1 a frame down to 0.3, with
// the weapon trails keeping more points so they stay as long on screen.
void WorldSlowDown() {
    if (!MiscExists()) return;
    Misc& m = misc();
    // Stops a little above spdMin; the tiny margin absorbs the rounding of repeated 0.1 steps,
    // which could otherwise let one more step through.
    if (m.spd <= m.spdMin + 2 * m.spdChange + 1e-9) return;
    m.spd -= 0.1;
    // Trails last about as long at any speed: 0.5 gives 20 points, 0.3 gives 34.
    const int points = int(std::ceil(10 / m.spd));
    eng::W().each<WeaponTrail>([points](WeaponTrail& t) { t.maxPoints = points; });
}

void SpellTimersCount(Player& p, bool cooldownSet, bool graceSet) {
    // A timer set in this very frame is left alone, so that it isn't one short from the start.
    if (p.spell().powerCooldown > 0 && !cooldownSet) --p.spellMut().powerCooldown;
    if (p.spell().powerGrace > 0 && !graceSet) --p.spellMut().powerGrace;
}

bool OnGround(const Character& c) { return c.onGround && c.altitude <= 0; }

}  // namespace

// ---- Questions ----

bool InputCheck(InputKey key) {
    // Only the side keys are known here; asking for any other key gives false.
    if (key != InputKey::Left && key != InputKey::Right) return false;
    const int scheme = GameExists() ? game().mainScheme : ControlScheme::Arrows;
    const bool left = key == InputKey::Left;
    // The order follows the scheme number, which indexes this array directly, so the two must
    // change together. Any is handled apart, and other numbers are turned away before the lookup.
    const int keys[4] = {left ? eng::KeyLeft : eng::KeyRight, left ? 'A' : 'D', left ? 'J' : 'L',
                         left ? eng::KeyNum4 : eng::KeyNum6};
    if (scheme == ControlScheme::Any) {
        for (int k : keys)
            if (eng::input::KeyHeld(k)) return true;
        return false;
    }
    if (scheme < 0 || scheme > 3) return false;
    return eng::input::KeyHeld(keys[scheme]);
}

bool InputComboCheck(int) { return false; }

std::string InputSequenceCreate(std::initializer_list<int> values) {
    // A colon on both sides of each value keeps 1 from being found inside 15. An empty list gives
    // just ":".
    std::string s = ":";
    for (int v : values) s += std::to_string(v) + ":";
    return s;
}

bool PlayerHasPower(const Player& p, const std::string& key) { return p.powers.isRecord() && p.powers.has(key); }

// A buff value of exactly 1 counts as not having the ability.
bool PlayerHasAbility(const Player& p, const std::string& key) { return BuffValue(p, key) > 1; }

bool PlayerIsStriking(const Character& c) {
    const Weapon* w = WeaponOf(c);
    return w && w->state == "strike";
}

bool PlayerIsWindingUp(const Character& c) {
    const Weapon* w = WeaponOf(c);
    // A weapon in its charge state with nothing charged yet doesn't count.
    return w && w->state == "charge" && w->charge > 0;
}

void PlayerHasSkill() {}
void PlayerStartFighting() {}
void ComboCreate() {}

// ---- Level objects and carriers ----

void PlayerInput(Character& c, int input) {
    // Stored before the level objects are triggered, so the character already carries this input
    // when they react.
    c.booksMut().input = input;
    LevelObjectsTriggerByInput(c, input);
}

bool HookableConsumesInput(Character& c, int input) {
    // Zero is no input, so the carrier isn't called on idle frames.
    if (input == 0) return false;
    auto* carrier = eng::W().get<Character>(c.hookedTo);
    if (!carrier || !carrier->holdings().hijacked || !carrier->holdings().playerControlled) return false;
    // The input and its sender are written first because user event 0 takes no such arguments and
    // the carrier reads them from its own fields. A true result makes PlayerControls leave out the
    // hero's own moves for the frame.
    carrier->booksMut().input = input;
    carrier->holdingsMut().controller = c.id();
    carrier->onUser(0);
    return true;
}

// ---- Moves ----

void PlayerDash(Player& p) {
    StatInc("dashes");
    // PlayerControls measures the pause between dashes from this step.
    p.lastDashTime = MiscExists() ? misc().step : 0;
    RigJump(p, -5, 3 * p.hSpeedMax * p.bdir, true);
    // The jump starts at three times top speed; this sets the plain top speed as the one to settle
    // at.
    p.put(&Steering::thSpeed, p.hSpeedMax * p.bdir);
    WeaponDoStrike(p, 2, "strikeFrontflip");
    // One turn at 10 degrees a frame takes 36 frames, plus whatever spin was left.
    SpinMore(p, 360, -10 * p.bdir);
    // Three puffs kicked out behind.
    ParticleTable& t = Parts();
    if (t.shotgunShot >= 0 && t.psBack >= 0) {
        // Facing right, behind is 180, so the puffs fly between 120 and 240 degrees.
        const double behind = p.bdir > 0 ? 180 : 0;
        PartType(t.shotgunShot).setDirection(behind - 60, behind + 60, 0, 0);
        PartEmit(t.psBack, p.x + p.hSpeedMax * p.bdir, p.ground, t.shotgunShot, 3);
    }
}

bool PlayerControls(Player& p) {
    // Timers and view marks
    if (p.skillCoolDown > 0) --p.skillCoolDown;
    p.defenceMut().frozen = GameExists() && GamePaused();
    if (CameraExists()) {
        const Camera& cam = camera();
        // Visible means inside the camera with 128 to spare at the sides and 256 below; there is
        // no limit above, so a high jump stays in view.
        p.inView = p.x > cam.vLeft - 128 && p.x < cam.vRight + 128 && p.y < cam.vBottom + 256;
    }
    // Dead or not running: stand, and let a slow motion wear off.
    if (p.dead || !GameState("gameRunning")) {
        p.put(&Steering::thSpeed, 0);
        if (MiscExists()) misc().spd = std::min(1.0, misc().spd + misc().spdChange);
        return false;
    }
    // (Effects tick in the end-of-frame pass; a second update here would run them twice.)
    if (!p.controlled || p.books().dummy) return false;
    if (p.books().noControl > 0) {
        // Counted here since nothing below runs while it lasts.
        --p.booksMut().noControl;
        return false;
    }
    // Refreshes the presses, holds and releases that everything below reads.
    PlayerInputCheck(p);
    // Flip gestures: Up held 9 to 59 frames, then a side
    const int upHold = p.hold[HoldIndex::Up];
    const bool upWindow = p.upCheck && upHold >= 9 && upHold <= 59;
    // Facing right, a left press with Up held for 20 frames is upAndBack, and a right press is
    // upAndFront.
    const bool awayPress = p.bdir > 0 ? p.leftPress : p.rightPress;
    const bool frontPress = p.bdir > 0 ? p.rightPress : p.leftPress;
    p.upAndBack = upWindow && awayPress;
    p.upAndFront = upWindow && frontPress;
    p.backAndBack = false;
    p.canChangeDir = true;
    // Pointer and swipe marks last one frame; they are cleared before the gesture reader can set
    // them again, or one swipe would dash repeatedly.
    p.mPress = p.mCheck = p.mRelease = false;
    p.leftSwipe = p.rightSwipe = false;
    // Touch gestures
    const bool touchDevice = ConfigExists() && (config().mobile || config().fakeMobile);
    if (touchDevice || (ConfigExists() && config().mouseSwipe)) ControlsSwipeCheck(p);
    // A backflip begins with a press away from the facing; without this the hero would turn round
    // and flip the wrong way.
    if (p.upAndBack) p.canChangeDir = false;

    // Move input and action code
    int input = MoveInput::None;
    // One input a frame, by rank: down, up, side presses and swipes, then held sides, with right
    // before left. On mobile a bare side press doesn't count as Left or Right; that takes a swipe.
    if (p.downPress) input = MoveInput::Down;
    else if (p.upPress) input = MoveInput::Up;
    else if ((p.leftPress && !(ConfigExists() && config().mobile)) || p.leftSwipe) input = MoveInput::Left;
    else if ((p.rightPress && !(ConfigExists() && config().mobile)) || p.rightSwipe) input = MoveInput::Right;
    else if (p.rightCheck) input = MoveInput::RightHeld;
    else if (p.leftCheck) input = MoveInput::LeftHeld;
    p.booksMut().input = input;

    int act = ActionCode::None;
    // A tap strikes when it is let go, unless a swipe has already used that touch.
    if (p.mRelease && !p.swipeFired) {
        if (p.leftCheck) act = ActionCode::StrikeLeft;
        else if (p.rightCheck) act = ActionCode::StrikeRight;
    }
    // Later lines win: up and down override a tap, swipes override those, and flips override all.
    // Without touch, the keys are applied once more on top of swipes.
    if (p.upPress) act = ActionCode::Jump;
    if (p.downPress) act = ActionCode::Roll;
    if (p.leftSwipe) act = ActionCode::DashLeft;
    if (p.rightSwipe) act = ActionCode::DashRight;
    if (!touchDevice) {
        if (p.leftPress) act = ActionCode::StrikeLeft;
        if (p.rightPress) act = ActionCode::StrikeRight;
        if (p.upPress) act = ActionCode::Jump;
        if (p.downPress) act = ActionCode::Roll;
    }
    if (p.upAndBack) {
        if (input == MoveInput::Left) act = ActionCode::BackFlipLeft;
        else if (input == MoveInput::Right) act = ActionCode::BackFlipRight;
    } else if (p.upAndFront) {
        if (input == MoveInput::Left) act = ActionCode::FrontFlipLeft;
        else if (input == MoveInput::Right) act = ActionCode::FrontFlipRight;
    }
    // Not final: a long-hold shot or a dash below replaces it with its own code.
    p.inputAct = act;

    // Any press; the first one of the run ends the opening hold.
    const bool sidePress = p.leftPress || p.rightPress;
    const bool sideSwipe = p.leftSwipe || p.rightSwipe;
    p.somePress = p.upPress || p.downPress || sidePress || p.mPress;
    p.someSwipe = p.swipeFired;
    if (p.somePress || p.someSwipe) {
        LevelControl* lc = levelControl();
        if (lc && lc->firstLevelHold) {
            lc->firstLevelHold = false;
            if (ConfigExists()) config().firstPlay = false;
            ZubrixCall("start");
        }
    }
    // NPCs hear the press first: it moves a talk on, or Up engages the NPC
    // that offers its icon (the player then hops instead of jumping).
    NpcPlayerControls(p);
    // The tutorial's thumb hints go when their gesture is made; level
    // objects hear the input.
    TutorialThumbsInput({p.leftPress, p.rightPress, p.upPress, p.downPress, p.leftCheck, p.rightCheck});
    // Swipes are tested as well since somePress doesn't include them.
    if (p.somePress || sideSwipe) PlayerInput(p, input);

    // (The spell timers count where the spells run, below.)
    bool timersCounted = false;
    // Runs before the moves so that a ridden vehicle gets the input instead of the hero.
    const bool vehicleTook = HookableConsumesInput(p, input);
    if (p.leftRelease || p.rightRelease || p.shootRelease) p.keyToCheck = -1;

    Weapon* wpn = WeaponOf(p);
    // The moves
    if (p.state == CharState::Wait) {
        if (CameraExists()) camera().showPause = false;
    } else if (p.books().controlDelay == 0 && !vehicleTook) {
        if (CameraExists()) camera().showPause = IsMobile() || IsMobileWeb();
        // A press ends any hold and slow motion.
        if (p.somePress) {
            // A pointer press is no key, so it is neither logged nor counted. The sixth key press
            // without a clear mouse movement hides the cursor.
            if (!p.mPress) {
                InputKey key = p.leftPress    ? InputKey::Left
                               : p.rightPress ? InputKey::Right
                               : p.upPress    ? InputKey::Up
                                              : InputKey::Down;
                ControlsKeyLog(p, key);
                if (++p.kbClicks > 5) MouseCursorUpdate(false);
            }
            if (wpn) wpn->rangedShots = 0;
            p.defenceMut().freeze = 0;
            WorldSpeedRestore();
            // Each new press re-arms the long hold; the key codes just below then start a fresh
            // count.
            p.longTouchUsed = false;
            p.touchTime = 0;
            p.keyToCheck = -1;
        }
        // The side key being held
        if (p.leftPress) p.keyToCheck = 1;
        if (p.rightPress) p.keyToCheck = 2;
        if (p.shootPress) p.keyToCheck = 5;
        if (p.mCheck) {
            // While the pointer is held, no key hold is counted.
            p.keyToCheck = -1;
        } else {
            const bool held = (p.keyToCheck == 1 && InputCheck(InputKey::Left)) ||
                              (p.keyToCheck == 2 && InputCheck(InputKey::Right)) ||
                              (p.keyToCheck == 5 && p.hold[HoldIndex::Shoot] >= 0);
            if (held) ++p.touchTime;
        }
        // State, spells and facing
        if ((p.state == CharState::Idle || p.state == CharState::Player) && p.somePress)
            p.state = CharState::WalkToTarget;
        p.spellMut().spellConsumeInput = false;
        // Kept to tell whether the spells changed a timer.
        const double cooldown = p.spell().powerCooldown, grace = p.spell().powerGrace;
        PlayerSpellControls(p);
        // A timer the spells set this frame counts from the next, so a grace
        // of 10 leaves 10 frames to cast in and a cooldown of 90 blocks 90.
        SpellTimersCount(p, p.spell().powerCooldown != cooldown, p.spell().powerGrace != grace);
        timersCounted = true;
        if (p.spell().spellConsumeInput) p.canChangeDir = false;
        bool turned = false;
        if (p.canChangeDir) {
            // True only when the facing really flips; below, it lets a turn break into a running
            // spin.
            const double before = p.bdir;
            if (p.leftPress) p.bdir = -1;
            if (p.rightPress) p.bdir = 1;
            turned = p.bdir != before;
        }
        // Long hold: slow motion, then aimed shots
        if (p.touchTime > p.spell().shotTouchDelay && !p.longTouchUsed) {
            if (p.rangedSlowmo) WorldSlowDown();
            if (p.touchTime > 25) {
                // Read before RigJump changes hSpeed, as the recoil below keeps 0.7 of the old
                // speed.
                const double before = p.hSpeed;
                if (WeaponDoStrike(p, 4, "strikeRanged")) {
                    const int delay = wpn ? int(wpn->rangedShotDelay) : 1;
                    // Sets the count back by the weapon's delay: with 26 and a delay of 6 it
                    // becomes 20, and six held frames later it passes 25 again for the next shot.
                    p.touchTime = std::max(1, p.touchTime - delay);
                } else {
                    // A refused strike ends the volley: the hero hops back, and slow motion stays
                    // for 20 frames before easing out.
                    p.longTouchUsed = true;
                    RigJump(p, -2, -0.8 * p.hSpeedMax * p.bdir, false);
                    p.put(&Steering::thSpeed, 0.7 * before);
                    if (p.rangedSlowmo && MiscExists()) misc().spdStay = 20;
                    if (wpn) wpn->rangedShots = 0;
                    p.pin = 0;
                }
                p.inputAct = p.bdir > 0 ? ActionCode::ShootRight : ActionCode::ShootLeft;
            }
        } else if (p.rangedSlowmo && MiscExists()) {
            Misc& m = misc();
            if (m.spdStay > 0) --m.spdStay;
            else m.spd = std::min(1.0, m.spd + m.spdChange);
        }
        // The basic strike alternates combo moves 0 and 1.
        const int basic = (wpn && wpn->lastStrike == 0) ? 1 : 0;
        // Flips or the side move
        if (p.upAndFront) {
            // Flips are tested before the side move because their gesture includes a side press,
            // which would otherwise strike or dash.
            WorldSpeedRestore();
            p.pin = 0;
            // High up, above 128, the lift is smaller, so repeated flips don't climb as fast.
            RigJump(p, p.altitude > 128 ? -3 : -5, 1.5 * p.hSpeedMax * p.bdir, true);
            RigRoll(p, 360, -10 * p.bdir);
            WeaponDoStrike(p, 2, "strikeFrontflip");
            p.steerMut().speedDelay = 0;
        } else if (p.upAndBack || p.backAndBack) {
            WorldSpeedRestore();
            p.pin = 0;
            RigJump(p, p.altitude > 128 ? -3 : -6, -1.4 * p.hSpeedMax * p.bdir, true);
            p.basex -= 2 * p.hSpeedMax * p.bdir;
            WeaponDoStrike(p, 3, "strikeBackflipUppercut");
            // The grenade goes up and back, away from the facing.
            ThrowNade(p, p.bdir > 0 ? 135 : 45);
            RigRoll(p, 360, 10 * p.bdir);
            p.rollEndJump = false;
            p.steerMut().speedDelay = 0;
        } else if (sidePress || p.mPress || sideSwipe) {
            WorldSpeedRestore();
            p.pin = 0;
            const double now = MiscExists() ? misc().step : 0;
            // A dash takes the same key twice within 12 frames, or a swipe. It also needs more
            // than 55 steps since the last one and under 90 degrees of spin left: after a dash at
            // step 100, the next can come at 156.
            const bool again = (p.keySame && p.keyTimeLast < 12) || sideSwipe;
            if (now - p.lastDashTime > 55 && p.roll < 90 && again) {
                PlayerDash(p);
                // A key dash still carries the strike code from above, so it is corrected here; a
                // swipe already has its dash code.
                if (p.leftPress) p.inputAct = ActionCode::DashLeft;
                else if (p.rightPress) p.inputAct = ActionCode::DashRight;
            } else if (p.roll <= 0 && !PlayerIsStriking(p)) {
                if (OnGround(p)) RigJump(p, -3, p.hSpeedMax * p.bdir, false);
                WeaponDoStrike(p, basic);
            } else if (turned) {
                // A turn during a spin or strike cuts the spin short and strikes at once on the
                // new side.
                SpinStop(p);
                RigJump(p, -3, p.hSpeedMax * p.bdir, false);
                WeaponDoStrike(p, 1);
            } else if (p.roll < 180 && p.altitude > 32) {
                // In the air, the second half of a spin may already lead into a strike.
                WeaponDoStrike(p, 0);
            } else if (p.skillCoolDown == 0 && p.skillDownFwd != 0 && p.hold[HoldIndex::Down] > 3 &&
                       SkillCanBeUsed(p, int(p.skillDownFwd))) {
                // Ammo is paid before the skill runs, and when there isn't enough, neither the
                // cooldown nor the skill starts.
                if (AmmoUse(p, 15)) {
                    SkillUse(p, int(p.skillDownFwd));
                    p.skillCoolDown = 60;
                    p.longTouchUsed = true;
                } else {
                    SpeechBubbleSay(p.id(), _s("chat_out_of_ammo"));
                }
            }
        }
        // Running
        if (!p.kb && p.roll <= 0 && OnGround(p) && !p.spell().spellConsumeInput) {
            const bool sideHeld = p.leftCheck || p.rightCheck;
            // Without fullControl the hero keeps running the way he faces; with it he stops once
            // no side key is held.
            p.put(&Steering::thSpeed, (!p.fullControl || sideHeld) ? p.hSpeedMax * p.bdir : 0);
            p.dir = p.bdir;
        }
        // Jump
        if (p.upPress) {
            p.dir = p.bdir;
            // The first jump, or one that breaks a roll on the ground.
            if ((p.roll > 0 && OnGround(p)) || p.jumpCount == 0) {
                SpinStop(p);
                CharJumpParticles(p);
                RigJump(p, -8, p.hSpeedMax * p.bdir, true);
                WeaponDoStrike(p, 1, "strikeUppercut");
                StatInc("jumps");
                StatInc("anyJumps");
            } else if ((p.jumpCount == 1 || p.jumpCount == 2 || (wpn && wpn->lastStrike == 2)) && p.roll < 180) {
                SpinStop(p);
                RigJump(p, -8, p.hSpeedMax * p.bdir, true);
                WeaponDoStrike(p, 3, "strikeBackflipUppercut");
                // The spin was just stopped, so this is exactly one turn.
                SpinMore(p, 360, 10 * p.bdir);
                p.rollEndJump = false;
                StatInc("anyJumps");
            } else if (!PlayerIsStriking(p)) {
                CharJumpParticles(p);
                SpinStop(p);
                // The last case always strikes unless a strike is running, but only lifts off, and
                // counts as a jump, below 32.
                if (p.altitude < 32) {
                    StatInc("jumps");
                    StatInc("anyJumps");
                    RigJump(p, -8, p.hSpeedMax * p.bdir, true);
                }
                WeaponDoStrike(p, 1, "strikeUppercut");
            }
        }
        // Down: slams in the air, a roll on the ground
        if (p.downPress) {
            p.touchTime = 0;
            // Must come after the press handling above, which clears this mark; set here, holding
            // a side key through a slam or roll fires no shots.
            p.longTouchUsed = true;
            p.pin = 0;
            // Above 128 comes the hard slam; above 64, after a jump, or when knocked into the air,
            // the light one; otherwise a ground roll. An altitude of 100 gives the light slam.
            if (p.altitude > 128) {
                WeaponDoStrike(p, 0, "strikeDownSlamHard");
                p.vSpeed = 15;
                p.put(&Posture::targetAngle, 0);
            } else if ((!OnGround(p) && p.kb) || p.jumpCount > 0 || p.altitude > 64) {
                WeaponDoStrike(p, 0, "strikeDownSlam");
                p.vSpeed = 15;
                p.put(&Posture::targetAngle, -10 * p.dir);
            } else {
                p.steerMut().thSpeed = p.hSpeed = p.steer().rollMoveSpeed * p.bdir;
                RigRoll(p, 360, p.tumble().rollAngleSpeed * -p.bdir);
                StatInc("rolls");
                CharLandParticles(p);
            }
            // Down breaks a knock-back in all three cases. It is cleared last because the choice
            // above reads it.
            p.kb = false;
        }
    }
    // Spell timers still run on frames when the moves were skipped, and never twice in one frame.
    if (!timersCounted) SpellTimersCount(p, false, false);
    // The code stays as the last one unless hanging, frozen, riding or at a speaker.
    if (p.inputAct != 0 && p.steer().hang == 0 && p.defence().freeze == 0 && !vehicleTook &&
        p.state != CharState::Wait)
        p.lastInputAct = p.inputAct;
    // The pointer comes back when the mouse moves.
    const double mx = eng::input::MouseOverlayX(), my = eng::input::MouseOverlayY();
    // A previous x of 0 is taken as not yet known, so the first reading doesn't count as movement.
    // Jitter up to 25 in one frame is ignored.
    if (p.xMousePrev != 0 && mx != p.xMousePrev && std::hypot(mx - p.xMousePrev, my - p.yMousePrev) > 25) {
        MouseCursorUpdate(true);
        p.kbClicks = 0;
    }
    p.xMousePrev = mx;
    p.yMousePrev = my;
    return true;
}

void PlayerSetLevel(Player& p, int level) {
    Log("PlayerSetLevel: " + std::to_string(level));
    LevelControl* lc = levelControl();
    // A missing strip, an index out of range or a record of the wrong type leaves the player where
    // it was.
    if (!lc || !lc->levels.isArray() || level < 0 || size_t(level) >= lc->levels.size()) return;
    const Value& rec = lc->levels.at(size_t(level));
    if (!rec.isRecord()) return;
    p.put(&Bookkeeping::level, level);
    p.ground = rec.get("floor").num();
    p.steerMut().ldir = rec.get("dir").num();
}

// ---- Dressing ----

namespace {

void DressFromOutfit(Player& p) {
    if (!ConfigExists()) return;
    for (const std::string& slot : config().invCosmetics) {
        // Emptied first, so an unknown item id leaves the slot bare rather than keeping the old
        // piece.
        InventoryUnequipSlot(p, slot);
        const Value& given = p.holdings().outfit.isRecord() ? p.holdings().outfit.get(slot) : Value();
        // Slots the outfit doesn't name, or all of them with no outfit, ask for "itemNone".
        const std::string id = given.isString() ? given.str() : "itemNone";
        const Value item = ItemById(id);
        if (item.isRecord()) ItemEquip(p, item);
    }
    // A new portrait replaces the old one of the same name.
    p.profileReady = true;
    // Made after the loop, so the portrait shows the full new dress.
    p.profileIcon = ProfileSprite(p);
}

}  // namespace

void PlayerDressUp(Player& p, const Value& outfit) {
    Log("PLAYER DRESS UP!", true, &p);
    // Cloned, so later changes to the caller's record don't reach the player;
    // PlayerReloadCosmetics dresses from this copy again.
    p.holdingsMut().outfit = outfit.clone();
    DressFromOutfit(p);
}

void PlayerReloadCosmetics(Player& p) { DressFromOutfit(p); }

// ---- Dodging ----

bool CharShouldDodge(Character& c) {
    // Only a character in view that was hurt within the last 10 frames, isn't dodging already and
    // has dodges left under dodgeMax is considered.
    if (!c.inView || c.dodgeType == "none" || c.state == CharState::Dodge || c.defence().timeSinceDamage >= 10 ||
        c.fight().dodges >= c.pursuit().dodgeMax)
        return false;
    if (c.hits().pressure > 100) {
        c.state = CharState::Dodge;
        c.fightMut().dodgeMove = c.dodgeType;
        c.fightMut().dodges += 1;
        // Dropped below zero, so more than 125 of new pressure must build up before the next
        // dodge.
        c.put(&Hits::pressure, -25);
    }
    return false;
}

void CharDodgeStep(Character& c) {
    if (c.fight().dodgeMove == "roll") {
        // The roll lasts as long as its spin has degrees left, and the speed is renewed each frame
        // so nothing slows it.
        if (c.roll > 0) {
            c.steerMut().thSpeed = c.hSpeed = 1.5 * c.hSpeedMax * c.bdir;
        } else {
            c.state = CharState::Decide;
            c.mDelay = 5;
            c.put(&Steering::thSpeed, 0);
            c.hSpeed *= 0.5;
        }
    } else if (c.fight().dodgeMove == "jumpBack") {
        // Also renewed each frame, with the direction stored at the start, so the leap keeps its
        // course if the target changes sides. Landing ends it.
        c.hSpeed = c.fight().dodgehSpeed * c.fight().dodgeDir;
        if (c.justLanded) {
            c.state = CharState::Decide;
            c.hSpeed *= 0.5;
            c.put(&Steering::thSpeed, 0);
        }
    } else if (c.fight().dodgeMove == "push") {
        // The shove isn't renewed; it runs on its starting speed and stops dead on landing, with a
        // delay of 5 before the next decision.
        if (c.justLanded) {
            c.state = CharState::Decide;
            c.mDelay = 5;
            c.hSpeed = c.steerMut().thSpeed = 0;
        }
    }
}

}  // namespace game
