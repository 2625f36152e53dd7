// The teaching overlays, frame by frame: the arrow-keys hint's slide, key
// demonstration, progress line and reminder; the tutorial's lessons and its
// three gesture demonstrations; the phone picture and the thumb hints. The
// statistics are fed directly: the moves that make them come with the
// side-view controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "localisation/localisation.h"
#include "missions/missions.h"
#include "platform/analytics.h"
#include "support/harness.h"
#include "support/landing.h"
#include "ui/ui.h"
#include "view/view.h"

namespace {

using game::HintWording;
using game::KbArrows;
using game::Tutorial;
using game::TutorialPhone;
using game::TutorialThumb;

// Frames a slide out takes from the resting place to past 190 below the view.
constexpr int kSlideOut = 5;

// Brings up a fresh game for each test and waits until the hero has landed, then holds the camera
// still and clears the run statistics the lessons count. Tests can then check places and progress
// frame by frame.
struct Overlay : ::testing::Test {
    std::unique_ptr<test::Harness> h;
    void SetUp() override {
        h = std::make_unique<test::Harness>();
        ASSERT_GE(h->stepUntil([&] { return test::HeroLanded(w()); }, 2000), 0);
        // The camera settles after the landing; the gun stays quiet so "shotsFired" is ours.
        h->step(90);
        game::game().shootingEnabled = false;
        // The view stands still, so that places can be checked against it.
        game::Camera& c = game::camera();
        // Every source of camera movement is stopped: the position is put on its corner, the
        // tracked target dropped, the zoom target set to the present zoom and the shake ended.
        // Otherwise the view edges would drift between taking a reference and checking against it.
        c.x = c.left;
        c.y = c.top;
        c.track = {};
        c.zoomTo = c.zoom;
        c.shake = 0;
        h->step();
        for (const char* k : {"strikes", "shotsFired", "anyJumps", "rolls"}) game::StatRunSet(k, 0);
    }
    void TearDown() override {
        // The input feed is reached through free functions and is not part of the harness, so a
        // button still held at the end of one test has to be released here before the next one
        // starts.
        eng::input_feed::Reset();
        h.reset();
    }
    eng::World& w() { return h->world(); }
    void step(int n = 1) { h->step(n); }
    KbArrows* keys() { return w().create<KbArrows>(0, 0); }
    Tutorial* tutorial() { return w().create<Tutorial>(0, 0); }
    game::ViewRect view() { return game::TutorialView(); }
    // Puts the tutorial on one demonstration, as a new lesson would.
    void lesson(Tutorial* t, const char* stat) {
        // The requirement, the offset and the lesson index keep their values; just the statistic
        // and the flag that restarts a demonstration are set.
        t->statKey = stat;
        t->newMove = true;
    }
};

// ---- The arrow-keys hint ----

TEST_F(Overlay, KeysWaitSixtyFramesBelowTheViewThenEaseUp) {
    // The hint is created at 0, 0 but places itself 400 below the view. It waits 60 frames there
    // and on frame 61 starts closing 15% of the remaining distance per frame.
    KbArrows* k = keys();
    const double below = view().bottom() + 400;
    EXPECT_DOUBLE_EQ(k->y, below);
    EXPECT_EQ(k->lesson, 0);
    EXPECT_EQ(k->statKey, "strikes");
    step(60);
    EXPECT_DOUBLE_EQ(k->y, below);
    EXPECT_EQ(k->waitTrans, 0);
    const double rest = view().bottom() - 126;
    step();
    EXPECT_DOUBLE_EQ(k->y, below + (rest - below) * 0.15);
    // The gap is 400 + 126 = 526 at first. After 120 more frames at a factor of 0.85 it is far
    // below the 0.01 allowed.
    step(120);
    EXPECT_NEAR(k->y, rest, 0.01);
    // The phone build's touch stick stands at the bottom centre: the keys beside it.
    double l, t, r, b;
    ASSERT_TRUE(game::GuiStickZone(l, t, r, b));
    // The keys' centre stands 20 + 142.8 = 162.8 view units right of the touch stick's zone, whose
    // edge is given in GUI coordinates and has to be converted first.
    EXPECT_DOUBLE_EQ(k->x, game::gui_x_to_view(r) + 20 + 136 * 1.5 * 0.7);
    EXPECT_GT(k->x, view().cx());
    Tutorial* tut = tutorial();
    step();
    EXPECT_DOUBLE_EQ(tut->x, view().cx()) << "the tutorial keeps the centre";
}

TEST_F(Overlay, RequirementHandsOverSlidesOutAndBackWithTheNextLine) {
    KbArrows* k = keys();
    // 60 frames of waiting and 120 of easing put the hint at its resting place, which the slide
    // length kSlideOut is measured from.
    step(180);
    EXPECT_EQ(k->statStr, "Strikes (0/5)");
    game::StatRunSet("strikes", 5);
    // One frame does several things in order: it composes the line with the final count, then
    // moves on to the next lesson. That is why `statStr` still speaks of strikes while `statKey`
    // already names the jumps.
    step();
    EXPECT_EQ(k->statStr, "Strikes (5/5)") << "composed once more before the hand-over";
    EXPECT_EQ(k->hlText, 14) << "lit for 15 draws, one spent";
    EXPECT_EQ(k->lesson, 1);
    EXPECT_EQ(k->statKey, "anyJumps");
    EXPECT_EQ(k->transition, 1);
    EXPECT_EQ(k->waitTrans, 15);
    EXPECT_TRUE(k->statReached);
    const double rest = k->y;
    step(15);
    EXPECT_DOUBLE_EQ(k->y, rest) << "the line stands 15 frames";
    // The hint counts as out of view once it is more than 190 below the bottom edge. Four frames
    // of sliding are not enough; the fifth passes the limit, and the new line is composed there,
    // where the change can't be seen.
    step(kSlideOut - 1);
    EXPECT_EQ(k->transition, 1);
    EXPECT_LE(k->y, view().bottom() + 190);
    step();
    EXPECT_EQ(k->transition, 0) << "out of the view after 5 frames";
    EXPECT_EQ(k->waitTrans, 20);
    EXPECT_FALSE(k->statReached);
    EXPECT_EQ(k->statStr, "Jumps (0/3)");
    // Twenty frames out of sight, then back up.
    const double out = k->y;
    // `waitTrans` is 20 at this point, so the hint rests for 20 frames and moves on the one after.
    step(20);
    EXPECT_DOUBLE_EQ(k->y, out);
    step();
    EXPECT_LT(k->y, out);
}

TEST_F(Overlay, TheLineShowsTheCountLessTheOffsetAtMostTheRequirement) {
    struct Row {
        double value, offset, req;
        const char* line;
    };
    // The shown count is value minus offset, cut at the requirement but not at zero: 12 of 10
    // shows 10, 7 - 2 shows 5, and 3 - 5 shows -2.
    const Row rows[] = {
        {12, 0, 10, "Strikes (10/10)"},
        {7, 2, 10, "Strikes (5/10)"},
        {3, 5, 10, "Strikes (-2/10)"},
        {0, 0, 4, "Strikes (0/4)"},
    };
    KbArrows* k = keys();
    step(70);
    k->hide = true;  // nothing is handed over: the line stays on the lesson
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        k->statReq = r.req;
        k->statOffset = r.offset;
        game::StatRunSet("strikes", r.value);
        // The requirement and offset are changed behind the hint's back, so it is told to compose
        // the line again.
        k->statStrUpdate = true;
        step();
        EXPECT_EQ(k->statStr, r.line);
        EXPECT_EQ(k->lesson, 0);
        EXPECT_FALSE(k->statReached);
    }
}

