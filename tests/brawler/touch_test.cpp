// The touch gesture readers on the phone flavour: taps, flicks, slow drags,
// the touch hold and the pause corner; the one-half reader of local co-op.
#include <gtest/gtest.h>

#include "brawler/brawler_support.h"
#include "view/view.h"

namespace {

using eng::input_feed::TouchDown;
using eng::input_feed::TouchMove;
using eng::input_feed::TouchUp;
namespace A = game::ActionCode;

// Drives one finger, number 0, on the phone flavour. Down, Move and Up each feed one event and run
// one frame, so the checks after a call see the result of exactly that frame. Distances are given
// in swipeSense, so the tests hold for other sensitivities.
struct Touch : brawler_test::Fixture {
    double sense = 0;
    void SetUp() override {
        Fixture::SetUp();
        ASSERT_TRUE(game::config().mobile);
        sense = p->swipeSense;
        ASSERT_GT(sense, 0);
    }
    game::Weapon* W() { return brawler_test::WeaponOf(h); }
    void Down(double x, double y) {
        TouchDown(0, x, y);
        h.step();
    }
    void Move(double x, double y) {
        TouchMove(0, x, y);
        h.step();
    }
    void Up() {
        TouchUp(0);
        h.step();
    }
    // Waits until the strike, the roll and any jump are over, so the next gesture is not read
    // during the last one. The limit of 200 frames keeps a stuck move from hanging the test.
    void Settle() {
        h.stepUntil([&] { return W()->state != "strike" && p->roll <= 0 && p->onGround; }, 200);
        h.step(2);
    }
};

// The press itself turns the hero and strikes, while inputAct stays 0 until the finger lifts. The
// halves meet at x 640, so 300 is left and 980 is right.
TEST_F(Touch, ATapStrikesAtOnceAndGivesItsHalfsCodeOnRelease) {
    struct Case {
        double x;
        int act;
        double facing;
    };
    for (const Case& c : {Case{300, A::StrikeLeft, -1}, Case{980, A::StrikeRight, 1}}) {
        SCOPED_TRACE(c.act);
        W()->strikeType = "none";
        Down(c.x, 400);
        EXPECT_EQ(W()->strikeType, "strikeDefault");
        EXPECT_EQ(p->bdir, c.facing);
        EXPECT_EQ(p->inputAct, 0);
        Up();
        EXPECT_EQ(p->inputAct, c.act);
        Settle();
    }
}

TEST_F(Touch, AFlickFiresOneSwipePerTouchInTheDirectionOfTheWholeMove) {
    Down(900, 400);
    // One unit past the threshold, all within one frame, is the smallest move here that has to
    // count as a flick.
    Move(900 + sense + 1, 400);
    EXPECT_TRUE(p->swipeFired);
    EXPECT_EQ(p->inputAct, A::DashRight);
    EXPECT_EQ(W()->strikeType, "strikeFrontflip") << "a side swipe dashes";
    // The finger keeps moving fast: no second swipe during this touch.
    Move(900 + 3 * sense, 400 - 3 * sense);
    EXPECT_EQ(p->inputAct, 0);
    // The second move also went up by 3 * sense, so a second swipe would have shown as another
    // jump.
    EXPECT_EQ(p->jumpCount, 1) << "only the dash's own jump";
    Up();
    EXPECT_EQ(p->inputAct, 0) << "a release after a swipe is no tap";
}

// The half is the one where the touch began: rightwards from 300 or leftwards from 980 is a back
// flip, while rightwards from 980 leads away from the middle and dashes.
TEST_F(Touch, ASwipeTowardTheOtherHalfIsABackFlip) {
    struct Case {
        double from, to;
        bool backFlip;
    };
    for (const Case& c : {Case{300, 300 + sense + 1, true}, Case{980, 980 - sense - 1, true},
                          Case{980, 980 + sense + 1, false}}) {
        SCOPED_TRACE(c.from);
        Settle();
        h.step(60);  // past the dash's wait
        W()->strikeType = "none";
        Down(c.from, 400);
        // Cleared again because the press has just set strikeDefault; the value read below then
        // comes from the swipe.
        W()->strikeType = "none";
        Move(c.to, 400);
        EXPECT_EQ(W()->strikeType, c.backFlip ? "strikeBackflipUppercut" : "strikeFrontflip");
        EXPECT_EQ(p->backAndBack, c.backFlip);
        Up();
    }
}

TEST_F(Touch, VerticalFlicksJumpAndRoll) {
    Down(640, 400);
    // Screen y grows downwards, so a smaller y is an upward flick.
    Move(640, 400 - sense - 1);
    EXPECT_EQ(p->inputAct, A::Jump);
    EXPECT_EQ(p->jumpCount, 1);
    Up();
    Settle();
    Down(640, 300);
    Move(640, 300 + sense + 1);
    EXPECT_EQ(p->inputAct, A::Roll);
    EXPECT_TRUE(p->rolling);
    Up();
}

// Each frame moves half the threshold, and after four the finger is 2 * sense from its start. No
// swipe has fired, so distance alone is not enough; the lift then turns the same drag into a jump.
TEST_F(Touch, ASlowVerticalDragActsWhenTheFingerLifts) {
    Down(640, 500);
    for (int i = 1; i <= 4; ++i) {
        Move(640, 500 - i * sense / 2);
        EXPECT_FALSE(p->swipeFired);
        EXPECT_EQ(p->jumpCount, 0);
    }
    Up();
    EXPECT_EQ(p->inputAct, A::Jump);
    EXPECT_EQ(p->jumpCount, 1);
    // The release also clears the start position, so the next touch does not measure from this
    // one.
    EXPECT_DOUBLE_EQ(p->touch_y, 0);
}

TEST_F(Touch, ASlowSidewaysDragFiresNoSwipe) {
    Down(900, 400);
    // Lets the strike of the press finish while the finger stays down, so the dash time read next
    // is a settled value to compare with.
    Settle();
    const double dashAt = p->lastDashTime;
    for (int i = 1; i <= 4; ++i) Move(900 + i * sense / 2, 400);
    Up();
    EXPECT_FALSE(p->swipeFired);
    EXPECT_EQ(p->lastDashTime, dashAt);
    EXPECT_EQ(p->jumpCount, 0);
}

TEST_F(Touch, AHeldTouchShootsOnceItsCountPassesTwentyFive) {
    W()->rangedShotsMax = 1;
    Down(980, 400);
    // The press frame's count is cleared with every press, so the touch's
    // 27th frame is the first with a count above 25.
    int shotAt = -1;
    // Starts at 2 because Down has already run the touch's first frame. With that frame's count
    // cleared, frame f has a count of f - 1: 25 on frame 26, too few, and 26 on frame 27.
    for (int f = 2; f <= 40 && shotAt < 0; ++f) {
        h.step();
        if (p->inputAct == A::ShootRight) shotAt = f;
    }
    EXPECT_EQ(shotAt, 27);
    EXPECT_TRUE(p->longTouchUsed);
    Up();
    EXPECT_EQ(p->touchTime, 0);
}

TEST_F(Touch, TheTopRightCornerPausesUnlessTheHeroIsAtASpeaker) {
    // Inside the corner (the view's last 128 by 68 units) but beside the HUD's pause button.
    const double cx = 1180, cy = 20;
    Down(cx, cy);
    EXPECT_TRUE(game::GamePaused());
    EXPECT_FALSE(p->rightPress);
    Up();
    // Ends the pause of the first touch, or the second one would find the game paused already.
    game::GameSetState("gameRunning");
    h.step();
    // In Wait, the state of a character stopped at a stand or speaker, the corner gives way and
    // the touch reaches the hero.
    p->state = game::CharState::Wait;
    Down(cx, cy);
    EXPECT_FALSE(game::GamePaused());
    EXPECT_TRUE(p->rightPress) << "it is then a touch on the right half";
    Up();
}

TEST_F(Touch, ATouchOnTheHudsPauseButtonIsTheButtonsOnly) {
    W()->strikeType = "none";
    // The point (1240, 40) also lies inside the pause corner, so button and corner reader could
    // both take the touch.
    Down(1280 - 40, 40);
    EXPECT_TRUE(game::GamePaused()) << "paused once, by the button";
    EXPECT_FALSE(p->rightPress);
    EXPECT_EQ(W()->strikeType, "none");
    Up();
}

// Calls the one-half reader directly, with a finger already down. Index 0 owns the left half and
// index 1 the right; a touch in the other player's half leaves all the press flags unset.
TEST_F(Touch, OneHalfPerLocalPlayer) {
    struct Case {
        int index;
        double x;
        bool inside;
    };
    for (const Case& c : {Case{0, 300, true}, Case{0, 980, false}, Case{1, 980, true}, Case{1, 300, false}}) {
        SCOPED_TRACE(c.index * 10000 + c.x);
        Down(c.x, 400);
        // Down has already run a frame of the ordinary reader, so its press flags have to go
        // before the one-half reader is judged.
        game::PlayerInputReset(*p);
        p->backAndBack = false;
        p->index = c.index;
        EXPECT_EQ(game::ControlsSwipeSideCheck(*p), c.inside);
        EXPECT_EQ(p->mPress, c.inside);
        EXPECT_EQ(p->leftPress, c.inside) << "inside either half a press is a left press";
        EXPECT_FALSE(p->rightPress);
        // Back to the first player before any further step, so that the release and the settling
        // run as usual.
        p->index = 0;
        Up();
        Settle();
    }
}

}  // namespace
