#pragma once
#include <string>
// What the run flow asks of the characters.
#include "engine/handle.h"

namespace game {

// Every character's isGameRunning follows the game state.
void CharactersSetGameRunning(bool running);
// A silent pause for a dialog: players stop, release their input and hide the marker.
void PlayersStopForDialog();
// The first player whose index (or local index) matches; the first player when index < 0.
eng::Handle PlayerFindByIndex(int index, bool local);
// Scene end: players drop their inventory and powers maps.
void PlayersSceneEnd();
// Shows or hides the mouse pointer as the control scheme wants.
void MouseCursorUpdate(bool show);
// Gamepad hot-plug: single players move to the pad scheme, or fall back to arrows.
void PlayersSwitchToGamepad(int slot, const std::string& text);
void PlayersGamepadLost(int padIndex, const std::string& text);

}  // namespace game
