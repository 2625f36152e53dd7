#pragma once
// The core's public face: state, settings, saves, strings, sound, the
// randomizer and the small utilities every folder above uses.
#include "core/back_key.h"     // GameEscPressed, GameExitPressed
#include "core/config.h"       // Config and its global fields
#include "core/game.h"         // Game, game states, modes and the run flow
#include "core/item_keys.h"    // the keys of item records, as stored
#include "core/log.h"          // Log and the debug printers
#include "core/misc.h"         // Misc: the frame clock and oscillators
#include "core/mods.h"         // mod maps
#include "core/randomizer.h"   // the shared random pool
#include "core/records.h"      // record and array routines
#include "core/release.h"      // flavours, platform predicates, crash report
#include "core/save.h"         // save data, settings, files
#include "core/spare_room.h"   // containers kept with their room for reuse
#include "core/sound.h"        // the sound queue and audio levels
#include "core/strings.h"      // _s and the string table
#include "core/transition.h"   // scene transitions
#include "core/upcalls.h"      // what the core asks of the game above it
#include "core/utils.h"        // randomness, angles, countdowns, lists, text
