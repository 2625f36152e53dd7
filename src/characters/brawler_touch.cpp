// The brawler's touch gestures (taps, flicks, slow drags, the pause corner)
// and its two spell styles: charge by holding Up, or stand on one held side
// and press the other.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/brawler.h"
#include "characters/character.h"
#include "characters/input_schemes.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Half the width in window pixels, to be compared with TouchWindowX values. Without a camera the
// window itself is halved.
double PortHalf() { return (CameraExists() ? camera().pWidth : eng::WindowWidth()) / 2; }

// Which of the first two touches to follow, and its flags this frame.
struct TouchRead {
    bool press = false, release = false, held = false;
    double mx = 0, my = 0, wx = 0, wy = 0;
};

// The followed finger changes only on a new press, so it stays selected after its lift and the
// release can still be read. If both fingers land in one frame, finger 0 wins. A second finger
// pressed later takes over, and the lift of the first is then not seen.
TouchRead ReadTouch(Player& p) {
    namespace in = eng::input;
    if (in::TouchPressed(0)) p.activeTouch = 0;
    else if (in::TouchPressed(1)) p.activeTouch = 1;
    TouchRead t;
    const int f = p.activeTouch;
    t.press = in::TouchPressed(f);
    t.release = in::TouchReleased(f);
    t.held = in::TouchHeld(f);
    t.mx = in::TouchWindowX(f);
    t.my = in::TouchWindowY(f);
    t.wx = in::TouchWorldX(f);
    t.wy = in::TouchWorldY(f);
    return t;
}

void NewTouch(Player& p, const TouchRead& t) {
    // Both flags must drop here: swipeFired left over from the last touch would silence the flick
    // and lift tests for this one.
    p.longTouchUsed = false;
    p.swipeFired = false;
    p.touch_x = t.mx;
    p.touch_y = t.my;
    // The flick test measures from here, not from where the last touch ended.
    p.prevmx = t.mx;
    p.prevmy = t.my;
}

// A flick: more than swipeSense pixels in one frame fires one swipe per touch,
// in the direction of the whole movement since the touch began.
void FlickCheck(Player& p, const TouchRead& t, bool sides) {
    if (p.swipeFired) return;
    // This compares one frame's movement, so it tests speed and not distance. With swipeSense 20,
    // a touch begun at (100, 300) that jumps from (104, 300) to (130, 310) moves about 27.9 and
    // fires. The total is then dx 30, dy 10, which makes a right swipe.
    if (std::hypot(t.mx - p.prevmx, t.my - p.prevmy) > p.swipeSense) {
        const double dx = t.mx - p.touch_x, dy = t.my - p.touch_y;
        if (std::abs(dy) > std::abs(dx)) {
            if (dy > 0) p.downPress = true;
            else p.upPress = true;
        } else if (dx > 0) {
            p.rightSwipe = true;
            // A swipe that starts in one half and heads toward the other also sets backAndBack. It
            // needs the whole screen, so callers that split the screen between players pass sides
            // as true.
            if (!sides && p.touch_x < PortHalf()) p.backAndBack = true;
        } else {
            p.leftSwipe = true;
            if (!sides && p.touch_x >= PortHalf()) p.backAndBack = true;
        }
        p.swipeFired = true;
    }
    // The reference point follows the finger each frame until a swipe fires, so a slow drag never
    // adds up to a flick and is left for LiftCheck.
    if (!p.swipeFired) {
        p.prevmx = t.mx;
        p.prevmy = t.my;
    }
}

// Lift: a slow vertical drag counts now.
void LiftCheck(Player& p, const TouchRead& t) {
    // touchTime has counted the held frames. It is kept in lastTouchTime before the reset so the
    // length of the finished touch stays readable.
    p.lastTouchTime = p.touchTime;
    p.touchTime = 0;
    if (!p.swipeFired) {
        const double dy = t.my - p.touch_y;
        // Only the vertical total counts. With swipeSense 20, a drag of 40 pixels down at 3 per
        // frame never flicks but gives downPress here, while a slow sideways drag gives nothing.
        if (std::abs(dy) > p.swipeSense) {
            if (dy > 0) p.downPress = true;
            else p.upPress = true;
        }
        p.touch_y = 0;
    }
}

Weapon* WeaponOf(Character& c) { return eng::W().get<Weapon>(c.weapon); }

