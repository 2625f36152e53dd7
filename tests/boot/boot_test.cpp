// From the splash scene into a running arena, and the run-state machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "arena/level_control.h"
#include "characters/character.h"
#include "combat/projectile.h"
#include "core/config.h"
#include "core/game.h"
#include "core/log.h"
#include "support/harness.h"

namespace {

using test::Harness;

// Gives the index of the first log line that contains the text, or -1 when there is none. Lines
// are stored in order, so comparing two indices tells which event was logged first.
int IndexOfLog(const std::string& text) {
    const auto& lines = game::LogLines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return int(i);
    return -1;
}

TEST(Boot, SplashLeadsIntoARunningHeldArena) {
    Harness h;
    h.step(200);
    auto d = h.dump();
    EXPECT_EQ(d.get("room").str(), "RoomGame");
    EXPECT_EQ(d.get("game").get("state").str(), "gameRunning");
    EXPECT_EQ(d.get("game").get("mode").str(), "modeDemo");
    EXPECT_EQ(d.get("entities").get("LevelControl").num(), 1);
    EXPECT_TRUE(d.get("levelControl").get("firstLevelHold").truthy());
    int splash = IndexOfLog("ROOM START: RoomSplash");
    int arena = IndexOfLog("ROOM START: RoomGame");
    // Both lines must be found before they are compared: a missing splash line would give -1 and
    // pass as earlier than the arena.
    ASSERT_GE(splash, 0);
    ASSERT_GE(arena, 0);
    EXPECT_LT(splash, arena);
    EXPECT_TRUE(game::config().initialized);
}

TEST(Boot, SameSeedGivesTheSameDump) {
    // The harness is destroyed when the lambda returns, so the second run starts from a new one
    // and only the dump's text is carried over.
    auto run = [] {
        Harness h;
        h.step(150);
        auto d = h.dump();
        d.erase("log");  // log lines carry no randomness but may carry timings
        return d.dump();
    };
    EXPECT_EQ(run(), run());
}

TEST(Boot, PersistentPartsSurviveTheSceneChange) {
    Harness h;
    h.step(200);
    // A count of exactly 1 catches both a part lost in the scene change and one created a second
    // time.
    for (const char* k : {"Config", "Camera", "Misc", "Game", "Shadows", "Network"})
        EXPECT_EQ(h.dump().get("entities").get(k).num(), 1) << k;
}

TEST(RunState, ExperienceTable) {
    auto t = game::GameXpTable(30);
    // The size is asserted first because the checks below index up to t[29].
    ASSERT_EQ(t.size(), 30u);
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[1], 50);
    EXPECT_EQ(t[2], 152);
    EXPECT_EQ(t[3], 290);
    EXPECT_EQ(t[6], 880);
    EXPECT_EQ(t[29], 10935);
}

TEST(RunState, PauseToggleAndItsFailures) {
    Harness h;
    h.step(200);
    ASSERT_TRUE(game::GameRunning());
    EXPECT_TRUE(game::GamePause());
    EXPECT_TRUE(game::GamePaused());
    // GamePause is a toggle: the second call resumes the run, and it returns true for both
    // directions.
    EXPECT_TRUE(game::GamePause());
    EXPECT_TRUE(game::GameRunning());
    game::GamePauseSilent();
    EXPECT_TRUE(game::GamePaused());
    game::GameUnpause();
    EXPECT_TRUE(game::GameRunning());
    EXPECT_EQ(game::game().context, 2);
    // Once the run is over the toggle returns false and leaves the state alone.
    game::GameSetState("gameOver");
    EXPECT_FALSE(game::GamePause());
    EXPECT_TRUE(game::GameState("gameOver"));
    game::GameUnpause();  // nothing outside a pause
    EXPECT_TRUE(game::GameState("gameOver"));
}

TEST(RunState, RestartStartsAFreshRunInTheGeneralMode) {
    Harness h;
    h.step(200);
    // The id is kept instead of a pointer, since the restart replaces this controller and its
    // number can still be compared afterwards.
    eng::Handle firstLc = game::levelControl()->id();
    game::GameRestart();
    // The null test comes first because there may be no controller while the scenes change. A
    // negative result means the condition was not met within 600 frames.
    ASSERT_GE(h.stepUntil([&] { return game::levelControl() && game::levelControl()->id().number() != firstLc.number(); }, 600), 0);
    ASSERT_TRUE(game::levelControl());
    EXPECT_NE(game::levelControl()->id().number(), firstLc.number());
    EXPECT_EQ(game::game().mode, "modeGeneral");
    EXPECT_EQ(game::game().MID, "default");
    EXPECT_TRUE(h.logHas("Unable to find a mode: default"));
    // The new controller must have replaced the old one, not joined it.
    EXPECT_EQ(h.world().count<game::LevelControl>(), 1);
}

