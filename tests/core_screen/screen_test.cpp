// Screen scaling, orientation and the world/overlay conversions.
#include <gtest/gtest.h>

#include <algorithm>

#include "boot.h"
#include "core/config.h"
#include "core/log.h"
#include "view/screen.h"
#include "engine/draw.h"
#include "view/camera.h"

using namespace game;
using screen_test::Booted;

namespace {

// Counts the log lines that begin with the prefix; one that holds it further in does not count.
// The rescaling tests use this to tell how often a rescale ran.
int CountLog(const std::string& prefix) {
    const auto& lines = LogLines();
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// One window size with the expected results; guiW and guiH are the overlay's size.
struct ScaleCase {
    int w, h;
    int orientation;
    bool phone;
    double scaleZoom;
    double guiW, guiH;
};

}  // namespace

TEST(ScreenScale, TableOfWindowSizes) {
    // In these rows scaleZoom is 800 over the shorter side, and the overlay's longer side is 1000.
    // The exception is 2400x800: a 1000 wide overlay would be only 333 high, so it grows to
    // 1500x500.
    const ScaleCase cases[] = {
        {1920, 1080, 2, false, 800.0 / 1080, 1000, 562.5},
        {1080, 1920, 1, true, 800.0 / 1080, 562.5, 1000},
        {1000, 1400, 1, false, 0.8, 1000.0 / 1.4, 1000},
        {1280, 720, 2, false, 800.0 / 720, 1000, 562.5},
        {720, 1280, 1, true, 800.0 / 720, 562.5, 1000},
        {1000, 1000, 1, false, 0.8, 1000, 1000},  // square counts as portrait
        {1000, 1500, 1, true, 0.8, 2000.0 / 3, 1000},  // exactly 1.5 is a phone
        {2400, 800, 2, false, 1.0, 1500, 500},
    };
    Booted b("scale");
    // Created before the loop to show that a rescale also updates a track ball that already
    // exists.
    TrackBall* ball = b.w().create<TrackBall>(0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ASSERT_TRUE(ScaleScreen(c.w, c.h));
        Config& cfg = config();
        Camera& cam = camera();
        EXPECT_EQ(cfg.orientation, c.orientation);
        EXPECT_EQ(IsPhone(), c.phone);
        EXPECT_EQ(IsLandscape(), c.orientation == 2);
        EXPECT_EQ(IsPortrait(), c.orientation == 1);
        EXPECT_EQ(ball->isPortrait, c.orientation == 1);
        EXPECT_EQ(cam.trackPaddWidth, c.orientation == 2 ? 850 : 450);
        EXPECT_EQ(cam.trackPaddHeight, 400);
        EXPECT_NEAR(cfg.scaleZoom, c.scaleZoom, 1e-9);
        EXPECT_NEAR(eng::OverlayWidth(), c.guiW, 1e-6);
        EXPECT_NEAR(eng::OverlayHeight(), c.guiH, 1e-6);
        EXPECT_EQ(cam.width, c.w);
        EXPECT_EQ(cam.height, c.h);
        // The view keeps the window's aspect and at least the minimum area times the zoom.
        double z = cam.zoom * cfg.scaleZoom * cfg.zoom;
        EXPECT_NEAR(cam.camera.w, c.w * z, 1e-6);
        EXPECT_NEAR(cam.camera.h, c.h * z, 1e-6);
        // Dividing by cam.zoom leaves the view as it is without the camera's own zoom. For
        // 1920x1080 that is 1920 * 800 / 1080 = 1422.2 by 800, against a minimum of 1400 by 800.
        // The small slack absorbs rounding where a side lands exactly on its minimum.
        EXPECT_GE(cam.camera.w / cam.zoom + 1e-6, c.orientation == 2 ? 1400 : 800);
        EXPECT_GE(cam.camera.h / cam.zoom + 1e-6, 800);
        EXPECT_NEAR(cam.guiRealScale, eng::OverlayWidth() / cam.camera.w, 1e-12);
    }
}

TEST(ScreenScale, ZeroSizeChangesNothing) {
    Booted b("zero");
    ASSERT_TRUE(ScaleScreen(1920, 1080));
    Config& c = config();
    double zoom = c.scaleZoom, gw = eng::OverlayWidth(), vw = camera().camera.w;
    int orientation = c.orientation;
    EXPECT_FALSE(ScaleScreen(0, 0));
    // One zero side is enough for a refusal, and the refusal must come before any setting is
    // written.
    EXPECT_FALSE(ScaleScreen(1920, 0));
    EXPECT_EQ(c.scaleZoom, zoom);
    EXPECT_EQ(c.orientation, orientation);
    EXPECT_EQ(eng::OverlayWidth(), gw);
    EXPECT_EQ(camera().camera.w, vw);
}

TEST(ScreenScale, CheckRescalesOnlyOnChangeOrWhenForced) {
    Booted b("check");
    ASSERT_EQ(b.until("RoomGame"), 2);  // every scene start forces one
    Config& c = config();
    // The scene starts have already logged rescales, so the counts must begin from an empty log.
    LogClear();
    ScreenCheck(false);
    EXPECT_EQ(CountLog("ScaleScreen: "), 0) << "same size as last time";
    ScreenCheck(true);
    EXPECT_EQ(CountLog("ScaleScreen: "), 1);
    EXPECT_EQ(CountLog("RATIO: "), 1);

    // A size that differs from the one last scaled for rescales at the next begin-frame.
    c.lastWidth = 1;
    b.frame();
    EXPECT_EQ(CountLog("ScaleScreen: "), 2);
    EXPECT_EQ(c.lastWidth, eng::WindowWidth());
    EXPECT_EQ(c.lastHeight, eng::WindowHeight());
    // The last frame stored the window's real size, so this one finds no difference and does not
    // rescale again.
    b.frame();
    EXPECT_EQ(CountLog("ScaleScreen: "), 2);
}

TEST(ScreenScale, WorldAndOverlayConversions) {
    Booted b("convert");
    ASSERT_TRUE(ScaleScreen(1920, 1080));
    Camera& cam = camera();
    // Moves the view off the origin, so that a conversion which forgot the camera position would
    // fail.
    cam.camera.x = 300;
    cam.camera.y = -50;
    const auto& v = cam.camera;
    EXPECT_NEAR(view_x_to_gui(v.x), 0, 1e-9);
    EXPECT_NEAR(view_y_to_gui(v.y), 0, 1e-9);
    EXPECT_NEAR(view_x_to_gui(v.x + v.w), eng::OverlayWidth(), 1e-9);
    EXPECT_NEAR(view_y_to_gui(v.y + v.h), eng::OverlayHeight(), 1e-9);
    // Values such as -100 and 4000 lie outside the view, so the round trip also shows that
    // positions are not clamped to the screen.
    for (double x : {-100.0, 0.0, 777.5, 4000.0}) {
        EXPECT_NEAR(gui_x_to_view(view_x_to_gui(x)), x, 1e-9);
        EXPECT_NEAR(gui_y_to_view(view_y_to_gui(x)), x, 1e-9);
    }
    // These two convert lengths, so only the scale applies and the camera position plays no part.
    EXPECT_NEAR(view_to_gui(100), 100 * cam.guiRealScale, 1e-12);
    EXPECT_NEAR(gui_to_view(view_to_gui(37)), 37, 1e-12);
}

TEST(ScreenScale, ZoomResizesTheViewAroundItsCentre) {
    Booted b("zoom");
    ASSERT_TRUE(ScaleScreen(1280, 720));
    Camera& cam = camera();
    cam.camera.x = 1000;
    cam.camera.y = 500;
    // The centre is taken before the zoom changes, because ScaleUpdate has to move the corner to
    // hold it still.
    double cx = cam.camera.x + cam.camera.w / 2, cy = cam.camera.y + cam.camera.h / 2;
    cam.zoom = 0.5;
    ScaleUpdate();
    // At half zoom the width is 1280 * 0.5 * 800 / 720 = 711.1, and the 1000 wide overlay then
    // gives a guiRealScale of about 1.41.
    EXPECT_NEAR(cam.camera.w, 1280 * 0.5 * config().scaleZoom, 1e-9);
    EXPECT_NEAR(cam.camera.x + cam.camera.w / 2, cx, 1e-9);
    EXPECT_NEAR(cam.camera.y + cam.camera.h / 2, cy, 1e-9);
    EXPECT_NEAR(cam.guiRealScale, eng::OverlayWidth() / cam.camera.w, 1e-12);
}
