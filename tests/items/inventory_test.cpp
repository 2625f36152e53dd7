// Equipping and the inventories: what each slot does to the rig, previews,
// the saved inventory and its load, and an outfit worn across a restart.
#include "characters/rig.h"
#include "core/log.h"
#include "items_support.h"

namespace {

using eng::Value;
using items_test::Boot;
using items_test::BootToHero;

// Items are fetched from the catalogue by id and put on either a bare Character, which is enough
// to check the rig, or the booted hero, whose choices also reach the run store and the save. The
// tests then follow an outfit from the equip call through the live slot, the run's stats and
// config().inventories to survivor.json and back in a second harness. The catalogue has to be
// built before an id is looked up, so each test runs Boot or BootToHero first. Most checks pair
// the stored id with what the rig draws, since either could change without the other.
Value Item(const char* id) { return game::ItemGetById(id); }

TEST(Equip, HeadDepthsTakeAndGiveBackTheEars) {
    test::Harness h;
    Boot(h);
    // This character stands outside the world and has no inventory save behind it; RigInit and
    // RigUpdateOutfit give it the plain look that the first check starts from.
    game::Character c;
    game::RigInit(c);
    game::RigUpdateOutfit(c);
    ASSERT_TRUE(c.appearance().drawEars);
    ASSERT_TRUE(game::ItemEquip(c, Item("beerHat")));  // depth -2
    // Depth -2 takes away the ears alone; the eyes and the gorpel are still drawn.
    EXPECT_FALSE(c.appearance().drawEars);
    EXPECT_TRUE(c.appearance().drawEyes);
    EXPECT_TRUE(c.appearance().drawGorpel);
    EXPECT_EQ(c.parts().hatDepth, -2);
    EXPECT_TRUE(c.parts().hasHat);
    EXPECT_EQ(c.parts().hatSprite, eng::SpriteFind("sprite_beer_hat"));
    // The hat is swapped without taking the old one off, so equipping itself must undo what the
    // former hat hid.
    ASSERT_TRUE(game::ItemEquip(c, Item("tophat")));  // depth 0
    EXPECT_TRUE(c.appearance().drawEars);
    EXPECT_EQ(c.appearance().earSprite, game::RigSprites().ear);
    EXPECT_EQ(c.parts().hatWiggle, 1);
    game::ItemEquip(c, Item("itemAfro"));
    // The wiggle belongs to the hat, not the head, so it must fall back to 0 when a hat without it
    // follows the tophat.
    EXPECT_EQ(c.parts().hatWiggle, 0);
    game::ItemEquip(c, Item("policeSiren"));
    EXPECT_TRUE(c.parts().hatHasAnim);
    EXPECT_DOUBLE_EQ(c.parts().hatAnim, 0.15);
}

TEST(Equip, GlassesAndNeckLayersHideWhatTheyCover) {
    test::Harness h;
    Boot(h);
    game::Character c;
    game::RigInit(c);
    struct Case {
        const char* id;
        bool eyes, nose;
    };
    // Each item replaces the one before, so a row also proves that the former item's effect is
    // undone: skullFace has to bring back the eyes that heartGlasses hid.
    for (Case k : {Case{"heartGlasses", false, true}, {"skullFace", true, false}, {"itemMonocle", true, true}}) {
        game::ItemEquip(c, Item(k.id));
        EXPECT_EQ(c.appearance().drawEyes, k.eyes) << k.id;
        EXPECT_EQ(c.appearance().drawGorpel, k.nose) << k.id;
        EXPECT_TRUE(c.parts().hasGlasses);
    }
    game::InventoryUnequipSlot(c, "slotGlasses");
    EXPECT_TRUE(c.appearance().drawEyes);
    EXPECT_FALSE(c.parts().hasGlasses);
    // An index of -1 stands for no sprite, so the emptied slot keeps no trace of the monocle.
    EXPECT_EQ(c.parts().glassSprite, -1);
    game::ItemEquip(c, Item("pacifier"));
    EXPECT_EQ(c.parts().neckDepth, -1);
    game::ItemEquip(c, Item("itemChristmasLights"));
    EXPECT_EQ(c.parts().neckDepth, 0);
    EXPECT_DOUBLE_EQ(c.parts().neckAnim, 0.03);
    game::ItemEquip(c, Item("spaceHelmet"));  // depth 1: nothing hidden
    EXPECT_TRUE(c.appearance().drawEyes && c.appearance().drawGorpel && c.appearance().drawEars);
}

TEST(Equip, APlayersChoiceGoesToTheLiveSlotTheRunStoreAndTheSave) {
    test::Harness h;
    Boot(h);
    game::PlayerFighter* p = BootToHero(h);
    ASSERT_NE(p, nullptr);
    // Booting may itself have asked for a save. Clearing the flag ties the later true to this one
    // equip call.
    game::config().saveNeeded = false;
    ASSERT_TRUE(game::ItemEquip(*p, Item("kingsCloak")));
    // The live slot holds the item's whole record, while the run store and the save hold its id as
    // text.
    EXPECT_EQ(p->inventory.get("slotPants").get("itemId").str(), "kingsCloak");
    // Values can share one container. If the slot shared the catalogue's, a change to the worn
    // item would show up in the catalogue as well.
    EXPECT_FALSE(p->inventory.get("slotPants").sameContainer(Item("kingsCloak"))) << "the live slot holds a copy";
    EXPECT_EQ(game::RunStats().get("slotPants").str(), "kingsCloak");
    EXPECT_EQ(game::config().inventories[0].get("slotPants").str(), "kingsCloak");
    EXPECT_TRUE(game::config().saveNeeded);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotPants"), "kingsCloak");
    EXPECT_TRUE(p->parts().hasPants);

    // A preview changes the look only.
    game::config().saveNeeded = false;
    // The third argument asks for a preview: the diaper is drawn, but the live slot and the save
    // still say kingsCloak and no save is requested.
    game::ItemEquip(*p, Item("itemDiaper"), true);
    EXPECT_EQ(p->parts().pantsSprite, eng::SpriteFind("sprite_diaper"));
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotPants"), "kingsCloak");
    EXPECT_EQ(game::config().inventories[0].get("slotPants").str(), "kingsCloak");
    EXPECT_FALSE(game::config().saveNeeded);

    // The empty choice of a slot takes the item off and saves "itemNone".
    game::ItemEquip(*p, Item("mustache"));
    // False here means that nothing is worn afterwards, not that the call did nothing: the
    // mustache is gone and the save is updated.
    EXPECT_FALSE(game::ItemEquip(*p, game::ItemCreateEmpty("slotNeck")));
    EXPECT_FALSE(p->parts().hasNeck);
    // An empty slot reads differently by call: the item itself is undefined, while its id is the
    // text "itemNone".
    EXPECT_TRUE(game::ItemInSlotForPlayer(*p, "slotNeck").isUndefined());
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotNeck"), "itemNone");
    EXPECT_EQ(game::config().inventories[0].get("slotNeck").str(), "itemNone");
    EXPECT_EQ(game::RunStats().get("slotNeck").str(), "itemNone");

    // A gun shows on the HUD with its damage.
    game::ItemEquip(*p, Item("weaponRevolver"), false, false);
    EXPECT_EQ(game::camera().gui.wpnIconIndex, 69);
    EXPECT_EQ(game::camera().gui.wpnIconSprite, eng::SpriteFind("sprite_item_icons"));
    EXPECT_EQ(game::camera().gui.wpnDamage, 18);
    // Three refusals: no item at all, a record without a slot, and a slot that doesn't exist. The
    // last must not add a slotTail key to the live inventory or to the save.
    EXPECT_FALSE(game::ItemEquip(*p, Value()));
    EXPECT_FALSE(game::ItemEquip(*p, Value::record({{"itemId", "x"}})));
    EXPECT_FALSE(game::ItemEquip(*p, Value::record({{"itemId", "x"}, {"itemSLot", "slotTail"}})));
    EXPECT_FALSE(p->inventory.has("slotTail"));
    EXPECT_FALSE(game::config().inventories[0].has("slotTail"));
}

TEST(Equip, SkillSlotsHoldTheSkillIdText) {
    test::Harness h;
    Boot(h);
    game::PlayerFighter* p = BootToHero(h);
    ASSERT_NE(p, nullptr);
    // Skill slots hold the bare id as text, where clothing slots hold a record, so the id lookup
    // has to cope with both forms.
    p->inventory["invPassive1"] = "skillVampire";
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "invPassive1"), "skillVampire");
    // An untouched skill slot answers with the text "itemNone" rather than an undefined value.
    EXPECT_EQ(game::ItemInSlot(*p, "invPassive2").str(), "itemNone");
    EXPECT_TRUE(game::ItemIsNoneInSlot(*p, "invPassive2"));
}

