// The arrow-keys hint: a key cluster near the bottom of the view that plays a
// looping demonstration, the progress line of one run statistic under it,
// and a reminder of the controls on a click or touch.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "missions/tutorial_art.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

namespace {

namespace d = eng::draw;

// Teaches the controls one lesson at a time. Each step picks the wording for the input in use,
// slides the overlay, advances the key demonstration by a frame and reads the lesson's statistic.
// The late draw shows the count and, when the goal is met, calls startNextSequence, which loads
// the next lesson at once while the overlay slides out and comes back. Several countdowns run in
// the drawing code, so they stand still while the game is paused.
constexpr int kGreen = eng::MakeColor(0, 255, 0);

// The steps are only a demonstration; a lesson is passed when its statistic has grown by statReq
// since the lesson began. Button numbers are 0 right, 1 down, 2 left and 3 up.
struct KeyLesson {
    const char* statKey;
    double statReq;
    const char* titleKey;
    // Steps as (button, hold, frames); button 4 is the rest between presses.
    std::vector<KeyStep> steps;
};

// Strike on either side, jump, roll, then shoot with a held key.
const std::vector<KeyLesson>& KeyLessons() {
    static const std::vector<KeyLesson> lessons = {
        {"strikes", 5, "tut_lesson_strike", {{2, false, 15}, {4, false, 15}, {0, false, 15}, {4, false, 15}}},
        {"anyJumps", 3, "tut_lesson_jump", {{3, false, 20}, {4, false, 25}}},
        {"rolls", 3, "tut_lesson_roll", {{1, false, 20}, {4, false, 25}}},
        {"shotsFired", 10, "tut_lesson_shoot", {{0, true, 60}, {4, false, 20}, {2, true, 60}, {4, false, 20}}},
    };
    return lessons;
}

bool PointerPressed() { return eng::input::MousePressed() || eng::input::TouchPressed(0); }

}  // namespace

ViewRect TutorialView() {
    const eng::ViewSpace& v = eng::GetWorldView();
    return {v.x, v.y, v.w, v.h};
}

HintWording HintWordingInUse() {
    return HintWordingFor(ConfigExists() && config().lastInput == UiInputKind::Keyboard);
}

// The order of the tests is the priority: console, gamepad, keys pressed last, touch, then keys as
// the fallback. A gamepad scheme therefore wins even when a key was pressed last.
HintWording HintWordingFor(bool keysLast) {
    if (IsConsole()) return HintWording::None;
    Player* p = eng::W().get<Player>(PlayerFindByIndex(0, true));
    const int scheme = p ? p->controls : -1;
    if (scheme == ControlScheme::Gamepad) return HintWording::Gamepad;
    const HintWording keys = scheme == ControlScheme::Wasd ? HintWording::Wasd : HintWording::Keys;
    // Keys pressed last win over the screen; the touch builds steer by the
    // stick whatever the key scheme says.
    if (keysLast) return keys;
    if ((ConfigExists() && config().touch) || scheme == ControlScheme::TouchJoystick ||
        scheme == ControlScheme::ClickToMove)
        return HintWording::Touch;
    // Without a player there is no control scheme to ask, so the platform decides.
    if (!p && (IsMobile() || IsMobileWeb())) return HintWording::Touch;
    return keys;
}

const char* HintWordingName(HintWording w) {
    switch (w) {
        case HintWording::Touch: return "touch";
        case HintWording::Keys: return "keys";
        case HintWording::Wasd: return "wasd";
        case HintWording::Gamepad: return "gamepad";
        default: return "none";
    }
}

void KbArrows::setKeyArt(HintWording w) {
    tutorial_art::Ensure();
    const tutorial_art::Sprites& s = tutorial_art::Get();
    // Remembered so that onStep can tell when the wording in use has changed.
    wording = w;
    const bool pad = w == HintWording::Gamepad;
    for (KbButton& b : buttons) {
        b.sprite = pad ? s.padKey : s.key;
        b.spriteDown = pad ? s.padKeyDown : s.keyDown;
        // WASD caps carry their letters instead of arrows.
        b.spriteInd = w == HintWording::Wasd ? s.blank : s.arrow;
        b.spriteIndDown = w == HintWording::Wasd ? s.blank : s.arrowDown;
    }
    // Looked up here, not in every draw of the reminder.
    reminderText = _s(w == HintWording::Gamepad ? "tut_use_stick_to_move"
                      : w == HintWording::Touch ? "tut_use_touch_to_move"
                                                : "tut_use_keys_to_move");
}

