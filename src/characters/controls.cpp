// Arena controls of the hero.
#include "characters/controls.h"

#include <cmath>

#include "arena/arena.h"
#include "characters/character.h"
#include "characters/gamepad.h"
#include "characters/input_schemes.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "online/online.h"
#include "view/view.h"

namespace game {

// The function-local static is built on the first call and shared by every caller, so hooks set
// through this reference are the ones SurvivorControls calls.
ControlsHooks& ControlsUp() {
    static ControlsHooks hooks;
    return hooks;
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// The run's first input ends the opening hold: the portal hears that play
// starts, the saved audio levels come back, the camera leads the fighter and
// the enemies wake, their movers waiting a second.
void FirstInputOfRun(LevelControl& lc) {
    ZubrixCall("start");
    if (ConfigExists()) {
        config().timer[1] = 30;
        config().firstPlay = false;
    }
    lc.firstLevelHold = false;
    eng::World& w = eng::W();
    w.each<Player>([&](Player& pl) {
        if (auto* t = w.get<TrackBall>(pl.tracker)) t->type = TrackMode::Fighter;
    });
    w.each<Enemy>([](Enemy& e) {
        e.state = CharState::Decide;
        EnemyMoverWait(e.id(), 60);
    });
}

// Pointer targeting: the front-most living enemy under the pointer.
void PointerTargets(PlayerFighter& p) {
    eng::World& w = eng::W();
    // Marks are cleared on every character first, or an enemy the pointer has left would stay
    // hovered.
    w.each<Character>([](Character& c) { c.appearanceMut().hovered = false; });
    const double mx = eng::input::MouseWorldX(), my = eng::input::MouseWorldY();
    Enemy* best = nullptr;
    double bestDepth = 99999;
    w.each<Enemy>([&](Enemy& e) {
        if (e.dead || mx < e.hbLeft || mx > e.hbRight || my < e.hbTop || my > e.hbBottom) return;
        e.appearanceMut().hovered = true;
        // All enemies under the pointer are marked hovered, but the smallest depth becomes the
        // target; on a tie the first one visited stays.
        if (e.depth < bestDepth) {
            bestDepth = e.depth;
            best = &e;
        }
    });
    p.targetMaybe = best ? best->id() : eng::Handle{};
}

void PointerSteering(PlayerFighter& p, bool stick) {
    p.xMouseTarget = eng::input::MouseWorldX();
    p.yMouseTarget = eng::input::MouseWorldY();
    p.controls = ControlScheme::ClickToMove;
    p.mSpeedTarget = 0;
    // With a joystick present only the point and the scheme are recorded; the target, clickReached
    // and the marker are left alone.
    if (stick) return;
    if (auto* e = eng::W().get<Character>(p.targetMaybe)) {
        const double d = std::hypot(e->x - p.x, e->basey - p.basey);
        if (d > p.sAttackRange) {
            // Walk only as far as needed to bring the enemy into range.
            const double a = std::atan2(-(e->basey - p.basey), e->x - p.x);
            // The extra tenth ends the walk inside the range rather than on its edge: at distance
            // 300 with range 200 the hero walks 110 and stops 190 away.
            const double len = (d - p.sAttackRange) * 1.1;
            p.xMouseTarget = p.x + len * std::cos(a);
            p.yMouseTarget = p.basey - len * std::sin(a);
            p.clickReached = false;
        }
    } else {
        p.clickReached = false;
    }
    DestMarkerShow();
}

void KeySteering(PlayerFighter& p) {
    DestMarkerHide();
    p.clickReached = true;
    if (p.mSpeedTarget == 0) {
        // Standing: a press turns at once (down over up over right over left).
        if (p.leftPress) p.movementDir = 180;
        if (p.rightPress) p.movementDir = 0;
        if (p.upPress) p.movementDir = 90;
        if (p.downPress) p.movementDir = 270;
    }
    if (p.leftCheck || p.rightCheck || p.upCheck || p.downCheck) {
        // Refilled while a direction is held, so after release the target speed lasts ten more
        // calls before it drops to 0.
        if (!p.inTheZone) p.keepSpeed = 10;
        p.mSpeedTarget = p.mSpeedMax;
        // The checks count as 0 or 1: left with up gives 135, right with down gives -45, hence the
        // normalizing below. Left wins over right, and down over up.
        if (p.leftCheck) p.mDirTarget = 180 - 45 * p.upCheck + 45 * p.downCheck;
        else if (p.rightCheck) p.mDirTarget = 0 + 45 * p.upCheck - 45 * p.downCheck;
        else if (p.downCheck) p.mDirTarget = 270;
        else p.mDirTarget = 90;
        p.mDirTarget = NormalizedAngle(p.mDirTarget);
        p.movementDir = NormalizedAngle(p.movementDir);
        // Closes a fifth of the gap per call, the short way round: from 350 towards 10 the
        // difference is -20, so the heading becomes 354.
        p.movementDir -= 0.2 * AngleDiffWrapped(p.movementDir, p.mDirTarget);
    } else if (p.keepSpeed > 0 || (p.altitude > 10 && p.levelUp == 0)) {
        --p.keepSpeed;  // may go below 0 in the air
    } else {
        p.mSpeedTarget = 0;
    }
}

void AutomaticShot(PlayerFighter& p) {
    // The level-up phase halves the interval, rounding down: 15 becomes 7, a shot on every seventh
    // step.
    const double freq = p.levelUp > 0 ? std::floor(p.sAttackFreq * 0.5) : p.sAttackFreq;
    // An interval below one frame would divide by zero: fire every frame then.
    const int interval = std::max(1, int(freq));
    if (p.step % interval != 0 || MoverCount() <= 0) return;
    WeaponDoStrike(p, 4, "strikeRanged");
    if (p.weaponId == "weaponPistol") {
        ++p.pistolShots;
        if (PlayerNeedsHelp()) CratesSetPoint(true, "weapon");
    }
}

}  // namespace

double AngleDiffWrapped(double a, double b) {
    // The result lies in [-180, 180): 10 against 350 gives 20, and exactly opposite angles give
    // -180. fmod keeps the sign of its input, so negative remainders are lifted by 360 first.
    double d = std::fmod(a - b + 180, 360.0);
    if (d < 0) d += 360;
    return d - 180;
}

void SurvivorControls(PlayerFighter& p) {
    p.defenceMut().frozen = GamePaused();
    p.inView = true;
    LevelControl* lc = levelControl();
    // Read before FirstInputOfRun can clear the hold, so the call that ends the hold does not
    // shoot yet.
    const bool shooting = !(lc && lc->firstLevelHold);
    const bool stick = JoystickFind() != nullptr;

    PlayerInputCheck(p);
    // Tested before the countdown below, so the call that takes the delay from 1 to 0 still reads
    // no mouse buttons.
    if (p.inputDelay == 0) {
        p.mPress = eng::input::MousePressed(eng::MouseButton::Left);
        p.mCheck = eng::input::MouseHeld(eng::MouseButton::Left);
    }
    // A press taken by a HUD corner button goes no further, for as long as it is held.
    if (GuiHoldsPointer()) p.mPress = p.mCheck = false;
    if (p.mouseTargetting) PointerTargets(p);
    if (p.inputDelay > 0) {
        --p.inputDelay;
        p.joystickDown = false;  // a held stick is no press during the delay
    }
    if (p.mPress) {
        if (ControlsUp().pointerOnUi()) p.mPress = p.mCheck = false;
        if (p.mPress) {
            // A press with no enemy under the pointer keeps the earlier targetted mark.
            if (auto* t = eng::W().get<Character>(p.targetMaybe)) {
                eng::W().each<Character>([](Character& c) { c.appearanceMut().targetted = false; });
                t->appearanceMut().targetted = true;
            }
        }
    }
    const bool somePress =
        p.downPress || p.upPress || p.leftPress || p.rightPress || p.mPress || p.joystickDown;
    if (p.mPress && !p.joystickDown) PlaySoundAtGain("snd_click", 0.5);

    if (somePress) {
        p.isPlaying = true;
        if (lc && lc->firstLevelHold) FirstInputOfRun(*lc);
    }

    // The countdown stands still while the hero is dead or the game is paused.
    if (p.showPopup > 0 && !p.dead && !p.defence().frozen) {
        if (--p.showPopup == 0) ControlsUp().levelUpOfferDue();
    }

    if (p.levelUp > 0) {
        --p.levelUp;
        p.traitsMut().maxBodyLean = 10;
        p.altitude = 80;
        p.pin = 60;
        p.god = 60;
        // Reset on every level-up call, so the offer comes due twenty counted calls after the
        // phase ends.
        p.showPopup = 20;
        // The last call must undo the pin set just above; god stays at 60 and outlasts the phase.
        if (p.levelUp == 0) {
            p.altSpeed = -6;
            p.pin = 0;
            p.steerMut().hang = 0;
        }
    } else {
        p.traitsMut().maxBodyLean = 0;
    }

    const bool anyHeld = p.leftCheck || p.rightCheck || p.upCheck || p.downCheck;
    // Held direction keys beat the pointer. PointerSteering switches the scheme to ClickToMove, so
    // KeySteering is skipped in the same call and cannot hide the marker or overwrite the target
    // speed.
    if (p.mCheck && !anyHeld) PointerSteering(p, stick);
    if (p.controls != ControlScheme::ClickToMove) KeySteering(p);

    // Tests the actual speed, not the target speed that steering has just set, so a press from
    // standstill still counts.
    if (somePress && p.steer().mSpeed == 0) p.rollRequest = true;

    if (auto* w = eng::W().get<Weapon>(p.weapon)) {
        w->rangedShots = 0;
        w->range[1] = p.sAttackRange;
        w->fakeRanged = true;
    }

    if (GameExists() && game().shootingEnabled && shooting) AutomaticShot(p);
}

void SurvivorEquip(PlayerFighter& p, const std::string& weaponId, double factor) {
    ItemEquip(p, ItemGetById(weaponId), false, false);
    p.weaponId = weaponId;
    p.pistolShots = 0;
    // Looked up after ItemEquip, so the spin goes to the weapon held by then; without one it is
    // skipped.
    if (auto* w = eng::W().get<Weapon>(p.weapon)) w->spin = 360;
    if (weaponId == "weaponPistol") p.sWeaponTime = 0;
    CratesSetPoint(false);
    UpgradesUpdate(p, false, factor);
}

}  // namespace game
