// The end of a run (countdown, game-over screen, revive, restart, leave), the
// kill counter and statistics rows, and the pause menu.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "online/online.h"
#include "support/harness.h"
#include "support/landing.h"
#include "support/scripted_platform.h"
#include "support/ui_press.h"
#include "ui/ui.h"
#include "view/view.h"
#include "view/popups.h"

namespace {

using game::Button;

// Steps until the hero has landed and play is on, removes the landing crate, then lets 120 frames
// pass so that the input delay has run out before a test presses anything. A failed ASSERT leaves
// only this helper, as it does in any gtest subroutine.
void BootToRun(test::Harness& h) {
    ASSERT_GE(h.stepUntil([&] { return test::HeroLanded(h.world()) && game::GameRunning(); }, 1500), 0);
    test::NoLandingCrate(h.world());
    h.step(120);
    ASSERT_LE(game::config().inputDelay, 0);
}

// The key is down for exactly one step. The release is fed without a step of its own, so the game
// meets it in the caller's next step.
void Tap(test::Harness& h, int key) {
    eng::input_feed::KeyDown(key);
    h.step();
    eng::input_feed::KeyUp(key);
}

// Matches the beginning of a bubble's text, so a message may go on after the given words. Bubbles
// that are already hiding do not count.
bool Said(test::Harness& h, const std::string& text) {
    bool found = false;
    h.world().each<game::ChatBubble>([&](game::ChatBubble& b) {
        if (!b.hide && b.text.rfind(text, 0) == 0) found = true;
    });
    return found;
}

// Needed before a Said check when an earlier bubble could hold the same words; otherwise the old
// one would satisfy the new check.
void ClearBubbles(test::Harness& h) {
    h.world().each<game::ChatBubble>([&](game::ChatBubble& b) { h.world().destroy(&b, false); });
}

// Looked up afresh on each call, since a restart replaces the hero and a kept pointer would go
// stale. Gives null while there is no hero.
game::PlayerFighter* Hero() { return eng::W().first<game::PlayerFighter>(); }

// The IDs of the visible buttons of the first panel that is not hiding.
std::vector<std::string> PanelButtons() {
    std::vector<std::string> ids;
    game::Menu* m = nullptr;
    eng::W().each<game::Menu>([&](game::Menu& p) {
        // The exact kind is compared, so a type derived from Menu is passed over, and the first
        // match is kept.
        if (!m && !p.hide && p.kind() == game::Menu::StaticKind()) m = &p;
    });
    // No standing panel gives an empty list, which the tests read as "the row is gone".
    if (!m) return ids;
    for (eng::Handle h : m->items)
        if (auto* b = eng::W().get<Button>(h)) ids.push_back(b->ID);
    return ids;
}

// The countdown takes 150 frames and 200 are allowed. A hero has to exist at the call, because the
// result of Hero() is used unchecked.
void DieAndWaitForScreen(test::Harness& h) {
    game::PlayerDie(*Hero());
    ASSERT_GE(h.stepUntil([] { return game::GameState("gameOver"); }, 200), 0);
}

// ---------------------------------------------------------------- end of run

class EndOfRun : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each one boots its own harness and run.
    void SetUp() override { BootToRun(h); }
    test::Harness h;
};

TEST_F(EndOfRun, TheCountdownAfterTheHerosDeathEndsTheRunOnItsLastFrame) {
    game::PlayerDie(*Hero());
    // Frame 149 must still be in play and frame 150 must end the run, which pins the countdown to
    // the exact frame.
    ASSERT_EQ(game::levelControl()->endGameIn, 150);
    h.step(149);
    EXPECT_TRUE(game::GameRunning());
    EXPECT_EQ(h.world().count<game::MenuScore>(), 0u);
    h.step();
    EXPECT_TRUE(game::GameState("gameOver"));
    EXPECT_EQ(h.world().count<game::MenuScore>(), 1u);
    EXPECT_EQ(h.world().count<game::MenuStats>(), 1u);
    EXPECT_EQ(PanelButtons(), (std::vector<std::string>{"btnItemSelectMenu", "btnRevive", "btnRestart"}));
    Button* revive = game::ButtonById("btnRevive");
    ASSERT_TRUE(revive);
    EXPECT_TRUE(revive->focused);
    EXPECT_EQ(h.world().count<game::Turret>(), 0u);
}