TEST_F(Overlay, OnlyAChangeOfANonZeroStatisticLightsTheLine) {
    KbArrows* k = keys();
    step(70);
    EXPECT_EQ(k->hlText, 0);
    // Writing 0 over 0 changes nothing, so this covers the quiet case. The write of 2 below sets
    // the light to 15, and the draw in the same frame takes one off, leaving 14.
    game::StatRunSet("strikes", 0);
    step();
    EXPECT_EQ(k->hlText, 0) << "0 lights nothing";
    game::StatRunSet("strikes", 2);
    step();
    EXPECT_EQ(k->hlText, 14);
    EXPECT_EQ(k->statStr, "Strikes (2/5)");
    step(3);
    EXPECT_EQ(k->hlText, 11) << "unchanged: no new light";
}

TEST_F(Overlay, PausedNothingIsTestedButTrackingGoesOnAndHandsOverAfter) {
    KbArrows* k = keys();
    step(70);
    game::GamePauseSilent();
    ASSERT_TRUE(game::GamePaused());
    game::StatRunSet("strikes", 5);
    // The slide's countdown is compared before and after because the arrow-keys hint stands still
    // while paused, unlike the tutorial, whose slide goes on.
    const int wt = k->waitTrans;
    step(3);
    EXPECT_EQ(k->lesson, 0);
    EXPECT_EQ(k->statValue, 5);
    EXPECT_EQ(k->hlText, 15) << "the draw that counts it down does not run";
    EXPECT_EQ(k->waitTrans, wt);
    // The value of 5 was already tracked during the pause, so the first running frame finds the
    // requirement met and hands over without another change of the statistic.
    game::GameUnpause();
    step();
    EXPECT_EQ(k->lesson, 1);
    EXPECT_TRUE(k->statReached);
}

TEST_F(Overlay, KeyStepsHoldTheirKeyForExactlyTheirFramesAndLoop) {
    KbArrows* k = keys();
    // Each step is a key, whether it is held, and its frames. Two steps on key 0 run on as 3 + 2 =
    // 5 frames down, and key 4 lies past the four buttons, so it gives one frame with nothing
    // pressed.
    k->sequence = {{0, false, 3}, {0, false, 2}, {1, true, 4}, {4, false, 1}};
    k->wait = 2;
    k->maxLoops = 2;
    // Per frame: the drawn key down (-1: none) and a hold bar's progress.
    struct F {
        int down;
        double prog;
    };
    // One pass is 5 + 4 + 1 = 10 frames. The hold step fills its bar by 1/4 per frame and is full
    // on its last frame, not one later.
    const std::vector<F> pass = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
                                 {1, 0.25}, {1, 0.5}, {1, 0.75}, {1, 1}, {-1, 0}};
    step(2);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(k->buttons[size_t(i)].down) << "waiting";
    // The wait of 2 applies before the first pass only; the second follows without a gap. All 22
    // frames fit inside the 60 the hint spends below the view, so the demonstration doesn't wait
    // for the slide.
    for (int loop = 0; loop < 2; ++loop) {
        for (size_t f = 0; f < pass.size(); ++f) {
            SCOPED_TRACE(testing::Message() << "loop " << loop << " frame " << f);
            // Checked before each step, so the lesson may change no earlier than the last frame of
            // the second pass.
            EXPECT_EQ(k->lesson, 0);
            step();
            for (int i = 0; i < 4; ++i) EXPECT_EQ(k->buttons[size_t(i)].down, i == pass[f].down);
            if (pass[f].down == 1) {
                EXPECT_TRUE(k->buttons[1].hold);
                EXPECT_DOUBLE_EQ(k->buttons[1].stateProg, pass[f].prog);
            }
        }
        if (loop == 0) EXPECT_EQ(k->seqLoops, 1);
    }
    EXPECT_EQ(k->lesson, 1) << "the second pass ends in the sequence routine";
    EXPECT_EQ(k->transition, 1);
    EXPECT_FALSE(k->statReached) << "the loop hand-over leaves the line alone";
    EXPECT_EQ(k->seqLoops, 0);
}

