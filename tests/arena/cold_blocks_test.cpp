// An arena enemy that is spawned, shot, knocked back and chases the hero
// never makes the character blocks it does not use (fight state, spell
// input, kit, rig parts, bookkeeping, steering, tumble extras, defence,
// posture, appearance, armoury, pursuit, holdings, tuning): a crowd of
// thousands would pay for them otherwise. The shot makes the hit record
// alone, and only once it lands; one it kills also makes its death's pose
// and time.
#include <gtest/gtest.h>

#include <cstring>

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
        EXPECT_FALSE(e->hitsMade()) << kind;
        const double hp = e->hp;
        game::SpawnProjectile("projectileBullet", r.hero->id(), e->x - 60, e->y - 20, 400, 0.0);
        r.step(20);
        EXPECT_LT(e->hp, hp) << kind << " was not hit";
        EXPECT_TRUE(e->hitsMade()) << kind;
        // A kill writes its own death pose and counts the time it lies there.
        const bool alive = !e->dead;
        if (alive) EXPECT_FALSE(e->postureMade()) << kind;
        EXPECT_FALSE(e->fightMade()) << kind;
        EXPECT_FALSE(e->spellMade()) << kind;
        EXPECT_FALSE(e->kitMade()) << kind;
        EXPECT_FALSE(e->partsMade()) << kind;
        EXPECT_FALSE(e->booksMade()) << kind;
        EXPECT_FALSE(e->steerMade()) << kind;
        if (alive) EXPECT_FALSE(e->tumbleMade()) << kind;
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

// What a kind's set-up gives each enemy (sizes, reach, rewards) is held once
// for all the enemies of a kind set up alike, through knockback and chasing;
// an enemy whose values change gets a copy of its own, and the others keep
// theirs.
TEST(EnemyTraits, EnemiesOfAKindShareOneCopy) {
    Field r;
    r.quiet();
    r.veteran();
    int pairsAlike = 0;
    for (const char* kind : {"enemyZombie", "enemyBat", "enemySnowman", "enemySlime", "enemyHog"}) {
        game::Enemy* a = r.spawn(kind, 260, 0);
        game::Enemy* b = r.spawn(kind, -260, 40);
        ASSERT_TRUE(a && b) << kind;
        r.step(90);
        const double hp = a->hp;
        game::SpawnProjectile("projectileBullet", r.hero->id(), a->x - 60, a->y - 20, 400, 0.0);
        r.step(20);
        EXPECT_LT(a->hp, hp) << kind << " was not hit";
        EXPECT_FALSE(a->traitsOwn() || a->enemyTraitsOwn()) << kind;
        EXPECT_FALSE(b->traitsOwn() || b->enemyTraitsOwn()) << kind;
        // Set up alike, they hold one copy (a kind may pick one of a few sizes).
        const bool alike = std::memcmp(&a->traits(), &b->traits(), sizeof(game::Traits)) == 0;
        if (alike) ++pairsAlike;
        EXPECT_EQ(&a->traits() == &b->traits(), alike) << kind;
        EXPECT_EQ(&a->enemyTraits(), &b->enemyTraits()) << kind;

        const double range = a->traits().range, coins = a->traits().coinChance;
        a->traitsMut().range = range + 100;
        EXPECT_TRUE(a->traitsOwn());
        EXPECT_EQ(a->traits().range, range + 100);
        EXPECT_EQ(a->traits().coinChance, coins);  // the copy starts from the shared values
        EXPECT_EQ(b->traits().range, range);
        EXPECT_FALSE(b->traitsOwn());
        r.world().destroy(a);
        r.world().destroy(b);
        r.step(1);
    }
    EXPECT_GE(pairsAlike, 3);
}

}  // namespace
