#pragma once
// The run controller: one per run, removed with the scene. For now it carries
// the run's fields only; the arena set-up, the play clock, waves and the
// end-of-run countdown arrive with the wave arena.
#include <string>
#include <vector>

#include "engine/entity.h"
#include "engine/value.h"

namespace game {

class LevelControl : public eng::Entity {
    SURVIVOR_KIND(LevelControl, eng::Entity)
public:
    bool firstLevelHold = false;
    bool active = false;
    bool spawnEnemies = false;
    int wave = 0;
    eng::Value waveInfo;
    int nextWaveSpawns = 5;
    int spawnBreak = 3;
    int maxEnemiesInArena = 12;
    int enemySectors = 8;
    double sectorAngle = 45;
    std::vector<int> enemyCounts = std::vector<int>(8, 0);
    std::vector<int> emptySectors;
    int enemyCount = 0;
    int points = 0;
    int endGameIn = -1;
    double ground = 0;
    double leftBound = 0, rightBound = 0;
    bool learnedTheControls = false;
    int timeSinceHpDrop = 0;
    bool clothingPointCheck = true;

    void onCreate() override;
    void onTimer(int n) override;
};

LevelControl* levelControl();  // nullptr outside a run

// Creates the player of `slot` at (x, y) on the field; no entity when the
// player kind cannot be made.
eng::Handle SpawnPlayer(int slot, double x, double y);

}  // namespace game