// No step is taken between GameEnd and the reading of the file, so both the new best and the save
// have to be written within the call itself.
TEST_F(EndOfRun, TheSaveOnDiskHoldsTheNewBestBeforeTheNextFrame) {
    game::StatRunSet("enemiesKilled", 987);
    game::GameEnd("gameOver");
    EXPECT_EQ(game::StatBest("enemiesKilled"), 987);
    std::ifstream in(h.dataDir() + "/survivor.json");
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_NE(ss.str().find("987"), std::string::npos);
}

TEST_F(EndOfRun, StillLivingCharactersStopAndLoseTheirPendingSelfDestruct) {
    game::PlayerFighter* hero = Hero();
    // The hero is alive here. These values are made nonzero first, so the zeros below can only
    // come from GameEnd.
    hero->put(&game::Tumble::selfDestruct, 40);
    hero->flashTimes = 5;
    hero->hSpeed = 6;
    game::GameEnd("gameOver");
    EXPECT_EQ(hero->state, 11);
    EXPECT_EQ(hero->tumble().selfDestruct, 0);
    EXPECT_EQ(hero->flashTimes, 0);
    EXPECT_EQ(hero->hSpeed, 0);
}

// The revive limit is tested before the advertisement: with 2 used the answer is about the missing
// ad, with 3 it is a plain refusal. In both cases the run stays over.
TEST_F(EndOfRun, ReviveIsRefusedOnceThreeRevivesAreUsedAndWithoutAnAdvertisement) {
    DieAndWaitForScreen(h);
    struct Case {
        double used;
        const char* says;
    } cases[] = {
        {0, "Sorry, no ads are available"},
        {2, "Sorry, no ads are available"},
        {3, "Player can't be revived"},
        {4, "Player can't be revived"},
    };
    for (const Case& c : cases) {
        game::StatRunSet("revivesUsed", c.used);
        ClearBubbles(h);
        Button* revive = game::ButtonById("btnRevive");
        ASSERT_TRUE(revive);
        // No frame passes between the cases, so the button's ignore value is cleared by hand
        // before it is activated again.
        revive->ignore = 0;
        game::ButtonActivated(*revive);
        EXPECT_TRUE(Said(h, c.says)) << c.used;
        EXPECT_TRUE(game::GameState("gameOver")) << c.used;
    }
}

TEST_F(EndOfRun, RestartStartsANewRunInTheGeneralModeWithItsFreePoint) {
    DieAndWaitForScreen(h);
    h.step(40);
    Button* restart = game::ButtonById("btnRestart");
    ASSERT_TRUE(restart);
    game::ButtonActivated(*restart);
    // The mark is set in the same call as the press, before the new run has been built.
    EXPECT_TRUE(game::game().isRestart);
    ASSERT_GE(h.stepUntil([&] { return test::HeroLanded(h.world()) && game::GameRunning(); }, 1500), 0);
    EXPECT_EQ(game::GameMode(), "modeGeneral");
    ASSERT_TRUE(Hero());
    EXPECT_FALSE(Hero()->dead);
    // The screen is swept away with the old run.
    h.step(60);
    EXPECT_EQ(h.world().count<game::MenuScore>(), 0u);
}

