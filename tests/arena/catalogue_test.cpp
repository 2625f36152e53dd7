// The enemy table and the set-up that turns a fresh enemy into one kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "arena/arena_support.h"
#include "arena/enemy_setup.h"
#include "core/game.h"
#include "engine/random.h"

namespace {

using arena_test::Field;

// Checks the enemy records of the config, the set-up table and the enemies that the two produce
// together. Table checks walk the rows for sound ranges and for fields that must agree; the
// spawning tests boot a Field, clear the opening's enemies and compare a new enemy with its row or
// with numbers written out by hand. The wave, the kill record and the global random generator are
// shared state that feeds speed, health and the draws, so a test sets them before it spawns.
const std::set<std::string> kObjectKinds = {"EnemyZombie", "EnemyRig", "EnemyCustom"};
const std::set<std::string> kBiomes = {"levelAll", "forest", "snow", "dungeon", "none"};

TEST(EnemyCatalogue, EveryRecordIsWellFormedAndCarriesItsStatistics) {
    Field r;
    const eng::Value& list = game::config().enemies;
    std::map<std::string, int> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const eng::Value& rec = list.at(i);
        const std::string id = rec.get("enemyID").str();
        SCOPED_TRACE(id);
        ++seen[id];
        // With a start position of 0, rfind can match only at the front, so this is a prefix test;
        // an id without the prefix gives npos and fails.
        EXPECT_EQ(id.rfind("enemy", 0), 0u);
        EXPECT_FALSE(rec.get("enemyName").str().empty());
        EXPECT_TRUE(kObjectKinds.count(rec.get("enemyObject").str()));
        EXPECT_TRUE(kBiomes.count(rec.get("enemyKeyBiome").str()));
        EXPECT_FALSE(rec.get("enemyType").str().empty());
        EXPECT_FALSE(rec.get("enemySprite").str().empty());
        EXPECT_GE(rec.get("enemyKeyPortrait").num(), 0);
        EXPECT_GE(rec.get("enemyKeyDifficulty").num(), 0);
        EXPECT_LE(rec.get("enemyKeyDifficulty").num(), 2);
        EXPECT_GT(rec.get("enemyKeyHp").num(), 0);
        EXPECT_GT(rec.get("enemyKeyDmg").num(), 0);
        // Kills of the kind and deaths it caused are statistics from the start.
        EXPECT_TRUE(game::config().statsTotal.get(id).isNumber());
        // A kind has two counters, its bare id and the id with "Deaths" behind it; both must be
        // numbers even before anything was counted.
        EXPECT_TRUE(game::config().statsTotal.get(id + "Deaths").isNumber());
        // The lookup by id holds the last record of the id.
        double lastHp = 0;
        // There is no break, so a later match overwrites an earlier one. Both "enemyWoodie"
        // records are therefore compared with the health of the second.
        for (size_t j = 0; j < list.size(); ++j)
            if (list.at(j).get("enemyID").str() == id) lastHp = list.at(j).get("enemyKeyHp").num();
        EXPECT_EQ(game::game().enemies.get(id).get("enemyKeyHp").num(), lastHp);
    }
    // Ids are unique but for "enemyWoodie", which stands twice.
    for (const auto& [id, n] : seen) EXPECT_EQ(n, id == "enemyWoodie" ? 2 : 1) << id;
    // The three totals hang together: 24 records with one id doubled make 23 ids, and two counters
    // for each id on top of 41 others make 87 statistics. A record with a new id moves all three.
    EXPECT_EQ(list.size(), 24u);
    EXPECT_EQ(game::game().enemies.size(), 23u);
    EXPECT_EQ(game::config().statsTotal.size(), 41u + 2 * 23u);
}

