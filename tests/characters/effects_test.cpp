// Status effects tick every 60 in-view frames; buffs add up by key.
#include <gtest/gtest.h>

#include <vector>

#include "characters/character.h"
#include "characters/effects.h"
#include "characters/field_world.h"

namespace {

using namespace game;
using fieldtest::FieldWorld;
using fieldtest::Still;

// Frames (counted from the add) on which the character lost hit points.
std::vector<int> DamageFrames(FieldWorld& f, Character& c, int frames, bool inView = true) {
    // Each pass is compared with the hit points left by the one before, so a gain is not recorded
    // but does move the baseline, and two losses in one frame give one entry. The count restarts
    // at 1 in each call: called 30 frames after an add, it reports that effect's 60th frame as 30.
    std::vector<int> hits;
    double hp = c.hp;
    for (int i = 1; i <= frames; ++i) {
        f.Passes(c, 1, inView);
        if (c.hp < hp) hits.push_back(i);
        hp = c.hp;
    }
    return hits;
}

TEST_F(FieldWorld, PoisonDealsItsTicksEverySixtyFramesThenEnds) {
    Still& c = Make(400, 300);
    // Five ticks of 1 point take 100 down to 95. The 30 passes beyond frame 300 show that no sixth
    // tick follows.
    EffectAdd(c, EffectId::Poison, 5, 1);
    EXPECT_TRUE(c.hasEffects);
    EXPECT_TRUE(c.flashing);
    EXPECT_EQ(c.effects[0].color, 0x00AA44);
    EXPECT_EQ(DamageFrames(*this, c, 330), (std::vector<int>{60, 120, 180, 240, 300}));
    EXPECT_EQ(c.hp, 95);
    EXPECT_TRUE(c.effects.empty());
    EXPECT_FALSE(c.hasEffects);
}

TEST_F(FieldWorld, StackedPoisonsTickOnTheirOwnSchedules) {
    Still& c = Make(400, 300);
    EffectAdd(c, EffectId::Poison, 2, 1);
    // The first poison is 30 frames ahead, so its ticks fall on 30 and 90 of the count below, and
    // the second's on 60 and 120.
    Passes(c, 30);
    EffectAdd(c, EffectId::Poison, 2, 1);
    EXPECT_EQ(DamageFrames(*this, c, 160), (std::vector<int>{30, 60, 90, 120}));
}

TEST_F(FieldWorld, EffectsWaitWhileOutOfView) {
    Still& c = Make(400, 300);
    EffectAdd(c, EffectId::Poison, 1, 1);
    // One frame short of the tick. The 500 frames out of view add nothing to the count, so a
    // single frame in view completes it.
    Passes(c, 59);
    EXPECT_TRUE(DamageFrames(*this, c, 500, false).empty());
    EXPECT_EQ(DamageFrames(*this, c, 1), (std::vector<int>{1}));
}

TEST_F(FieldWorld, DeadCharactersGetNoEffectsAndTickNone) {
    Still& c = Make(400, 300);
    c.dead = true;
    EffectAdd(c, EffectId::Poison, 5, 1);
    EXPECT_TRUE(c.effects.empty());
    c.dead = false;
    EffectAdd(c, EffectId::Poison, 5, 1);
    // Dying after the add keeps the effect in the list but stops its ticks: 120 frames would have
    // held two, yet the counter stays at 5.
    c.dead = true;
    Passes(c, 120);
    EXPECT_EQ(c.hp, 100);
    ASSERT_EQ(c.effects.size(), 1u);
    EXPECT_EQ(c.effects[0].counter, 5);
}

TEST_F(FieldWorld, IceSlowsTintsAndItsVisualGoesWithTheNextEffect) {
    Still& c = Make(400, 300);
    EffectAdd(c, EffectId::Ice, 1, 1);
    EXPECT_EQ(c.armoury().eSpeedMod, 0.3);
    EXPECT_EQ(c.appearance().blendColor, 0xAA8800);
    EXPECT_EQ(c.appearance().blendExpire, 60);
    ASSERT_EQ(w.count<SpellEffect>(), 1);
    // A new effect removes the ice's visual only; the slowdown lasts until the ice itself ends.
    EffectAdd(c, EffectId::Poison, 1, 1);
    w.step();  // removal settles at the end of the phase
    EXPECT_EQ(w.count<SpellEffect>(), 0);
    Passes(c, 60);
    EXPECT_EQ(c.armoury().eSpeedMod, 1);  // the ice ended on its only tick
    EXPECT_EQ(c.appearance().blendColor, 0xFFFFFF);
}

TEST_F(FieldWorld, IceVisualHoldsItsOwnerAndShrinksAway) {
    Still& c = Make(400, 300);
    EffectAdd(c, EffectId::Ice, 3, 1);
    int frames = 0;
    // The limit of 100 ends the loop even if the visual never goes.
    while (w.count<SpellEffect>() > 0 && frames < 100) {
        w.step();
        ++frames;
        // The check is skipped on the frame the visual disappears, since nothing renews the freeze
        // after that.
        if (w.count<SpellEffect>() > 0) EXPECT_GE(c.defence().freeze, 1);
    }
    EXPECT_NEAR(frames, 30, 3);
}

TEST_F(FieldWorld, RemoveByIdEndsEveryEffectOfThatId) {
    Still& c = Make(400, 300);
    EffectAdd(c, EffectId::Immobilise, 3, 1);
    EffectAdd(c, EffectId::Immobilise, 3, 1);
    EffectAdd(c, EffectId::Poison, 3, 1);
    EXPECT_EQ(c.armoury().eSpeedMod, 0);
    // Removing an id the character does not have leaves the list as it was.
    EffectRemoveByID(c, EffectId::Heal);
    EXPECT_EQ(c.effects.size(), 3u);
    EffectRemoveByID(c, EffectId::Immobilise);
    EXPECT_EQ(c.effects.size(), 1u);
    EXPECT_EQ(c.armoury().eSpeedMod, 1);
    EXPECT_TRUE(CharHasEffect(c, EffectId::Poison));
    EXPECT_FALSE(CharHasEffect(c, EffectId::Immobilise));
    EffectsClear(c);
    EXPECT_TRUE(c.effects.empty());
}

TEST_F(FieldWorld, BuffsSumByKey) {
    auto& p = Make<PlayerFighter>(0, 0);
    EXPECT_EQ(BuffValue(p, "propCoinDrop"), 0);
    BuffAdd(p, "propCoinDrop", 5);
    BuffAdd(p, "propCoinDrop", 2.5);
    BuffAdd(p, "damage", 10);
    EXPECT_EQ(BuffValue(p, "propCoinDrop"), 7.5);
    // The reload replaces the list instead of adding to it: the three buffs above are gone and two
    // others take their place.
    PlayerBuffsReload(p);
    ASSERT_EQ(p.armoury().buffs.size(), 2u);
    EXPECT_EQ(BuffValue(p, "criticalChance"), 5);
    EXPECT_EQ(BuffValue(p, "propCritDamage"), 100);
    EXPECT_EQ(BuffValue(p, "propCoinDrop"), 0);
}

}  // namespace
