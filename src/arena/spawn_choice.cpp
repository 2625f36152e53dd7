// Spawn choice for the side-view strip: which enemy comes next, at which slot
// it comes in, and the enemy pool that grows harder with the waves cleared.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "arena/arena.h"
#include "arena/level_control.h"
#include "arena/level_strip.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

using eng::Value;

namespace {

// One entry by the shared pool: the two ends of three or more come half as often.
std::string Pick(std::initializer_list<const char*> ids) {
    // The list must not be empty. An id written twice takes two places in the draw, which is how
    // the tables below make some enemies more common.
    return *(ids.begin() + RandInt(int(ids.size()) - 1));
}

double PickNum(std::initializer_list<double> v) { return *(v.begin() + RandInt(int(v.size()) - 1)); }

// A whole number from a to b, either way round.
int IRange(int a, int b) {
    // The swap keeps the span passed to the generator from being negative, so callers may give the
    // ends in either order, as the bazooka's slot does.
    if (a > b) std::swap(a, b);
    return a + int(eng::GlobalRng().integer(int64_t(b - a)));
}

// The first id of a list, taken off it; "" when the list is empty or none.
std::string TakeFirst(Value& list) {
    // The list is used up by this: each call shortens the caller's own array by one. The first
    // entry is copied out before the erase, which would otherwise destroy it.
    if (!list.isArray() || list.size() == 0) return "";
    Value first = list.at(0);
    list.arr().erase(list.arr().begin());
    return first.strOr("");
}

double ModNum(std::string_view key, double fallback) {
    const Value& v = Mod(key);
    return v.isNumeric() ? v.num() : fallback;
}

// The pool is off when the mod value is undefined or -1; any other value, 0 included, turns it on.
bool UsesPool() {
    const Value& v = Mod("mSpawnPool");
    return !(v.isUndefined() || (v.isNumeric() && v.num() == -1));
}

std::string ByBiomeWhileRecording(const std::string& biome) {
    if (biome == "forest")
        return Pick({"enemyZombie", "enemyWoodie", "enemyZombieBomber", "enemyBazooka", "enemyZombie", "enemyNinja"});
    if (biome == "snow")
        return Pick({"enemySnowman", "enemyBunnySword", "enemyChristmasTree", "enemyBazooka", "enemySnowman",
                     "enemyBunnySword", "enemyZombie"});
    if (biome == "dungeon")
        return Pick({"enemySpider", "enemyBoneThrower", "enemySkeletonSmallr", "enemyZombieBomber", "enemyZombie",
                     "enemySkeletonSmallr"});
    return "";
}

// The tests run upward, so each band starts where the one before it ended: in the forest, level 4
// fails "level <= 3" and lands in the 4 to 5 band. In the snow, levels from 4 on alternate between
// an even and an odd table. An unlisted biome gives an empty id.
std::string ByBiomeAndLevel(const std::string& biome, int level) {
    if (biome == "snow") {
        if (level < 4) return Pick({"enemyZombie", "enemyZombie", "enemyBunnySword", "enemyBazooka"});
        if (level % 2 == 0) return Pick({"enemyBunnySword", "enemySnowman", "enemySnowball", "enemyZombie"});
        return Pick({"enemySnowman", "enemySnowball", "enemyChristmasTree", "enemyBazooka", "enemyZombieBomber",
                     "enemyZombie", "enemyPlanePilot"});
    }
    if (biome == "dungeon") {
        if (level < 3)
            return Pick({"enemySkeletonSmallr", "enemyZombie", "enemyBazooka", "enemyZombieBomber", "enemyZombie",
                         "enemyZombie"});
        if (level <= 7)
            return Pick({"enemySkeletonSmallr", "enemyBoneThrower", "enemyZombieBomber", "enemySpider", "enemyBat",
                         "enemyBikeRider"});
        return Pick({"enemyRig", "enemySpider", "enemyBoneThrower", "enemySkeletonSmallr", "enemyZombieBomber",
                     "enemyBat", "enemyBikeRider"});
    }
    if (biome == "forest") {
        if (level < 2) return Pick({"enemyZombieBomber", "enemyZombie", "enemyZombie"});
        if (level <= 3)
            return Pick({"enemyZombie", "enemyHedgehog", "enemyBazooka", "enemyZombie", "enemyZombie", "enemyBazooka",
                         "enemyNinja", "enemyPlanePilot"});
        if (level <= 5)
            return Pick({"enemyZombie", "enemyWoodie", "enemyZombieBomber", "enemyBazooka", "enemyZombie",
                         "enemyPlanePilot", "enemyShroomie", "enemyNinja"});
        if (level <= 7)
            return Pick({"enemyZombie", "enemyNinja", "enemyZombieBomber", "enemyBazooka", "enemyZombie",
                         "enemyBoneThrower"});
        if (level <= 9)
            return Pick({"enemyZombie", "enemyNinja", "enemyZombie", "enemyZombieBomber", "enemyHedgehog",
                         "enemyPlanePilot"});
        if (level <= 11)
            return Pick({"enemyZombie", "enemyWoodie", "enemyZombie", "enemyHedgehog", "enemyBazooka", "enemyHog",
                         "enemyShroomie"});
        return Pick({"enemyZombie", "enemyWoodie", "enemyHedgehog", "enemyNinja", "enemyZombie", "enemyZombie",
                     "enemyZombieBomber", "enemyBazooka", "enemyBazooka", "enemyHog", "enemyPlanePilot",
                     "enemyShroomie", "enemyBoneThrower"});
    }
    return "";
}

}  // namespace