// Checks the whole way of a real click: the box as the dump reports it, the mouse feed, the
// button, the restart. The other restart test calls ButtonActivated directly and skips the first
// two.
TEST_F(EndOfRun, APressOnTheRestartBoxOfTheDumpStartsANewRun) {
    DieAndWaitForScreen(h);
    h.step(60);
    eng::Value d = h.dump();
    const eng::Value& els = d.get("ui").get("elements");
    // -1 means the button was not found, which the ASSERT below catches before the mouse is moved.
    double cx = -1, cy = -1;
    for (size_t i = 0; i < els.size(); ++i) {
        const eng::Value& e = els.at(i);
        if (e.get("ID").str() != "btnRestart") continue;
        // The dump gives a box by its corner and size, so half the size is added to aim at the
        // centre.
        cx = e.get("x").num() + e.get("w").num() / 2;
        cy = e.get("y").num() + e.get("h").num() / 2;
    }
    ASSERT_GE(cx, 0);
    // Move, press and release each get a frame of their own, so the button can see the pointer
    // over it before the press and the press before the release.
    eng::input_feed::MouseMove(cx, cy);
    h.step();
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step();
    EXPECT_TRUE(h.logHas("ButtonActivated / btnRestart"));
    ASSERT_GE(h.stepUntil([&] { return test::HeroLanded(h.world()) && game::GameRunning(); }, 1500), 0);
    EXPECT_EQ(game::GameMode(), "modeGeneral");
    EXPECT_TRUE(game::game().isRestart);
}

// The game-over screen's Outfits button opens the wardrobe as the pause
// menu's does; closing it (the close tab, or the back key) builds the
// game-over screen again.
TEST_F(EndOfRun, ThePressedOutfitsButtonOpensTheWardrobeAndClosingItBringsTheScreenBack) {
    // Both ways of closing run in one session. The revive at the end of each round puts the game
    // back in play, so that the next round can die again.
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "closed by the back key" : "closed by the close tab");
        DieAndWaitForScreen(h);
        h.step(60);
        // The total carries over from the first round to the second, so the check is for one more
        // than before and not for a fixed number.
        const double opens = game::StatTotal("shopOpens");
        ASSERT_TRUE(test::ClickElement(h, "btnItemSelectMenu"));
        EXPECT_TRUE(h.logHas("ButtonActivated / btnItemSelectMenu"));
        EXPECT_FALSE(h.logHas("Button ID is missing: btnItemSelectMenu"));
        ASSERT_TRUE(h.dump().get("ui").get("wardrobe").get("open").truthy()) << "the wardrobe did not open";
        EXPECT_EQ(game::StatTotal("shopOpens"), opens + 1);
        EXPECT_TRUE(game::GameState("gameOver"));
        // The game is still in its gameOver state while the panel is gone, so the state alone does
        // not tell whether the buttons stand.
        EXPECT_TRUE(PanelButtons().empty()) << "the screen makes way for the wardrobe";
        h.step(30);
        if (byBackKey) {
            Tap(h, eng::KeyEscape);
        } else {
            ASSERT_TRUE(test::ClickElement(h, "btnClose"));
        }
        h.step(30);
        EXPECT_FALSE(h.dump().get("ui").get("wardrobe").get("open").truthy());
        EXPECT_TRUE(game::GameState("gameOver"));
        EXPECT_EQ(PanelButtons(), (std::vector<std::string>{"btnItemSelectMenu", "btnRevive", "btnRestart"}));
        EXPECT_GE(h.world().count<game::MenuScore>(), 1u);
        // Revive the hero for the next round.
        game::PlayerRevive(*Hero());
        h.step(30);
        ASSERT_TRUE(game::GameRunning());
    }
}

// The restart's mark outlives the start of its run. It is still there 60 frames later, and only a
// start by GameStartMode takes it away, at once and without a step.
TEST_F(EndOfRun, AStartThatIsNotARestartClearsTheRestartMark) {
    game::GameRestart();
    EXPECT_TRUE(game::game().isRestart);
    ASSERT_GE(h.stepUntil([] { return game::GameRunning() && game::levelControl(); }, 600), 0);
    h.step(60);
    game::GameStartMode("zun_survival");
    EXPECT_FALSE(game::game().isRestart);
}

