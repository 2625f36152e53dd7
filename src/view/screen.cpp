/*
 * Fits the world view and the overlay to a window size, and converts coordinates and lengths
 * between the two. ScreenCheck compares the window with the size kept in the config and passes a
 * change to ScaleScreen. That settles the orientation first, since the minimum areas depend on it,
 * then the zoom and the overlay size, and ends with ScaleUpdate, which resizes the camera's view
 * rectangle. Results are shared through the config and the camera, where the conversion functions
 * read them.
 */
#include "view/screen.h"

#include <algorithm>
#include <string>

#include "core/core.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "view/camera.h"
#include "view/view.h"

namespace game {

namespace {

// std::to_string writes six decimals: 0.5625 arrives as 0.562500 and loses two zeros, while 2
// arrives as 2.000000, becomes "2." and then loses the point as well.
std::string Num(double v) {
    std::string s = std::to_string(v);
    // Trim trailing zeros so "RATIO: 0.5625" reads as written.
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

}  // namespace

void ScreenCheck(bool force) {
    if (!ConfigExists()) return;
    Config& c = config();
    // Browser flavours measure the browser area; our window is that area.
    int w = eng::WindowWidth(), h = eng::WindowHeight();
    if (force || w != c.lastWidth || h != c.lastHeight) {
        // The size is remembered only after a successful rescale, so a window that reports 0 is
        // tried again on the next call.
        if (ScaleScreen(w, h)) {
            c.lastWidth = w;
            c.lastHeight = h;
        }
    }
}

bool ScaleScreen() {
    if (!ConfigExists()) return false;
    return ScaleScreen(config().w, config().h);
}

bool ScaleScreen(int w, int h) {
    Log("ScaleScreen: " + std::to_string(w) + "x" + std::to_string(h));
    if (w <= 0 || h <= 0 || !ConfigExists()) return false;
    Config& c = config();

    // Must come first: the next line reads the orientation back from the config.
    OrientationCheck(w, h);
    bool landscape = c.orientation == 2;
    double needW = landscape ? kViewMinLandscapeW : kViewMinPortraitW;
    double needH = kViewMinH;

    double guiScale = 1;
    if (CameraExists()) {
        Camera& cam = camera();
        cam.width = w;
        cam.height = h;
        guiScale = cam.guiScale;
    }
    Log("RATIO: " + Num(double(h) / double(w)));
    // The larger ratio wins, so both minimums fit. For 1920x1080 the ratios are 0.729 and 0.741;
    // 0.741 gives a view of about 1422x800 before the other zooms.
    c.scaleZoom = std::max(needW / w, needH / h);

    double guiW = landscape ? kGuiMinLandscapeW : kGuiMinPortraitW;
    double guiH = landscape ? kGuiMinLandscapeH : kGuiMinPortraitH;
    double factor = std::max(guiW / w, guiH / h);
    double overlayW = w * factor * guiScale, overlayH = h * factor * guiScale;
    eng::SetOverlaySize(overlayW, overlayH);
    if (CameraExists()) {
        camera().guiWidth = overlayW;
        camera().guiHeight = overlayH;
    }

    // ScreenCheck passes the window's own size, so this acts only for callers that ask for a
    // different one.
    if (eng::WindowWidth() != w || eng::WindowHeight() != h) eng::WindowSetSize(w, h);

    // Has to follow SetOverlaySize, because guiRealScale is derived from the overlay width.
    ScaleUpdate();
    if (CameraExists()) {
        TilesUpdate();
        GuiUpdate();
    }
    return true;
}

void OrientationCheck(int w, int h) {
    if (!ConfigExists() || w <= 0) return;
    // 1080x1920 gives 1.78 and counts as a phone; a window wider than it is high cannot.
    config().isPhone = double(h) / double(w) >= 1.5;
    OrientationUpdate(w > h ? 2 : 1);
}

void OrientationUpdate(int orientation) {
    if (!ConfigExists()) return;
    config().orientation = orientation;
    bool portrait = orientation != 2;
    if (CameraExists()) {
        Camera& cam = camera();
        cam.isLandscape = !portrait;
        cam.isPortrait = portrait;
        cam.trackPaddWidth = portrait ? 450 : 850;
        cam.trackPaddHeight = 400;
    }
    eng::W().each<TrackBall>([portrait](TrackBall& t) { t.isPortrait = portrait; });
}

void ScaleUpdate() {
    if (!CameraExists()) return;
    Camera& cam = camera();
    double z = cam.zoom * (ConfigExists() ? config().scaleZoom * config().zoom : 1.0);
    // Resize around the view's centre, so a zoom eases in place.
    double cx = cam.camera.x + cam.camera.w / 2, cy = cam.camera.y + cam.camera.h / 2;
    cam.camera.w = cam.width * z;
    cam.camera.h = cam.height * z;
    cam.camera.x = cx - cam.camera.w / 2;
    cam.camera.y = cy - cam.camera.h / 2;
    // Overlay units per world unit; a zero-width view keeps the old value instead of dividing by
    // zero.
    if (cam.camera.w > 0) cam.guiRealScale = eng::OverlayWidth() / cam.camera.w;
}

bool IsLandscape() { return CameraExists() && camera().isLandscape; }
bool IsPortrait() { return CameraExists() && camera().isPortrait; }
bool IsPhone() { return ConfigExists() && config().isPhone; }

double view_x_to_gui(double x) {
    if (!CameraExists()) return x;
    const auto& v = camera().camera;
    return (x - v.x) / v.w * eng::OverlayWidth();
}

double view_y_to_gui(double y) {
    if (!CameraExists()) return y;
    const auto& v = camera().camera;
    return (y - v.y) / v.h * eng::OverlayHeight();
}

double gui_x_to_view(double x) {
    if (!CameraExists()) return x;
    return camera().camera.x + x / camera().guiRealScale;
}

// The ratio comes from the widths but serves both axes, because ScaleScreen gives view and overlay
// the window's proportions.
double gui_y_to_view(double y) {
    if (!CameraExists()) return y;
    return camera().camera.y + y / camera().guiRealScale;
}

double view_to_gui(double length) { return CameraExists() ? length * camera().guiRealScale : length; }
double gui_to_view(double length) { return CameraExists() ? length / camera().guiRealScale : length; }

}  // namespace game
