// Zoom easing, the follow point and the world-edge tile range of the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/character.h"
#include "core/misc.h"
#include "engine/world.h"
#include "view/camera.h"

namespace {

using namespace game;

// Steps a small engine world and compares the camera's zoom, follow point, view copy and tile
// range with hand-worked numbers. The base fixture enters the arena scene before it creates the
// camera, so a test that needs the camera's scene-start work has to enter the scene again. A
// second fixture chains ids: the camera tracks the follow point, which tracks a walker. Tests
// write fields, run a frame or call one update directly, then read the result.
struct CameraWorld : ::testing::Test {
    eng::World w;
    void SetUp() override {
        w.addScene({"RoomGame", 5120, 4096, nullptr});
        w.addScene({"RoomOther", 1280, 720, nullptr});
        w.gotoSceneNow("RoomGame");
        w.create<Camera>(0, 0);
        w.create<Misc>(0, 0);
    }
    Camera& cam() { return camera(); }
};

// Each frame closes 3% of the gap, so the first goes from 0.5 to 0.53 and the target is never met
// exactly. The easing ends when the zoom rounds to 150 percent, within 0.005 of 1.5.
TEST_F(CameraWorld, ZoomEasesUntilItRoundsToTheTarget) {
    cam().zoom = 0.5;
    cam().zoomTo = 1.5;
    int zoomingFrames = 0;
    bool stopped = false;
    for (int i = 0; i < 400; ++i) {
        double before = cam().zoom, widthBefore = cam().camera.w;
        w.step();
        if (cam().zooming) {
            ASSERT_FALSE(stopped) << "zoom resumed at frame " << i;
            ++zoomingFrames;
            EXPECT_NEAR(cam().zoom, before + (1.5 - before) * 0.03, 1e-12);
            EXPECT_NE(cam().camera.w, widthBefore);
        } else {
            stopped = true;
            EXPECT_EQ(cam().zoom, before);
        }
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(std::round(cam().zoom * 100), 150);
    EXPECT_LT(1.5 - cam().zoom, 0.005);
    EXPECT_GT(zoomingFrames, 100);
}

// The gap of 0.6 shrinks by a factor of 0.97 a frame: after 157 frames the zoom is about 1.09497,
// which rounds to 109, and frame 158 takes it past 1.095.
TEST_F(CameraWorld, OpeningZoomOutTo1Point1Takes158Frames) {
    cam().zoom = 0.5;
    cam().zoomTo = 1.1;
    int frames = 0;
    for (int i = 0; i < 400; ++i) {
        w.step();
        frames += cam().zooming;
    }
    EXPECT_EQ(frames, 158);
    EXPECT_GT(cam().zoom, 1.095);
    EXPECT_LT(cam().zoom, 1.1);
}

TEST_F(CameraWorld, ViewRectangleIsCopiedAtTheBeginFrame) {
    cam().camera = {100, 200, 1400, 800, 0};
    CameraUpdate();
    EXPECT_EQ(cam().vLeft, 100);
    EXPECT_EQ(cam().vTop, 200);
    EXPECT_EQ(cam().vRight, 1500);
    EXPECT_EQ(cam().vBottom, 1000);
    EXPECT_EQ(cam().vCenter, 800);
    EXPECT_EQ(cam().vMiddle, 600);
}

// Walks right 10 px a frame and keeps its drawn position on its ground position.
class Walker : public Character {
    SURVIVOR_KIND(Walker, Character)
public:
    void onStep() override {
        basex += 10;
        x = basex;
        y = basey;
    }
};

struct FollowWorld : CameraWorld {
    Walker* hero = nullptr;
    TrackBall* ball = nullptr;
    void SetUp() override {
        CameraWorld::SetUp();
        cam().trackPaddWidth = 850;
        cam().trackPaddHeight = 400;
        hero = w.create<Walker>(2000, 2000);
        ball = w.create<TrackBall>(2000, 2000);
        ball->track = hero->id();
        cam().track = ball->id();
    }
};

TEST_F(FollowWorld, SnapFollowPointLeadsTheViewByOneFrame) {
    w.step();
    for (int i = 0; i < 20; ++i) {
        double heroBefore = hero->x;
        w.step();
        // The view uses the walker's place before this step, while the follow point already has
        // the new one.
        EXPECT_DOUBLE_EQ(cam().camera.x, heroBefore - cam().camera.w / 2) << i;
        EXPECT_DOUBLE_EQ(ball->x, hero->x);
    }
    EXPECT_EQ(cam().zoomTo, 1.1);
}

TEST_F(FollowWorld, FighterTypeEasesAheadOfTheWalk) {
    w.step();
    w.step();
    ball->type = TrackMode::Fighter;
    hero->steerMut().mSpeed = 5;
    hero->steerMut().horMoveDir = 1;
    double bx = ball->x;
    w.step();
    // After two frames both stand at 2020; the walker goes to 2030, the target is 2280, and the
    // point moves 260 * 0.045 = 11.7.
    EXPECT_NEAR(ball->x, bx + (hero->basex + 250 - bx) * 0.045, 1e-9);
    EXPECT_EQ(cam().zoomTo, 1.5);
    // the view eases by 0.15 toward the follow point
    double left = cam().left, pointX = ball->x;
    w.step();
    EXPECT_NEAR(cam().left, left + (pointX - cam().camera.w / 2 - left) * 0.15, 1e-9);
}

TEST_F(FollowWorld, WaitHoldsThePointStillThenItEases) {
    ball->type = TrackMode::Eased;
    ball->wait = 5;
    for (int i = 0; i < 5; ++i) {
        w.step();
        EXPECT_EQ(ball->x, 2000) << i;
    }
    w.step();
    EXPECT_GT(ball->x, 2000);
}

TEST_F(FollowWorld, TargetsStopAtTheFollowBounds) {
    hero->basex = hero->x = 100;
    hero->basey = hero->y = 5000;
    ball->type = TrackMode::Snap;
    hero->basex = 100 - 10;  // the walker adds 10 back
    w.step();
    // x 100 is raised to the 850 padding; y 5000 is cut to 4096 - 400 = 3696.
    EXPECT_EQ(ball->x, 850);
    EXPECT_EQ(ball->y, 4096 - 400);
}

TEST_F(CameraWorld, ArenaSceneStartSizesTheWorldTilesAndGround) {
    // Leaving and coming back runs the scene start with the camera present.
    w.gotoSceneNow("RoomOther");
    w.gotoSceneNow("RoomGame");
    EXPECT_EQ(cam().gameRight, 5120);
    EXPECT_EQ(cam().gameBottom, 4096);
    EXPECT_EQ(cam().sideCount, 27);
    // Fits tiles of 1024 px: 5120 / 1024 = 5 and 4096 / 1024 = 4.
    EXPECT_EQ(cam().xTileCount, 5);
    EXPECT_EQ(cam().yTileCount, 4);
    EXPECT_EQ(cam().groundCellsW, 32);
    EXPECT_EQ(cam().groundCellsH, 26);
    for (uint8_t cell : cam().groundCells) {
        ASSERT_GE(cell, 1);
        ASSERT_LE(cell, 18);
    }
    EXPECT_TRUE(cam().tiled);

    // a view whose left edge is in column 4 and passes the right edge
    cam().camera = {4200, 1500, 1400, 800, 0};
    TilesUpdate();
    // 4200 / 1024 floors to 4; the right edge at 5600 would need a sixth column, so the end stays
    // at the count, 5.
    EXPECT_EQ(cam().xTileFrom, 4);
    EXPECT_EQ(cam().xTileTo, 5);
    EXPECT_TRUE(cam().checkSides);
    // wholly inside the inner tiles
    cam().camera = {1100, 1100, 1400, 800, 0};
    TilesUpdate();
    EXPECT_EQ(cam().xTileFrom, 1);
    EXPECT_EQ(cam().xTileTo, 3);
    EXPECT_FALSE(cam().checkSides);
}

// The camera goes with the world that owns it: a world made after it is
// gone has none until it makes its own.
TEST(CameraLife, GoesWithItsWorld) {
    {
        eng::World first;
        first.create<Camera>(0, 0);
        ASSERT_TRUE(CameraExists());
    }
    EXPECT_FALSE(CameraExists());
    eng::World later;
    EXPECT_FALSE(CameraExists());
    Camera* own = later.create<Camera>(0, 0);
    ASSERT_TRUE(CameraExists());
    // Comparing addresses shows that the lookup found the new camera rather than a leftover of the
    // first world.
    EXPECT_EQ(&camera(), own);
}

}  // namespace