TEST_F(Overlay, AClickShowsTheReminderForTwoSecondsAndACountEndsIt) {
    KbArrows* k = keys();
    step(70);
    eng::input_feed::MouseMove(640, 100);
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    // The press sets the reminder to 120 and the same frame spends one, leaving 119. It grows from
    // a small scale, 0.25 on its first frame.
    step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    EXPECT_EQ(k->showKbAlert, 119);
    EXPECT_DOUBLE_EQ(k->kbAlertScale, 0.25);
    step(118);
    EXPECT_EQ(k->showKbAlert, 1);
    step();
    EXPECT_EQ(k->showKbAlert, 0);

    eng::input_feed::MouseDown(eng::MouseButton::Left);
    step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    EXPECT_EQ(k->showKbAlert, 119);
    // A counted strike shows that the player has understood, so the reminder goes at once, with
    // its scale, instead of running down its remaining 119 frames.
    game::StatRunSet("strikes", 1);
    step();
    EXPECT_EQ(k->showKbAlert, 0);
    EXPECT_EQ(k->kbAlertScale, 0);

    k->hide = true;
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    EXPECT_EQ(k->showKbAlert, 0) << "a finishing hint shows no reminder";
}

TEST_F(Overlay, AfterTheLastLessonTheSlideOutRemovesTheHint) {
    KbArrows* k = keys();
    // The handle is kept because the hint destroys itself at the end; asking the world about the
    // handle stays valid when the pointer no longer is.
    const eng::Handle id = k->id();
    step(70);
    const char* stats[] = {"strikes", "anyJumps", "rolls", "shotsFired"};
    const double reqs[] = {5, 3, 3, 10};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(stats[i]);
        ASSERT_EQ(k->statKey, stats[i]);
        // Each lesson is met exactly at its requirement. The 60 frames after it cover 15 standing,
        // 5 sliding out and 20 hidden, and leave 20 for coming back up before the next one.
        game::StatRunSet(stats[i], reqs[i]);
        step();
        if (i < 3) {
            EXPECT_FALSE(k->hide);
            step(60);
        }
    }
    EXPECT_TRUE(k->hide);
    // Counted from the last hand-over: 15 frames standing and 5 sliding. The hint must survive the
    // 19th frame and be gone after the 20th.
    step(15 + kSlideOut - 1);
    EXPECT_TRUE(w().exists(id));
    step();
    EXPECT_FALSE(w().exists(id));
}

// ---- The tutorial ----

TEST_F(Overlay, HintSlotsFollowTheWordingAndNeverMix) {
    struct Row {
        HintWording wording;
        const char *strikeLeft, *jump, *shootRight;
    };
    const Row rows[] = {
        {HintWording::Touch, "TAP LEFT side to strike", "SWIPE UP to jump", "HOLD RIGHT side to shoot"},
        {HintWording::Keys, "Press LEFT to strike", "Press UP to jump", "Hold RIGHT to shoot"},
        {HintWording::Wasd, "Press LEFT to strike", "Press UP to jump", "Hold RIGHT to shoot"},
        {HintWording::Gamepad, "Push LEFT or press X to strike", "Push UP or press Y to jump",
         "Face RIGHT and hold B to shoot"},
    };
    Tutorial* t = tutorial();
    for (const Row& r : rows) {
        SCOPED_TRACE(game::HintWordingName(r.wording));
        // The same tutorial is rebuilt for each wording, so a slot left over from the previous one
        // would show up in the check of all 100 slots. Just 14 to 21 may be filled.
        t->buildMessages(r.wording);
        EXPECT_EQ(t->messages[14].text, r.strikeLeft);
        EXPECT_EQ(t->messages[16].text, r.jump);
        EXPECT_EQ(t->messages[21].text, r.shootRight);
        for (size_t s = 0; s < 100; ++s) EXPECT_EQ(t->messages[s].set, s >= 14 && s <= 21) << s;
    }
    // Icons: the sheet's frame and turn of each move.
    const int frames[] = {2, 2, 0, 0, 0, 0, 1, 1};
    // Both tables are indexed by slot minus 14. The jump in slot 16, for example, uses frame 0
    // turned by 90 degrees, and shooting right in slot 21 uses frame 1 unturned.
    const double angles[] = {180, 0, 90, 270, 180, 0, 180, 0};
    for (int s = 14; s <= 21; ++s) {
        EXPECT_EQ(t->messages[size_t(s)].icon, frames[s - 14]) << s;
        EXPECT_EQ(t->messages[size_t(s)].angle, angles[s - 14]) << s;
        EXPECT_EQ(t->messages[size_t(s)].sprite, eng::SpriteFind("sprite_action_icons"));
    }
    // Building with no wording has to empty the slots filled by the gamepad row before it.
    t->buildMessages(HintWording::None);
    for (const auto& m : t->messages) EXPECT_FALSE(m.set);
}

