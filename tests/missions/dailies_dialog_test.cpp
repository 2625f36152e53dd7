// The dailies dialog: its five days, the current day's wait at the boundary
// with a set clock, and the back key.
#include "missions/missions_support.h"
#include "engine/input.h"
#include "ui/ui.h"

namespace {

using missions_test::Game;
using missions_test::kNoon;

// The main menu's card is a DailyItem too and is told apart by its ID. Tests index the result by
// day, so they rely on the world visiting the cards in the order of the days; the first test below
// checks that order.
std::vector<game::DailyItem*> DayCards(eng::World& w) {
    std::vector<game::DailyItem*> out;
    w.each<game::DailyItem>([&](game::DailyItem& c) {
        if (c.ID != "btnCurrentDaily") out.push_back(&c);
    });
    return out;
}

// A daily of the day index in the list, waiting from `start` for `wait` seconds.
game::MissionRef WaitingDaily(int index, double start, double wait) {
    // The reload comes first so that the daily started next is the one the dialog finds.
    game::MissionsReload();
    game::MissionRef m = game::MissionStart("mDaily", index);
    // MissionStart hands back the listed mission itself, so turning it to waiting here is what the
    // dialog and the menu card will read.
    m->state = game::kMissionWaiting;
    m->waitStart = start;
    m->waitSeconds = wait;
    return m;
}

TEST(DailiesDialog, WithoutADailyDayOneIsCurrentAndEveryDayShowsItsTableReward) {
    Game g;
    g.toGameScene();
    eng::clock::Fix(kNoon);
    game::MissionsReload();
    game::DialogShowDailies();
    ASSERT_TRUE(game::PopupIsActive("popupDailes"));
    auto cards = DayCards(g.world());
    ASSERT_EQ(cards.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const game::DailyItem& c = *cards[size_t(i)];
        // Days count from 1 and indexes from 0: the fourth card has index 3 and day 4.
        EXPECT_EQ(c.day, i + 1);
        EXPECT_EQ(c.index, i);
        EXPECT_FALSE(c.isCompleted) << i;
        EXPECT_EQ(c.isCurrent, i == 0) << i;
        EXPECT_FALSE(c.isWaiting) << i;
        EXPECT_FALSE(c.interactive) << "a day card takes no tap";
        // The expected reward is asked of DailyGetReward, so this checks that card and table
        // agree, whatever the table holds.
        const game::RewardTest r = game::DailyGetReward(i);
        EXPECT_EQ(c.rewardType, r.type) << i;
        EXPECT_EQ(c.rewardValue, r.value) << i;
    }
}

TEST(DailiesDialog, TheCurrentDayCountsItsWaitDownAndOpensAtTheBoundary) {
    struct Row {
        double elapsed;  // seconds since the wait began when the dialog opens
        bool waiting;
        double left;
    };
    const double wait = 82800;  // 23 hours
    // The time left is the wait minus the elapsed seconds, never below zero: 82799 elapsed leaves
    // 1, while 82800 and 87800 both leave 0 and open the day.
    const std::vector<Row> rows = {
        {wait - 3600, true, 3600}, {wait - 1, true, 1}, {wait, false, 0}, {wait + 5000, false, 0}};
    for (const Row& r : rows) {
        // A new game for each row, so cards and missions of the row before do not carry over.
        Game g;
        g.toGameScene();
        eng::clock::Fix(kNoon);
        WaitingDaily(2, kNoon, wait);
        eng::clock::Fix(kNoon + r.elapsed);
        game::DialogShowDailies();
        auto cards = DayCards(g.world());
        ASSERT_EQ(cards.size(), 5u);
        // With index 2 current, the cards before it count as completed and those after it are
        // neither completed nor waiting.
        EXPECT_TRUE(cards[0]->isCompleted && cards[1]->isCompleted) << r.elapsed;
        EXPECT_FALSE(cards[2]->isCompleted || cards[3]->isCompleted || cards[4]->isCompleted) << r.elapsed;
        EXPECT_TRUE(cards[2]->isCurrent);
        g.step(1);  // a card opens once its time is over
        EXPECT_EQ(cards[2]->isWaiting, r.waiting) << r.elapsed;
        EXPECT_DOUBLE_EQ(cards[2]->secondSpan, r.left) << r.elapsed;
        EXPECT_FALSE(cards[3]->isWaiting || cards[4]->isWaiting);
    }
}

// The clock is set two seconds before the end and not moved again; stepping frames brings the
// countdown on. Each second may take 55 to about 61 frames, and the first passing second must
// leave the card waiting.
TEST(DailiesDialog, AWaitingCardCountsOneSecondAtATimeAndTurnsToItsDayLabel) {
    Game g;
    g.toGameScene();
    eng::clock::Fix(kNoon);
    WaitingDaily(1, kNoon, 82800);
    eng::clock::Fix(kNoon + 82800 - 2);
    game::DialogShowDailies();
    game::DailyItem* c = DayCards(g.world())[1];
    ASSERT_TRUE(c->isWaiting);
    EXPECT_EQ(game::TimeFormat(c->secondSpan), game::TimeFormat(2));
    int frames = g.h->stepUntil([&] { return c->secondSpan < 2; }, 200);
    EXPECT_GE(frames, 55);
    EXPECT_LE(frames, 61);
    EXPECT_TRUE(c->isWaiting);
    frames = g.h->stepUntil([&] { return !c->isWaiting; }, 200);
    EXPECT_GE(frames, 55);
    EXPECT_LE(frames, 62);
    EXPECT_EQ(c->secondSpan, 0);
}

TEST(DailiesDialog, TheCurrentDailysOwnRewardShowsOnItsCard) {
    Game g;
    g.toGameScene();
    eng::clock::Fix(kNoon);
    game::MissionsReload();
    game::MissionRef m = game::MissionStart("mDaily", 3);
    // The started mission already carries the table's reward, 100 coins for index 3. It is
    // replaced by 250, a value the table does not give, so the card can have it from the mission
    // alone.
    m->rewards.clear();
    game::MissionAddReward(*m, game::MakeRewardTest(game::kRewardCoins, 250));
    game::DialogShowDailies();
    game::DailyItem* c = DayCards(g.world())[3];
    EXPECT_TRUE(c->isCurrent);
    EXPECT_EQ(c->rewardType, game::kRewardCoins);
    EXPECT_EQ(c->rewardValue, eng::Value(250));
}

TEST(DailiesDialog, TheMainMenuCardOpensThenClosesTheDialog) {
    Game g;
    g.toGameScene();
    eng::clock::Fix(kNoon);
    WaitingDaily(2, kNoon, 82800);
    // This card needs no dialog and, unlike the day cards, takes a tap. Index 2 reads as day 3,
    // and with the wait begun at this very moment the full 82800 seconds are left.
    game::DailyItem* cur = game::DailyShowCurrent(640, 360);
    ASSERT_NE(cur, nullptr);
    EXPECT_EQ(cur->ID, "btnCurrentDaily");
    EXPECT_EQ(cur->day, 3);
    EXPECT_TRUE(cur->isWaiting);
    EXPECT_DOUBLE_EQ(cur->secondSpan, 82800);
    EXPECT_TRUE(cur->interactive);
    game::ButtonActivated(*cur);
    EXPECT_TRUE(game::PopupIsActive("popupDailes"));
    g.step(30);
    // The same button works as a switch: activated again 30 frames later, it closes the popup it
    // opened.
    game::ButtonActivated(*cur);
    EXPECT_FALSE(game::PopupIsActive("popupDailes"));
}

// With no daily in the list there is nothing to show, and callers get a null pointer to test for.
TEST(DailiesDialog, NoDailyNoMainMenuCard) {
    Game g;
    game::MissionsReload();
    EXPECT_EQ(game::DailyShowCurrent(0, 0), nullptr);
}

}  // namespace

namespace {

TEST(DailiesDialog, TheBackKeyClosesIt) {
    missions_test::Game g;
    g.toGameScene();
    game::MissionsReload();
    game::DialogShowDailies();
    g.step(30);
    ASSERT_TRUE(game::PopupIsActive("popupDailes"));
    // The key is held for one frame and released for another, after the dialog has had 30 frames
    // to open.
    eng::input_feed::KeyDown(eng::KeyEscape);
    g.step();
    eng::input_feed::KeyUp(eng::KeyEscape);
    g.step();
    EXPECT_FALSE(game::PopupIsActive("popupDailes"));
}

}  // namespace
