// Not built yet: vehicles.
#include "arena/arena.h"
#include "characters/characters.h"

namespace game {

void ArenaSceneEnd() {}

// No vehicles in the arena yet.
void VehiclesFreeSounds() {}
void VehicleEject(Character& v) { v.owner = {}; }

// The opening's objects: nothing is placed until they land.

}  // namespace game
