// The shop stand: its 33-frame fall and 120 frames in view before it opens,
// the one wardrobe visit, the 600 frames it stays shut after the wardrobe
// closes; the offer cells' wallet (tested and charged alike, never below
// zero), the purchase kept as owned, prices and levels computed on copies,
// and the close cell known by what it is.
#include <gtest/gtest.h>

#include <string>

#include "arena/arena.h"
#include "core/config.h"
#include "core/game.h"
#include "economy/economy.h"
#include "furniture/furniture_support.h"
#include "ui/ui.h"

namespace {

using furniture_test::Yard;

// Yard plus what a stand needs: one dropped beside the hero, an item to sell and a hand-made offer
// cell, so that a test can fix price, level and wallet itself instead of relying on the rolled
// offers.
struct Stall : Yard {
    game::Shop* stand() { return world().first<game::Shop>(); }
    // The stand is looked up as the first one in the world, so a test that drops a second stand
    // can't count on getting that one back.
    game::Shop* drop() {
        game::ShopStandCreate(hero->x + 300, hero->y);
        return stand();
    }
    // A catalogue head item nobody owns yet.
    eng::Value freshItem() {
        const eng::Value& items = game::config().items;
        for (size_t i = 0; i < items.size(); ++i) {
            const eng::Value& it = items.at(i);
            if (it.get("itemSLot").str() == "slotHead" && !game::ItemIsUnlockedById(it.get("itemId").str()))
                return it;
        }
        // Reached when the hero already owns every head item of the catalogue. A caller that needs
        // a real item asserts isRecord() on the result.
        return {};
    }
    // An offer cell of the stand selling a copy of the item.
    game::ShopItem* offer(game::Shop& s, const eng::Value& item, double price) {
        auto* c = world().create<game::ShopItem>(s.x, s.y - 272);
        // The clone gives the cell its own record, which keeps the level written next out of the
        // shared catalogue.
        c->item = item.clone();
        c->item["itemLevel"] = 3;
        c->price = price;
        // Affordability is worked out here, from the wallet as it is now, so a test sets the
        // wallet before it asks for the offer.
        c->available = game::CanAfford(price);
        c->owner = s.id();
        c->selected = 1;
        // The link goes both ways: the cell knows its stand, and the stand lists the cell. Being
        // pushed last, the offer also becomes items.back().
        s.items.push_back(c->id());
        return c;
    }
};

// The limits are checked on both sides: 32 frames are too few to land and the 33rd does it, then
// 119 are too few to open and the 120th does it, 153 in all.
TEST(ShopStand, FallsThirtyThreeFramesThenOpensAfterTwoSecondsInView) {
    Stall y;
    game::Shop* s = y.drop();
    ASSERT_NE(s, nullptr);
    y.step(32);
    EXPECT_FALSE(s->ready);
    y.step(1);
    EXPECT_TRUE(s->ready);
    EXPECT_EQ(s->y, s->basey);
    y.step(119);
    EXPECT_FALSE(s->active);
    y.step(1);
    EXPECT_TRUE(s->active);
}

TEST(ShopStand, CountsOnlyFramesInView) {
    Stall y;
    game::Shop* s = y.drop();
    y.step(33);
    ASSERT_TRUE(s->ready);
    y.step(50);
    // 50 of the 120 frames are used up, which leaves 70.
    EXPECT_EQ(s->openIn, 70);
    // Out of the view the countdown waits.
    y.teleport(furniture_test::kCx + 2000, furniture_test::kCy + 1500);
    y.step(30);
    // Read after 30 frames away rather than at once, so the comparison starts when the view has
    // had time to follow the hero.
    const int left = s->openIn;
    y.step(40);
    EXPECT_EQ(s->openIn, left);
    EXPECT_FALSE(s->active);
}

TEST(ShopStand, OpensTheWardrobeOnceThenStaysShutSixHundredFrames) {
    Stall y;
    game::Shop* s = y.drop();
    // 33 frames of falling and 120 in view: the first frame on which a visit can count.
    y.step(153);
    ASSERT_TRUE(s->active);
    const double opens = game::StatRun("shopOpens");
    // The spot is worked out from the stand's zyOff and the hero's body height, so it follows a
    // change to either.
    y.teleport(s->x, s->y + s->zyOff + y.hero->traits().bodyHeight);
    y.step(2);
    EXPECT_TRUE(s->used);
    EXPECT_EQ(game::StatRun("shopOpens"), opens + 1);
    y.step(30);
    EXPECT_EQ(game::StatRun("shopOpens"), opens + 1) << "one visit per stand";
    // The wardrobe the stand opened hands it back shut when it closes.
    ASSERT_TRUE(game::ItemPanelOpen());
    game::WidgetHideItems();
    // Both flags drop together: active shuts the stand for the wait, while clearing used lets it
    // take another visit after that.
    EXPECT_FALSE(s->active);
    EXPECT_FALSE(s->used);
    y.step(599);
    EXPECT_FALSE(s->active);
    y.step(1);
    EXPECT_TRUE(s->active);
}

TEST(ShopStand, BuyingTestsAndChargesTheWalletAndKeepsTheItem) {
    struct Case {
        double wallet, runCoins, price;
        bool bought;
        double walletAfter;
    };
    // The first case has 50 coins collected in the run but 5 in the wallet, so a price of 10 is
    // refused: the run's count doesn't pay. The second pays 10 from 15 with a run count of 0,
    // which must not go negative. The third spends the wallet exactly, 10 - 10 = 0, so an equal
    // amount is enough.
    for (const Case& tc : {Case{5, 50, 10, false, 5}, Case{15, 0, 10, true, 5}, Case{10, 3, 10, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "wallet " << tc.wallet << " price " << tc.price);
        Stall y;
        game::Shop* s = y.drop();
        const eng::Value item = y.freshItem();
        ASSERT_TRUE(item.isRecord());
        const std::string id = item.get("itemId").str();
        y.setWallet(tc.wallet);
        game::StatRunSet("coins", tc.runCoins);
        // The total is compared with its value before the purchase, so whatever was bought earlier
        // doesn't matter.
        const double bought = game::StatTotal("itemsBought");
        game::ShopItem* c = y.offer(*s, item, tc.price);
        EXPECT_EQ(c->available, tc.bought);
        EXPECT_EQ(game::ShopBuyItem(*c), tc.bought);
        EXPECT_EQ(y.wallet(), tc.walletAfter);
        EXPECT_GE(game::StatRun("coins"), 0);
        EXPECT_EQ(game::ItemIsUnlockedById(id), tc.bought);
        EXPECT_EQ(game::StatTotal("itemsBought"), bought + (tc.bought ? 1 : 0));
        if (tc.bought) {
            // The 3 is the level that offer() wrote on its copy. Finding it in the slot shows that
            // the cell's own item was equipped, not the catalogue record.
            EXPECT_EQ(game::ItemLevelAtSlot(y.hero->inventory, "slotHead"), 3) << "equipped at its level";
        }
    }
}

TEST(ShopStand, PricesAndLevelsAreComputedOnCopies) {
    Stall y;
    game::ItemBuffSetup("propTestShopScaled", "", 10, false);
    game::ItemBuffSetup("propTestShopFlat", "", 10, true);
    eng::Value item = eng::Value::record();
    item["itemPrice"] = 40;
    eng::Value buffs = eng::Value::array();
    buffs.push(eng::Value::record({{"itemProp", "propTestShopScaled"}, {"itemPropBaseValue", 1}}));
    buffs.push(eng::Value::record({{"itemProp", "propTestShopFlat"}, {"itemPropBaseValue", 1}}));
    // This prop gets no set-up in the test. It must not upset the sum, which still has to come to
    // 25 with it in the list.
    buffs.push(eng::Value::record({{"itemProp", "propWithoutPrice"}, {"itemPropBaseValue", 1}}));
    item["itemBuffs"] = buffs;
    // 2 + 10 x 1.2 + 10 x 1.1, however often it is asked.
    EXPECT_NEAR(game::ItemPrice(item, 2), 25, 1e-9);
    // The second call would give another result if the first had written its sum back into the
    // item. The 40 stored there must stay as well.
    EXPECT_NEAR(game::ItemPrice(item, 2), 25, 1e-9);
    EXPECT_EQ(item.get("itemPrice").num(), 40);

    // The offers' rolled levels stay off the catalogue.
    const eng::Value& items = game::config().items;
    std::vector<eng::Value> before;
    // Clones are needed here: entries that shared their records with the catalogue would change
    // along with it and the comparison below would prove nothing.
    for (size_t i = 0; i < items.size(); ++i) before.push_back(items.at(i).clone());
    eng::Value bag = eng::Value::array();
    game::ShopSmartItemList(bag);
    // With an empty list the pricing loop below would do nothing and the test would pass without
    // having tested anything.
    ASSERT_GT(bag.size(), 0u);
    // The price itself is dropped; the call is made for what it might write to the catalogue.
    for (size_t i = 0; i < bag.size(); ++i) game::ShopOfferPrice(*y.hero, bag.at(i));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items.at(i).get("itemLevel").num(), before[i].get("itemLevel").num());
        EXPECT_EQ(items.at(i).get("itemPrice").num(), before[i].get("itemPrice").num());
    }
}