TEST(EnemyCatalogue, RowsSingledOut) {
    Field r;
    const eng::Value& list = game::config().enemies;
    ASSERT_GT(list.size(), 0u);
    // The first record is the plain zombie the opening spawns.
    const eng::Value& first = list.at(0);
    EXPECT_EQ(first.get("enemyID").str(), "enemyZombie");
    EXPECT_EQ(first.get("enemyObject").str(), "EnemyZombie");
    EXPECT_EQ(first.get("enemyKeyHp").num(), 20);
    EXPECT_EQ(first.get("enemyKeyDmg").num(), 1);
    struct Want {
        const char* id;
        const char* kind;
        const char* type;
        double hp, dmg;
    };
    // Health and damage here are the catalogue's raw figures, before any wave or new-player
    // factor.
    const Want kWant[] = {
        {"enemyWoodie", "EnemyRig", "enemyFighter", 20, 5},  // the later of its two rows
        {"enemyBat", "EnemyCustom", "enemyTypeCustom", 10, 3},
        {"enemySnowman", "EnemyCustom", "enemyFighter", 30, 1},
        {"enemyShroomie", "EnemyRig", "enemyFighter", 3, 3},
        {"enemyRig", "EnemyRig", "enemyFighter", 40, 12},
        {"enemyPlanePilot", "EnemyZombie", "enemyZombie", 15, 5},
    };
    for (const Want& w : kWant) {
        SCOPED_TRACE(w.id);
        const eng::Value rec = game::EnemyRecordById(w.id);
        ASSERT_TRUE(rec.isRecord());
        EXPECT_EQ(rec.get("enemyObject").str(), w.kind);
        EXPECT_EQ(rec.get("enemyType").str(), w.type);
        EXPECT_EQ(rec.get("enemyKeyHp").num(), w.hp);
        EXPECT_EQ(rec.get("enemyKeyDmg").num(), w.dmg);
    }
    // An unknown id gives an undefined value, not an empty record, so callers can tell it from a
    // real one.
    EXPECT_TRUE(game::EnemyRecordById("enemySpider").isUndefined());
}

TEST(EnemyCatalogue, AnIdWithoutARecordSpawnsNothing) {
    Field r;
    // The opening's enemies have to go first, or the final count of 0 would include them.
    r.quiet();
    for (const char* id : {"enemySpider", "enemyBee", "enemyBear", "nothing"}) {
        // The last argument forces the spawn past the switch, so the empty handle here comes from
        // the id having no record.
        EXPECT_TRUE(game::SpawnEnemyAtPos(100, 100, id, true).none()) << id;
        EXPECT_TRUE(game::SpawnEnemy(0, id).none()) << id;
    }
    EXPECT_EQ(r.world().count<game::Enemy>(), 0);
}

// ---- The set-up table ----

TEST(EnemySetupTable, EveryRowIsSane) {
    std::set<std::string> ids;
    for (const game::EnemySetupRow& w : game::EnemySetupTable()) {
        // An ASSERT leaves the test at once, which is needed because the trace and the lookups
        // below use the pointer.
        ASSERT_NE(w.id, nullptr);
        SCOPED_TRACE(w.id);
        // insert() reports false in its second member when the id was already there, which is how
        // a doubled row shows up.
        EXPECT_TRUE(ids.insert(w.id).second) << "a second row for the id";
        // Addresses are compared, not contents: the lookup must hand back this very row of the
        // table, not a copy or a namesake.
        EXPECT_TRUE(game::EnemySetupRowById(w.id) == &w);
        // A draw is a base, a random part on top and a growth per wave. None may be negative, so
        // the base is the lowest result in wave 0.
        for (const game::SetupDraw& d : {w.speed, w.windupMoveSpd}) {
            EXPECT_GE(d.base, 0);
            EXPECT_GE(d.random, 0);
            EXPECT_GE(d.perWave, 0);
        }
        // The fastest possible draw at wave 20, before the wave's own factor. For a zombie that is
        // 1.5 + 0.5 + 20 x 0.1 = 4, well under the limit.
        EXPECT_LE(w.speed.base + w.speed.random + 20 * w.speed.perWave, 10);  // still a walker by wave 20
        EXPECT_GE(w.scaleFrom.n, 0);
        EXPECT_LE(w.scaleFrom.n, 3);
        // Only the first n entries of the array are choices; n is 0 for a kind with a fixed scale.
        for (int i = 0; i < w.scaleFrom.n; ++i) {
            EXPECT_GT(w.scaleFrom.v[i], 0.5);
            EXPECT_LT(w.scaleFrom.v[i], 2);
        }
        // byScale holds flags for the measures that follow the picked scale. Set without any
        // choices, they would have nothing to multiply by.
        if (w.byScale != 0) EXPECT_GT(w.scaleFrom.n, 0) << "scaled by a scale it never picks";
        EXPECT_GT(w.scale, 0);
        EXPECT_GT(w.weight, 0);
        if (w.size) EXPECT_GT(*w.size, 0);
        EXPECT_GT(w.hitBox.w, 0);
        EXPECT_GT(w.hitBox.h, 0);
        if (w.bodyBox) {
            EXPECT_GT(w.bodyBox->w, 0);
            EXPECT_GT(w.bodyBox->h, 0);
        }
        EXPECT_GT(w.bodyHeight, 0);
        EXPECT_GE(w.xpDrops, 0);
        EXPECT_GE(w.coinChance, 0);
        EXPECT_LE(w.coinChance, 100);
        EXPECT_GE(w.boxBonusChance, -100);
        EXPECT_LE(w.boxBonusChance, 100);
        if (w.value) EXPECT_GT(*w.value, 0);
        EXPECT_GE(w.rangeSteps, 0);
        if (w.rangeSteps > 0) EXPECT_TRUE(w.range.has_value()) << "a range step without a range";
        // A ranged row without a range of its own is judged against 192. The bound is strict,
        // since equal values would leave no distance at which to shoot.
        if (w.ranged) EXPECT_LT(w.minRange, w.range.value_or(192)) << "a shooter that never finds room to shoot";
        EXPECT_GE(w.attackType, 0);
        EXPECT_LE(w.attackType, 2);
        EXPECT_GT(w.chargeToAttack, 0);
        // Frame sprites hang on the walk look; a kind has them or a single sprite.
        if (!w.walk) {
            EXPECT_EQ(w.dead, nullptr);
            EXPECT_EQ(w.rise, nullptr);
            EXPECT_EQ(w.windup, nullptr);
            EXPECT_EQ(w.strike, nullptr);
        } else {
            EXPECT_EQ(w.sprite, nullptr);
        }
    }
    // An unknown id gives a null pointer, not a default row, so callers must test the result.
    EXPECT_EQ(game::EnemySetupRowById("nothing"), nullptr);
}

