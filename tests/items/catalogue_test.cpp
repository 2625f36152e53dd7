// The item catalogue: 56 weapon rows then 140 cosmetics, the record builder,
// property reads and buffs, and the art every cosmetic row names.
#include <map>
#include <set>

#include "economy/cosmetic_art.h"
#include "engine/draw.h"
#include "core/log.h"
#include "items_support.h"

namespace {

using eng::Value;
using items_test::Boot;

// An unknown id gives an undefined Value instead of failing, so a mistyped id shows up only in the
// checks made on the result.
Value Item(const char* id) { return game::ItemGetById(id); }

TEST(Catalogue, WeaponRowsLeadThenTheCosmeticsInTableOrder) {
    test::Harness h;
    Boot(h);
    // The ids and the records are two parallel lists, and the loop below uses one index for both.
    // An insertion that reached only one of them would shift every later pair.
    const Value& ids = game::config().itemIds;
    const Value& items = game::config().items;
    ASSERT_EQ(ids.size(), 196u);
    ASSERT_EQ(items.size(), 196u);
    std::set<std::string> unique;
    std::map<std::string, int> bySlot;
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string id = ids.at(i).str();
        EXPECT_TRUE(unique.insert(id).second) << "duplicate " << id;
        const Value rec = game::ItemGetById(id);
        ASSERT_TRUE(rec.isRecord()) << id;
        EXPECT_EQ(items.at(i).get("itemId").str(), id) << "the list and the ids keep one order";
        const std::string slot = rec.get("itemSLot").str();
        const bool cosmetic = game::SlotIsClothing(slot);
        // The check works both ways: a weapon at index 56 or later fails, and so does a piece of
        // clothing before it.
        EXPECT_EQ(cosmetic, i >= 56) << id << " at " << i;
        if (!cosmetic) continue;
        ++bySlot[slot];
        EXPECT_EQ(rec.get("itemBiome").str(), "levelAll") << id;
        EXPECT_FALSE(rec.has("wpnLenght")) << id << ": a cosmetic carries no weapon keys";
        EXPECT_FALSE(rec.has("wpnProjectile")) << id;
        // Cosmetic rows start after the 56 weapons, so index 56 maps to row 0 and index 195 to row
        // 139.
        EXPECT_EQ(game::CosmeticRows()[i - 56].id, id) << "table order";
    }
    // The four slot counts add up to the 140 cosmetics: 56 + 42 + 22 + 20. A new row must change
    // its slot's count here as well as the total of 196 and, if it becomes the last row, the
    // closing id.
    EXPECT_EQ(bySlot["slotHead"], 56);
    EXPECT_EQ(bySlot["slotPants"], 42);
    EXPECT_EQ(bySlot["slotNeck"], 22);
    EXPECT_EQ(bySlot["slotGlasses"], 20);
    EXPECT_EQ(ids.at(56).str(), "neckBatTie");
    EXPECT_EQ(ids.at(195).str(), "elfCoat");
}

TEST(Catalogue, RowsSingledOut) {
    test::Harness h;
    Boot(h);
    struct Row {
        const char* id;
        const char* slot;
        double price, depth, wiggle;
        const char* iconSet;
        double icon, iconScale;
    };
    // The sample mixes rows whose icon is a frame of the common sheet with rows that bring their
    // own icon sprite, some of them with a scale other than 1 or a frame other than 0.
    const Row rows[] = {
        {"itemCyclopGlasses", "slotGlasses", 25, 0, 1, "sprite_item_icons", 111, 1},
        {"itemFancyMask", "slotGlasses", 30, 0, 1, "sprite_item_icons", 124, 1},
        {"itemTrooperHelmet", "slotHead", 100, -2, 1, "sprite_item_icons", 104, 1},
        {"itemMargeHair", "slotHead", 50, -1, 0, "sprite_marge_hair", 0, 1},
        {"itemHatWig", "slotHead", 50, 0, 1, "sprite_item_icons", 11, 1},
        {"susBody", "slotPants", 40, -1, 1, "sprite_sus_body", 0, 0.7},
        {"bravoHair", "slotHead", 20, 0, 1, "sprite_bravo_hair", 30, 0.9},
        {"pacifier", "slotNeck", 0, -1, 1, "sprite_icon_pacifier", 0, 1},
        {"spaceHelmet", "slotHead", 0, 1, 1, "sprite_space_helmet", 0, 1},
        {"santaCoat", "slotPants", 25, 0, 1, "sprite_item_icons", 125, 1},
    };
    for (const Row& r : rows) {
        // The trace puts the row's id into each failure message, since the comparisons below don't
        // name it themselves.
        SCOPED_TRACE(r.id);
        const Value it = Item(r.id);
        EXPECT_EQ(it.get("itemSLot").str(), r.slot);
        EXPECT_EQ(it.get("itemPrice").num(), r.price);
        EXPECT_EQ(it.get("itemBasePrice").num(), r.price);
        EXPECT_EQ(it.get("itemDepth").num(), r.depth);
        // Property 15 holds the wiggle as a number, 1 or 0 in these rows. A value of 0 marks the
        // hats that stay put.
        EXPECT_EQ(game::ItemProp(it, 15), r.wiggle);
        EXPECT_EQ(it.get("itemIconSet").str(), r.iconSet);
        EXPECT_EQ(it.get("itemIcon").num(), r.icon);
        EXPECT_EQ(it.get("itemIconScale").num(), r.iconScale);
    }
    EXPECT_DOUBLE_EQ(Item("policeSiren").get("itemAnimation").num(), 0.15);
    EXPECT_DOUBLE_EQ(Item("itemChristmasLights").get("itemAnimation").num(), 0.03);
    // A row without an animation reads 0 here.
    EXPECT_EQ(Item("tophat").get("itemAnimation").num(), 0);
}