TEST_F(Overlay, TheSchemeInUsePicksTheWordingAndAPadSwitchesItLive) {
    auto* p = w().first<game::PlayerFighter>();
    ASSERT_TRUE(p);
    // The phone build steers by touch whatever the key scheme says.
    EXPECT_EQ(game::HintWordingInUse(), HintWording::Touch);
    Tutorial* t = tutorial();
    EXPECT_EQ(t->wording, HintWording::Touch);
    EXPECT_EQ(t->messages[17].text, "SWIPE DOWN to roll");

    // A key pressed switches the hints to keys, a touch back.
    KbArrows* k = keys();
    EXPECT_EQ(k->wording, HintWording::Touch);
    // The key is released after the step, so the press is still down in the frame that reads it.
    // Within that frame the hint changes both its wording and its reminder text.
    eng::input_feed::KeyDown(eng::KeyRight);
    step();
    eng::input_feed::KeyUp(eng::KeyRight);
    EXPECT_EQ(k->wording, HintWording::Keys);
    EXPECT_EQ(k->reminderText, "Use ARROW or WASD keys to control the pig!");
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    EXPECT_EQ(k->wording, HintWording::Touch);
    EXPECT_EQ(k->reminderText, "Touch and drag to control the pig!");
    w().destroy(k);

    // Later language changes leave the texts as they were looked up.
    ASSERT_TRUE(game::TranslationLoad("de"));
    step();
    EXPECT_EQ(t->messages[17].text, "SWIPE DOWN to roll");

    // Keys pressed last: the key wording, WASD for that scheme.
    game::config().lastInput = game::UiInputKind::Keyboard;
    EXPECT_EQ(game::HintWordingInUse(), HintWording::Keys);
    // The WASD scheme matters only while the keyboard was used last. With the pointer last it is
    // ignored and the touch wording returns.
    p->controls = game::ControlScheme::Wasd;
    EXPECT_EQ(game::HintWordingInUse(), HintWording::Wasd);
    game::config().lastInput = game::UiInputKind::Pointer;
    EXPECT_EQ(game::HintWordingInUse(), HintWording::Touch);

    p->controls = game::ControlScheme::Gamepad;
    // The gamepad scheme wins even though the last input is still the pointer, set just above.
    EXPECT_EQ(game::HintWordingInUse(), HintWording::Gamepad);
    // The open tutorial notices the new wording in its own step and rebuilds its texts. German is
    // loaded by now, so the rebuilt slot is German, while the earlier step without a new wording
    // kept the English.
    step();
    EXPECT_EQ(t->wording, HintWording::Gamepad);
    EXPECT_EQ(t->messages[17].text, "Drücke UNTEN oder A zum Rollen") << "a new wording is looked up anew";
    EXPECT_EQ(t->buttons[0].sprite, eng::SpriteFind("sprite_pad_key"));
    // The language outlives the test, and other tests compare English texts, so it is set back.
    ASSERT_TRUE(game::TranslationLoad("en"));
}

TEST_F(Overlay, EveryPlayerIsGreetedAndTheFirstLessonIsSet) {
    // Other bubbles may already be on screen, so greetings are recognised by their two possible
    // texts and the overall count is only compared with what was there before.
    const int before = w().count<game::ChatBubble>();
    Tutorial* t = tutorial();
    int greetings = 0;
    w().each<game::ChatBubble>([&](game::ChatBubble& b) {
        if (b.text == "Time to learn the moves!" || b.text == "Let's learn to fight!") ++greetings;
    });
    EXPECT_EQ(greetings, w().count<game::Player>());
    EXPECT_GE(w().count<game::ChatBubble>(), before + 1);
    EXPECT_DOUBLE_EQ(t->depth, 99);
    EXPECT_EQ(t->sequenceSize, 4);
    EXPECT_EQ(t->statKey, "shotsFired");
    EXPECT_EQ(t->statReq, 10);
    // The tutorial declares a `sequence` of its own, which hides the one in its base KbArrows; the
    // cast reaches the base's. The four lessons are in the first, and the second must be empty or
    // key steps would play as well.
    EXPECT_TRUE(t->sequence.size() == 4 && static_cast<KbArrows*>(t)->sequence.empty())
        << "the key demonstration has no steps";
    step();
    EXPECT_EQ(t->statStr, "Shots (0/10)");
}

TEST_F(Overlay, HoldRingClosesInOneHundredFortyFramesPausesTwentyAndChangesHalf) {
    Tutorial* t = tutorial();
    ASSERT_EQ(t->statKey, "shotsFired");
    step();
    EXPECT_STREQ(t->demo, "hold");
    // The ring shrinks by 0.01 per frame from 2, so 140 frames bring it to 0.6. The repeated
    // subtraction gathers rounding errors, which is why the later check allows a tolerance.
    EXPECT_DOUBLE_EQ(t->outerScale, 1.99);
    step(139);
    EXPECT_NEAR(t->outerScale, 0.6, 1e-9);
    EXPECT_DOUBLE_EQ(t->outerAngle, 140);
    EXPECT_EQ(t->switchDelay, 0);
    // Frame 141 finds the ring closed and starts the pause of 20. It reads 1 on frame 160, and
    // frame 161 changes the half and opens the ring to 2 again.
    step();
    EXPECT_EQ(t->switchDelay, 20);
    step(19);
    EXPECT_EQ(t->side, 1);
    EXPECT_EQ(t->switchDelay, 1);
    step();
    EXPECT_EQ(t->side, -1);
    EXPECT_DOUBLE_EQ(t->outerScale, 2);
    // The angle moves by the side's sign: it rose to 140 on the first half and now falls. The
    // timer has counted all 162 frames, the pause included.
    step();
    EXPECT_DOUBLE_EQ(t->outerAngle, 139) << "the ring turns with the side";
    EXPECT_EQ(t->timer, 162);
}