TEST(EnemySetupTable, EveryCatalogueKindHasARowAndItsArtIsPainted) {
    Field r;
    const eng::Value& list = game::config().enemies;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string id = list.at(i).get("enemyID").str();
        SCOPED_TRACE(id);
        const game::EnemySetupRow* w = game::EnemySetupRowById(id);
        ASSERT_NE(w, nullptr);
        // A null name means the row has no such look and is skipped; a name that is given must
        // resolve to a sprite.
        for (const char* name : {w->walk, w->dead, w->rise, w->windup, w->strike, w->sprite})
            if (name) EXPECT_NE(game::EnemySprite(name), -1) << name;
    }
}

// Every catalogue kind, spawned in wave 0, carries what its row says.
TEST(EnemySetup, EachCatalogueKindByItsRow) {
    Field r;
    r.quiet();
    r.veteran();
    // Row speeds are stored without the wave's factor, so the bounds below multiply it in.
    const double factor = r.lc->waveInfo.enemySpeed;
    std::set<std::string> done;
    const eng::Value& list = game::config().enemies;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string id = list.at(i).get("enemyID").str();
        // The doubled id is tested once, as both of its records would lead to the same row.
        if (!done.insert(id).second) continue;
        SCOPED_TRACE(id);
        const game::EnemySetupRow& w = *game::EnemySetupRowById(id);
        game::Enemy* e = r.spawn(id, 400 + 10 * double(i), 0);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->setup);
        // The speed is drawn, so only its bounds can be checked. In wave 0 the growth per wave
        // adds nothing, and 1e-9 allows for rounding in the products.
        EXPECT_GE(e->hSpeedMax, w.speed.base * factor - 1e-9);
        EXPECT_LE(e->hSpeedMax, (w.speed.base + w.speed.random) * factor + 1e-9);
        double s = 1;
        if (w.scaleFrom.n > 0) {
            // The pick is random, so it is read back from the enemy and must equal one of the
            // row's choices; the measures below are then worked out from it.
            s = e->traits().scale;
            EXPECT_TRUE(std::count(w.scaleFrom.v, w.scaleFrom.v + w.scaleFrom.n, s)) << s;
        } else {
            EXPECT_EQ(e->traits().scale, w.scale);
        }
        if (w.size) EXPECT_EQ(e->traits().size, *w.size);
        // The hit box follows the picked scale only when its flag is set. The offsets dx and dy
        // are compared unscaled in either case.
        const double hs = (w.byScale & game::ByScale::HitBox) ? s : 1;
        EXPECT_DOUBLE_EQ(e->traits().hbWidth, w.hitBox.w * hs);
        EXPECT_DOUBLE_EQ(e->traits().hbHeight, w.hitBox.h * hs);
        EXPECT_DOUBLE_EQ(e->traits().hbx, w.hitBox.dx);
        EXPECT_DOUBLE_EQ(e->traits().hby, w.hitBox.dy);
        if (w.bodyBox) {
            // The body box is multiplied by the enemy's size, not by its scale; the two differ for
            // kinds such as the slime.
            EXPECT_DOUBLE_EQ(e->traits().bbWidth, w.bodyBox->w * e->traits().size);
            EXPECT_DOUBLE_EQ(e->traits().bby, w.bodyBox->dy * e->traits().size);
        }
        EXPECT_DOUBLE_EQ(e->traits().bodyHeight, w.bodyHeight * ((w.byScale & game::ByScale::BodyHeight) ? s : 1));
        EXPECT_EQ(e->traits().xpDrops, w.xpDrops);
        EXPECT_EQ(e->traits().coinChance, w.coinChance);
        EXPECT_EQ(e->traits().boxBonusChance, w.boxBonusChance);
        // A type in the row wins over the record's type; a null one leaves the record's in place.
        EXPECT_EQ(e->type, w.type ? w.type : list.at(i).get("enemyType").str());
        // Value and isStatic are optional in a row. When unset, the row makes no demand, so
        // nothing is compared.
        if (w.value) EXPECT_EQ(e->traits().value, *w.value);
        if (w.isStatic) EXPECT_EQ(e->isStatic, *w.isStatic);
        EXPECT_EQ(e->traits().doesBodyDamage, w.doesBodyDamage);
        EXPECT_EQ(e->traits().explodeOnDeath, w.explodeOnDeath);
        EXPECT_EQ(e->defence().canBeKnocked, w.canBeKnocked);
        EXPECT_EQ(e->state, w.startState);
        // Health equals the catalogue's figure only because this is wave 0 and veteran() put
        // enough kills on record; otherwise growth or the new player's discount would show.
        EXPECT_EQ(e->hp, game::EnemyRecordById(id).get("enemyKeyHp").num());
        EXPECT_EQ(e->hpMax, e->hp);
        EXPECT_TRUE(e->weapon.none());
        EXPECT_FALSE(e->traits().drawWeapon);
        EXPECT_EQ(e->dmg, 1);  // the catalogue's damage does not reach the contact
        if (w.walk || w.sprite) EXPECT_NE(e->sprite, -1);
    }
}

