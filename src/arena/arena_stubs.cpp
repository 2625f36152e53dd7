// Not built yet: saws, vehicles and mines.
#include "arena/arena.h"
#include "characters/characters.h"

namespace game {

void SawsSetGameRunning(bool) {}
void ArenaSceneEnd() {}

// No vehicles in the arena yet.
void VehiclesFreeSounds() {}
void SawsDrawGround() {}
void VehicleEject(Character& v) { v.owner = {}; }

// The opening's objects: nothing is placed until they land.
void MineCreate(double, double) {}

}  // namespace game