Value ChooseEnemyNot(const Value& list, const Value& excluded) { return RandFromList(list, excluded); }

void EnemyPoolFill(Value& list, std::initializer_list<const char*> ids) {
    list = Value::array();
    for (const char* id : ids) list.push(id);
}

// The order of the tests is the priority. Any spawnType but "legacy" looks only at enemySet; the
// legacy path tries the mod's pool, then the recording table, enemySet, the boss, the low-value
// pick and last the biome table. An empty string means there is nothing to spawn.
std::string EnemyChooseToSpawn(LevelControl& lc) {
    if (lc.spawnType != "legacy") {
        if (!lc.enemySet.isArray()) return "";
        // "set" consumes its list, so once every entry has been taken it yields empty ids.
        if (lc.spawnType == "set") return TakeFirst(lc.enemySet);
        if (lc.spawnType == "loop") return ListLoop(lc.enemySet).strOr("");
        if (lc.spawnType == "random") return RandFromList(lc.enemySet, lc.lastZid).strOr("");
        return "";
    }
    // With the pool on, an exhausted pool gives an empty id and does not fall through to the
    // choices below.
    if (UsesPool()) return TakeFirst(lc.enemyPool);
    // Config's forced spawn and test boss hold no id in this build, so neither
    // ever replaces the choice below.
    if (ConfigExists() && config().rec) return ByBiomeWhileRecording(lc.biome);
    if (lc.enemySet.isArray()) return RandFromList(lc.enemySet, lc.lastZid).strOr("");
    // True at levels 9, 19, 29 and so on. The level > 0 test keeps out -1, where the remainder
    // would also be 0.
    if (lc.level > 0 && (lc.level + 1) % 10 == 0) {
        const std::string boss = Pick({"bossPumpkin", "bossStomper"});
        // The boss comes alone.
        lc.stageEnemyCount = 0;
        lc.enemyValue = 100;
        return boss;
    }
    if (lc.lastValue > 2 && lc.enemyValue < 10) return Pick({"enemyZombie", "enemyBazooka", "enemyZombieBomber"});
    return ByBiomeAndLevel(lc.biome, lc.level);
}

// Difficulty is waves divided by step, rounded down and capped: with the defaults of 3 and 3,
// waves 0 to 2 give 0, wave 7 gives 2, and wave 9 onward stays at 3. Holding step at 1 or more
// rules out a division by zero.
void EnemyPoolUpdate(LevelControl& lc) {
    const double step = std::max(1.0, ModNum("mDifficultyIncrease", 3));
    const int d = std::min(int(lc.waves / step), int(ModNum("mDifficultyLevels", 3)));
    Log("EnemyPoolUpdate(); Difficulty: " + std::to_string(d) + " wave: " + std::to_string(lc.waves));
    // Builds a record from difficulty to how many enemies to draw. Zero counts for 1 and 2 leave
    // their key out, so counts(4, 3, 0) asks for four of difficulty 0 and three of difficulty 1.
    auto counts = [](double d0, double d1, double d2) {
        Value m = Value::record();
        m["0"] = d0;
        if (d1 > 0) m["1"] = d1;
        if (d2 > 0) m["2"] = d2;
        return m;
    };
    Value pool;
    switch (d) {
        case 0:
            EnemyPoolFill(pool, {"enemyZombie", "enemyZombieBomber", "enemyZombie", "enemyZombie", "enemyBazooka"});
            break;
        case 1: pool = EnemyPoolCreateRandom(lc, lc.biome, counts(4, 3, 0)); break;
        case 2: pool = EnemyPoolCreateRandom(lc, "levelAll", counts(PickNum({3, 4}), 4, 1)); break;
        case 3: pool = EnemyPoolCreateRandom(lc, "levelAll", counts(PickNum({2, 3, 4}), 5, 2)); break;
        // Reached only when mDifficultyLevels is raised to 4 or more, as the default cap is 3.
        case 4:
            pool = EnemyPoolCreateRandom(lc, "levelAll", counts(PickNum({3, 4}), PickNum({5, 6}), PickNum({3, 4})));
            break;
        // For a difficulty outside 0 to 4 the function leaves here, and lc.enemyPool stays as it
        // was.
        default: return;
    }
    // The new pool replaces the old one, so entries not yet spawned are dropped.
    lc.enemyPool = Value::array();
    for (const Value& id : pool.arr()) lc.enemyPool.push(id);
}