// A few kinds whose numbers matter, written out.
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

// These figures are worked out by hand instead of read from the row, so a changed row fails here
// even though the test above still agrees with it. Speeds include the factor: the bomber's 2.88 is
// 3.2 x 0.9, and the shroomie's 3.15 to 3.6 is 3.5 to 4.0 times 0.9.
const SetupRow kSetup[] = {
    {"enemyZombieBomber", 2.88, 2.88, 70, 110, 0, 0, 60, 60, 30, 60, 2, 50, 0, "kamikaze", 1, false, false, false, 15},
    {"enemyBat", 2.25, 2.25, 70, 74, 0, 0, 60, 50, 20, 10, 2, 55, -5, "enemyTypeCustom", 1, false, false, false, 10},
    {"enemySnowman", 2.7, 2.7, 136.8, 156, 10, 0, 100, 80, 60, 84, 2, 50, 0, "enemyFighter", 1, false, false, false, 30},
    {"enemyCactus", 0, 0, 110, 120, 0, 0, 80, 60, 10, 40, 7, 75, 30, "enemyFighter", 5, true, true, false, 80},
    {"enemyShroomie", 3.15, 3.6, 70, 90, 0, 10, 60, 50, 35, 60, 2, 55, -5, "enemyFighter", 2, true, false, true, 3},
};

