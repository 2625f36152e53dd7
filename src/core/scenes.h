#pragma once
// The game's scenes and its state dump; shared by the executable and the tests.
#include <vector>

#include "engine/value.h"
#include "engine/world.h"

namespace game {

// Registers RoomSplash, RoomMain and RoomGame and enters RoomSplash.
void BootGame(eng::World& world);
// A JSON-ready picture of the running game, for --dump-state and the tests.
eng::Value DumpState(eng::World& world);
// Sections other subsystems add to the dump (players, enemies, ...).
std::vector<void (*)(eng::World&, eng::Value&)>& DumpSections();

}  // namespace game
