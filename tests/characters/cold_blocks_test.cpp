// The cold blocks of a character (side-view fight state, spell input, kit,
// rig parts): reads before any write see the defaults and make nothing, a
// write makes the block for that character alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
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
    EXPECT_EQ(a.fight().stamina, 100);
    EXPECT_EQ(a.fight().distToTarget, 99999);
    EXPECT_EQ(a.spell().powerCooldownSet, 90);
    EXPECT_EQ(a.kit().nadeId, "itemNone");
    EXPECT_EQ(a.parts().legDir[1], -1);
    EXPECT_EQ(a.parts().eyeAngle[0], -30);
    EXPECT_EQ(a.books().SID, -4);
    EXPECT_EQ(a.books().controlDelay, 30);
    EXPECT_FALSE(AnyMade(a));

    a.fightMut().stamina = 40;
    a.partsMut().legSpd = 0.3;
    a.kitMut().nadeId = "itemNade";
    EXPECT_TRUE(a.fightMade());
    EXPECT_TRUE(a.partsMade());
    EXPECT_TRUE(a.kitMade());
    EXPECT_FALSE(a.spellMade());
    // The reads now see the block, and its other fields start at the defaults.
    EXPECT_EQ(a.fight().stamina, 40);
    EXPECT_EQ(a.fight().dodgeMove, "none");
    EXPECT_EQ(a.parts().legSpd, 0.3);
    EXPECT_EQ(a.parts().legSpdMax, 0.2);
    EXPECT_EQ(a.kit().nadeId, "itemNade");
    // Another character neither shares it nor sees the writes in its defaults.
    EXPECT_FALSE(AnyMade(b));
    EXPECT_EQ(b.fight().stamina, 100);
    EXPECT_EQ(b.parts().legSpd, 0.1);
    EXPECT_EQ(b.kit().nadeId, "itemNone");
    EXPECT_EQ(Make(300, 100).fight().stamina, 100);
}

// The plain names only read, on a character that is not const too: a read
// that made the block (and woke the late draw) cost every character it
// touched. Writing needs the Mut name, so a write through a plain name does
// not compile.
static_assert(std::is_same_v<decltype(std::declval<Character&>().fight()), const SideFight&>);
static_assert(std::is_same_v<decltype(std::declval<Character&>().hits()), const Hits&>);
static_assert(std::is_same_v<decltype(std::declval<Character&>().holdings()), const Holdings&>);
static_assert(std::is_same_v<decltype(std::declval<Character&>().fightMut()), SideFight&>);
// Likewise the kind's shared values: a read through a writer took a copy.
static_assert(std::is_same_v<decltype(std::declval<Character&>().traits()), const Traits&>);
static_assert(std::is_same_v<decltype(std::declval<Enemy&>().enemyTraits()), const EnemyTraits&>);
static_assert(std::is_same_v<decltype(std::declval<Enemy&>().tuning()), const EnemyTuning&>);

TEST_F(FieldWorld, PlainNamesReadWithoutMakingABlock) {
    Still& a = Make(100, 100);
    EXPECT_EQ(a.fight().stamina, 100);
    EXPECT_EQ(a.hits().lock, a.hits().lock);
    EXPECT_EQ(&a.posture(), &a.posture());
    EXPECT_EQ(a.spell().powerCooldownSet, 90);
    EXPECT_EQ(a.kit().nadeId, "itemNone");
    EXPECT_EQ(a.books().SID, -4);
    EXPECT_EQ(a.parts().legDir[1], -1);
    EXPECT_EQ(&a.steer(), &a.steer());
    EXPECT_EQ(&a.tumble(), &a.tumble());
    EXPECT_EQ(&a.defence(), &a.defence());
    EXPECT_EQ(&a.appearance(), &a.appearance());
    EXPECT_EQ(&a.armoury(), &a.armoury());
    EXPECT_EQ(&a.pursuit(), &a.pursuit());
    EXPECT_EQ(&a.holdings(), &a.holdings());
    EXPECT_FALSE(AnyMade(a));
    EXPECT_FALSE(a.hitsMade());
    a.hitsMut().lock = 2;
    EXPECT_TRUE(a.hitsMade());
    EXPECT_EQ(a.hits().lock, 2);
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
    EXPECT_TRUE(std::signbit(a.tumble().slide));

    Still& b = Make(200, 100);
    b.put(&Steering::smod, std::nan(""));
    EXPECT_TRUE(b.steerMade());
    EXPECT_TRUE(std::isnan(b.steer().smod));

    // Once made, put writes whatever it is given, the default too.
    b.put(&Steering::turnSpeed, 9.0);
    b.put(&Steering::turnSpeed, 5.0);
    EXPECT_EQ(b.steer().turnSpeed, 5.0);
    b.put(&Holdings::outfit, Value("itemCap"));
    EXPECT_EQ(b.holdings().outfit.str(), "itemCap");
    EXPECT_FALSE(b.defenceMade());
}

// A shared block: equal copies set up one after another end up as one, the
// comparison is bit for bit, and a write after sharing gives a copy of its own.
struct Sizes {
    double size = 2, scale = 1;
    int kind = 0;
    bool big = false;
};

TEST(SharedBlock, EqualBlocksShareOneCopyAndAWriteTakesItsOwn) {
    SharedBlock<Sizes> a, b, c, d, e;
    EXPECT_FALSE(a.own());
    EXPECT_EQ(&a.read(), &b.read());  // the defaults, before any write
    a.write().size = 3;
    a.put(&Sizes::big, true);
    b.write().size = 3;
    b.write().big = true;
    c.write().size = 4;
    d.write().scale = 1;  // a write that leaves the defaults as they were
    e.write().scale = -0.0;
    for (SharedBlock<Sizes>* s : {&a, &b, &c, &d, &e}) {
        EXPECT_TRUE(s->own());
        s->share();
        EXPECT_FALSE(s->own());
    }
    EXPECT_EQ(&a.read(), &b.read());
    EXPECT_NE(&a.read(), &c.read());
    EXPECT_EQ(&d.read(), &SharedBlock<Sizes>().read());
    EXPECT_NE(&e.read(), &d.read());  // -0 is not the default 1, nor 0
    EXPECT_TRUE(std::signbit(e.read().scale));
    EXPECT_EQ(a.read().size, 3);
    EXPECT_TRUE(a.read().big);

    // put() of what is read now leaves the block shared; another value copies it.
    a.put(&Sizes::size, 3.0);
    EXPECT_FALSE(a.own());
    a.put(&Sizes::kind, 7);
    EXPECT_TRUE(a.own());
    EXPECT_EQ(a.read().kind, 7);
    EXPECT_EQ(a.read().size, 3);
    EXPECT_EQ(b.read().kind, 0);
    // Shared again, it finds no equal block, so its own becomes the shared one.
    const Sizes* mine = &a.read();
    a.share();
    EXPECT_EQ(&a.read(), mine);
    SharedBlock<Sizes> f;
    f.write() = a.read();
    f.share();
    EXPECT_EQ(&f.read(), mine);
}

}  // namespace