TEST(ShopStand, OffersAreOnePerSlotAboveTheWornLevelAndSkipTheLastStand) {
    Stall y;
    eng::Value bag = eng::Value::array();
    game::ShopSmartItemList(bag);
    std::vector<std::string> slots;
    for (size_t i = 0; i < bag.size(); ++i) {
        const eng::Value& it = bag.at(i);
        const std::string slot = it.get("itemSLot").str();
        // Counted before the push, so any earlier entry for the same slot makes the count 1 and
        // fails.
        EXPECT_EQ(std::count(slots.begin(), slots.end(), slot), 0) << slot;
        slots.push_back(slot);
        // Strictly greater: an offer at the same level as the worn item is a failure too.
        EXPECT_GT(it.get("itemLevel").num(), game::ItemLevelAtSlot(y.hero->inventory, slot));
    }
    // A laid-out stand's offers are kept from the next list only.
    game::Shop* s = y.drop();
    // Lays out the cells directly, without the 153 frames of falling and waiting.
    game::ShopActivate(*s);
    std::vector<std::string> shown;
    for (eng::Handle h : s->items)
        if (auto* c = y.world().get<game::ShopItem>(h); c && !c->close) shown.push_back(c->item.get("itemId").str());
    eng::Value next = eng::Value::array();
    game::ShopSmartItemList(next);
    for (size_t i = 0; i < next.size(); ++i)
        EXPECT_EQ(std::count(shown.begin(), shown.end(), next.at(i).get("itemId").str()), 0);
}