TEST(EnemySetup, KindsSingledOut) {
    Field r;
    r.quiet();
    r.veteran();
    for (const SetupRow& w : kSetup) {
        SCOPED_TRACE(w.id);
        game::Enemy* e = r.spawn(w.id, 400, 0);
        ASSERT_NE(e, nullptr);
        // Where the low and high speeds are equal, the two bounds pin a kind that has no random
        // part.
        EXPECT_GE(e->hSpeedMax, w.speedLo - 1e-9);
        EXPECT_LE(e->hSpeedMax, w.speedHi + 1e-9);
        EXPECT_DOUBLE_EQ(e->traits().hbWidth, w.hbW);
        EXPECT_DOUBLE_EQ(e->traits().hbHeight, w.hbH);
        EXPECT_DOUBLE_EQ(e->traits().hbx, w.hbx);
        EXPECT_DOUBLE_EQ(e->traits().hby, w.hby);
        EXPECT_DOUBLE_EQ(e->traits().bbWidth, w.bbW);
        EXPECT_DOUBLE_EQ(e->traits().bbHeight, w.bbH);
        EXPECT_DOUBLE_EQ(e->traits().bby, w.bby);
        EXPECT_DOUBLE_EQ(e->traits().bodyHeight, w.bodyHeight);
        EXPECT_EQ(e->traits().xpDrops, w.xpDrops);
        EXPECT_EQ(e->traits().coinChance, w.coinChance);
        EXPECT_EQ(e->traits().boxBonusChance, w.boxBonus);
        EXPECT_EQ(e->type, w.type);
        EXPECT_EQ(e->traits().value, w.value);
        EXPECT_EQ(e->traits().doesBodyDamage, w.bodyDamage);
        EXPECT_EQ(e->isStatic, w.isStatic);
        EXPECT_EQ(e->traits().explodeOnDeath, w.explodes);
        EXPECT_EQ(e->hp, w.hp);
        EXPECT_EQ(e->hpMax, w.hp);
    }
    game::Enemy* cactus = r.spawn("enemyCactus", 0, 400);
    EXPECT_EQ(cactus->holdings().boxDropId.str(), "coins");
    // The cactus is the kind here that does not roll on death, and its box is fixed to coins.
    EXPECT_FALSE(cactus->traits().deathRoll);
    game::Enemy* bat = r.spawn("enemyBat", 0, -400);
    EXPECT_EQ(bat->state, 15);
    EXPECT_TRUE(bat->flying);
    EXPECT_EQ(bat->traits().deathAngle, 180);
    // The bat must carry a step script of its own; the conversion to bool tells whether one is
    // set.
    EXPECT_TRUE(bool(bat->stepScript));
    // The picked scale sizes the hog's hit box and body, not the box offsets.
    game::Enemy* hog = r.spawn("enemyHog", -400, 0);
    EXPECT_TRUE(hog->traits().scale == 1.4 || hog->traits().scale == 1.6) << hog->traits().scale;
    EXPECT_EQ(hog->traits().size, hog->traits().scale);
    // With a pick of 1.4 the hit box is 159.6 wide, the body height 98 and the body box 126 wide,
    // while the offset stays 10.
    EXPECT_DOUBLE_EQ(hog->traits().hbWidth, 114 * hog->traits().scale);
    EXPECT_DOUBLE_EQ(hog->traits().hbx, 10);
    EXPECT_DOUBLE_EQ(hog->traits().bodyHeight, 70 * hog->traits().scale);
    EXPECT_DOUBLE_EQ(hog->traits().bbWidth, 90 * hog->traits().scale);
    // A slime's picked scale sizes its hit box and shadow but neither its size nor its body height.
    game::Enemy* slime = r.spawn("enemySlime", -400, 400);
    EXPECT_TRUE(slime->traits().scale == 0.9 || slime->traits().scale == 0.8 || slime->traits().scale == 0.7) << slime->traits().scale;
    EXPECT_EQ(slime->traits().size, 1);
    // With a pick of 0.8 the hit box is 80 high and the shadow 1.36, while the size stays 1 and
    // the body height 18.
    EXPECT_DOUBLE_EQ(slime->traits().hbHeight, 100 * slime->traits().scale);
    EXPECT_DOUBLE_EQ(slime->traits().shadowSize, 1.7 * slime->traits().scale);
    EXPECT_DOUBLE_EQ(slime->traits().bodyHeight, 18);
}

