// The shared physics step, frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/character.h"
#include "characters/field_world.h"

namespace {

using namespace game;
using fieldtest::FieldWorld;

// Drives CharStep on one character in a bare world and checks speed, position and flags after each
// call. The character is made on the first call of c(), at (400, 300) and on the ground, and later
// calls return that same one, so moves can be counted from x = 400. The tests call CharStep
// directly instead of stepping the world, so one call stands for one frame. Each test has its own
// fixture, so no state carries over.
struct StepWorld : FieldWorld {
    Character& c() {
        if (!ch) {
            ch = &Make<Character>(400, 300);
            ch->onGround = true;
        }
        return *ch;
    }
    Character* ch = nullptr;
};

TEST_F(StepWorld, FrozenCharacterKeepsItsSpeedsAndPosition) {
    Character& k = c();
    // A freeze holds both the easing and the move, yet the step still clears justLanded, so that
    // flag does not survive into the next frame.
    k.defenceMut().freeze = 3;
    k.hSpeed = 2;
    k.put(&Steering::thSpeed, 2);
    k.justLanded = true;
    CharStep(k);
    EXPECT_EQ(k.hSpeed, 2);
    EXPECT_EQ(k.basex, 400);
    EXPECT_FALSE(k.justLanded);
    EXPECT_EQ(k.step, 0);
}

TEST_F(StepWorld, SpeedEasesByAccelAndSettlesExactlyOnTheTarget) {
    Character& k = c();
    k.put(&Steering::thSpeed, 3);
    // The speed eased towards is 3 x 0.3 = 0.9. At the default accel of 0.1 eight steps reach 0.8
    // and the ninth arrives, where the test compares exactly instead of within a tolerance.
    k.armouryMut().eSpeedMod = 0.3;
    for (int i = 1; i <= 8; ++i) {
        CharStep(k);
        EXPECT_NEAR(k.hSpeed, 0.1 * i, 1e-9) << i;
    }
    CharStep(k);
    EXPECT_EQ(k.hSpeed, 3 * 0.3);  // exactly the target, no drift past it
    CharStep(k);
    EXPECT_EQ(k.hSpeed, 3 * 0.3);
}

TEST_F(StepWorld, SpeedDelayHoldsTheEasingButNotTheMove) {
    Character& k = c();
    k.hSpeed = 1;
    k.put(&Steering::thSpeed, 3);
    // Five steps at the held speed of 1 move x from 400 to 405; the sixth is the first to add 0.1.
    k.steerMut().speedDelay = 5;
    for (int i = 0; i < 5; ++i) CharStep(k);
    EXPECT_EQ(k.hSpeed, 1);
    EXPECT_EQ(k.basex, 405);
    CharStep(k);
    EXPECT_NEAR(k.hSpeed, 1.1, 1e-9);
}

TEST_F(StepWorld, PinStopsThePlaneMoveAndCountsDownWhenSteered) {
    Character& k = c();
    k.hSpeed = 2;
    k.pin = 2;
    CharStep(k);
    EXPECT_EQ(k.basex, 400);
    EXPECT_EQ(k.pin, 2);  // plane mode leaves the pin alone
    // Steered movement counts the pin down, but the step that lowers it from 2 to 1 still does not
    // move the character.
    k.steerMut().movement = 1;
    CharStep(k);
    EXPECT_EQ(k.pin, 1);
    EXPECT_EQ(k.basex, 400);
}

TEST_F(StepWorld, PlaneKnockbackShrinksAndEnds) {
    Character& k = c();
    k.kb = true;
    k.put(&Steering::thSpeed, 2);
    // The speed drops 0.25 a step, so the eighth brings it from 2 to 0 with kb still set. Only the
    // following step, which starts at 0, clears kb.
    for (int i = 1; i <= 8; ++i) {
        CharStep(k);
        EXPECT_DOUBLE_EQ(k.steer().thSpeed, 2 - 0.25 * i) << i;
        EXPECT_TRUE(k.kb) << i;
    }
    CharStep(k);
    EXPECT_FALSE(k.kb);

    // a spin still going without the rig's tilt keeps the speed tied to the spin
    k.kb = true;
    k.roll = 90;
    k.rollSpeed = 6;
    k.put(&Posture::autoAngle, false);
    CharStep(k);
    EXPECT_EQ(k.steer().thSpeed, -3);
    EXPECT_TRUE(k.kb);
}

TEST_F(StepWorld, HomingTurnsTheShortWayAtMostTurnSpeed) {
    Character& k = c();
    k.steerMut().movement = 1;
    k.steerMut().homing = true;
    k.steerMut().turnSpeed = 5;
    k.direction = 0;
    // From 0 to 350 is 10 degrees downwards, not 350 upwards: the direction wraps to 355, reaches
    // 350 on the second step and then stays.
    k.steerMut().targetDir = 350;
    CharStep(k);
    EXPECT_DOUBLE_EQ(k.direction, 355);
    CharStep(k);
    EXPECT_DOUBLE_EQ(k.direction, 350);
    CharStep(k);
    EXPECT_DOUBLE_EQ(k.direction, 350);
}

TEST_F(StepWorld, PlayerIsClampedIntoTheCameraStops) {
    auto& p = Make<Character>(50, 300);
    p.isPlayer = true;
    p.steerMut().respectBounds = true;
    p.onGround = true;
    p.hSpeed = 0;
    camera().leftStop = 92;
    camera().rightStop = 1000;
    CharStep(p);
    EXPECT_EQ(p.basex, 92);
    p.basex = 1200;
    // Heading outwards at 3, the player is put back on the stop and also loses its speed.
    p.hSpeed = 3;
    CharStep(p);
    EXPECT_EQ(p.basex, 1000);
    EXPECT_EQ(p.hSpeed, 0);
    // With both stops at 0 there is no clamping, so x = 5000 is kept.
    camera().leftStop = camera().rightStop = 0;
    p.basex = 5000;
    CharStep(p);
    EXPECT_EQ(p.basex, 5000);
}

TEST_F(StepWorld, JumpLiftsAtOnceAndLandsOnTheNextStep) {
    Character& k = c();
    int landings = 0;
    k.tumbleMut().onLandCallback = [&](Character&) { ++landings; };
    // The jump applies its speed once by itself, 300 to 294, before a step has run. The landing
    // callback must fire once over both calls.
    RigJump(k, -6, 0);
    EXPECT_EQ(k.basey, 294);
    EXPECT_EQ(k.jumpCount, 1);
    EXPECT_FALSE(k.onGround);
    CharStep(k);
    EXPECT_EQ(k.basey, 288);  // moved by v once more
    EXPECT_TRUE(k.onGround);
    EXPECT_TRUE(k.justLanded);
    EXPECT_EQ(k.vSpeed, 0);
    EXPECT_EQ(landings, 1);
    EXPECT_DOUBLE_EQ(k.altitude, 0 - 58 - 288);
}

TEST_F(StepWorld, StopMovingBrakesOrClearsTheTarget) {
    Character& k = c();
    k.steerMut().usetSpeed = false;
    // Without usetSpeed the brake works on hSpeed itself, 0.1 a call. What is left here is less
    // than one brake, so it ends at exactly 0 and the call returns true.
    k.hSpeed = 0.05;
    EXPECT_TRUE(StopMoving(k));
    EXPECT_EQ(k.hSpeed, 0);
    k.hSpeed = 0.5;
    EXPECT_FALSE(StopMoving(k));
    EXPECT_DOUBLE_EQ(k.hSpeed, 0.4);
    k.steerMut().usetSpeed = true;
    k.put(&Steering::thSpeed, 3);
    EXPECT_FALSE(StopMoving(k));
    EXPECT_EQ(k.steer().thSpeed, 0);
}

TEST_F(StepWorld, GrabThrowableHooksItAndTheCarrierPlacesIt) {
    auto& grabber = Make<fieldtest::Still>(100, 100);
    Character& t = c();
    GrabThrowable(grabber, t);
    EXPECT_EQ(t.hookedTo, grabber.id());
    EXPECT_EQ(t.hookedAngle, 30);
    EXPECT_EQ(t.hookedLen, 40);
    EXPECT_EQ(t.state, 3);
    EXPECT_TRUE(grabber.appearance().hideWeapon);
    EXPECT_EQ(grabber.armoury().throwable, t.id());
    // The hook's angle and length give the place: about 34.6 right of the grabber and 20 above it,
    // y growing downwards.
    CharStep(t);
    EXPECT_NEAR(t.basex, 100 + 40 * std::cos(M_PI / 6), 1e-9);
    EXPECT_NEAR(t.basey, 100 - 40 * std::sin(M_PI / 6), 1e-9);
    // Once the carrier is gone, the next step drops the hook instead of keeping a dead handle.
    w.destroy(&grabber);
    CharStep(t);
    EXPECT_TRUE(t.hookedTo.none());
}

}  // namespace
