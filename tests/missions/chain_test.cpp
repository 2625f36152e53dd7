// The chain from play: a seeded run finishes a daily's tasks, the card checks
// off and leaves, the reward is paid and the file holds the next day; later
// processes on the same folder keep it waiting, then open it at 23 hours.
#include <fstream>
#include <sstream>
#include <string>

#include "missions/missions_support.h"

namespace {

using missions_test::Game;

std::string Script() {
    std::ifstream in(std::string(SURVIVOR_SOURCE_DIR) + "/tests/arena/scripts/five_minutes.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Day 2 of the chain, with tasks the arena's gun can finish.
const char* kDayTwo = R"([{"ID":"mDaily","title":"DAY 2","index":1,"state":0,"total":2,"completed":0,
  "tasks":[{"type":3,"key":"shotsFired","value":0,"goal":10,"state":0,"label":"SHOTS FIRED"},
           {"type":3,"key":"rangedKills","value":0,"goal":3,"state":0,"label":"RANGED KILLS"}],
  "rewards":[{"type":1,"value":100}],"iconName":"sprite_boost_icons","iconIndex":5}])";

TEST(DailyChainFromPlay, CompletesPaysSavesAndOpensTheNextDayAfterTwentyThreeHours) {
    std::string dir;
    double waitStart = 0;
    {
        Game g(kDayTwo, {}, 99, Script());
        dir = g.dir;
        ASSERT_TRUE(g.toGameScene());
        ASSERT_EQ(g.cards().size(), 1u);
        game::MissionItem* card = g.cards()[0];
        game::MissionRef day = game::MissionById("mDaily");
        ASSERT_TRUE(day);
        int frames = g.h->stepUntil([&] { return day->state == game::kMissionCompleted; }, 6000);
        ASSERT_GE(frames, 0) << "the run never finished the daily";
        waitStart = missions_test::Now();
        EXPECT_TRUE(card->completed);
        EXPECT_EQ(game::StatTotal("dailies"), 2);
        EXPECT_EQ(game::StatTotal("coins"), game::StatTotal("coinsCollected") + 100);

        // The next day waits in the file, in place of the finished one.
        eng::Value saved = g.saved();
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved.at(0).get("ID").str(), "mDaily");
        EXPECT_EQ(saved.at(0).get("index").num(), 2);
        EXPECT_EQ(saved.at(0).get("state").num(), game::kMissionWaiting);
        EXPECT_EQ(saved.at(0).get("waitStart").num(), waitStart);
        EXPECT_EQ(saved.at(0).get("waitSeconds").num(), 82800);

        // The card checks off (the frame of the finishing kill draws the
        // first of its nine steps), waits and slides out; the waiting day has none.
        EXPECT_EQ(g.h->stepUntil([&] { return card->checkInPlace; }, 20), 8);
        EXPECT_EQ(g.h->stepUntil([&] { return g.cards().empty(); }, 200), 75 + 29);
        eng::Value dump = g.h->dump();
        EXPECT_EQ(dump.get("dailyChain").get("index").num(), 2);
        EXPECT_EQ(dump.get("dailyChain").get("state").num(), game::kMissionWaiting);
        EXPECT_EQ(dump.get("missionCards").get("cards").size(), 0u);
        g.step(30);  // the save the coins asked for
    }
    {
        // A day later but a second short: still waiting, no card.
        Game g({}, dir, 5);
        eng::clock::Fix(waitStart + 82799);
        ASSERT_TRUE(g.toGameScene());
        EXPECT_EQ(game::MissionById("mDaily")->state, game::kMissionWaiting);
        EXPECT_EQ(g.cards().size(), 0u);
        EXPECT_EQ(g.h->dump().get("dailyChain").get("secondsLeft").num(), 1);
        EXPECT_EQ(game::StatTotal("dailies"), 2) << "the totals came back with the save";
    }
    {
        Game g({}, dir, 6);
        eng::clock::Fix(waitStart + 82800);
        ASSERT_TRUE(g.toGameScene());
        game::MissionRef day = game::MissionById("mDaily");
        EXPECT_EQ(day->state, game::kMissionActive);
        EXPECT_EQ(day->index, 2);
        ASSERT_EQ(g.cards().size(), 1u);
        EXPECT_EQ(g.cards()[0]->mission, day);
        EXPECT_EQ(g.saved().at(0).get("state").num(), game::kMissionActive);
    }
}

}  // namespace