TEST(Catalogue, LocksAndStayPutHatsAreTheTablesGroups) {
    test::Harness h;
    Boot(h);
    std::set<std::string> locked, stayPut;
    for (const game::CosmeticRow& r : game::CosmeticRows()) {
        const Value it = Item(r.id);
        if (it.get("itemLockable").truthy()) locked.insert(r.id);
        if (game::ItemProp(it, 15) == 0) stayPut.insert(r.id);
    }
    // Whole sets are compared, so a row that gains a lock fails the test just as one that loses it
    // does. The same goes for the stay-put group below.
    EXPECT_EQ(locked, (std::set<std::string>{"champBelt", "vosselHair", "sharkCostume", "kingsCrown2", "pacifier",
                                             "spaceHelmet", "spaceSuit", "aviatorHat", "itemCamera", "itemGradCap",
                                             "itemChristmasLights", "itemEyePatch"}));
    EXPECT_EQ(stayPut, (std::set<std::string>{"itemFrankenHead", "hunterWig", "vosselHair", "itemRickWig", "ramboWig",
                                              "itemAfro", "itemSlickWig", "itemBuns", "itemHorns", "itemPemrickHair",
                                              "itemMickeyEars", "itemMargeHair"}));
    // "shares" locks are stored as coins spent; every cosmetic lock reads the total store.
    EXPECT_EQ(Item("vosselHair").get("itemUnlock").get("stat").str(), "coinsSpent");
    // The stored value is in coins, at 100 to a share: a lock of 2 shares is kept as 200, and the
    // camera's 100 equals one share.
    EXPECT_EQ(Item("vosselHair").get("itemUnlock").get("value").num(), 200);
    EXPECT_EQ(Item("itemCamera").get("itemUnlock").get("value").num(), 100);
    EXPECT_EQ(Item("aviatorHat").get("itemUnlock").get("stat").str(), "enemyPlanePilot");
    for (const std::string& id : locked) EXPECT_EQ(Item(id.c_str()).get("lockStats").num(), 0) << id;
}

