// The leaderboard view: paging with fixture rows, the player's row found by
// id, the W and S keys, and the texts of a row.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "engine/world.h"
#include "support/harness.h"
#include "support/scripted_platform.h"
#include "ui/ui.h"

namespace {

using platform::ScriptedSteam;

// `n` rows ranked from 1; the row at `player` (if any) carries the signed-in user's id.
eng::Value Rows(int n, int player) {
    // The player's position counts from 0 and ranks from 1, so position 12 is rank 13. Other rows
    // get ids from 500 up; kUser has to lie outside that range, or a second row would be marked.
    eng::Value rows = eng::Value::array();
    for (int i = 0; i < n; ++i)
        rows.push(game::Score(i + 1, "Player " + std::to_string(i + 1), 1000 - i, i == player ? ScriptedSteam::kUser : 500 + i));
    return rows;
}

// Collects the ranks of the rows on display, in the order of the view's items. Rows are reached
// through handles, and one that no longer exists is skipped.
std::vector<double> ShownRanks(const game::WidgetLeaderboard& w) {
    std::vector<double> ranks;
    for (eng::Handle h : w.items)
        if (auto* r = eng::W().get<game::ScoreItem>(h)) ranks.push_back(r->rank);
    return ranks;
}

TEST(Leaderboard, OpensOnThePageOfThePlayersRow) {
    // The platform is made before the harness and, as locals go in reverse order, is destroyed
    // after it.
    test::ScriptedPlatform p;
    test::Harness h;
    // A page holds ten rows. Position 9 is the last on page 1, and position 10 opens page 2, where
    // the first rank is 11. Without a player row the view opens on page 1, and with no rows the
    // page is still 1 while the page count is 0.
    const struct {
        int rows, player, pageCount, page;
        double firstRank;
        size_t shown;
    } cases[] = {
        {0, -1, 0, 1, 0, 0},   {25, 12, 3, 2, 11, 10}, {25, 9, 3, 1, 1, 10}, {25, 10, 3, 2, 11, 10},
        {25, -1, 3, 1, 1, 10}, {25, 24, 3, 3, 21, 5},  {10, 9, 1, 1, 1, 10}, {11, 10, 2, 2, 11, 1},
    };
    for (const auto& c : cases) {
        auto* w = eng::W().create<game::WidgetLeaderboard>(0, 0);
        game::LeaderSetScores(*w, Rows(c.rows, c.player));
        SCOPED_TRACE(std::to_string(c.rows) + " rows, player at " + std::to_string(c.player));
        EXPECT_EQ(w->pageCount, c.pageCount);
        EXPECT_EQ(w->page, c.page);
        const std::vector<double> ranks = ShownRanks(*w);
        ASSERT_EQ(ranks.size(), c.shown);
        if (!ranks.empty()) EXPECT_EQ(ranks.front(), c.firstRank);
        eng::W().destroy(w);
    }
}

TEST(Leaderboard, PlayerIsMarkedByIdNotByName) {
    test::ScriptedPlatform p;
    test::Harness h;
    // Another player shares the signed-in user's name; only the id counts.
    p.steam.setRunning(true, ScriptedSteam::kUser, "Tester");
    EXPECT_FALSE(game::Score(1, "Tester", 10, 42).get("isPlayer").truthy());
    EXPECT_TRUE(game::Score(2, "Someone", 9, ScriptedSteam::kUser).get("isPlayer").truthy());
    EXPECT_FALSE(game::Score(3, "", 8, 0).get("isPlayer").truthy());
    EXPECT_EQ(game::Score(3, "", 8, 0).get("name").str(), "???");
}

TEST(Leaderboard, RowsComeFromTheSteamClient) {
    test::ScriptedPlatform p;
    test::Harness h;
    p.steam.setRunning(true, ScriptedSteam::kUser, "Tester");
    // The first row has the user's name once its white space is trimmed, but another id, so it
    // must stay unmarked. The second has the id and is marked.
    p.steam.boardRows = {{1, "  Tester\t", 900, 7}, {2, "Tester", 800, ScriptedSteam::kUser}, {3, "", 700, 9}};
    game::LeaderboardLoad();
    const eng::Value& s = game::config().steamScores;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(game::config().steamName, "Tester");
    EXPECT_EQ(s.at(0).get("name").str(), "Tester");
    EXPECT_FALSE(s.at(0).get("isPlayer").truthy());
    EXPECT_TRUE(s.at(1).get("isPlayer").truthy());
    EXPECT_EQ(s.at(2).get("name").str(), "???");

    game::WidgetLeaderboard* w = game::LeaderboardShow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->page, 1);
    EXPECT_EQ(ShownRanks(*w).size(), 3u);

