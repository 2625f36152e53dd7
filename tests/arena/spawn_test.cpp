// Waves and the spawn check: the wave tables, the break, the budget, the
// cap, the sectors, and the run controller's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "arena/arena_support.h"
#include "core/game.h"

namespace {

using arena_test::Field;

// True when id matches one of the listed names by content, not by pointer; an empty list gives
// false. It suits entries drawn at random, where a test can only name the candidates.
bool In(const std::string& id, std::initializer_list<const char*> ids) {
    return std::any_of(ids.begin(), ids.end(), [&](const char* s) { return id == s; });
}

TEST(WaveInfo, TablesByIndex) {
    // Sixteen indices reach the special waves 0, 1, 3 and 4 and several rounds of the pattern from
    // 5 on. Index 2 matches no branch below, so only its common values and its pool ids are
    // checked.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        game::WaveInfo w(i);
        EXPECT_EQ(w.index, i);
        EXPECT_EQ(w.spawns, 0);
        EXPECT_DOUBLE_EQ(w.xpRatio, 0.8);
        EXPECT_DOUBLE_EQ(w.enemySpeed, i < 5 ? 0.9 : 1);
        // i / 3 is an integer division, so the bonus rises in steps of three waves: index 2 gives
        // 1, index 3 gives 1.1 and index 15 gives 1.5.
        EXPECT_DOUBLE_EQ(w.hpBonus, 1 + 0.1 * (i / 3));
        if (i == 0) {
            ASSERT_EQ(w.pool.size(), 1u);
            EXPECT_TRUE(In(w.pool[0], {"enemyBat", "enemySlime", "enemyZombie"}));
            EXPECT_EQ(w.bigs, std::vector<std::string>{"enemyBunnySword"});
            EXPECT_EQ(w.bigFreq, 5);
        } else if (i == 1) {
            EXPECT_EQ(w.pool, (std::vector<std::string>{"enemyZombieBomber", "enemySlime", "enemyBat", "enemyBunnySword"}));
            ASSERT_EQ(w.bigs.size(), 1u);
            EXPECT_TRUE(In(w.bigs[0], {"enemyWoodie", "enemyShark"}));
            EXPECT_EQ(w.bigFreq, 10);
        } else if (i == 3) {
            ASSERT_EQ(w.pool.size(), 1u);
            EXPECT_TRUE(w.bigs.empty());
        } else if (i == 4) {
            EXPECT_EQ(w.pool.size(), 5u);
            EXPECT_EQ(w.bigs.size(), 2u);
        } else if (i >= 5 && i % 3 == 0) {
            EXPECT_EQ(w.pool.size(), 2u);
            EXPECT_TRUE(w.bigs.empty());
            EXPECT_EQ(w.bigFreq, 15);
            // Of the indices that get here (6, 9, 12 and 15), only 12 and 15 have their second
            // entry checked against this list.
            if (i >= 10) EXPECT_TRUE(In(w.pool[1], {"enemyShroomie", "enemySlime", "enemyBat", "enemySprout"}));
        } else if (i >= 5) {
            EXPECT_EQ(w.pool.size(), 10u);
            // One id stands twice in the ten entries, so the pool is a list with repeats and not a
            // set; removing duplicates would change its size.
            EXPECT_EQ(std::count(w.pool.begin(), w.pool.end(), "enemyZombie"), 2);
            ASSERT_EQ(w.bigs.size(), 3u);
            EXPECT_EQ(w.bigs[1], "enemySnowman");
            EXPECT_EQ(w.bigFreq, 15);
        }
        // Every id a wave names has a catalogue row.
        for (const auto& id : w.pool) EXPECT_TRUE(In(id, {"enemyBat", "enemySlime", "enemyZombie", "enemyZombieBomber",
                                                         "enemyBunnySword", "enemyShroomie", "enemyWoodie", "enemySprout"}))
            << id;
    }
}