TEST(Catalogue, EveryCosmeticHasItsOwnArtAndIcon) {
    test::Harness h;
    Boot(h);
    std::set<std::string> sprites;
    std::set<double> sheetFrames;
    for (const game::CosmeticRow& r : game::CosmeticRows()) {
        SCOPED_TRACE(r.id);
        EXPECT_TRUE(sprites.insert(r.sprite).second) << "two rows share the sprite " << r.sprite;
        const eng::SpriteId s = eng::SpriteFind(r.sprite);
        // A negative id means the sprite isn't registered. The assert ends the whole test there,
        // so later rows are not examined until this one is mended.
        ASSERT_GE(s, 0);
        // The art covers something, and near the pig's body rather than off in a corner.
        bool found = false;
        // The search goes through all four tables and doesn't stop at a match, so a sprite with
        // painters in several tables has each of them measured.
        for (const auto* table : {&game::art::HeadArt(), &game::art::BodyArt(), &game::art::NeckArt(),
                                  &game::art::FaceArt()}) {
            for (const game::art::ArtRow& a : *table) {
                // Turning one side into a std::string makes this compare the text. Two plain
                // character pointers would compare addresses.
                if (a.sprite != std::string(r.sprite)) continue;
                found = true;
                const game::art::ArtBox b = game::art::Measure(a.paint);
                EXPECT_GT(b.x1 - b.x0, 4);
                EXPECT_GT(b.y1 - b.y0, 4);
                // The limits apply to the farthest edge from the origin, not to the size. A box
                // from x = -20 to 30 reaches 30 and passes, while one from 100 to 120 is only 20
                // wide but fails at 120.
                EXPECT_LT(std::max(std::abs(b.x0), std::abs(b.x1)), 110);
                EXPECT_LT(std::max(std::abs(b.y0), std::abs(b.y1)), 130);
            }
        }
        EXPECT_TRUE(found) << "no painter for " << r.sprite;
        const Value it = Item(r.id);
        EXPECT_GE(eng::SpriteFind(it.get("itemIconSet").str()), 0) << "icon sheet";
        // Frame numbers must be unique only within the common sheet. Rows with their own icon
        // sprite may all use frame 0.
        if (it.get("itemIconSet").str() == "sprite_item_icons")
            EXPECT_TRUE(sheetFrames.insert(it.get("itemIcon").num()).second) << "icon frame shared";
    }
    // The animated rows have frames to advance through.
    EXPECT_GT(eng::SpriteFrames(eng::SpriteFind("sprite_police_siren")), 1);
    EXPECT_GT(eng::SpriteFrames(eng::SpriteFind("sprite_christmas_lights")), 1);
    // Frames count from 0 and santaCoat uses frame 125, so the sheet needs at least 126.
    EXPECT_GT(eng::SpriteFrames(eng::SpriteFind("sprite_item_icons")), 125);
    // Six frames match the slot icons 0 to 5 that ItemGetSlotIcon hands out.
    EXPECT_EQ(eng::SpriteFrames(eng::SpriteFind("sprite_item_type_icons")), 6);
}

TEST(ItemRecord, BuilderDefaultsIconsAndWeaponKeys) {
    test::Harness h;
    Boot(h);
    // An icon argument of -1 makes the item's own sprite its icon, at frame 0. An argument of 0 or
    // more, as in the next item, picks that frame of the common sheet instead.
    Value own = game::ItemCreate("testOwnIcon", "sprite_tophat", -1, "slotHead", "levelAll", 10, 0);
    EXPECT_EQ(own.get("itemIconSet").str(), "sprite_tophat");
    EXPECT_EQ(own.get("itemIcon").num(), 0);
    Value sheet = game::ItemCreate("testSheetIcon", "sprite_tophat", 0, "slotHead", "levelAll", 10, 0);
    EXPECT_EQ(sheet.get("itemIconSet").str(), "sprite_item_icons");
    EXPECT_EQ(sheet.get("itemIcon").num(), 0);
    EXPECT_EQ(sheet.get("itemTitle").str(), "testSheetIcon");
    EXPECT_EQ(sheet.get("source").str(), "game");
    EXPECT_EQ(sheet.get("itemMaxLevel").num(), 999999);
    EXPECT_FALSE(sheet.get("itemOwned").truthy());
    // The weapon slot is what brings in the combo, projectile and length keys. The cosmetics
    // checked above carry no length or projectile key.
    const Value gun = game::ItemCreate("testGun", "sprite_weapon_uzi", 5, "invSlotWeaponAlt", "levelAll", 0, 0);
    EXPECT_EQ(gun.get("wpnComboSet").str(), "comboDefault");
    EXPECT_EQ(gun.get("wpnProjectile").str(), "projectileBullet");
    const eng::SpriteId uzi = eng::SpriteFind("sprite_weapon_uzi");
    // The length is the part of the sprite to the right of its origin, so moving the sprite's
    // origin also changes the weapon's length.
    EXPECT_EQ(gun.get("wpnLenght").num(), eng::SpriteWidth(uzi) - eng::SpriteXOrigin(uzi));
    struct Prop {
        int n;
        double v;
    };
    // These are the values a fresh head item has before anything is added to it. Only the first
    // entry names the type, since the list takes its element type from it.
    for (Prop p : {Prop{0, 3}, {1, 6}, {2, 6}, {3, 6}, {7, 16777215}, {8, 58}, {9, 1}, {12, 1}, {14, 0}, {15, 1}})
        EXPECT_EQ(game::ItemProp(sheet, p.n), p.v) << p.n;
    // The registry holds them in creation order after the catalogue.
    EXPECT_EQ(game::config().itemIds.at(196).str(), "testOwnIcon");
    // A second row of a taken id replaces the first in place.
    game::ItemCreate("testOwnIcon", "sprite_afro", -1, "slotHead", "levelAll", 20, 0);
    // The count is 196 catalogue rows plus the three ids made here. The repeated id adds nothing,
    // and its new price must show both in the lookup by id and at the old list position.
    EXPECT_EQ(game::config().itemIds.size(), 199u);
    EXPECT_EQ(game::ItemGetById("testOwnIcon").get("itemPrice").num(), 20);
    EXPECT_EQ(game::config().items.at(196).get("itemPrice").num(), 20);
}