TEST_F(EndOfRun, TheBackKeyOnTheGameOverScreenLeavesForTheMainMenu) {
    DieAndWaitForScreen(h);
    h.step(40);
    // From this screen the back key leaves the run altogether; with the wardrobe open it only
    // closes the wardrobe.
    Tap(h, eng::KeyEscape);
    ASSERT_GE(h.stepUntil([] { return eng::W().sceneName() == "RoomMain"; }, 300), 0);
}

TEST_F(EndOfRun, TheDumpShowsTheCounterAndTheRows) {
    game::StatRunSet("enemiesKilled", 12);
    DieAndWaitForScreen(h);
    // Long enough for the counter to finish: 12 kills go up by 1 every four frames, about 48
    // frames after the opening freeze.
    h.step(120);
    eng::Value d = h.dump();
    const eng::Value& go = d.get("gameOver");
    ASSERT_TRUE(go.isRecord());
    EXPECT_EQ(go.get("score").get("target").num(), 12);
    EXPECT_EQ(go.get("score").get("count").num(), 12);
    EXPECT_EQ(go.get("rows").size(), 6u);
    // The run ended before wave 10, so its row has no time to show and prints question marks.
    EXPECT_EQ(go.get("rows").at(1).get("label").str(), "WAVE 10");
    EXPECT_EQ(go.get("rows").at(1).get("value").str(), "???");
}

// With a rewarded video loaded on the scripted ad network.
class EndOfRunAds : public ::testing::Test {
protected:
    void SetUp() override {
        BootToRun(h);
        p.ads.setLoaded(platform::AdKind::RewardedVideo, true);
        ASSERT_TRUE(game::AdsHasRewardedVideo());
    }
    // Declared before the harness, so the scripted platform is built first and destroyed last, and
    // is in place for as long as the harness lives.
    test::ScriptedPlatform p;
    test::Harness h;
};

// Three rounds use up the allowed revives. In the fourth a video is still loaded, so the refusal
// comes from the limit and not from a missing advertisement.
TEST_F(EndOfRunAds, AnAdvertisedReviveBringsTheRunBackAndTheFourthIsRefused) {
    for (int round = 1; round <= 4; ++round) {
        DieAndWaitForScreen(h);
        h.step(40);
        ClearBubbles(h);
        Button* revive = game::ButtonById("btnRevive");
        ASSERT_TRUE(revive) << round;
        game::ButtonActivated(*revive);
        if (round == 4) {
            EXPECT_TRUE(Said(h, "Player can't be revived")) << round;
            EXPECT_TRUE(game::GameState("gameOver"));
            break;
        }
        p.ads.setLoaded(platform::AdKind::RewardedVideo, true);
        // The reward alone brings the hero back, one step later. The dismissal is sent only after
        // that has been checked.
        p.ads.emit(platform::AdEventType(platform::AdKind::RewardedVideo, "OnReward"));
        h.step();
        EXPECT_TRUE(game::GameRunning()) << round;
        EXPECT_FALSE(Hero()->dead) << round;
        p.ads.emit(platform::AdEventType(platform::AdKind::RewardedVideo, "OnDismissed"));
        h.step(60);
        // Loaded again for the next round, so that each press of Revive finds a video ready.
        p.ads.setLoaded(platform::AdKind::RewardedVideo, true);
        EXPECT_EQ(h.world().count<game::MenuScore>(), 0u) << round;
    }
}

// ---------------------------------------------------------------- kill counter

class KillCounter : public ::testing::Test {
protected:
    void SetUp() override { BootToRun(h); }
    // Builds a counter without ending a run. The speed is a fiftieth of the target rounded up, and
    // at least 1: 73 gives 2, 500 gives 10 and 0 gives 1. No target therefore needs more than 50
    // steps.
    game::MenuScore& Make(double target, double best) {
        auto* s = h.world().create<game::MenuScore>(0, 0);
        s->countTarget = target;
        s->bestCount = best;
        s->countSpeed = std::max(std::ceil(target / 50), 1.0);
        return *s;
    }
    test::Harness h;
};

