// The enemy table and the set-up that turns a fresh enemy into one kind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "arena/arena_support.h"
#include "core/game.h"

namespace {

using arena_test::Field;

struct Row {
    const char* id;
    const char* kind;
    const char* type;
    int portrait;
    const char* biome;
    int difficulty;
    double hp, dmg;
};

// The catalogue, row by row, in list order.
const Row kRows[] = {
    {"enemyZombie", "EnemyZombie", "charger", 1, "levelAll", 0, 20, 1},
    {"enemyZombieBomber", "EnemyZombie", "charger", 3, "levelAll", 0, 15, 2},
    {"enemyBunnySword", "EnemyRig", "enemyFighter", 19, "snow", 1, 20, 1},
    {"enemyHog", "EnemyRig", "kamikaze", 6, "forest", 2, 50, 2},
    {"enemyBat", "EnemyCustom", "enemyTypeCustom", 0, "dungeon", 1, 10, 3},
    {"enemySnowman", "EnemyCustom", "enemyFighter", 17, "snow", 2, 30, 1},
    {"enemyCactus", "EnemyRig", "enemyFighter", 17, "snow", 2, 80, 1},
    {"enemyWoodie", "EnemyRig", "enemyFighter", 7, "forest", 1, 40, 5},
    {"enemyShark", "EnemyRig", "enemyFighter", 17, "snow", 2, 40, 1},
    {"enemyIceWizard", "EnemyRig", "enemyFighter", 0, "none", 1, 40, 5},
    {"enemyChristmasTree", "EnemyRig", "enemyFighter", 18, "snow", 2, 30, 8},
    {"enemyEgg", "EnemyRig", "enemyFighter", 0, "none", 0, 50, 1},
    {"enemyNinja", "EnemyZombie", "enemyFighter", 2, "forest", 1, 35, 7},
    {"enemyHedgehog", "EnemyRig", "enemyFighter", 9, "forest", 1, 10, 5},
    {"enemyWoodie", "EnemyRig", "enemyFighter", 7, "forest", 1, 20, 5},
    {"enemyBoneThrower", "EnemyRig", "enemyFighter", 11, "dungeon", 1, 15, 5},
    {"enemyShroomie", "EnemyRig", "enemyFighter", 8, "forest", 0, 3, 3},
    {"enemySprout", "EnemyRig", "enemyFighter", 8, "forest", 0, 25, 3},
    {"enemySlime", "EnemyRig", "enemyFighter", 0, "none", 0, 15, 1},
    {"enemyBazooka", "EnemyZombie", "enemyFighter", 4, "levelAll", 1, 20, 10},
    {"enemyRig", "EnemyRig", "enemyFighter", 10, "dungeon", 2, 40, 12},
    {"enemyPlanePilot", "EnemyZombie", "enemyZombie", 5, "forest", 2, 15, 5},
    {"enemyBikeRider", "EnemyZombie", "enemyZombie", 5, "dungeon", 2, 15, 5},
    {"enemySkeletonSmallr", "EnemyRig", "enemyFighter", 15, "dungeon", 1, 20, 5},
};

TEST(EnemyCatalogue, EveryRowInOrderWithItsValuesAndTheStatisticKeys) {
    Field r;
    const eng::Value& list = game::config().enemies;
    ASSERT_EQ(list.size(), std::size(kRows));
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Row& w = kRows[i];
        const eng::Value& rec = list.at(i);
        SCOPED_TRACE(w.id);
        EXPECT_EQ(rec.get("enemyID").str(), w.id);
        EXPECT_EQ(rec.get("enemyObject").str(), w.kind);
        EXPECT_EQ(rec.get("enemyType").str(), w.type);
        EXPECT_EQ(rec.get("enemyKeyPortrait").num(), w.portrait);
        EXPECT_EQ(rec.get("enemyKeyBiome").str(), w.biome);
        EXPECT_EQ(rec.get("enemyKeyDifficulty").num(), w.difficulty);
        EXPECT_EQ(rec.get("enemyKeyHp").num(), w.hp);
        EXPECT_EQ(rec.get("enemyKeyDmg").num(), w.dmg);
        // Kills of the kind and deaths it caused are statistics from the start.
        EXPECT_TRUE(game::config().statsTotal.get(w.id).isNumber());
        EXPECT_TRUE(game::config().statsTotal.get(std::string(w.id) + "Deaths").isNumber());
    }
    // "enemyWoodie" stands twice: the later row wins the lookup by id.
    EXPECT_EQ(game::game().enemies.size(), 23u);
    EXPECT_EQ(game::game().enemies.get("enemyWoodie").get("enemyKeyHp").num(), 20);
    EXPECT_EQ(game::config().statsTotal.size(), 41u + 2 * 23u);
}

