// The character family's defaults and its small operations.
#include <gtest/gtest.h>

#include "characters/character.h"
#include "characters/field_world.h"

namespace {

using namespace game;
using fieldtest::FieldWorld;
using fieldtest::Still;

// Makes characters in a bare world and checks the values they start with, then what single
// operations change on them. The edges of the body box are worked out in the end-of-frame pass, so
// the box tests run Passes once before reading them. Target search, weapon removal and the frozen
// test are checked straight after the call. The direction helpers work on plain angles and need no
// world.
TEST_F(FieldWorld, PlainCharacterDefaultsAndUnsetBodyBox) {
    Still& c = Make(400, 300);
    EXPECT_EQ(c.traits().size, 2);
    EXPECT_EQ(c.traits().scale, 1);
    EXPECT_EQ(c.traits().weight, 1);
    EXPECT_EQ(c.hp, 100);
    EXPECT_EQ(c.traits().accel, 0.1);
    EXPECT_EQ(c.state, CharState::Decide);
    EXPECT_EQ(c.basex, 400);
    EXPECT_EQ(c.basey, 300);
    EXPECT_EQ(c.ground, 0);
    EXPECT_TRUE(c.weapon.none());
    EXPECT_EQ(c.timer[0], 1);  // the kind's own set-up runs one frame later
    Passes(c, 1);
    // 64-pixel halves until BodyBoxSet runs: a 128 x 128 box around (x, y)
    EXPECT_EQ(c.bbLeft, 336);
    EXPECT_EQ(c.bbRight, 464);
    EXPECT_EQ(c.bbTop, 236);
    EXPECT_EQ(c.bbBottom, 364);
}

TEST_F(FieldWorld, KindsOverrideTheirParentsDefaults) {
    auto& p = Make<PlayerFighter>(100, 100);
    EXPECT_EQ(p.ID, "PLAYER");
    EXPECT_EQ(p.state, CharState::Player);
    EXPECT_EQ(p.hp, 10);
    EXPECT_EQ(p.god, 10);
    EXPECT_EQ(p.traits().accel, 1.25);
    EXPECT_EQ(p.hSpeedMax, 4);
    EXPECT_TRUE(p.isPlayer);
    EXPECT_TRUE(p.rig);
    EXPECT_TRUE(p.steer().respectBounds);
    EXPECT_TRUE(p.traits().weaponDrawOnChar);
    EXPECT_EQ(p.sync, 1);
    EXPECT_EQ(p.traits().range, 156);
    // the follow point starts snapped on the player
    auto* tb = w.get<TrackBall>(p.tracker);
    // A missing follow point must stop the test here, because the next lines read through the
    // pointer.
    ASSERT_NE(tb, nullptr);
    EXPECT_EQ(tb->type, TrackMode::Snap);
    EXPECT_EQ(tb->track, p.id());
}

TEST(CharacterDirections, FacingAndAxisSigns) {
    struct Row {
        double angle, bdir, hor, ver;
    };
    // Up is negative, so 45 gives a vertical sign of -1. Facing has no zero: both 90 and 270 count
    // as left although their horizontal sign is 0, while 89.9 and 271 face right.
    for (Row r : {Row{0, 1, 1, 0}, Row{45, 1, 1, -1}, Row{89.9, 1, 1, -1}, Row{90, -1, 0, -1},
                  Row{180, -1, -1, 0}, Row{270, -1, 0, 1}, Row{271, 1, 1, 1}, Row{359, 1, 1, 1}}) {
        EXPECT_EQ(BdirFromDirection(r.angle), r.bdir) << r.angle;
        EXPECT_EQ(HorizontalDirFromAngle(r.angle), r.hor) << r.angle;
        EXPECT_EQ(VerticalDirFromAngle(r.angle), r.ver) << r.angle;
    }
}

TEST_F(FieldWorld, BodyBoxUsesTheSizeInForce) {
    Still& c = Make(400, 300);
    // The size scales the offset as well as the box: 60 x 1.2 = 72 on each side, and 30 x 1.2 = 36
    // puts the centre at 336.
    SizeSetup(c, 1.2, 1, 1);
    BodyBoxSet(c, 60, 60, 0, 30);
    Passes(c, 1);
    EXPECT_DOUBLE_EQ(c.bbRight - c.bbLeft, 72);
    EXPECT_DOUBLE_EQ(c.bbBottom - c.bbTop, 72);
    EXPECT_DOUBLE_EQ((c.bbTop + c.bbBottom) / 2, 336);
    EXPECT_DOUBLE_EQ((c.bbLeft + c.bbRight) / 2, 400);
}

TEST_F(FieldWorld, FindNewTargetTakesTheNearestOnTheLevelEarliestOnTies) {
    Still& c = Make(500, 0);
    // An arbitrary distance, set so that a search which finds nothing can be seen to leave it
    // alone.
    c.fightMut().distToTarget = 123;
    FindNewTarget(c);
    EXPECT_TRUE(c.pursuit().target.none());
    EXPECT_EQ(c.fight().distToTarget, 123);  // nothing found: distances untouched

    auto& far = Make<Target>(900, 0);
    auto& a = Make<Target>(400, 0);
    auto& b = Make<Target>(600, 0);  // same distance as a, made later
    auto& other = Make<Target>(510, 0);
    // At distance 10 this one would win, but it is on another level and is passed over. That
    // leaves a and b, both at 100.
    other.level = 1;
    (void)far;
    (void)b;
    FindNewTarget(c);
    EXPECT_EQ(c.pursuit().target, a.id());
    EXPECT_EQ(c.fight().distToTarget, 100);
    EXPECT_EQ(c.fight().dirToTarget, -1);
    EXPECT_EQ(c.fight().turnedAtTarget, false);
    // The second argument excludes a target, so with a left out the equally distant b is taken.
    FindNewTarget(c, a.id());
    EXPECT_EQ(c.pursuit().target, b.id());
}

TEST_F(FieldWorld, WeaponClearAndFrozenTests) {
    Still& c = Make(0, 0);
    auto& wpn = Make<Still>(0, 0);
    c.weapon = wpn.id();
    // The handle is kept apart because WeaponClear empties c.weapon, and the test must still ask
    // whether the weapon exists.
    eng::Handle wh = wpn.id();
    WeaponClear(c);
    EXPECT_FALSE(w.exists(wh));
    EXPECT_TRUE(c.weapon.none());
    EXPECT_FALSE(c.traits().drawWeapon);

    EXPECT_FALSE(RigIsFrozen(c));
    c.defenceMut().freeze = 1;
    EXPECT_TRUE(RigIsFrozen(c));
    // The freeze goes back to 0 first, so that being a ghost is shown to count as frozen by
    // itself.
    c.defenceMut().freeze = 0;
    c.defenceMut().ghost = true;
    EXPECT_TRUE(RigIsFrozen(c));
    EXPECT_TRUE(RigOnGround(c));
}

}  // namespace