// The best is marked when a step brings the count level with it or past it. A target of 20 against
// a best of 20 is marked on the last step, and 500 against 100 at the tenth. A target of 0 takes
// no step and is never marked.
TEST_F(KillCounter, CountsEveryFourthFrameByItsSpeedAndMarksTheBest) {
    struct Case {
        double target, best;
        double speed;
        bool best_marked;
    } cases[] = {
        {0, 0, 1, false},    // no kills: never a best, never a shake
        {5, 0, 1, true},     // no best yet: marked at the first step
        {20, 20, 1, true},   // equal to the best: marked on arrival
        {73, 74, 2, false},  // short of the best
        {50, 10, 1, true},
        {500, 100, 10, true},
    };
    for (const Case& c : cases) {
        game::MenuScore& s = Make(c.target, c.best);
        EXPECT_EQ(s.countSpeed, c.speed) << c.target;
        h.step(30);
        EXPECT_EQ(s.count, 0) << c.target << ": waits out the opening freeze";
        EXPECT_TRUE(s.inPosition);
        std::vector<double> seen;
        // Fifty steps of four frames and the short halt at the best come to just over 200 frames,
        // so 260 is enough for each case.
        for (int i = 0; i < 260 && s.count < s.countTarget; ++i) {
            const double was = s.count;
            h.step();
            if (s.count != was) seen.push_back(s.count);
        }
        EXPECT_EQ(s.count, c.target) << c.target;
        EXPECT_EQ(s.bestReached, c.best_marked) << c.target;
        // At speed 2 the count reaches 72 after 36 steps, and the 37th is cut to 73. An uncut step
        // would land on 74, equal the best and mark it wrongly.
        if (c.target == 73) {
            ASSERT_EQ(seen.size(), 37u);
            EXPECT_EQ(seen[0], 2);
            EXPECT_EQ(seen[35], 72);
            EXPECT_EQ(seen[36], 73);
        }
        // Removed so that the next case runs with its own counter alone.
        h.world().destroy(&s);
    }
}

TEST_F(KillCounter, StepsAreFourFramesApartAndTheBestHaltsTwoFrames) {
    game::MenuScore& s = Make(10, 3);
    h.step(30);
    std::vector<int> at;
    // f counts from the end of the 30-frame opening freeze, so the first step falls on frame 0.
    // The fourth comes at 14 and not 12 because the halt at the best adds two frames.
    for (int f = 0; f < 60; ++f) {
        const double was = s.count;
        h.step();
        if (s.count != was) at.push_back(f);
    }
    // 1, 2 at 0 and 4; 3 reaches the best at 8, then two frozen frames move the rest by 2.
    ASSERT_GE(at.size(), 5u);
    EXPECT_EQ(at[0], 0);
    EXPECT_EQ(at[1], 4);
    EXPECT_EQ(at[2], 8);
    EXPECT_EQ(at[3], 14);
    EXPECT_EQ(at[4], 18);
    EXPECT_TRUE(s.bestReached);
}

TEST_F(KillCounter, AHiddenCounterSlidesAwayAndIsGone) {
    Make(5, 0);
    h.step(40);
    // Hiding does not remove the counter at once. It has 120 frames to slide out and destroy
    // itself.
    game::MenuScoresHide();
    ASSERT_GE(h.stepUntil([&] { return h.world().count<game::MenuScore>() == 0; }, 120), 0);
}

// ---------------------------------------------------------------- statistics rows

