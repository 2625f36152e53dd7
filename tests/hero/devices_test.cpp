// Gamepad slots and the stick latch, and the touch joystick's dead zone,
// clamp, coasting and learning.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/level_control.h"
#include "characters/gamepad.h"
#include "characters/input_schemes.h"
#include "core/config.h"
#include "hero/hero_support.h"

namespace {

using eng::PadAxis;
using eng::input_feed::PadAxisSet;
using K = game::InputKey;

// Checks two analogue inputs from the fed device event to the hero's movement. Pad tests connect a
// pad after the boot and set stick axes, then ask the direction queries, which report a push once
// until the stick is centred. Touch tests put a finger down, drag it and lift it, and read the
// on-screen joystick's ratio, direction and knob along with the hero. The helpers feed an event
// and then step one frame, so frame counts in the tests include those steps.
TEST(Gamepads, WithoutAPadEveryReadIsFalse) {
    test::Harness h;
    h.step(5);
    EXPECT_FALSE(game::CanGamepad());
    EXPECT_FALSE(game::CanGamepad(0));
    EXPECT_EQ(game::GamepadCheck(), -1);
    EXPECT_FALSE(game::GamepadPressed(0, game::PadKey::FaceBottom));
    EXPECT_FALSE(game::GamepadReleased(0, game::PadKey::FaceBottom));
    EXPECT_FALSE(game::GamepadDirectionCheck(0, K::Up));
}

// The push must be strictly greater than the dead zone: 0.2 against 0.2 is false, 0.21 is true. Up
// is negative on the vertical axis, and an action without a direction, such as Confirm, is false
// even at full deflection.
TEST(Gamepads, AxisResultNeedsThePushBeyondTheDeadZone) {
    struct Case {
        K key;
        double h, v;
        bool want;
    };
    const Case cases[] = {
        {K::Up, 0, -0.3, true},    {K::Up, 0, -0.2, false}, {K::Down, 0, 0.5, true}, {K::Down, 0, -0.5, false},
        {K::Left, -0.21, 0, true}, {K::Right, 0.2, 0, false}, {K::Right, 1, 0, true}, {K::Confirm, 1, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::GamepadAxisInputResult(c.key, c.h, c.v, 0.2), c.want) << int(c.key) << " " << c.h << " " << c.v;
}

struct PadFixture : ::testing::Test {
    test::Harness h;
    void SetUp() override {
        hero_test::BootToHero(h);
        eng::input_feed::PadConnect(0, "test pad");
        // The pad is noticed during a frame, so this step has to come before the check on slot 0.
        h.step();
        ASSERT_TRUE(game::CanGamepad(0));
    }
    // Both axes are set before the step, so a diagonal arrives as one push and not as two.
    void Push(double x, double y) {
        PadAxisSet(0, PadAxis::LeftX, x);
        PadAxisSet(0, PadAxis::LeftY, y);
        h.step();
    }
};

TEST_F(PadFixture, TheStickLatchesOnceUntilItReturnsToTheCentre) {
    Push(-1, -1);  // up and left
    EXPECT_TRUE(game::GamepadDirectionCheck(0, K::Up));
    EXPECT_TRUE(game::GamepadDirectionCheck(0, K::Left));
    EXPECT_FALSE(game::GamepadDirectionCheck(0, K::Right));
    // The stick has not moved, yet the queries turn false: they answer for the frame of the push,
    // not for the time it is held.
    h.step();
    EXPECT_FALSE(game::GamepadDirectionCheck(0, K::Up));
    EXPECT_FALSE(game::GamepadDirectionCheck(0, K::Left));

    // Sweeping round without passing the centre reports nothing new.
    Push(0, -1);
    EXPECT_FALSE(game::GamepadDirectionCheck(0, K::Up));
    Push(0, 0);
    EXPECT_FALSE(game::GamepadDirectionCheck(0, K::Up));
    Push(0, -1);
    EXPECT_TRUE(game::GamepadDirectionCheck(0, K::Up));
}

TEST_F(PadFixture, AStickInsideTheDeadZoneMovesNothing) {
    auto* p = hero_test::Hero(h);
    const double x0 = p->basex;
    // 0.15 lies inside the dead zone, so 21 frames of it neither move the hero nor count as the
    // first input. A single frame at 0.5 does both jobs of setting the direction and ending the
    // hold.
    Push(0.15, 0);
    h.step(20);
    EXPECT_FALSE(p->rightCheck);
    EXPECT_DOUBLE_EQ(p->basex, x0);
    EXPECT_TRUE(game::levelControl()->firstLevelHold);
    Push(0.5, 0);
    EXPECT_TRUE(p->rightCheck);
    EXPECT_FALSE(game::levelControl()->firstLevelHold);
}

// Feeds one finger, number 0, and keeps pointers to the hero and the joystick found after the
// boot. A missing joystick fails the set-up, so no test body runs with a null stick.
struct StickFixture : ::testing::Test {
    test::Harness h;
    game::PlayerFighter* hero = nullptr;
    game::Joystick* stick = nullptr;
    void SetUp() override {
        hero = hero_test::BootToHero(h);
        stick = game::JoystickFind();
        ASSERT_NE(stick, nullptr);
    }
    void Touch(double x, double y) {
        eng::input_feed::TouchDown(0, x, y);
        h.step();
    }
    void Drag(double x, double y) {
        eng::input_feed::TouchMove(0, x, y);
        h.step();
    }
    void Lift() {
        eng::input_feed::TouchUp(0);
        h.step();
    }
};

TEST_F(StickFixture, AFarDragIsClampedToTheRimAndTheKnobEasesThere) {
    const double y0 = hero->basey;
    Touch(400, 400);
    const double cx = stick->x, cy = stick->y;
    EXPECT_DOUBLE_EQ(stick->touchRatio, 0);
    // The finger is 300 px from the centre, but the distance stops at 80, which is ratio 1. The
    // centre does not follow the finger.
    Drag(400, 100);  // straight up, far past the rim
    EXPECT_DOUBLE_EQ(stick->touchDistance, 80);
    EXPECT_DOUBLE_EQ(stick->touchRatio, 1);
    EXPECT_DOUBLE_EQ(stick->normaldir, 90);
    EXPECT_EQ(stick->x, cx);
    EXPECT_EQ(stick->y, cy);
    double want = 0;
    for (int i = 0; i < 6; ++i) {
        // The knob closes 40 percent of its gap to the rim each frame: -32, then -51.2, then
        // -62.72. Drag has already run the first of these frames, so the loop checks before it
        // steps.
        want += (-80 - want) * 0.4;
        EXPECT_NEAR(stick->joyy, want, 1e-9);
        EXPECT_NEAR(stick->joyx, 0, 1e-9);
        h.step();
    }
    EXPECT_LT(hero->basey, y0);  // the hero runs up the field
    EXPECT_DOUBLE_EQ(hero->movementDir, 90);
}

TEST_F(StickFixture, ASmallDeflectionIsADeadZoneAndTheHeroStaysPut) {
    Touch(400, 400);
    // One pixel against a reach of 80 gives a ratio above zero yet under a tenth, which does not
    // move the hero.
    Drag(401, 400);
    ASSERT_GT(stick->touchRatio, 0);
    ASSERT_LE(stick->touchRatio, 0.1);
    const double x0 = hero->basex, y0 = hero->basey;
    h.step(30);
    EXPECT_DOUBLE_EQ(hero->steer().mSpeed, 0);
    EXPECT_DOUBLE_EQ(hero->basex, x0);
    EXPECT_DOUBLE_EQ(hero->basey, y0);
    EXPECT_FALSE(game::levelControl()->firstLevelHold);  // touching still counts as the first input
}

TEST_F(StickFixture, LiftedFromFullDeflectionItCoastsTenFrames) {
    Touch(400, 400);
    Drag(700, 400);
    ASSERT_DOUBLE_EQ(stick->touchRatio, 1);
    // Fed directly because Lift would also step a frame, and the loop counts from the first frame
    // after the release.
    eng::input_feed::TouchUp(0);
    for (int i = 1; i <= 10; ++i) {
        h.step();
        EXPECT_FALSE(stick->touching);
        EXPECT_NEAR(stick->touchRatio, 1 - 0.1 * i, 1e-9) << i;
    }
    // An exact comparison: the tenth step must land on zero itself, and the frame after must not
    // go below it.
    EXPECT_EQ(stick->touchRatio, 0);
    h.step();
    EXPECT_EQ(stick->touchRatio, 0);
}

TEST_F(StickFixture, TheControlsAreLearnedOnThe121stFramePastHalfOverSeparateTouches) {
    Touch(400, 400);
    Drag(700, 400);  // frame 1 past half
    h.step(59);      // 60
    Lift();
    h.step(5);
    // The coasting stick is still above half for a few frames after the lift, at 0.9, 0.8 and so
    // on, but the total stays at 60. Time counts while the finger is down, and it is kept between
    // touches.
    EXPECT_EQ(stick->totalTouchTime, 60);
    Touch(400, 400);  // the centre moves here; not yet past half
    Drag(700, 400);   // 61
    h.step(59);       // 120
    EXPECT_FALSE(stick->learned);
    EXPECT_FALSE(game::levelControl()->learnedTheControls);
    h.step();  // 121
    EXPECT_TRUE(stick->learned);
    EXPECT_TRUE(game::levelControl()->learnedTheControls);
}

}  // namespace