TEST_F(Overlay, AHeldPointerClosesTheRingFasterAndKeepsTheHalf) {
    Tutorial* t = tutorial();
    eng::input_feed::MouseMove(640, 100);
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    step();
    EXPECT_DOUBLE_EQ(t->alpha, 1);
    // Held, the ring loses 0.06 in a frame instead of 0.01, and the drawing turns from half to
    // fully opaque.
    EXPECT_NEAR(t->outerScale, 1.94, 1e-9);
    // Far longer than the ring needs to close. While the pointer is down the closed ring starts no
    // pause, so the half can't change under the player's finger.
    step(300);
    EXPECT_EQ(t->side, 1);
    EXPECT_EQ(t->switchDelay, 0);
    const double closed = t->outerScale;
    EXPECT_LE(closed, 0.1);
    step(10);
    EXPECT_DOUBLE_EQ(t->outerScale, closed) << "closed rings stay closed";
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    // On release the ring is already past its closing size, so the pause of 20 begins in the very
    // next frame.
    step();
    EXPECT_DOUBLE_EQ(t->alpha, 0.5);
    EXPECT_EQ(t->switchDelay, 20);
}

TEST_F(Overlay, TapPulsesEveryThirtySevenFramesOnBothHalves) {
    Tutorial* t = tutorial();
    lesson(t, "strikes");
    step();
    EXPECT_STREQ(t->demo, "tap");
    // The pulse starts at 0.2 and grows by 0.05 a frame, so it reaches 2.0 on frame 36 and falls
    // back to 0.2 on frame 37.
    EXPECT_DOUBLE_EQ(t->outerScale, 0.25);
    step(35);
    EXPECT_NEAR(t->outerScale, 2.0, 1e-9);
    EXPECT_EQ(t->hintPause, 0);
    step();
    EXPECT_DOUBLE_EQ(t->outerScale, 0.2);
    EXPECT_EQ(t->hintPause, 10);
    // The second pulse takes 37 frames too, although `hintPause` was set to 10: that countdown
    // runs alongside the growth and does not lengthen the cycle.
    step(37);
    EXPECT_DOUBLE_EQ(t->outerScale, 0.2);
    EXPECT_EQ(t->hintPause, 10);
    step(200);
    EXPECT_EQ(t->side, 1) << "the tap demonstration never changes half";
}

TEST_F(Overlay, SwipeStrokeIsSeventeenPressingFortyFourTravellingThenTheOtherHalf) {
    struct Row {
        const char* stat;
        double dy;
    };
    // Jumps are swiped upward (-1) and rolls downward (1). The checks on `offy` multiply by this
    // sign, so one pair of limits serves both directions.
    for (const Row& r : {Row{"anyJumps", -1}, Row{"rolls", 1}}) {
        SCOPED_TRACE(r.stat);
        Tutorial* t = tutorial();
        lesson(t, r.stat);
        step(17);
        EXPECT_STREQ(t->demo, "swipe");
        EXPECT_DOUBLE_EQ(t->dy, r.dy);
        // 17 frames at 0.03 each take the ring from 2 to 1.49, and the stroke begins on the next
        // frame.
        EXPECT_NEAR(t->outerScale, 1.49, 1e-9);
        EXPECT_EQ(t->swipeDist, 0) << "the finger holds still while pressing";
        step();
        EXPECT_EQ(t->swipeDist, 6);
        // The stroke advances 6 per frame, so its 44 frames make 264. The drawn offset trails
        // behind that distance, hence the range from 200 to 260 rather than an exact value.
        step(43);
        EXPECT_EQ(t->swipeDist, 264);
        EXPECT_EQ(t->switchDelay, 0);
        EXPECT_LT(r.dy * t->offy, 260) ;
        EXPECT_GT(r.dy * t->offy, 200) << "most of the way along";
        // The frame after the stroke starts the pause of 20. When it runs out the half changes and
        // both the distance and the offset go back to 0 for the next stroke.
        step();
        EXPECT_EQ(t->switchDelay, 20);
        step(19);
        EXPECT_EQ(t->side, 1);
        step();
        EXPECT_EQ(t->side, -1);
        EXPECT_EQ(t->swipeDist, 0);
        EXPECT_EQ(t->hintPause, 10);
        EXPECT_EQ(t->offy, 0);
        // Each row needs a new tutorial on its first half; this one has already moved to the other
        // side.
        w().destroy(t);
        step();
    }
}

TEST_F(Overlay, OtherStatisticsDrawNoDemonstrationAndNoLessonsNone) {
    Tutorial* t = tutorial();
    // No gesture belongs to this statistic, so `newMove` is not used up, though the timer goes on
    // counting.
    lesson(t, "dashes");
    step(5);
    EXPECT_STREQ(t->demo, "");
    EXPECT_TRUE(t->newMove) << "the new lesson waits for a demonstration";
    EXPECT_EQ(t->timer, 5);
    // With no lessons even a statistic that has a gesture gets no demonstration, and the flag
    // stays raised. The progress line is composed independently of that.
    t->sequenceSize = 0;
    lesson(t, "strikes");
    step();
    EXPECT_TRUE(t->newMove);
    EXPECT_FALSE(t->statStr.empty()) << "the line shows without lessons";
}