Value EnemyPoolCreateRandom(LevelControl& lc, const std::string& biome, const Value& difficulties) {
    Log("EnemyPoolCreateRandom()");
    Value out = Value::array();
    for (const auto& [key, count] : difficulties.rec()) {
        // Keys must be text that starts with a whole number, since std::stoi throws on anything
        // else.
        const int difficulty = std::stoi(key);
        for (int i = 0; i < count.integer(); ++i) {
            // Every draw searches the whole roster anew, so one id can come up several times. A
            // draw without a match is skipped, which leaves the pool shorter than the counts asked
            // for.
            const std::string id = EnemyFind(lc, biome, difficulty);
            if (!id.empty()) out.push(id);
        }
    }
    return out;
}

std::string EnemyFind(LevelControl& lc, const std::string& biome, int difficulty) {
    // Shuffling lc.enemies in place is what makes the first match below a random one; the roster's
    // order does not survive the call.
    Shuffle(lc.enemies);
    for (const Value& r : lc.enemies.arr()) {
        if (r.get("enemyKeyDifficulty").integer(-1) != difficulty) continue;
        const std::string& b = r.get("enemyKeyBiome").str();
        // Tested before the wildcards, so an enemy marked "none" stays out even when "levelAll" is
        // asked for.
        if (b == "none") continue;
        // "levelAll" works both ways: on the enemy it fits any biome asked for, and as the request
        // it accepts any enemy not marked "none".
        if (b == "levelAll" || b == biome || biome == "levelAll") return r.get("enemyID").str();
    }
    return "";
}

// The result is a slot number along the strip, not a pixel position; slotOf turns pixels into
// slots. Without a map record it is 0.
double EnemySpawnLocation(LevelControl& lc, const std::string& id) {
    const Value map = lc.current;
    if (!map.isRecord()) return 0;
    const double sd = lc.spawnDist > 0 ? lc.spawnDist : 256;
    auto slotOf = [&](double x) { return LevelSpotFromDist(lc, x); };
    const Player* player = eng::W().first<Player>();
    const double px = player ? player->basex : 0;
    // Stands in for the view when there is no camera: 1280 px wide, starting at 0.
    double vl = 0, vr = 1280, vw = 1280;
    if (CameraExists()) {
        vl = camera().vLeft;
        vr = camera().vRight;
        vw = camera().vWidth;
    }
    // P is the player's slot, L and R the view's edges, Cm its middle, and BL and BR the level's
    // bounds, the left one moved out by half a view.
    const int P = int(std::floor(slotOf(px)));
    const int L = int(std::floor(slotOf(vl))), R = int(std::floor(slotOf(vr)));
    const int Cm = int(std::floor(slotOf((vl + vr) / 2)));
    const int BL = int(std::floor(slotOf(lc.leftBound - vw / 2)));
    const int BR = int(std::floor(slotOf(lc.rightBound)));
    // The view edge on the spawning side: left for a spawnSide of -1, right for any other value.
    const int Pf = lc.spawnSide == -1 ? L : R;
    const int LL = BL - 1, RL = BR + 1;
    // Keeps a pushed slot within one slot outside the bounds. std::clamp needs LL to be no greater
    // than RL.
    auto held = [&](double s) { return std::clamp(s, double(LL), double(RL)); };

    if (id == "enemyPlanePilot") return PickNum({double(LL), double(RL)});
    // The lower end follows the view's left edge once that has passed the left bound, while the
    // upper end stays tied to the level.
    if (id == "enemySpider") return SpawnSpotAvoidingEnemy(lc, std::max(BL, L) + 2, BR - 2, id, sd);
    if (id == "enemyBat") return SpawnSpotAvoidingEnemy(lc, BL + 2, BR - 2, id, 2 * sd);
    if (id == "enemyZombie") return SpawnSpotAvoiding(lc, L + 1, R - 1, Player::StaticKind(), 2 * sd);
    if (id == "enemyBazooka") return SpawnSpotPush(IRange(P, Pf), P, PickNum({3, 4, 5}));
    // One of the seven slots from three left of the player to three right, not held to the bounds.
    if (id == "enemyNinja") return IRange(P - 3, P + 3);
    if (id == "enemyShroomie" || id == "enemyBoneThrower")
        return SpawnSpotPush(PickNum({double(L), double(R)}), Cm, PickNum({0, 1, 2}));
    if (id == "bossStomper" || id == "enemyRig" || id == "enemyHog" || id == "enemySnowball" ||
        id == "enemyChristmasTree" || id == "enemySnowman")
        return held(SpawnSpotPush(Pf, P, PickNum({3, 4})));
    if (id == "enemyZombieBomber" || id == "enemyHedgehog" || id == "enemyWoodie")
        return held(SpawnSpotPush(Pf, P, PickNum({0, 1})));
    // Ids without a rule of their own may come in anywhere from LL to RL, both ends included.
    return IRange(LL, RL);
}

}  // namespace game
