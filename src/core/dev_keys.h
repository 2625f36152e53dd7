#pragma once
namespace game {

// Polls the developer keys; Config calls it in each begin-frame update of a
// developer build. Each key acts in the frame it is pressed.
void DevControls();

}  // namespace game