TEST(ShopStand, TheCloseCellIsKnownByWhatItIsNotByItsIcon) {
    Stall y;
    game::Shop* s = y.drop();
    y.step(153);
    eng::Value item = y.freshItem();
    ASSERT_TRUE(item.isRecord());
    item = item.clone();
    // An icon of 0 on a real offer must not make it pass for the close cell, which takes 31 frames
    // of holding and sells nothing. The clone above keeps this change off the catalogue.
    item["itemIcon"] = 0;
    y.setWallet(100);
    game::ShopItem* c = y.offer(*s, item, 10);
    y.step(2);
    EXPECT_EQ(c->icon, 0);
    // 61 frames of holding buy it; the stand is closed by the purchase.
    for (int i = 0; i < 60; ++i) game::ShopButtonHold(*c);
    EXPECT_FALSE(game::ItemIsUnlockedById(item.get("itemId").str()));
    // The 61st call completes the hold and takes the price once: 100 - 10 = 90.
    game::ShopButtonHold(*c);
    EXPECT_TRUE(game::ItemIsUnlockedById(item.get("itemId").str()));
    EXPECT_EQ(y.wallet(), 90);
}

TEST(ShopStand, TheCloseCellNeedsThirtyOneFramesAndBuysNothing) {
    Stall z;
    game::Shop* s2 = z.drop();
    game::ShopActivate(*s2);
    // ShopActivate puts the close cell last, and the assertion after this fails if that order
    // changes.
    auto* close = z.world().get<game::ShopItem>(s2->items.back());
    ASSERT_TRUE(close && close->close);
    close->selected = 1;
    z.setWallet(100);
    for (int i = 0; i < 30; ++i) game::ShopButtonHold(*close);
    EXPECT_TRUE(s2->itemsDisplayed);
    // The 31st call closes the stand, about half the 61 that a purchase takes.
    game::ShopButtonHold(*close);
    EXPECT_FALSE(s2->itemsDisplayed);
    EXPECT_EQ(z.wallet(), 100);
}

