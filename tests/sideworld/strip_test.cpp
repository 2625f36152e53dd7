// The level strip: its maps and slot geometry, the slot pickers, the spawn
// check that fills a stage from the chooser, and the end of a wave.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/core.h"
#include "engine/random.h"
#include "missions/missions.h"
#include "strip_support.h"

namespace {

using eng::Value;
using strip_test::Strip;

// A level is 10240 long, which is 40 slots of 256, but only 36 of them take spawns. The right
// bound stops 10 short of the end. Level n starts at n * 10240, so level 2 starts at 20480.
TEST(StripGeometry, LevelMapsSlotsAndStageCounts) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    const Value m0 = lc.current;
    EXPECT_EQ(m0.get("spawns").num(), 36);
    EXPECT_EQ(m0.get("startx").num(), 0);
    EXPECT_EQ(m0.get("dist").num(), 10240);
    EXPECT_EQ(m0.get("floor").num(), 690);
    EXPECT_EQ(m0.get("biome").str(), "forest");
    EXPECT_EQ(lc.leftBound, 0);
    EXPECT_EQ(lc.rightBound, 10230);

    const Value m2 = game::LevelGenerate(lc, 2, "snow");
    EXPECT_EQ(m2.get("startx").num(), 20480);
    // The returned map and the stored one are the same container, so a change made through either
    // shows in both.
    EXPECT_TRUE(lc.levels.at(2).sameContainer(m2));
    EXPECT_TRUE(s.h->logHas("GENERATE: 2 snow"));
    // push is added to the start of a level when it is generated: 20480 + 100. It goes back to
    // zero so that the checks below see the plain geometry.
    lc.push = 100;
    EXPECT_EQ(game::LevelGenerate(lc, 2, "snow").get("startx").num(), 20580);
    lc.push = 0;

    // Slots and distances are each other's inverse, not rounded.
    EXPECT_EQ(game::SpotToDistance(3), 768);
    EXPECT_DOUBLE_EQ(game::SpotFromDist(800), 800.0 / 256);
    EXPECT_DOUBLE_EQ(game::SpotFromDist(game::SpotToDistance(-2.5)), -2.5);
    EXPECT_EQ(game::LevelSpawnCount(), 36);

    struct Stage {
        int level;
        double maxSpawned, count;
    };
    // The level is written straight into the controller, and the update derives both numbers from
    // it. The value cap first rises at level 5, while the enemy count already grows from level 2.
    for (const Stage& st : {Stage{0, 3, 2}, Stage{1, 3, 2}, Stage{2, 3, 3}, Stage{4, 3, 6}, Stage{5, 4, 8}}) {
        lc.level = st.level;
        game::LevelControlSpawnUpdate(lc);
        EXPECT_EQ(lc.maxSpawned, st.maxSpawned) << st.level;
        EXPECT_EQ(lc.stageEnemyCount, st.count) << st.level;
    }
}

TEST(StripGeometry, ASingleFloorStripIsElevenHeightsWithoutPadding) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    // The flag has to be set before the setup runs again, because Strip has already set the
    // controller up as a full strip. The length becomes 11 * 256 = 2816 and the right bound 2806.
    lc.singleFloor = true;
    game::LevelControlSetup(lc);
    EXPECT_EQ(lc.levelLen, 11 * 256);
    EXPECT_EQ(lc.rightBound, 11 * 256 - 10);
    EXPECT_EQ(game::LevelGenerate(lc, 0, "forest").get("spawns").num(), 11);
}