TEST_F(KillCounter, RowsCompareWithTheBestBeforeItMovesAndPopTheirStarsInTurn) {
    // The bests are written straight into the config, giving rows above, below and level with
    // them. Waves (4 against 3) and damage (1200 against 900) are better; 0 against 0 for wave 10
    // is not.
    game::Config& c = game::config();
    c.statsBest.set("timePlayed", 500);
    c.statsBest.set("wave10time", 0);
    c.statsBest.set("wavesCleared", 3);
    c.statsBest.set("enemiesKilled", 100);
    c.statsBest.set("dmgDealt", 900);
    c.statsBest.set("leveledUp", 2);
    game::StatRunSet("timePlayed", 60);
    game::StatRunSet("wave10time", 0);
    game::StatRunSet("wavesCleared", 4);
    game::StatRunSet("enemiesKilled", 10);
    game::StatRunSet("dmgDealt", 1200);
    game::StatRunSet("leveledUp", 0);
    // Builds the rows in this very call. They have to be compared with the old bests, since a best
    // already raised to this run's value would leave nothing to beat.
    game::MenuShowGameOver();
    game::MenuStats* stats = h.world().first<game::MenuStats>();
    ASSERT_TRUE(stats);
    struct Row {
        std::string label;
        bool better;
    } want[] = {{game::TextUpper(game::_s("timePlayed")), false},      {"WAVE 10", false},     {"WAVES CLEARED", true},
                {game::TextUpper(game::_s("enemiesKilled")), false}, {game::TextUpper(game::_s("dmgDealt")), true}, {"LEVEL UPS", false}};
    ASSERT_EQ(stats->items.size(), 6u);
    std::vector<game::MenuStatsItem*> rows;
    for (size_t i = 0; i < 6; ++i) {
        auto* r = h.world().get<game::MenuStatsItem>(stats->items[i]);
        ASSERT_TRUE(r);
        rows.push_back(r);
        EXPECT_EQ(r->label, want[i].label) << i;
        EXPECT_EQ(r->better, want[i].better) << i;
        EXPECT_TRUE(r->compared);
    }
    EXPECT_EQ(rows[1]->value.str(), "???");
    // Stars wait until the whole panel has appeared. Then they come one after the other: row 2 has
    // its star within two frames, while row 4 has to wait for its turn.
    ASSERT_GE(h.stepUntil([&] { return stats->didAppear; }, 200), 0);
    h.step(2);
    EXPECT_TRUE(rows[2]->star);
    EXPECT_FALSE(rows[4]->star);
    h.step(20);
    EXPECT_TRUE(rows[4]->star);
    // Rows that did not beat their best stay without a star even after the last one has popped.
    EXPECT_FALSE(rows[0]->star || rows[1]->star || rows[3]->star || rows[5]->star);
}

// ---------------------------------------------------------------- pause menu

class PauseMenu : public ::testing::Test {
protected:
    void SetUp() override { BootToRun(h); }
    test::Harness h;
};

TEST_F(PauseMenu, POpensItWithResumeFocusedAndPClosesIt) {
    Tap(h, 'P');
    ASSERT_TRUE(game::GamePaused());
    EXPECT_EQ(PanelButtons(), (std::vector<std::string>{"btnSound", "btnMusic", "btnResume", "btnItemSelectMenu"}));
    Button* resume = game::ButtonById("btnResume");
    ASSERT_TRUE(resume);
    EXPECT_TRUE(resume->focused);
    // Lets the panel settle before the second press. The 60 frames further down give it time to
    // leave.
    h.step(30);
    Tap(h, 'P');
    EXPECT_TRUE(game::GameRunning());
    h.step(60);
    EXPECT_TRUE(PanelButtons().empty());
}

// Enter works because Resume holds the focus when the menu opens, while the back key closes the
// menu whatever is focused. Each round starts from play again, so a way that failed to resume
// would also upset the next one.
TEST_F(PauseMenu, ResumeByButtonByEnterAndByTheBackKey) {
    for (int way = 0; way < 3; ++way) {
        Tap(h, 'P');
        ASSERT_TRUE(game::GamePaused()) << way;
        h.step(30);
        if (way == 0) {
            game::ButtonActivated(*game::ButtonById("btnResume"));
        } else {
            Tap(h, way == 1 ? eng::KeyEnter : eng::KeyEscape);
        }
        EXPECT_TRUE(game::GameRunning()) << way;
        h.step(60);
    }
}

