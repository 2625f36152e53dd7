// The item ring around the main screen's player: slot buttons, the grid of a
// slot and the try-on, ask and buy of its cells.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "online/online.h"
#include "ui/item_ring.h"
#include "ui/ui.h"
#include "ui/ui_support.h"

namespace {

// Drives the item ring on a paused run, from its four slot buttons to the grid each one opens and
// the cells that are tried on, asked about or bought. The fixture boots a run, pauses it, keeps
// the player and shows the ring. Tests look a button up by ID and hand it straight to the
// activation call, so pointer input plays no part. They then read the outcome from the buttons,
// the player's inventory and the coin total.
class ItemRing : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::BootToRun(h);
        game::GamePauseSilent();
        player = h.world().first<game::PlayerFighter>();
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests may use player
        // without a null check.
        ASSERT_NE(player, nullptr);
        game::ItemSelectShow();
        h.step(3);
    }
    game::ItemSelectButton* Find(const std::string& id) {
        game::ItemSelectButton* f = nullptr;
        h.world().each<game::ItemSelectButton>([&](game::ItemSelectButton& b) {
            // each visits every button and cannot stop early, so the !f guard is what keeps the
            // first match. With no match the result is null, which Press would dereference.
            if (!f && b.ID == id) f = &b;
        });
        return f;
    }
    void Press(game::ItemSelectButton* b) {
        b->userAction = true;
        game::ItemSelectActivated(*b);
    }
    int GridCells() {
        int n = 0;
        h.world().each<game::ItemSelectButton>([&](game::ItemSelectButton& b) {
            // Slot buttons stand on after a grid closes, so the type check is what lets a closed
            // grid count as 0.
            if (b.type == "btnTypeItemSelect" && b.active) ++n;
        });
        return n;
    }
    test::Harness h;
    game::PlayerFighter* player = nullptr;
};

TEST_F(ItemRing, FourSlotButtonsStandOnTheArcWithPantsFocused) {
    struct Case {
        const char* id;
        double angle;
    } cases[] = {{"slotPants", 170}, {"slotHead", 115}, {"slotGlasses", 65}, {"slotNeck", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        game::ItemSelectButton* b = Find(c.id);
        ASSERT_NE(b, nullptr);
        // Angles run counterclockwise from the right while y grows downward, hence the minus on
        // the sine. slotPants at 170 degrees lands about 161.5 left of the player's base and 28.5
        // above it.
        const double a = c.angle * M_PI / 180;
        EXPECT_NEAR(b->x, player->basex + 164 * std::cos(a), 1e-6);
        EXPECT_NEAR(b->y, player->basey - 164 * std::sin(a), 1e-6);
        EXPECT_EQ(b->focused, std::string(c.id) == "slotPants");
    }
}

TEST_F(ItemRing, SlotPressOpensItsPagedGridAndBackClosesIt) {
    game::ItemSelectButton* pants = Find("slotPants");
    Press(pants);
    EXPECT_TRUE(pants->selected);
    int items = 0;
    const eng::Value& all = game::config().items;
    // An item with no itemBiome reads as an empty string and still counts; only an explicit "none"
    // leaves it out.
    for (size_t i = 0; i < all.size(); ++i)
        if (all.at(i).get("itemSLot").strOr("") == "slotPants" && all.at(i).get("itemBiome").strOr("") != "none")
            ++items;
    // The || binds before the ?:, so the last term adds one cell for an ad or for rec. A desktop
    // with the ad cell has 3 special cells, of which GridCells sees 2.
    const int special = (game::IsMobile() ? 0 : 1) + 1 + (game::AdsHasRewardedVideo() || game::config().rec ? 1 : 0);
    EXPECT_EQ(GridCells(), items + (game::IsMobile() ? 1 : 2)) << "the ad cell is not a select cell";
    game::ItemSelectButton* none = Find("itemNone");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->navCol, game::IsMobile() ? 0 : 1);
    auto* pager = h.world().first<game::ItemSelectPager>();
    // Paging counts the ad cell too, since it takes a place in the grid: 14 items and 3 special
    // cells make 17, one more than a page holds, so two pages.
    const int pages = game::ItemSelectPageCount(items + special);
    if (pages > 1) {
        ASSERT_NE(pager, nullptr);
        EXPECT_EQ(pager->pageCount, pages);
    } else {
        EXPECT_EQ(pager, nullptr);
    }
    // A second press on the selected slot does nothing.
    Press(pants);
    EXPECT_EQ(GridCells(), items + (game::IsMobile() ? 1 : 2));
    Press(none);  // empties the slot and, pressed, closes the grid
    EXPECT_FALSE(pants->selected);
    EXPECT_TRUE(pants->focused);
    EXPECT_EQ(pants->ignore, 5);
    EXPECT_EQ(GridCells(), 0);
    EXPECT_EQ(game::InvItemId(player->index, "slotPants"), "itemNone");
}