// A slot at or above `from` moves up by the push and one below it moves down: 7 becomes 10, and 4
// becomes 1.
TEST(SlotPickers, PushAndRangesBelowZero) {
    EXPECT_EQ(game::SpawnSpotPush(5, 5, 3), 8) << "at `from` it goes up";
    EXPECT_EQ(game::SpawnSpotPush(7, 5, 3), 10);
    EXPECT_EQ(game::SpawnSpotPush(4, 5, 3), 1);
    Strip s("forest", 0);
    for (int i = 0; i < 300; ++i) {
        const int a = game::SpawnSpotAvoiding(*s.lc, -6, -2, game::Player::StaticKind(), 512);
        ASSERT_TRUE(a >= -6 && a <= -2) << a;
        // The bounds are passed in falling order here, and the slot must still lie between them.
        const int b = game::SpawnSpotAvoidingEnemy(*s.lc, 3, -4, "enemyBat", 512);
        ASSERT_TRUE(b >= -4 && b <= 3) << b;
    }
}

// The draws a picker makes, replayed from the same seed.
int Draw(int from, int to) { return from + int(eng::GlobalRng().integer(to - from)); }

// The picker is random, so the test predicts its result by making the same draws from the same
// seed. This also fixes how many numbers it takes and in which order; an extra draw before the
// choice would break the match.
TEST(SlotPickers, AvoidingDrawsAtMostThreeTimesAndOnlyWhenItCan) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    const eng::KindId hero = game::Player::StaticKind();
    auto replay = [&](int from, int to, double dist, double standX, int draws) {
        const uint64_t seed = 4242;
        eng::GlobalRng().setSeed(seed);
        int expect = Draw(from, to);
        // One draw is already made, so `draws` = 3 allows two more. The third stands even if it is
        // too close.
        for (int d = 1; d < draws && std::abs(standX - game::SpotToDistance(expect)) < dist; ++d) expect = Draw(from, to);
        // Seeding again makes the picker start from the state the replay started from.
        eng::GlobalRng().setSeed(seed);
        return expect;
    };
    for (int trial = 0; trial < 40; ++trial) {
        // The seed is the same in every trial, so the hero's slot is what varies. It runs through
        // 0 to 19 twice, which puts him sometimes near the first draw and sometimes far from it.
        s.standAt(trial % 20);
        // Wide range, one hero: up to three draws away from it.
        int expect = replay(0, 20, 512, s.hero->x, 3);
        EXPECT_EQ(game::SpawnSpotAvoiding(lc, 0, 20, hero, 512), expect);
        // A range no wider than 1.5 x the distance: the first draw stands.
        expect = replay(0, 3, 512, s.hero->x, 1);
        // Three slots are 768, exactly 1.5 * 512, so this range sits on the limit and is not
        // redrawn.
        EXPECT_EQ(game::SpawnSpotAvoiding(lc, 0, 3, hero, 512), expect);
    }
    // Two of the kind: no avoiding at all.
    auto* second = s.world().create<game::PlayerFighter>(0, 0);
    second->x = s.hero->x;
    const int expect = replay(0, 20, 512, s.hero->x, 1);
    EXPECT_EQ(game::SpawnSpotAvoiding(lc, 0, 20, hero, 512), expect);
}

// Unlike the hero case, where a second fighter turns avoiding off, two bats are both avoided. A
// slot counts as near if either bat is less than 512 away, so exactly two slots away is clear.
TEST(SlotPickers, AvoidingAnEnemyKindKeepsClearOfEveryOneOfIt) {
    Strip s("dungeon", 0);
    game::LevelControl& lc = *s.lc;
    game::Enemy* a = s.spawnAt(8, "enemyBat");
    game::Enemy* b = s.spawnAt(20, "enemyBat");
    ASSERT_TRUE(a && b);
    auto nearBat = [&](int slot) {
        const double x = game::SpotToDistance(slot);
        return std::abs(a->x - x) < 512 || std::abs(b->x - x) < 512;
    };
    for (int trial = 0; trial < 40; ++trial) {
        // The bats stay put between trials, so here the seed varies, from 100 to 139.
        const uint64_t seed = 100 + trial;
        eng::GlobalRng().setSeed(seed);
        int expect = Draw(0, 30);
        for (int d = 1; d < 3 && nearBat(expect); ++d) expect = Draw(0, 30);
        eng::GlobalRng().setSeed(seed);
        EXPECT_EQ(game::SpawnSpotAvoidingEnemy(lc, 0, 30, "enemyBat", 512), expect) << seed;
    }
}