// Detaches the trail and lets it fade. An expire of 0 keeps the trail's own value. Clearing the
// handle makes a second call do nothing.
void TrailRelease(Player& p, int expire) {
    auto* t = eng::W().get<WeaponTrail>(p.powerTrail);
    if (!t) return;
    if (expire > 0) t->expire = expire;
    t->endTracking = true;
    t->trackEnd = 5;
    t->depth += 5;
    p.powerTrail = {};
}

// Counts as a real jump, so jumpCount rises. Negative v goes up, because basey shrinks upward.
void Hop(Character& c, double v, double h) { RigJump(c, v, h, true); }

// A spin of a full turn the other way from the facing.
void SpinBack(Character& c) {
    RigRoll(c, 360, 10 * c.bdir);
    // RigRoll sets rollEndJump to true, so this has to come after it.
    c.rollEndJump = false;
}

}  // namespace

// ---- Gestures ----

void ControlsSwipeCheck(Player& p) {
    const TouchRead t = ReadTouch(p);
    p.mPress = t.press;
    p.mRelease = t.release;
    p.mCheck = t.held;
    const double half = PortHalf();
    // A touch that a HUD button took is the button's, not a press.
    if (t.press && GuiHoldsPointer()) {
        p.mPress = false;
        NewTouch(p, t);
        // Marking the swipe as already fired keeps the rest of this touch from producing flicks or
        // a drag on lift.
        p.swipeFired = true;
        return;
    }
    if (t.press) {
        NewTouch(p, t);
        bool corner = false;
        if (CameraExists()) {
            const Camera& cam = camera();
            // The corner is tested in world coordinates against the view's top right, 128 wide and
            // 68 high. A hit pauses instead of counting as a left or right press.
            corner = t.wx > cam.vRight - 128 && t.wy < cam.vTop + 68 && cam.showPause && !GamePaused() &&
                     p.state != CharState::Wait;
        }
        if (corner) GamePause();
        else if (t.mx < half) p.leftPress = true;
        else p.rightPress = true;
    }
    if (t.held) {
        ++p.touchTime;
        if (t.mx < half) p.leftCheck = true;
        else p.rightCheck = true;
        FlickCheck(p, t, false);
    }
    if (t.release) {
        // The side still reads as held on the frame of the lift.
        if (t.mx < half) p.leftCheck = true;
        else p.rightCheck = true;
        LiftCheck(p, t);
    }
}

// For a split screen: each player owns one half, so the side of a touch no longer means a
// direction and every press inside is reported as leftPress. Returns false if the followed touch
// lies outside the player's half.
bool ControlsSwipeSideCheck(Player& p) {
    const TouchRead t = ReadTouch(p);
    p.mPress = t.press;
    p.mRelease = t.release;
    p.mCheck = t.held;
    const double half = PortHalf();
    // The range includes its start and excludes its end. At a width of 800, index 0 owns 0 to
    // below 400 and any other index 400 to below 800.
    const double from = p.index == 0 ? 0 : half, to = p.index == 0 ? half : 2 * half;
    if (t.mx < from || t.mx >= to) {
        p.mPress = false;
        return false;
    }
    if (t.press) {
        NewTouch(p, t);
        p.leftPress = true;
    }
    if (t.held) {
        ++p.touchTime;
        p.leftCheck = true;
        FlickCheck(p, t, true);
    }
    if (t.release) {
        p.leftCheck = true;
        LiftCheck(p, t);
    }
    return true;
}

// ---- Spells ----

double InputDirection(Character& c, int actionCode) {
    // Jump has no side, so a rocket rain cast through it takes the default branch, which logs and
    // uses the facing.
    switch (actionCode) {
        case ActionCode::StrikeLeft:
        case ActionCode::DashLeft:
        case ActionCode::ShootLeft: return -1;
        case ActionCode::StrikeRight:
        case ActionCode::DashRight:
        case ActionCode::ShootRight: return 1;
        default: Log("Input not found"); return c.bdir;
    }
}

// One-shot landing callback: CharStep calls it on touchdown, and it removes itself so later
// landings grant nothing. EndStep counts god down.
void CharLandsToCast(Character& c) {
    c.god = 90;
    c.tumbleMut().onLandCallback = nullptr;
}

