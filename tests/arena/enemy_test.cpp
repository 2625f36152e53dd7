// Kind behaviours: buried zombies rise, the snowman's throw cycle, the hit star.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "arena/arena_support.h"
#include "combat/combat.h"
#include "combat/projectile.h"

namespace {

using arena_test::Field;

TEST(EnemyZombie, BuriedSixtyFramesUncountedThenWalks) {
    Field r;
    r.quiet();
    game::Enemy* z = r.spawn("enemyZombie", 500, 0);
    game::Mover* m = r.mover(z);
    const double x0 = m->x;
    r.step(59);
    EXPECT_TRUE(z->isStatic);
    EXPECT_EQ(m->x, x0);
    r.lc->spawnBreak = 5;
    game::SurvivorSpawn(*r.lc);
    EXPECT_EQ(r.lc->enemyCount, 0);
    r.step(1);
    EXPECT_FALSE(z->isStatic);
    EXPECT_EQ(z->state, 0);
    EXPECT_EQ(z->sprite, z->traits().sprites[game::EnemySpriteSlot::Walk]);
    r.step(5);
    EXPECT_LT(m->x, x0);  // the proxy's first wait was already over: it walks at once
}

TEST(EnemyZombie, ShotWhileBuriedItRisesAtOnce) {
    Field r;
    r.quiet();
    game::Enemy* z = r.spawn("enemyZombie", 300, 0);
    r.step(5);
    game::Projectile* p = game::SpawnProjectile("projectileBullet", r.hero->id(), z->x - 40, z->y, 300, 0.0);
    game::CharGetsHitByWeapon(r.hero->id(), z->id(), p->id(), 1);
    EXPECT_FALSE(z->isStatic);
    EXPECT_EQ(z->timer[1], -1);
    EXPECT_EQ(z->hits().hitStarTime, 10);
}

TEST(EnemyZombie, APilotStaysBuriedAndHiddenUntilABlastPopsItOut) {
    Field r;
    r.quiet();
    game::Enemy* p = r.spawn("enemyPlanePilot", 300, 0);
    r.step(120);
    EXPECT_TRUE(p->isStatic);
    EXPECT_FALSE(p->visible);
    game::ZombiePopOut(*p);
    EXPECT_FALSE(p->isStatic);
    EXPECT_EQ(p->state, 0);
    EXPECT_FALSE(p->visible);
    game::ZombiePopOut(*p);  // a walking one is left alone
    EXPECT_FALSE(p->isStatic);
}

TEST(EnemySnowman, OneSnowballPerStrikeThenRestAndWindupAgain) {
    Field r;
    r.quiet();
    r.hero->god = 1e9;
    game::Enemy* s = r.spawn("enemySnowman", 500, 0);  // within 600 of the hero
    int throws = 0, firstThrow = -1, secondThrow = -1;
    std::set<double> seen;
    for (int f = 0; f < 400; ++f) {
        r.step(1);
        r.world().each<game::Projectile>([&](game::Projectile& p) {
            if (p.ID != "projectileSnowmanAttack" || !seen.insert(p.id().number()).second) return;
            ++throws;
            if (firstThrow < 0) firstThrow = f;
            else if (secondThrow < 0) secondThrow = f;
        });
    }
    ASSERT_GE(throws, 2);
    // A throw early in the 60-frame strike, then its rest, a 120-frame stand and a 30-frame windup.
    EXPECT_GE(secondThrow - firstThrow, 55 + 120 + 30);
    EXPECT_EQ(throws, 2);
}

TEST(EnemyHitStar, GrowsOverTenFramesAndAHitRestartsTheCount) {
    Field r;
    r.quiet();
    game::Enemy* e = r.spawn("enemyShark", 300, 0);
    r.step(1);
    e->put(&game::Hits::hitStarTime, 10);
    r.step(1);
    EXPECT_EQ(e->hits().hitStarTime, 9);
    EXPECT_NEAR(e->hits().hitStarScale, 0.22, 1e-9);
    r.step(4);
    EXPECT_NEAR(e->hits().hitStarScale, 0.7, 1e-9);
    e->put(&game::Hits::hitStarTime, 10);  // a second hit: the count again, the scale as reached
    r.step(1);
    EXPECT_NEAR(e->hits().hitStarScale, 0.82, 1e-9);
    r.step(8);
    EXPECT_EQ(e->hits().hitStarTime, 1);
    EXPECT_DOUBLE_EQ(e->hits().hitStarScale, 1);
    r.step(1);
    EXPECT_EQ(e->hits().hitStarTime, 0);
    EXPECT_DOUBLE_EQ(e->hits().hitStarScale, 0.1);
}

// Between hits the enemy's late draw rests; either way of writing the hit
// record wakes it, and the star then counts from its first frame.
TEST(EnemyHitStar, ARestingStarWakesOnEitherWriteOfTheHitRecord) {
    Field r;
    r.quiet();
    game::Enemy* e = r.spawn("enemyShark", 300, 0);
    r.step(3);
    for (bool byPut : {true, false}) {
        SCOPED_TRACE(byPut ? "put" : "hits()");
        if (byPut)
            e->put(&game::Hits::hitStarTime, 10);
        else
            e->hitsMut().hitStarTime = 10;
        r.step(1);
        EXPECT_EQ(e->hits().hitStarTime, 9);
        r.step(12);
        EXPECT_EQ(e->hits().hitStarTime, 0);
        EXPECT_DOUBLE_EQ(e->hits().hitStarScale, 0.1);
    }
}

}  // namespace