TEST_F(PauseMenu, TheGamepadsFirstFaceButtonResumes) {
    // The pad is connected and given a frame before the menu opens, so the game already knows it
    // when the button goes down.
    eng::input_feed::PadConnect(0, "test pad");
    h.step();
    Tap(h, 'P');
    ASSERT_TRUE(game::GamePaused());
    h.step(30);
    eng::input_feed::PadButtonDown(0, eng::PadButton::A);
    h.step();
    eng::input_feed::PadButtonUp(0, eng::PadButton::A);
    // No step follows the release, so it is the press itself that resumes.
    EXPECT_TRUE(game::GameRunning());
}

TEST_F(EndOfRun, ReviveStartsFocusedSoEnterAsksForTheRevive) {
    DieAndWaitForScreen(h);
    h.step(40);
    ClearBubbles(h);
    // The log is emptied so that the activation found below can only come from this Enter.
    game::LogClear();
    Tap(h, eng::KeyEnter);
    EXPECT_TRUE(h.logHas("ButtonActivated / btnRevive"));
    EXPECT_TRUE(Said(h, "Sorry, no ads are available"));
    EXPECT_TRUE(game::GameState("gameOver"));
}

TEST_F(PauseMenu, TheOnlinePanelOfTheHostHasResumeRestartAndLeave) {
    // The panel is opened by a direct call, not by the pause key, so the run goes on beneath it
    // and the info line says that it can't be paused.
    game::network().isHost = true;  // the host's panel
    game::MenuShowOnlinePause();
    h.step(2);
    game::Menu* m = nullptr;
    h.world().each<game::Menu>([&](game::Menu& p) {
        if (!p.hide) m = &p;
    });
    ASSERT_TRUE(m);
    EXPECT_EQ(m->info, "This network game can't be paused by you");  // the run is running
    std::vector<std::string> captions;
    for (eng::Handle b : m->items)
        if (auto* btn = h.world().get<Button>(b)) captions.push_back(btn->text);
    // Captions are compared exactly, including the space at the end of "Leave ".
    EXPECT_EQ(captions, (std::vector<std::string>{"Resume", "Restart", "Leave "}));
    // Resume: a side that may pause toggles the pause; another just runs on.
    auto* resume = h.world().get<Button>(m->items[0]);
    ASSERT_TRUE(resume && resume->focused);
    resume->ignore = 0;
    game::ButtonActivated(*resume);
    // Either side of the rule is accepted: where pausing is allowed Resume toggles the pause on,
    // and elsewhere it just hides the panel while play continues.
    if (game::NetGameCanBePaused()) {
        EXPECT_TRUE(game::GamePaused());
    } else {
        EXPECT_TRUE(m->hide);
        EXPECT_TRUE(game::GameRunning());
    }
}

TEST_F(PauseMenu, TheTogglesSwitchSoundAndMusicAndShowIt) {
    Tap(h, 'P');
    h.step(30);
    for (const char* id : {"btnSound", "btnMusic"}) {
        const bool music = std::string(id) == "btnMusic";
        // Reads the setting anew at each call, so the same check serves before and after the press
        // and for both buttons.
        auto on = [&] { return music ? game::SoundMusicOn() : game::SoundOn(); };
        // Pressed twice, so each switch is seen going both ways and ends as it began.
        for (int i = 0; i < 2; ++i) {
            const bool was = on();
            Button* b = game::ButtonById(id);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->on, was) << id;
            b->ignore = 0;
            game::ButtonActivated(*b);
            EXPECT_EQ(on(), !was) << id;
            // The button's own flag has to turn together with the setting, or it would show the
            // wrong state while the menu stays open.
            EXPECT_EQ(b->on, !was) << id;
            EXPECT_TRUE(game::GamePaused());
            h.step(12);
        }
    }
}

}  // namespace

