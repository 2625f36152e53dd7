// The end-of-frame pass and the in-view marks, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "characters/character.h"
#include "characters/field_world.h"
#include "engine/random.h"

namespace {

using namespace game;
using fieldtest::FieldWorld;
using fieldtest::Still;

TEST_F(FieldWorld, HeightStaysOrClearsOnTheGround) {
    Still& c = Make(400, 300);
    Passes(c, 1);
    EXPECT_EQ(c.altitude, 0);
    EXPECT_EQ(c.altSpeed, 0);
    // A height and speed below 0 while on the ground are set back to 0 without counting as a
    // landing.
    c.altitude = -3;
    c.altSpeed = -1;
    Passes(c, 1);
    EXPECT_EQ(c.altitude, 0);
    EXPECT_EQ(c.altSpeed, 0);
    EXPECT_FALSE(c.justLanded);
}

// The height moves by the speed, which then drops by 0.4. Fifteen frames give 15 * 6 - 0.4 * 105 =
// 48 and a speed of 0; frame 31 brings the sum back to 0.
TEST_F(FieldWorld, LaunchedCharacterPeaksAt48AndLandsOnTheFrameItReachesTheGround) {
    Still& c = Make(400, 300);
    c.altSpeed = 6;
    Passes(c, 15);
    EXPECT_NEAR(c.altitude, 48, 1e-9);
    EXPECT_DOUBLE_EQ(c.y, 300 - c.altitude);
    int frame = 15;
    double before = c.altitude;
    while (!c.justLanded && frame < 100) {
        before = c.altitude;
        Passes(c, 1);
        ++frame;
    }
    // One frame either way, because the rounding of repeated 0.4 steps decides whether frame 31
    // ends at or just above the ground.
    EXPECT_NEAR(frame, 31, 1);
    EXPECT_GT(before, 0);
    EXPECT_LE(c.altitude, 0);  // the landing frame keeps the height it reached
    // Only the pass after the landing clears the height, so anything reading the landing frame may
    // see it slightly below 0.
    Passes(c, 1);
    EXPECT_EQ(c.altitude, 0);
}

TEST_F(FieldWorld, DeadBodyBouncesOnceThenLandsFlat) {
    Still& c = Make(400, 300);
    c.dead = true;
    c.tumbleMut().deadBounce = true;
    c.altitude = 5;
    // Chosen to reach the ground in one pass: 5 - 8 = -3.
    c.altSpeed = -8;
    Passes(c, 1);
    EXPECT_TRUE(c.justLanded);
    EXPECT_FALSE(c.tumble().deadBounce);
    // The pull comes before the bounce: -8 - 0.4 = -8.4, turned round at 0.6 of its size, is 5.04.
    EXPECT_NEAR(c.altSpeed, 5.04, 1e-9);
    // The flag has to be down for the loop to notice the second landing; still set, it would end
    // the loop before any pass.
    c.justLanded = false;
    int frames = 0;
    while (!c.justLanded && frames < 100) {
        Passes(c, 1);
        ++frames;
    }
    EXPECT_TRUE(c.justLanded);
    EXPECT_LT(c.altSpeed, 0);  // second landing: no bounce
}

// Neither the pull nor the speed acts on a flying character, although altSpeed is 3; only the
// drawn y is still worked out, 300 - 40 = 260.
TEST_F(FieldWorld, FlyingKeepsItsHeight) {
    Still& c = Make(400, 300);
    c.flying = true;
    c.altitude = 40;
    c.altSpeed = 3;
    Passes(c, 5);
    EXPECT_EQ(c.altitude, 40);
    EXPECT_EQ(c.altSpeed, 3);
    EXPECT_EQ(c.y, 260);
}

TEST_F(FieldWorld, HitBoxIsMirroredByTheFacingAndComputedOutOfView) {
    Still& c = Make(400, 300);
    c.bdir = -1;
    // Only the sideways offset follows the facing: 400 - 10 = 390 across, but 300 - 20 = 280 down.
    // The aim point is the centre of the box.
    c.traitsMut().hbx = 10;
    c.traitsMut().hby = -20;
    Passes(c, 1, false);
    EXPECT_EQ((c.hbLeft + c.hbRight) / 2, 390);
    EXPECT_EQ((c.hbTop + c.hbBottom) / 2, 280);
    EXPECT_EQ(c.hbRight - c.hbLeft, 70);
    EXPECT_EQ(c.xAimAt, 390);
    EXPECT_EQ(c.yAimAt, 280);
}

TEST_F(FieldWorld, ProtectionTimersCountOnlyInView) {
    Still& c = Make(400, 300);
    c.god = 10;
    c.kbCooldown = 2;
    c.dmgCooldown = 1;
    // Four passes would have emptied both short timers, so the unchanged values show that nothing
    // counts out of view.
    Passes(c, 4, false);
    EXPECT_EQ(c.god, 10);
    EXPECT_EQ(c.kbCooldown, 2);
    Passes(c, 3, true);
    EXPECT_EQ(c.god, 7);
    // Three passes on a timer of 2 leave 0 and not -1.
    EXPECT_EQ(c.kbCooldown, 0);
    EXPECT_EQ(c.dmgCooldown, 0);
}

TEST_F(FieldWorld, BlinkEndsAtOnceWhenTheCharacterLeavesTheView) {
    Still& c = Make(400, 300);
    // The character's own colour, which has to return when the blink is cut short after one pass.
    c.appearanceMut().blendColor = 0x123456;
    EffectsRigFlash(c, 0x0000FF, 5, 7);
    EXPECT_EQ(c.imageBlend, 0x0000FF);
    Passes(c, 1, false);
    EXPECT_FALSE(c.flashing);
    EXPECT_EQ(c.imageBlend, 0x123456);
}

// Depth is -10000 - basey - altitude + depthAdjust, so 40 of height outweighs one unit of ground:
// -11040 against -11001.
TEST_F(FieldWorld, DepthFollowsGroundAndHeight) {
    Still& a = Make(400, 1000);
    Still& b = Make(400, 1001);
    a.altitude = 40;
    a.flying = true;  // hold the height for the comparison
    a.inView = b.inView = true;
    CharsEndStep();
    EXPECT_EQ(a.depth, -10000 - 1000 - 40);
    EXPECT_EQ(b.depth, -10000 - 1001);
    EXPECT_EQ(b.depth - a.depth, 39);
    a.traitsMut().depthAdjust = 50;
    a.inVehicle = false;
    b.inVehicle = true;
    // Would give -12000 if the pass still set it; the old -11001 shows that a character in a
    // vehicle keeps its depth.
    b.basey = 2000;
    a.inView = b.inView = true;
    CharsEndStep();
    EXPECT_EQ(a.depth, -10000 - 1000 - 40 + 50);
    EXPECT_EQ(b.depth, -10000 - 1001);  // in a vehicle: left alone
}

TEST_F(FieldWorld, ViewMarksAreStrictOnTheWidenedEdgeAndCounted) {
    // camera view at (0, 0) 1280 x 720: widened edges -128 and 1408, -128 and 848
    Still& onEdge = Make(1408, 300);
    // One unit inside both the right edge at 1408 and the lower edge at 848, while the other two
    // stand exactly on an edge and are left out.
    Still& inside = Make(1407, 847);
    Still& above = Make(300, -128);
    Passes(onEdge, 1, false);  // drawn positions from the ground positions
    CharsCheckBounds();
    EXPECT_FALSE(onEdge.inView);
    EXPECT_TRUE(inside.inView);
    EXPECT_FALSE(above.inView);
    EXPECT_EQ(camera().enemiesInView, 1);
}

TEST_F(FieldWorld, SingleViewTestHasNoTopEdge) {
    Still& c = Make(300, -5000);
    // No pass has run to place the character, so the drawn position that the test reads is set by
    // hand.
    c.x = 300;
    c.y = -5000;
    CharCheckBounds(c);
    // Far above the view and still marked, whereas CharsCheckBounds refuses a character at the
    // upper edge.
    EXPECT_TRUE(c.inView);
    EXPECT_TRUE(c.appearance().inBounds);
}

TEST_F(FieldWorld, DeadEnemyBlinksAfter60PassesAndGoesOnThe91st) {
    // Unlike the protection timers, the count of a dead body goes on out of view, so both runs end
    // on the same pass.
    for (bool inView : {true, false}) {
        Still& c = Make(400, 300);
        eng::Handle h = c.id();
        c.dead = true;
        Passes(c, 60, inView);
        EXPECT_FALSE(c.flashing);
        Passes(c, 1, inView);  // deadTime 61
        // Pass 61 starts the countdown at 30. The 29 passes that follow leave 1, and the 91st uses
        // it up.
        EXPECT_EQ(c.tumble().selfDestruct, 30);
        Passes(c, 29, inView);
        ASSERT_TRUE(w.exists(h)) << inView;
        c.inView = inView;
        // Called directly, and from here on the test uses only the handle, since the character may
        // no longer be touched once it is removed.
        CharsEndStep();  // the 91st pass
        EXPECT_FALSE(w.exists(h)) << inView;
        w.step();  // let the removal settle
    }
}

TEST_F(FieldWorld, DeadPlayersAndKeptBodiesStay) {
    Still& p = Make(400, 300);
    // A plain Still with the flag set: it is isPlayer that keeps the body, not the type.
    p.isPlayer = true;
    p.dead = true;
    Still& k = Make(500, 300);
    k.dead = true;
    k.put(&Tumble::keepTheBody, true);
    // More than twice the 91 passes after which another dead body goes.
    for (int i = 0; i < 200; ++i) {
        p.inView = k.inView = true;
        CharsEndStep();
    }
    EXPECT_EQ(p.tumble().deadTime, 200);
    EXPECT_EQ(p.tumble().selfDestruct, 0);
    EXPECT_EQ(k.tumble().selfDestruct, 0);
}

TEST_F(FieldWorld, CactusRemovedWithoutSproutsWhenSpawningIsOff) {
    Still& c = Make(400, 300);
    c.ID = "enemyCactus";
    c.dead = true;
    // One pass from removal, which skips the long wait after death.
    c.put(&Tumble::selfDestruct, 1);
    eng::Handle h = c.id();
    c.inView = true;
    CharsEndStep();
    EXPECT_FALSE(w.exists(h));
    w.step();
    // Counts every Character after a step, so sprouts made by the removal would show up here.
    EXPECT_EQ(w.count<Character>(), 0);
}

// Both passes leave out the deactivated and the destroyed, wherever they
// stand in the crowd, first and last included.
TEST_F(FieldWorld, PassesSkipTheDeactivatedAndTheDestroyedInALongCrowd) {
    std::vector<Still*> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(&Make(400 + i, 300));
    // Leaves out the two ends and 3, 10, 17, 24, 31 and 38, eight of the 40. The odd ones are
    // destroyed and the even ones deactivated, four of each.
    auto skipped = [](int i) { return i % 7 == 3 || i == 0 || i == 39; };
    for (int i = 0; i < 40; ++i) {
        Still& c = *crowd[size_t(i)];
        c.x = c.y = -5000;  // out of view until the pass places it
        c.inView = false;
        c.basex = 400 + i;
        c.basey = 300;
        if (!skipped(i)) continue;
        if (i % 2) w.destroy(&c);
        else w.deactivate(&c);
    }
    CharsEndStep();
    CharsCheckBounds();
    int inView = 0;
    for (int i = 0; i < 40; ++i) {
        const Still& c = *crowd[size_t(i)];
        SCOPED_TRACE(i);
        // A skipped character keeps the -5000 given above, so neither its place nor its mark was
        // touched.
        EXPECT_EQ(c.x, skipped(i) ? -5000 : 400 + i);
        EXPECT_EQ(c.inView, !skipped(i));
        inView += !skipped(i);
    }
    // Has to equal the 32 that were left active, so the skipped ones are not counted either.
    EXPECT_EQ(camera().enemiesInView, inView);
}

// The pass inside a whole frame: the ground layer runs it in the arena scene only.
TEST_F(FieldWorld, GroundLayerRunsThePassInTheArenaScene) {
    MakeShadows();
    Still& c = Make(400, 300);
    c.altSpeed = 2;
    // A whole world frame instead of a direct call, so it also covers the bounds check that sets
    // inView.
    Steps(1);
    EXPECT_TRUE(c.inView);
    // Exactly one pass: 2 up, with the pull reducing only the speed. A second pass in the frame
    // would give 3.6.
    EXPECT_DOUBLE_EQ(c.altitude, 2);
    EXPECT_EQ(c.depth, -10000 - 300 - 2);
    EXPECT_EQ(shadows().step, 1);
}

}  // namespace