// The key names keep the spellings the stored files have: "correcting" one
// would read every saved or shared item's value as empty.
TEST(ItemRecord, KeyNamesKeepTheStoredSpellings) {
    struct Key {
        const char* name;
        const char* stored;
    };
    // The text of each constant is compared, which needs no booted game.
    for (Key k : {Key{game::ItemKey::Slot, "itemSLot"}, {game::ItemKey::WpnLength, "wpnLenght"},
                  {game::ItemKey::Id, "itemId"}, {game::ItemKey::Source, "source"}, {game::ItemKey::BuffStr, "buffStr"},
                  {game::ItemKey::PropBaseValue, "itemPropBaseValue"}})
        EXPECT_STREQ(k.name, k.stored);
}

TEST(ItemRecord, PropertyReadsNeverFailAndLogWhatIsMissing) {
    test::Harness h;
    Boot(h);
    struct Case {
        Value item;
        const char* line;
    };
    // The four cases are a real record without property 6, a number, an undefined lookup result
    // and a bare id string. The string is not looked up: ItemProp takes records only and treats it
    // like the number.
    const Case cases[] = {
        {Item("weaponBat"), "ERROR: can't find property ( 6 ) in this item map weaponBat"},
        {Value(-1), "ERROR: item property map is not set"},
        {Item("noSuchItem"), "ERROR: item property map is not set"},
        {Value("weaponBat"), "ERROR: item property map is not set"},
    };
    for (const Case& c : cases) {
        // Three of the cases expect the same line, so without clearing the log an earlier case's
        // message would satisfy a later one.
        game::LogClear();
        EXPECT_EQ(game::ItemProp(c.item, 6), 0);
        EXPECT_TRUE(h.logHas(c.line)) << c.line;
    }
    EXPECT_TRUE(Item("itemNone").isUndefined());
    EXPECT_TRUE(Item("noSuchItem").isUndefined());
    // Adding a property to something without a property table changes nothing.
    Value bare = Value::record();
    // ItemAddProperty leaves the record as it was and doesn't create the missing table, so an item
    // has to come from the builder before properties can be added.
    game::ItemAddProperty(bare, 3, 7);
    EXPECT_FALSE(bare.has("itemProperties"));
}

TEST(ItemRecord, BuffsLevelsAndSmallHelpers) {
    test::Harness h;
    Boot(h);
    Value axe = Item("weaponAxe");
    const Value& damage = axe.get("itemBuffs").at(0);
    // The value doesn't rise by a fixed step: level 1 adds 2 to the base of 7, while levels 2 and
    // 3 together add another 2.
    EXPECT_EQ(game::ItemBuffValue(damage, 0), 7);
    EXPECT_EQ(game::ItemBuffValue(damage, 1), 9);
    EXPECT_EQ(game::ItemBuffValue(damage, 3), 11);
    game::ItemBuffSetup("testFlat", "Flat", 10, true);
    const Value flat = Value::record({{"itemProp", "testFlat"}, {"itemPropBaseValue", 7}});
    // A flat buff ignores the level, so at level 5 it still gives the 7 stored on the item.
    EXPECT_EQ(game::ItemBuffValue(flat, 5), 7);
    EXPECT_FALSE(game::CanScale("testFlat"));
    EXPECT_FALSE(game::CanScale("ability"));
    EXPECT_TRUE(game::CanScale("damage"));
    Value item = game::ItemCreate("testPower", "sprite_afro", -1, "slotHead", "levelAll", 0, 0);
    game::ItemAddPower(item, "powerFly");
    // A power carries no amount, so its buff reads 0 at level 0 and at level 4 alike.
    for (double level : {0.0, 4.0}) EXPECT_EQ(game::ItemBuffValue(item.get("itemBuffs").at(0), level), 0);
    EXPECT_EQ(item.get("buffStr").str(), "powerFly: ability#");
    game::ItemSetLevels(item, 3);
    // Setting the levels with one number moves only the minimum; the maximum keeps the builder's
    // 999999.
    EXPECT_EQ(item.get("itemMinLevel").num(), 3);
    EXPECT_EQ(item.get("itemMaxLevel").num(), 999999);
    EXPECT_EQ(item.get("itemLevelBoost").num(), 0);
    EXPECT_EQ(game::SlotLevelKey("slotHead"), "slotHead_level");
    const Value lock = game::ItemCreateUnlockCondition("shares", 2);
    EXPECT_EQ(lock.get("stat").str(), "coinsSpent");
    // The unlock builder changes both name and unit: 2 shares become 200 coins spent.
    EXPECT_EQ(lock.get("value").num(), 200);
    EXPECT_EQ(lock.get("source").num(), 0);
}

