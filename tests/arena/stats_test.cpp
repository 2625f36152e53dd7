// The statistic stores: the hub, the best check, the run reset, hearts, the
// wallets and loading the saved section.
#include <gtest/gtest.h>

#include "arena/arena_support.h"
#include "economy/economy.h"

namespace {

using arena_test::Field;

TEST(Stats, TheHubChangesTotalAndRunTogether) {
    Field r;
    const double total = game::StatTotal("strikes"), run = game::StatRun("strikes");
    game::StatChange("strikes", 3);
    game::StatInc("strikes");
    EXPECT_EQ(game::StatTotal("strikes"), total + 4);
    EXPECT_EQ(game::StatRun("strikes"), run + 4);
    EXPECT_EQ(game::Stat("strikes"), run + 4);
    EXPECT_FALSE(game::config().saveNeeded);  // the hub never asks for a save
    // Reading a key the run store lacks gives 0 and creates nothing.
    EXPECT_EQ(game::StatRun("jumps"), 0);
    EXPECT_FALSE(game::config().statsRun.has("jumps"));
    EXPECT_EQ(game::StatNamedKeys().size(), 41u);
    EXPECT_EQ(game::config().statsBest.size(), 9u);
}

TEST(Stats, BestCheckKeepsTheBetterRun) {
    Field r;
    game::BestStatSet("enemiesKilled", 5);
    game::StatRunSet("enemiesKilled", 5);
    game::BestStatSet("wave10time", 0);
    game::StatRunSet("wave10time", 0);
    game::BestStatsCheck();
    EXPECT_EQ(game::StatBest("enemiesKilled"), 5);
    EXPECT_EQ(game::StatBest("wave10time"), 0);  // a run that never got there
    game::StatRunSet("enemiesKilled", 6);
    game::StatRunSet("wave10time", 300);
    game::BestStatsCheck();
    EXPECT_EQ(game::StatBest("enemiesKilled"), 6);
    EXPECT_EQ(game::StatBest("wave10time"), 300);
    game::StatRunSet("wave10time", 400);  // slower does not count
    game::BestStatsCheck();
    EXPECT_EQ(game::StatBest("wave10time"), 300);
    game::StatRunSet("wave10time", 250);
    game::BestStatsCheck();
    EXPECT_EQ(game::StatBest("wave10time"), 250);
}

TEST(Stats, RunResetZeroesCreatedKeysAndLeavesRunOnlyKeys) {
    Field r;
    game::StatRunSet("hp", 7);
    game::StatRunSet("slotHead", 0);
    game::config().statsRun["slotWeapon"] = "weaponPistol";
    game::StatInc("enemyBat");
    game::RunStatsInit();
    EXPECT_EQ(game::StatRun("hp"), 7);
    EXPECT_EQ(game::config().statsRun.get("slotWeapon").str(), "weaponPistol");
    EXPECT_EQ(game::StatRun("enemyBat"), 0);
    EXPECT_GE(game::StatTotal("enemyBat"), 1);
}

TEST(Stats, HeartsAreCappedAtTheMaximum) {
    Field r;
    game::StatRunSet("hp", 9);
    r.hero->hp = 9;
    game::StatHpChange(*r.hero, 3);
    EXPECT_EQ(r.hero->hp, 10);
    EXPECT_EQ(game::StatRun("hp"), 10);
    game::StatHpChange(*r.hero, -4);
    EXPECT_EQ(r.hero->hp, 6);
    EXPECT_EQ(game::StatRun("hp"), 6);
}

TEST(Stats, WalletsRoundDownAndAskForASaveByDefault) {
    Field r;
    game::config().saveNeeded = false;
    const double coins = game::StatTotal("coins");
    game::CoinsChange(2.7);
    EXPECT_EQ(game::StatTotal("coins"), coins + 2);
    EXPECT_TRUE(game::config().saveNeeded);
    game::config().saveNeeded = false;
    game::CoinsChange(-1, false);
    EXPECT_EQ(game::StatTotal("coins"), coins + 1);
    EXPECT_FALSE(game::config().saveNeeded);
    EXPECT_EQ(game::StatRun("coins"), 0);  // paying from the wallet is no run coin
    const double boxes = game::StatTotal("boxes");
    game::CratesChange(1.9);
    EXPECT_EQ(game::StatTotal("boxes"), boxes + 1);
    game::StatTotalChange("coins", 5, true);
    EXPECT_EQ(game::StatTotal("coins"), coins + 6);
}

TEST(Stats, LoadingTakesOnlyCreatedKeys) {
    Field r;
    eng::Value saved = eng::Value::parse(
        R"({"total": {"coins": 42, "notAKey": 7, "enemyBat": "many"}, "best": {"enemiesKilled": 12}})");
    game::StatsLoad(saved);
    EXPECT_EQ(game::StatTotal("coins"), 42);
    EXPECT_FALSE(game::config().statsTotal.has("notAKey"));
    EXPECT_EQ(game::StatTotal("enemyBat"), 0);  // not a number: left as created
    EXPECT_EQ(game::StatBest("enemiesKilled"), 12);
    // Without a best member the best store stays as it is.
    game::StatsLoad(eng::Value::parse(R"({"total": {"coins": 1}})"));
    EXPECT_EQ(game::StatBest("enemiesKilled"), 12);
    game::StatsLoad(eng::Value::parse(R"([1, 2])"));
    EXPECT_EQ(game::StatTotal("coins"), 1);
}

}  // namespace
