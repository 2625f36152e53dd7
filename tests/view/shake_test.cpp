// Screen shake through the whole game: its setting, its strength rule and the
// jitter it puts on the view.
#include <gtest/gtest.h>

#include <cmath>

#include "core/save.h"
#include "support/harness.h"
#include "view/camera.h"

namespace {

using namespace game;

struct ShakeGame : ::testing::Test {
    test::Harness h;
    void SetUp() override { h.step(3); }
    // The view's offset from its unshaken corner after one frame.
    void Offsets(double& dx, double& dy) {
        h.step();
        dx = camera().camera.x - camera().left;
        dy = camera().camera.y - camera().top - camera().offsetY;
    }
};

TEST_F(ShakeGame, NoShakeWhileTheSettingIsOff) {
    CfgSet("cfgScreenShake", false);
    EXPECT_FALSE(CameraShake(40));
    EXPECT_EQ(camera().shake, 0);
    CfgSet("cfgScreenShake", eng::Value());  // never set reads as off
    EXPECT_FALSE(CameraShake(40));
    double dx, dy;
    Offsets(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

TEST_F(ShakeGame, StrongerRequestsWinAndBringTheirWeights) {
    CfgSet("cfgScreenShake", true);
    EXPECT_TRUE(CameraShake(30));
    EXPECT_TRUE(CameraShake(20, 1, 2));
    EXPECT_EQ(camera().shake, 30);
    EXPECT_EQ(camera().shakeVert, 1);
    CameraShake(40, 2, 3);
    CameraShake(40);  // not larger: ignored with its weights
    EXPECT_EQ(camera().shake, 40);
    EXPECT_EQ(camera().shakeHor, 2);
    EXPECT_EQ(camera().shakeVert, 3);
}

TEST_F(ShakeGame, JitterIsRightAndDownAndFadesOverTheAmount) {
    CfgSet("cfgScreenShake", true);
    CameraShake(30);
    for (int frame = 1; frame <= 31; ++frame) {
        double dx, dy;
        Offsets(dx, dy);
        double limit = std::floor((30 - frame) / 2.0 + 0.5) * 0.7 + 1e-9;
        EXPECT_GE(dx, 0) << frame;
        EXPECT_GE(dy, 0) << frame;
        EXPECT_LE(dx, limit) << frame;
        EXPECT_LE(dy, limit) << frame;
        if (frame >= 30) {
            EXPECT_EQ(dx, 0) << frame;
            EXPECT_EQ(dy, 0) << frame;
        }
    }
    EXPECT_EQ(camera().shake, 0);
}

}  // namespace