TEST_F(Overlay, PauseAndDelayStopTheTutorialsDrawsButNotItsSlide) {
    Tutorial* t = tutorial();
    step(3);
    // A delay of 4 swallows exactly four draws: the timer stays at 3 until it has run down and
    // moves again on the fifth frame.
    t->mDelay = 4;
    step(4);
    EXPECT_EQ(t->timer, 3);
    EXPECT_EQ(t->mDelay, 0);
    step();
    EXPECT_EQ(t->timer, 4);
    game::GamePauseSilent();
    const int wt = t->waitTrans;
    // Paused frames leave the timer alone but still take 5 off the slide's countdown.
    step(5);
    EXPECT_EQ(t->timer, 4);
    EXPECT_EQ(t->waitTrans, wt - 5);
    game::GameUnpause();
}

TEST_F(Overlay, LessonsFollowTheStatisticsFromTheirOffsetsToTheEnd) {
    // These 7 strikes become the lesson's offset when it starts, so it is met at 7 + 5 = 12 rather
    // than at 5.
    game::StatRunSet("strikes", 7);  // made before its lesson: does not count
    ASSERT_TRUE(game::TutorialOpenForLook("tutorial"));
    Tutorial* t = w().first<Tutorial>();
    TutorialPhone* phone = w().first<TutorialPhone>();
    ASSERT_TRUE(t && phone) << "the phone build shows the phone";
    const eng::Handle id = t->id();
    // Read before any lesson is met, because the attempt is compared as an increase of one at the
    // end.
    const double attempts = game::StatTotal("tutorialAttempts");
    step(70);
    EXPECT_EQ(phone->index, game::ActionCode::ShootRight);
    EXPECT_EQ(w().count<TutorialThumb>(), 0);

    game::StatRunSet("shotsFired", 10);
    // The hand-over also reaches the other overlays in this frame: the phone switches to the new
    // move and two tap thumbs appear, where the shooting lesson had none.
    step();
    EXPECT_EQ(t->index, 1);
    EXPECT_EQ(t->statKey, "strikes");
    EXPECT_EQ(t->statOffset, 7);
    EXPECT_TRUE(t->newMove);
    EXPECT_EQ(phone->index, game::ActionCode::StrikeRight);
    EXPECT_EQ(w().count<TutorialThumb>(), 2) << "a tap thumb on each edge";
    step(15 + kSlideOut);
    EXPECT_EQ(t->statStr, "Strikes (0/5)");
    // 11 - 7 gives 4 of 5, so the lesson stays open over several frames; 12 closes it.
    game::StatRunSet("strikes", 11);
    step(5);
    EXPECT_EQ(t->index, 1);
    EXPECT_EQ(t->statStr, "Strikes (4/5)");
    game::StatRunSet("strikes", 12);
    step();
    EXPECT_EQ(t->index, 2);
    step(20);
    EXPECT_EQ(t->statStr, "Jumps (0/3)");
    game::StatRunSet("anyJumps", 3);
    // One frame hands over and 20 more (15 standing, 5 sliding) bring up the line for the rolls.
    step(21);
    EXPECT_EQ(t->statStr, "Rolls (0/3)");
    EXPECT_TRUE(t->logEnd);
    // The removal below is checked to the frame, and its slide length holds only from the resting
    // place, so the tutorial must be back up first.
    step(60);  // back up at its place
    game::StatRunSet("rolls", 3);
    step();
    EXPECT_TRUE(t->hide);
    EXPECT_FALSE(t->logEnd) << "a finished tutorial is no early exit";
    EXPECT_EQ(game::StatTotal("tutorialAttempts"), attempts + 1);
    // `logEnd` is lowered once the last lesson is met, so a finished tutorial no longer counts as
    // one that is being left.
    EXPECT_EQ(game::TutorialsAtEnd(), 0);
    step(15 + kSlideOut - 1);
    EXPECT_TRUE(w().exists(id));
    step();
    EXPECT_FALSE(w().exists(id));
    // Without a tutorial the phone leaves upward and goes.
    const double y = phone->y;
    step();
    // The phone leaves over several frames once no tutorial exists. It is checked to be still
    // there before the old pointer is read.
    ASSERT_TRUE(w().first<TutorialPhone>());
    EXPECT_TRUE(phone->hide);
    EXPECT_LT(phone->y, y);
    EXPECT_GE(h->stepUntil([&] { return w().first<TutorialPhone>() == nullptr; }, 200), 0);
}