TEST(StripSpawning, AStripOnAFreshRunControllerSetsNoArenaUpAndWaitsForTheFirstInput) {
    Strip s("forest", 0);
    s.world().destroy(s.lc);
    s.step();
    game::RunControllerCreate();
    // s.lc still points at the controller destroyed above, so the rest of the test must use this
    // new one. s.enemies() goes through the world and stays usable.
    game::LevelControl& lc = game::LevelStripStart("snow", 0);
    s.step(3 * lc.spawnCheckSteps);
    EXPECT_EQ(s.world().count<game::PayZone>(), 0);
    EXPECT_EQ(s.world().count<game::PlaneCrash>(), 0);
    EXPECT_EQ(s.enemies(), 0) << "held until the first input";
    // The checks themselves are held, not just their spawns: three periods pass and none is
    // counted.
    EXPECT_EQ(lc.checkCount, 0);
    // Clearing the flag by hand takes the place of the player's first input.
    lc.firstLevelHold = false;
    s.step(lc.spawnCheckSteps);
    EXPECT_EQ(s.enemies(), 1);
}

TEST(StripSpawning, TheOlderLevelUp) {
    Strip s("forest", 0);
    const double before = game::StatRun("leveledUp");
    game::LevelUp(*s.hero);
    EXPECT_EQ(s.hero->god, 120);
    EXPECT_EQ(s.hero->pwscale, 0);
    EXPECT_EQ(game::StatRun("leveledUp"), before + 1);
}

// Time moves in whole check periods, so each step shows the result of one check: first enemy,
// second enemy, nothing left to send, then the end of the wave after the kills.
TEST(StripSpawning, TheCheckFillsTheStageAtTheChosenSlotsAndTheLastKillEndsTheWave) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    EXPECT_EQ(lc.stageEnemyCount, 2);
    s.step(lc.spawnCheckSteps - 1);
    EXPECT_EQ(s.enemies(), 0) << "the first check comes a full period after the start";
    s.step();
    ASSERT_EQ(s.enemies(), 1);
    EXPECT_EQ(lc.stageEnemyCount, 1);
    EXPECT_EQ(lc.checkCount, 1);
    game::Enemy* e = s.world().first<game::Enemy>();
    EXPECT_TRUE(e->ID == "enemyZombie" || e->ID == "enemyZombieBomber") << e->ID;
    EXPECT_EQ(lc.lastZid, Value(e->ID));
    // Placed on its slot a frame ago; its proxy has walked it a step since.
    EXPECT_NEAR(e->basex, game::SpotToDistance(e->books().slot), 16) << "moved off the origin to its slot";
    EXPECT_NE(e->basex, 0);
    EXPECT_NEAR(e->basey, 690, 16) << "on the map's ground line";

    s.step(lc.spawnCheckSteps);
    EXPECT_EQ(s.enemies(), 2);
    EXPECT_EQ(lc.stageEnemyCount, 0);
    EXPECT_FALSE(lc.stageClear);
    s.step(lc.spawnCheckSteps);
    EXPECT_EQ(s.enemies(), 2) << "the stage has no more to send";
    // Having sent every enemy does not end the wave. The count stays at 1 while the two are alive.
    EXPECT_EQ(lc.waves, 1);

    s.killAll();
    s.step(lc.spawnCheckSteps);
    EXPECT_TRUE(lc.stageClear);
    EXPECT_EQ(lc.waves, 2) << "the stage's last kill ends the wave once";
    s.step(lc.spawnCheckSteps);
    // stageClear stays set, and a further check on the empty field must not count the same wave
    // again.
    EXPECT_EQ(lc.waves, 2);
    EXPECT_TRUE(lc.stageClear);
}

