#pragma once
// Mod maps: the keyed parameters of one run, and the custom mode's mods file
// "mods_" + mode id + ".ini".
#include <string>
#include <string_view>

#include "engine/value.h"

namespace game {

eng::Value GameModsDefault();
// Game.mods emptied and filled with the defaults.
void GameModsReset();
// The defaults with the row of a mode id laid over them; an unknown id logs
// "Unable to find a mode: " and gives the defaults.
eng::Value GameModsForMode(const std::string& modeId);
// A parameter of the current run (Game.mods) or of a given map; undefined when absent.
const eng::Value& Mod(std::string_view key);
const eng::Value& Mod(const eng::Value& map, std::string_view key);
bool ModIs(std::string_view modeId);
// With `save`, the map is written to its mods file.
void ModSet(eng::Value& map, std::string_view key, eng::Value value, bool save = false);
// "BEST_" + mKey + "_" + the statistic's `external`; false while mKey is "DEFAULT".
eng::Value ModStatName(const eng::Value& stat);
void GameModSave(const eng::Value& map);
// Takes from the map's mods file every sound value of a key the map holds.
eng::Value GameModLoad(eng::Value map);
eng::Value GameModsCustom();

// Only ids of letters, digits and underscores name a file.
bool ModIdValid(std::string_view id);
// "mods_" + id + ".ini", or "" for an id that may not form a path.
std::string ModFileName(std::string_view id);

}  // namespace game