// Kinds with code of their own: it runs after the row.
TEST(EnemySetup, NinjaDropsInBazookaPicksItsRangeHedgehogGetsAContactBox) {
    Field r;
    r.quiet();
    game::Enemy* ninja = r.spawn("enemyNinja", 400, 0);
    EXPECT_TRUE(ninja->rolling);
    EXPECT_EQ(ninja->vSpeed, -11);
    EXPECT_EQ(ninja->depth, 999);
    EXPECT_EQ(ninja->mDelay, 10);
    EXPECT_GE(ninja->windupMoveSpd, 1.3);
    // The upper bound is strict: the random part may come close to its limit but not reach it.
    EXPECT_LT(ninja->windupMoveSpd, 1.5);

    std::set<double> ranges;
    // Thirty spawns are enough to see more than one range in practice. A single value throughout
    // would mean that the range is fixed, not drawn.
    for (int i = 0; i < 30; ++i) {
        game::Enemy* b = r.spawn("enemyBazooka", -400, 10 * i);
        EXPECT_TRUE(b->traits().range == 900 || b->traits().range == 964 || b->traits().range == 1028 || b->traits().range == 1092) << b->traits().range;
        EXPECT_EQ(b->appearance().legSprite, -1);
        EXPECT_EQ(b->timer[1], 60);
        ranges.insert(b->traits().range);
    }
    EXPECT_GT(ranges.size(), 1u);

    game::Enemy* hog = r.spawn("enemyHedgehog", 0, 400);
    // The contact box is an entity of its own, held by handle, so the test asks the world whether
    // it exists.
    EXPECT_TRUE(r.world().exists(hog->hitbox));
    EXPECT_TRUE(hog->holdings().isThrowable);
}

// The draws of a set-up come in a fixed order, so a seeded run replays.
TEST(EnemySetup, DrawsInTheRowsOrder) {
    Field r;
    r.quiet();
    // The wave number and the wave's figures are separate fields. They are set together so that
    // the growth per wave and the speed factor both belong to wave 3.
    r.lc->wave = 3;
    r.lc->waveInfo = game::WaveInfo(3);
    const double factor = r.lc->waveInfo.enemySpeed;
    // Creates an enemy without setting it up, so that the generator can be copied right before the
    // set-up makes its draws.
    auto fresh = [&](const char* kind) {
        eng::Handle h = game::SpawnObjectAtLevel(r.lc->current, 0, kind);
        return r.world().get<game::Enemy>(h);
    };
    {
        // The zombie: its speed, then its scale, then its look.
        game::Enemy* z = fresh("EnemyZombie");
        ASSERT_NE(z, nullptr);
        // A copy by value repeats the coming numbers without moving the global generator. Drawing
        // from it in the expected order gives the expected enemy; a swapped or added draw in the
        // set-up would give other values.
        eng::Rng copy = eng::GlobalRng();
        game::EnemySetup(*z, "enemyZombie");
        // With a random part of 0.25 and the factor 0.9 this is (1.5 + 0.25 + 0.3) x 0.9 = 1.845.
        const double speed = (1.5 + copy.real(0.5) + 0.1 * 3) * factor;
        // integer(2) includes its upper end, so it yields 0, 1 or 2, one index for each of the
        // three scales. In the same way integer(3) below covers four looks.
        const double scale = std::array{0.9, 0.95, 0.85}[size_t(copy.integer(2))];
        const char* looks[] = {"basic", "hobo", "police", "dude"};
        const std::string look = looks[copy.integer(3)];
        EXPECT_DOUBLE_EQ(z->hSpeedMax, speed);
        EXPECT_EQ(z->traits().scale, scale);
        EXPECT_EQ(z->traits().sprites[game::EnemySpriteSlot::Walk], game::EnemySprite("sprite_zombie_" + look));
        // Equal next numbers show that the set-up took exactly as many draws as the copy did. This
        // also advances both generators, so it comes last.
        EXPECT_EQ(eng::GlobalRng().next(), copy.next());
    }
    {
        // The bazooka: its speed, then its range.
        game::config().event = "none";
        game::Enemy* b = fresh("EnemyZombie");
        eng::Rng copy = eng::GlobalRng();
        game::EnemySetup(*b, "enemyBazooka");
        // Unlike the zombie's, this speed has no term for the wave; only the factor depends on it.
        const double speed = (2 + copy.real(0.5)) * factor;
        // The index runs from 0 to 3, which gives 900, 964, 1028 or 1092.
        const double range = 900 + 64 * double(copy.integer(3));
        EXPECT_DOUBLE_EQ(b->hSpeedMax, speed);
        EXPECT_EQ(b->traits().range, range);
        EXPECT_EQ(eng::GlobalRng().next(), copy.next());
    }
    {
        // A kind without draws takes none.
        game::Enemy* s = fresh("EnemyRig");
        // A random part of zero must not use up a number, or every later draw of a seeded run
        // would shift.
        eng::Rng copy = eng::GlobalRng();
        game::EnemySetup(*s, "enemyShark");
        EXPECT_EQ(eng::GlobalRng().next(), copy.next());
    }
}