TEST(EnemyCatalogue, AnIdWithoutARecordSpawnsNothing) {
    Field r;
    r.quiet();
    for (const char* id : {"enemySpider", "enemyBee", "enemyBear", "nothing"}) {
        EXPECT_TRUE(game::SpawnEnemyAtPos(100, 100, id, true).none()) << id;
        EXPECT_TRUE(game::SpawnEnemy(0, id).none()) << id;
    }
    EXPECT_EQ(r.world().count<game::Enemy>(), 0);
}

// Set-up by kind: what a freshly spawned enemy of each arena kind carries.
struct SetupRow {
    const char* id;
    double speedLo, speedHi;  // top speed in wave 0, after the 0.9 factor
    double hbW, hbH, hbx, hby;
    double bbW, bbH, bby;     // body box in pixels (already times size)
    double bodyHeight;
    double xpDrops, coinChance, boxBonus;
    const char* type;
    double value;
    bool bodyDamage, isStatic, explodes;
    double hp;                // full health in wave 0
};

const SetupRow kSetup[] = {
    {"enemyZombieBomber", 2.88, 2.88, 70, 110, 0, 0, 60, 60, 30, 60, 2, 50, 0, "kamikaze", 1, false, false, false, 15},
    {"enemyBunnySword", 2.25, 2.25, 70, 110, 0, 0, 60, 60, 30, 70, 2, 50, 0, "enemyFighter", 3, true, false, false, 20},
    {"enemyBat", 2.25, 2.25, 70, 74, 0, 0, 60, 50, 20, 10, 2, 55, -5, "enemyTypeCustom", 1, false, false, false, 10},
    {"enemySnowman", 2.7, 2.7, 136.8, 156, 10, 0, 100, 80, 60, 84, 2, 50, 0, "enemyFighter", 1, false, false, false, 30},
    {"enemyCactus", 0, 0, 110, 120, 0, 0, 80, 60, 10, 40, 7, 75, 30, "enemyFighter", 5, true, true, false, 80},
    {"enemyWoodie", 2.25, 2.25, 96, 132, 0, 0, 50, 40, 30, 64.8, 3, 75, 0, "enemyFighter", 5, true, false, false, 20},
    {"enemyShark", 2.25, 2.25, 136.8, 156, 0, 0, 50, 40, 30, 84, 5, 100, 0, "enemyFighter", 5, true, false, false, 40},
    {"enemySprout", 1.8, 2.25, 70, 90, 0, 10, 60, 50, 35, 60, 2, 55, -5, "enemyFighter", 2, true, false, true, 25},
    {"enemyShroomie", 3.15, 3.6, 70, 90, 0, 10, 60, 50, 35, 60, 2, 55, -5, "enemyFighter", 2, true, false, true, 3},
};

TEST(EnemySetup, EachArenaKindByTheTable) {
    Field r;
    r.quiet();
    r.veteran();
    for (const SetupRow& w : kSetup) {
        SCOPED_TRACE(w.id);
        game::Enemy* e = r.spawn(w.id, 400, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->setup);
        EXPECT_GE(e->hSpeedMax, w.speedLo - 1e-9);
        EXPECT_LE(e->hSpeedMax, w.speedHi + 1e-9);
        EXPECT_DOUBLE_EQ(e->hbWidth, w.hbW);
        EXPECT_DOUBLE_EQ(e->hbHeight, w.hbH);
        EXPECT_DOUBLE_EQ(e->hbx, w.hbx);
        EXPECT_DOUBLE_EQ(e->hby, w.hby);
        EXPECT_DOUBLE_EQ(e->bbWidth, w.bbW);
        EXPECT_DOUBLE_EQ(e->bbHeight, w.bbH);
        EXPECT_DOUBLE_EQ(e->bby, w.bby);
        EXPECT_DOUBLE_EQ(e->bodyHeight, w.bodyHeight);
        EXPECT_EQ(e->xpDrops, w.xpDrops);
        EXPECT_EQ(e->coinChance, w.coinChance);
        EXPECT_EQ(e->boxBonusChance, w.boxBonus);
        EXPECT_EQ(e->type, w.type);
        EXPECT_EQ(e->value, w.value);
        EXPECT_EQ(e->doesBodyDamage, w.bodyDamage);
        EXPECT_EQ(e->isStatic, w.isStatic);
        EXPECT_EQ(e->explodeOnDeath, w.explodes);
        EXPECT_EQ(e->hp, w.hp);
        EXPECT_EQ(e->hpMax, w.hp);
        EXPECT_TRUE(e->weapon.none());
        EXPECT_EQ(e->dmg, 1);  // the catalogue's damage does not reach the contact
        EXPECT_NE(e->sprite, -1);
    }
    game::Enemy* cactus = r.spawn("enemyCactus", 0, 400);
    EXPECT_EQ(cactus->boxDropId.str(), "coins");
    EXPECT_FALSE(cactus->deathRoll);
    game::Enemy* bat = r.spawn("enemyBat", 0, -400);
    EXPECT_EQ(bat->state, 15);
    EXPECT_TRUE(bat->flying);
    EXPECT_EQ(bat->deathAngle, 180);
    EXPECT_TRUE(bool(bat->stepScript));
}

