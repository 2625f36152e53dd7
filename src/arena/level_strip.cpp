// The side-view level strip: level maps, slot geometry, the slot pickers, the
// spawn check with its stage counts and the end of a side-view wave.
#include "arena/level_strip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arena/arena.h"
#include "arena/level_control.h"
#include "arena/level_objects.h"
#include "arena/mover.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "online/online.h"
#include "view/view.h"

namespace game {

using eng::Value;

namespace {

// The ends may come in either order; the swap keeps the span handed to the generator from going
// negative.
int IRange(int a, int b) {
    if (a > b) std::swap(a, b);
    return a + int(eng::GlobalRng().integer(int64_t(b - a)));
}

// Reads a number from a map that may not be a record, such as the -1 that LevelDataCurrent gives
// without a controller; then the fallback is returned.
double MapNum(const Value& map, std::string_view key, double fallback = 0) {
    return map.isRecord() ? map.get(key).num(fallback) : fallback;
}

double ModNum(std::string_view key, double fallback) {
    const Value& v = Mod(key);
    return v.isNumeric() ? v.num() : fallback;
}

// Undefined and a numeric -1 both mean that no pool is set; any other value counts as one.
bool UsesPool() {
    const Value& v = Mod("mSpawnPool");
    return !(v.isUndefined() || (v.isNumeric() && v.num() == -1));
}

// The strip's bounds on the controller and on the camera, from the current map.
void StripBounds(LevelControl& lc) {
    const double startx = MapNum(lc.current, "startx");
    lc.leftBound = startx;
    // Strips lie end to end, so this ends 10 px short of the next level's startx.
    lc.rightBound = startx + lc.levelLen - 10;
    if (CameraExists()) {
        Camera& cam = camera();
        cam.leftBound = lc.leftBound;
        cam.rightBound = lc.rightBound;
        // What walks the strip is held inside it (the side-view hero stops 64 px in from these).
        cam.gameLeft = lc.leftBound - 64;
        // The extra 64 px on each side cancels the hero's own 64 px stop, which lets him reach
        // leftBound and rightBound themselves.
        cam.gameRight = lc.rightBound + 64;
    }
}

// Every player stood at the map's first slot on its ground line, facing into the level.
void PlayersToLevel(LevelControl& lc) {
    const double floor = MapNum(lc.current, "floor", 690);
    // SpotToDistance reads the controller's current map, so that map must already be the new
    // level's when this runs.
    const double x = SpotToDistance(1);
    int i = 0;
    eng::W().each<Player>([&](Player& p) {
        // Each further player stands 96 px to the left of the one before: with slot 1 at x 500,
        // they stand at 500, 404 and 308.
        p.basex = p.x = x - 96 * i++;
        p.basey = p.y = floor;
        // Both speeds are cleared so that no movement from the old strip carries over.
        p.hSpeed = p.steerMut().thSpeed = 0;
        p.bdir = lc.current.get("dir").num(1);
        p.put(&Bookkeeping::level, lc.level);
    });
}

}  // namespace

// ---- Setting a strip up ----

bool LevelStripActive(const LevelControl& lc) { return lc.current.isRecord(); }

// Reuses the controller if there is one, else makes it. The steps depend on each other: setup
// settles levelLen, the map is measured from it, the bounds are read from the map, and the stage
// counts from the level. Unlike LevelStripGoTo, it does not place the players.
LevelControl& LevelStripStart(const std::string& biome, int level) {
    LevelControl* lc = levelControl();
    if (!lc) {
        lc = eng::W().create<LevelControl>(0, 0);
        lc->active = true;
        lc->spawnEnemies = true;
    }
    // A strip sets no arena up, even on a controller made for one this frame.
    lc->timer[0] = -1;
    lc->biome = biome;
    lc->startLevel = lc->level = level;
    LevelControlSetup(*lc);
    lc->current = LevelGenerate(*lc, level, biome);
    StripBounds(*lc);
    LevelControlSpawnUpdate(*lc);
    lc->stageClear = false;
    // Arms the first spawn check; LevelControlSpawn then rearms the same timer itself.
    lc->timer[2] = lc->spawnCheckSteps;
    return *lc;
}

// Does nothing unless a strip is already running.
void LevelStripGoTo(const std::string& biome, int level) {
    LevelControl* lc = levelControl();
    if (!lc || !LevelStripActive(*lc)) return;
    // A door that names no biome leads on in the one it stands in.
    if (!biome.empty()) lc->biome = biome;
    lc->level = level;
    Value map = lc->levels.at(size_t(std::max(0, level)));
    // A stored map is used again only if its biome still matches; otherwise a new one is generated
    // and becomes the current map.
    if (!map.isRecord() || map.get("biome").str() != lc->biome) map = LevelGenerate(*lc, level, lc->biome);
    lc->current = map;
    StripBounds(*lc);
    // Comes after the new map is current, since the players' places are worked out from it.
    PlayersToLevel(*lc);
    LevelControlSpawnUpdate(*lc);
    // With the flag down, the next time the stage is found empty counts as a fresh clear and ends
    // a wave.
    lc->stageClear = false;
    lc->lastEnemy = -1;
    lc->timer[2] = lc->spawnCheckSteps;
}

// ---- Level maps and geometry ----

Value LevelGenerate(LevelControl& lc, int level, const std::string& biome) {
    Log("GENERATE: " + std::to_string(level) + " " + biome);
    Value m = Value::record();
    m["dist"] = lc.levelLen;
    m["biome"] = biome;
    m["populated"] = false;
    m["size"] = 1;
    m["height"] = lc.levelHeight * 1;
    m["y"] = 0;
    m["floor"] = 690;
    m["level"] = level;
    m["dir"] = 1;
    // Counts the whole slots that fit between the paddings: a length of 2000 with padding 100 and
    // spawnDist 180 gives 1800 / 180 = 10.
    m["spawns"] = std::floor((lc.levelLen - 2 * lc.padding) / lc.spawnDist);
    // With levelLen 2000 and push 0, level 3 starts at x 6000.
    m["startx"] = level * lc.levelLen + lc.push;
    lc.nextDist = lc.levelLen;
    lc.lastFloor = 0;
    lc.nextDir = 1;
    // A negative level is returned but not stored, because the cast to size_t would turn it into a
    // huge index.
    if (level >= 0) lc.levels[size_t(level)] = m;
    lc.generated += 1;
    return m;
}

void LevelControlSetup(LevelControl& lc) {
    if (lc.singleFloor) {
        // A single floor takes its length from its height, so this must run before LevelGenerate
        // measures slots and startx from levelLen.
        lc.levelLen = 11 * lc.levelHeight;
        lc.nextDist = lc.generateatx = lc.levelLen;
        lc.padding = 0;
    }
    // Provisional bounds: LevelStripStart replaces them through StripBounds once a map exists.
    lc.leftBound = lc.nextStart;
    lc.rightBound = lc.levelLen - 10;
    lc.nextDist = lc.levelLen;
}

Value LevelDataCurrent() {
    LevelControl* lc = levelControl();
    return lc ? lc->current : Value(-1);
}

int LevelSpawnCount() {
    LevelControl* lc = levelControl();
    return lc ? int(MapNum(lc->current, "spawns")) : 0;
}

// The inverse of SpotToDistance, left fractional: with startx 2000 and spawnDist 200, x 2500 is
// slot 2.5. The zero check guards the division.
double LevelSpotFromDist(const LevelControl& lc, double x) {
    if (!lc.current.isRecord() || lc.spawnDist == 0) return 0;
    return (x - MapNum(lc.current, "startx")) / lc.spawnDist;
}

double SpotFromDist(double x) {
    LevelControl* lc = levelControl();
    return lc ? LevelSpotFromDist(*lc, x) : 0;
}

// Slots may be fractional or lie off the strip: slot -1 is one spacing to the left of startx.
double SpotToDistance(double slot) {
    LevelControl* lc = levelControl();
    if (!lc) return 0;
    return MapNum(lc->current, "startx") + slot * lc->spawnDist;
}

// Ties a character to a map's ceiling, ground, direction and level. LevelSpawnAtSlot relies on the
// ground set here when it places the enemy.
void LevelDataInject(Character& c, const Value& map) {
    if (!map.isRecord()) return;
    c.traitsMut().ceiling = MapNum(map, "y") - MapNum(map, "height");
    c.ground = MapNum(map, "floor");
    c.steerMut().ldir = MapNum(map, "dir", 1);
    c.put(&Bookkeeping::level, int(MapNum(map, "level")));
    if (c.is<Enemy>()) static_cast<Enemy&>(c).tuningMut().biome = map.get("biome").strOr("forest");
}

// Marks and counts a map once; a second call on a marked map changes nothing. It places no objects
// itself.
void PopulateLevel(LevelControl& lc, Value& map) {
    if (!map.isRecord() || map.get("populated").truthy()) return;
    map["populated"] = true;
    lc.populated += 1;
}

void LevelRetile(LevelControl& lc) { lc.tiled = false; }

// ---- Slot pickers ----

double SpawnSpotPush(double spot, double from, double by) { return spot >= from ? spot + by : spot - by; }

// Draws a slot at most three times to keep clear of the one entity of this kind; the third draw
// stands even if it is near. With no such entity, or several, the first draw stands. So it does in
// a narrow range: at spawnDist 200 and dist 400, slots 1 to 4 span 600, which is not over 1.5 *
// 400.
int SpawnSpotAvoiding(const LevelControl& lc, int from, int to, eng::KindId kind, double dist) {
    if (from > to) std::swap(from, to);
    int spot = IRange(from, to);
    eng::World& w = eng::W();
    if (w.countKind(kind) != 1 || (to - from) * lc.spawnDist <= 1.5 * dist) return spot;
    const eng::Entity* one = w.firstKind(kind);
    for (int draw = 1; draw < 3 && std::abs(one->x - SpotToDistance(spot)) < dist; ++draw) spot = IRange(from, to);
    return spot;
}

// Like SpawnSpotAvoiding, but keeps away from every living enemy with this ID, however many there
// are.
int SpawnSpotAvoidingEnemy(const LevelControl& lc, int from, int to, const std::string& enemyId, double dist) {
    if (from > to) std::swap(from, to);
    int spot = IRange(from, to);
    if ((to - from) * lc.spawnDist <= 1.5 * dist) return spot;
    auto near = [&](int s) {
        const double sx = SpotToDistance(s);
        bool found = false;
        eng::W().each<Enemy>([&](Enemy& e) {
            if (!found && !e.dead && e.ID == enemyId && std::abs(e.x - sx) < dist) found = true;
        });
        return found;
    };
    // Counting starts at 1 because the first draw was made above.
    for (int draw = 1; draw < 3 && near(spot); ++draw) spot = IRange(from, to);
    return spot;
}

// ---- Spawning on the strip ----

eng::Handle LevelSpawnAtSlot(LevelControl& lc, const Value& map, double slot, const std::string& enemyId) {
    // SpawnEnemy gets the whole slot, while the position below keeps the fraction: slot 2.5 is
    // passed as 2 but stands at 2.5.
    eng::Handle h = SpawnEnemy(map, int(std::floor(slot)), enemyId);
    Enemy* e = eng::W().get<Enemy>(h);
    if (!e) return {};
    LevelDataInject(*e, map);
    // Made at the origin like every level entity; here it goes to its slot.
    e->x = e->basex = MapNum(map, "startx") + slot * lc.spawnDist;
    e->y = e->basey = e->ground;
    MoverConnect(*e, e->mover);
    return h;
}

// Fills slots from `from` to `to`, both included, in the direction of step's sign. A zero step
// would never finish, hence the check. These enemies are not taken off stageEnemyCount.
void LevelSpawnEnemies(LevelControl& lc, const Value& map, int from, int to, int step) {
    if (!map.isRecord() || step == 0) return;
    // What a level is furnished with before its stage starts: the common kinds of its biome.
    const std::string biome = map.get("biome").strOr("forest");
    Value candidates = Value::array({"enemyZombie", "enemyZombieBomber", "enemyBazooka"});
    if (biome == "snow") candidates.push("enemyBunnySword");
    if (biome == "dungeon") candidates.push("enemySkeletonSmallr");
    if (biome == "forest") candidates.push("enemyWoodie");
    const int spawns = int(MapNum(map, "spawns"));
    for (int s = from; step > 0 ? s <= to : s >= to; s += step) {
        // A map running the other way is mirrored: with 10 spawns, slot 3 becomes 7.
        const int slot = MapNum(map, "dir", 1) == -1 ? spawns - s : s;
        const Value id = ChooseEnemyNot(candidates, lc.lastEnemy);
        LevelSpawnAtSlot(lc, map, slot, id.str());
        lc.lastEnemy = id;
        lc.spawned += 1;
    }
}

// One spawn check: weighs the living enemies on both sides of the player, ends the wave if the
// stage is empty, then spawns at most one enemy. It returns false, without rearming timer[2], when
// online or without a player; every other way out rearms it and returns true.
bool LevelControlSpawn(LevelControl& lc, bool storyCall) {
    lc.leftWeight = lc.rightWeight = 0;
    lc.enemyCount = 0;
    lc.enemyValue = 0;
    eng::World& w = eng::W();
    const Player* player = w.first<Player>();
    if (IsOnlineGame()) return false;
    if (!player) {
        Log("No players...");
        return false;
    }
    const double px = player->basex;
    w.each<Enemy>([&](Enemy& e) {
        // Corpses and body parts must not count, or they would keep the stage from clearing.
        if (e.dead || e.holdings().bodyPart) return;
        if (e.basex > px) lc.rightWeight += e.traits().value;
        else lc.leftWeight += e.traits().value;
        lc.enemyCount += 1;
        lc.enemyValue += e.traits().value;
    });
    const bool wasClear = lc.stageClear;
    lc.stageClear = lc.enemyCount == 0 && lc.stageEnemyCount <= 0;
    // The stage's last enemy down ends the wave.
    if (lc.stageClear && !wasClear) LevelWaveEnded(lc);
    // Worked out after LevelWaveEnded, which may have just set spawnHold.
    const bool hold = GamePaused() || lc.firstLevelHold || (ConfigExists() && !config().spawn) || lc.spawnHold;
    if (hold) {
        lc.timer[2] = lc.spawnCheckSteps;
        return true;
    }
    // An NPC standing on the strip holds the spawner while it is active (a
    // story zone brings its own enemies past it). NPCs are not counted as
    // enemies: that would block their own offers.
    if (!storyCall) {
        bool npcHold = false;
        w.each<Npc>([&](Npc& n) { npcHold = npcHold || (n.active && n.spawnHold); });
        if (npcHold) {
            lc.timer[2] = lc.spawnCheckSteps;
            return true;
        }
    }
    // Points to the lighter side: weights of 6 on the right and 2 on the left give -1. A tie gives
    // 1.
    lc.spawnSide = lc.rightWeight > lc.leftWeight ? -1 : 1;
    // The cap is checked before the new enemy's value is added, so it can be overshot: with
    // maxSpawned 5 and 4 on the field, an enemy worth 3 still comes and makes 7.
    if (lc.spawnHoldTimer == 0 && lc.enemyValue < lc.maxSpawned &&
        (lc.stageEnemyCount > 0 || lc.unlimitedWaveSpawns)) {
        const std::string id = EnemyChooseToSpawn(lc);
        if (!id.empty()) {
            const double slot = EnemySpawnLocation(lc, id);
            if (Enemy* e = w.get<Enemy>(LevelSpawnAtSlot(lc, lc.current, slot, id))) {
                lc.lastZid = id;
                lc.lastValue = e->traits().value;
                lc.spawned += 1;
            }
        }
        // A due spawn uses up one of the stage's enemies, made or not, so a
        // stage always runs out.
        lc.stageEnemyCount -= 1;
    } else if (lc.stageEnemyCount == 0 && lc.enemyCount == 1) {
        // With nobody left to come, the last enemy takes fright once it is below half its health.
        w.each<Enemy>([&](Enemy& e) {
            if (!e.dead && !e.holdings().bodyPart && e.pursuit().canGetScared && !e.pursuit().isScared &&
                e.hp < e.hpMax / 2)
                e.pursuitMut().isScared = true;
        });
    }
    // Unlimited spawning keeps subtracting at zero, so the count is brought back from -1.
    if (lc.stageEnemyCount < 0) lc.stageEnemyCount = 0;
    lc.timer[2] = lc.spawnCheckSteps;
    lc.checkCount += 1;
    return true;
}

void LevelControlSpawnUpdate(LevelControl& lc) {
    // Growth starts after level 2, and the max stops level 1 from falling below the base. With
    // base 4 and 0.5 per stage, level 5 gives 4 + floor(1.5) = 5.
    lc.maxSpawned = lc.maxSpawnedBase + std::max(0.0, std::floor((lc.level - 2) * lc.maxSpawnedPerStage));
    // Growth here counts from level 1: base 6 and 1.5 per stage give 6 + 3 = 9 at level 3.
    lc.stageEnemyCount = lc.enemyCountBase + std::max(0.0, std::floor((lc.level - 1) * lc.enemyCountPerStage));
}

void LevelWaveEnded(LevelControl& lc) {
    lc.waves += 1;
    if (Mod("mLoopLevel").truthy()) {
        lc.stageEnemyCount = lc.enemyCountBase;
        lc.maxSpawnedPerStage += 0.5;
    } else if (lc.endless) {
        // The story's zone end marker is not built yet: the strip only stops.
        lc.spawnHold = true;
    } else if (GameMode("modeZombieArena")) {
        lc.waves += 1;
        if (lc.waves % 2 == 1) {
            const int spawns = int(MapNum(lc.current, "spawns"));
            // Both choices lie outside the numbered slots: with 10 spawns, -1 or 11.
            const double slot = RandInt(1) == 0 ? -1 : spawns + 1;
            if (Enemy* e = eng::W().get<Enemy>(LevelSpawnAtSlot(lc, lc.current, slot, "enemyRig"))) {
                e->state = CharState::Fight;
                e->isAngry = true;
                e->tuningMut().scaleHp = false;
                e->enemyTraitsMut().hpBase = 30;
                e->hp = e->hpMax = 30;
            }
        } else {
            lc.spawnHold = true;
            // The shop stands at the middle slot, rounded down: 11 spawns give slot 5.
            NpcSpawnWeaponShop(lc.current, std::floor(MapNum(lc.current, "spawns") / 2));
        }
        LevelControlSpawnUpdate(lc);
    }
    if (Mod("mId").str() == "zun_blast") {
        // LevelControlSpawn spawns nothing until this is back at zero.
        lc.spawnHoldTimer = 200;
        PopUnlock(_s("label_wave_x_cleared", lc.waves - 1));
        CameraShake(30);
        // At least 1, since it divides the wave count below.
        const int every = std::max(1, int(ModNum("mWavesInLevel", 2)));
        if (ModNum("mBiomeSelect", 2) == 0 && lc.waves % every == 0) CameraShake(40);
    }
    if (UsesPool()) EnemyPoolUpdate(lc);
}

void LevelUp(Character& c) {
    PopLevelUp(c);
    // The cast is valid only for players, so other characters skip this reset.
    if (c.is<Player>()) static_cast<Player&>(c).pwscale = 0;
    c.god = 120;
    StatInc("leveledUp");
}

}  // namespace game