TEST(Inventory, LoadingKeepsOnlyIdsThatFitTheirSlot) {
    test::Harness h;
    Boot(h);
    game::LogClear();
    // One entry covers player 0 and leaves out several slots. It mixes a good hat, an unknown id,
    // a real item in the wrong slot and a skill.
    game::InventoryLoad(Value::array({Value::record({{"slotHead", "tophat"},
                                                     {"slotPants", "noSuchPants"},
                                                     {"slotGlasses", "kingsCloak"},
                                                     {"invSkill1", "skillDash"}})}));
    const Value& p0 = game::config().inventories[0];
    EXPECT_EQ(p0.get("slotHead").str(), "tophat");
    EXPECT_EQ(p0.get("slotPants").str(), "itemNone");
    EXPECT_EQ(p0.get("slotGlasses").str(), "itemNone") << "pants are never put on as glasses";
    EXPECT_EQ(p0.get("invSkill1").str(), "skillDash");
    // Slots missing from the saved record are filled in too, so the size matches the full slot
    // list.
    EXPECT_EQ(p0.size(), game::config().invSlots.size());
    EXPECT_TRUE(h.logHas("InventoryLoad: player 0 slotPants holds the unknown item noSuchPants; dropped"));
    // Player 1 had no entry in the loaded array and still gets a complete, empty inventory.
    const Value& p1 = game::config().inventories[1];
    for (const auto& slot : game::config().invSlots) EXPECT_EQ(p1.get(slot).str(), "itemNone") << slot;
    game::LogClear();
    // An inventory number that doesn't exist yields "itemNone" and a log line, so callers get a
    // usable id.
    EXPECT_EQ(game::InvItemId(7, "slotHead"), "itemNone");
    EXPECT_TRUE(h.logHas("NO ITEM IN INVENTORY 7 slotHead"));
}