    // Without a client nothing is shown and the name is the default.
    p.steam.setRunning(false);
    // The second load has to clear the three rows of the first one, not leave them standing.
    game::LeaderboardLoad();
    EXPECT_EQ(game::config().steamScores.size(), 0u);
    EXPECT_EQ(game::config().steamName, "N/A");
}

TEST(Leaderboard, WAndSStepThePagesWithinBounds) {
    test::ScriptedPlatform p;
    // S twice from page 2 (the second is past the end), then W three times.
    test::HarnessOptions o;
    // Each key goes up one frame after it went down, so that every later down is a new press. The
    // presses are ten frames apart, and the checks below fall halfway between them.
    o.script = "310 key down S\n311 key up S\n320 key down S\n321 key up S\n"
               "330 key down W\n331 key up W\n340 key down W\n341 key up W\n350 key down W\n351 key up W\n";
    test::Harness h(o);
    // The view is made in the run's scene, which the keys reach.
    ASSERT_GE(h.stepUntil([] { return eng::W().sceneName() == "RoomGame"; }, 290), 0);
    // The wait above gives up after 290 steps, so the view exists before the first key at frame
    // 310.
    auto* w = eng::W().create<game::WidgetLeaderboard>(0, 0);
    game::LeaderSetScores(*w, Rows(25, 12));
    eng::Handle id = w->id();
    // The view is looked up by its handle after each stretch of frames, instead of keeping the
    // pointer w while the world steps.
    auto page = [&] { return eng::W().get<game::WidgetLeaderboard>(id)->page; };
    ASSERT_EQ(page(), 2);
    const std::pair<int64_t, int> expect[] = {{315, 3}, {325, 3}, {335, 2}, {345, 1}, {355, 1}};
    for (const auto& [frame, want] : expect) {
        // The listed frames count from the start of the run, while step() takes a number of frames
        // to go, so the list has to ascend.
        h.step(int(frame - h.frames()));
        EXPECT_EQ(page(), want) << "at frame " << frame;
    }
    EXPECT_EQ(ShownRanks(*eng::W().get<game::WidgetLeaderboard>(id)).front(), 1);
}

TEST(Leaderboard, NamesShowTheirFirstFifteenCharacters) {
    test::ScriptedPlatform p;
    test::Harness h;
    eng::Value rows = eng::Value::array();
    rows.push(game::Score(1, "ABCDEFGHIJKLMNOPQRST", 5, 1));
    // Each of these letters takes two bytes, and there are more than fifteen. Cutting at fifteen
    // bytes would leave seven letters and half of the next.
    rows.push(game::Score(2, "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84"
                             "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84",
                          4, 2));
    rows.push(game::Score(3, "", 3, 3));
    auto* w = eng::W().create<game::WidgetLeaderboard>(0, 0);
    game::LeaderSetScores(*w, rows);
    ASSERT_EQ(w->items.size(), 3u);
    EXPECT_EQ(eng::W().get<game::ScoreItem>(w->items[0])->name, "ABCDEFGHIJKLMNO");
    // Fifteen letters of two bytes each: no letter is cut in half.
    EXPECT_EQ(eng::W().get<game::ScoreItem>(w->items[1])->name.size(), 30u);
    EXPECT_EQ(eng::W().get<game::ScoreItem>(w->items[2])->name, "???");
}

TEST(Leaderboard, TrimTakesWhiteSpaceFromBothEnds) {
    // White space inside a name is kept, and a text made of nothing else becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"\t\n name \r\n", "name"}, {"a b", "a b"}, {" \t\v\f\r\n", ""}, {"", ""}, {"x\ty", "x\ty"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(game::string_trim(in), out) << in;
}

TEST(SteamStats, RegistryDropsTheFirstStatPrefixAndReplaces) {
    // Only the prefix at the front goes; the second "STAT_" inside the name stays.
    game::SteamStatCreate("kills", "STAT_KILLS_STAT_X");
    EXPECT_EQ(game::SteamStats().at("kills").get("external").str(), "KILLS_STAT_X");
    // The same key again replaces the entry, so the external name changes while the item id
    // remains "kills".
    game::SteamStatCreate("kills", "STAT_FRAGS");
    EXPECT_EQ(game::SteamStats().at("kills").get("external").str(), "FRAGS");
    EXPECT_EQ(game::SteamStats().at("kills").get("itemId").str(), "kills");
    EXPECT_EQ(game::SteamStatByKey("kills"), 0);
}

}  // namespace