TEST(EnemySetup, ZombieSpeedGrowsWithTheWaveAndItStartsBuried) {
    Field r;
    r.quiet();
    // One wave on each side of the change in the speed factor.
    for (int wave : {0, 5}) {
        r.lc->wave = wave;
        r.lc->waveInfo = game::WaveInfo(wave);
        // Both start beyond the possible speeds, so the first zombie replaces them.
        double lo = 99, hi = 0;
        for (int i = 0; i < 40; ++i) {
            game::Enemy* z = r.spawn("enemyZombie", 300 + i, 0);
            lo = std::min(lo, z->hSpeedMax);
            hi = std::max(hi, z->hSpeedMax);
            // A buried zombie is visible but static and shows its rising look, not its walk.
            EXPECT_TRUE(z->isStatic);
            EXPECT_TRUE(z->visible);
            EXPECT_EQ(z->sprite, z->traits().sprites[game::EnemySpriteSlot::Rise]);
            EXPECT_TRUE(z->traits().scale == 0.9 || z->traits().scale == 0.95 || z->traits().scale == 0.85);
            EXPECT_EQ(z->traits().size, z->traits().scale);
        }
        SCOPED_TRACE(wave);
        // 1.5 to 2.0 plus 0.1 a wave, times 0.9 before wave 5 and 1 from it.
        const double f = wave < 5 ? 0.9 : 1, base = 1.5 + 0.1 * wave;
        // This gives 1.35 to 1.8 in wave 0 and 2.0 to 2.5 in wave 5, the upper end left out.
        EXPECT_GE(lo, base * f);
        EXPECT_LT(hi, (base + 0.5) * f);
        // The spread shows that speeds are drawn for each zombie, not once for the wave.
        EXPECT_GT(hi - lo, 0.1);
    }
    // The other kinds change only by the factor.
    game::Enemy* shark = r.spawn("enemyShark", -300, 0);
    // The loop left the run in wave 5, where the factor is 1, so this is the row's plain speed.
    EXPECT_DOUBLE_EQ(shark->hSpeedMax, 2.5);
}

TEST(EnemySetup, WaveHealthNewPlayerDiscountDeveloperStopAndOnce) {
    Field r;
    r.quiet();
    // A new player's moving enemies at seven tenths; buried and rooted ones whole.
    game::Enemy* slime = r.spawn("enemySlime", 300, 0);
    // Spawned before veteran(), so the discount applies: 15 x 0.7 = 10.5. Only the current health
    // is cut; the maximum stays 15.
    EXPECT_DOUBLE_EQ(slime->hp, 10.5);
    EXPECT_DOUBLE_EQ(slime->hpMax, 15);
    EXPECT_DOUBLE_EQ(r.spawn("enemyZombie", 0, 300)->hp, 20);
    EXPECT_DOUBLE_EQ(r.spawn("enemyCactus", 0, -300)->hp, 80);

    // From here on the discount is gone, and the health figures show the growth by wave alone.
    r.veteran();
    r.lc->wave = 4;
    r.lc->waveInfo = game::WaveInfo(4);
    EXPECT_EQ(r.spawn("enemyShark", 300, 300)->hp, 44);
    EXPECT_EQ(r.spawn("enemyHog", 300, -300)->hp, 55);  // 50 x 1.1, exactly
    r.lc->wave = 7;
    r.lc->waveInfo = game::WaveInfo(7);
    // The catalogue's 3 has grown to 4 by wave 7. Growth by wave ends in a whole number, whereas
    // the discount above keeps its half.
    EXPECT_EQ(r.spawn("enemyShroomie", 300, 300)->hp, 4);

    // The flag is read while an enemy is set up, so it must be on before the spawn.
    game::config().devStopEnemies = true;
    EXPECT_EQ(r.spawn("enemyShark", -300, 300)->hSpeedMax, 0);
    // Switched off again so that the snowman below gets its normal speed; with 0 the check that
    // its speed is kept would prove little.
    game::config().devStopEnemies = false;

    // A second set-up changes nothing.
    game::Enemy* s = r.spawn("enemySnowman", -300, -300);
    const double speed = s->hSpeedMax;
    // The spawn already set the snowman up, so this call returns false and must leave it
    // untouched. Had the bat's row been applied, the enemy would be flying.
    EXPECT_FALSE(game::EnemySetup(*s, "enemyBat"));
    EXPECT_EQ(s->hSpeedMax, speed);
    EXPECT_FALSE(s->flying);
}