void PlayerSpellControls(Player& p) {
    // Each style lowers gravity only while it charges or hovers.
    if (p.spell().spellControl == "holdUp") {
        // The reset comes before the handler because the handler may lower gravMod again in the
        // same frame. Its early returns thus leave normal gravity.
        p.tumbleMut().gravMod = 1;
        PlayerSpellControlsHoldUp(p);
    } else if (p.spell().spellControl == "holdSides") {
        p.tumbleMut().gravMod = 1;
        PlayerSpellControlsHoldSides(p);
    }
}

void PlayerSpellControlsHoldUp(Player& p) {
    const int up = p.hold[HoldIndex::Up];
    // Grace keeps the style active after Up is let go, so a press shortly after the release can
    // still cast.
    const bool active = (up >= p.spell().powerHoldStart && p.spell().powerCooldown == 0) || p.spell().powerGrace > 0;
    if (!active) {
        // Letting go of a charged hold opens the grace time with a small hop. The charge is zeroed
        // just below, so one release does this once.
        if (p.upRelease && p.spell().powerCharge > 0) {
            p.spellMut().powerGrace = p.spell().powerGraceSet;
            Hop(p, -4, p.bdir * std::abs(p.hSpeed));
            p.altitude += 4;
            TrailRelease(p, 0);
        }
        p.spellMut().powerCharge = 0;
        return;
    }
    Weapon* wpn = WeaponOf(p);
    // The exact match creates the trail on a single frame of the hold, not on each frame of the
    // charge.
    if (up == p.spell().powerHoldStart && wpn) {
        if (WeaponTrail* t = WeaponTrailCreate(*wpn)) {
            t->depth = p.depth + 1;
            p.powerTrail = t->id();
        }
    }
    // With powerHoldStart 20 and powerWindow 60, the charge runs from a hold of 20 through 80 and
    // is lost at 81.
    if (up > p.spell().powerWindow + p.spell().powerHoldStart) {
        p.spellMut().powerCharge = 0;
        p.hold[HoldIndex::Up] = 0;
        p.spellMut().powerCooldown = p.spell().powerCooldownSet;
        TrailRelease(p, 0);
        SpeechBubbleSay(p.id(), _s("chat_too_slow"));
        return;
    }
    if (p.somePress) {
        // The charge is spent before the action is looked at, so a press that matches no spell, or
        // a cast that fails, costs the cooldown too.
        p.spellMut().powerCharge = 0;
        p.hold[HoldIndex::Up] = 0;
        p.spellMut().powerCooldown = p.spell().powerCooldownSet;
        p.spellMut().powerGrace = 0;
        const int act = p.inputAct;
        if (act == ActionCode::Jump) {
            SpellCast(p, "spellRocketRain", int(InputDirection(p, act)));
        } else if (act == ActionCode::StrikeLeft || act == ActionCode::StrikeRight) {
            SpellCast(p, "spellSwordThrow", int(InputDirection(p, act)));
        } else if (act == ActionCode::Roll) {
            // The landing callback is set only if the wall was really cast; otherwise the next
            // landing would grant god for nothing.
            if (SpellCast(p, "spellSpikeWall", int(p.bdir))) p.tumbleMut().onLandCallback = CharLandsToCast;
        }
        p.longTouchUsed = true;
        TrailRelease(p, 20);
        if (wpn) WeaponSpin(*wpn, 540);
        return;
    }
    // Charging
    if (MiscExists()) {
        Misc& m = misc();
        // Time slows by 0.1 per frame down to a floor. The tiny margin stops rounding error from
        // allowing one step too many. Trail points grow as time slows: 10 at spd 1, 20 at spd 0.5.
        if (m.spd > m.spdMin + 2 * m.spdChange + 1e-9) {
            m.spd -= 0.1;
            const int points = int(std::ceil(10 / m.spd));
            eng::W().each<WeaponTrail>([points](WeaponTrail& t) { t.maxPoints = points; });
        }
    }
    if (p.step % 2 == 0) {
        // Every second step a star appears at a random spot on a circle of radius 75. Its
        // direction bounds are 120 and 150 for bdir 1 and 60 and 30 for -1, so they mirror with
        // the facing.
        const double a = (90 + eng::GlobalRng().real(360) * p.bdir + p.posture().bodyAngle) * kPi / 180;
        const double sx = p.x + 75 * std::cos(a), sy = p.y - 75 * std::sin(a);
        ParticleTable& t = Parts();
        if (t.starParticle >= 0) {
            PartType(t.starParticle).setDirection(90 + 30 * p.bdir, 90 + 60 * p.bdir, 0, 0);
            if (t.psBack >= 0) PartEmit(t.psBack, sx, sy, t.starParticle);
            if (t.psFront >= 0) PartEmit(t.psFront, sx, sy, t.starParticle);
        }
    }
    p.tumbleMut().gravMod = 0.1;
    p.spellMut().powerCharge += 1;
    if (wpn) {
        wpn->spin = 180;
        wpn->spinSpdMod = std::min(2.0, wpn->spinSpdMod + 0.01);
    }
}

