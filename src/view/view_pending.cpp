// Stand-ins until the HUD and the screen scaling land. ScaleUpdate keeps the
// view sized to the default landscape view times the zoom.
#include "core/standin.h"
#include "view/camera.h"
#include "view/view_hooks.h"

namespace game {

SURVIVOR_STANDIN void ScaleUpdate() {
    if (!CameraExists()) return;
    Camera& c = camera();
    double cx = c.camera.x + c.camera.w / 2, cy = c.camera.y + c.camera.h / 2;
    c.camera.w = 1280 * c.zoom;
    c.camera.h = 720 * c.zoom;
    c.camera.x = cx - c.camera.w / 2;
    c.camera.y = cy - c.camera.h / 2;
}
SURVIVOR_STANDIN void GuiSetup(eng::Value&) {}
SURVIVOR_STANDIN void GuiUpdate() {}
SURVIVOR_STANDIN void GuiUpdateClickables() {}
SURVIVOR_STANDIN void GuiAnimate() {}
SURVIVOR_STANDIN void CoinFlashing() {}
SURVIVOR_STANDIN void DrawGuiNew(eng::Value&) {}

}  // namespace game
