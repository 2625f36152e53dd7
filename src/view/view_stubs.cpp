// Not built yet: the HUD, the floating texts, banners, bubbles and health bars.
#include "core/core.h"
#include "missions/missions.h"
#include "view/view.h"

namespace game {

void GuiSetup(eng::Value&) {}
void GuiUpdate() {}
void GuiUpdateClickables() {}
void GuiAnimate() {}
void CoinFlashing() {}
void DrawGuiNew(eng::Value&) {}
void PointToClothes() {}

// The HUD record keeps the counters so that whatever draws it finds them.
namespace {
eng::Value* Element(int index) {
    if (!CameraExists() || index < 0 || index > 16) return nullptr;
    eng::Value& gui = camera().gui;
    if (!gui.isRecord()) return nullptr;
    const eng::Value& els = gui.get("elements");
    if (!els.isUndefined() && !els.isArray()) return nullptr;
    return &gui["elements"][size_t(index)];
}
}  // namespace

void GuiStringUpdate(int index, double value, int lead) {
    eng::Value* p = Element(index);
    if (!p) return;
    eng::Value& e = *p;
    e["value"] = value;
    e["lead"] = lead;
}
void GuiValueUpdate(int index, double value) {
    if (eng::Value* p = Element(index)) (*p)["value"] = value;
}
void GuiUpdateXp(double progress) {
    if (CameraExists() && camera().gui.isRecord()) camera().gui["xpProgressTarget"] = progress;
}

void PopHeal(Character&, double, bool) {}
void PopUnlock(const std::string&) {}
void PopDamage(Character&, double, bool) {}
void PopText(double, double, const std::string&, int) {}
eng::Handle PopNumber(double, double, double, int, double, double, int, bool, double) { return {}; }
void HidePopups() {}
void ChatSilent(eng::Handle, const std::string&) {}
// Speech bubbles are not drawn yet; the line goes to the log so it is not lost.
void SpeechBubbleSay(eng::Handle, const std::string& text) { Log("Bubble: " + text); }
void HpBarSetTarget(eng::Handle, double) {}
// Banners are not drawn yet; the line goes to the log so it is not lost.
void PopMissionCompleted(const Mission& mission) { Log("Banner: mission completed " + mission.title); }

}  // namespace game