// The live, moving enemies the spawn check would count.
int Counted(Field& r) {
    int n = 0;
    r.world().each<game::Enemy>([&](game::Enemy& e) { n += !e.dead && !e.holdings().bodyPart && !e.isStatic; });
    return n;
}

TEST(SurvivorSpawn, OpeningBreakThenWaveZeroThenItsBreak) {
    Field r;
    r.quiet();
    game::LevelControl& lc = *r.lc;
    // The wave's own pool is a single kind out of three. Fixing it below makes the counts exact,
    // while the bigs and bigFreq of wave 0 stay in force.
    lc.waveInfo = game::WaveInfo(0);
    lc.waveInfo.pool = {"enemyShark"};  // walkers: each counts at once
    // The break of 3 counts down over three checks.
    for (int i = 2; i >= 0; --i) {
        // The check that brings the break from 1 to 0 spawns nothing either; picks start with the
        // check after it.
        game::SurvivorSpawn(lc);
        EXPECT_EQ(lc.spawnBreak, i);
        EXPECT_EQ(r.world().count<game::Enemy>(), 0);
    }
    // Wave 0: two picks a check, budget 5: 5, 3, 1, -1.
    game::SurvivorSpawn(lc);
    EXPECT_EQ(lc.nextWaveSpawns, 3);
    EXPECT_EQ(lc.waveInfo.spawns, 2);
    // The sectors are tallied before the picks, so all eight are still listed as empty although
    // two enemies now stand in the field.
    EXPECT_EQ(lc.emptySectors.size(), 8u);
    EXPECT_EQ(r.world().count<game::Enemy>(), 2);
    r.world().each<game::Enemy>([&](game::Enemy& e) {
        // Enemies appear in a ring of 900 to 1150 around the hero; the 1e-6 only absorbs rounding
        // in the distance.
        const double d = std::hypot(e.basex - r.hero->x, e.basey - r.hero->y);
        EXPECT_GE(d, 900 - 1e-6);
        EXPECT_LE(d, 1150 + 1e-6);
    });
    game::SurvivorSpawn(lc);
    EXPECT_EQ(lc.nextWaveSpawns, 1);
    game::SurvivorSpawn(lc);
    // A check makes both picks even with a budget of 1 left, so the budget ends below zero. Code
    // that tests for a spent wave must accept -1 as well as 0.
    EXPECT_EQ(lc.nextWaveSpawns, -1);
    EXPECT_EQ(lc.waveInfo.spawns, 6);
    // The fifth pick brought the wave's big one.
    int bunnies = 0;
    r.world().each<game::Enemy>([&](game::Enemy& e) { bunnies += e.ID == "enemyBunnySword"; });
    EXPECT_EQ(bunnies, 1);
    // spawns counts picks, not enemies: three checks of two picks give 6, and the big one comes on
    // top of them, which makes 7.
    EXPECT_EQ(r.world().count<game::Enemy>(), 7);
    EXPECT_EQ(lc.spawnBreak, 8);
    // Spending the budget only starts the break of 8; the wave number moves once that break is
    // over.
    EXPECT_EQ(lc.wave, 0);
}

TEST(SurvivorSpawn, EmptyFieldCutsTheBreakToSixThenTheWaveAdvances) {
    Field r;
    r.quiet();
    game::LevelControl& lc = *r.lc;
    // This is the state right after a wave's budget ran out, but with no enemy left alive.
    lc.spawnBreak = 8;
    lc.nextWaveSpawns = -1;
    const int cap = lc.maxEnemiesInArena;
    const double cleared = game::StatRun("wavesCleared");
    game::SurvivorSpawn(lc);
    EXPECT_EQ(lc.spawnBreak, 6);
    for (int i = 0; i < 6; ++i) game::SurvivorSpawn(lc);  // "5" to "1", then a silent one
    EXPECT_EQ(lc.spawnBreak, 0);
    EXPECT_EQ(lc.wave, 0);
    // The break reached 0 in the check before; it takes one more to advance the wave, raise the
    // cap by 3 and make the first two picks.
    game::SurvivorSpawn(lc);
    EXPECT_EQ(lc.wave, 1);
    EXPECT_EQ(lc.waveInfo.index, 1);
    EXPECT_EQ(lc.maxEnemiesInArena, cap + 3);
    EXPECT_EQ(lc.nextWaveSpawns, 10 - 2);  // budget 10, two picks made at once
    EXPECT_EQ(lc.waveInfo.spawns, 2);
    EXPECT_EQ(game::StatRun("wavesCleared"), cleared + 1);
}

