// Not built yet: turrets, vehicles and the plane-crash opening.
#include "arena/arena.h"
#include "characters/characters.h"

namespace game {

void ArenaSceneEnd() {}

// No vehicles in the arena yet.
void VehiclesFreeSounds() {}
void VehicleEject(Character& v) { v.owner = {}; }
void TurretsSetActive(bool) {}

// The opening's objects: nothing is placed until they land.
void PlaneCrashCreate(double, double) {}
void PayZoneCreate(double, double) {}
void PayZonesSetPoint(bool) {}

}  // namespace game