namespace {

// The statistics panel and the button row stay inside the view and apart,
// in landscape and in portrait.
TEST(GameOverLayout, RowsAndButtonsFitTheViewAtEverySize) {
    struct Size {
        int w, h;
    } sizes[] = {{1280, 720}, {1920, 1080}, {720, 1280}, {1080, 1920}};
    for (const Size& s : sizes) {
        test::HarnessOptions o;
        o.width = s.w;
        o.height = s.h;
        // The view size is fixed at boot, so each size gets a harness and a run of its own.
        test::Harness h(o);
        BootToRun(h);
        DieAndWaitForScreen(h);
        // Gives the rows and buttons time to slide in; their places are measured at rest.
        h.step(150);
        const eng::ViewSpace& v = game::camera().camera;
        game::MenuStats* stats = h.world().first<game::MenuStats>();
        ASSERT_TRUE(stats);
        // Collects the lowest edge of the rows. It is compared with the buttons in portrait only,
        // since in landscape the two may share the same height range.
        double rowsBottom = 0;
        for (eng::Handle r : stats->items) {
            auto* row = h.world().get<game::MenuStatsItem>(r);
            ASSERT_TRUE(row);
            // The view's own corner is added in, because the rows are placed in world coordinates.
            // One unit of slack absorbs rounding.
            EXPECT_GE(row->x, v.x - 1) << s.w << "x" << s.h;
            EXPECT_LE(row->x + row->width, v.x + v.w + 1) << s.w << "x" << s.h;
            rowsBottom = std::max(rowsBottom, row->y + row->height);
        }
        Button* restart = game::ButtonById("btnRestart");
        ASSERT_TRUE(restart);
        // The button's y is treated as its middle, with 60 units allowed below it here and 60
        // above it in the portrait check.
        EXPECT_LT(restart->y + 60, v.y + v.h) << s.w << "x" << s.h;
        // In portrait the panel must end above the buttons.
        if (s.h > s.w) EXPECT_LT(rowsBottom, restart->y - 60) << s.w << "x" << s.h;
    }
}

}  // namespace

// The run ends while the pause menu is up (P during the countdown after the
// death): the pause row goes before the game-over row is built, so only one
// row of buttons stands and takes presses.
TEST_F(EndOfRun, ARunThatEndsUnderThePauseMenuShowsOnlyTheGameOverRow) {
    game::PlayerDie(*Hero());
    // The pause comes 20 frames into the 150-frame countdown. The wait below succeeds only if the
    // countdown goes on while the game is paused.
    h.step(20);
    Tap(h, 'P');
    ASSERT_TRUE(game::GamePaused());
    ASSERT_TRUE(game::ButtonById("btnResume"));
    ASSERT_GE(h.stepUntil([] { return game::GameState("gameOver"); }, 300), 0);
    // PanelButtons looks at the first standing panel alone and would miss a second one, so the
    // standing panels are counted here with the same filter.
    int shown = 0;
    h.world().each<game::Menu>([&](game::Menu& m) {
        if (!m.hide && m.kind() == game::Menu::StaticKind()) ++shown;
    });
    EXPECT_EQ(shown, 1) << "one row of buttons";
    EXPECT_EQ(PanelButtons(), (std::vector<std::string>{"btnItemSelectMenu", "btnRevive", "btnRestart"}));
    // The old row is only hiding at first. After these frames its buttons must be gone from the
    // world as well, so that a look-up by ID no longer finds them.
    h.step(60);
    EXPECT_FALSE(game::ButtonById("btnResume")) << "the pause row slid away";
    EXPECT_EQ(PanelButtons(), (std::vector<std::string>{"btnItemSelectMenu", "btnRevive", "btnRestart"}));
}