TEST(StripSpawning, TheValueCapAndTheHoldTimerHoldSpawnsBack) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    lc.maxSpawned = 1;
    // Five enemies are still to come, so only the cap can explain why the second and third checks
    // add none.
    lc.stageEnemyCount = 5;
    s.step(lc.spawnCheckSteps * 3);
    EXPECT_EQ(s.enemies(), 1) << "one enemy of value 1 fills a cap of 1";

    s.killAll();
    // Killing the enemy frees the cap, which leaves the timer as the only thing holding spawns
    // back.
    lc.spawnHoldTimer = 150;
    s.step(lc.spawnCheckSteps * 2);
    EXPECT_EQ(s.enemies(), 0);
    EXPECT_EQ(lc.spawnHoldTimer, 150 - 2 * lc.spawnCheckSteps) << "one a frame";
    // Thirty frames are enough only if two check periods already took at least 120 off the 150. A
    // shorter period would need more frames here.
    s.step(30);
    EXPECT_EQ(lc.spawnHoldTimer, 0);
    s.step(lc.spawnCheckSteps);
    EXPECT_EQ(s.enemies(), 1);
}

TEST(StripSpawning, TheLastWoundedEnemyOfAStageTakesFright) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    // With nothing left to send, the enemy placed next is the last of its stage.
    lc.stageEnemyCount = 0;
    game::Enemy* e = s.spawnAt(6, "enemyBazooka");
    ASSERT_NE(e, nullptr);
    e->hp = e->hpMax / 2 + 1;
    // Calling the check directly, without stepping, keeps the enemy in place and its health as
    // set. Fright needs health below half of the maximum: one point above half leaves it calm, one
    // below scares it.
    game::LevelControlSpawn(lc);
    EXPECT_FALSE(e->pursuit().isScared);
    e->hp = e->hpMax / 2 - 1;
    game::LevelControlSpawn(lc);
    EXPECT_TRUE(e->pursuit().isScared);
    // The enemy stands on slot 6 and the hero on slot 2, so the weight falls on the right.
    EXPECT_GT(lc.rightWeight, 0);
    EXPECT_EQ(lc.spawnSide, -1) << "the weight stands right, so spawns come left";
}

// The picks are random, so each rule is tested a hundred times as a range around the hero's slot P
// or the level's edges. A pilot comes from just outside either edge, a ninja within three slots of
// the hero, and a hog from at least three slots away or just outside an edge.
TEST(StripSpawning, SpawnLocationsByKind) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    s.standAt(12);
    s.step(30);  // the camera settles on the hero
    const double P = std::floor(game::SpotFromDist(s.hero->basex));
    // Half the camera's width is taken off the left bound, so this edge depends on the view and
    // not on the map alone.
    const double BL = std::floor(game::SpotFromDist(lc.leftBound - game::camera().vWidth / 2));
    const double BR = std::floor(game::SpotFromDist(lc.rightBound));
    for (int i = 0; i < 100; ++i) {
        const double pilot = game::EnemySpawnLocation(lc, "enemyPlanePilot");
        EXPECT_TRUE(pilot == BL - 1 || pilot == BR + 1) << pilot;
        const double ninja = game::EnemySpawnLocation(lc, "enemyNinja");
        EXPECT_TRUE(ninja >= P - 3 && ninja <= P + 3) << ninja;
        const double hog = game::EnemySpawnLocation(lc, "enemyHog");
        EXPECT_TRUE(std::abs(hog - P) >= 3 || hog == BL - 1 || hog == BR + 1) << hog;
        const double other = game::EnemySpawnLocation(lc, "enemySprout");
        EXPECT_TRUE(other >= BL - 1 && other <= BR + 1) << other;
    }
}

// Going through the door regenerates the stage as well as the map: the bounds move to level 1's
// start, the hero stands on slot 1, and the stage has its two enemies to send again.
TEST(StripSpawning, ADoorLeadsToTheNextLevelOfItsBiome) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    game::LevelStripGoTo("snow", 1);
    EXPECT_EQ(lc.level, 1);
    EXPECT_EQ(lc.biome, "snow");
    EXPECT_EQ(lc.current.get("startx").num(), 10240);
    EXPECT_EQ(lc.leftBound, 10240);
    EXPECT_EQ(s.hero->basex, game::SpotToDistance(1));
    EXPECT_EQ(lc.stageEnemyCount, 2);
    EXPECT_FALSE(lc.stageClear);
}

