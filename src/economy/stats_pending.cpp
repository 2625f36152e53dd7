// Stand-ins for what the statistic stores ask of the achievements, the HUD,
// the item panel, the pay zones and the co-op session, until those land.
#include "core/standin.h"
#include "economy/stats.h"
#include "view/camera.h"

namespace game {

SURVIVOR_STANDIN void AchievementSetup() {}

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

SURVIVOR_STANDIN void GuiStringUpdate(int index, double value, int lead) {
    eng::Value* p = Element(index);
    if (!p) return;
    eng::Value& e = *p;
    e["value"] = value;
    e["lead"] = lead;
}
SURVIVOR_STANDIN void GuiValueUpdate(int index, double value) {
    if (eng::Value* p = Element(index)) (*p)["value"] = value;
}
SURVIVOR_STANDIN void WidgetItemsUpdate() {}
SURVIVOR_STANDIN void PayZonesSetPoint(bool) {}
SURVIVOR_STANDIN double NetStatGet(int, std::string_view, double fallback) { return fallback; }
SURVIVOR_STANDIN void NetStatSet(int, std::string_view, double, bool) {}
SURVIVOR_STANDIN bool IsHost() { return true; }

}  // namespace game
