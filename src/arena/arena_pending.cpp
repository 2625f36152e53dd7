// Stand-ins until the saws, turrets, vehicles and the plane-crash opening
// land, and for the end of a run until the core's lands.
#include "arena/arena_hooks.h"
#include "core/game.h"
#include "core/save.h"
#include "core/standin.h"
#include "characters/character.h"
#include "economy/stats.h"

namespace game {

SURVIVOR_STANDIN void SawsSetGameRunning(bool) {}
SURVIVOR_STANDIN void ArenaSceneEnd() {}

// No vehicles in the arena yet.
SURVIVOR_STANDIN void VehiclesFreeSounds() {}
SURVIVOR_STANDIN void SawsDrawGround() {}
SURVIVOR_STANDIN void VehicleEject(Character& v) { v.owner = {}; }
SURVIVOR_STANDIN void TurretsSetActive(bool) {}

// The opening's objects: nothing is placed until they land.
SURVIVOR_STANDIN void PlaneCrashCreate(double, double) {}
SURVIVOR_STANDIN void PayZoneCreate(double, double) {}
SURVIVOR_STANDIN void MineCreate(double, double) {}
SURVIVOR_STANDIN void PointToClothes() {}

// The end of a run without the game-over screens: the state, the best
// statistics and the save.
SURVIVOR_STANDIN void GameEnd(const std::string& state, bool) {
    GameSetState(state);
    BestStatsCheck();
    DataSave();
}

}  // namespace game
