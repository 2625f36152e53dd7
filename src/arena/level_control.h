#pragma once
// The run controller: one per run, removed with the scene. It sets the arena
// up one frame after its creation, ticks a one-second play clock, runs the
// spawn check of the waves and ends the run after the hero's death.
#include <string>
#include <vector>

#include "engine/entity.h"
#include "engine/handle.h"
#include "engine/value.h"

namespace game {

// One wave's spawn rules, drawn once when the wave begins.
struct WaveInfo {
    WaveInfo() = default;
    explicit WaveInfo(int index);

    int index = 0;
    std::vector<std::string> pool;  // picked with equal weight per entry
    std::vector<std::string> bigs;
    int bigFreq = 10;  // every bigFreq-th pick of the wave also brings a big one
    int spawns = 0;    // picks made so far
    double xpRatio = 0.8;
    double enemySpeed = 0.9;
    double hpBonus = 1;
};

class LevelControl : public eng::Entity {
    SURVIVOR_KIND(LevelControl, eng::Entity)
public:
    LevelControl();

    // Wave arena
    int wave = 0;
    WaveInfo waveInfo{0};
    int nextWaveSpawns = 5;
    int spawnBreak = 3;
    int maxEnemiesInArena = 12;
    int enemySectors = 8;
    double sectorAngle = 45;
    std::vector<int> enemyCounts = std::vector<int>(8, 0);
    std::vector<int> emptySectors;
    int enemyCount = 0;
    bool spawnEnemies = true;
    bool active = false;  // hides Entity::active(): the spawn check runs only while set
    int spawnCheckSteps = 60;

    // Run state others read or write
    bool firstLevelHold = false;
    int points = 0;
    int endGameIn = 0;
    int timeSinceHpDrop = 0;
    bool clothingPointCheck = true;
    bool learnedTheControls = false;
    double ground = 0;
    eng::Value enemies = eng::Value::array();  // the EnemyRecord list
    eng::Value enemyPool = eng::Value::array();

    // Level strip and side-view spawner (the arena leaves them as made)
    double padding = 512, levelHeight = 256, spawnDist = 256, levelLen = 10240;
    double nextStart = 0, nextDist = 10240, generateatx = 0, nextDir = 1, lastFloor = 0, push = 0;
    bool singleFloor = false;
    eng::Value current = -1;  // the level map; -1 in the arena
    eng::Value levels = eng::Value::array({-1, -1});
    int generated = 0, populated = 0, startLevel = 0, level = 0;
    bool stageClear = false;
    std::string biome = "forest";
    eng::Value enemySet = -1;
    std::string spawnType = "legacy";
    eng::Value spawnMap;
    bool storyMode = false, endless = false;
    eng::Value lastEnemy = -1;
    int spawned = 0;
    double enemyValue = 0, lastValue = 0;
    eng::Value lastZid = 0;  // the id of the last enemy the spawn check made
    int waves = 0;
    int spawnSide = 1;
    bool spawnHold = false;
    int spawnHoldTimer = 0, checkCount = 0;
    double maxSpawnedBase = 3, maxSpawnedPerStage = 0.4, enemyCountBase = 2, enemyCountPerStage = 1.5;
    bool unlimitedWaveSpawns = false;
    double maxSpawned = 3, stageEnemyCount = 2;
    double leftBound = 0, rightBound = 0;
    double leftWeight = 0, rightWeight = 0;  // value of the enemies left and right of the player
    bool tiled = false;

    void onCreate() override;
    void onTimer(int n) override;
    void onBeginStep() override;
};

LevelControl* levelControl();  // nullptr outside a run
// The run controller's fields for the state dump; null outside a run.
eng::Value LevelControlDump();

// Creates the player of `slot` at (x, y) on the field; no entity when the
// player kind cannot be made.
eng::Handle SpawnPlayer(int slot, double x, double y);
// Adds the local co-op players 1..count-1 on the slots after `firstSlot`, then
// rebuilds every player's buffs (run right after player 0 is placed).
void CoopSetup(int count, int firstSlot);

// The arena set-up, the one-second clock and the spawn check (run as the controller).
void LevelControlArenaSetup(LevelControl& lc);
void LevelControlClock(LevelControl& lc);
void SurvivorSpawn(LevelControl& lc);
// An empty operation of the controller's interface.
inline void LevelControlUpdate() {}

// Spawning. SpawnEnemy gives none for an id without a record.
eng::Handle SpawnEnemy(int slot = 0, const std::string& enemyId = "enemyZombie");
eng::Handle SpawnEnemy(const eng::Value& levelMap, int slot, const std::string& enemyId);
// An entity of the named kind at (0, 0) with the level fields set; none when
// the map is undefined or the kind cannot be made here.
eng::Handle SpawnObjectAtLevel(const eng::Value& levelMap, int slot, const std::string& kind);
eng::Handle SpawnObject(int slot, const std::string& kind);

}  // namespace game
