// Stand-ins until the HUD and the floating texts land.
#include "core/standin.h"
#include "view/camera.h"
#include "view/view_hooks.h"

namespace game {

// Gives the screen, chat and floating-text calls empty bodies, so code that makes them runs on
// with no visible effect. They read none of their arguments and keep no state, so the calls may
// come in any order.
SURVIVOR_STANDIN void GuiSetup(eng::Value&) {}
SURVIVOR_STANDIN void GuiUpdate() {}
SURVIVOR_STANDIN void GuiUpdateClickables() {}
SURVIVOR_STANDIN void GuiAnimate() {}
SURVIVOR_STANDIN void CoinFlashing() {}
SURVIVOR_STANDIN void DrawGuiNew(eng::Value&) {}
SURVIVOR_STANDIN void PopHeal(Character&, double, bool) {}
SURVIVOR_STANDIN void PopUnlock(const std::string&) {}
SURVIVOR_STANDIN void PopDamage(Character&, double, bool) {}
SURVIVOR_STANDIN void PopText(double, double, const std::string&, int) {}
SURVIVOR_STANDIN void HidePopups() {}
SURVIVOR_STANDIN void ChatSilent(eng::Handle, const std::string&) {}
SURVIVOR_STANDIN void HpBarSetTarget(eng::Handle, double) {}

}  // namespace game