void KbArrows::onCreate() {
    // Filled before setKeyArt, which only dresses buttons that already exist. Offsets are in key
    // sizes and form an inverted T. Button 4 is not drawn, but it keeps its own stateTime, so a
    // rest is timed like a press.
    buttons = {KbButton(0, 1, 0, 0), KbButton(1, 0, 0, -90), KbButton(2, -1, 0, 180), KbButton(3, 0, -1, 90),
               KbButton(4, 0, 0, 0)};
    keysLast = ConfigExists() && config().lastInput == UiInputKind::Keyboard;
    setKeyArt(HintWordingFor(keysLast));
    depth = -9999;
    const ViewRect v = TutorialView();
    x = placeX();
    // Starts below the view; onStep eases it up into place.
    y = v.bottom() + 400;
    // A bare hint teaches its own lessons; a Tutorial sets its own.
    if (kind() == StaticKind()) startNextSequence();
}

double KbArrows::placeX() const {
    // The touch stick rests at the bottom centre, where the keys would stand:
    // they stand right beside it instead.
    const ViewRect v = TutorialView();
    double l = 0, t = 0, r = 0, b = 0;
    if (!GuiStickZone(l, t, r, b)) return v.cx();
    // The cluster reaches one and a half key widths to the left of its centre, so this leaves a
    // gap of 20 beside the stick zone. It never moves left of the view's centre.
    return std::max(v.cx(), gui_x_to_view(r) + 20 + bw * 1.5 * scale);
}

// Counts from the start of the lesson and stops at the goal: with an offset of 12 and a goal of 5,
// a statistic of 15 shows 3 and one of 19 shows 5.
double KbArrows::countShown() const { return std::min(statValue - statOffset, statReq); }

void KbArrows::onWordingChanged(HintWording w) { setKeyArt(w); }

void KbArrows::onStep() {
    // A pad plugged in, a key pressed or the screen touched changes what the hints show.
    if (eng::input::AnyKeyPressed()) keysLast = true;
    else if (PointerPressed()) keysLast = false;
    // Acts only on a change, since swapping the art also looks up text.
    if (const HintWording now = HintWordingFor(keysLast); now != wording) onWordingChanged(now);
    const ViewRect v = TutorialView();
    x = placeX();
    // Holds the overlay still in either place: on screen after a goal is met, and out of view
    // before it returns.
    if (waitTrans > 0) {
        --waitTrans;
    } else if (transition == 0) {
        y += (v.bottom() - 180 * scale - y) * 0.15;
    } else if (transition == 1) {
        y += (v.bottom() + 400 - y) * 0.2;
        // The easing heads for 400 below the view but never quite gets there, so 190 counts as
        // gone.
        if (y > v.bottom() + 190) {
            // Destroyed, the rest of this update still runs on the dying entity.
            if (hide) eng::W().destroy(this);
            // Cleared only once the overlay is out of sight. Until then it keeps a passed lesson's
            // finished line unchanged, although statTitle and statReq already belong to the next
            // lesson.
            statReached = false;
            statStrUpdate = true;
            transition = 0;
            waitTrans = 20;
        }
    }

    // Flags are rebuilt every step, so at most one button is down, and none while wait runs.
    for (KbButton& b : buttons) {
        b.down = false;
        b.hold = false;
    }

    if (wait > 0) {
        --wait;
    } else if (!sequence.empty()) {
        if (seqStep < 0 || size_t(seqStep) >= sequence.size()) seqStep = 0;
        const KeyStep st = sequence[size_t(seqStep)];
        KbButton& b = buttons[size_t(std::clamp(st.ID, 0, 4))];
        b.down = true;
        b.hold = st.hold;
        b.stateTime += 1;
        // A hold of 60 frames stands at 0.25 after 15. The max avoids dividing by zero when a step
        // has no length.
        b.stateProg = double(b.stateTime) / std::max(st.time, 1);
        if (b.stateTime >= st.time) {
            b.stateTime = 0;
            seqStep += 1;
            if (size_t(seqStep) >= sequence.size()) {
                seqStep = 0;
                seqLoops += 1;
                // A positive maxLoops moves on after that many rounds even if the goal was not
                // met; zero sets no limit.
                if (maxLoops > 0 && seqLoops >= maxLoops) startNextSequence();
            }
        }
    }

    if (!statKey.empty()) {
        statValue = StatRun(statKey);
        if (statValue != 0 && statValue != statLast && !statReached) {
            hlText = 15;
            bumpText = 0.3;
            statStrUpdate = true;
            // Progress shows that the player has found the controls, so the reminder is taken
            // down.
            showKbAlert = 0;
            kbAlertScale = 0;
        }
        statLast = statValue;
    }
}

void KbArrows::startNextSequence() {
    const auto& lessons = KeyLessons();
    lesson += 1;
    seqLoops = 0;
    seqStep = 0;
    // Otherwise a key cut off in the middle of a press would start its next one partly spent.
    for (KbButton& b : buttons) b.stateTime = 0;
    // The first lesson is set at creation, where the overlay is still on its way in.
    if (lesson > 0) transition = 1;
    if (size_t(lesson) >= lessons.size()) {
        // After the last lesson the overlay slides out with the old lesson's data still in place,
        // and onStep then destroys it.
        hide = true;
        return;
    }
    const KeyLesson& l = lessons[size_t(lesson)];
    sequence = l.steps;
    statKey = l.statKey;
    statReq = l.statReq;
    statTitle = _s(l.titleKey);
    // The baseline for countShown, so that actions made before this lesson do not count towards
    // it.
    statOffset = StatRun(statKey);
}

