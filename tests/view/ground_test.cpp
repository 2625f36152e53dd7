// Blood decals age on the ground layer; performance mode and the frame-rate watch.
#include <gtest/gtest.h>

#include "characters/character.h"
#include "core/misc.h"
#include "engine/world.h"
#include "view/camera.h"
#include "view/shadows.h"

namespace {

using namespace game;

// Checks the ground layer's blood decals, performance mode, scene rule and destination mark
// through one shadow object in the arena scene. Decals live in that object's vector and are aged
// by direct update calls or by a world step, while free functions change its fields without being
// handed it. A second scene lets tests leave the arena and see what stops or clears.
struct GroundWorld : ::testing::Test {
    eng::World w;
    Shadows* sh = nullptr;
    void SetUp() override {
        w.addScene({"RoomGame", 5120, 4096, nullptr});
        w.addScene({"RoomMain", 1280, 720, nullptr});
        w.gotoSceneNow("RoomGame");
        w.create<Camera>(0, 0);
        w.create<Misc>(0, 0);
        sh = w.create<Shadows>(0, 0);
    }
};

TEST_F(GroundWorld, DecalGrowsHoldsItsLifeThenShrinksAway) {
    Blood b = BloodCreate(10, 20, 10);
    b.scaleTarget = 1.6;
    sh->bloods.push_back(b);
    for (int f = 1; f <= 7; ++f) {
        BloodUpdate();
        EXPECT_FALSE(sh->bloods[0].scaled) << f;
    }
    BloodUpdate();  // frame 8: 0.1 + 8 * 0.2 >= 1.6
    EXPECT_TRUE(sh->bloods[0].scaled);
    for (int f = 9; f <= 17; ++f) BloodUpdate();
    // Life starts to count after the growth ends: nine updates, frames 9 to 17, take it from 10 to
    // 1, and the tenth hides the decal.
    EXPECT_EQ(sh->bloods[0].life, 1);
    EXPECT_FALSE(sh->bloods[0].hide);
    BloodUpdate();
    EXPECT_TRUE(sh->bloods[0].hide);
    int frames = 0;
    // The limit of 40 turns a decal that never leaves into a failed test instead of an endless
    // loop.
    while (!sh->bloods.empty() && frames < 40) {
        BloodUpdate();
        ++frames;
    }
    EXPECT_TRUE(sh->bloods.empty());
    EXPECT_NEAR(frames, 18, 1);  // 1.7 shrinks by 0.1 a frame, then the removal
    EXPECT_EQ(sh->bloodCount, 0);
}

TEST_F(GroundWorld, SplatsFollowTheBloodSwitchAndTheSceneEndClearsThem) {
    BloodSplat(5, 5);
    ASSERT_EQ(sh->bloods.size(), 1u);
    const Blood& b = sh->bloods[0];
    EXPECT_GE(b.life, 60);
    EXPECT_LE(b.life, 180);
    EXPECT_EQ((b.life % 6), 0);
    EXPECT_GE(b.index, 0);
    EXPECT_LE(b.index, 5);
    sh->drawBlood = false;
    BloodSplat(5, 5);
    EXPECT_EQ(sh->bloods.size(), 1u);
    w.step();
    EXPECT_EQ(sh->bloodCount, 1);  // old decals still age
    w.gotoSceneNow("RoomMain");
    EXPECT_TRUE(sh->bloods.empty());
}

TEST_F(GroundWorld, PerformanceModeTurnsShadowsBloodAndTrailsOff) {
    // Created first, because the mode call is expected to switch this player's trail.
    auto* p = w.create<PlayerFighter>(100, 100);
    PerformanceModeSet(true);
    EXPECT_TRUE(sh->perfMode);
    EXPECT_FALSE(sh->drawShadows);
    EXPECT_FALSE(sh->drawBlood);
    EXPECT_EQ(sh->drawDropsMax, 50);
    EXPECT_FALSE(p->movementTrail);
    PerformanceModeSet(false);
    EXPECT_EQ(sh->drawDropsMax, 200);
    EXPECT_TRUE(p->movementTrail);
}

TEST_F(GroundWorld, GroundLayerWorksOnlyInTheArenaScene) {
    w.step();
    EXPECT_EQ(sh->step, 1);
    w.gotoSceneNow("RoomMain");
    camera().camera = {10, 20, 1280, 720, 0};
    w.step();
    // The counter stays at 1, which shows the layer's own work did not run in this scene.
    EXPECT_EQ(sh->step, 1);
    EXPECT_EQ(sh->vLeft, camera().vLeft);  // the view copy runs everywhere
}

TEST_F(GroundWorld, DestinationMarkGoesToTheClickTarget) {
    auto* p = w.create<PlayerFighter>(100, 100);
    p->xMouseTarget = 300;
    p->yMouseTarget = 400;
    // Takes the player's mouse target, not its position at 100, 100.
    DestMarkerShow();
    EXPECT_TRUE(sh->drawDest);
    EXPECT_EQ(sh->xDest, 300);
    EXPECT_EQ(sh->scaleDest, 0.2);
    DestMarkerHide();
    EXPECT_FALSE(sh->drawDest);
}

}  // namespace
