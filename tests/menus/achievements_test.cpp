// Achievements: this system's table, grants recorded once in the item-info
// record and its file, and the record kept across a restart.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/files.h"
#include "support/harness.h"

namespace {

// Adds 1 for each entry equal to id. isString() is tested first, so an entry of another kind
// counts as 0 and str() is not called on it. A double grant shows up as 2, which a plain
// membership test would miss.
int Count(const eng::Value& list, const std::string& id) {
    int n = 0;
    for (const eng::Value& v : list.arr()) n += v.isString() && v.str() == id;
    return n;
}

TEST(Achievements, TheDesktopTableHasTheTwelveEventRowsInOrder) {
    test::Harness h;
    h.step(3);
    const eng::Value& rows = game::config().achievements;
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.at(0).get("id").strOr(""), "ach_pumpkin");
    EXPECT_EQ(rows.at(11).get("id").strOr(""), "ach_juggler");
    for (const eng::Value& r : rows.arr()) {
        EXPECT_EQ(r.get("type").strOr(""), "custom");
        EXPECT_EQ(r.get("key").strOr(""), r.get("id").strOr(""));
    }
    // An unknown id gives an undefined value, so callers can test for a missing row before reading
    // its keys.
    EXPECT_TRUE(game::AchievementById("none").isUndefined());
    EXPECT_EQ(game::AchievementById("ach_pilot").get("key").strOr(""), "ach_pilot");
}

TEST(Achievements, AGrantIsRecordedOnceAndKeptAcrossARestart) {
    const std::string dir = test::TempDir("ach");
    {
        // The block ends the first harness before the second one opens the same folder, so the
        // later checks read what reached storage.
        test::HarnessOptions o;
        o.dataDir = dir;
        test::Harness h(o);
        h.step(3);
        EXPECT_FALSE(game::AchieveUnlocked("ach_juggler"));
        // Clearing here ties the ACHIEVE line checked below to these two grants and not to
        // start-up.
        game::LogClear();
        game::Achieve("ach_juggler");
        game::Achieve("ach_juggler");
        EXPECT_TRUE(game::AchieveUnlocked("ach_juggler"));
        EXPECT_EQ(Count(game::config().itemInfo.get("achieves"), "ach_juggler"), 1);
        EXPECT_TRUE(h.logHas("ACHIEVE: ach_juggler platformId: ach_juggler"));
        // An id without a row does nothing at all.
        game::LogClear();
        game::Achieve("dmg-5k");
        EXPECT_FALSE(h.logHas("ACHIEVE"));
        EXPECT_FALSE(game::AchieveUnlocked("dmg-5k"));
    }
    test::HarnessOptions o;
    o.dataDir = dir;
    test::Harness h(o);
    h.step(3);
    EXPECT_TRUE(game::AchieveUnlocked("ach_juggler"));
    // Granting again after the restart shows that the loaded record blocks a duplicate just as the
    // live one does.
    game::Achieve("ach_juggler");
    EXPECT_EQ(Count(game::config().itemInfo.get("achieves"), "ach_juggler"), 1);
}

TEST(Achievements, CountedRowsOnlyReportIncrements) {
    test::Harness h;
    h.step(3);
    game::LogClear();
    // The increment is logged with the id and amount exactly as passed in.
    game::AchieveInc("kills-100", 7);
    EXPECT_TRUE(h.logHas("Achievement increment: kills-100 by: 7"));
    // The desktop table has no counted rows: nothing to report.
    game::LogClear();
    game::AchievementUpdateStat("enemiesKilled", 3);
    EXPECT_FALSE(h.logHas("Achievement increment"));
}

}  // namespace
