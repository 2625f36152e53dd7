// The arena objects the hero's upgrades use: the mine and the trap contact
// rule, the saw ring, and the choice of a rocket target, frame by frame.
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "arena/arena_support.h"
#include "support/standing_enemy.h"
#include "combat/combat.h"
#include "view/view.h"

using arena_test::Field;

namespace {


struct Objects : ::testing::Test {
    Field f;
    void SetUp() override {
        ASSERT_NE(f.hero, nullptr);
        f.quiet();
        // Mines already on the field would upset the tests, which take first<game::Mine>() to be
        // the one they have just laid.
        f.world().each<game::Mine>([&](game::Mine& m) { f.world().destroy(&m, false); });
        f.step();
    }
    eng::World& w() { return f.world(); }
};

// ---- Mines ----

TEST_F(Objects, AMineArmsAfterThirtyFramesAndAgesAwayAfterNineHundredDraws) {
    // Laid 600 away from the hero so that he does not set it off while it ages.
    game::MineCreate(f.hero->x + 600, f.hero->y);
    game::Mine* m = w().first<game::Mine>();
    ASSERT_NE(m, nullptr);
    const eng::Handle h = m->id();
    EXPECT_FALSE(m->active);
    EXPECT_EQ(m->scale, 0);
    f.step(20);
    EXPECT_DOUBLE_EQ(m->scale, 1);  // grown in over 20 draws
    f.step(9);
    EXPECT_FALSE(m->active);
    // The thirtieth frame: 20 + 9 + 1. One frame earlier it was still unarmed.
    f.step();
    EXPECT_TRUE(m->active);
    f.step(870);  // 900 draws
    EXPECT_FALSE(m->active);
    EXPECT_EQ(m->lifeSpan, 0);
    f.step(19);
    // Once its life is over the mine shrinks by 0.05 a frame, so 19 frames leave 1 - 19 * 0.05 =
    // 0.05 and the twentieth removes it. The handle is checked first because `m` is read next.
    ASSERT_TRUE(w().exists(h));
    EXPECT_NEAR(m->scale, 0.05, 1e-9);
    f.step();
    EXPECT_FALSE(w().exists(h));
}

TEST_F(Objects, MinesTakeTheirOwnerAtEvenOdds) {
    int owned = 0;
    for (int i = 0; i < 200; ++i) {
        game::MineCreate(0, 0);
        game::Mine* m = nullptr;
        w().each<game::Mine>([&](game::Mine& x) { m = &x; });
        // The owner is a kind, not a particular character: either the player's kind or none.
        owned += m->owner == game::Player::StaticKind();
        EXPECT_TRUE(m->owner == game::Player::StaticKind() || m->owner == eng::kNoKind);
        // Removed each round, so that the next search can only find the new mine.
        w().destroy(m, false);
    }
    // About 100 of 200 are expected with a standard deviation near 7, so these limits lie more
    // than five deviations out and chance alone will hardly ever break them.
    EXPECT_GT(owned, 60);
    EXPECT_LT(owned, 140);
}

TEST_F(Objects, TheContactRuleRefusesWhatTheTrapDoesNotCatch) {
    game::MineCreate(f.hero->x, f.hero->y);
    game::Mine& m = *w().first<game::Mine>();
    game::Enemy* e = f.spawn("enemyZombie", 300, 0);
    ASSERT_NE(e, nullptr);
    f.step();
    // Armed by hand, with no step afterwards, so the mine under the hero never goes off. The
    // zombie stands 300 away and the first case still expects true: the rule judges the state of
    // both sides, not the distance between them.
    m.active = true;
    struct Case {
        const char* what;
        bool expected;
        std::function<void(game::Character&, game::Mine&)> set;
    };
    // Each case changes one thing from a state that is accepted, so a refusal can only come from
    // that change. The height limit is inclusive: 10 passes and 10.5 does not.
    const Case cases[] = {
        {"an armed mine and a standing enemy", true, [](game::Character&, game::Mine&) {}},
        {"ten above the ground still counts", true, [](game::Character& c, game::Mine&) { c.altitude = 10; }},
        {"higher than ten", false, [](game::Character& c, game::Mine&) { c.altitude = 10.5; }},
        {"out of view", false, [](game::Character& c, game::Mine&) { c.inView = false; }},
        {"unarmed", false, [](game::Character&, game::Mine& t) { t.active = false; }},
        {"not touchable", false, [](game::Character&, game::Mine& t) { t.touchable = false; }},
        {"not for enemies", false, [](game::Character&, game::Mine& t) { t.triggerEnemy = false; }},
        {"dead", false, [](game::Character& c, game::Mine&) { c.dead = true; }},
        {"inactive", false, [](game::Character& c, game::Mine&) { c.active = false; }},
        {"in a vehicle", false, [](game::Character& c, game::Mine&) { c.inVehicle = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // make_tuple copies the values, and std::tie below writes them back through references. A
        // new case that changes another field must add it to both, or the change leaks into the
        // cases after it.
        const auto saved = std::make_tuple(e->altitude, e->inView, e->dead, e->active, e->inVehicle);
        const auto savedTrap = std::make_tuple(m.active, m.touchable, m.triggerEnemy);
        c.set(*e, m);
        EXPECT_EQ(game::TrapCollisionTest(*e, m), c.expected);
        std::tie(e->altitude, e->inView, e->dead, e->active, e->inVehicle) = saved;
        std::tie(m.active, m.touchable, m.triggerEnemy) = savedTrap;
    }
    // The hero sets mines off too, but nothing is set off while the game is paused.
    EXPECT_TRUE(game::TrapCollisionTest(*f.hero, m));
    m.triggerPlayer = false;
    EXPECT_FALSE(game::TrapCollisionTest(*f.hero, m));
    m.triggerPlayer = true;
    game::GameSetState("gamePaused", true);
    // Everything else is back in its accepted state here, so the pause alone causes the refusal.
    EXPECT_FALSE(game::TrapCollisionTest(*e, m));
    game::GameSetState("gameRunning");
}

TEST_F(Objects, AnEnemyOnAnArmedMineSetsItOffAndAnUnarmedOneIsSafe) {
    game::Enemy* e = f.spawn("enemyZombie", 500, 0);
    ASSERT_NE(e, nullptr);
    f.step();
    game::MineCreate(e->x, e->y);
    game::Mine* m = w().first<game::Mine>();
    const eng::Handle h = m->id();
    f.step();
    EXPECT_TRUE(w().exists(h)) << "an unarmed mine is not set off";
    // Skips the thirty-frame wait. The mine is also moved to where the enemy stands now, in case
    // the enemy has shifted since the mine was laid.
    m->activateIn = 0;
    m->active = true;
    m->x = e->x;
    m->y = e->y;
    const int blasts = w().count<game::Blast>();
    f.step();
    EXPECT_FALSE(w().exists(h));
    EXPECT_EQ(w().count<game::Blast>(), blasts + 1);
}

TEST(Mines, AMineCostsTheHeroAHeartUnlessTheHeroLaidIt) {
    for (bool heroLaidIt : {true, false}) {
        SCOPED_TRACE(heroLaidIt ? "the hero's mine" : "an ownerless mine");
        Field f;
        f.quiet();
        f.step(60);  // past the protection of the landing
        f.hero->god = 0;
        const double hearts = game::StatRun("hp");
        game::MineCreate(f.hero->x, f.hero->y);
        game::Mine* m = nullptr;
        // This test does not clear the field's mines as the fixture does, so the last one visited
        // is taken for the one just laid.
        f.world().each<game::Mine>([&](game::Mine& x) { m = &x; });
        // A new mine draws its owner at random, so the owner is forced for the case at hand.
        m->owner = heroLaidIt ? game::Player::StaticKind() : eng::kNoKind;
        m->activateIn = 0;
        m->active = true;
        // A new mine starts at scale 0 and takes 20 draws to grow. Full size is set here so that
        // the very next step can set it off.
        m->scale = m->imageXscale = m->imageYscale = 1;
        const eng::Handle h = m->id();
        f.step();
        // The mine goes off in both cases; only the lost heart depends on the owner.
        EXPECT_FALSE(f.world().exists(h));
        EXPECT_EQ(game::StatRun("hp"), heroLaidIt ? hearts : hearts - 1);
    }
}

// ---- The saw ring ----

struct SawRing : Objects {
    // Null until BigPost is called, which each test that reads it does first.
    test::StandingEnemy* post = nullptr;
    // A post whose hit box covers the whole ring: every saw meets it.
    void BigPost() {
        post = test::PlaceStandingEnemy(w(), f.hero->x, f.hero->y);
        post->traitsMut().hbWidth = post->traitsMut().hbHeight = 4000;
        post->traitsMut().kbRatio = 0;  // stays on the ground
    }
    // Null once the ring has spent itself, so a test that outlives the ring keeps its handle
    // instead.
    game::Saws* Ring() { return w().first<game::Saws>(); }
};

TEST_F(SawRing, TheRingOpensToTwoHundredFiftyFiveInFiftyOneFramesAndTurns) {
    game::SawsCreate(f.hero->id(), 3);
    game::Saws* r = Ring();
    ASSERT_NE(r, nullptr);
    f.step(50);
    // The radius grows by 5 a frame: 250 after 50 frames and 255 after 51, where it stays.
    EXPECT_EQ(r->radius, 250);
    f.step();
    EXPECT_EQ(r->radius, 255);
    f.step();
    EXPECT_EQ(r->radius, 255);
    EXPECT_EQ(r->angle, 2 * 52);
    EXPECT_EQ(r->count, 3);
    // Three saws 120 degrees apart round the hero.
    for (size_t i = 0; i < 3; ++i) {
        // The saws are placed before the angle moves on by its 2 degrees, so after 52 frames they
        // stand at 102, 222 and 342 while the ring already reads 104. The sine is subtracted
        // because y runs downwards.
        const double a = (r->angle - 2 + 120.0 * double(i)) * 3.14159265358979323846 / 180;
        EXPECT_NEAR(r->saws[i].x, f.hero->x + 255 * std::cos(a), 1e-6);
        EXPECT_NEAR(r->saws[i].y, f.hero->y - 255 * std::sin(a), 1e-6);
        EXPECT_EQ(r->saws[i].angle, 6 * 52);
    }
}

TEST_F(SawRing, ASawCutsForTwoThenRestsTenFramesUntilTheBudgetOfAHundredIsSpent) {
    BigPost();
    f.step();
    game::SawsCreate(f.hero->id(), 1);
    const eng::Handle ring = Ring()->id();
    std::vector<int> cuts;
    double hp = post->hp;
    // With fifty cuts eleven frames apart, the last falls on frame 1 + 11 * 49 = 540, so 600
    // leaves room and the loop normally ends with the ring.
    for (int frame = 1; frame <= 600 && w().exists(ring); ++frame) {
        f.step();
        if (post->hp < hp) {
            EXPECT_EQ(hp - post->hp, 2) << "frame " << frame;
            cuts.push_back(frame);
            hp = post->hp;
        }
    }
    ASSERT_EQ(cuts.size(), 50u);
    // One frame of cutting and ten of rest make a period of 11: frames 1, 12, 23 and so on.
    for (size_t i = 0; i < cuts.size(); ++i) EXPECT_EQ(cuts[i], 1 + 11 * int(i));
    EXPECT_FALSE(w().exists(ring));
    EXPECT_EQ(post->hp, 900);
}

TEST_F(SawRing, TwoSawsCutTogetherAndSpendTheBudgetTwiceAsFast) {
    BigPost();
    f.step();
    game::SawsCreate(f.hero->id(), 2);
    f.step();
    // Each saw keeps its own rest, so both cut the same post in one frame: 1000 - 2 * 2 = 996, and
    // the budget falls from 100 to 96.
    EXPECT_EQ(post->hp, 996);
    EXPECT_EQ(Ring()->damage, 96);
}

TEST_F(SawRing, EnemiesInTheAirPassUnderAndThePauseHoldsTheRing) {
    BigPost();
    post->flying = true;
    post->altitude = 30;
    f.step();
    game::SawsCreate(f.hero->id(), 2);
    f.step(30);
    EXPECT_EQ(post->hp, 1000);
    game::Saws* r = Ring();
    const double radius = r->radius, angle = r->angle;
    game::GameSetState("gamePaused", true);
    f.step(30);
    EXPECT_EQ(r->radius, radius);
    EXPECT_EQ(r->angle, angle);
    game::GameSetState("gameRunning");
    f.step();
    EXPECT_EQ(r->angle, angle + 2);
    // The budget is still whole: saws that pass an enemy in the air spend nothing.
    EXPECT_EQ(r->damage, 100);
}

// ---- The rocket target ----

TEST_F(Objects, TheRocketTargetIsTheFirstEnemyWellInsideTheView) {
    f.step(300);  // the view grows from the opening close-up first
    const game::Camera& cam = game::camera();
    // Worked out only after the view has stopped growing; taken earlier, the posts would be placed
    // against sides that still move.
    const double cx = (cam.vLeft + cam.vRight) / 2, cy = (cam.vTop + cam.vBottom) / 2;
    test::PlaceStandingEnemy(w(), cam.vLeft + 250, cy);    // too near the left side
    test::PlaceStandingEnemy(w(), cx, cam.vBottom - 350);  // too near the bottom
    f.step();
    // Both posts are inside the view but too close to a side, which shows that being visible is
    // not enough. With no candidate the result is an empty handle.
    EXPECT_TRUE(game::EnemyFindRandomTarget().none());
    test::StandingEnemy* dead = test::PlaceStandingEnemy(w(), cx, cy);
    dead->dead = true;
    // This post and the next are equally far from the centre, so distance cannot decide between
    // them: the one placed first is expected, and the dead one placed before it is passed over.
    test::StandingEnemy* first = test::PlaceStandingEnemy(w(), cx + 10, cy);
    test::PlaceStandingEnemy(w(), cx - 10, cy);
    f.step();
    EXPECT_EQ(game::EnemyFindRandomTarget(), first->id());
}

}  // namespace