TEST(EnemySetup, FrameSpriteSlots) {
    Field r;
    r.quiet();
    game::Enemy* slime = r.spawn("enemySlime", 300, 0);
    const eng::SpriteId walk = slime->sprite;
    // A frame other than 0 makes a wrongful reset visible: asking for a look the kind lacks must
    // keep both the sprite and the frame.
    slime->spriteImage = 2.5;
    game::EnemySpriteSet(*slime, game::EnemySpriteSlot::Dead);  // a slime has no dead look
    EXPECT_EQ(slime->sprite, walk);
    EXPECT_DOUBLE_EQ(slime->spriteImage, 2.5);

    game::Enemy* shark = r.spawn("enemyShark", -300, 0);
    shark->spriteImage = 1.7;
    game::EnemySpriteSet(*shark, game::EnemySpriteSlot::Dead);
    EXPECT_EQ(shark->sprite, eng::SpriteFind("sprite_shark_dead"));
    // A look that exists replaces the sprite and starts from its first frame, so the 1.7 must be
    // gone.
    EXPECT_DOUBLE_EQ(shark->spriteImage, 0);

    game::Enemy* snow = r.spawn("enemySnowman", 0, 300);
    EXPECT_EQ(snow->traits().sprites[game::EnemySpriteSlot::Windup], eng::SpriteFind("sprite_snowman_windup"));
    EXPECT_EQ(snow->traits().sprites[game::EnemySpriteSlot::Strike], eng::SpriteFind("sprite_snowman_strike"));
}

}  // namespace

namespace {

// A row leaves a plain field at its default because every fresh enemy holds
// that value already; if a class default moves, the rows would start writing
// the old value over it. Fresh enemies of every object kind, before set-up.
TEST(EnemySetupTable, PlainDefaultsAreWhatAFreshEnemyHolds) {
    Field r;
    r.quiet();
    // An empty initialiser leaves each field at the default that the row type declares, which is
    // what a table row gets for a field it does not name.
    const game::EnemySetupRow d{};
    // Created directly in the world, past the spawn functions, so that no set-up has written to
    // them yet.
    std::vector<game::Enemy*> fresh = {eng::W().create<game::EnemyRig>(0, 0), eng::W().create<game::EnemyZombie>(0, 0),
                                       eng::W().create<game::EnemyCustom>(0, 0)};
    for (game::Enemy* e : fresh) {
        SCOPED_TRACE(e->kindName());
        EXPECT_EQ(e->traits().accel, d.accel);
        EXPECT_EQ(e->traits().weight, d.weight);
        EXPECT_EQ(e->traits().xpDrops, d.xpDrops);
        EXPECT_EQ(e->traits().coinChance, d.coinChance);
        EXPECT_EQ(e->traits().boxBonusChance, d.boxBonusChance);
        EXPECT_EQ(e->flying, d.flying);
        EXPECT_EQ(e->actionDelay, d.actionDelay);
        EXPECT_EQ(e->traits().ranged, d.ranged);
        EXPECT_EQ(e->pursuit().minRange, d.minRange);
        EXPECT_EQ(e->traits().attackDist, d.attackDist);
        EXPECT_EQ(e->pursuit().attackRange, d.attackRange);
        EXPECT_EQ(e->traits().chargeToAttack, d.chargeToAttack);
        EXPECT_EQ(e->traits().doesBodyDamage, d.doesBodyDamage);
        EXPECT_EQ(e->defence().canBeKnocked, d.canBeKnocked);
        EXPECT_EQ(e->traits().kbRatio, d.kbRatio);
        EXPECT_EQ(e->traits().bodyWiggleMax, d.bodyWiggleMax);
        EXPECT_EQ(e->traits().deathAngle, d.deathAngle);
        EXPECT_EQ(e->traits().bleeds, d.bleeds);
        EXPECT_EQ(e->traits().baseFeetSpread, d.baseFeetSpread);
        EXPECT_EQ(e->traits().baseFeetDist, d.baseFeetDist);
        EXPECT_EQ(e->traits().bodyHeight, d.bodyHeight);
        // The hit box is part of the same agreement: its default width and height must match those
        // of the enemy classes.
        EXPECT_EQ(e->traits().hbWidth, d.hitBox.w);
        EXPECT_EQ(e->traits().hbHeight, d.hitBox.h);
    }
}

}  // namespace
