// Mission progress from the statistics hub: counting, completion, rewards,
// the chain's start and restart, and the waits on the set clock.
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "missions/missions_support.h"
#include "view/popups.h"
#include "view/view.h"

namespace {

using missions_test::Game;
using missions_test::kNoon;
using missions_test::Now;

// A mission of the given (key, goal) tasks paying `coins`.
game::MissionRef Custom(const std::string& id, std::vector<std::pair<std::string, double>> tasks, double coins = 0) {
    // The shared pointer lets a test keep its own hold on the mission while the list changes. With
    // `coins` left at 0 no reward is attached, so such a mission can complete without moving the
    // coin total.
    auto m = std::make_shared<game::Mission>(game::MissionRecord(id));
    for (auto& [k, goal] : tasks) game::MissionAddTask(*m, game::MakeStatTask(k, goal));
    if (coins > 0) game::MissionAddReward(*m, game::MakeRewardTest(game::kRewardCoins, coins));
    return m;
}

// Each test starts with the clock fixed at kNoon, so wait starts can be compared exactly. The
// mission list is emptied, and saveNeeded is lowered so that a test can see a payment raise it.
struct Progress : ::testing::Test {
    Game g;
    void SetUp() override {
        eng::clock::Fix(kNoon);
        game::MissionsGet().clear();
        game::config().saveNeeded = false;
    }
};

TEST_F(Progress, AChangeCountsIntoOpenTasksOfItsKeyOnly) {
    auto m = Custom("mOther", {{"shotsFired", 10}, {"meleeKills", 5}});
    // Preset to 8 of 10 without going through the hub, so that the later change of 5 overshoots
    // the goal.
    m->tasks[0].value = 8;
    game::MissionsGet() = {m};
    game::StatChange("meleeKills", 2);
    EXPECT_EQ(m->tasks[1].value, 2);
    EXPECT_TRUE(m->tasks[1].justChanged);
    EXPECT_EQ(m->tasks[0].value, 8);
    EXPECT_FALSE(m->tasks[0].justChanged);

    // 8 + 5 = 13 passes the goal of 10, and the overshoot is kept rather than cut to 10. The
    // mission stays active because meleeKills stands at 2 of 5.
    game::StatChange("shotsFired", 5);
    EXPECT_EQ(m->tasks[0].value, 13);
    EXPECT_EQ(m->tasks[0].state, 1);
    EXPECT_FALSE(m->tasks[0].justChanged) << "a finished task is not flagged";
    EXPECT_EQ(m->completed, 1);
    game::StatChange("shotsFired", 5);
    EXPECT_EQ(m->tasks[0].value, 13) << "a done task no longer counts";
    EXPECT_EQ(m->completed, 1);
    EXPECT_EQ(m->state, game::kMissionActive);
}

// Both missions have an open task with the changed key, so only the mission's state can keep the 3
// shots out.
TEST_F(Progress, OnlyActiveMissionsCount) {
    auto waiting = Custom("mWait", {{"shotsFired", 10}});
    waiting->state = game::kMissionWaiting;
    auto done = Custom("mDone", {{"shotsFired", 10}});
    done->state = game::kMissionCompleted;
    game::MissionsGet() = {waiting, done};
    game::StatChange("shotsFired", 3);
    EXPECT_EQ(waiting->tasks[0].value, 0);
    EXPECT_EQ(done->tasks[0].value, 0);
}

TEST_F(Progress, AMissionCompletesAtTheChangeThatFinishesItsLastTaskAndPays) {
    auto m = Custom("mOther", {{"shotsFired", 2}, {"meleeKills", 1}, {"dmgDealt", 10}}, 75);
    game::MissionsGet() = {m};
    // The total is read beforehand and compared by difference, so the test doesn't depend on how
    // many coins the game starts with.
    const double coins = game::StatTotal("coins");
    game::StatChange("shotsFired", 2);
    game::StatChange("meleeKills", 1);
    // Fractions count as they are: 9.5 of 10 leaves the task open and nothing is paid, and the
    // next 0.5 lands exactly on the goal, which is enough to finish it.
    game::StatChange("dmgDealt", 9.5);
    EXPECT_EQ(m->state, game::kMissionActive);
    EXPECT_EQ(game::StatTotal("coins"), coins);
    game::StatChange("dmgDealt", 0.5);
    EXPECT_EQ(m->state, game::kMissionCompleted);
    EXPECT_EQ(game::StatTotal("coins"), coins + 75);
    EXPECT_TRUE(game::config().saveNeeded) << "the coins ask for a save";
    eng::Value saved = g.saved();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.at(0).get("state").num(), game::kMissionCompleted);
    // One banner for its one reward (coins: titled by the amount).
    int banners = 0;
    g.world().each<game::PopupUnlock>([&](game::PopupUnlock& b) { banners += b.grantSound == "snd_coin_drop2"; });
    EXPECT_EQ(banners, 1);
}