TEST(Config, InputDelayRunsOutAfterTenFramesOfEachScene) {
    Harness h;
    // Stops on the first frame that shows the arena, because the countdown starts with the scene
    // and a few more frames would spoil the exact values below.
    ASSERT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame"; }), 0);
    // Reset at the scene start; ten begin-frames count it down.
    for (int i = 0; i < 10; ++i) {
        // Read before the step, so the loop sees 10 down to 1 and the tenth step brings 0.
        EXPECT_EQ(game::config().inputDelay, 10 - i);
        h.step();
    }
    EXPECT_EQ(game::config().inputDelay, 0);
    // Further frames must leave it at 0 and not take it below.
    h.step(5);
    EXPECT_EQ(game::config().inputDelay, 0);
}

}  // namespace

namespace {

TEST(RunState, ResetGoesBackThroughTheSplashWithoutDoublingThePersistentParts) {
    test::Harness h;
    h.step(200);
    game::GameReset();
    h.step(2);
    int splashes = 0;
    for (const auto& l : game::LogLines()) splashes += l.find("ROOM START: RoomSplash") != std::string::npos;
    // One line comes from the boot and one from the reset.
    EXPECT_EQ(splashes, 2);
    // The scene name alone is not enough: the wait also asks for a level controller, so the arena
    // is set up before the parts are counted.
    ASSERT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame" && game::levelControl(); }, 600), 0);
    for (const char* k : {"Config", "Camera", "Misc", "Game", "Shadows", "Network"})
        EXPECT_EQ(h.dump().get("entities").get(k).num(), 1) << k;
}

}  // namespace


namespace {

// Pausing stands every moving part still; resuming lets them go again.
TEST(RunState, PauseReachesEveryProjectileAndCharacter) {
    test::HarnessOptions o;
    o.script = "250 key down D\n550 key up D\n";  // after the opening plane has landed
    test::Harness h(o);
    // The run goes on until a first shot is in the air, since the checks on projectiles need at
    // least one.
    ASSERT_GE(h.stepUntil([&] { return h.world().count<game::Projectile>() > 0; }, 1500), 0);
    ASSERT_TRUE(game::GamePause());
    int chars = 0, shots = 0;
    // No frame is stepped between the pause and these checks, so the flags must be set within the
    // GamePause call itself.
    h.world().each<game::Character>([&](game::Character& c) { EXPECT_FALSE(c.isGameRunning); ++chars; });
    h.world().each<game::Projectile>([&](game::Projectile& p) { EXPECT_TRUE(p.isPaused); ++shots; });
    // Without these two counts the loops above would also pass with nothing to visit.
    EXPECT_GT(chars, 1);
    EXPECT_GT(shots, 0);
    ASSERT_TRUE(game::GamePause());
    h.world().each<game::Character>([&](game::Character& c) { EXPECT_TRUE(c.isGameRunning); });
    h.world().each<game::Projectile>([&](game::Projectile& p) { EXPECT_FALSE(p.isPaused); });
}

TEST(RunState, SilentPauseRemovesEveryShotAndOpensNoMenu) {
    test::HarnessOptions o;
    o.script = "250 key down D\n550 key up D\n";  // after the opening plane has landed
    test::Harness h(o);
    ASSERT_GE(h.stepUntil([&] { return h.world().count<game::Projectile>() > 0; }, 1500), 0);
    game::GamePauseSilent();
    // One frame is stepped before counting, so that the removal of the shots can take effect.
    h.step();
    EXPECT_TRUE(game::GamePaused());
    // The ordinary pause keeps the shots and marks them paused; the silent one leaves none to
    // resume.
    EXPECT_EQ(h.world().count<game::Projectile>(), 0);
    game::GameUnpause();
    EXPECT_EQ(game::game().context, 2);
    EXPECT_TRUE(game::GameRunning());
}

}  // namespace