TEST(ShopStand, AnUnaffordableOfferBuzzesAndIgnoresTheHold) {
    Stall y;
    game::Shop* s = y.drop();
    y.setWallet(1);
    game::ShopItem* c = y.offer(*s, y.freshItem(), 10);
    game::ShopButtonHold(*c);
    EXPECT_EQ(c->hold, 1);
    EXPECT_EQ(c->ignore, 30);
    EXPECT_EQ(c->shake, 10);
    // 101 calls in all, well over the 61 that buy an affordable offer, yet hold stays at 1 and
    // can't build up to a purchase.
    for (int i = 0; i < 100; ++i) game::ShopButtonHold(*c);
    EXPECT_EQ(c->hold, 1);
    EXPECT_EQ(y.wallet(), 1);
}

}  // namespace

namespace {

// Makes an item with just a level and buffs, used for the offer as well as for the worn side of a
// comparison.
eng::Value Worn(double level, std::initializer_list<std::pair<const char*, double>> buffs) {
    eng::Value it = eng::Value::record();
    it["itemLevel"] = level;
    eng::Value bs = eng::Value::array();
    for (const auto& [prop, base] : buffs) bs.push(eng::Value::record({{"itemProp", prop}, {"itemPropBaseValue", base}}));
    it["itemBuffs"] = bs;
    return it;
}

TEST(ShopStand, ComparisonLinesAgainstTheWornItem) {
    Stall y;
    // Flat buffs keep the numbers plain whatever the level.
    game::ItemBuffSetup("propTestCmpA", "", 1, true);
    game::ItemBuffSetup("propTestCmpB", "", 1, true);
    game::ItemBuffSetup("propTestCmpC", "", 1, true);
    // The labels go through the same lookup by prop name, so the expected lines don't depend on
    // the wording of the texts.
    const std::string a = game::Str("propTestCmpA"), b = game::Str("propTestCmpB"), c = game::Str("propTestCmpC");
    struct Case {
        const char* name;
        eng::Value offer, worn;
        std::vector<std::string> lines;
    };
    // A line shows offer minus worn: 7 against 5 gives +2, 1 against 4 gives -3. A buff missing on
    // one side counts as 0, so a lost 6 reads -6. Equal values get "=", two zeros just the label,
    // and a zero buff against an empty slot a plus without a number.
    const std::vector<Case> cases = {
        {"same value", Worn(3, {{"propTestCmpA", 5}}), Worn(1, {{"propTestCmpA", 5}}), {"= " + a}},
        {"both zero", Worn(3, {{"propTestCmpA", 0}}), Worn(1, {{"propTestCmpA", 0}}), {a}},
        {"better and worse", Worn(3, {{"propTestCmpA", 7}, {"propTestCmpB", 1}}),
         Worn(1, {{"propTestCmpA", 5}, {"propTestCmpB", 4}}), {"+2 " + a, "-3 " + b}},
        {"new and lost", Worn(3, {{"propTestCmpA", 2}}), Worn(1, {{"propTestCmpC", 6}}), {"+2 " + a, "-6 " + c}},
        {"empty slot", Worn(3, {{"propTestCmpA", 0}}), eng::Value(), {"+ " + a}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Whole lists are compared, so the order counts too: the offer's buffs come first, a buff
        // found just on the worn item after them.
        EXPECT_EQ(game::ShopCompareLines(tc.offer, tc.worn), tc.lines);
    }
}

TEST(ShopStand, APaidShopZoneBecomesAStand) {
    Stall y;
    const eng::Handle z = game::PayZoneCreate(furniture_test::kCx + 400, furniture_test::kCy, game::PayZoneId::Shop, 5);
    auto* zone = y.world().get<game::PayZone>(z);
    ASSERT_NE(zone, nullptr);
    // Triggered by hand, so the price of 5 needn't be paid coin by coin.
    game::PayZoneTrigger(*zone);
    game::Shop* s = y.stand();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->basex, furniture_test::kCx + 400);
    // The new stand isn't ready on arrival; it still has its fall ahead of it.
    EXPECT_FALSE(s->ready);
}

}  // namespace
