/*
 * Drives a run through timers. onCreate fills in the starting values and arms the countdowns, and
 * onTimer turns each one into a call that gets the controller by reference: timer 0 builds the
 * arena, timer 1 keeps play time, and timer 2 chooses between the strip's spawner and the wave
 * spawner. onBeginStep runs two frame countdowns, one of which ends the game. Order matters at
 * creation: onCreate leaves active false and RunControllerCreate raises it afterwards, which is
 * what lets the spawn check act. LevelControlDump copies the same fields into a record and changes
 * none.
 */
#include "arena/level_control.h"

#include "arena/arena.h"
#include "arena/enemy.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

LevelControl* levelControl() { return eng::W().first<LevelControl>(); }

eng::Value LevelControlDump() {
    using eng::Value;
    const LevelControl* lc = levelControl();
    if (!lc) return Value::null();
    Value lv = Value::record();
    lv["firstLevelHold"] = lc->firstLevelHold;
    lv["active"] = lc->active;
    lv["spawnEnemies"] = lc->spawnEnemies;
    lv["wave"] = lc->wave;
    // Waves count from zero, so wave 0 is shown as 1.
    lv["waveShown"] = lc->wave + 1;
    lv["points"] = lc->points;
    lv["nextWaveSpawns"] = lc->nextWaveSpawns;
    lv["spawnBreak"] = lc->spawnBreak;
    lv["maxEnemiesInArena"] = lc->maxEnemiesInArena;
    lv["enemyCount"] = lc->enemyCount;
    lv["spawnCheckSteps"] = lc->spawnCheckSteps;
    lv["endGameIn"] = lc->endGameIn;
    lv["timeSinceHpDrop"] = lc->timeSinceHpDrop;
    Value counts = Value::array();
    for (int c : lc->enemyCounts) counts.push(c);
    lv["enemyCounts"] = counts;
    Value empty = Value::array();
    for (int s : lc->emptySectors) empty.push(s);
    lv["emptySectors"] = empty;
    Value wi = Value::record();
    wi["index"] = lc->waveInfo.index;
    Value pool = Value::array(), bigs = Value::array();
    for (const auto& id : lc->waveInfo.pool) pool.push(id);
    for (const auto& id : lc->waveInfo.bigs) bigs.push(id);
    wi["pool"] = pool;
    wi["bigs"] = bigs;
    wi["bigFreq"] = lc->waveInfo.bigFreq;
    wi["spawns"] = lc->waveInfo.spawns;
    wi["xpRatio"] = lc->waveInfo.xpRatio;
    wi["enemySpeed"] = lc->waveInfo.enemySpeed;
    wi["hpBonus"] = lc->waveInfo.hpBonus;
    lv["waveInfo"] = wi;
    return lv;
}

void RunControllerCreate() {
    LevelControl* lc = eng::W().create<LevelControl>(0, 0);
    lc->firstLevelHold = true;
    // Has to follow create, because onCreate ends by clearing active; without it timer 2 would
    // keep re-arming and spawn nothing.
    lc->active = true;
    lc->spawnEnemies = true;
}

LevelControl::LevelControl() = default;

void LevelControl::onCreate() {
    visible = false;
    wave = 0;
    waveInfo = WaveInfo(0);
    nextWaveSpawns = 5;
    spawnBreak = 3;
    maxEnemiesInArena = 12;
    enemySectors = 8;
    // Eight sectors of 45 degrees each. enemyCounts below gets one entry per sector, so a new
    // sector count must be set before both lines.
    sectorAngle = 360.0 / enemySectors;
    enemyCounts.assign(size_t(enemySectors), 0);
    emptySectors.clear();
    enemyCount = 0;
    spawnEnemies = true;
    const eng::Value& freq = Mod("mSpawnCheckFreq");
    // A fraction is cut to whole steps, so 45.7 gives 45. A value that is not a number or is below
    // 1 falls back to 60, which keeps the interval at one step or more.
    spawnCheckSteps = freq.isNumeric() && freq.num() >= 1 ? int(freq.num()) : 60;

    enemies = eng::Value::array();
    if (ConfigExists())
        for (const eng::Value& r : config().enemies.arr()) enemies.push(r);

    levelLen = levelHeight * 40;
    nextDist = levelLen;
    level = startLevel;
    const eng::Value& b = Mod("mBiome");
    if (b.isString()) biome = b.str();
    const eng::Value& list = Mod("mBiomeList");
    // The first listed biome replaces mBiome only when mBiomeSelect is the number 0; a first entry
    // that is not text leaves the earlier choice standing.
    if (Mod("mBiomeSelect").isNumeric() && Mod("mBiomeSelect").num() == 0 && list.isArray() && list.size() > 0)
        biome = list.at(0).strOr(biome);
    if (!Mod("mEnemySet").isUndefined()) enemySet = Mod("mEnemySet").clone();
    auto modNum = [](std::string_view key, double fallback) {
        const eng::Value& v = Mod(key);
        return v.isNumeric() ? v.num() : fallback;
    };
    maxSpawnedBase = modNum("mSpawnValueBase", 3);
    maxSpawnedPerStage = modNum("mSpawnValuePerStage", 0.4);
    enemyCountBase = modNum("mSpawnCountBase", 2);
    enemyCountPerStage = modNum("mSpawnCountPerStage", 1.5);
    unlimitedWaveSpawns = Mod("mSpawnCountUnlimited").truthy();
    maxSpawned = maxSpawnedBase;
    stageEnemyCount = enemyCountBase;
    if (CameraExists()) {
        Camera& cam = camera();
        cam.tileLeft = cam.tileRight = cam.leftStop = cam.rightStop = cam.leftBound = cam.rightBound = 0;
    }

    timer[0] = 1;   // the arena, next frame
    timer[1] = 60;  // the play clock
    const eng::Value& spawnStart = Mod("mSpawnStart");
    // Unset counts as on. The two zombie modes therefore matter only when mSpawnStart is set to
    // something falsy: they arm the spawn check anyway.
    const bool spawnOn = spawnStart.isUndefined() || spawnStart.truthy();
    if (GameMode("modeZombieArena") || GameMode("modeZombieSurvival") || spawnOn) {
        timer[2] = 90;
        waves = 1;
    }
    active = false;
}