TEST(SurvivorSpawn, AtTheCapNoPicksAndTheWaveWaits) {
    Field r;
    r.quiet();
    game::LevelControl& lc = *r.lc;
    lc.spawnBreak = 0;
    lc.nextWaveSpawns = 3;
    lc.maxEnemiesInArena = 4;
    lc.waveInfo.pool = {"enemyShark"};  // no kind that comes in pairs
    for (int i = 0; i < 4; ++i) r.spawn("enemyShark", 1000 + 10 * i, 0);
    // Four live enemies meet the cap of 4, so the check only counts: the budget stays at 3 for a
    // later check.
    game::SurvivorSpawn(lc);
    EXPECT_EQ(lc.enemyCount, 4);
    EXPECT_EQ(lc.nextWaveSpawns, 3);
    EXPECT_EQ(r.world().count<game::Enemy>(), 4);
    // One below the cap: the check makes both picks (and may end above it).
    game::EnemyDestroy(*r.world().first<game::Enemy>(), {}, true);
    game::SurvivorSpawn(lc);
    EXPECT_EQ(lc.enemyCount, 3);
    EXPECT_EQ(lc.nextWaveSpawns, 1);
    // enemyCount keeps the tally taken before the picks, 3, while this counts the field after
    // them: 3 + 2 = 5, one above the cap.
    EXPECT_EQ(Counted(r), 5);
}

TEST(SurvivorSpawn, CountsBySectorIgnoringTheDeadTheStaticAndBodyParts) {
    Field r;
    r.quiet();
    game::LevelControl& lc = *r.lc;
    lc.spawnBreak = 5;  // the check counts, then stops in the break
    const double deg = 3.14159265358979323846 / 180;
    // Places an enemy 500 units out at an angle in degrees. The sine is negated so that angles run
    // counterclockwise with y growing downward, and the last term adds the gap between the hero's
    // y and basey.
    auto at = [&](const char* id, double angle) {
        return r.spawn(id, 500 * std::cos(angle * deg), -500 * std::sin(angle * deg) + (r.hero->y - r.hero->basey));
    };
    // Eight sectors of 45 degrees each: 10 / 45 rounds down to 0, 100 / 45 and 110 / 45 to 2. The
    // dead shark at 350 would fall in sector 7.
    at("enemyShark", 10);    // sector 0
    at("enemyShark", 100);   // sector 2
    at("enemyShark", 110);   // sector 2
    at("enemyCactus", 200);  // static: not counted
    at("enemyZombie", 300);  // buried: not counted
    at("enemyShark", 350)->dead = true;
    game::SurvivorSpawn(lc);
    EXPECT_EQ(lc.enemyCount, 3);
    EXPECT_EQ(lc.enemyCounts, (std::vector<int>{1, 0, 2, 0, 0, 0, 0, 0}));
    // Empty sectors are listed only once the break is over.
    EXPECT_TRUE(lc.emptySectors.empty());
    lc.spawnBreak = 0;
    lc.maxEnemiesInArena = 0;
    game::SurvivorSpawn(lc);
    // Sectors 4, 6 and 7 count as empty although the cactus, the buried zombie and the dead shark
    // stand there.
    EXPECT_EQ(lc.emptySectors, (std::vector<int>{1, 3, 4, 5, 6, 7}));
}