TEST(EnemySetup, ZombieSpeedGrowsWithTheWaveAndItStartsBuried) {
    Field r;
    r.quiet();
    for (int wave : {0, 5}) {
        r.lc->wave = wave;
        r.lc->waveInfo = game::WaveInfo(wave);
        double lo = 99, hi = 0;
        for (int i = 0; i < 40; ++i) {
            game::Enemy* z = r.spawn("enemyZombie", 300 + i, 0);
            lo = std::min(lo, z->hSpeedMax);
            hi = std::max(hi, z->hSpeedMax);
            EXPECT_TRUE(z->isStatic);
            EXPECT_TRUE(z->visible);
            EXPECT_EQ(z->sprite, z->sprites[game::EnemySpriteSlot::Rise]);
            EXPECT_TRUE(z->scale == 0.9 || z->scale == 0.95 || z->scale == 0.85);
            EXPECT_EQ(z->size, z->scale);
        }
        SCOPED_TRACE(wave);
        // 1.5 to 2.0 plus 0.1 a wave, times 0.9 before wave 5 and 1 from it.
        const double f = wave < 5 ? 0.9 : 1, base = 1.5 + 0.1 * wave;
        EXPECT_GE(lo, base * f);
        EXPECT_LT(hi, (base + 0.5) * f);
        EXPECT_GT(hi - lo, 0.1);
    }
    // The other kinds change only by the factor.
    game::Enemy* shark = r.spawn("enemyShark", -300, 0);
    EXPECT_DOUBLE_EQ(shark->hSpeedMax, 2.5);
}

TEST(EnemySetup, WaveHealthNewPlayerDiscountDeveloperStopAndOnce) {
    Field r;
    r.quiet();
    // A new player's moving enemies at seven tenths; buried and rooted ones whole.
    game::Enemy* slime = r.spawn("enemySlime", 300, 0);
    EXPECT_DOUBLE_EQ(slime->hp, 10.5);
    EXPECT_DOUBLE_EQ(slime->hpMax, 15);
    EXPECT_DOUBLE_EQ(r.spawn("enemyZombie", 0, 300)->hp, 20);
    EXPECT_DOUBLE_EQ(r.spawn("enemyCactus", 0, -300)->hp, 80);

    r.veteran();
    r.lc->wave = 4;
    r.lc->waveInfo = game::WaveInfo(4);
    EXPECT_EQ(r.spawn("enemyShark", 300, 300)->hp, 44);
    EXPECT_EQ(r.spawn("enemyHog", 300, -300)->hp, 55);  // 50 x 1.1, exactly
    r.lc->wave = 7;
    r.lc->waveInfo = game::WaveInfo(7);
    EXPECT_EQ(r.spawn("enemyShroomie", 300, 300)->hp, 4);

    game::config().devStopEnemies = true;
    EXPECT_EQ(r.spawn("enemyShark", -300, 300)->hSpeedMax, 0);
    game::config().devStopEnemies = false;

    // A second set-up changes nothing.
    game::Enemy* s = r.spawn("enemySnowman", -300, -300);
    const double speed = s->hSpeedMax;
    EXPECT_FALSE(game::EnemySetup(*s, "enemyBat"));
    EXPECT_EQ(s->hSpeedMax, speed);
    EXPECT_FALSE(s->flying);
}

TEST(EnemySetup, FrameSpriteSlots) {
    Field r;
    r.quiet();
    game::Enemy* slime = r.spawn("enemySlime", 300, 0);
    const eng::SpriteId walk = slime->sprite;
    slime->spriteImage = 2.5;
    game::EnemySpriteSet(*slime, game::EnemySpriteSlot::Dead);  // a slime has no dead look
    EXPECT_EQ(slime->sprite, walk);
    EXPECT_DOUBLE_EQ(slime->spriteImage, 2.5);

    game::Enemy* shark = r.spawn("enemyShark", -300, 0);
    shark->spriteImage = 1.7;
    game::EnemySpriteSet(*shark, game::EnemySpriteSlot::Dead);
    EXPECT_EQ(shark->sprite, eng::SpriteFind("sprite_shark_dead"));
    EXPECT_DOUBLE_EQ(shark->spriteImage, 0);

    game::Enemy* snow = r.spawn("enemySnowman", 0, 300);
    EXPECT_EQ(snow->sprites[game::EnemySpriteSlot::Windup], eng::SpriteFind("sprite_snowman_windup"));
    EXPECT_EQ(snow->sprites[game::EnemySpriteSlot::Strike], eng::SpriteFind("sprite_snowman_strike"));
}

}  // namespace
