#include "view/camera.h"

#include "core/config.h"
#include "engine/world.h"

namespace game {

namespace {
Camera* g_camera = nullptr;
}

Camera& camera() { return *g_camera; }
bool CameraExists() { return g_camera && g_camera->alive(); }

void Camera::onCreate() {
    g_camera = this;
    persistent = true;
    depth = 999;
    camera = {0, 0, 1280, 720, 0};
}

void CameraUpdate() {
    if (!CameraExists()) return;
    Camera& c = camera();
    eng::SetWorldView(c.camera);
    c.vLeft = c.camera.x;
    c.vTop = c.camera.y;
    c.vWidth = c.camera.w;
    c.vHeight = c.camera.h;
    c.vRight = c.vLeft + c.vWidth;
    c.vBottom = c.vTop + c.vHeight;
    c.vCenter = c.vLeft + c.vWidth / 2;
    c.vMiddle = c.vTop + c.vHeight / 2;
    c.pWidth = eng::WindowWidth();
    c.pHeight = eng::WindowHeight();
}

void Camera::onBeginStep() {
    // Zoom easing, follow bounds and the in-view marks come with the field.
    CameraUpdate();
}

}  // namespace game