// An empty biome keeps the current one, and the level number still decides the position: level 4
// starts at 40960.
TEST(StripSpawning, ADoorWithoutABiomeLeadsOnInTheSameOne) {
    Strip s("dungeon", 3);
    game::LevelStripGoTo("", 4);
    EXPECT_EQ(s.lc->biome, "dungeon");
    EXPECT_EQ(s.lc->current.get("biome").str(), "dungeon");
    EXPECT_EQ(s.lc->current.get("startx").num(), 4 * 10240);
}

TEST(StripSpawning, OneSeedOneRun) {
    auto run = [](uint64_t seed) {
        // Each run boots its own strip from the seed, so the second run takes nothing from the
        // strip of the first.
        Strip s("forest", 2, seed);
        s.step(900);
        Value out = Value::array();
        out.push(s.h->dump().get("levelStrip"));
        s.world().each<game::Enemy>([&](game::Enemy& e) {
            out.push(Value::array({Value(e.ID), Value(e.books().slot), Value(std::round(e.basex))}));
        });
        return out;
    };
    const Value a = run(5), b = run(5);
    EXPECT_EQ(a, b);
    // The first entry is the strip's own dump, so more than two entries means at least two
    // enemies. Without this, two runs that sent nothing would also compare equal.
    EXPECT_GT(a.size(), 2u) << "the strip sent enemies";
}

TEST(StripDump, ShowsTheStripThePoolAndTheObjects) {
    Strip s("dungeon", 0);
    s.lc->enemyPool = Value::array({"enemyBat"});
    game::DoorCreate(20, "snow", 0);
    game::SignCreate(4, 2);
    s.step(2);
    const Value d = s.h->dump();
    const Value& st = d.get("levelStrip");
    ASSERT_TRUE(st.isRecord()) << d.dump();
    EXPECT_EQ(st.get("level").num(), 0);
    EXPECT_EQ(st.get("biome").str(), "dungeon");
    // Slot 2 is where Strip places the hero when it starts.
    EXPECT_EQ(st.get("slot").num(), 2);
    EXPECT_EQ(st.get("spawns").num(), 36);
    EXPECT_EQ(st.get("stageEnemyCount").num(), 2);
    EXPECT_EQ(st.get("enemyPool"), Value::array({"enemyBat"}));
    const Value& objs = d.get("levelObjects");
    ASSERT_EQ(objs.size(), 2u);
    EXPECT_EQ(objs.at(0).get("kind").str(), "Door");
    EXPECT_EQ(objs.at(0).get("slot").num(), 20);
    EXPECT_EQ(objs.at(0).get("value").str(), "snow");
    EXPECT_EQ(objs.at(1).get("kind").str(), "Sign");
    EXPECT_EQ(objs.at(1).get("plateIndex").num(), -1);
}


TEST(StripSpawning, AnActiveNpcHoldsTheSpawnerUntilItIsDone) {
    Strip s("forest", 0);
    game::LevelControl& lc = *s.lc;
    lc.singleFloor = true;
    // The setup is run again so that the single floor takes effect before the NPC is placed.
    game::LevelControlSetup(lc);
    game::Npc* npc = game::NpcCreate(game::SpotToDistance(8), 690);
    // Three full periods pass, enough for several spawns, so an empty field shows that the NPC is
    // holding them back.
    s.step(30 + 3 * lc.spawnCheckSteps);
    EXPECT_EQ(s.enemies(), 0);
    npc->spawnHold = false;
    s.step(lc.spawnCheckSteps + 1);
    EXPECT_EQ(s.enemies(), 1);
}

}  // namespace