TEST(SurvivorSpawn, WaveTenTimeIsSetOnce) {
    Field r;
    r.quiet();
    game::LevelControl& lc = *r.lc;
    lc.maxEnemiesInArena = 0;  // no picks: only the advance is looked at
    lc.wave = 9;
    lc.spawnBreak = 0;
    // A budget of exactly 0 counts as spent, so with the break over the next check advances from 9
    // to 10.
    lc.nextWaveSpawns = 0;
    game::StatRunSet("timePlayed", 321);
    game::SurvivorSpawn(lc);
    EXPECT_EQ(lc.wave, 10);
    EXPECT_EQ(game::StatRun("wave10time"), 321);
    // The log shows the time as minutes and seconds: 321 = 5 * 60 + 21.
    EXPECT_TRUE(r.h->logHas("WAVE 10 COMPLETED 05:21"));
    game::StatRunSet("timePlayed", 400);
    // Emptying the budget by hand makes the next check advance again, now with the clock at 400,
    // which must not replace the stored 321.
    lc.nextWaveSpawns = 0;
    game::SurvivorSpawn(lc);
    EXPECT_EQ(lc.wave, 11);
    EXPECT_EQ(game::StatRun("wave10time"), 321);
}

TEST(SurvivorSpawn, NothingDuringTheHoldOrWithSpawningOff) {
    Field r;
    game::LevelControl& lc = *r.lc;
    ASSERT_TRUE(lc.firstLevelHold);
    const int enemies = r.world().count<game::Enemy>();
    EXPECT_EQ(enemies, 5 + 2 + 12);  // the set-up's sleepers, the plane's two roamers and its cacti
    // Ten seconds of frames pass and even the break stays at 3, so the hold stops the countdown as
    // well as the picks.
    r.step(600);
    EXPECT_EQ(lc.spawnBreak, 3);
    EXPECT_EQ(r.world().count<game::Enemy>(), enemies);
    r.world().each<game::Enemy>([](game::Enemy& e) {
        if (e.ID != "enemyCactus") EXPECT_EQ(e.state, game::CharState::Asleep) << e.ID;
    });
    // Hold and break are both lifted, so that spawnEnemies alone is left to stop the check.
    lc.firstLevelHold = false;
    lc.spawnEnemies = false;
    lc.spawnBreak = 0;
    game::SurvivorSpawn(lc);
    EXPECT_EQ(r.world().count<game::Enemy>(), enemies);
    EXPECT_TRUE(game::SpawnEnemyAtPos(0, 0, "enemyShark").none());
    // The last argument makes the spawn go ahead although spawning is off; without it the call
    // returns an empty handle.
    EXPECT_FALSE(game::SpawnEnemyAtPos(0, 0, "enemyShark", true).none());
}

TEST(LevelControl, ClockCountsPlayTimeOnlyWhileRunning) {
    Field r;
    const double t0 = game::StatRun("timePlayed");
    r.step(600);
    // The clock counts whole seconds at 60 frames each: 600 frames add 10. The 600 paused frames
    // below add nothing, and the last 120 add 2.
    EXPECT_EQ(game::StatRun("timePlayed"), t0 + 10);
    game::GameSetState("gamePaused", true);
    r.step(600);
    EXPECT_EQ(game::StatRun("timePlayed"), t0 + 10);
    game::GameSetState("gameRunning");
    r.step(120);
    EXPECT_EQ(game::StatRun("timePlayed"), t0 + 12);
}

TEST(LevelControl, TheRunEndsOneHundredFiftyFramesAfterTheHerosDeath) {
    Field r;
    // The countdown is set directly, so this checks its length and its end without a hero dying.
    // After 149 frames one is left and the run still goes on.
    r.lc->endGameIn = 150;
    r.step(149);
    EXPECT_TRUE(game::GameRunning());
    r.step(1);
    EXPECT_FALSE(game::GameRunning());  // over, or the weapon offer before it
    EXPECT_EQ(r.lc->endGameIn, 0);
}

}  // namespace
