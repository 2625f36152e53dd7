#pragma once
// What the camera asks of the HUD and the screen scaling, which live elsewhere.
#include "engine/value.h"

namespace game {

// Screen scaling: resizes the view for the current zoom and window.
void ScaleUpdate();
// HUD record and its per-frame work.
void GuiSetup(eng::Value& gui);
void GuiUpdate();
void GuiUpdateClickables();
void GuiAnimate();
void CoinFlashing();
void DrawGuiNew(eng::Value& gui);

}  // namespace game
