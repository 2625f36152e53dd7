#pragma once
// What the camera and the ground layer ask of the HUD and the floating texts.
#include <string>

#include "engine/handle.h"
#include "engine/value.h"
#include "view/shadows.h"  // BloodSplat

namespace game {

// HUD record and its per-frame work.
void GuiSetup(eng::Value& gui);
void GuiUpdate();
void GuiUpdateClickables();
void GuiAnimate();
void CoinFlashing();
void DrawGuiNew(eng::Value& gui);
// Floating texts and banners.
class Character;
void PopHeal(Character& c, double amount, bool flag = false);
void PopUnlock(const std::string& text);
// What the hits and the player's damage show: damage numbers and texts,
// blood decals, speech bubbles and health bars.
void PopDamage(Character& c, double amount, bool critical);
void PopText(double x, double y, const std::string& text, int colour);
void HidePopups();
void ChatSilent(eng::Handle owner, const std::string& text);
// A health bar's target hit points (the bar fills toward it).
void HpBarSetTarget(eng::Handle bar, double hp);

}  // namespace game
