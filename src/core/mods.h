#pragma once
// Mod maps: the keyed parameters of one run.
#include <string>

#include "engine/value.h"

namespace game {

eng::Value GameModsDefault();
// The defaults with the row of a mode id laid over them; an unknown id logs
// "Unable to find a mode: " and gives the defaults.
eng::Value GameModsForMode(const std::string& modeId);
// A parameter of the current run (Game.mods); undefined when absent.
const eng::Value& Mod(std::string_view key);

}  // namespace game
