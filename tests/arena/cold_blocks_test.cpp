// An arena enemy that is spawned, shot, knocked back and chases the hero
// never makes the character blocks it does not use (fight state, spell
// input, kit, rig parts, bookkeeping, steering, tumble extras, defence,
// appearance, armoury, pursuit, holdings, tuning): a crowd of thousands would
// pay for them otherwise.
#include <gtest/gtest.h>

#include "arena_support.h"
#include "combat/projectile.h"

namespace {

using arena_test::Field;

TEST(EnemyColdBlocks, ShotAndChasingEnemiesMakeNone) {
    Field r;
    r.quiet();
    r.veteran();
    for (const char* kind : {"enemyZombie", "enemyBat", "enemySlime", "enemyShark", "enemyHog"}) {
        game::Enemy* e = r.spawn(kind, 260, 0);
        ASSERT_NE(e, nullptr) << kind;
        r.step(90);  // past the rise and the proxy's wait
        const double hp = e->hp;
        game::SpawnProjectile("projectileBullet", r.hero->id(), e->x - 60, e->y - 20, 400, 0.0);
        r.step(20);
        EXPECT_LT(e->hp, hp) << kind << " was not hit";
        EXPECT_FALSE(e->fightMade()) << kind;
        EXPECT_FALSE(e->spellMade()) << kind;
        EXPECT_FALSE(e->kitMade()) << kind;
        EXPECT_FALSE(e->partsMade()) << kind;
        EXPECT_FALSE(e->booksMade()) << kind;
        EXPECT_FALSE(e->steerMade()) << kind;
        EXPECT_FALSE(e->tumbleMade()) << kind;
        EXPECT_FALSE(e->defenceMade()) << kind;
        EXPECT_FALSE(e->appearanceMade()) << kind;
        EXPECT_FALSE(e->armouryMade()) << kind;
        EXPECT_FALSE(e->pursuitMade()) << kind;
        EXPECT_FALSE(e->holdingsMade()) << kind;
        EXPECT_FALSE(e->tuningMade()) << kind;
        r.world().destroy(e);
        r.step(1);
    }
}

}  // namespace
