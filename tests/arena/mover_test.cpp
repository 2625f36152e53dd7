// The path-finding proxy: its first wait, its acceleration, the following
// enemy's facing, the drift when stuck, roaming while asleep, and stopping.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/arena_support.h"
#include "combat/combat.h"

namespace {

using arena_test::Field;

// An enemy with a top speed of exactly 2.5, placed and connected to its proxy.
game::Enemy* Walker(Field& r, double dx, double dy, const char* id = "enemyBunnySword") {
    eng::Handle h = game::SpawnEnemy(0, id);
    auto* e = r.world().get<game::Enemy>(h);
    e->hSpeedMax = 2.5;
    e->x = e->basex = r.hero->basex + dx;
    e->y = e->basey = r.hero->basey + dy;
    game::MoverConnect(*e, e->mover);
    return e;
}

TEST(Mover, StandsSixtyOneFramesThenAcceleratesByATenth) {
    Field r;
    r.quiet();
    game::Enemy* e = Walker(r, 800, 0);
    game::Mover* m = r.mover(e);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(e->moverIsActive);
    EXPECT_DOUBLE_EQ(m->y, e->basey + e->traits().bodyHeight);
    const double x0 = m->x;
    r.step(61);
    EXPECT_DOUBLE_EQ(m->x, x0);
    EXPECT_FALSE(m->waiting);
    r.step(1);
    EXPECT_NEAR(m->mSpeed, 0.1, 1e-9);
    EXPECT_LT(m->x, x0);  // toward the hero on its left
    r.step(23);
    EXPECT_LT(m->mSpeed, 2.5);
    r.step(1);
    EXPECT_DOUBLE_EQ(m->mSpeed, 2.5);  // full speed 25 frames after it started moving
    // The body follows one frame behind, bodyHeight above the proxy.
    r.step(1);
    EXPECT_DOUBLE_EQ(e->basey, e->ground - e->traits().bodyHeight);
    EXPECT_EQ(e->bdir, -1);
}

TEST(Mover, FacingChangesOnlyFromTheFourthFrameOfFollowing) {
    Field r;
    r.quiet();
    game::Enemy* e = Walker(r, -800, 0);
    game::Mover* m = r.mover(e);
    m->waiting = false;
    m->wait = 0;
    e->bdir = -1;
    // Frames of following 1..3 move the body but keep the facing.
    r.step(3);
    EXPECT_EQ(e->bdir, -1);
    EXPECT_GT(m->x, r.hero->basex - 800);
    r.step(2);
    EXPECT_EQ(e->bdir, 1);
}

TEST(Mover, TheHerosFirstInputHoldsEveryProxyAgain) {
    Field r;
    game::Enemy* e = nullptr;
    r.world().each<game::Enemy>([&](game::Enemy& en) { e = e ? e : &en; });
    ASSERT_NE(e, nullptr);
    game::Mover* m = r.mover(e);
    m->waiting = false;
    m->mSpeed = 1.5;
    game::EnemyMoverWait(e->id(), 60);
    EXPECT_TRUE(m->waiting);
    EXPECT_EQ(m->mSpeed, 0);
    const double x0 = m->x, y0 = m->y;
    r.step(61);
    EXPECT_DOUBLE_EQ(m->x, x0);
    EXPECT_DOUBLE_EQ(m->y, y0);
}

TEST(Mover, BlockedTwentyOneFramesHandsTheEnemyADrift) {
    Field r;
    r.quiet();
    game::Enemy* e = Walker(r, 600, 0);
    game::Mover* m = r.mover(e);
    m->waiting = false;
    // A wall right around the proxy: no heading is free.
    auto* wall = r.world().create<game::Collider>(m->x, m->y);
    wall->left = wall->top = -60;
    wall->right = wall->bottom = 60;
    const double x0 = m->x, y0 = m->y;
    int frames = 0;
    while (!e->moverIsDelayed && frames < 40) {
        r.step(1);
        ++frames;
        EXPECT_DOUBLE_EQ(m->x, x0);
        EXPECT_DOUBLE_EQ(m->y, y0);
    }
    EXPECT_EQ(frames, 21);
    EXPECT_FALSE(e->moverIsActive);
    EXPECT_EQ(game::MoverCount(), 0);  // the stopped proxy counts as absent
    EXPECT_GE(e->tuning().moverDelay, 20);
    EXPECT_LE(e->tuning().moverDelay, 30);
    const double bx = e->basex, by = e->basey;
    const int drift = e->tuning().moverDelay;
    r.world().destroy(wall);
    r.step(drift);
    EXPECT_FALSE(e->moverIsDelayed);
    EXPECT_NEAR(std::hypot(e->basex - bx, e->basey - by), drift, 1e-6);
    // The next frame restarts the proxy at the new foot point, from standstill.
    r.step(1);
    EXPECT_TRUE(e->moverIsActive);
    EXPECT_EQ(m->stuckTime, 0);
    EXPECT_LE(m->mSpeed, 0.1 + 1e-9);
    EXPECT_LE(std::hypot(m->x - e->basex, m->y - e->ground), 0.1 + 1e-9);
}

TEST(Mover, WalksAroundAnObstacleInItsWay) {
    Field r;
    r.quiet();
    game::Enemy* e = Walker(r, 600, 0);
    game::Mover* m = r.mover(e);
    m->waiting = false;
    m->heading = 180;
    auto* wall = r.world().create<game::Collider>(m->x - 120, m->y);
    wall->left = -20;
    wall->right = 20;
    wall->top = -60;
    wall->bottom = 60;
    const double startDist = std::fabs(m->x - r.hero->basex);
    r.step(300);
    EXPECT_LT(std::fabs(m->x - r.hero->basex), startDist - 300);
}

TEST(Mover, StaticEnemyKeepsAProxyThatNeverMoves) {
    Field r;
    r.quiet();
    game::Enemy* cactus = r.spawn("enemyCactus", 500, 0);
    game::Mover* m = r.mover(cactus);
    ASSERT_NE(m, nullptr);
    const double x0 = m->x, y0 = m->y;
    r.step(200);
    EXPECT_EQ(m->x, x0);
    EXPECT_EQ(m->y, y0);
    EXPECT_EQ(m->mSpeed, 0);
    EXPECT_EQ(game::MoverCount(), 1);
}

TEST(Mover, AsleepItRoamsHundredPixelLegsMostlySideways) {
    Field r;
    r.quiet();
    game::Enemy* e = Walker(r, 900, 0);
    e->state = game::CharState::Asleep;
    game::Mover* m = r.mover(e);
    m->waiting = false;
    int legs = 0, waitFrames = 0;
    double lx = m->x, ly = m->y;
    for (int f = 0; f < 2000; ++f) {
        const int before = m->roamWait;
        r.step(1);
        if (m->roamWait == 60 && before == 0) {
            ++legs;
            EXPECT_NEAR(std::hypot(m->x - lx, m->y - ly), 100, 1e-6);
            // 0, 180, +-10 or 180 +- 10 degrees: at most 100 sin 10 up or down.
            EXPECT_LE(std::fabs(m->y - ly), 100 * std::sin(10 * 3.14159265358979 / 180) + 1e-6);
        }
        if (m->roamWait > 0) ++waitFrames;
        if (m->roamWait == 1) {
            lx = m->x;
            ly = m->y;
        }
    }
    EXPECT_GE(legs, 5);
    EXPECT_GE(waitFrames, 60 * (legs - 1));
    EXPECT_EQ(m->stuckTime, 0);
}

TEST(Mover, KnockedBackTheProxyStopsAndTheBodyDrifts) {
    Field r;
    r.quiet();
    game::Enemy* e = Walker(r, 700, 0);
    r.step(70);
    EXPECT_EQ(game::MoverCount(), 1);
    game::KnockbackChar(*e, 0, 3, 0);
    const double x0 = e->basex;
    r.step(1);
    EXPECT_FALSE(e->moverIsActive);
    EXPECT_EQ(game::MoverCount(), 0);
    EXPECT_NEAR(e->basex - x0, 2.75, 1e-9);  // eased by a quarter first
    int frames = 1;
    while (e->kb && frames < 40) {
        r.step(1);
        ++frames;
    }
    EXPECT_EQ(frames, 12);  // 3 down to 0 by a quarter a frame
    EXPECT_FALSE(e->moverIsActive);
    r.step(1);  // restarted at the new foot point, from standstill
    EXPECT_TRUE(e->moverIsActive);
    EXPECT_EQ(game::MoverCount(), 1);
    EXPECT_LE(std::fabs(r.mover(e)->x - e->basex), 0.1 + 1e-9);

    // In the air the drift never dies below a tenth of a pixel.
    e->altitude = 500;
    game::KnockbackChar(*e, 90, 1, 0);
    e->altSpeed = 0;
    r.step(30);
    EXPECT_GT(e->altitude, 0);
    EXPECT_TRUE(e->kb);
    EXPECT_DOUBLE_EQ(e->kbPower, 0.1);
}

TEST(Mover, RemovedWithItsEnemy) {
    Field r;
    r.quiet();
    game::Enemy* e = Walker(r, 700, 0);
    game::KnockbackChar(*e, 0, 3, 0);
    r.step(1);  // stopped: out of processing
    eng::Handle m = e->mover;
    ASSERT_NE(r.world().findInactive(m), nullptr);
    r.world().destroy(e);
    EXPECT_EQ(r.world().findInactive(m), nullptr);
}

// The world leaves the proxies out of its motion, animation and draw passes
// on their promise to stay inert: through a crowd's chase, knockbacks and
// deaths no proxy is ever shown, given a sprite, moved by speed or gravity,
// or made to test overlaps.
TEST(Mover, StaysInertThroughACrowdsFight) {
    Field r(7);
    r.veteran();
    for (int i = 0; i < 12; ++i)
        r.spawn(i % 2 ? "enemyZombie" : "enemyBat", 300 * std::cos(i * 0.5), 200 * std::sin(i * 0.5));
    int seen = 0;
    for (int f = 0; f < 900; ++f) {
        r.step(1);
        if (f == 300)
            r.world().each<game::Enemy>([](game::Enemy& e) { game::KnockbackChar(e, 45, 4, 0); });
        if (f % 30) continue;
        for (eng::Entity* e : r.world().all()) {
            if (!e->is<game::Mover>()) continue;
            ++seen;
            EXPECT_FALSE(e->visible);
            EXPECT_LT(e->sprite, 0);
            EXPECT_EQ(e->speed, 0);
            EXPECT_TRUE(e->overlapKinds.empty());
        }
    }
    EXPECT_GT(seen, 100);
}

}  // namespace