TEST_F(Progress, EachRewardGetsItsBannerFortyFramesApart) {
    // Banners that already exist are removed first, because the checks below index the list by
    // position and expect exactly three.
    g.world().each<game::PopupUnlock>([&](game::PopupUnlock& b) { g.world().destroy(&b, false); });
    game::Mission m = game::MissionRecord("m");
    m.title = "Sharpshooter";
    m.rewards = {game::MakeRewardTest(game::kRewardCoins, 30), game::MakeRewardTest(game::kRewardItem, "weaponCactus"),
                 game::MakeRewardTest(game::kRewardSet, "spaceSet")};
    // Called directly, without completing or paying the mission. The delay starts at 50 and grows
    // by 40 per reward in list order: 50, 90, 130.
    game::PopMissionCompleted(m);
    std::vector<game::PopupUnlock*> list;
    g.world().each<game::PopupUnlock>([&](game::PopupUnlock& b) { list.push_back(&b); });
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->mDelay, 50);
    EXPECT_EQ(list[1]->mDelay, 90);
    EXPECT_EQ(list[2]->mDelay, 130);
    EXPECT_EQ(list[0]->grantSound, "snd_coin_drop2") << "coins ring their own sound";
    EXPECT_EQ(list[0]->title, game::_f(game::_s("label_x_coins"), 30));
    EXPECT_EQ(list[1]->data.get("itemId").str(), "weaponCactus") << "an item shows itself";
    EXPECT_EQ(list[1]->title, "Sharpshooter");
    EXPECT_EQ(list[2]->label, game::string_upper(game::_s("label_mission_completed")));
}

TEST_F(Progress, BasicTrainingStartsTheChainWhichMissesTheFinishingChange) {
    auto training = game::MissionCreate("mBasicTraining");
    // Starts at task 1: every other task is left one short of its goal, so a single change
    // finishes it. Task 0 is preset separately, just before its own change, to make that change
    // the one that completes the mission.
    for (size_t i = 1; i < training->tasks.size(); ++i) training->tasks[i].value = training->tasks[i].goal - 1;
    game::MissionsGet() = {training};
    for (const char* k : {"shotsFired", "jumps", "rolls"}) game::StatChange(k, 1);
    training->tasks[0].value = 4;
    EXPECT_EQ(game::MissionsGet().size(), 1u);
    game::StatChange("meleeKills", 1);
    EXPECT_EQ(training->state, game::kMissionCompleted);
    // The chain's next mission is appended behind the completed one, which stays in the list. Its
    // first task has the same key as the finishing change, so a value of 0 shows that the mission
    // joined too late to count it.
    ASSERT_EQ(game::MissionsGet().size(), 2u);
    auto daily = game::MissionsGet()[1];
    EXPECT_EQ(daily->ID, "mDaily");
    EXPECT_EQ(daily->index, 0);
    EXPECT_EQ(daily->state, game::kMissionActive);
    EXPECT_EQ(daily->tasks[0].key, "meleeKills");
    EXPECT_EQ(daily->tasks[0].value, 0) << "started by the change, so not counted by it";
    eng::Value saved = g.saved();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved.at(1).get("ID").str(), "mDaily");
}

// `dailiesAfter` is the larger of `dailiesBefore` and index + 1. Index 2 lifts a count of 1 to 3
// but leaves a count of 5 alone, so repeating an early daily never lowers the total.
struct DailyCase {
    int index;
    double dailiesBefore, dailiesAfter;
    const char* grants;  // an item the reward makes owned, or "" for coins
};

