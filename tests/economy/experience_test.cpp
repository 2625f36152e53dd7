// Experience and level-ups: the credit through the wave's ratio (twice in the
// run store, once in the total), the thresholds of the run's table, what one
// level-up grants, and the road from the grant to the upgrade offer frame by
// frame: the 180-frame float, the 20-frame countdown, a pause holding both,
// a hero who dies on the way, the quiet grant and a restart's bonus point.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "combat/blast.h"
#include "combat/combat.h"
#include "combat/projectile.h"
#include "core/config.h"
#include "core/game.h"
#include "economy/economy_support.h"

namespace {

using economy_test::Play;

// A look-up rounds down to the highest index whose threshold is not above the amount: 151.9 still
// gives level 1, and 152 gives 2. The indexes run from 0 to 29, so a huge amount stops at 29 and a
// negative one at 0.
TEST(Experience, TheTableAndItsLookUps) {
    Play r;
    const auto& t = game::game().xpLevels;
    ASSERT_EQ(t.size(), 30u);
    const double head[] = {0, 50, 152, 290, 460, 657, 880, 1125, 1393, 1682, 1991};
    for (size_t i = 0; i < std::size(head); ++i) EXPECT_EQ(t[i], head[i]) << i;
    EXPECT_EQ(t[27], 9754);
    EXPECT_EQ(t[28], 10338);
    EXPECT_EQ(t[29], 10935);
    struct Case {
        double xp;
        int level;
    };
    for (const Case& c : {Case{0, 0}, Case{49.9, 0}, Case{50, 1}, Case{151.9, 1}, Case{152, 2}, Case{10934, 28},
                          Case{10935, 29}, Case{1e9, 29}, Case{-5, 0}})
        EXPECT_EQ(game::XpLevelFromXp(c.xp), c.level) << c.xp;
    EXPECT_EQ(game::XpForLevel(0), 0);
    EXPECT_EQ(game::XpForLevel(1), 50);
    EXPECT_EQ(game::XpForLevel(29), 10935);
    EXPECT_EQ(r.hero->xpNextLevel, 50);
}

// The wave's opening ratio is 0.8 here, so one piece worth 1 adds 0.8 to the total and 0.8 twice,
// 1.6, to the run. The kill then adds 0.5 * 0.8 = 0.4 to the total (1.2) and 0.8 to the run (2.4).
TEST(Experience, ACreditCountsTwiceInTheRunAndOnceInTheTotal) {
    Play r;
    EXPECT_TRUE(game::StatXpAdd(*r.hero, 1));  // an experience piece
    EXPECT_NEAR(game::StatRun("xp"), 1.6, 1e-9);
    EXPECT_NEAR(game::StatTotal("xp"), 0.8, 1e-9);
    EXPECT_NEAR(r.hero->xpCount, 1.6, 1e-9);
    game::Enemy* e = r.spawn("enemyShark", 600, 0);
    game::EnemyDestroy(*e, r.hero->id(), true, 2);  // a kill: 0.5 of experience
    EXPECT_NEAR(game::StatRun("xp"), 2.4, 1e-9);
    EXPECT_NEAR(game::StatTotal("xp"), 1.2, 1e-9);
}

// The new level is looked up from the whole sum, yet one credit grants one point however many
// thresholds it passes. From 140 a credit of 160 makes 300, which lies between 290 and 460: level
// 1 becomes 3 with a single point.
TEST(Experience, ThresholdsGiveOneLevelUpPerCredit) {
    struct Case {
        const char* what;
        double runBefore, credit;
        int level;
        double next;
        int points;
        bool maxed;
    };
    const Case cases[] = {
        {"just short", 0, 49.9, 0, 50, 0, false},
        {"exactly 50", 0, 50, 1, 152, 1, false},
        {"140 to 300 passes two thresholds", 140, 160, 3, 460, 1, false},
        {"the last level", 10900, 35, 29, 10935, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play r;
        r.lc->waveInfo.xpRatio = 0.5;  // the run then grows by the credit itself
        game::PlayerFighter& p = *r.hero;
        // Writing the store does not move the hero's own level, so level and next threshold are
        // set to match. A start of 140 needs level 1 and next 152, or the credit would be judged
        // from the wrong level.
        game::StatRunSet("xp", c.runBefore);
        p.xpLevel = game::XpLevelFromXp(c.runBefore);
        p.xpNextLevel = game::XpForLevel(int(p.xpLevel) + 1);
        // Read before the credit, because a level-up also raises the arena's enemy limit by one.
        const int cap = r.lc->maxEnemiesInArena;
        EXPECT_TRUE(game::StatXpAdd(p, c.credit));
        EXPECT_NEAR(game::StatRun("xp"), c.runBefore + c.credit, 1e-9);
        EXPECT_EQ(p.xpLevel, c.level);
        EXPECT_EQ(p.xpNextLevel, c.next);
        EXPECT_EQ(p.xpMaxedOut, c.maxed);
        EXPECT_EQ(r.lc->points, c.points);
        EXPECT_EQ(r.lc->maxEnemiesInArena, cap + c.points);
        EXPECT_EQ(game::StatRun("leveledUp"), c.points);
        EXPECT_EQ(p.levelUp, c.points ? 180 : 0);
        if (c.maxed) {
            // With no further threshold to aim at, the bar stands full, and xpNextLevel stays at
            // the last entry, 10935.
            EXPECT_DOUBLE_EQ(game::camera().gui.get("xpProgressTarget").num(), 1);
            // Later credits reach the stores only.
            EXPECT_FALSE(game::StatXpAdd(p, 1000));
            EXPECT_NEAR(game::StatRun("xp"), c.runBefore + c.credit + 1000, 1e-9);
            EXPECT_EQ(r.lc->points, 1);
            // The hero's own count stops following the run store once the table is used up.
            EXPECT_NE(p.xpCount, game::StatRun("xp"));
        } else {
            // The bar shows the share of the way from the current level's threshold to the next
            // one. At 300 that is (300 - 290) / (460 - 290), about 0.06.
            const double base = game::XpForLevel(c.level);
            EXPECT_NEAR(game::camera().gui.get("xpProgressTarget").num(),
                        (c.runBefore + c.credit - base) / (c.next - base), 1e-9);
        }
    }
}

// Twenty bullets spread over a full circle lie 18 degrees apart: 0, 18, 36 and so on up to 342.
TEST(Experience, ALevelUpBlastsAndFiresARingOfTwentyBullets) {
    Play r;
    r.lc->waveInfo.xpRatio = 0.5;
    // Blasts are compared with a count taken beforehand, so that one already in the arena does not
    // matter.
    const int blasts = r.world().count<game::Blast>();
    ASSERT_EQ(r.world().count<game::Projectile>(), 0);
    game::StatXpAdd(*r.hero, 50);
    EXPECT_EQ(r.world().count<game::Blast>(), blasts + 2) << "one of the credit, one of the grant";
    std::set<int> dirs;
    r.world().each<game::Projectile>([&](game::Projectile& p) {
        EXPECT_EQ(p.owner, r.hero->id());
        EXPECT_EQ(p.fixedDamage, 5);
        EXPECT_EQ(p.range, 600);
        EXPECT_TRUE(p.sndOnCreate.empty());
        EXPECT_EQ(p.prtOnCreate, -1);
        // Rounding to whole degrees absorbs floating-point error. Being a set, it reaches 20
        // entries only if no two bullets share a direction.
        dirs.insert(int(std::lround(p.direction)));
    });
    EXPECT_EQ(r.world().count<game::Projectile>(), 20);
    ASSERT_EQ(dirs.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(dirs.count(18 * i)) << 18 * i;
}

TEST(Experience, ARingFiredDuringAPauseWaitsForPlay) {
    Play r;
    r.lc->waveInfo.xpRatio = 0.5;
    game::GamePauseSilent();
    game::StatXpAdd(*r.hero, 50);
    ASSERT_EQ(r.world().count<game::Projectile>(), 20);
    std::vector<double> xs;
    // Positions are matched by the order in which the world walks its bullets, so the later walks
    // have to meet them in this same order.
    r.world().each<game::Projectile>([&](game::Projectile& p) { xs.push_back(p.x); });
    r.step(30);
    size_t i = 0;
    r.world().each<game::Projectile>([&](game::Projectile& p) { EXPECT_EQ(p.x, xs[i++]); });
    game::GameUnpause();
    r.step(3);
    // One changed x is enough. Bullets at 90 and 270 degrees travel along the other axis and may
    // keep their x.
    int moved = 0;
    i = 0;
    r.world().each<game::Projectile>([&](game::Projectile& p) { moved += p.x != xs[i++]; });
    EXPECT_GT(moved, 0);
}

// The two counters run one after the other: levelUp falls from 180 to 0 while showPopup stays at
// 20, and only then does showPopup fall. That makes 180 + 20 = 200 frames.
TEST(Experience, TheOfferOpensTwoHundredFramesAfterTheGrant) {
    Play r;
    r.lc->waveInfo.xpRatio = 0.5;
    game::PlayerFighter& p = *r.hero;
    game::StatXpAdd(p, 50);
    ASSERT_EQ(p.levelUp, 180);
    r.step(179);
    EXPECT_EQ(p.levelUp, 1);
    r.step();
    EXPECT_EQ(p.levelUp, 0);
    EXPECT_EQ(p.showPopup, 20);
    r.step(19);
    EXPECT_EQ(p.showPopup, 1);
    r.step();
    EXPECT_EQ(p.showPopup, 0) << "the offer opens on frame 200";
    EXPECT_EQ(r.lc->points, 1) << "the point waits for the offer to spend it";
}

TEST(Experience, APauseHoldsTheFloatAndTheCountdown) {
    Play r;
    r.lc->waveInfo.xpRatio = 0.5;
    game::PlayerFighter& p = *r.hero;
    game::StatXpAdd(p, 50);
    r.step(50);
    ASSERT_EQ(p.levelUp, 130);
    game::GamePauseSilent();
    // Longer than the whole 200-frame road, so a counter that ran on during the pause would be
    // sure to show.
    r.step(300);
    EXPECT_EQ(p.levelUp, 130);
    EXPECT_EQ(p.showPopup, 20);
    game::GameUnpause();
    r.step(130);
    EXPECT_EQ(p.levelUp, 0);
    r.step(19);
    EXPECT_EQ(p.showPopup, 1);
    // The second pause falls on the countdown's last frame, where a single leaked step would open
    // the offer.
    game::GamePauseSilent();
    r.step(60);
    EXPECT_EQ(p.showPopup, 1);
    game::GameUnpause();
    r.step();
    EXPECT_EQ(p.showPopup, 0);
}

TEST(Experience, AHeroWhoDiesInTheFloatNeverSeesThatOffer) {
    Play r;
    r.lc->waveInfo.xpRatio = 0.5;
    game::PlayerFighter& p = *r.hero;
    game::StatXpAdd(p, 50);
    r.step(30);
    game::PlayerDie(p);
    // Twice the length of the road, so showPopup above zero means the countdown stopped for good
    // and is not merely late.
    r.step(400);
    EXPECT_GT(p.showPopup, 0);
    EXPECT_EQ(r.lc->points, 1);
    // A dead hero's credit still counts in the stores, and nothing more.
    const double run = game::StatRun("xp");
    EXPECT_FALSE(game::StatXpAdd(p, 500));
    EXPECT_NEAR(game::StatRun("xp"), run + 500, 1e-9);
    EXPECT_EQ(r.lc->points, 1);
}

// The quiet form skips the float, the ring and the lift off the ground: levelUp stays 0 and
// showPopup starts at 10 instead of 20.
TEST(Experience, AQuietGrantOnlyCountsTenFramesDownToTheOffer) {
    Play r;
    game::PlayerFighter& p = *r.hero;
    game::GrantUpgradePoint(1, true);
    EXPECT_EQ(r.lc->points, 1);
    EXPECT_EQ(p.levelUp, 0);
    EXPECT_EQ(p.showPopup, 10);
    EXPECT_EQ(r.world().count<game::Projectile>(), 0);
    r.step(9);
    EXPECT_EQ(p.showPopup, 1);
    EXPECT_EQ(p.altitude, 0);
    r.step();
    EXPECT_EQ(p.showPopup, 0);
}

TEST(Experience, ARestartedRunStartsWithItsBonusPointAndNoFloat) {
    Play r;
    // The old hero can still be found for some frames after the restart, so the wait below looks
    // for a different handle.
    const eng::Handle oldHero = r.hero->id();
    game::GameRestart();
    ASSERT_GE(r.h->stepUntil(
                  [&] {
                      auto* p = r.world().first<game::PlayerFighter>();
                      return p && p->id() != oldHero;
                  },
                  600),
              0);
    ASSERT_NE(game::levelControl(), nullptr);
    EXPECT_EQ(game::levelControl()->points, 1);
    // The float is set on a hero, and with none present at the grant the point is all that remains
    // of it.
    EXPECT_EQ(r.world().first<game::PlayerFighter>()->levelUp, 0) << "granted before the hero existed";
}

}  // namespace
