// The item ring's pages, the reward offer, the cross-promotion icon and the
// review request.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/world.h"
#include "support/scripted_platform.h"
#include "ui/item_ring.h"
#include "ui/promo.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "ui/ui_support.h"

namespace {

// Checks the ring's paging, the reward offer, the promo icon and the review request, mostly
// through real pointer input. Tests give positions in world units; Press turns them into window
// pixels, feeds the mouse and steps the world so that the objects see the click. Store calls end
// in a scripted platform that records them, and these settings give it the three packages the
// promo icon rotates through. The paging tests build their own pager and cells instead of opening
// a slot.
platform::Settings PromoSettings() {
    platform::Settings s;
    s.promoPackages[0] = "com.example.kelvaran";
    s.promoPackages[1] = "com.example.plimsey";
    s.promoPackages[2] = "com.example.durnhollow";
    return s;
}

class Ring : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::BootToRun(h);
        game::GamePauseSilent();
    }
    // A left press at a world point, one frame long (the feed takes window pixels).
    void Press(double x, double y) {
        // Two known window points give the scale and offset of the view on each axis, read afresh
        // on each call. If pixel 0 is world 200 and pixel 100 is world 250, then x = 225 becomes
        // pixel 50.
        double x0, y0, x1, y1;
        eng::WorldFromWindow(0, 0, x0, y0);
        eng::WorldFromWindow(100, 100, x1, y1);
        eng::input_feed::MouseMove((x - x0) * 100 / (x1 - x0), (y - y0) * 100 / (y1 - y0));
        eng::input_feed::MouseDown(eng::MouseButton::Left);
        // A frame must run between down and up, or the press and release would fall into the same
        // step. The step after the release lets the next Press start from a released button.
        h.step();
        eng::input_feed::MouseUp(eng::MouseButton::Left);
        h.step();
    }
    // Members are built in declaration order and destroyed in reverse, so the platform is there
    // before the harness starts and outlives it. Keep it above h.
    test::ScriptedPlatform platform{PromoSettings()};
    test::Harness h;
};

// ---------------------------------------------------------------- grid pages

TEST(RingGrid, CellsFillTheSameSquareOnEveryPage) {
    struct Case {
        int k, page, col, row;
    } cases[] = {
        {0, 0, 0, 0}, {3, 0, 3, 0}, {4, 0, 0, 1}, {15, 0, 3, 3}, {16, 1, 0, 0}, {17, 1, 1, 0}, {31, 1, 3, 3}, {32, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        // Sixteen cells make a page, four to a row. Index 17 is the second cell of page 1: column
        // 1, row 0, so x is 1128 and y is 50 again, with no offset for the page.
        const game::RingCell cell = game::ItemSelectCellAt(c.k, 1000, 50);
        EXPECT_EQ(cell.page, c.page);
        EXPECT_EQ(cell.col, c.col);
        EXPECT_EQ(cell.row, c.row);
        EXPECT_DOUBLE_EQ(cell.x, 1000 + 128 * c.col);
        EXPECT_DOUBLE_EQ(cell.y, 50 + 128 * c.row);
    }
    // 30 items and two special cells are exactly two pages; one more is three.
    EXPECT_EQ(game::ItemSelectPageCount(32), 2);
    EXPECT_EQ(game::ItemSelectPageCount(33), 3);
    EXPECT_EQ(game::ItemSelectPageCount(16), 1);
    // No cells means no pages at all, not one empty page.
    EXPECT_EQ(game::ItemSelectPageCount(0), 0);
}

// Adds a pager and 32 cells made by hand, two full pages, to the paused run. The base SetUp has to
// run first, because it boots the world these are created in.
class RingPages : public Ring {
protected:
    void SetUp() override {
        Ring::SetUp();
        const game::ui::View v = game::ui::ViewRect();
        // On a whole window pixel, so that a press can hit its centre line exactly.
        double px, py;
        eng::WorldFromWindow(640, 600, px, py);
        pager = h.world().create<game::ItemSelectPager>(px, py);
        pager->pageCount = 2;
        for (int k = 0; k < 32; ++k) {
            const game::RingCell c = game::ItemSelectCellAt(k, v.left + 100, v.top + 50);
            auto* b = h.world().create<game::ItemSelectButton>(c.x, c.y);
            b->type = "btnTypeItemSelect";
            b->paged = true;
            b->page = c.page;
            b->navGrid = true;
            b->group = 1;
            cells.push_back(b);
        }
        // Sets the starting state through the code under test: page 0 showing and page 1 hidden.
        game::ItemChangePage(0);
    }
    int VisiblePage() {
        // Returns the page of the visible cells, -1 when none is visible and -2 when cells of
        // different pages show together, so a half-finished turn cannot pass as a valid page.
        int shown = -1;
        for (auto* b : cells) {
            if (!b->visible) continue;
            if (shown != -1 && shown != b->page) return -2;  // two pages at once
            shown = b->page;
        }
        return shown;
    }
    game::ItemSelectPager* pager = nullptr;
    std::vector<game::ItemSelectButton*> cells;
};

TEST_F(RingPages, TurnsAndWrapsAtBothEnds) {
    struct Case {
        int ask, page;
        const char* str;
    } cases[] = {{0, 0, "1/2"}, {1, 1, "2/2"}, {2, 0, "1/2"}, {-1, 1, "2/2"}, {5, 0, "1/2"}};
    // Wrapping is not a modulo: whatever lies past the last page goes to the first, so 5 gives
    // page 0 where 5 % 2 would give 1. Asking for -1 gives the last page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ask);
        EXPECT_TRUE(game::ItemChangePage(c.ask));
        EXPECT_EQ(pager->page, c.page);
        EXPECT_EQ(pager->pageStr, c.str);
        EXPECT_EQ(VisiblePage(), c.page);
    }
}