void PlayerSpellControlsHoldSides(Player& p) {
    Weapon* wpn = WeaponOf(p);
    const int left = p.hold[HoldIndex::Left], right = p.hold[HoldIndex::Right];
    // Stance: one side held, the other pressed.
    if (((left > 10 && p.rightPress) || (right > 10 && p.leftPress)) && p.spell().powerGrace == 0 &&
        p.spell().powerCooldown == 0) {
        p.spellMut().spellConsumeInput = true;
        p.canChangeDir = false;
        p.put(&Steering::thSpeed, 0);
        p.roll = 0;
        p.rolling = false;
        // Hovering needs the newly pressed side held for more than 5 and grace above 0. The 10
        // bridges the frames until that hold has built up.
        p.spellMut().powerGrace = 10;
        // This is the side just pressed, not the one already held: holding right and pressing left
        // stores Left.
        p.spellMut().spellHoldKey = p.leftPress ? HoldIndex::Left : HoldIndex::Right;
        Hop(p, -2, 0.7 * p.hSpeed);
        p.spellMut().powerCooldown = p.spell().powerCooldownSet;
        p.longTouchUsed = true;
        p.touchTime = 0;
        if (wpn) wpn->spinSpdMod = 0.1;
        return;
    }
    // Hover while the pressed side stays held.
    if (p.spell().spellHoldKey == -1 || p.hold[size_t(p.spell().spellHoldKey)] <= 5 || p.spell().powerGrace <= 0) return;
    // Renewed on each hover frame, so the hover lasts as long as the key is held. The cooldown set
    // on entry is not tested here.
    p.spellMut().powerGrace = 10;
    p.put(&Steering::thSpeed, -p.bdir);
    p.roll = 0;
    p.rolling = false;
    p.spellMut().spellConsumeInput = true;
    p.tumbleMut().gravMod = 0.2;
    if (wpn) {
        wpn->spin = 180;
        wpn->spinSpdMod = std::min(1.0, wpn->spinSpdMod + 0.01);
    }
    if (!p.somePress) return;
    const int act = p.inputAct;
    bool cast = false;
    if (act == ActionCode::Jump) {
        cast = SpellCast(p, "spellRocketRain", int(InputDirection(p, act)));
        if (cast) {
            Hop(p, -8, -4 * p.bdir);
            SpinBack(p);
        }
    } else if (act == ActionCode::StrikeLeft || act == ActionCode::StrikeRight) {
        cast = SpellCast(p, "spellSwordThrow", int(InputDirection(p, act)));
        if (cast) {
            Hop(p, -2, -4 * p.bdir);
            SpinBack(p);
        }
    } else if (act == ActionCode::Roll) {
        cast = SpellCast(p, "spellSpikeWall", int(p.bdir));
        if (cast) {
            p.tumbleMut().onLandCallback = CharLandsToCast;
            // A positive v dives toward the ground, and CharLandsToCast then runs on touchdown.
            Hop(p, 8, p.hSpeed);
            RigRoll(p, 360, -15 * p.bdir);
            // Undoes the 0.2 set above in this same frame, so the dive falls at normal gravity.
            p.tumbleMut().gravMod = 1;
        }
    }
    // Reached both when SpellCast refuses and when the action has no spell.
    if (!cast) SpeechBubbleSay(p.id(), _s("chat_failed_cast"));
    p.longTouchUsed = true;
    // Any press ends the stance, cast or not. Zero grace and a key of -1 each keep the hover test
    // from passing next frame.
    p.spellMut().powerCooldown = p.spell().powerCooldownSet;
    p.spellMut().powerGrace = 0;
    p.spellMut().spellHoldKey = -1;
    p.touchTime = 0;
}

}  // namespace game
