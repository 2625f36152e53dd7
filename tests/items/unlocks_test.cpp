// Locks, the unlock sweep, ownership and marks, banners, unlock sets and the
// reward pick; marks across a restart.
#include <set>

#include "items_support.h"

namespace {

using eng::Value;
using items_test::Boot;

// The tests boot a harness, change stat totals or unlock marks, run the unlock sweep where locks
// are concerned, and read ownership, marks, banners and lock texts back. Marks are kept in
// config().unlocks by item id, while the item records carry the itemLocked and itemOwned flags.
// The usual order is stat, sweep, check, since ItemsCheckUnlocks is what turns a met lock into a
// mark. Most tests start from a fresh profile; the last one runs two harnesses on one data folder
// to see what survives.
Value Item(const char* id) { return game::ItemGetById(id); }

// Walks the cosmetic table only, so the free guns stay out of the result. The set sorts the ids,
// so a comparison doesn't depend on the order of the rows.
std::set<std::string> OwnedCosmetics() {
    std::set<std::string> owned;
    for (const game::CosmeticRow& r : game::CosmeticRows())
        if (game::ItemIsOwned(Item(r.id))) owned.insert(r.id);
    return owned;
}

TEST(Ownership, AFreshProfileOwnsExactlyTheSixFreeUnlockedCosmetics) {
    test::Harness h;
    Boot(h);
    EXPECT_EQ(OwnedCosmetics(), (std::set<std::string>{"vampHair", "vampDress", "itemVampTeeth", "itemPumpkinHat",
                                                        "itemPumpkinSuit", "vrGlasses"}));
    // The six items above are owned through their price and lock alone. Ownership is therefore
    // worked out, and no mark has to be stored for a free item.
    EXPECT_EQ(game::config().unlocks.size(), 0u) << "nothing is marked by a fresh start";
    EXPECT_TRUE(game::ItemBannersPending().empty());
    // The weapon table's guns are free and unlocked: every one counts as owned.
    EXPECT_TRUE(game::ItemsBySlotLocked("invSlotWeaponAlt").empty());
    EXPECT_EQ(game::config().itemInfo.get("outfitsTotal").num(), 140);
    EXPECT_EQ(game::config().itemInfo.get("outfitsUnlocked").num(), 6);
}

TEST(Locks, ProgressTextsAndTheSweepThatOpensThem) {
    test::Harness h;
    Boot(h);
    Value belt = Item("champBelt");
    EXPECT_TRUE(game::ItemIsLocked(belt));
    EXPECT_EQ(game::ItemGetLockString(belt), game::Str("bossKills") + ":\n0/3");
    EXPECT_EQ(game::ItemGetLockString(Item("aviatorHat")), game::Str("enemyPlanePilot") + " KILLS:\n0/3");
    EXPECT_EQ(game::ItemCountUnlockPercent(belt), 0);

    game::StatTotalSet("bossKills", 2);
    // The percentage follows the stat before any sweep has run: 2 of 3 kills is 66.67, compared
    // with a tolerance because 200/3 has no exact double.
    EXPECT_NEAR(game::ItemCountUnlockPercent(belt), 200.0 / 3, 1e-9);
    game::ItemsCheckUnlocks();
    EXPECT_EQ(game::ItemGetLockString(belt), game::Str("bossKills") + ":\n2/3");
    EXPECT_FALSE(game::ItemIsOwned(belt));

    game::StatTotalSet("bossKills", 3);
    // Cleared first, so that the true checked below can only come from this sweep.
    game::config().saveNeeded = false;
    game::ItemsCheckUnlocks();
    EXPECT_TRUE(game::ItemIsOwned(belt));
    // belt was fetched before the sweep, so these reads pass only because a Value refers to the
    // shared item record and isn't a snapshot of it.
    EXPECT_FALSE(belt.get("itemLocked").truthy());
    EXPECT_TRUE(belt.get("itemOwned").truthy());
    EXPECT_EQ(game::ItemUnlockMark("champBelt"), 1);
    EXPECT_TRUE(game::config().saveNeeded);
    EXPECT_EQ(game::ItemBannersPending(), (std::vector<std::string>{"champBelt"}));
    // A met lock opens a priced item too, without coins.
    game::StatTotalSet("coinsCollected", 1000);
    game::ItemsCheckUnlocks();
    EXPECT_EQ(game::ItemUnlockMark("kingsCrown2"), 1);
    // Only coinsCollected was raised. The coins total is still 0, so the mark came from the met
    // lock and not from a purchase.
    EXPECT_EQ(game::StatTotal("coins"), 0);
}

TEST(Locks, ExperienceAndDailyLocksOpenWithoutABanner) {
    test::Harness h;
    Boot(h);
    game::StatTotalSet("statXpLevel", 10);
    game::StatTotalSet("dailies", 5);
    game::ItemsCheckUnlocks();
    // Two stats open these four items. They get the same mark 1 as the belt; only the banner is
    // left out.
    for (const char* id : {"pacifier", "sharkCostume", "spaceHelmet", "spaceSuit"}) {
        EXPECT_EQ(game::ItemUnlockMark(id), 1) << id;
        EXPECT_TRUE(game::ItemIsOwned(Item(id))) << id;
    }
    EXPECT_TRUE(game::ItemBannersPending().empty());
}

TEST(Locks, BestAndRunStoresSayInOneRun) {
    test::Harness h;
    Boot(h);
    Value item = game::ItemCreate("testRunLock", "sprite_afro", -1, "slotHead", "levelAll", 0, 0);
    game::ItemSetUnlockCondition(item, game::ItemCreateUnlockCondition("enemiesKilled", 40), 1);
    game::BestStatSet("enemiesKilled", 12);
    game::StatTotalSet("enemiesKilled", 500);  // the total store is not the one read
    game::ItemsCheckUnlocks();
    // The total of 500 would meet the 40, the best of 12 doesn't. Staying locked shows which store
    // this lock compares.
    EXPECT_TRUE(game::ItemIsLocked(item));
    EXPECT_EQ(game::ItemGetLockString(item), game::Str("enemiesKilled") + ":\n12/40 (IN ONE RUN)");
    // A lock without a required value keeps its text.
    Value odd = game::ItemCreate("testNoValue", "sprite_afro", -1, "slotHead", "levelAll", 0, 0);
    Value lock = Value::record({{"stat", "bossKills"}});
    game::ItemSetUnlockCondition(odd, lock);
    odd["itemLockString"] = "kept";
    game::ItemUpdateUnlockStr(odd);
    EXPECT_EQ(odd.get("itemLockString").str(), "kept");
    // An undefined lock is accepted and counts as not active.
    EXPECT_FALSE(game::IsThisLockActive(Value(), game::TotalStats()));
}

TEST(Ownership, FreePricedLockedAndMarked) {
    test::Harness h;
    Boot(h);
    EXPECT_TRUE(game::ItemIsOwned(Item("vampHair")));       // free, no lock, no mark
    EXPECT_FALSE(game::ItemIsOwned(Item("itemGradCap")));   // free but locked
    EXPECT_FALSE(game::ItemIsOwned(Item("tophat")));        // priced, no mark
    // A mark outweighs both obstacles: the cap is still locked and the hat still has its price,
    // yet both become owned.
    game::ItemMarkUnlock("itemGradCap");
    game::ItemMarkUnlock("tophat", 3);
    EXPECT_TRUE(game::ItemIsOwned(Item("itemGradCap")));
    EXPECT_TRUE(game::ItemIsOwned(Item("tophat")));
    // Unlocking again never lowers a purchase to a plain unlock.
    game::ItemUnlock("tophat");
    // Mark 3 is a purchase and 1 a plain unlock; ItemUnlock must not write its 1 over the 3.
    EXPECT_EQ(game::ItemUnlockMark("tophat"), 3);
    // Ids that name no item change nothing.
    game::ItemUnlock("noSuchItem", true);
    EXPECT_FALSE(game::config().unlocks.has("noSuchItem"));
    EXPECT_TRUE(game::ItemBannersPending().empty());
}

TEST(Ownership, UnlockSetsAndBanners) {
    test::Harness h;
    Boot(h);
    game::ItemUnlockSet("winter");
    for (const char* id : {"santaCoat", "santaHat", "weaponSantaBag"}) EXPECT_EQ(game::ItemUnlockMark(id), 1) << id;
    EXPECT_TRUE(game::ItemBannersPending().empty());
    game::ItemUnlockSet("spaceSet");
    // These two items open silently through the sweep, but unlocking them as a set does queue
    // banners, in this order.
    EXPECT_EQ(game::ItemBannersPending(), (std::vector<std::string>{"spaceHelmet", "spaceSuit"}));
    game::ItemUnlockSet("noSuchSet");
    EXPECT_EQ(game::ItemBannersPending().size(), 2u);
    // Banners show one after another and the queue empties.
    h.step(1 + 70 + 1);
    EXPECT_TRUE(game::ItemBannersPending().empty());
}

TEST(Rewards, ARandomNotOwnedItemOfTheSlot) {
    test::Harness h;
    Boot(h);
    std::set<std::string> seen;
    // If the 19 items are equally likely, one given item is missed by all 200 draws with a chance
    // of (18/19)^200, about 0.00002.
    for (int i = 0; i < 200; ++i) {
        const Value r = game::ItemFindReward("slotGlasses");
        ASSERT_TRUE(r.isRecord());
        EXPECT_EQ(r.get("itemSLot").str(), "slotGlasses");
        EXPECT_FALSE(game::ItemIsOwned(r));
        seen.insert(r.get("itemId").str());
    }
    EXPECT_EQ(seen.size(), 19u) << "every glasses item but the free VR set, the locked eye patch included";
    for (const Value& r : game::ItemArrayBySlot("slotGlasses")) game::ItemMarkUnlock(r.get("itemId").str());
    // Once every item of the slot is marked there is nothing left to pick, and the result is
    // undefined, so a caller has to check it before reading fields.
    EXPECT_TRUE(game::ItemFindReward("slotGlasses").isUndefined());
}

TEST(Ownership, ABoughtItemKeepsItsMarkAndIsNotAnnouncedAgainAfterARestart) {
    // The test's own folder: a harness removes the folders it makes itself.
    const std::string dir = test::TempDir();
    {
        // The inner block destroys the first harness before the second opens the same folder, so
        // the marks read later have been through storage.
        test::HarnessOptions first;
        first.dataDir = dir;
        test::Harness h(first);
        Boot(h);
        game::StatTotalSet("bossKills", 3);
        game::ItemsCheckUnlocks();
        // The sweep has just given the belt mark 1; marking it directly replaces that with 3.
        game::ItemMarkUnlock("champBelt", 3);  // bought before the lock was met, say
        game::ItemMarkUnlock("kingsCloak", 3);
        h.step(2);
    }
    test::HarnessOptions opt;
    opt.dataDir = dir;
    test::Harness h(opt);
    Boot(h);
    EXPECT_EQ(game::ItemUnlockMark("champBelt"), 3);
    EXPECT_EQ(game::ItemUnlockMark("kingsCloak"), 3);
    EXPECT_TRUE(game::ItemIsOwned(Item("champBelt")));
    EXPECT_FALSE(Item("champBelt").get("itemLocked").truthy());
    EXPECT_TRUE(game::ItemBannersPending().empty()) << "an item owned before the start is not news";
    EXPECT_EQ(game::config().itemInfo.get("outfitsUnlocked").num(), 8) << "the six free ones and the two marked";
}

}  // namespace
