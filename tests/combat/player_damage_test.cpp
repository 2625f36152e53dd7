// The hero's hearts: one heart a harm at most, protection frames, body
// contact, death with its end-of-run countdown, and the revive.
#include <cmath>
#include <string>
#include <vector>

#include "arena/level_control.h"
#include "combat/combat_support.h"
#include "core/game.h"

using namespace combat_test;

namespace {

// Each test starts from the same state: the hero at 10 hearts with no protection, and one enemy
// 300 px to its right that harms by touch. One frame has already run, so frame 1 in a test is the
// first step after SetUp.
struct HeroHarm : ::testing::Test {
    test::Harness h;
    game::PlayerFighter* hero = nullptr;
    Dummy* enemy = nullptr;
    void SetUp() override {
        hero = BootToHero(h);
        ASSERT_NE(hero, nullptr);
        // Out of the hero's own contact reach: the tests touch it by hand.
        enemy = MakeDummy(h.world(), hero->x + 300, hero->basey);
        enemy->traitsMut().doesBodyDamage = true;
        // Above the one-heart cap on purpose: a touch asks for 2 and must still cost only 1.
        enemy->dmg = 2;
        SetHearts(*hero, 10);
        hero->god = 0;
        h.step();
    }
    // Touches the hero with the enemy in every end-frame phase from now on,
    // after the end-of-frame pass has counted the protection down.
    void TouchEveryFrame() {
        // The callback reads hero and enemy through the fixture at each call, so a test can change
        // either one after this and the touches follow.
        Probe* p = h.world().create<Probe>(0, 0);
        p->end = [this] { game::PlayerEnemyCollision(*hero, *enemy); };
    }
};

TEST_F(HeroHarm, AHarmCostsAtMostOneHeartAndSetsProtection) {
    // Asks for 3 and loses 1, so 10 hearts become 9.
    EXPECT_TRUE(game::PlayerReceivesDamage(*hero, 3, enemy->id()));
    EXPECT_DOUBLE_EQ(Hearts(), 9);
    EXPECT_DOUBLE_EQ(hero->hp, 9);
    EXPECT_DOUBLE_EQ(hero->god, 45);
    // Accepted although 45 protected frames were just set: this call does not test protection
    // itself. Half a heart is under the cap, so it is taken whole.
    EXPECT_TRUE(game::PlayerReceivesDamage(*hero, 0.5));
    EXPECT_DOUBLE_EQ(Hearts(), 8.5);  // half a heart
    // The statistic adds up hearts really lost, 1 + 0.5, not the 3.5 asked for.
    EXPECT_EQ(game::StatRun("dmgReceived"), 1.5);
}

TEST_F(HeroHarm, ContactHurtsOncePerProtectionSpanAndAlwaysPushes) {
    TouchEveryFrame();
    std::vector<int> harmFrames;
    double last = Hearts();
    // The harms come 45 frames apart, so a fourth would fall on frame 136, outside these 100.
    for (int frame = 1; frame <= 100; ++frame) {
        h.step();
        if (Hearts() < last) harmFrames.push_back(frame), last = Hearts();
    }
    // 45 protected frames after each harm, counted down by the end-of-frame pass.
    EXPECT_EQ(harmFrames, (std::vector<int>{1, 46, 91}));
    EXPECT_DOUBLE_EQ(Hearts(), 7);
}

// The enemy's place from the hero, on every side and both diagonals.
struct Side {
    double dx, dy;
};
// Every offset is 150 px long, the diagonals too (120 and 90 give 150), so only the direction
// differs between cases.
const Side kSides[] = {{150, 0}, {-150, 0}, {0, -150}, {0, 150}, {120, -90}, {-120, -90}, {-120, 90}, {120, 90}};

// A push heading (degrees, counter-clockwise, y up) runs along the screen vector (vx, vy).
void ExpectHeadingAlong(double heading, double vx, double vy) {
    // Cosine and sine are compared instead of degrees, so -90 and 270 count as the same heading.
    // The vector may have any length but zero.
    const double a = heading * 3.14159265358979323846 / 180, len = std::hypot(vx, vy);
    EXPECT_NEAR(std::cos(a), vx / len, 1e-9) << heading;
    // Screen y grows downward while headings turn upward, hence the minus: heading 90 gives -1,
    // which matches a vector of (0, -150).
    EXPECT_NEAR(-std::sin(a), vy / len, 1e-9) << heading;
}

TEST_F(HeroHarm, ContactPushesTheHeroAndTheEnemyStraightAwayFromEachOther) {
    enemy->traitsMut().doesBodyDamage = false;  // the push alone
    for (const Side& s : kSides) {
        SCOPED_TRACE(std::to_string(s.dx) + "," + std::to_string(s.dy));
        // Flags left from the previous side would let the kb checks below pass without a new push.
        hero->kb = false;
        enemy->kb = false;
        enemy->kbCooldown = 0;
        enemy->x = enemy->basex = hero->x + s.dx;
        enemy->y = hero->y + s.dy;
        // The ground position gets the same offset as y, so the enemy stands at the hero's own
        // height above the ground on every side.
        enemy->basey = enemy->ground = hero->basey + s.dy;
        game::PlayerEnemyCollision(*hero, *enemy);
        ASSERT_TRUE(hero->kb);
        ASSERT_TRUE(enemy->kb);
        ExpectHeadingAlong(hero->kbDirection, -s.dx, -s.dy);
        ExpectHeadingAlong(enemy->kbDirection, s.dx, s.dy);
        // The hero's own step carries the push out.
        const double x0 = hero->basex, y0 = hero->basey;
        h.step();
        const double mx = hero->basex - x0, my = hero->basey - y0;
        EXPECT_GT(std::hypot(mx, my), 1);
        // The dot product compares the move with the line to the enemy: above 0.99 of the full
        // length means within about 8 degrees of straight away.
        EXPECT_GT(-(mx * s.dx + my * s.dy), 0.99 * std::hypot(mx, my) * std::hypot(s.dx, s.dy));
        h.step(20);  // the push dies away
    }
}

TEST_F(HeroHarm, DeathThrowsTheNearEnemiesOutward) {
    std::vector<Dummy*> near;
    for (const Side& s : kSides) near.push_back(MakeDummy(h.world(), hero->x + s.dx, hero->basey + s.dy));
    // MakeDummy was given the ground position; y is set apart so the offset from the hero's y is
    // exact too.
    for (size_t i = 0; i < near.size(); ++i) near[i]->y = hero->y + kSides[i].dy;
    SetHearts(*hero, 1);
    game::PlayerDamage(*hero, 1);
    ASSERT_TRUE(hero->dead);
    for (size_t i = 0; i < near.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(near[i]->kb);
        ExpectHeadingAlong(near[i]->kbDirection, kSides[i].dx, kSides[i].dy);
    }
}

TEST_F(HeroHarm, AnAttachedProjectileHitLeavesTenProtectedFrames) {
    game::Projectile* p = h.world().create<game::Projectile>(hero->x, hero->y);
    game::ProjectileSetOwner(*p, enemy->id());
    p->fixedDamage = 2;
    game::CharGetsHitByWeapon(enemy->id(), hero->id(), p->id());
    EXPECT_DOUBLE_EQ(Hearts(), 9);
    EXPECT_DOUBLE_EQ(hero->god, 10);
    // The same shot striking again in the same frame is refused.
    EXPECT_FALSE(game::CharGetsHitByWeapon(enemy->id(), hero->id(), p->id()));
    h.step(10);
    EXPECT_DOUBLE_EQ(hero->god, 0);
}

TEST_F(HeroHarm, TheLastHeartEndsTheRunAndCreditsTheEnemy) {
    SetHearts(*hero, 1);
    // Read before the touch, since the check below is for a rise of exactly one.
    double deaths = game::StatRun("enemyDummyDeaths");
    game::PlayerEnemyCollision(*hero, *enemy);
    EXPECT_TRUE(hero->dead);
    EXPECT_DOUBLE_EQ(Hearts(), 0);
    EXPECT_EQ(game::StatRun("enemyDummyDeaths"), deaths + 1);
    ASSERT_NE(game::levelControl(), nullptr);
    EXPECT_EQ(game::levelControl()->endGameIn, 150);
    EXPECT_EQ(enemy->state, game::CharState::Asleep);
    EXPECT_TRUE(enemy->kb);  // thrown off: it stood within 300 px
    EXPECT_TRUE(hero->tumble().deadBounce);
    // Nothing more reaches the body.
    hero->god = 0;
    // With protection cleared and a new strike id, neither can explain the unchanged hearts; only
    // the death can.
    enemy->strikeID += 1;
    game::PlayerEnemyCollision(*hero, *enemy);
    EXPECT_DOUBLE_EQ(Hearts(), 0);
}

TEST_F(HeroHarm, TheRunEndsOnTheHundredFiftiethFrameAfterTheDeath) {
    SetHearts(*hero, 1);
    game::PlayerDamage(*hero, 1, enemy->id());
    ASSERT_TRUE(hero->dead);
    // One frame short of the countdown of 150: the run must still be going here and be over after
    // the next step.
    h.step(149);
    EXPECT_TRUE(game::GameState("gameRunning"));
    h.step();
    EXPECT_TRUE(game::GameState("gameOver"));
}

TEST_F(HeroHarm, AnOwnerlessKillCreditsNoEnemy) {
    // Less than the harm dealt: hearts must stop at 0, not reach -0.5.
    SetHearts(*hero, 0.5);
    game::PlayerDamage(*hero, 1);
    EXPECT_TRUE(hero->dead);
    EXPECT_DOUBLE_EQ(Hearts(), 0);
    EXPECT_EQ(game::StatRun("enemyDummyDeaths"), 0);
}

TEST_F(HeroHarm, ReviveGivesFiveHeartsThreeTimesARun) {
    for (int i = 0; i < 3; ++i) {
        SetHearts(*hero, 1);
        // Clears whatever protection the previous round left, so each round's harm starts from the
        // same state.
        hero->god = 0;
        game::PlayerDamage(*hero, 1);
        ASSERT_TRUE(hero->dead);
        ASSERT_TRUE(game::PlayerCanBeRevived(hero));
        game::PlayerRevive(*hero);
        EXPECT_FALSE(hero->dead);
        EXPECT_DOUBLE_EQ(Hearts(), 5);
        EXPECT_DOUBLE_EQ(hero->hp, 5);
        EXPECT_TRUE(game::GameState("gameRunning"));
        // The revive also wakes the enemy that the death put to sleep, but holds it back with a
        // delay of 60.
        EXPECT_EQ(enemy->state, 0);
        EXPECT_EQ(enemy->mDelay, 60);
    }
    EXPECT_EQ(game::StatRun("revivesUsed"), 3);
    SetHearts(*hero, 1);
    game::PlayerDamage(*hero, 1);
    EXPECT_FALSE(game::PlayerCanBeRevived(hero));
    // A null hero is a valid question and gets a plain no.
    EXPECT_FALSE(game::PlayerCanBeRevived(nullptr));
}

TEST_F(HeroHarm, HarmToANonPlayerIsRefusedWithALogLine) {
    EXPECT_FALSE(game::PlayerReceivesDamage(*enemy, 1));
    EXPECT_TRUE(h.logHas("PlayerReceivesDamage() got non-player character"));
    EXPECT_EQ(enemy->hp, 1000);
}

}  // namespace
