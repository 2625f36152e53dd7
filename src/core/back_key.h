#pragma once
namespace game {

// Escape, Backspace and "btnBack": closes what is on top, one layer a press;
// with nothing left to close pauses, resumes or leaves the run.
void GameEscPressed();
// "btnExit": leaves a run at once (only in RoomGame).
void GameExitPressed();

}  // namespace game
