// Stand-ins until the enemy table, saws and vehicles land.
#include "arena/arena_hooks.h"
#include "core/standin.h"

namespace game {

SURVIVOR_STANDIN void EnemiesInit() {}  // the enemy table is empty until the enemies land
SURVIVOR_STANDIN void SawsSetGameRunning(bool) {}
SURVIVOR_STANDIN void ArenaSceneEnd() {}

// No vehicles in the arena yet.
SURVIVOR_STANDIN void VehiclesFreeSounds() {}

}  // namespace game