TEST_F(ItemRing, AnAffordableUnownedItemAsksFirstAndIsBoughtByTheNextPress) {
    game::StatTotalSet("coins", 1000000);
    Press(Find("slotHead"));
    game::ItemSelectButton* cell = nullptr;
    h.world().each<game::ItemSelectButton>([&](game::ItemSelectButton& b) {
        if (!cell && b.item.isRecord() && b.price > 0 && !b.locked) cell = &b;
    });
    if (!cell) GTEST_SKIP() << "every head item is owned or locked";
    // Price, coins and ID are copied before the presses, because the later checks compare against
    // the state before the purchase and should not depend on the cell still standing.
    const double price = cell->price, coins = game::StatTotal("coins");
    const std::string id = cell->ID;
    Press(cell);
    EXPECT_TRUE(cell->confirmed);
    EXPECT_DOUBLE_EQ(game::StatTotal("coins"), coins) << "asking takes nothing";
    Press(cell);
    EXPECT_DOUBLE_EQ(game::StatTotal("coins"), coins - price);
    EXPECT_TRUE(game::GlobalShopItemInStash(game::ItemById(id)));
    EXPECT_EQ(game::InvItemId(player->index, "slotHead"), id);
}

TEST_F(ItemRing, HidingTheRingRemovesEveryButton) {
    Press(Find("slotPants"));
    game::ItemSelectHideAll();
    h.step();
    EXPECT_EQ(h.world().first<game::ItemSelectButton>(), nullptr);
    EXPECT_EQ(h.world().first<game::ItemSelectPager>(), nullptr);
    EXPECT_EQ(h.world().first<game::ItemSelectUI>(), nullptr);
}


TEST_F(ItemRing, EachTalkingNpcGivesTheAdHintOnceWhenASlotOpens) {
    game::config().rec = true;  // the ad button stands whether an ad has loaded or not
    auto* npc = h.world().create<game::Npc>(player->x + 100, player->y);
    npc->fightMut().engaged = true;
    // Counts only bubbles still showing, matched by the same localized text with the same amount,
    // 50.
    auto hints = [&] {
        int n = 0;
        h.world().each<game::ChatBubble>([&](game::ChatBubble& b) {
            if (!b.hide && b.text == game::_s("info_earn_coins_ad", 50)) ++n;
        });
        return n;
    };
    Press(Find("slotPants"));
    h.step();
    EXPECT_EQ(hints(), 1);
    EXPECT_EQ(npc->testValue, 1);
    // The second slot must leave the NPC's testValue at 1 and show no new hint; the first bubble
    // has to be hidden or gone by then as well.
    Press(Find("slotHead"));
    h.step();
    EXPECT_EQ(npc->testValue, 1);
    EXPECT_EQ(hints(), 0);
    // The checks above are EXPECTs, which do not return, so a failed one still reaches this reset
    // of the global config.
    game::config().rec = false;
}

}  // namespace
