#pragma once
namespace game {

// Escape and Backspace: the back-key chain (close, unpause, leave the run).
void GameEscPressed();

}  // namespace game
