// The cold blocks of a character (side-view fight state, spell input, kit,
// rig parts): reads before any write see the defaults and make nothing, a
// write makes the block for that character alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "characters/character.h"
#include "characters/field_world.h"

namespace {

using namespace game;
using fieldtest::FieldWorld;
using fieldtest::Still;

bool AnyMade(const Character& c) {
    return c.fightMade() || c.spellMade() || c.kitMade() || c.partsMade() || c.booksMade() || c.steerMade() ||
           c.tumbleMade() || c.defenceMade() || c.appearanceMade() || c.armouryMade() || c.pursuitMade() ||
           c.holdingsMade();
}

TEST_F(FieldWorld, ColdBlocksReadDefaultsUntilWrittenAndBelongToOneCharacter) {
    Still& a = Make(100, 100);
    Still& b = Make(200, 100);
    const Character& ca = a;
    EXPECT_EQ(ca.fight().dodgeMove, "none");
    EXPECT_EQ(a.fightRead().stamina, 100);
    EXPECT_EQ(a.fightRead().distToTarget, 99999);
    EXPECT_EQ(a.spellRead().powerCooldownSet, 90);
    EXPECT_EQ(a.kitRead().nadeId, "itemNone");
    EXPECT_EQ(a.partsRead().legDir[1], -1);
    EXPECT_EQ(a.partsRead().eyeAngle[0], -30);
    EXPECT_EQ(a.booksRead().SID, -4);
    EXPECT_EQ(a.booksRead().controlDelay, 30);
    EXPECT_FALSE(AnyMade(a));

    a.fight().stamina = 40;
    a.parts().legSpd = 0.3;
    a.kit().nadeId = "itemNade";
    EXPECT_TRUE(a.fightMade());
    EXPECT_TRUE(a.partsMade());
    EXPECT_TRUE(a.kitMade());
    EXPECT_FALSE(a.spellMade());
    // The reads now see the block, and its other fields start at the defaults.
    EXPECT_EQ(a.fightRead().stamina, 40);
    EXPECT_EQ(a.fightRead().dodgeMove, "none");
    EXPECT_EQ(a.partsRead().legSpd, 0.3);
    EXPECT_EQ(a.partsRead().legSpdMax, 0.2);
    EXPECT_EQ(a.kitRead().nadeId, "itemNade");
    // Another character neither shares it nor sees the writes in its defaults.
    EXPECT_FALSE(AnyMade(b));
    EXPECT_EQ(b.fightRead().stamina, 100);
    EXPECT_EQ(b.partsRead().legSpd, 0.1);
    EXPECT_EQ(b.kitRead().nadeId, "itemNone");
    EXPECT_EQ(Make(300, 100).fightRead().stamina, 100);
}

// put() states a value without making a block for what a read gives anyway;
// it compares bit for bit, so a -0 or a NaN is kept as written.
TEST_F(FieldWorld, PutMakesABlockOnlyForAValueOtherThanTheOneReadNow) {
    Still& a = Make(100, 100);
    a.put(&Defence::canGetHurt, true);
    a.put(&Pursuit::target, {});
    a.put(&Holdings::outfit, Value("none"));
    a.put(&Tumble::slide, 0.0);
    EXPECT_FALSE(AnyMade(a));

    a.put(&Tumble::slide, -0.0);
    ASSERT_TRUE(a.tumbleMade());
    EXPECT_TRUE(std::signbit(a.tumbleRead().slide));

    Still& b = Make(200, 100);
    b.put(&Steering::smod, std::nan(""));
    EXPECT_TRUE(b.steerMade());
    EXPECT_TRUE(std::isnan(b.steerRead().smod));

    // Once made, put writes whatever it is given, the default too.
    b.put(&Steering::turnSpeed, 9.0);
    b.put(&Steering::turnSpeed, 5.0);
    EXPECT_EQ(b.steerRead().turnSpeed, 5.0);
    b.put(&Holdings::outfit, Value("itemCap"));
    EXPECT_EQ(b.holdingsRead().outfit.str(), "itemCap");
    EXPECT_FALSE(b.defenceMade());
}

}  // namespace
