// Which enemy the strip's spawner picks, from loops, sets, pools and the
// biome tables, and the pool that grows with the waves cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/core.h"
#include "strip_support.h"

namespace {

using eng::Value;
using game::EnemyChooseToSpawn;
using strip_test::Strip;

// Entries are pushed as given, duplicates included. The loop, set and pool tests depend on the
// order, and the random ones on the repeats.
Value List(std::initializer_list<const char*> ids) {
    Value v = Value::array();
    for (const char* id : ids) v.push(id);
    return v;
}

// Each case is drawn 200 times and checked twice: no draw may leave the allowed set, and together
// the draws must cover it. When every entry equals the excluded one, as in {"a", "a"}, that entry
// is still returned. The excluded value -1 equals no id, so both entries stay open.
TEST(ChooseEnemyNot, ChoosesAmongTheOthersAndEndsWhenNoneDiffers) {
    struct Case {
        Value list;
        Value excluded;
        std::set<std::string> allowed;
    };
    const std::vector<Case> cases = {
        {List({"a", "a"}), "a", {"a"}},  // would never end drawing again
        {List({"a"}), "a", {"a"}},
        {List({"a", "b"}), "a", {"b"}},
        {List({"a", "a", "a", "b"}), "a", {"b"}},
        {List({"a", "b", "c"}), "b", {"a", "c"}},
        {List({"a", "b"}), -1, {"a", "b"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) {
            const Value v = game::ChooseEnemyNot(c.list, c.excluded);
            ASSERT_TRUE(c.allowed.count(v.str())) << c.list.dump() << " without " << c.excluded.dump() << ": " << v.dump();
            seen.insert(v.str());
        }
        EXPECT_EQ(seen, c.allowed) << c.list.dump();
    }
    // An empty list gives an undefined Value, not an empty string.
    EXPECT_TRUE(game::ChooseEnemyNot(Value::array(), "a").isUndefined());
}

// GoogleTest builds a new fixture for each test, so each one gets its own strip at forest level 0.
// The tests write the controller's fields and call the chooser directly, without stepping the
// world, so the strip's own spawn check doesn't use up entries in between.
class SpawnChoice : public ::testing::Test {
protected:
    Strip s{"forest", 0};
    game::LevelControl& lc() { return *s.lc; }
};

TEST_F(SpawnChoice, LoopHandsTheSetOutInTurnForever) {
    lc().spawnType = "loop";
    lc().enemySet = List({"enemyZombie", "enemyNinja", "enemyBazooka"});
    std::vector<std::string> got;
    // Seven draws from three ids make two full turns and start a third, so the last one is the
    // first id again.
    for (int i = 0; i < 7; ++i) got.push_back(EnemyChooseToSpawn(lc()));
    EXPECT_EQ(got, (std::vector<std::string>{"enemyZombie", "enemyNinja", "enemyBazooka", "enemyZombie", "enemyNinja",
                                             "enemyBazooka", "enemyZombie"}));
    // The loop must not shrink the set, unlike the "set" type, which runs out.
    EXPECT_EQ(lc().enemySet.size(), 3u);
}

TEST_F(SpawnChoice, SetHandsEachOutOnceThenNone) {
    lc().spawnType = "set";
    lc().enemySet = List({"enemyZombie", "enemyNinja"});
    EXPECT_EQ(EnemyChooseToSpawn(lc()), "enemyZombie");
    EXPECT_EQ(EnemyChooseToSpawn(lc()), "enemyNinja");
    EXPECT_EQ(EnemyChooseToSpawn(lc()), "");
    EXPECT_EQ(EnemyChooseToSpawn(lc()), "");
    lc().spawnType = "other";
    lc().enemySet = List({"enemyZombie"});
    EXPECT_EQ(EnemyChooseToSpawn(lc()), "") << "an unknown spawn type gives none";
}

// The fifty draws also require that the chooser leaves lastZid alone. If it stored "enemyZombie"
// after the first pick, the second would have to be "enemyNinja".
TEST_F(SpawnChoice, RandomAndLegacySetsAvoidTheLastKindUnlessAlone) {
    for (const char* type : {"random", "legacy"}) {
        lc().spawnType = type;
        lc().enemySet = List({"enemyZombie", "enemyNinja", "enemyNinja"});
        lc().lastZid = "enemyNinja";
        for (int i = 0; i < 50; ++i) ASSERT_EQ(EnemyChooseToSpawn(lc()), "enemyZombie") << type;
        // With the last kind as the only entry, avoiding it would leave nothing, so it is
        // repeated.
        lc().enemySet = List({"enemyNinja"});
        EXPECT_EQ(EnemyChooseToSpawn(lc()), "enemyNinja") << type;
        lc().enemySet = Value::array();
        EXPECT_EQ(EnemyChooseToSpawn(lc()), "") << type;
    }
}

// The pool is used up like a set: two entries serve two calls, and the third gets the empty id.
TEST_F(SpawnChoice, APoolIsConsumedFromTheFrontWhenTheModeUsesOne) {
    game::game().mods["mSpawnPool"] = 1;
    lc().enemyPool = List({"enemyBat", "enemyZombie"});
    EXPECT_EQ(EnemyChooseToSpawn(lc()), "enemyBat");
    EXPECT_EQ(EnemyChooseToSpawn(lc()), "enemyZombie");
    EXPECT_EQ(EnemyChooseToSpawn(lc()), "");
}

TEST_F(SpawnChoice, EveryTenthLevelBringsABossAlone) {
    // Levels count from zero, so 9 is the tenth level.
    for (int level : {9, 19, 29}) {
        lc().level = level;
        // Both fields are reset on every pass to values the chooser must overwrite. Otherwise the
        // 0 and 100 left by the level before would satisfy the checks below.
        lc().stageEnemyCount = 5;
        lc().enemyValue = 0;
        const std::string id = EnemyChooseToSpawn(lc());
        EXPECT_TRUE(id == "bossPumpkin" || id == "bossStomper") << level << ": " << id;
        EXPECT_EQ(lc().stageEnemyCount, 0) << level;
        EXPECT_EQ(lc().enemyValue, 100) << level;
    }
    for (int level : {0, 8, 10}) {
        lc().level = level;
        const std::string id = EnemyChooseToSpawn(lc());
        // rfind with position 0 matches only at the start of the string, so it returns 0 exactly
        // when the id begins with "boss".
        EXPECT_NE(id.rfind("boss", 0), 0u) << level << ": " << id;
    }
}

// An id outside the case's set fails at once. "moon" has no table of its own here and must give
// the empty id, which is why its set holds one empty string.
TEST_F(SpawnChoice, BiomeAndLevelTables) {
    struct Case {
        std::string biome;
        int level;
        std::set<std::string> ids;
    };
    const std::vector<Case> cases = {
        {"forest", 0, {"enemyZombieBomber", "enemyZombie"}},
        {"forest", 1, {"enemyZombieBomber", "enemyZombie"}},
        {"forest", 6, {"enemyZombie", "enemyNinja", "enemyZombieBomber", "enemyBazooka", "enemyBoneThrower"}},
        {"snow", 2, {"enemyZombie", "enemyBunnySword", "enemyBazooka"}},
        {"snow", 4, {"enemyBunnySword", "enemySnowman", "enemySnowball", "enemyZombie"}},
        {"dungeon", 5,
         {"enemySkeletonSmallr", "enemyBoneThrower", "enemyZombieBomber", "enemySpider", "enemyBat", "enemyBikeRider"}},
        {"moon", 3, {""}},
    };
    for (const Case& c : cases) {
        lc().biome = c.biome;
        lc().level = c.level;
        // The shared pool holds ten values, so a long list need not show every entry.
        std::set<std::string> seen;
        for (int i = 0; i < 300; ++i) {
            const std::string id = EnemyChooseToSpawn(lc());
            ASSERT_TRUE(c.ids.count(id)) << c.biome << " " << c.level << ": " << id;
            seen.insert(id);
        }
        // At least two different ids must turn up, or one where the set has only one, as for
        // "moon".
        EXPECT_GE(seen.size(), std::min<size_t>(2, c.ids.size())) << c.biome << " " << c.level;
    }
}

// After an enemy of value 3, a field worth 9 allows only the three light kinds, while a field
// worth 10 does not restrict the choice. The test sets lastValue once, so only enemyValue changes
// between the halves.
TEST_F(SpawnChoice, AHeavyEnemyIsFollowedByALightOneOnAQuietField) {
    lc().level = 12;
    lc().lastValue = 3;
    lc().enemyValue = 9;
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(EnemyChooseToSpawn(lc()));
    for (const std::string& id : seen)
        EXPECT_TRUE(id == "enemyZombie" || id == "enemyBazooka" || id == "enemyZombieBomber") << id;
    seen.clear();
    lc().enemyValue = 10;  // a full field goes back to the table
    for (int i = 0; i < 200; ++i) seen.insert(EnemyChooseToSpawn(lc()));
    // None of these three belongs to the light set above, so seeing any one of them proves that
    // the restriction is lifted.
    EXPECT_TRUE(seen.count("enemyHog") || seen.count("enemyShroomie") || seen.count("enemyNinja"));
}

// ---- The pool ----

int Difficulty(const std::string& id) { return game::EnemyRecordById(id).get("enemyKeyDifficulty").integer(-1); }
std::string Biome(const std::string& id) { return game::EnemyRecordById(id).get("enemyKeyBiome").str(); }

// Difficulty is waves / 3 in whole numbers, capped by mDifficultyLevels: 2 waves give 0, 6 give 2,
// and 30 would give 10 but stop at 3. With a cap of 4, 12 waves reach 4. The counts in
// perDifficulty add up to maxSize, for example 4 + 5 + 2 = 11.
TEST_F(SpawnChoice, ThePoolGrowsHarderEveryThreeWavesUpToTheLimit) {
    struct Case {
        int waves;
        int levels;  // mDifficultyLevels
        int difficulty;
        int minSize, maxSize;
        std::vector<int> perDifficulty;  // largest count of each difficulty allowed
    };
    const std::vector<Case> cases = {
        {0, 3, 0, 5, 5, {4, 1, 0}},  {2, 3, 0, 5, 5, {4, 1, 0}}, {3, 3, 1, 7, 7, {4, 3, 0}},
        {6, 3, 2, 8, 9, {4, 4, 1}},  {9, 3, 3, 9, 11, {4, 5, 2}}, {30, 3, 3, 9, 11, {4, 5, 2}},
        {12, 4, 4, 11, 14, {4, 6, 4}},
    };
    for (const Case& c : cases) {
        game::game().mods["mDifficultyLevels"] = c.levels;
        lc().waves = c.waves;
        game::EnemyPoolUpdate(lc());
        const Value& pool = lc().enemyPool;
        EXPECT_GE(int(pool.size()), c.minSize) << c.waves;
        EXPECT_LE(int(pool.size()), c.maxSize) << c.waves;
        std::vector<int> counts(3, 0);
        for (const Value& id : pool.arr()) {
            const int d = Difficulty(id.str());
            // Difficulty() returns -1 when the record has no such field. This has to stop the test
            // before the value is used as an index.
            ASSERT_GE(d, 0) << id.str();
            counts[size_t(d)] += 1;
            EXPECT_NE(Biome(id.str()), "none") << id.str();
            if (c.difficulty == 1) EXPECT_TRUE(Biome(id.str()) == "forest" || Biome(id.str()) == "levelAll") << id.str();
        }
        for (int d = 0; d < 3; ++d) EXPECT_LE(counts[size_t(d)], c.perDifficulty[size_t(d)]) << c.waves << " d" << d;
        EXPECT_TRUE(s.h->logHas("EnemyPoolUpdate(); Difficulty: " + std::to_string(c.difficulty) +
                                " wave: " + std::to_string(c.waves)));
    }
    lc().waves = 0;
    game::EnemyPoolUpdate(lc());
    // At difficulty 0 the pool is compared entry by entry, so its order is fixed, not drawn.
    EXPECT_EQ(lc().enemyPool, List({"enemyZombie", "enemyZombieBomber", "enemyZombie", "enemyZombie", "enemyBazooka"}));
}

TEST_F(SpawnChoice, EnemyFindFitsTheBiomeAndReordersTheRecordList) {
    // EnemyFind shuffles the list in place, so the comparison below needs a copy that doesn't
    // change with it.
    const Value before = lc().enemies.clone();
    for (int i = 0; i < 40; ++i) {
        const std::string id = game::EnemyFind(lc(), "snow", 2);
        ASSERT_FALSE(id.empty());
        EXPECT_EQ(Difficulty(id), 2);
        EXPECT_TRUE(Biome(id) == "snow" || Biome(id) == "levelAll") << id;
    }
    EXPECT_NE(lc().enemies, before) << "the list is shuffled in place";
    EXPECT_EQ(lc().enemies.size(), before.size());
    EXPECT_EQ(game::EnemyFind(lc(), "moon", 2), "") << "no difficulty-2 record fits every biome";
    // Asked for "levelAll", the search still finds a difficulty 2 record, although "moon" just
    // found none. As a request, "levelAll" therefore matches more than records marked "levelAll".
    const std::string any = game::EnemyFind(lc(), "levelAll", 2);
    EXPECT_EQ(Difficulty(any), 2);
    // A difficulty nothing fits adds nothing to a random pool.
    Value m = Value::record();
    // The key is the difficulty as text and the value is how many to add.
    m["2"] = 3;
    EXPECT_EQ(game::EnemyPoolCreateRandom(lc(), "moon", m).size(), 0u);
}

TEST_F(SpawnChoice, TheWaveEndRebuildsThePoolWhenTheModeUsesOne) {
    game::game().mods["mSpawnPool"] = 1;
    lc().waves = 2;
    lc().enemyPool = Value::array();
    game::LevelWaveEnded(lc());
    EXPECT_EQ(lc().waves, 3);
    // Seven entries show that the pool is built after the wave count goes up: 3 waves give
    // difficulty 1, while the old count of 2 would give difficulty 0 and five entries.
    EXPECT_EQ(lc().enemyPool.size(), 7u) << "difficulty 1: four easy and three harder";
}

}  // namespace