void LevelControl::onTimer(int n) {
    switch (n) {
        case 0:
            LevelControlArenaSetup(*this);
            timer[0] = -1;
            break;
        case 1:
            LevelControlClock(*this);
            timer[1] = 60;
            break;
        case 2:
            // The strip has its own check; the arena leaves no level map current.
            if (active) {
                if (LevelStripActive(*this)) LevelControlSpawn(*this);
                else SurvivorSpawn(*this);
            }
            // Re-armed even while inactive, so raising active later resumes the checks without
            // touching the timer. The first wait is 90 steps, later ones spawnCheckSteps.
            timer[2] = spawnCheckSteps;
            break;
        default:
            break;
    }
}

void LevelControl::onBeginStep() {
    // A wave end's hold on the strip runs out by one a frame.
    if (spawnHoldTimer > 0) --spawnHoldTimer;
    // Zero means no end is pending. A value of 3 goes 2, 1, 0 and ends the game on the third step;
    // after that the left test fails, so GameEnd is not repeated.
    if (endGameIn > 0 && --endGameIn == 0) GameEnd("gameOver");
}

void LevelControlArenaSetup(LevelControl& lc) {
    double cx = 2560, cy = 2048;
    bool portrait = false;
    if (CameraExists()) {
        cx = camera().gameRight / 2;
        cy = camera().gameBottom / 2;
        portrait = camera().isPortrait;
    }
    // 1. The hero, at the centre until the opening flight places it.
    eng::Handle hero = SpawnPlayer(0, cx, cy);
    if (GameExists()) {
        Game& g = game();
        g.player.assign(1, hero);
        // Further local players, and every player's buffs rebuilt.
        CoopSetup(g.playerCount, 0);
        // 2. The Game entity marks the centre.
        g.x = cx;
        g.y = cy;
    }
    // 3. The camera on the hero's follow point, zoomed in to ease out.
    if (CameraExists()) {
        Camera& cam = camera();
        // SpawnPlayer may give no entity; the camera then keeps its place and still gets the zoom
        // below.
        if (auto* p = eng::W().get<Player>(hero)) {
            cam.track = p->tracker;
            if (eng::Entity* t = eng::W().find(p->tracker)) {
                cam.x = t->x;
                cam.y = t->y;
            }
        }
        cam.zoom = 0.5;
    }
    // 4-6. The plane crash, the pay zones and the mines.
    PlaneCrashCreate(cx, cy - 300);
    static constexpr double kZones[4][2] = {{-1500, -1500}, {1500, 1500}, {1500, -1500}, {-1500, 1500}};
    for (const auto& z : kZones) PayZoneCreate(cx + z[0], cy + z[1]);
    static constexpr double kMines[4][2] = {{128, 600}, {-256, -1024}, {-1024, -512}, {1200, -700}};
    for (const auto& m : kMines) MineCreate(cx + m[0], cy + m[1]);
    // 7. Five sleepers roam near the centre.
    eng::Rng& r = eng::GlobalRng();
    // Landscape moves the first three sleepers 300 farther out: the shark lies 650 right of the
    // centre, against 350 in portrait.
    const double X = portrait ? 0 : 300;
    auto sleeper = [&](double dx, double dy, const char* id, bool standUp) {
        Character* e = eng::W().get<Character>(SpawnEnemyAtPos(cx + dx, cy + dy, id));
        if (!e) return;
        if (standUp) ZombieGetUp(*e);
        // Set last, so the enemy ends up asleep whatever state ZombieGetUp leaves it in.
        e->state = CharState::Asleep;
    };
    sleeper(350 + X, 300, "enemyShark", false);
    sleeper(-256 - X, 500, "enemyBunnySword", true);
    sleeper(256 + X, -450, r.integer(1) == 0 ? "enemyBunnySword" : "enemyWoodie", true);
    sleeper(-256, -550, r.integer(1) == 0 ? "enemyBat" : "enemySlime", false);
    sleeper(-350, -650, r.integer(1) == 0 ? "enemyBat" : "enemySlime", false);
}

void LevelControlClock(LevelControl& lc) {
    if (GameRunning()) {
        StatInc("timePlayed");
        lc.timeSinceHpDrop += 1;
        const bool pointing = CameraExists() && camera().gui.pointToClothes;
        // 31 coins is the first total that passes, with at most one shop visit. While the camera
        // already points at the clothes the flag stays set and the test comes round again a second
        // later.
        if (lc.clothingPointCheck && !pointing && StatTotal("coins") > 30 && StatTotal("shopOpens") < 2) {
            PointToClothes();
            lc.clothingPointCheck = false;
        }
    }
    // Records are freed by their owners: no reclamation pass is needed here.
}

// The run controller's level maps are plain values that go with it, and the
// vehicles' sounds are stopped before this: nothing is left to free.
void ArenaSceneEnd() {}

}  // namespace game
