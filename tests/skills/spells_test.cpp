// The spell table, each spell's cost, shots and aura, and the delayed start of shots.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/game.h"
#include "economy/economy.h"
#include "skills/skills_support.h"
#include "view/view.h"

namespace {

using skills_test::Play;

TEST(SpellTable, SevenSpellsOfTenManaEach) {
    Play f;
    EXPECT_EQ(game::game().spells.size(), 7u);
    for (const char* id : {"spellFartTrail", "spellRocketRain", "spellSpikeWall", "spellFartCloud", "spellSwordThrow",
                           "spellBeeBlast", "spellIceWall"}) {
        SCOPED_TRACE(id);
        eng::Value row = game::SpellById(id);
        // Asserted, not just expected, because the fields below are read from the row.
        ASSERT_TRUE(row.isRecord());
        EXPECT_EQ(row.get("itemId").str(), id);
        EXPECT_EQ(row.get("itemMana").num(), 10);
    }
    EXPECT_TRUE(game::SpellById("spellNope").isUndefined());
    EXPECT_TRUE(game::SpellsAvailable().truthy());
}

TEST(SpellCast, AnIdWithoutARowFailsAndSaysSo) {
    Play f;
    game::Character& c = f.caster();
    // A missing row makes the cast fail and names the ID in the log. Compare the next test, where
    // a row exists but has no effect and the cast still succeeds.
    EXPECT_FALSE(game::SpellCast(c, "spellNope", 1));
    EXPECT_TRUE(f.h->logHas("Spell not found: spellNope"));
    EXPECT_TRUE(f.auras().empty());
}

TEST(SpellCast, RowsWithoutAnEffectStillCountAsCast) {
    Play f;
    game::Character& c = f.caster();
    for (const char* id : {"spellFartTrail", "spellIceWall"}) {
        EXPECT_TRUE(game::SpellCast(c, id, 1)) << id;
    }
    EXPECT_TRUE(f.h->logHas("Spell cast is undefined"));
    EXPECT_TRUE(f.auras().empty());
    EXPECT_EQ(f.world().count<game::Projectile>(), 0);
    // The caster's ammunition is as it was, although the table prices these spells at 10.
    EXPECT_EQ(c.armoury().ammo, 999);  // not a player: free
}

TEST(SpellCast, RocketRainDropsFiveDelayedRocketsAheadOfTheCaster) {
    for (int d : {1, -1}) {
        SCOPED_TRACE(d);
        Play f;
        // The caster faces right in both rounds while the cast direction changes, so the rockets
        // must follow the argument and not the facing.
        game::Character& c = f.caster(300, 1);
        ASSERT_TRUE(game::SpellCast(c, "spellRocketRain", d));
        auto rockets = f.shots("projectileRocket");
        ASSERT_EQ(rockets.size(), 5u);
        for (int k = 0; k < 5; ++k) {
            const game::Projectile& r = *rockets[k];
            // Same spacing as the rocket move but five in place of three: 64, 228, 392, 556 and
            // 720 to the side of the cast.
            EXPECT_DOUBLE_EQ(r.x, c.x + 64 * d + 164 * d * k);
            EXPECT_DOUBLE_EQ(r.y, c.ground - c.altitude - 256);
            EXPECT_EQ(r.direction, 270 + 45 * d);
            // At rest while the delay runs; startSpeed holds the 18 it will take up afterwards.
            EXPECT_EQ(r.speed, 0);
            EXPECT_EQ(r.startDelay, 10 + 5 * k);
            EXPECT_EQ(r.startSpeed, 18);
            EXPECT_EQ(r.fixedDamage, 5);
            EXPECT_FALSE(r.homing);
            EXPECT_FALSE(r.canBounceOffWpn);
            EXPECT_FALSE(r.hitsEnemies);
            EXPECT_EQ(r.owner, c.id());
            EXPECT_EQ(r.depth, c.depth + 1);
        }
        auto auras = f.auras();
        ASSERT_EQ(auras.size(), 1u);
        EXPECT_EQ(auras[0]->ID, "spellRocketRain");
        EXPECT_EQ(auras[0]->time, 30);
        EXPECT_EQ(auras[0]->owner, c.id());
    }
}

TEST(SpellCast, ADelayedRocketWaitsHiddenThenSetsOffAtItsStartSpeed) {
    Play f;
    game::Character& c = f.caster(300, 1);
    ASSERT_TRUE(game::SpellCast(c, "spellRocketRain", 1));
    game::Projectile* r = f.shots("projectileRocket").front();
    // The handle is kept beside the pointer so that the test can ask whether the rocket still
    // exists before it reads it again.
    const eng::Handle h = r->id();
    const double x0 = r->x, y0 = r->y;
    // With a delay of 10 the rocket stands still and unseen for nine frames and makes its first
    // move in the tenth.
    f.step(9);
    ASSERT_TRUE(f.world().exists(h));
    EXPECT_EQ(r->x, x0);
    EXPECT_EQ(r->y, y0);
    EXPECT_FALSE(r->visible);
    f.step(1);
    EXPECT_EQ(r->speed, 18);
    // 18 pixels at 315 degrees are about 12.73 to the right and 12.73 down. The sine is subtracted
    // from y because y grows downward.
    EXPECT_NEAR(r->x, x0 + 18 * std::cos(315 * M_PI / 180), 1e-9);
    EXPECT_NEAR(r->y, y0 - 18 * std::sin(315 * M_PI / 180), 1e-9);
}

TEST(SpellCast, TheAuraFollowsTheCasterThirtyFramesAndKeepsItUnhurt) {
    Play f;
    game::Character& c = f.caster(300, -1);
    f.step(2);
    ASSERT_TRUE(game::SpellCast(c, "spellSwordThrow", -1));
    auto swords = f.shots("projectileSword");
    ASSERT_EQ(swords.size(), 1u);
    EXPECT_EQ(swords[0]->direction, 180);
    EXPECT_DOUBLE_EQ(swords[0]->y, c.y - 24);
    game::SpellAura* a = f.auras().front();
    const eng::Handle h = a->id();
    // The aura is made hidden and becomes active and visible with its first frame.
    EXPECT_FALSE(a->visible);
    f.step(1);
    EXPECT_TRUE(a->active);
    EXPECT_TRUE(a->visible);
    EXPECT_GT(c.god, 0);
    EXPECT_EQ(a->x, c.x);
    EXPECT_EQ(a->bdir, -1);
    EXPECT_EQ(a->angle, -3);
    // Together with the frame before, this makes 29; the aura must still stand then and go in the
    // 30th. After that only its handle may be used.
    f.step(28);
    EXPECT_TRUE(f.world().exists(h));
    f.step(1);
    EXPECT_FALSE(f.world().exists(h));
    bool said = false;
    f.world().each<game::ChatBubble>([&](game::ChatBubble& b) { said = said || b.text == "Catch this!"; });
    EXPECT_TRUE(said);
}

TEST(SpellCast, ASpikeWallRisesWhereTheCasterLandsFacingAsItLands) {
    Play f;
    game::Character& c = f.caster(300, 1);
    f.step(2);
    ASSERT_TRUE(game::SpellCast(c, "spellSpikeWall", 1));
    game::SpellAura* a = f.auras().front();
    EXPECT_FALSE(a->active);
    // This aura has no set frame to start in. It waits for the landing named by its trigger and
    // gives up when the timeout of 30 runs out.
    EXPECT_EQ(a->activateIn, 0);
    EXPECT_EQ(a->timeout, 30);
    EXPECT_EQ(a->trigger, "slam");
    f.step(5);
    EXPECT_TRUE(f.shots("projectileGroundSpike").empty());
    // Turned round after the cast. The spikes must go left, so the facing at the landing counts
    // and not the direction given to SpellCast.
    c.bdir = -1;
    game::RigJump(c, -8, 0);
    f.step(1);  // lands
    EXPECT_TRUE(f.shots("projectileGroundSpike").empty());
    f.step(1);  // the aura sees the landing
    EXPECT_TRUE(a->active);
    auto spikes = f.shots("projectileGroundSpike");
    ASSERT_EQ(spikes.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const game::Projectile& s = *spikes[k];
        // The first spike is 256 from the aura and each next one 92 further to the left: 256, 348,
        // 440, 532 and 624.
        EXPECT_DOUBLE_EQ(s.basex, a->x - 256 - 92 * k) << k;
        EXPECT_DOUBLE_EQ(s.basey, a->ground);
        // Made in the begin-frame phase, they have run this frame's step already.
        EXPECT_EQ(s.startDelay, 5 * (k + 1) - 1);
        EXPECT_EQ(s.life, 40 + 5 * (k + 1) - 1);
        EXPECT_EQ(s.scaleTarget, 1.2);
        EXPECT_EQ(s.fixedDamage, 5);
    }
    bool said = false;
    f.world().each<game::ChatBubble>([&](game::ChatBubble& b) { said = said || b.text == "It's spike time!"; });
    EXPECT_TRUE(said);
    // Active from then on for its 30 frames.
    const eng::Handle h = a->id();
    // Seven frames have passed since the cast and the aura lives 29 more, so its 30 frames start
    // with the landing and not with the cast.
    f.step(29);
    EXPECT_TRUE(f.world().exists(h));
    f.step(1);
    EXPECT_FALSE(f.world().exists(h));
}

TEST(SpellCast, ASpikeWallWithoutALandingWithinThirtyFramesDoesNothing) {
    Play f;
    game::Character& c = f.caster(300, 1);
    f.step(2);
    ASSERT_TRUE(game::SpellCast(c, "spellSpikeWall", 1));
    const eng::Handle h = f.auras().front()->id();
    // One frame short of the timeout the aura still waits; the next frame removes it.
    f.step(29);
    EXPECT_TRUE(f.world().exists(h));
    f.step(1);
    EXPECT_FALSE(f.world().exists(h));
    // A landing that comes too late finds no aura, so it raises no spikes.
    game::RigJump(c, -8, 0);
    f.step(3);
    EXPECT_TRUE(f.shots("projectileGroundSpike").empty());
}

TEST(SpellCast, TheBeeFanIsSymmetric) {
    Play f;
    game::Character& c = f.caster(300, 1);
    ASSERT_TRUE(game::SpellCast(c, "spellBeeBlast", 1));
    auto bees = f.shots("projectileBee");
    ASSERT_EQ(bees.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const game::Projectile& b = *bees[k];
        // m is the distance from the middle of the ten bees, and the outer ones home soonest and
        // turn fastest. Bee 0 has m = 4.5, homing in 1 and a turn of 6.5; bee 4 has m = 0.5,
        // homing in 5 and a turn of 2.5.
        const double a = 20.0 * k * M_PI / 180, m = std::abs(4.5 - k);
        // The bees start on a half circle of radius 64 whose centre lies 32 ahead of the caster,
        // 20 degrees apart from 0 to 180, and each heads outward along its own angle.
        EXPECT_NEAR(b.x, c.x + 32 + 64 * std::cos(a), 1e-9);
        EXPECT_NEAR(b.y, c.y - 64 * std::sin(a), 1e-9);
        EXPECT_EQ(b.direction, 20 * k);
        EXPECT_EQ(b.homingIn, int(1 + 4.5 - m));
        EXPECT_EQ(b.turnSpeed, 2 + m);
        EXPECT_EQ(b.spd, 9);
        EXPECT_EQ(b.targetDirDefault, 270);
        EXPECT_EQ(b.homingTargets, eng::kNoKind);
        EXPECT_EQ(b.range, 2048);
        EXPECT_FALSE(b.canBounceOffWpn);
    }
    EXPECT_EQ(bees[0]->homingIn, 1);
    EXPECT_EQ(bees[9]->homingIn, 1);
    EXPECT_EQ(bees[0]->turnSpeed, 6.5);
    EXPECT_EQ(bees[4]->homingIn, 5);
    EXPECT_EQ(bees[5]->homingIn, 5);
    EXPECT_EQ(bees[5]->turnSpeed, 2.5);
}

// The fan leaves at ground level; the ground does not end its bees. With no
// target list each one turns toward heading 270 once its homing starts.
TEST(SpellCast, TheBeeFanStillFliesThirtyFramesOnTurningTowardItsDefaultHeading) {
    Play f;
    game::Character& c = f.caster(300, 1);
    ASSERT_TRUE(game::SpellCast(c, "spellBeeBlast", 1));
    auto bees = f.shots("projectileBee");
    ASSERT_EQ(bees.size(), 10u);
    std::vector<eng::Handle> ids;
    // Handles are taken before the 30 frames run, so a bee that ended early stops the test before
    // its pointer is read.
    for (auto* b : bees) ids.push_back(b->id());
    // Degrees between a heading and 270, either way round.
    auto off270 = [](double dir) { return std::abs(std::remainder(dir - 270, 360.0)); };
    f.step(30);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(f.world().exists(ids[size_t(k)]));
        const game::Projectile& b = *bees[size_t(k)];
        EXPECT_EQ(b.step, 30);
        EXPECT_EQ(b.altitude, 0);
        EXPECT_TRUE(b.homing);
        // Homing from frame 1 + (4.5 - m) on, at 2 + m degrees a frame.
        const double m = std::abs(4.5 - k);
        // The number of frames spent turning. Bee 4 starts 170 degrees off, turns 25 frames at 2.5
        // and is left 107.5 off. Bee 0 starts 90 off and could turn 188.5, so the difference is
        // held at zero: it stops at 270 and does not swing past.
        const double turns = 30 - (1 + (4.5 - m));
        EXPECT_NEAR(off270(b.direction), std::max(0.0, off270(20.0 * k) - turns * (2 + m)), 1e-9);
    }
    EXPECT_NEAR(off270(bees[0]->direction), 0, 1e-9);
    EXPECT_NEAR(off270(bees[9]->direction), 0, 1e-9);
}