TEST_F(Overlay, LeavingATutorialRunEarlyIsReportedOnce) {
    game::GameSetMode("modeTutorial");
    tutorial();
    // An unfinished tutorial counts here as 1, against 0 for the completed one in the test above.
    EXPECT_EQ(game::TutorialsAtEnd(), 1);
    // Cleared after the tutorial has been created, so that the events counted below come from the
    // exit alone.
    platform::AnalyticsReset();
    game::GameExitPressed();
    int reports = 0;
    for (const auto& e : platform::AnalyticsEvents())
        if (e.message == "Left the tutorial (0.1.1)" && e.severity == 2) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST_F(Overlay, TheDumpShowsTheOverlays) {
    Tutorial* t = tutorial();
    game::ThumbCreate("tap", 1);
    step(3);
    eng::Value d = h->dump();
    EXPECT_EQ(d["tutorial"]["line"].str(), "Shots (0/10)");
    EXPECT_EQ(d["tutorial"]["demo"].str(), "hold");
    EXPECT_EQ(d["tutorial"]["wording"].str(), "touch");
    EXPECT_EQ(d["tutorial"]["lesson"].num(), 0);
    // The dump lists the filled slots from 14 on, so entry 2 is slot 16, the jump.
    EXPECT_EQ(d["tutorial"]["hints"][2].str(), "SWIPE UP to jump");
    // The tutorial builds on the arrow-keys hint, yet the dump must keep the two apart: with just
    // the tutorial open the `arrowKeys` entry is null, and after the swap below the reverse holds.
    EXPECT_TRUE(d["arrowKeys"].isNull());
    EXPECT_EQ(d["gestureHints"]["thumbs"][0]["state"].str(), "tap");
    // A thumb lives 300 frames and three have passed.
    EXPECT_EQ(d["gestureHints"]["thumbs"][0]["framesLeft"].num(), 297);
    w().destroy(t);
    keys();
    step();
    d = h->dump();
    EXPECT_TRUE(d["tutorial"].isNull());
    EXPECT_EQ(d["arrowKeys"]["line"].str(), "Strikes (0/5)");
}

// ---- Placement ----

TEST(TutorialRun, ATutorialRunPlacesTheOverlayOnceTheHeroHasLandedAndAPlainRunNone) {
    // Uses a harness of its own instead of the Overlay fixture, because the overlays must be
    // placed by the run itself and not by the test.
    test::Harness h;
    ASSERT_GE(h.stepUntil([&] { return test::HeroLanded(h.world()); }, 2000), 0);
    // Time for a plain run to place something by mistake after the landing, which is the moment a
    // tutorial run reacts to.
    h.step(30);
    EXPECT_EQ(h.world().count<KbArrows>(), 0);
    EXPECT_EQ(h.world().count<TutorialPhone>(), 0);

    // The mode is set before the room change, so the new run already starts as a tutorial, and it
    // must still hold once the overlay is up.
    game::GameSetMode("modeTutorial");
    game::RoomTransition("RoomGame");
    ASSERT_GE(h.stepUntil([&] { return h.world().count<KbArrows>() > 0; }, 2000), 0);
    // Checked in the same frame in which the overlay is first seen, so an overlay placed during
    // the fall would be caught.
    EXPECT_TRUE(test::HeroLanded(h.world())) << "not before the hero stands";
    EXPECT_EQ(h.world().count<Tutorial>(), 1);
    EXPECT_EQ(h.world().count<TutorialPhone>(), 1);
    EXPECT_TRUE(game::GameMode("modeTutorial"));
    EXPECT_TRUE(game::ProbeScreenKnown("tutorial") && game::ProbeScreenKnown("arrowkeys") &&
                game::ProbeScreenKnown("gesture"));
}

// ---- Gesture hints ----

TEST_F(Overlay, AThumbLivesThreeHundredFramesPausedOrNot) {
    game::ThumbCreate("tap", 1);
    game::ThumbCreate("none", -1);
    game::GamePauseSilent();
    // The lifetime is counted in paused frames as well, whatever the thumb's state: both are there
    // after 299 frames and gone after 300.
    step(299);
    EXPECT_EQ(w().count<TutorialThumb>(), 2);
    step();
    EXPECT_EQ(w().count<TutorialThumb>(), 0);
    game::GameUnpause();
}

TEST_F(Overlay, ThumbsGoOnlyOnTheirGesture) {
    struct Row {
        const char* state;
        int dir, swipeDir;
        game::ThumbInput in;
        bool gone;
    };
    // The arguments are the four presses (left, right, up, down), followed by whether the left and
    // the right half are held.
    auto press = [](bool l, bool r, bool u, bool d, bool lh, bool rh) {
        game::ThumbInput i;
        i.leftPress = l, i.rightPress = r, i.upPress = u, i.downPress = d, i.leftHeld = lh, i.rightHeld = rh;
        return i;
    };
    // Direction 1 is the left half and -1 the right. A tap thumb goes on a press of its own half;
    // a swipe thumb needs the matching up or down press while its half is held. A swipe without a
    // direction and the state "none" stay even when everything is pressed.
    const Row rows[] = {
        {"tap", 1, 0, press(true, false, false, false, true, false), true},
        {"tap", 1, 0, press(false, true, false, false, false, true), false},
        {"tap", -1, 0, press(false, true, false, false, false, true), true},
        {"tap", -1, 0, press(true, false, false, false, true, false), false},
        {"swipe", 1, 1, press(false, false, true, false, true, false), true},
        {"swipe", 1, 1, press(false, false, true, false, false, true), false},
        {"swipe", 1, 1, press(false, false, false, true, true, false), false},
        {"swipe", -1, -1, press(false, false, false, true, false, true), true},
        {"swipe", -1, -1, press(false, false, false, true, true, false), false},
        {"swipe", 1, 0, press(true, true, true, true, true, true), false},
        {"none", 1, 1, press(true, true, true, true, true, true), false},
    };
    Tutorial* t = tutorial();
    game::TutorialThumbsInput({});
    EXPECT_FALSE(t->next) << "no thumb, nothing raised";
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.state << " " << r.dir << " " << r.swipeDir);
        // A row that expects its thumb to stay leaves it behind, so it is removed and a frame run
        // before the next one is created.
        w().each<TutorialThumb>([&](TutorialThumb& th) { w().destroy(&th); });
        step();
        game::ThumbCreate(r.state, r.dir, r.swipeDir);
        t->next = false;
        game::TutorialThumbsInput(r.in);
        // The tutorial's flag is raised whenever a thumb is there to receive input, even if the
        // gesture doesn't match and the thumb stays.
        EXPECT_TRUE(t->next);
        step();
        EXPECT_EQ(w().count<TutorialThumb>(), r.gone ? 0 : 1);
    }
    // One press takes every matching thumb at once.
    w().each<TutorialThumb>([&](TutorialThumb& th) { w().destroy(&th); });
    game::ThumbCreate("tap", 1);
    game::ThumbCreate("tap", 1);
    game::ThumbCreate("tap", -1);
    // Both left thumbs go on the single left press, and the right one remains.
    game::TutorialThumbsInput(press(true, false, false, false, true, false));
    step();
    EXPECT_EQ(w().count<TutorialThumb>(), 1);
}

