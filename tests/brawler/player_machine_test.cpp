// The plain Player's own side-view machine: it finds the nearest target of
// its level, turns to it, walks there and stops at a shop stand or speaker.
#include <gtest/gtest.h>

#include <cmath>

#include "brawler/brawler_support.h"

namespace {

// Every test starts from a ready brawler scene with a shop stand and, 300 px to its left at the
// same height, a plain Player. SetUp steps once with both in place, so the walker's first frame
// has run before a test body starts.
struct Machine : ::testing::Test {
    test::Harness h;
    game::Player* walker = nullptr;
    game::Target* stand = nullptr;
    void SetUp() override {
        brawler_test::OpenReady(h);
        const double y = game::kSideViewLineY - 60;
        stand = h.world().create<game::Target>(game::kSideViewHeroX - 100, y);
        stand->targetType = "targetShop";
        walker = h.world().create<game::Player>(game::kSideViewHeroX - 400, y);
        walker->isGameRunning = true;
        h.step();
    }
};

TEST_F(Machine, IdleItFacesItsTargetAndStays) {
    const double x = walker->basex;
    // Turned away from the stand first, so that a bdir of 1 afterwards shows the machine turned it
    // back.
    walker->bdir = -1;
    h.step(30);
    EXPECT_EQ(walker->pursuit().target, stand->id());
    EXPECT_EQ(walker->bdir, 1);
    EXPECT_DOUBLE_EQ(walker->basex, x);
    EXPECT_EQ(walker->state, game::CharState::Idle);
}

TEST_F(Machine, ItWalksToAShopStandAndWaitsThere) {
    walker->state = game::CharState::Decide;
    h.step();
    EXPECT_EQ(walker->state, game::CharState::WalkToTarget) << "a shop stand is no enemy to approach";
    double top = 0;
    const int n = h.stepUntil([&] {
        // Sampled on each check, since the speed at the moment of waiting need not be the highest
        // one reached.
        top = std::max(top, walker->hSpeed);
        return walker->state == game::CharState::Wait;
    }, 300);
    ASSERT_GE(n, 0);
    EXPECT_DOUBLE_EQ(top, walker->hSpeedMax);
    EXPECT_TRUE(stand->engaged);
    EXPECT_LT(std::abs(walker->x - stand->x), stand->range);
    h.step(60);
    EXPECT_DOUBLE_EQ(walker->hSpeed, 0) << "it brakes to a stop at the stand";
}

TEST_F(Machine, ATargetOfAnotherLevelIsNotSought) {
    stand->level = 1;
    // The walker may already hold the stand from SetUp; if it were not cleared, the old id would
    // still exist and the check would say nothing about the search.
    walker->pursuitMut().target = {};
    h.step(5);
    EXPECT_FALSE(h.world().exists(walker->pursuit().target));
}

}  // namespace
