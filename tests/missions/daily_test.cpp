// The daily chain's rewards, its tasks by day, and the restart.
#include <set>
#include <string>

#include "engine/random.h"
#include "missions/missions_support.h"

namespace {

using missions_test::Game;
using missions_test::kNoon;

TEST(DailyRewards, TheTableThenOneHundredCoins) {
    struct Row {
        int index;
        int type;
        eng::Value value;
    };
    // The first five rows double as the expected table further down, where they are matched by
    // position, so they must stay in index order. Rows 5 and 40 lie past the table's end and get
    // the fallback of 100 coins.
    const std::vector<Row> rows = {
        {0, game::kRewardItem, "weaponSausage"}, {1, game::kRewardCoins, 100}, {2, game::kRewardSet, "vampireSet"},
        {3, game::kRewardCoins, 100},           {4, game::kRewardSet, "spaceSet"}, {5, game::kRewardCoins, 100},
        {40, game::kRewardCoins, 100},
    };
    for (const auto& r : rows) {
        game::RewardTest got = game::DailyGetReward(r.index);
        EXPECT_EQ(got.type, r.type) << r.index;
        EXPECT_EQ(got.value, r.value) << r.index;
    }
    eng::Value table = game::DailyRewardsGenerate();
    ASSERT_EQ(table.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(table.at(i).get("type").num(), rows[i].type);
        EXPECT_EQ(table.at(i).get("value"), rows[i].value);
    }
    // A caller may therefore change its table without altering the next one handed out.
    EXPECT_FALSE(table.sameContainer(game::DailyRewardsGenerate())) << "a new table every call";
}

TEST(DailyTasks, ChoicesComeFromTheGeneralGeneratorWithFixedGoals) {
    Game g;
    std::set<std::string> firsts, seconds;
    // The general generator has a shared pool with its own position; it is noted here to show that
    // forty dailies do not advance it.
    const int pool = game::Rando().index;
    for (int seed = 0; seed < 40; ++seed) {
        eng::GlobalRng().setSeed(uint64_t(seed));
        game::MissionRef m = game::MissionCreate("mDaily", 3);
        ASSERT_EQ(m->tasks.size(), 3u);
        firsts.insert(m->tasks[0].key);
        seconds.insert(m->tasks[1].key);
        EXPECT_EQ(m->tasks[0].goal, 30);
        EXPECT_EQ(m->tasks[1].goal, 10);
        EXPECT_EQ(m->tasks[2].key, "bossKills");
        EXPECT_EQ(m->tasks[2].goal, 1);
    }
    // Comparing whole sets proves two things over the forty seeds: both choices turn up, and no
    // third one does.
    EXPECT_EQ(firsts, (std::set<std::string>{"forestKills", "dungeonKills"}));
    EXPECT_EQ(seconds, (std::set<std::string>{"nadeKills", "projectileDeflects"}));
    EXPECT_EQ(game::Rando().index, pool) << "the shared pool is left alone";

    // One seed, one day.
    eng::GlobalRng().setSeed(5);
    auto a = game::MissionCreate("mDaily", 9);
    eng::GlobalRng().setSeed(5);
    auto b = game::MissionCreate("mDaily", 9);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(a->tasks[i].key, b->tasks[i].key);
    // Index 9 has goals of its own, 25, 15 and 10, where index 3 had 30, 10 and 1.
    EXPECT_EQ(a->tasks[0].goal, 25);
    EXPECT_EQ(a->tasks[1].goal, 15);
    EXPECT_EQ(a->tasks[2].goal, 10);
}

// The restart builds a new mission for index 2, titled one higher as "DAY 3", and puts it in the
// finished daily's slot. Its wait starts at the current clock, so it can open at noon plus 82800
// seconds.
TEST(DailyRestart, PutsTheNextDayInPlaceAndSaves) {
    Game g;
    eng::clock::Fix(kNoon);
    auto before = game::MissionCreate("mOther");
    auto daily = game::MissionCreate("mDaily", 1);
    daily->state = game::kMissionCompleted;
    game::MissionsGet() = {before, daily};
    game::MissionRef next = game::MissionDailyRestart(*daily);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->index, 2);
    EXPECT_EQ(next->title, "DAY 3");
    EXPECT_EQ(next->state, game::kMissionWaiting);
    EXPECT_EQ(next->waitSeconds, 82800);
    EXPECT_EQ(next->waitStart, kNoon);
    ASSERT_EQ(next->rewards.size(), 1u);
    // The reward is that of the new index: row 2 of the table, not the 100 coins of the finished
    // index 1.
    EXPECT_EQ(next->rewards[0].value, eng::Value("vampireSet"));
    EXPECT_EQ(next->iconName, "");
    EXPECT_EQ(next->iconSprite, -1);
    ASSERT_EQ(game::MissionsGet().size(), 2u);
    EXPECT_EQ(game::MissionsGet()[1], next);
    // The finished mission is left untouched, so whoever still holds it, such as a card sliding
    // out, keeps reading a completed day.
    EXPECT_EQ(daily->index, 1);
    EXPECT_EQ(daily->state, game::kMissionCompleted);
    EXPECT_EQ(g.saved().at(1).get("index").num(), 2);
}

TEST(DailyRestart, WithoutADailyInTheListTheListStaysAndIsStillSaved) {
    Game g;
    auto other = game::MissionCreate("mOther");
    game::MissionsGet() = {other};
    // The daily passed in is not in the list, so there is no slot to replace. The next day is
    // still made and returned, but it is not added.
    game::MissionRef next = game::MissionDailyRestart(*game::MissionCreate("mDaily", 0));
    EXPECT_EQ(next->index, 1);
    ASSERT_EQ(game::MissionsGet().size(), 1u);
    EXPECT_EQ(game::MissionsGet()[0], other);
    // The list was assigned directly, which saves nothing by itself; the file's content comes from
    // the restart.
    ASSERT_EQ(g.saved().size(), 1u);
    EXPECT_EQ(g.saved().at(0).get("ID").str(), "mOther");
}

}  // namespace