void KbArrows::drawReminder(double cx, double cy) {
    if (showKbAlert <= 0) return;
    showKbAlert -= 1;
    // Grows by a quarter of what is left each draw: 0.25, 0.44, 0.58 and so on towards 1.
    kbAlertScale += (1 - kbAlertScale) * 0.25;
    const tutorial_art::Sprites& s = tutorial_art::Get();
    const eng::SpriteId picture = wording == HintWording::Gamepad ? s.gamepad
                                  : wording == HintWording::Touch ? s.touch
                                                                  : s.keyboard;
    d::SpriteExt(picture, 0, cx, cy - 300, 0.8 * kbAlertScale, 0.8 * kbAlertScale, 0, eng::c_white, 1);
    HudFontScope font;
    d::SetHAlign(eng::HAlign::Center);
    d::SetVAlign(eng::VAlign::Middle);
    d::SetColor(eng::c_white);
    draw_text_outline_transformed(cx, cy - 220, reminderText, 2, eng::c_black, kbAlertScale);
    d::SetHAlign(eng::HAlign::Left);
    d::SetVAlign(eng::VAlign::Top);
}

void KbArrows::drawKeys() {
    // Indexed by button number, so the order must match the buttons made in onCreate.
    static const char* kLetters[4] = {"D", "S", "A", "W"};
    for (int i = 0; i < 4; ++i) {
        const KbButton& b = buttons[size_t(i)];
        const double cx = x + bw * b.xpos * scale, cy = y + bh * b.ypos * scale;
        d::SpriteExt(b.down ? b.spriteDown : b.sprite, 0, cx, cy, scale, scale, 0, eng::c_white, 1);
        // The symbol sits 5 higher on a raised cap and drops with it when pressed.
        const double lift = b.down ? 0 : 5;
        d::SpriteExt(b.down ? b.spriteIndDown : b.spriteInd, 0, cx, cy - lift, scale, scale, b.indAngle,
                     eng::c_white, 1);
        if (wording == HintWording::Wasd) {
            HudFontScope font;
            d::SetHAlign(eng::HAlign::Center);
            d::SetVAlign(eng::VAlign::Middle);
            d::TextExt(cx, cy - lift, kLetters[i], scale * 1.2, scale * 1.2, 0,
                       b.down ? eng::MakeColor(80, 160, 40) : eng::MakeColor(54, 46, 52), 1);
            d::SetHAlign(eng::HAlign::Left);
            d::SetVAlign(eng::VAlign::Top);
        }
        if (b.down && b.hold) {
            // The bar grows from the middle to both sides and spans 0.7 of the key width when the
            // hold is complete.
            const double half = 0.35 * bw * b.stateProg * scale;
            const double hy = cy - 0.3 * bh * scale;
            d::SetColor(kGreen);
            d::Rect(cx - half, hy - 5 * scale, cx + half, hy + 5 * scale);
            d::SetColor(eng::c_white);
        }
    }
}

void KbArrows::onDrawLate() {
    if (GamePaused()) return;
    // Each new press restarts the reminder for 120 draws, but not once the overlay is leaving for
    // good.
    if (PointerPressed() && !hide) {
        showKbAlert = 120;
        kbAlertScale = 0;
    }
    const ViewRect v = TutorialView();
    drawReminder(v.cx(), v.cy());
    drawKeys();
    drawProgressLine();
}

void KbArrows::drawProgressLine() {
    if (statKey.empty()) return;
    int colour = eng::c_white;
    if (hlText > 0) {
        colour = kGreen;
        hlText -= 1;
    }
    bumpText = reach(bumpText, 0, 0.02);
    const double shown = countShown();
    // The text is rebuilt only when flagged, not on every draw.
    if (statStrUpdate) {
        statStr = statTitle + " (" + ValueText(Value(shown)) + "/" + ValueText(Value(statReq)) + ")";
        statStrUpdate = false;
    }
    {
        HudFontScope font;
        d::SetHAlign(eng::HAlign::Center);
        d::SetVAlign(eng::VAlign::Middle);
        d::SetColor(colour);
        draw_text_outline_transformed(x, y + 128 * scale, statStr, 2, eng::c_black, 0.8 + bumpText);
        d::SetColor(eng::c_white);
        d::SetHAlign(eng::HAlign::Left);
        d::SetVAlign(eng::VAlign::Top);
    }
    if (shown >= statReq && !statReached && !hide) {
        // Called after the line is drawn, so the full count appears first. The call starts the
        // slide out, and waitTrans holds it back for 15 steps so that the count can be read.
        startNextSequence();
        waitTrans = 15;
        statReached = true;
    }
}

}  // namespace game
