// Coin purchases: the wallet test, free grants, refusals, and the locks that
// spending opens.
#include <cmath>

#include "core/log.h"
#include "items_support.h"

namespace {

using eng::Value;
using items_test::Boot;

// Purchases are made through GlobalShopBuyItem and judged by the wallet, the spending stats, the
// unlock mark and the item's own record. A test fills the wallet first, since coins are a total
// stat that the purchase reduces. A paid purchase also feeds coinsSpent, which can open further
// items before the call returns. Refusals must leave all of this as it was.
Value Item(const char* id) { return game::ItemGetById(id); }

TEST(Purchase, TheWalletPaysUpToItsLastCoin) {
    test::Harness h;
    Boot(h);
    struct Case {
        const char* id;
        double coins, price;
        bool bought;
        double left;
    };
    const Case cases[] = {
        {"itemDiaper", 50, 50, true, 0},   // a price equal to the wallet is affordable
        {"itemJacket", 50, 60, false, 50}, // short: nothing changes
        {"tophat", 100, 30, true, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        game::StatTotalSet("coins", c.coins);
        game::StatTotalSet("coinsSpent", 0);
        // Coins and coinsSpent are set anew for each row, but the run's itemsBought carries over,
        // so it is compared with its value before the row.
        const double bought = game::StatRun("itemsBought");
        Value item = Item(c.id);
        // The expected remainders rest on the catalogue's prices, so a changed price stops the
        // test here instead of failing further on.
        ASSERT_EQ(item.get("itemPrice").num(), c.price);
        game::config().saveNeeded = false;
        EXPECT_EQ(game::GlobalShopBuyItem(item), c.bought);
        EXPECT_EQ(game::StatTotal("coins"), c.left);
        EXPECT_EQ(game::StatTotal("coinsSpent"), c.bought ? c.price : 0);
        EXPECT_EQ(game::ItemUnlockMark(c.id), c.bought ? 3 : 0);
        EXPECT_EQ(game::ItemIsOwned(item), c.bought);
        // The purchase also writes to the very value passed in, so a caller's item shows as owned
        // without another lookup.
        EXPECT_EQ(item.get("itemOwned").truthy(), c.bought);
        EXPECT_EQ(game::StatRun("itemsBought"), bought + (c.bought ? 1 : 0));
        EXPECT_EQ(game::config().saveNeeded, c.bought);
    }
}

TEST(Purchase, FreeGrantsAndFreeItemsStillRecordThePurchase) {
    test::Harness h;
    Boot(h);
    game::StatTotalSet("coins", 10);
    Value cloak = Item("kingsCloak");
    // The second argument makes the item free: the 10 coins stay and nothing counts as spent, but
    // the mark and itemsBought are those of a real purchase.
    EXPECT_TRUE(game::GlobalShopBuyItem(cloak, true));
    EXPECT_EQ(game::StatTotal("coins"), 10);
    EXPECT_EQ(game::StatTotal("coinsSpent"), 0);
    EXPECT_EQ(game::StatTotal("itemsBought"), 1);
    EXPECT_EQ(game::ItemUnlockMark("kingsCloak"), 3);
    // A price of 0 bought without the free flag spends nothing and still marks it bought.
    Value hair = Item("vampHair");
    EXPECT_TRUE(game::GlobalShopBuyItem(hair));
    EXPECT_EQ(game::StatTotal("coins"), 10);
    EXPECT_EQ(game::ItemUnlockMark("vampHair"), 3);
}

TEST(Purchase, RefusedWithoutASoundPriceAndNeverTwice) {
    test::Harness h;
    Boot(h);
    game::StatTotalSet("coins", 500);
    Value item = game::ItemCreate("testOddPrice", "sprite_afro", -1, "slotHead", "levelAll", 0, 0);
    // Text, no value, a negative number and NaN. A price of -20 would raise 500 coins to 520 if
    // subtracted, and NaN makes every comparison with the wallet false, so a plain "too expensive"
    // test would not stop it.
    for (Value price : {Value("cheap"), Value(), Value(-20), Value(std::nan(""))}) {
        item["itemPrice"] = price;
        // Cleared for each price, so the message found below belongs to this attempt.
        game::LogClear();
        EXPECT_FALSE(game::GlobalShopBuyItem(item)) << price.dump();
        EXPECT_TRUE(h.logHas("GlobalShopBuyItem: testOddPrice has no valid price"));
        EXPECT_FALSE(game::ItemIsUnlockedById("testOddPrice"));
        EXPECT_EQ(game::StatTotal("coins"), 500);
    }
    Value hat = Item("tophat");
    ASSERT_TRUE(game::GlobalShopBuyItem(hat));
    EXPECT_EQ(game::StatTotal("coins"), 470);
    EXPECT_FALSE(game::GlobalShopBuyItem(hat)) << "an owned item is not bought again";
    // The free flag doesn't get round the ownership check, so itemsBought stays at 1.
    EXPECT_FALSE(game::GlobalShopBuyItem(hat, true));
    EXPECT_EQ(game::StatTotal("coins"), 470);
    EXPECT_EQ(game::StatTotal("itemsBought"), 1);
    EXPECT_TRUE(game::GlobalShopItemInStash(hat));
}

TEST(Purchase, SpendingOpensTheCoinsSpentLocksAtTheSweepItEndsWith) {
    test::Harness h;
    Boot(h);
    game::StatTotalSet("coins", 1000);
    Value a = Item("itemSkyrimHelmet"), b = Item("itemMinion");
    ASSERT_TRUE(game::GlobalShopBuyItem(a));  // 100 spent: the camera opens
    EXPECT_EQ(game::ItemUnlockMark("itemCamera"), 1);
    // Checked between the two purchases to show that 100 spent coins open the camera but not yet
    // the hair.
    EXPECT_FALSE(game::ItemIsOwned(Item("vosselHair")));
    ASSERT_TRUE(game::GlobalShopBuyItem(b));  // 200 spent
    EXPECT_EQ(game::ItemUnlockMark("vosselHair"), 1);
    // The banners wait in the order in which the items were opened.
    EXPECT_EQ(game::ItemBannersPending(), (std::vector<std::string>{"itemCamera", "vosselHair"}));
}

TEST(Purchase, OnlyCosmeticsCountAsOutfits) {
    test::Harness h;
    Boot(h);
    game::StatTotalSet("coins", 1000);
    // Compared before and after, because the count need not start at 0.
    const double outfits = game::config().itemInfo.get("outfitsUnlocked").num();
    Value melee = Item("craftPickaxe");
    ASSERT_GT(melee.get("itemPrice").num(), 1);
    ASSERT_TRUE(game::GlobalShopBuyItem(melee));
    // The pickaxe was paid for and is owned, yet a weapon leaves the outfit count alone; the hat
    // below raises it by one.
    EXPECT_EQ(game::config().itemInfo.get("outfitsUnlocked").num(), outfits);
    Value hat = Item("policeHat");
    ASSERT_TRUE(game::GlobalShopBuyItem(hat));
    EXPECT_EQ(game::config().itemInfo.get("outfitsUnlocked").num(), outfits + 1);
    // The wallet test includes equality: the exact sum is enough, one coin more is not.
    EXPECT_TRUE(game::ShopHasCoins(game::StatTotal("coins")));
    EXPECT_FALSE(game::ShopHasCoins(game::StatTotal("coins") + 1));
}

}  // namespace