TEST(SpellCast, TheFartCloudTrailsSixCloudsBehindWithNoAura) {
    for (int d : {1, -1}) {
        SCOPED_TRACE(d);
        Play f;
        game::Character& c = f.caster(300, d);
        ASSERT_TRUE(game::SpellCast(c, "spellFartCloud", d));
        EXPECT_TRUE(f.auras().empty());
        auto farts = f.shots("projectileFart");
        ASSERT_EQ(farts.size(), 6u);
        // The height of a cloud varies by one of these amounts around its expected line, so the
        // check accepts any of the eight. Zero is not among them.
        std::set<double> offsets{-32, -24, -16, -8, 8, 16, 24, 32};
        for (int k = 0; k < 6; ++k) {
            const game::Projectile& p = *farts[k];
            // The first cloud is 32 behind the caster and each next one is 48 further forward, so
            // the second is already 16 ahead.
            EXPECT_DOUBLE_EQ(p.x, c.x - 32 * d + 48 * d * k);
            EXPECT_TRUE(offsets.count(p.basey - (c.y + 32 + 12 * k))) << p.basey - (c.y + 32 + 12 * k);
            EXPECT_EQ(p.startDelay, 10 * (k + 1));
            EXPECT_EQ(p.startSpeed, 1);
            EXPECT_EQ(p.ignoreAll, 30);
            EXPECT_EQ(p.fixedDamage, 10);
            // Facing right gives 0 and facing left 180, so the clouds move the way of the cast.
            EXPECT_EQ(p.direction, 90 - 90 * d);
            EXPECT_EQ(p.range, 32);
        }
        // The line spoken is one of three, and any of them will do.
        bool said = false;
        f.world().each<game::ChatBubble>([&](game::ChatBubble& b) {
            said = said || b.text == "Sorry!" || b.text == "Whoops!" || b.text == "My bad!";
        });
        EXPECT_TRUE(said);
    }
}

