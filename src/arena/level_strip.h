#pragma once
// The side-view level strip: level maps laid one after another, numbered
// spawn slots every spawnDist px, the side-view spawn check with its stage
// counts, the end of a side-view wave, and the spawn choice that fills the
// slots from the enemy pool. Everything runs on the run controller.
#include <initializer_list>
#include <string>

#include "engine/entity.h"
#include "engine/handle.h"
#include "engine/value.h"

namespace game {

class Character;
class LevelControl;

// ---- Setting a strip up ----

// Puts the controller on a level strip: the bounds, the level map of `level`
// in `biome` as the current one, the stage counts of that level and the
// side-view spawn check on its timer. A controller is made first when none
// exists; either way it sets no arena up. Returns the controller.
LevelControl& LevelStripStart(const std::string& biome, int level);
// Moves the strip on to `level` of `biome` (what a door leads to): a new
// current map, the stage counted afresh, the players stood at its first slot.
void LevelStripGoTo(const std::string& biome, int level);
// True while the controller plays a strip rather than the arena.
bool LevelStripActive(const LevelControl& lc);

// ---- Level maps and geometry ----

eng::Value LevelGenerate(LevelControl& lc, int level, const std::string& biome);
void LevelControlSetup(LevelControl& lc);
// The map of the level being played; -1 when none.
eng::Value LevelDataCurrent();
// Slots of the current map; 0 without one.
int LevelSpawnCount();
// The slot of x on the current map, not rounded (0 without a controller or map).
double LevelSpotFromDist(const LevelControl& lc, double x);
double SpotFromDist(double x);
// The x of a slot on the current map.
double SpotToDistance(double slot);
// The level map's geometry given to an entity standing on it.
void LevelDataInject(Character& c, const eng::Value& levelMap);
void PopulateLevel(LevelControl& lc, eng::Value& levelMap);
// Removes the strip's tile layer; the strip draws none yet, so it only clears the mark.
void LevelRetile(LevelControl& lc);

// ---- Slot pickers ----

// The spot moved `by` slots away from `from` (up when at or past it).
double SpawnSpotPush(double spot, double from, double by);
// A whole slot from `from` to `to`, drawn up to three times while the one
// entity of the kind stands within `dist` px of it.
int SpawnSpotAvoiding(const LevelControl& lc, int from, int to, eng::KindId kind, double dist);
// The same, avoiding every live enemy of that id.
int SpawnSpotAvoidingEnemy(const LevelControl& lc, int from, int to, const std::string& enemyId, double dist);

// ---- Spawning on the strip ----

// The side-view spawn check; false when it could not count (no player, online).
bool LevelControlSpawn(LevelControl& lc, bool storyCall = false);
void LevelControlSpawnUpdate(LevelControl& lc);
void LevelWaveEnded(LevelControl& lc);
// An enemy of the id made on the map's slot and stood at that slot's x on the
// map's ground line, its proxy connected; none when the id has no record.
eng::Handle LevelSpawnAtSlot(LevelControl& lc, const eng::Value& levelMap, double slot, const std::string& enemyId);
// Fills slots from..to by step, never the same kind twice running.
void LevelSpawnEnemies(LevelControl& lc, const eng::Value& levelMap, int from, int to, int step);
// The older level-up of a character: a pop, 120 frames of safety, a statistic.
void LevelUp(Character& c);

// ---- Spawn choice and enemy pools ----

// The next enemy id for the strip, or "" for none.
std::string EnemyChooseToSpawn(LevelControl& lc);
// The slot the enemy comes in at on the current strip.
double EnemySpawnLocation(LevelControl& lc, const std::string& enemyId);
void EnemyPoolUpdate(LevelControl& lc);
eng::Value EnemyPoolCreateRandom(LevelControl& lc, const std::string& biome, const eng::Value& difficulties);
// An id of that difficulty fitting the biome, or "" (reorders the record list).
std::string EnemyFind(LevelControl& lc, const std::string& biome, int difficulty);
void EnemyPoolFill(eng::Value& list, std::initializer_list<const char*> ids);
// A random element other than `excluded`; `excluded` itself when no element differs.
eng::Value ChooseEnemyNot(const eng::Value& list, const eng::Value& excluded);

}  // namespace game