TEST_F(RingPages, PressesLeftAndRightOfTheCentreTurnButTheCentreLineDoesNot) {
    const double x = pager->x, y = pager->y;
    // Feeds the window pixel the pager was placed on directly, because the conversion in Press
    // could round to just beside the centre line and turn the page.
    eng::input_feed::MouseMove(640, 600);
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    EXPECT_EQ(pager->page, 0) << "exactly on the centre line";
    Press(x - 64, y);
    EXPECT_EQ(pager->page, 1) << "back from the first page wraps to the last";
    EXPECT_EQ(VisiblePage(), 1);
    // The hit area is not centred on y: 60 below still turns the page, while 50 above, tried last,
    // does not.
    Press(x + 64, y + 60);
    EXPECT_EQ(pager->page, 0);
    // From page 0 a press that counted would show page 1, so an unchanged 0 proves the miss.
    Press(x + 150, y);
    EXPECT_EQ(pager->page, 0) << "outside the switcher";
    Press(x + 64, y - 50);
    EXPECT_EQ(pager->page, 0) << "above the switcher";
}

TEST_F(RingPages, ArrowPulseFallsBackToOne) {
    Press(pager->x + 40, pager->y);
    // Press has already run two frames, so the pulse may have started to fall; hence a lower bound
    // and not an exact peak. Only the right arrow, index 1, pulses.
    EXPECT_GT(pager->btnScale[1], 1.8);
    EXPECT_DOUBLE_EQ(pager->btnScale[0], 1);
    h.step(40);
    EXPECT_NEAR(pager->btnScale[1], 1, 1e-9);
}

TEST_F(RingPages, FocusingACellOfAHiddenPageTurnsToIt) {
    // Cell 20 belongs to page 1 (20 / 16) and cell 3 to page 0, so one must appear and the other
    // vanish.
    ASSERT_FALSE(cells[20]->visible);
    game::UiFocusItem(cells[20]);
    EXPECT_EQ(pager->page, 1);
    EXPECT_TRUE(cells[20]->visible);
    EXPECT_FALSE(cells[3]->visible);
}

TEST_F(RingPages, HideAllRemovesCellsAndPager) {
    game::ItemSelectHideAll();
    h.step();
    EXPECT_EQ(h.world().first<game::ItemSelectPager>(), nullptr);
    EXPECT_EQ(h.world().first<game::ItemSelectButton>(), nullptr);
}

// ---------------------------------------------------------------- reward offer

TEST_F(Ring, FirstRewardOfferIsTheDoubleDealThenEveryOnePaysFifty) {
    game::SpecialRewardShow();
    auto* b = h.world().first<game::SpecialRewardButton>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isSpecial);
    EXPECT_EQ(b->adValue, 100);
    game::SpecialRewardShow();
    int offers = 0;
    h.world().each<game::SpecialRewardButton>([&](game::SpecialRewardButton&) { ++offers; });
    EXPECT_EQ(offers, 1) << "one offer at a time";
    // Gives the offer time to slide in, so that its edges are on screen for the presses.
    h.step(60);
    // Outside the 372 x 300 box: nothing.
    Press(b->right + 10, b->y);
    EXPECT_FALSE(b->hide);
    EXPECT_EQ(game::config().adIntent, "none");
    Press(b->left + 100, b->y);
    EXPECT_TRUE(b->hide);
    EXPECT_EQ(game::config().adIntent, "coins");
    EXPECT_EQ(game::config().adArg.num(), 100);
    EXPECT_TRUE(game::Cfg("cfgSpecialUsed").truthy());
    EXPECT_FALSE(b->isSpecial);
    // A second press while it slides out asks for nothing.
    game::config().adIntent = "none";
    Press(b->left + 100, b->y);
    EXPECT_EQ(game::config().adIntent, "none");
    // stepUntil gives a negative result when the condition is never met, so this asserts that the
    // offer is gone within 120 frames. It has to be gone before the next show, which adds nothing
    // while an offer stands.
    ASSERT_GE(h.stepUntil([&] { return h.world().first<game::SpecialRewardButton>() == nullptr; }, 120), 0);

    game::SpecialRewardShow();
    b = h.world().first<game::SpecialRewardButton>();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isSpecial);
    EXPECT_EQ(b->adValue, 50);
}