// A player pays the spell's mana with its ammunition: the cast succeeds
// exactly when spending 10 would, and leaves the same ammunition behind.
TEST(SpellCast, APlayerPaysTenAmmoAndCannotCastWithNine) {
    Play f;
    game::Player& p = *f.hero;
    // Ammunition is kept on the player and in the run's statistic. Both are set together so that
    // each payment starts from the same state.
    auto setAmmo = [&](double n) {
        p.armouryMut().ammo = n;
        game::StatRunSet("propAmmo", n);
    };
    setAmmo(10);
    // Spends 10 directly first, to learn whether 10 out of 10 is enough and what is left over. The
    // cast is then held to that outcome, so this test need not state the rule of AmmoUse itself.
    const bool canPay = game::AmmoUse(p, 10);
    const double left = p.armoury().ammo, leftStat = game::StatRun("propAmmo");
    setAmmo(10);
    EXPECT_EQ(game::SpellCast(p, "spellRocketRain", 1), canPay);
    EXPECT_EQ(p.armoury().ammo, left);
    EXPECT_EQ(game::StatRun("propAmmo"), leftStat);
    EXPECT_EQ(f.shots("projectileRocket").size(), canPay ? 5u : 0u);
    // The player's rockets can hit enemies, unlike those of the plain caster above.
    if (canPay) EXPECT_TRUE(f.shots("projectileRocket").front()->hitsEnemies);
    f.clearShots();

    // An undefined spell is paid the same way.
    setAmmo(10);
    EXPECT_EQ(game::SpellCast(p, "spellIceWall", 1), canPay);
    EXPECT_EQ(p.armoury().ammo, left);

    for (const char* id : {"spellRocketRain", "spellSpikeWall", "spellSwordThrow", "spellBeeBlast", "spellFartCloud",
                           "spellFartTrail", "spellIceWall"}) {
        // One short of the price. The refusal must come before anything is taken, so the 9 stay
        // untouched, also for the rows that have no effect.
        setAmmo(9);
        EXPECT_FALSE(game::SpellCast(p, id, 1)) << id;
        EXPECT_EQ(p.armoury().ammo, 9) << id;
    }
}

}  // namespace
