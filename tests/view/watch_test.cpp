// The ground layer's frame-rate watch and the camera's visible tile range.
#include <gtest/gtest.h>

#include "core/misc.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "view/camera.h"
#include "view/shadows.h"

namespace {

using namespace game;

// Pins down behaviour that depends on exact frame counts or view edges: the slow-device switch,
// the visible tile range, the sparkle ring's fade and the sizes in a blast chain. The frame-rate
// average is fed by hand through a free function, apart from the world, so the first test fills it
// with slow frames and ends by filling it with normal ones.
struct WatchWorld : ::testing::Test {
    eng::World w;
    Shadows* sh = nullptr;
    void SetUp() override {
        w.addScene({"RoomGame", 5120, 4096, nullptr});
        w.gotoSceneNow("RoomGame");
        w.create<Camera>(0, 0);
        w.create<Misc>(0, 0);
        sh = w.create<Shadows>(0, 0);
    }
};

TEST_F(WatchWorld, SlowDeviceSwitchesAtTheEleventhCheck) {
    for (int i = 0; i < 60; ++i) eng::NoteFrameTime(50);  // 20 frames a second
    ASSERT_NEAR(eng::FpsReal(), 20, 1e-9);
    for (int f = 1; f <= 301; ++f) w.step();
    EXPECT_EQ(sh->fpsFails, 0);
    EXPECT_EQ(sh->fpsLog[0], 60);
    // Ten failed checks fit in before step 410, and the one at that step is the eleventh, which
    // switches the mode.
    for (int f = 302; f <= 410; ++f) w.step();
    EXPECT_EQ(sh->fpsFails, 10);
    EXPECT_FALSE(sh->perfMode);
    w.step();  // frame 411: the check at step 410
    EXPECT_EQ(sh->fpsFails, 11);
    EXPECT_TRUE(sh->perfMode);
    EXPECT_EQ(sh->fpsAvg, 20);
    for (int f = 0; f < 30; ++f) w.step();
    EXPECT_EQ(sh->fpsFails, 11);  // the watch stops once the mode is on
    for (int i = 0; i < 60; ++i) eng::NoteFrameTime(1000.0 / 60);
}

TEST_F(WatchWorld, TileRangeStopsAtTheLastColumnAndInnerViewsSkipTheEdges) {
    // Entered again because the camera was created after the first entry; the tile counts come
    // from the scene start.
    w.gotoSceneNow("RoomGame");
    Camera& c = camera();
    EXPECT_EQ(c.xTileCount, 5);
    EXPECT_EQ(c.yTileCount, 4);
    c.camera = {4200, 1500, 1280, 720, 0};
    TilesUpdate();
    EXPECT_EQ(c.xTileFrom, 4);
    EXPECT_EQ(c.xTileTo, 5);
    EXPECT_TRUE(c.checkSides);
    c.camera = {1100, 1100, 1280, 720, 0};
    TilesUpdate();
    EXPECT_EQ(c.xTileFrom, 1);
    EXPECT_EQ(c.xTileTo, 3);
    EXPECT_EQ(c.yTileFrom, 1);
    // The bottom edge at 1820 / 1024 = 1.8 lies in row 1, and the end is one past that row.
    EXPECT_EQ(c.yTileTo, 2);
    EXPECT_FALSE(c.checkSides);
}

}  // namespace

#include "view/particles.h"

namespace {

using namespace game;

TEST(SparkleRing, HidesOnThe29thFrameThenFadesAfterFiveMore) {
    eng::World w;
    w.addScene({"RoomGame", 5120, 4096, nullptr});
    w.gotoSceneNow("RoomGame");
    auto* ring = w.create<ParticleCircle>(0, 0);
    for (int f = 1; f <= 28; ++f) {
        w.step();
        ASSERT_FALSE(ring->hide) << f;
    }
    w.step();
    EXPECT_TRUE(ring->hide);
    // Frames 30 to 34 hold full alpha; frame 35 takes the first 0.1.
    for (int f = 0; f < 5; ++f) w.step();
    EXPECT_EQ(ring->alpha, 1);
    w.step();
    EXPECT_NEAR(ring->alpha, 0.9, 1e-9);
}

TEST(BoomChildren, FullSizesOfEachRing) {
    eng::World w;
    w.addScene({"RoomGame", 5120, 4096, nullptr});
    w.gotoSceneNow("RoomGame");
    CreateParticleSystem();
    MakeBoom(500, 500, 3, 5);
    for (int i = 0; i < 5; ++i) w.step();
    int seen[4] = {};
    w.each<Boom>([&](Boom& b) {
        ++seen[b.child];
        // The first blast has child 0, which would be the divisor below.
        if (b.child == 0) return;
        double lo = 0.7 / b.child;
        // Ring 2, for example, has its full size from 0.35 up to but not including 1.35.
        EXPECT_GE(b.maxScale, lo);
        EXPECT_LT(b.maxScale, lo + 1);
        EXPECT_EQ(b.startScale, 0.2);
        EXPECT_EQ(b.maxChildren, 2);
    });
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 5);
    EXPECT_EQ(seen[2], 10);
    EXPECT_EQ(seen[3], 20);
}

}  // namespace