TEST(Inventory, TheSavedOutfitIsWornAtTheNextStart) {
    // The test's own folder: a harness removes the folders it makes itself.
    const std::string dir = test::TempDir();
    {
        test::HarnessOptions first;
        first.dataDir = dir;
        test::Harness h(first);
        Boot(h);
        game::PlayerFighter* p = BootToHero(h);
        ASSERT_NE(p, nullptr);
        for (const char* id : {"itemPirateHat", "itemEyePatch", "itemGoldChain", "itemShellPants"})
            game::ItemEquip(*p, Item(id));
        // These steps let the requested save be written; the cleared flag shows that it was,
        // before the game is shut down.
        h.step(2);
        EXPECT_FALSE(game::config().saveNeeded);
    }
    const Value saved = items_test::ReadJson(dir + "/survivor.json");
    EXPECT_EQ(saved.get("inventories").at(0).get("slotHead").str(), "itemPirateHat");
    test::HarnessOptions opt;
    opt.dataDir = dir;
    test::Harness h(opt);
    game::PlayerFighter* p = BootToHero(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotHead"), "itemPirateHat");
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotGlasses"), "itemEyePatch");
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotNeck"), "itemGoldChain");
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotPants"), "itemShellPants");
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "invSlotWeaponAlt"), "weaponPistol");
    // The id alone could be loaded without dressing the rig, so the sprite is checked as well.
    EXPECT_EQ(p->parts().hatSprite, eng::SpriteFind("sprite_pirate_hat"));
    const Value d = h.dump();
    EXPECT_EQ(d.get("players").at(0).get("slots").get("slotPants").str(), "itemShellPants");
}

TEST(Inventory, AFreshHeroWearsNothingAndHoldsTheBatAndPistol) {
    test::Harness h;
    game::PlayerFighter* p = BootToHero(h);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->parts().hasHat || p->parts().hasPants || p->parts().hasNeck || p->parts().hasGlasses);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotWeapon"), "weaponBat");
    // BootToHero swaps a different landing gun for the pistol, so this is the state after that
    // swap.
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "invSlotWeaponAlt"), "weaponPistol");
    EXPECT_TRUE(p->equipped);
}

TEST(Seasonal, WinterDressesABareHeroAsSanta) {
    test::Harness h;
    game::PlayerFighter* p = BootToHero(h);
    ASSERT_NE(p, nullptr);
    game::ChristmasEquip(*p);
    // Outside the event the call must leave the hero bare, which also gives the winter call an
    // empty head and body to dress.
    EXPECT_FALSE(p->parts().hasHat) << "nothing happens outside the winter event";
    game::config().event = "winter";
    game::ChristmasEquip(*p);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotHead"), "santaHat");
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotPants"), "santaCoat");
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotWeapon"), "weaponSantaBag");
    // The gifts are unlocked with mark 1, not marked as bought.
    for (const char* id : {"santaCoat", "santaHat", "weaponSantaBag"}) EXPECT_EQ(game::ItemUnlockMark(id), 1);
    EXPECT_TRUE(game::Cfg("CFG_CHRISTMAS_REWARD").truthy());
    // A hat already worn stays.
    game::ItemEquip(*p, Item("tophat"));
    game::ChristmasEquip(*p);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotHead"), "tophat");
}

}  // namespace
