// The item-info record: unread unlocks and their group counts, unseen items,
// the badges, and "items.json" read back across a restart.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "items_support.h"

namespace {

namespace fs = std::filesystem;
using eng::Value;
using items_test::Boot;

// The record of unread unlocks, unseen items and their counts is changed through the game's calls
// or by hand, then checked in memory, on the badges and in items.json. Info() returns a reference
// into the live config, so a push through it alters the record the game itself reads; it needs a
// booted game. Marking an unlock writes the file at once, whereas entries pushed by hand need
// ItemsSaveInfo. The restart and damage tests boot a harness on a prepared folder to see what is
// read back.
Value& Info() { return game::config().itemInfo; }

TEST(ItemInfo, UnreadUnlocksCountBySlotAndGroup) {
    test::Harness h;
    Boot(h);
    // Items unlocked from the start may already count, so the test looks at the increase and not
    // at a fixed number.
    const double outfits = Info().get("outfitsUnlocked").num();
    game::ItemMarkUnreadUnlock("tophat");
    const Value& groups = Info().get("unlockGroups");
    EXPECT_EQ(Info().get("unlocks").at(0).str(), "tophat");
    EXPECT_EQ(groups.get("slotHead").num(), 1);
    EXPECT_EQ(groups.get("clothes").num(), 1);
    EXPECT_EQ(Info().get("outfitsUnlocked").num(), outfits + 1);
    EXPECT_TRUE(game::ItemWasRecentlyUnlocked("tophat"));
    // No step and no save call come before this, so the marking itself must have written the file.
    Value file = items_test::ReadJson(h.dataDir() + "/items.json");
    ASSERT_TRUE(file.isRecord());
    EXPECT_EQ(file.get("unlocks").at(0).str(), "tophat");

    game::ItemMarkUnreadUnlock("itemAfro");
    game::ItemMarkUnreadUnlock("mustache");
    game::ItemMarkUnreadUnlock("weaponKatana");
    // Two hats and a mustache make 3 clothes; the katana counts under weapons. The queries say
    // allClothes and allWeapons, while the stored counters are named clothes and weapons.
    EXPECT_EQ(game::ItemsGetUnreadUnlockCount("allClothes"), 3);
    EXPECT_EQ(game::ItemsGetUnreadUnlockCount("allWeapons"), 1);
    EXPECT_EQ(game::ItemsGetUnreadUnlockCount("slotHead"), 2);
    EXPECT_EQ(game::ItemsGetUnreadUnlockCount("noSuchGroup"), 0);

    game::ItemsClearUnreadSlot("slotHead");
    // Clearing the head slot removes tophat and itemAfro from the four entries. Clothes drop from
    // 3 to 1, and the weapon count is untouched.
    EXPECT_EQ(Info().get("unlocks").size(), 2u);
    EXPECT_EQ(Info().get("unlocks").at(0).str(), "mustache");
    EXPECT_EQ(groups.get("slotHead").num(), 0);
    EXPECT_EQ(groups.get("slotNeck").num(), 1);
    EXPECT_EQ(groups.get("clothes").num(), 1);
    EXPECT_EQ(groups.get("weapons").num(), 1);
    EXPECT_FALSE(game::ItemWasRecentlyUnlocked("tophat"));
}

TEST(ItemInfo, BadgesOfCellsAndGroups) {
    test::Harness h;
    Boot(h);
    game::ItemBubble cell;
    // A third argument of 0 hides the badge, while an undefined one lets it show.
    EXPECT_FALSE(game::ItemShowBubble(cell, 1, 0));
    EXPECT_FALSE(cell.showBubble);
    EXPECT_TRUE(game::ItemShowBubble(cell, 1, Value()));
    EXPECT_EQ(cell.bubbleText, "1");
    EXPECT_EQ(cell.bubbleColor, 39935);
    EXPECT_EQ(cell.bubbleBorder, 21972);
    // A second argument of 0 still shows the badge but leaves its text empty, and the fourth
    // argument goes with another colour.
    EXPECT_TRUE(game::ItemShowBubble(cell, 0, 4, 2));
    EXPECT_EQ(cell.bubbleText, "");
    EXPECT_EQ(cell.bubbleColor, 43656);

    game::ItemMarkUnreadUnlock("tophat");
    // Pushed straight into the live list, as no call here marks a single item unseen.
    Info()["unseen"].push("itemAfro");
    game::ItemBubble fresh, unseen, plain;
    game::ItemShowItemBubbles(fresh, "tophat");
    game::ItemShowItemBubbles(unseen, "itemAfro");
    game::ItemShowItemBubbles(plain, "mustache");
    EXPECT_TRUE(fresh.showBubble && fresh.isFreshUnlock);
    EXPECT_EQ(fresh.bubbleText, "!");
    EXPECT_EQ(fresh.bubbleStroke, 8882142);
    EXPECT_TRUE(unseen.showBubble && unseen.isUnseen);
    EXPECT_EQ(unseen.bubbleText, "N");
    EXPECT_FALSE(plain.showBubble);
    // Two hats carry a badge, but the fresh unlock is not in the unseen list, so the count is 1.
    EXPECT_EQ(game::ItemGetUnseenCount("slotHead"), 1);
    EXPECT_EQ(game::ItemGetUnseenCount("allClothes"), 1);
    EXPECT_EQ(game::ItemGetUnseenCount("allWeapons"), 0);
}

TEST(ItemInfo, TheFirstAcknowledgementLearnsTheCatalogueSilently) {
    test::Harness h;
    Boot(h);
    EXPECT_EQ(Info().get("items").size(), 196u);
    // All 196 items are known after the first start, yet none is reported as new; otherwise a new
    // player would find the whole catalogue badged.
    EXPECT_EQ(Info().get("unseen").size(), 0u);
    game::ItemCreate("testNewHat", "sprite_afro", -1, "slotHead", "levelAll", 10, 0);
    // The catalogue is already known by now, so the one item added since the first pass is the one
    // that becomes unseen.
    game::ItemsAcknowledge();
    EXPECT_EQ(Info().get("items").size(), 197u);
    ASSERT_EQ(Info().get("unseen").size(), 1u);
    EXPECT_EQ(Info().get("unseen").at(0).str(), "testNewHat");
    EXPECT_TRUE(game::ItemIsUnseen("testNewHat"));
}

TEST(ItemInfo, UnreadAndUnseenMarksSurviveARestart) {
    // The test's own folder: a harness removes the folders it makes itself.
    const std::string dir = test::TempDir();
    {
        test::HarnessOptions first;
        first.dataDir = dir;
        test::Harness h(first);
        Boot(h);
        game::ItemMarkUnreadUnlock("tophat");
        game::ItemMarkUnreadUnlock("weaponKatana");
        Info()["unseen"].push("itemAfro");
        Info()["achieves"].push("achFirstBlood");
        // The two pushes above bypass the game's calls and would be lost at the restart without
        // this save.
        game::ItemsSaveInfo();
    }
    test::HarnessOptions opt;
    opt.dataDir = dir;
    test::Harness h(opt);
    Boot(h);
    EXPECT_TRUE(game::ItemWasRecentlyUnlocked("tophat"));
    EXPECT_TRUE(game::ItemWasRecentlyUnlocked("weaponKatana"));
    EXPECT_TRUE(game::ItemIsUnseen("itemAfro"));
    EXPECT_EQ(Info().get("achieves").at(0).str(), "achFirstBlood");
    EXPECT_EQ(game::ItemsGetUnreadUnlockCount("slotHead"), 1);
    EXPECT_EQ(game::ItemsGetUnreadUnlockCount("allWeapons"), 1);
    EXPECT_EQ(Info().get("items").size(), 196u) << "the catalogue is known already: nothing new";
    EXPECT_FALSE(fs::exists(dir + "/items.json.bad"));
    // The file the second start wrote still holds them.
    Value file = items_test::ReadJson(dir + "/items.json");
    // Reading the file back and storing it again must not double or drop the two unlocks.
    EXPECT_EQ(file.get("unlocks").size(), 2u);
}

TEST(ItemInfo, ADamagedFileIsKeptAsideAndTheSoundPartsTaken) {
    struct Case {
        const char* name;
        const char* text;
        bool keptAside;
    };
    const Case cases[] = {
        {"not json", "{\"unlocks\": [\"tophat\"", true},
        {"not a record", "[1, 2, 3]", true},
        {"wrong types", R"({"unlocks": ["tophat", 5, {"x": 1}], "unseen": "itemAfro", "items": 7,
                          "unlockGroups": {"slotHead": "many", "clothes": 1}, "dailyRewards": [1, 2],
                          "outfitsTotal": "lots"})",
         true},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's kept copy out of the next one's count.
        const std::string dir = test::TempDir("survivor-items");
        items_test::WriteFile(dir + "/items.json", c.text);
        test::HarnessOptions opt;
        opt.dataDir = dir;
        test::Harness h(opt);
        Boot(h);
        std::vector<std::string> kept;
        // The copy's name carries digits that differ from run to run, so it is found by pattern
        // and not by a fixed name.
        for (const auto& e : fs::directory_iterator(dir))
            if (std::regex_match(e.path().filename().string(), std::regex(R"(items\.json\.\d{8}-\d{6}\.\d{2}\.bad)")))
                kept.push_back(e.path().string());
        EXPECT_FALSE(fs::exists(dir + "/items.json.bad"));
        // Fatal on purpose: kept[0] is read next. An empty file counts as having nothing to keep,
        // so no copy is made for it.
        ASSERT_EQ(kept.size(), c.keptAside ? 1u : 0u);
        // The copy must hold the damaged text unchanged, so nothing the player had is lost when
        // the file is rewritten.
        if (c.keptAside) EXPECT_EQ(items_test::ReadFile(kept[0]), c.text);
        if (c.keptAside) EXPECT_TRUE(h.logHas("ItemsReadInfo: items.json is damaged; a copy is kept as "));
        const Value& info = Info();
        // From here on the result is the same for all four files: fields of the wrong type or
        // missing ones get their defaults, so readers can rely on the types.
        EXPECT_TRUE(info.get("unlocks").isArray());
        EXPECT_TRUE(info.get("unseen").isArray());
        EXPECT_EQ(info.get("items").size(), 196u);
        EXPECT_EQ(info.get("dailyRewards").size(), 5u);
        EXPECT_EQ(info.get("dailyRewards").at(0).get("value").str(), "weaponSausage");
        EXPECT_EQ(info.get("outfitsTotal").num(), 140);
        for (const auto& [k, v] : info.get("unlockGroups").rec()) EXPECT_TRUE(v.isNumber()) << k;
        for (const Value& id : info.get("unlocks").arr()) EXPECT_TRUE(id.isString());
        if (std::string(c.name) == "wrong types") {
            // Damage is judged entry by entry: of the three unlocks the one string stays, and in
            // the groups the number 1 is kept while "many" becomes 0.
            ASSERT_EQ(info.get("unlocks").size(), 1u);
            EXPECT_EQ(info.get("unlocks").at(0).str(), "tophat");
            EXPECT_EQ(info.get("unlockGroups").get("clothes").num(), 1);
            EXPECT_EQ(info.get("unlockGroups").get("slotHead").num(), 0);
        }
    }
}

}  // namespace
