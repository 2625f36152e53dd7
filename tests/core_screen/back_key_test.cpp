// The back key and the exit action: pause and resume, leaving a finished run.
#include <gtest/gtest.h>

#include "boot.h"
#include "core/back_key.h"
#include "core/config.h"
#include "core/game.h"
#include "core/transition.h"

using namespace game;
using screen_test::Booted;

namespace {

struct InGame : Booted {
    InGame() : Booted("back") {
        EXPECT_EQ(until("RoomGame"), 2);
        EXPECT_EQ(game::game().state, "gameRunning");
        // Let the splash cover lift so only new transitions are counted.
        for (int i = 0; i < 200 && w().count<Transition>() > 0; ++i) frame();
    }
};

}  // namespace

TEST(BackKey, PausesAndResumesARun) {
    InGame g;
    GameEscPressed();
    EXPECT_EQ(game::game().state, "gamePaused");
    GameEscPressed();
    EXPECT_EQ(game::game().state, "gameRunning");
    EXPECT_EQ(g.w().count<Transition>(), 0);
}

TEST(BackKey, DoesNothingWhileAnAdShowsButHidesTheBanner) {
    InGame g;
    config().showingAd = true;
    config().bannerVisible = true;
    GameEscPressed();
    EXPECT_EQ(game::game().state, "gameRunning");
    EXPECT_FALSE(config().bannerVisible);
    game::game().state = "gameOver";
    GameEscPressed();
    EXPECT_EQ(g.w().count<Transition>(), 0);
}

TEST(BackKey, LeavesAFinishedRunForTheMainScene) {
    InGame g;
    game::game().state = "gameOver";
    GameEscPressed();
    ASSERT_EQ(g.w().count<Transition>(), 1);
    Transition* t = g.w().first<Transition>();
    EXPECT_EQ(t->roomTo, "RoomMain");
    EXPECT_EQ(t->delayFfs, 0);
    EXPECT_TRUE(t->showLogo);
    EXPECT_FALSE(t->enter);
    // A second press before the scene changed does not start another change.
    GameEscPressed();
    EXPECT_EQ(g.w().count<Transition>(), 1);
    for (int f = 1; f <= 6; ++f) {
        g.frame();
        EXPECT_EQ(g.w().sceneName(), "RoomGame") << f;
    }
    g.frame();
    EXPECT_EQ(g.w().sceneName(), "RoomMain");
}

TEST(BackKey, OtherScenesAndTheMainSceneWithoutAnApp) {
    Booted b("scenes");
    ASSERT_EQ(b.w().sceneName(), "RoomSplash");
    GameEscPressed();  // nothing in the splash
    GameExitPressed();
    EXPECT_EQ(b.w().count<Transition>(), 1) << "only the splash's own transition";
    b.w().gotoScene("RoomMain");
    b.frame();
    ASSERT_EQ(b.w().sceneName(), "RoomMain");
    GameEscPressed();  // would end the process; a bare world has no app to end
    EXPECT_EQ(b.w().sceneName(), "RoomMain");
}

TEST(BackKey, ExitLeavesARunningRunAtOnce) {
    InGame g;
    GameExitPressed();
    ASSERT_EQ(g.w().count<Transition>(), 1);
    EXPECT_EQ(g.w().first<Transition>()->roomTo, "RoomMain");
    EXPECT_EQ(g.until("RoomMain", 10), 7);
}