TEST_F(Overlay, ASwipeThumbStrokesTenPixelsAFrameThenRestsThirty) {
    const game::ViewRect v = view();
    const double mid = v.top + v.height * 0.5;
    game::ThumbCreate("swipe", 1, 1);
    game::ThumbCreate("swipe", -1, 0);
    TutorialThumb* up = nullptr;
    TutorialThumb* still = nullptr;
    // The world hands out the thumbs without naming them, so the two are told apart by their swipe
    // direction.
    w().each<TutorialThumb>([&](TutorialThumb& th) { (th.swipeDir == 1 ? up : still) = &th; });
    ASSERT_TRUE(up && still);
    EXPECT_DOUBLE_EQ(up->x, v.left - 10);
    EXPECT_DOUBLE_EQ(still->x, v.right() + 10);
    EXPECT_DOUBLE_EQ(up->y, mid);
    step();
    EXPECT_DOUBLE_EQ(up->y, mid) << "placed before the step";
    EXPECT_EQ(up->yoff, -10);
    // The place is set from the offset before the offset moves, so on frame 13 the thumb stands at
    // -120 while the offset, now past the end of the stroke, has already gone back to 128 and
    // started the rest of 30.
    step(12);
    EXPECT_DOUBLE_EQ(up->y, mid - 120);
    EXPECT_EQ(up->yoff, 128);
    EXPECT_EQ(up->mDelay, 30);
    step(30);
    EXPECT_DOUBLE_EQ(up->y, mid - 120) << "resting";
    // The stroke resumes from the far end: the thumb appears at +128, and the offset is one step
    // ahead at 118.
    step();
    EXPECT_DOUBLE_EQ(up->y, mid + 128);
    EXPECT_EQ(up->yoff, 118);
    EXPECT_DOUBLE_EQ(up->imageXscale, 1);
    EXPECT_DOUBLE_EQ(still->y, mid) << "no direction: no stroke";
    EXPECT_DOUBLE_EQ(still->imageXscale, -1) << "the right edge is mirrored";
}

TEST_F(Overlay, APhonesChangeOfMoveShowsTheCheckmarkThenShakesAndFlipsTheThumb) {
    // The phone stays only while a tutorial exists, so one is needed here even though it is not
    // checked.
    tutorial();
    const game::ViewRect v = view();
    auto* ph = w().create<TutorialPhone>(v.cx(), v.top + 150);
    step();
    EXPECT_EQ(ph->thumbSide, -1) << "no move: the resting thumb on the left";
    EXPECT_EQ(ph->thumbSprite, eng::SpriteFind("sprite_phone_thumb"));
    ph->index = game::ActionCode::Jump;
    step();
    EXPECT_FALSE(ph->transition) << "the first move shows no checkmark";
    EXPECT_TRUE(ph->rail);
    EXPECT_DOUBLE_EQ(ph->arrowAngle, 90);
    ph->index = game::ActionCode::Roll;
    // The second move differs from the one shown, so the checkmark starts at scale 2. Over the
    // next 7 frames it shrinks to 1, and there the thumb changes side and a hold of 20 begins.
    step();
    EXPECT_TRUE(ph->transition);
    EXPECT_DOUBLE_EQ(ph->checkScale, 2);
    step(7);
    EXPECT_DOUBLE_EQ(ph->checkScale, 1);
    EXPECT_EQ(ph->thumbSide, 1) << "the thumb comes back on the other side";
    EXPECT_EQ(ph->checkDelay, 20);
    step(19);
    EXPECT_TRUE(ph->transition);
    EXPECT_EQ(ph->checkDelay, 1);
    // When the hold ends the phone turns to the new move: the arrow points down and a shake of 20
    // begins, which has died away within 14 frames.
    step();
    EXPECT_FALSE(ph->transition);
    EXPECT_DOUBLE_EQ(ph->shake, 20);
    EXPECT_DOUBLE_EQ(ph->arrowAngle, -90);
    step(14);
    EXPECT_LE(ph->shake, 0);
    // A strike fixes its side; a change while the checkmark shows starts it over.
    ph->index = game::ActionCode::StrikeLeft;
    step(3);
    // Arrives three frames into the checkmark for the strike. The scale goes back to 2, and the
    // next frame already shows the latest move: the thumb on the right with the holding picture
    // and no wiggle.
    ph->index = game::ActionCode::ShootRight;
    step();
    EXPECT_DOUBLE_EQ(ph->checkScale, 2);
    step();
    EXPECT_EQ(ph->thumbSide, 1);
    EXPECT_EQ(ph->thumbSprite, eng::SpriteFind("sprite_phone_thumb_hold"));
    EXPECT_FALSE(ph->wiggle);
}

}  // namespace