TEST_F(Ring, RewardOfferSlidesInAndHidingSlidesItOut) {
    game::SpecialRewardShow();
    auto* b = h.world().first<game::SpecialRewardButton>();
    h.step(100);
    const game::ui::View v = game::ui::ViewRect();
    // The slide eases toward its target, so position and bunLen get a tolerance, while the box
    // size is fixed and compared exactly.
    EXPECT_NEAR(b->x, v.left - 64, 0.5);
    EXPECT_DOUBLE_EQ(b->right - b->left, 372);
    EXPECT_DOUBLE_EQ(b->bot - b->top, 300);
    EXPECT_NEAR(b->bunLen, 256, 0.5);
    game::SpecialRewardHide();
    ASSERT_GE(h.stepUntil([&] { return h.world().first<game::SpecialRewardButton>() == nullptr; }, 120), 0);
}

// ---------------------------------------------------------------- promo icon

TEST_F(Ring, PromoIconsRotateThroughTheThreeGames) {
    // The fourth entry repeats the first to show that the rotation wraps.
    const char* expect[] = {"Kelvaran", "Plimsey", "Durnhollow", "Kelvaran"};
    for (const char* g : expect) {
        SCOPED_TRACE(g);
        game::ShowPromoIcon();
        auto* p = h.world().first<game::PromoIcon>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->game, g);
        // The URL must end in "id=" and the package; the 3 is the length of "id=". For the 20
        // characters of com.example.kelvaran, "id=" starts 23 from the end.
        EXPECT_EQ(p->url.find("id="), p->url.size() - p->package.size() - 3);
        // The old icon has to go before the next show, or first could return it again.
        h.world().destroy(p);
        h.step();
    }
}

TEST_F(Ring, NoPromoIconWithAdsOff) {
    game::config().adsEnabled = false;
    game::ShowPromoIcon();
    EXPECT_EQ(h.world().first<game::PromoIcon>(), nullptr);
}

TEST_F(Ring, PromoIconSlidesInAfterItsWait) {
    game::ShowPromoIcon();
    auto* p = h.world().first<game::PromoIcon>();
    h.step(30);
    EXPECT_DOUBLE_EQ(p->xOff, -256) << "still during the wait";
    h.step(200);
    EXPECT_NEAR(p->xOff, 130, 0.5);
    const game::ui::View v = game::ui::ViewRect();
    EXPECT_NEAR(p->y, v.bottom() - 130, 0.01);
}

TEST_F(Ring, HiddenDuringItsWaitThePromoIconGoesOnTheFrameAfter) {
    game::ShowPromoIcon();
    game::HidePromoIcon();
    // Hiding does not cut the wait short: the icon still stands after 30 frames and goes on the
    // 31st.
    h.step(30);
    EXPECT_NE(h.world().first<game::PromoIcon>(), nullptr);
    h.step();
    EXPECT_EQ(h.world().first<game::PromoIcon>(), nullptr);
}

TEST_F(Ring, PressOnTheIconOpensItsStorePageEvenBeforeItMoves) {
    game::ShowPromoIcon();
    auto* p = h.world().first<game::PromoIcon>();
    h.step();
    // The icon lies left of the view, so Press feeds a negative window x; it does not clamp to the
    // window.
    Press(p->x, p->y);  // still off-screen at the left
    // Fatal on purpose, since the next line dereferences the last recorded call.
    ASSERT_EQ(platform.store.calls.count("openStorePage"), 1);
    EXPECT_EQ(platform.store.calls.last("openStorePage")->args.at(0).str(), "com.example.kelvaran");
    EXPECT_TRUE(h.logHas("details?id=com.example.kelvaran"));
    Press(p->x + 200, p->y);
    EXPECT_EQ(platform.store.calls.count("openStorePage"), 1) << "beside the icon";
}

TEST_F(Ring, PromoShouldShowNeedsMoreThanTenKillsWithAdsOnOrDebug) {
    struct Case {
        double kills;
        bool ads, debug, show;
    } cases[] = {
        {10, true, false, false}, {11, true, false, true}, {11, false, false, false}, {0, false, true, true},
    };
    for (const Case& c : cases) {
        // The kill limit is exclusive: 10 is not enough, 11 is. The last case shows that debug
        // alone is enough, with no kills and ads off.
        SCOPED_TRACE(c.kills);
        game::StatTotalSet("enemiesKilled", c.kills);
        game::config().adsEnabled = c.ads;
        game::config().debug = c.debug;
        EXPECT_EQ(game::PromoShouldShow(), c.show);
    }
}

TEST_F(Ring, ReviewRequestGoesToTheStore) {
    game::RequestReview();
    EXPECT_EQ(platform.store.calls.count("requestReview"), 1);
    EXPECT_EQ(platform.store.calls.count("openStorePage"), 0);
}

}  // namespace