TEST(ItemRecord, PlaceholdersForTheItemLists) {
    struct Slot {
        const char* slot;
        int frame;
    };
    // Both weapon slots share frame 4. A slot without an icon gives -1, and the empty item carries
    // that number on unchanged, so code that draws it must be ready for a negative frame.
    for (Slot s : {Slot{"slotPants", 0}, {"slotHead", 1}, {"slotNeck", 2}, {"slotGlasses", 3}, {"slotWeapon", 4},
                   {"invSlotWeaponAlt", 4}, {"invSlotNade", 5}, {"invSkill1", -1}}) {
        EXPECT_EQ(game::ItemGetSlotIcon(s.slot), s.frame) << s.slot;
        const Value empty = game::ItemCreateEmpty(s.slot);
        // Every placeholder has the same id, which ItemGetById doesn't know, so only the slot
        // tells two of them apart. They count as owned and affordable.
        EXPECT_EQ(empty.get("itemId").str(), "itemNone");
        EXPECT_EQ(empty.get("itemSLot").str(), s.slot);
        EXPECT_EQ(empty.get("itemIcon").num(), s.frame);
        EXPECT_TRUE(empty.get("itemOwned").truthy());
        EXPECT_TRUE(empty.get("itemAffordable").truthy());
    }
    const Value ad = game::ItemCreateAd();
    EXPECT_EQ(ad.get("itemId").str(), "btnAdRewardVideo");
    EXPECT_EQ(ad.get("itemPrice").num(), 50);
    EXPECT_EQ(ad.get("itemIcon").num(), 17);
    EXPECT_EQ(game::ItemCreateSteamWorkshop().get("itemIcon").num(), 34);
    EXPECT_EQ(game::ItemCreateWorkshop().get("itemIcon").num(), 0);
    EXPECT_EQ(game::PriceAd(35), 35);
}

TEST(Features, ThreeOpenRowsAndALockThatOpens) {
    test::Harness h;
    Boot(h);
    ASSERT_EQ(game::config().features.size(), 3u);
    EXPECT_EQ(game::config().features.at(0).get("itemId").str(), "featSpells");
    EXPECT_FALSE(game::FeatureIsLocked("shortcutDungeon"));
    // An unknown feature id reads as unlocked, so a misspelt id opens a feature instead of closing
    // it.
    EXPECT_FALSE(game::FeatureIsLocked("noSuchFeature"));
    EXPECT_EQ(game::ItemGetLockString(game::FeatureById("shortcutSnow")), "");
    // The log is cleared so that the check for a missing line covers this one call. Features that
    // were never locked must not be announced as unlocked.
    game::LogClear();
    game::FeatureCheckUnlocks();
    EXPECT_FALSE(h.logHas("UNLOCKS: "));

    Value f = game::FeatureById("shortcutSnow");
    // The condition is set on the local f, yet the lookup by id sees it on the next line, so f
    // shares its record with the registry and is not a separate copy.
    game::ItemSetUnlockCondition(f, game::ItemCreateUnlockCondition("bossKills", 3));
    EXPECT_TRUE(game::FeatureIsLocked("shortcutSnow"));
    // Two kills of three keep the lock closed even after a check. Exactly three open it, so the
    // limit itself counts as reached, and that opening is what writes the log line.
    game::StatTotalSet("bossKills", 2);
    game::FeatureCheckUnlocks();
    EXPECT_TRUE(game::FeatureIsLocked("shortcutSnow"));
    game::StatTotalSet("bossKills", 3);
    game::FeatureCheckUnlocks();
    EXPECT_FALSE(game::FeatureIsLocked("shortcutSnow"));
    EXPECT_TRUE(h.logHas("UNLOCKS: shortcutSnow"));
}

}  // namespace