TEST_F(Progress, ACompletedDailyRaisesTheCountPaysAndWaitsAsTheNextDay) {
    const std::vector<DailyCase> cases = {
        {2, 5, 5, "vampDress"},
        {2, 1, 3, "vampDress"},
        {0, 0, 1, "weaponSausage"},
        {6, 3, 7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        game::LogClear();
        // An unrelated mission takes slot 0, so the checks can tell that the next daily replaces
        // the finished one in its own slot instead of being appended or moved.
        auto side = Custom("mOther", {{"dashes", 3}});
        auto daily = game::MissionCreate("mDaily", c.index);
        game::MissionsGet() = {side, daily};
        game::StatTotalSet("dailies", c.dailiesBefore);
        const double coins = game::StatTotal("coins");
        // The last change swaps the list entry for a new record in the middle of this loop.
        // `daily` still holds the old one, which keeps `tasks` valid for the iteration and for the
        // checks afterwards.
        for (const auto& t : daily->tasks) {
            eng::clock::Fix(kNoon + 1000);  // the moment of completion
            game::StatChange(t.key, t.goal);
        }
        EXPECT_EQ(daily->state, game::kMissionCompleted);
        EXPECT_EQ(game::StatTotal("dailies"), c.dailiesAfter);
        if (*c.grants) EXPECT_TRUE(game::ItemIsUnlockedById(c.grants)) << c.grants;
        else EXPECT_EQ(game::StatTotal("coins"), coins + 100);

        ASSERT_EQ(game::MissionsGet().size(), 2u);
        EXPECT_EQ(game::MissionsGet()[0], side);
        const game::Mission& next = *game::MissionsGet()[1];
        // The next day is a separate object with its own wait of 82800 seconds (23 × 3600),
        // counted from the moment of completion at kNoon + 1000.
        EXPECT_NE(&next, daily.get());
        EXPECT_EQ(next.index, c.index + 1);
        EXPECT_EQ(next.state, game::kMissionWaiting);
        EXPECT_EQ(next.waitSeconds, 82800);
        EXPECT_EQ(next.waitStart, kNoon + 1000);
        EXPECT_EQ(daily->index, c.index) << "the completed record stays as it was";
        eng::Value saved = g.saved();
        ASSERT_EQ(saved.size(), 2u);
        EXPECT_EQ(saved.at(1).get("index").num(), c.index + 1);
        EXPECT_EQ(saved.at(1).get("state").num(), game::kMissionWaiting);
    }
}

TEST_F(Progress, AWaitingDailyOpensAtTwentyThreeHoursToTheSecond) {
    // MissionDailyNext builds the waiting record for index 1 and stamps its start with the current
    // clock, so it has to run before the clock is moved.
    auto next = game::MissionDailyNext(*game::MissionCreate("mDaily", 0));
    game::MissionsGet() = {next};
    EXPECT_EQ(next->waitStart, kNoon);
    EXPECT_EQ(game::MissionWaitSecondsLeft(*next), 82800);

    eng::clock::Fix(kNoon + 82799);
    game::MissionsCheckAll();
    EXPECT_EQ(next->state, game::kMissionWaiting);
    EXPECT_EQ(game::MissionWaitSecondsLeft(*next), 1);

    eng::clock::Fix(kNoon + 82799.9);  // whole seconds count
    game::MissionsCheckAll();
    EXPECT_EQ(next->state, game::kMissionWaiting);

    // At exactly 82800 seconds the wait is over, so the limit itself counts as reached. The
    // opening is also written to the save.
    eng::clock::Fix(kNoon + 82800);
    game::MissionsCheckAll();
    EXPECT_EQ(next->state, game::kMissionActive);
    EXPECT_EQ(game::MissionWaitSecondsLeft(*next), 0);
    EXPECT_EQ(g.saved().at(0).get("state").num(), game::kMissionActive);
}

TEST_F(Progress, TheWaitIsMeasuredInUtcWhateverTheTimeZone) {
    auto next = game::MissionDailyNext(*game::MissionCreate("mDaily", 0));
    // setenv may invalidate the pointer getenv returned, so the text is copied at once. Afterwards
    // `was` serves just to tell a set variable from an unset one.
    const char* was = std::getenv("TZ");
    const std::string keep = was ? was : "";
    eng::clock::Fix(kNoon + 3600);
    std::vector<double> seen;
    for (const char* tz : {"UTC", "Pacific/Kiritimati", "America/New_York"}) {
        // tzset makes the C library read the changed TZ. The wait was started under the original
        // zone, so a start or reading taken in local time would show up as a shift of whole hours.
        setenv("TZ", tz, 1);
        tzset();
        seen.push_back(game::MissionWaitElapsed(*next));
    }
    // The zone belongs to the whole process and would leak into later tests. A variable that was
    // unset is removed again rather than left empty.
    if (was) setenv("TZ", keep.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    for (double s : seen) EXPECT_EQ(s, 3600);
}

TEST_F(Progress, AClockSetBackBeforeTheStartRestartsTheWaitFromNow) {
    auto next = game::MissionDailyNext(*game::MissionCreate("mDaily", 0));
    game::MissionsGet() = {next};
    // The clock is now 500 seconds before the stored start. The time left is reported as the full
    // 82800, not 83300, even before the check moves the start.
    eng::clock::Fix(kNoon - 500);
    EXPECT_EQ(game::MissionWaitSecondsLeft(*next), 82800);
    game::MissionsCheckAll();
    EXPECT_EQ(next->state, game::kMissionWaiting);
    EXPECT_EQ(next->waitStart, kNoon - 500);
    // The full wait runs from the new start and ends at kNoon + 82300, 500 seconds before the
    // original opening time.
    eng::clock::Fix(kNoon - 500 + 82800);
    game::MissionsCheckAll();
    EXPECT_EQ(next->state, game::kMissionActive);
}

TEST_F(Progress, CheckAllCompletesFinishedActiveMissions) {
    auto m = Custom("mOther", {{"dashes", 3}}, 20);
    // Setting the value directly bypasses the hub, so nothing has marked the task done.
    // MissionTasksCheck does that and counts it, while completing and paying are left to
    // MissionsCheckAll.
    m->tasks[0].value = 3;
    game::MissionTasksCheck(*m);
    EXPECT_EQ(m->completed, 1);
    game::MissionTasksCheck(*m);
    EXPECT_EQ(m->completed, 1) << "a done task is counted once";
    game::MissionsGet() = {m};
    const double coins = game::StatTotal("coins");
    game::MissionsCheckAll();
    EXPECT_EQ(m->state, game::kMissionCompleted);
    EXPECT_EQ(game::StatTotal("coins"), coins + 20);
}

TEST_F(Progress, ReducingTheWaitCutsWaitingMissionsByWholeSeconds) {
    auto waiting = game::MissionDailyNext(*game::MissionCreate("mDaily", 0));
    auto active = Custom("mOther", {{"dashes", 3}});
    active->waitSeconds = 50;
    game::MissionsGet() = {waiting, active};
    // The reduction is rounded up to whole seconds: 10.2 takes off 11, leaving 82789. The active
    // mission's 50 is there to show that its field is not touched.
    game::MissionsReduceWait(10.2);
    EXPECT_EQ(waiting->waitSeconds, 82800 - 11);
    EXPECT_EQ(active->waitSeconds, 50);
    EXPECT_EQ(g.saved().at(0).get("waitSeconds").num(), 82800 - 11);
    // More than the 82789 seconds left, so a single elapsed second is enough for the next check to
    // open the mission.
    game::MissionsReduceWait(90000);
    eng::clock::Fix(kNoon + 1);
    game::MissionsCheckAll();
    EXPECT_EQ(waiting->state, game::kMissionActive) << "a wait below zero opens at the next test";
}

TEST_F(Progress, GrantsEachRewardByItsType) {
    game::Mission m = game::MissionRecord("m");
    // The list includes an unknown type (4) and a coin reward whose value is text. Neither may
    // stop the others or add coins, so the total rises by exactly 30.
    m.rewards = {game::MakeRewardTest(game::kRewardCoins, 30), game::MakeRewardTest(game::kRewardItem, "weaponCactus"),
                 game::MakeRewardTest(game::kRewardSet, "spaceSet"), game::MakeRewardTest(4, 99),
                 game::MakeRewardTest(game::kRewardCoins, "lots")};
    const double coins = game::StatTotal("coins");
    game::MissionGrantRewards(m);
    EXPECT_EQ(game::StatTotal("coins"), coins + 30);
    EXPECT_TRUE(game::ItemIsUnlockedById("weaponCactus"));
    EXPECT_TRUE(game::ItemIsUnlockedById("spaceHelmet"));
    EXPECT_TRUE(game::ItemIsUnlockedById("spaceSuit"));
}

TEST_F(Progress, ReduceRatioByExperienceLevelFlavourAndMonth) {
    struct Row {
        double level;
        int release;
        double clock;
        double ratio;
    };
    const double jan2022 = 1642248000;  // 15 January 2022, noon UTC
    // Levels 0, 4 and 9 give 1, 2 and 3 under release 6. Release 10 turns 3 into 4.5 at level 9,
    // yet level 20 gives 5, so it's not a plain factor of 1.5. January 2022 triples the ratio,
    // even beyond those values: 2 becomes 6.
    const std::vector<Row> rows = {
        {0, 6, kNoon, 1}, {4, 6, kNoon, 2}, {9, 6, kNoon, 3}, {20, 6, kNoon, 3},
        {9, 10, kNoon, 4.5}, {20, 10, kNoon, 5}, {4, 6, jan2022, 6}, {0, 6, jan2022, 3},
    };
    // SetUp does not reset the release, so it is kept here and put back after the loop.
    const int release = game::config().release;
    for (const auto& r : rows) {
        game::StatTotalSet("statXpLevel", r.level);
        game::config().release = r.release;
        eng::clock::Fix(r.clock);
        EXPECT_EQ(game::DailyGetReduceRatio(), r.ratio) << r.level << " " << r.release;
    }
    game::config().release = release;
}

}  // namespace
