// The experience bar: what it counts from and to, the levels it pays (10
// coins each), and that no level is lost when it goes away mid-count.
#include <gtest/gtest.h>

#include <cmath>

#include "core/core.h"
#include "economy/economy.h"
#include "ui/ui.h"
#include "ui/ui_support.h"

namespace {

class XpBar : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::BootToRun(h);
        game::GamePauseSilent();
    }
    double Coins() { return game::StatTotal("coins"); }
    // A total `frac` of the way through level `level`.
    static double XpAt(int level, double frac) {
        const double lo = game::XpForLevel(level), hi = game::XpForLevel(level + 1);
        return lo + (hi - lo) * frac;
    }
    game::WidgetXpBar* Bar() { return eng::W().first<game::WidgetXpBar>(); }
    test::Harness h;
};

TEST_F(XpBar, CountsFromTheLastShownTotalAndPaysEachLevelReached) {
    struct Case {
        double last;
        int level;
        double frac;
        int levelsPaid;
    } cases[] = {
        {0, 3, 0.4, 3},      // first bar ever: levels 1, 2 and 3
        {-1, 3, 0.4, 0},     // the same total again: nothing
        {-1, 3, 0.8, 0},     // more within the same level: nothing
        {-1, 5, 0.0, 2},     // exactly on a threshold: levels 4 and 5
        {-1, 5, 0.5, 0},     // and level 5 is not paid a second time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.frac);
        if (c.last >= 0) game::CfgSet("cfgLastXp", c.last);
        game::StatTotalSet("xp", XpAt(c.level, c.frac));
        const double before = Coins();
        game::ShowXpWidget();
        ASSERT_NE(Bar(), nullptr);
        if (c.levelsPaid == 0 && c.frac == 0.4) EXPECT_EQ(Bar()->spd, 0) << "no count without new experience";
        h.stepUntil([&] { return Bar()->spd == 0 && !Bar()->wait && Bar()->freeze == 0; }, 2000);
        EXPECT_DOUBLE_EQ(Coins() - before, 10.0 * c.levelsPaid);
        EXPECT_EQ(Bar()->lvl - 1, c.level);
        EXPECT_DOUBLE_EQ(game::Cfg("cfgLastXp").num(), XpAt(c.level, c.frac));
        EXPECT_NEAR(Bar()->step, std::floor(c.frac * 100), 1.0);
        eng::W().destroy(Bar());
        h.step();
        EXPECT_DOUBLE_EQ(Coins() - before, 10.0 * c.levelsPaid) << "nothing more when it goes";
    }
}

// Taken away while counting: the levels not yet paid are paid at once.
TEST_F(XpBar, LeavingMidCountPaysEveryLevelReached) {
    game::CfgSet("cfgLastXp", 0);
    game::StatTotalSet("xp", XpAt(4, 0.5));
    const double before = Coins();
    game::ShowXpWidget();
    h.stepUntil([&] { return Bar()->lvl == 2; }, 2000);  // level 1 paid
    EXPECT_DOUBLE_EQ(Coins() - before, 10);
    eng::W().destroy(Bar());
    h.step();
    EXPECT_DOUBLE_EQ(Coins() - before, 40);
    // And the next bar does not pay them again.
    game::ShowXpWidget();
    h.step(400);
    EXPECT_DOUBLE_EQ(Coins() - before, 40);
}

TEST_F(XpBar, TheTitleShowsTheLevelBeingFilledMinusOne) {
    game::CfgSet("cfgLastXp", XpAt(2, 0.5));
    game::StatTotalSet("xp", XpAt(2, 0.5));
    game::ShowXpWidget();
    EXPECT_EQ(Bar()->title, "XP LEVEL 2");
}

}  // namespace
