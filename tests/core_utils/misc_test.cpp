// The frame clock through a bare world, at exact frames.
#include <gtest/gtest.h>

#include <cmath>

#include "core/misc.h"
#include "engine/world.h"

namespace {

class Plain : public eng::Entity {
    SURVIVOR_KIND(Plain, eng::Entity)
};

struct MiscWorld : ::testing::Test {
    eng::World w;
    void SetUp() override {
        w.addScene({"RoomA", 1280, 720, nullptr});
        w.addScene({"RoomB", 1280, 720, nullptr});
        w.gotoSceneNow("RoomA");
        w.create<game::Misc>(0, 0);
    }
    // Advances the bare world by whole frames; nothing else moves the counter, so tests can name
    // exact frames.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) w.step();
    }
};

TEST_F(MiscWorld, OscillatorsFollowTheCounter) {
    auto& m = game::misc();
    EXPECT_EQ(m.step, 0);
    EXPECT_EQ(m.sin01, 0);
    for (int frame : {1, 16, 40, 63, 100}) {
        // The listed frames are absolute, so the steps taken are the differences: 1, 15, 24, 23
        // and 37. The list must stay in ascending order.
        Steps(frame - m.step);
        ASSERT_EQ(m.step, frame);
        EXPECT_DOUBLE_EQ(m.sin01, std::sin(frame * 0.1)) << frame;
        EXPECT_DOUBLE_EQ(m.sin03, std::sin(frame * 0.3)) << frame;
        EXPECT_DOUBLE_EQ(m.sin01abs, std::fabs(std::sin(frame * 0.1))) << frame;
        EXPECT_DOUBLE_EQ(m.boxBounce, std::sin(frame * 0.1) * 0.05) << frame;
    }
    EXPECT_LT(m.sin01, 0);  // frame 100: the absolute value differs from the signed one
    EXPECT_GT(m.sin01abs, 0);
}

TEST_F(MiscWorld, OnlySin03SlowsWithTheWorldSpeed) {
    auto& m = game::misc();
    // Set before the first step, so all ten frames run at half speed: the argument of sin03 is 10
    // * 0.3 * 0.5 = 1.5, while that of sin01 stays 10 * 0.1 = 1.0.
    m.spd = 0.5;
    Steps(10);
    EXPECT_DOUBLE_EQ(m.sin03, std::sin(10 * 0.3 * 0.5));
    EXPECT_DOUBLE_EQ(m.sin01, std::sin(1.0));
    EXPECT_EQ(m.spdMin, 0.2);
    EXPECT_EQ(m.spdChange, 0.05);
}

TEST_F(MiscWorld, SceneStartRestartsTheCounterAndMiscPersists) {
    auto& m = game::misc();
    w.create<Plain>(0, 0);
    Steps(25);
    m.sndLastPunch = 20;
    w.gotoSceneNow("RoomB");
    ASSERT_TRUE(game::MiscExists());
    // The same address shows that Misc was carried over and not made anew, while the Plain entity
    // made beside it is gone after the scene change. Its counter and sndLastPunch still go back to
    // 0.
    EXPECT_EQ(&game::misc(), &m);
    EXPECT_EQ(w.count<Plain>(), 0);
    EXPECT_EQ(m.step, 0);
    EXPECT_EQ(m.sndLastPunch, 0);
    Steps(1);
    EXPECT_EQ(m.step, 1);
}

TEST(MiscAccess, AbsentMiscIsReportedNotInvented) {
    // This world never gets a Misc, so the access has to throw instead of creating one.
    eng::World w;
    EXPECT_FALSE(game::MiscExists());
    EXPECT_THROW(game::misc(), std::logic_error);
}

}  // namespace
