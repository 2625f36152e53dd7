#include "view/shadows.h"
#include "engine/world.h"
#include "view/camera.h"

namespace game {

void Shadows::onCreate() {
    persistent = true;
    depth = 199;
}

void Shadows::onEndStep() {
    if (CameraExists()) {
        vLeft = camera().vLeft;
        vRight = camera().vRight;
        vTop = camera().vTop;
        vBottom = camera().vBottom;
    }
    if (eng::W().sceneName() != "RoomGame") return;
    ++step;
}

Shadows& shadows() { return *eng::W().first<Shadows>(); }
bool ShadowsExists() { return eng::W().first<Shadows>() != nullptr; }

}  // namespace game
