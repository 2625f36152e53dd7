// Dressing a player from an outfit record, and the dodge moves of
// characters with a dodge type.
#include <gtest/gtest.h>

#include "arena/arena.h"
#include "brawler/brawler_support.h"
#include "economy/economy.h"

namespace {

TEST(Dressing, AnOutfitFillsTheFourCosmeticSlotsAndRendersThePortrait) {
    test::Harness h;
    game::PlayerBrawler* p = brawler_test::OpenReady(h);
    eng::Value outfit = eng::Value::record();
    outfit["slotHead"] = "itemPumpkinHat";
    outfit["slotPants"] = "itemPumpkinSuit";
    outfit["slotNeck"] = "noSuchItem";
    game::PlayerDressUp(*p, outfit);
    EXPECT_TRUE(h.logHas("PLAYER DRESS UP!"));
    EXPECT_TRUE(p->profileReady);
    struct Case {
        const char* slot;
        const char* id;
    };
    // The last two rows end alike for different reasons: the neck id is unknown, while the outfit
    // has no entry for the glasses at all.
    for (const Case& c : {Case{"slotHead", "itemPumpkinHat"}, Case{"slotPants", "itemPumpkinSuit"},
                          Case{"slotNeck", "itemNone"}, Case{"slotGlasses", "itemNone"}}) {
        EXPECT_EQ(game::ItemIdInSlotOfChar(*p, c.slot), c.id) << c.slot;
    }
    EXPECT_TRUE(p->parts().hasHat);
    EXPECT_FALSE(p->parts().hasNeck) << "an id the catalogue lacks leaves the slot empty";

    // The kept outfit changed in place: a reload dresses from it again.
    p->holdingsMut().outfit["slotHead"] = "itemFrankenHead";
    // Takes no outfit argument: it reads the record that PlayerDressUp kept on the player, so the
    // untouched trousers come back along with the new head.
    game::PlayerReloadCosmetics(*p);
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotHead"), "itemFrankenHead");
    EXPECT_EQ(game::ItemIdInSlotOfChar(*p, "slotPants"), "itemPumpkinSuit");
}

TEST(Dodging, PressureAboveOneHundredStartsADodgeUpToTheLimit) {
    test::Harness h;
    brawler_test::OpenReady(h);
    // A bare character outside the world: no frame step touches it, and its state changes only
    // through the direct calls below.
    game::Character c;
    c.inView = true;
    c.dodgeType = "roll";
    c.pursuitMut().dodgeMax = 2;
    c.defenceMut().timeSinceDamage = 0;
    struct Case {
        double pressure;
        bool dodges;
    };
    // The order matters, as the dodge count carries over: 100 is not above the limit, 101 and 150
    // use up the two allowed dodges, and 500 is refused despite its pressure.
    for (const Case& k : {Case{100, false}, Case{101, true}, Case{150, true}, Case{500, false}}) {
        SCOPED_TRACE(k.pressure);
        c.state = game::CharState::Decide;
        c.put(&game::Hits::pressure, k.pressure);
        // The return value is false even when a dodge starts; the start shows in the state.
        EXPECT_FALSE(game::CharShouldDodge(c));
        EXPECT_EQ(c.state == game::CharState::Dodge, k.dodges);
        // The pressure is set to -25, not lowered by an amount: 101 and 150 both end there. A
        // refusal leaves it as it was.
        EXPECT_EQ(c.hits().pressure, k.dodges ? -25 : k.pressure);
    }
    EXPECT_EQ(c.fight().dodges, 2) << "the third is over the limit";
    // With the count back at 0 and pressure at 200, the time since the last damage is the only
    // thing left to stop the dodge.
    c.fightMut().dodges = 0;
    c.state = game::CharState::Decide;
    c.put(&game::Hits::pressure, 200);
    c.defenceMut().timeSinceDamage = 10;
    game::CharShouldDodge(c);
    EXPECT_EQ(c.state, game::CharState::Decide) << "only right after a hit";
}

TEST(Dodging, EachMoveEndsInTheDecideState) {
    game::Character c;
    c.hSpeedMax = 4;
    c.bdir = -1;
    c.fightMut().dodgeMove = "roll";
    c.roll = 100;
    c.state = game::CharState::Dodge;
    game::CharDodgeStep(c);
    // Speed 6 is one and a half times hSpeedMax, signed by the facing. When the roll runs out,
    // half of it is left.
    EXPECT_DOUBLE_EQ(c.hSpeed, -6);
    c.roll = 0;
    game::CharDodgeStep(c);
    EXPECT_EQ(c.state, game::CharState::Decide);
    EXPECT_EQ(c.mDelay, 5);
    EXPECT_DOUBLE_EQ(c.hSpeed, -3);

    c.fightMut().dodgeMove = "jumpBack";
    c.fightMut().dodgeDir = 1;
    c.state = game::CharState::Dodge;
    game::CharDodgeStep(c);
    // The jump takes its direction from dodgeDir and goes at 12, three times hSpeedMax.
    EXPECT_DOUBLE_EQ(c.hSpeed, 12);
    EXPECT_EQ(c.state, game::CharState::Dodge);
    // Set by hand, as no world steps this character. Landing is what ends the jump, again at half
    // speed.
    c.justLanded = true;
    game::CharDodgeStep(c);
    EXPECT_EQ(c.state, game::CharState::Decide);
    EXPECT_DOUBLE_EQ(c.hSpeed, 6);
}

}  // namespace

namespace {

TEST(Levels, APlayerTakesItsLevelsFloorAndDirection) {
    test::Harness h;
    // An ASSERT, since the pointer is used right after.
    ASSERT_GE(h.stepUntil([&] { return game::levelControl() != nullptr; }, 400), 0);
    game::LevelControl* lc = game::levelControl();
    // The position in the array is the level number, so level 1 is the second record, with floor
    // 900 and direction -1.
    eng::Value strip = eng::Value::array();
    strip.push(eng::Value::record({{"floor", 640}, {"dir", 1}}));
    strip.push(eng::Value::record({{"floor", 900}, {"dir", -1}}));
    lc->levels = strip;
    game::Player* p = h.world().create<game::Player>(0, 0);
    game::PlayerSetLevel(*p, 1);
    EXPECT_EQ(p->books().level, 1);
    EXPECT_DOUBLE_EQ(p->ground, 900);
    EXPECT_DOUBLE_EQ(p->steer().ldir, -1);
    EXPECT_TRUE(h.logHas("PlayerSetLevel: 1"));
    game::PlayerSetLevel(*p, 5);  // no such level: nothing changes
    EXPECT_EQ(p->books().level, 1);
}

}  // namespace
