// The tutorial overlay: one lesson at a time, a gesture demonstration in the
// lower part of the view and the lesson's progress line under it. It is the
// arrow-keys hint without keys: it keeps that hint's slide and statistic
// tracking and draws its own late picture.
#include <algorithm>
#include <cmath>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "missions/tutorial_art.h"
#include "view/view.h"

namespace game {

namespace {

namespace d = eng::draw;

// Steps of 0.01 and 0.05 do not land exactly on their marks in doubles;
// without the slack the ring would close one frame late.
constexpr double kSlack = 1e-9;

// One move's hint. The slot is its index in Tutorial::messages and must match the ActionCode that
// startLesson looks up. The frame and angle choose and turn the icon (0 right, 90 up, 180 left,
// 270 down), and the three keys name the text for each way of playing.
struct Hint {
    int slot, frame;
    double angle;
    const char *touch, *keys, *pad;
};
constexpr Hint kHints[] = {
    {14, 2, 180, "tut_tap_left_to_strike", "tut_press_left_to_strike", "tut_pad_left_to_strike"},
    {15, 2, 0, "tut_tap_right_to_strike", "tut_press_right_to_strike", "tut_pad_right_to_strike"},
    {16, 0, 90, "tut_swipe_up_to_jump", "tut_press_up_to_jump", "tut_pad_up_to_jump"},
    {17, 0, 270, "tut_swipe_down_to_roll", "tut_press_down_to_roll", "tut_pad_down_to_roll"},
    {18, 0, 180, "tut_swipe_left_to_dash", "tut_double_left_to_dash", "tut_pad_double_left_to_dash"},
    {19, 0, 0, "tut_swipe_right_to_dash", "tut_double_right_to_dash", "tut_pad_double_right_to_dash"},
    {20, 1, 180, "tut_touch_left_to_shoot", "tut_hold_left_to_shoot", "tut_pad_hold_left_to_shoot"},
    {21, 1, 0, "tut_touch_right_to_shoot", "tut_hold_right_to_shoot", "tut_pad_hold_right_to_shoot"},
};

// Shoot, strike, jump and roll: the four moves the demonstration can show.
// Shooting comes first: the arena's gun fires by itself, so a tutorial run
// there gets going at once.
const std::vector<TutorialLesson>& Lessons() {
    // Each lesson names the statistic to raise, by how much, its title and its move. The statKey
    // strings must match those tested in startLesson and demonstrate; an unknown one would show no
    // gesture.
    static const std::vector<TutorialLesson> lessons = {
        {"shotsFired", 10, "tut_lesson_shoot", ActionCode::ShootRight},
        {"strikes", 5, "tut_lesson_strike", ActionCode::StrikeRight},
        {"anyJumps", 3, "tut_lesson_jump", ActionCode::Jump},
        {"rolls", 3, "tut_lesson_roll", ActionCode::Roll},
    };
    return lessons;
}

bool PointerHeld() { return eng::input::MouseHeld() || eng::input::TouchHeld(0); }

// Draws the pointing finger, mirrored by a negative x scale when it stands on side 1.
void Finger(double x, double y, double scale, int side, double turn, double alpha) {
    // Side 1 is mirrored and leans the other way.
    const tutorial_art::Sprites& s = tutorial_art::Get();
    d::SpriteExt(s.finger, 0, x, y, side == 1 ? -scale : scale, scale, side == 1 ? -turn : turn, eng::c_white,
                 alpha);
}

// Waits for the hero to stand on the field, then places the tutorial.
class TutorialPlacer : public eng::Entity {
    SURVIVOR_KIND(TutorialPlacer, eng::Entity)
public:
    void onStep() override {
        auto* p = eng::W().first<PlayerFighter>();
        auto* plane = eng::W().first<PlaneCrash>();
        // Keeps waiting while there is no player, while the plane is still animating, and while
        // the hero is in the air or has just been unhooked.
        if (!p || (plane && plane->animate) || p->altitude > 0 || p->holdings().justUnhooked) return;
        TutorialOpenForLook("tutorial");
        // Removing itself right after opening makes sure the tutorial is placed once.
        eng::W().destroy(this);
    }
    void onDraw() override {}
};

}  // namespace

void Tutorial::buildMessages(HintWording w) {
    // Cleared first, so after a change to None no old text remains. startLesson then finds the
    // slot unset and shows no message.
    messages = {};
    if (w == HintWording::None) return;
    const eng::SpriteId icons = tutorial_art::Get().actionIcons;
    for (const Hint& h : kHints) {
        const char* key = w == HintWording::Touch ? h.touch : w == HintWording::Gamepad ? h.pad : h.keys;
        messages[size_t(h.slot)] = InfoMsg(_s(key), icons, h.frame, h.angle);
    }
}

// The order matters: startLesson reads both the messages and the sequence, so they are filled
// before it is called at the end.
void Tutorial::onCreate() {
    KbArrows::onCreate();
    buildMessages(wording);
    depth = 99;
    mobile = Mobile();
    // Each player greets the lessons in a bubble of its own.
    eng::W().each<Player>([](Player& p) {
        Chat(p.id(), _s(ChooseRand(std::string("chat_time_to_learn"), std::string("chat_lets_learn"))), 60, false);
    });
    // The sequence routine: the lessons, the first one at once.
    sequence = Lessons();
    sequenceSize = int(sequence.size());
    index = 0;
    startLesson(0);
}

// The texts depend on the input device, so they are rebuilt when it changes. A message already in
// the info bar is not sent again; the new wording appears with the next lesson.
void Tutorial::onWordingChanged(HintWording w) {
    KbArrows::onWordingChanged(w);
    buildMessages(w);
}

// Makes lesson i current. The index must lie within the sequence, as it is not checked here.
void Tutorial::startLesson(int i) {
    const TutorialLesson& l = sequence[size_t(i)];
    statKey = l.statKey;
    statReq = l.statReq;
    statTitle = _s(l.titleKey);
    // Remembers the run's count as it stands now. If 12 strikes were made earlier, the base is 12,
    // and the lesson can be measured from there rather than from zero.
    statOffset = StatRun(statKey);
    // Tells demonstrate to set up its animation afresh on the next drawn frame.
    newMove = true;
    const InfoMsg& m = messages[size_t(l.action)];
    if (m.set)
        InfoBarShowMsg(Value::record({{"text", m.text}, {"sprite", m.sprite}, {"icon", m.icon}, {"angle", m.angle}}),
                       180);
    // The phone and the thumbs illustrate touch gestures, so the other wordings stop here.
    if (wording != HintWording::Touch) return;
    // During onCreate no phone is linked yet, so the lookup may find nothing. TutorialOpenForLook
    // therefore sets the first move itself.
    if (TutorialPhone* ph = eng::W().get<TutorialPhone>(phone)) ph->index = l.action;
    // Strikes get a tapping thumb on both edges, a jump one swiping up and a roll one swiping
    // down. The shooting lesson adds no thumb.
    if (l.statKey == "strikes") {
        ThumbCreate("tap", 1);
        ThumbCreate("tap", -1);
    } else if (l.statKey == "anyJumps") {
        ThumbCreate("swipe", 1, 1);
    } else if (l.statKey == "rolls") {
        ThumbCreate("swipe", 1, -1);
    }
}

// Moves on to the next lesson or finishes the tutorial after the last one. With four lessons, the
// call that raises index to 4 finishes it. From then on index is past the end and must not be used
// to read the sequence.
void Tutorial::startNextSequence() {
    transition = 1;
    index += 1;
    if (index >= sequenceSize) {
        // Done: leaving now is no early exit, and the attempt counts.
        hide = true;
        // TutorialsAtEnd counts tutorials with this flag set, so a finished one no longer appears
        // there.
        logEnd = false;
        StatTotalChange("tutorialAttempts", 1, true);
        eng::W().each<Player>([](Player& p) { Chat(p.id(), _s("chat_well_done"), 60, false); });
        return;
    }
    startLesson(index);
}

double Tutorial::placeX() const { return TutorialView().cx(); }

// The spot where a gesture is shown, for side -1 (left) or 1 (right). In a view 800 wide starting
// at 0, half is 400, so the spots are at x = 100 and x = 700, both 256 below the middle.
void Tutorial::anchor(int s, double& ax, double& ay) const {
    const ViewRect v = TutorialView();
    const double half = v.width * 0.5;
    ax = v.left + half + half * 0.75 * s;
    ay = v.cy() + 256;
}

// Draws the lesson and also advances its animation, so its speed follows drawn frames. Returning
// early while paused freezes everything, including the start delay.
void Tutorial::onDrawLate() {
    if (GamePaused()) return;
    if (mDelay > 0) {
        mDelay -= 1;
        return;
    }
    const ViewRect v = TutorialView();
    const double half = v.width * 0.5, midx = v.left + half, midy = v.cy();
    const bool held = PointerHeld();
    timer += 1;
    if (hintPause > 0) hintPause -= 1;
    if (sequenceSize > 0) demonstrate(held, midx, midy, half);
    // Covers a tenth of the remaining way each frame: from 0 it goes to 9, then 17.1, and slows
    // down as it nears 90.
    yOff += (90 - yOff) * 0.1;
    drawProgressLine();
}

// Draws one frame of the current lesson's gesture and steps its animation. The statistic picks the
// gesture. side, outerScale, the offsets and the delays carry over between frames, and newMove
// makes a lesson start from its own opening values.
void Tutorial::demonstrate(bool held, double midx, double midy, double half) {
    const tutorial_art::Sprites& s = tutorial_art::Get();
    if (newMove) {
        switchDelay = 0;
        hintTimes = 0;
    }
    const double sin01 = MiscExists() ? misc().sin01 : 0;
    centerScale = 2 + sin01 * 0.1;
    // The picture brightens while the player is pressing.
    alpha = held ? 1 : 0.5;
    double ax = 0, ay = 0;
    anchor(side, ax, ay);

    if (statKey == "shotsFired") {
        demo = "hold";
        if (newMove) {
            outerScale = 2;
            newMove = false;
        }
        // Holding closes the ring faster: 0.06 a frame together with the step below, instead of
        // 0.01. From 2 down to 0.6 that takes about 24 frames rather than 140.
        if (held && outerScale > 0.1 + kSlack) outerScale -= 0.05;
        d::SpriteExt(s.circle, 0, ax, ay, centerScale, centerScale, 0, eng::c_white, 1);
        d::SpriteExt(s.inner, 0, ax, ay, outerScale, outerScale, outerAngle, eng::c_white, alpha);
        // The finger follows the ring. As the ring closes from 2 to 0.6, the finger's scale falls
        // from 3 to 2.3 and its lean from 36 to 24.8 degrees, which looks like pressing down.
        Finger(ax, ay, 2 + outerScale * 0.5, side, 20 + outerScale * 8, alpha * 0.5);
        if (switchDelay > 0) {
            if (--switchDelay == 0) {
                side = -side;
                outerScale = 2;
                offx = offy = 0;
                swipeDist = 0;
            }
        } else if (outerScale > 0.6 + kSlack) {
            outerScale -= 0.01;
            outerAngle += side;
        } else if (!held) {
            // The change of side starts after the player lets go, so the demonstration does not
            // jump away under a held finger. It then waits 20 frames.
            switchDelay = 20;
        }
    } else if (statKey == "strikes") {
        demo = "tap";
        if (newMove) {
            hintTimes = 0;
            outerScale = 0.2;
            newMove = false;
        }
        // The ring grows from 0.2 to 2 in 36 steps of 0.05 and starts again, one round per tap.
        if (outerScale < 2 - kSlack) {
            outerScale += 0.05;
        } else {
            outerScale = 0.2;
            hintPause = 10;
        }
        const double fs = 2.5 + std::fabs(sin01 * 0.1);
        d::SpriteExt(s.circle, 0, ax, ay, centerScale, centerScale, 0, eng::c_white, 1);
        d::SpriteExt(s.outer, 0, ax, ay, outerScale, outerScale, 0, eng::c_white, alpha);
        d::SpriteExt(s.finger, 0, ax, ay, -fs, fs, -20, eng::c_white, alpha * 0.5);
        const double ox = midx - half * 0.7 * side, oy = midy + 256;
        d::SpriteExt(s.circle, 0, ox, oy, centerScale, centerScale, 0, eng::c_white, 1);
        d::SpriteExt(s.outer, 0, ox, oy, outerScale, outerScale, 0, eng::c_white, alpha);
        d::SpriteExt(s.finger, 0, ox, oy, fs, fs, 20, eng::c_white, alpha * 0.5);
    } else if (statKey == "anyJumps" || statKey == "rolls") {
        demo = "swipe";
        if (newMove) {
            hintTimes = 0;
            newMove = false;
            outerScale = 2;
            offx = offy = 0;
        }
        dx = 0;
        // Screen y grows downwards, so -1 is the upward stroke of a jump and 1 the downward one of
        // a roll.
        dy = statKey == "anyJumps" ? -1 : 1;
        // The stroke is centred on the anchor. With a range of 100, a jump starts 50 below it, and
        // as offy nears -100 the finger approaches 50 above it.
        const double fx = ax + offx - swipeRange * 0.5 * dx, fy = ay + offy - swipeRange * 0.5 * dy;
        const double fs = 2.5 + std::fabs(sin01 * 0.1);
        Finger(fx, fy, fs, side, 20, alpha * 0.5);
        d::SpriteExt(s.circle, 0, fx, fy, centerScale, centerScale, 0, eng::c_white, 1);
        d::SpriteExt(s.inner, 0, fx - 30 * dx, fy - 30 * dy, outerScale, outerScale, 0, eng::c_white, alpha);
        if (switchDelay > 0) {
            if (--switchDelay == 0) {
                side = -side;
                outerScale = 2;
                offx = offy = 0;
                hintPause = 10;
                swipeDist = 0;
            }
        } else if (swipeDist < swipeRange) {
            // First the ring tightens from 2 to 1.5, which takes 17 frames and reads as the finger
            // touching down. After that the finger moves.
            if (outerScale > 1.5) {
                outerScale -= 0.03;
                offx += (0 - offx) * 0.1;
                offy += (0 - offy) * 0.1;
            } else {
                offx += (swipeRange * dx - offx) * 0.1;
                offy += (swipeRange * dy - offy) * 0.1;
                // The offset slows down and does not quite reach its goal, so the end of the
                // stroke is judged by this steady count instead.
                swipeDist += swipeSpd;
            }
        } else {
            switchDelay = 20;
        }
    } else {
        // For other statistics no gesture is drawn; the progress line still is.
        demo = "";
    }
}

int TutorialsAtEnd() {
    int n = 0;
    eng::W().each<Tutorial>([&](Tutorial& t) { n += t.logEnd ? 1 : 0; });
    return n;
}

void TutorialPlace() {
    if (!GameMode("modeTutorial")) return;
    auto* p = eng::W().create<TutorialPlacer>(0, 0);
    // The placer has nothing to show; it exists for its step alone.
    p->visible = false;
}

// Opens one of the overlays by name and returns false for a name it does not know.
bool TutorialOpenForLook(const std::string& what) {
    eng::World& w = eng::W();
    if (what == "arrowkeys") {
        w.create<KbArrows>(0, 0);
        return true;
    }
    if (what != "tutorial" && what != "gesture") return false;
    const ViewRect v = TutorialView();
    const bool touch = HintWordingInUse() == HintWording::Touch;
    TutorialPhone* phone = nullptr;
    // The phone first: the first lesson hands it its move.
    if (touch || what == "gesture") phone = w.create<TutorialPhone>(v.cx(), v.top + 150);
    auto* t = w.create<Tutorial>(0, 0);
    if (phone) {
        t->phone = phone->id();
        // The tutorial's onCreate has already started lesson 0 without knowing the phone, so its
        // move is passed on here.
        phone->index = t->sequence[0].action;
    }
    if (what == "gesture") {
        // The jump lesson: a stroke on the phone and a swipe thumb, with a tap thumb on the other edge.
        t->index = 2;
        t->startLesson(2);
        // Set here as well because startLesson leaves the phone alone unless the wording is for
        // touch, while "gesture" shows a phone in every wording.
        if (phone) phone->index = ActionCode::Jump;
        ThumbCreate("tap", -1);
    }
    return true;
}

}  // namespace game
