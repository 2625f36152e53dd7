// The game in a real window (needs a display, e.g. Xvfb): a resize reaches
// the layouts, not only the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "characters/gamepad.h"
#include "core/config.h"
#include "engine/app.h"
#include "engine/draw.h"
#include "flow/flow.h"
#include "support/harness.h"
#include "view/camera.h"
#include "view/screen.h"

namespace {

bool HaveDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wl && *wl);
}

// The pause menu's buttons, as the probe gives them in window pixels.
std::vector<eng::Value> PauseButtons(eng::World& w) {
    std::vector<eng::Value> out;
    eng::Value ui = game::DumpState(w)["ui"];
    for (eng::Value e : ui["elements"].arr()) {
        const std::string id = e["ID"].str();
        if (id == "btnSound" || id == "btnMusic" || id == "btnResume" || id == "btnItemSelectMenu") out.push_back(e);
    }
    return out;
}

}  // namespace

TEST(WindowResize, APortraitWindowGetsThePortraitLayouts) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display";
    const std::string dir = test::TempDir("window-resize");
    // P pauses once the window has been turned to a phone's shape.
    std::ofstream(dir + "/keys.txt") << "150 key down P\n151 key up P\n";
    eng::RunOptions ro;
    ro.dataDir = dir + "/data";
    ro.inputFile = dir + "/keys.txt";
    eng::App app(ro);
    std::string err;
    if (!app.init(err)) GTEST_SKIP() << err;
    app.boot(game::BootGame);
    for (int i = 0; i < 100; ++i) app.frame();
    ASSERT_EQ(game::camera().width, 1280);
    ASSERT_FALSE(game::IsPortrait());

    // What a window manager or the game itself does to the window: SDL resizes it.
    eng::WindowSetSize(720, 1280);
    app.frame();  // the frame follows the window
    app.frame();  // the next begin-frame measures it and rescales
    EXPECT_EQ(eng::WindowWidth(), 720);
    EXPECT_EQ(eng::WindowHeight(), 1280);
    EXPECT_EQ(game::camera().width, 720);
    EXPECT_EQ(game::camera().height, 1280);
    EXPECT_TRUE(game::IsPortrait());
    EXPECT_TRUE(game::IsPhone());
    EXPECT_NEAR(eng::OverlayWidth(), 562.5, 1e-6);
    EXPECT_NEAR(eng::OverlayHeight(), 1000, 1e-6);

    while (app.frameCount() < 200) app.frame();
    auto buttons = PauseButtons(app.world());
    ASSERT_EQ(buttons.size(), 4u);
    // The portrait pause row: centred on the narrow window, evenly spaced, all of
    // it on screen, 200 world units (180 px here) above the bottom where a
    // stretched landscape layout would put it 140 units (126 px) up.
    const double perPixel = game::config().scaleZoom;
    double first = 0, gap = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]["ID"].str());
        const double cx = buttons[i]["x"].num() + buttons[i]["w"].num() / 2;
        const double cy = buttons[i]["y"].num() + buttons[i]["h"].num() / 2;
        if (i == 0) first = cx;
        if (i == 1) gap = cx - first;
        if (i > 1) EXPECT_NEAR(cx - first, gap * double(i), 2);
        EXPECT_GT(buttons[i]["x"].num(), 0);
        EXPECT_LT(buttons[i]["x"].num() + buttons[i]["w"].num(), 720);
        EXPECT_NEAR(cy, 1280 - 200 / perPixel, 2);
    }
    EXPECT_NEAR(first + gap * 1.5, 360, 2);
}


// The touch stick is placed in overlay units: turned from 1280 x 720 to a
// phone's 720 x 1280 (overlay 1000 x 562.5 to 562.5 x 1000), it keeps its
// place in proportion, so it stays wholly on screen both at rest (with its
// pointing hand) and where the last press left it.
TEST(WindowResize, TheTouchStickStaysOnScreenWhenTheWindowTurns) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display";
    const std::string dir = test::TempDir("window-resize-stick");
    // A press right of the middle, once the window is landscape again.
    std::ofstream(dir + "/mouse.txt") << "400 mouse down 1000 300\n402 mouse up 1000 300\n";
    eng::RunOptions ro;
    ro.dataDir = dir + "/data";
    ro.inputFile = dir + "/mouse.txt";
    eng::App app(ro);
    std::string err;
    if (!app.init(err)) GTEST_SKIP() << err;
    app.boot(game::BootGame);
    while (!game::JoystickFind() && app.frameCount() < 1000) app.frame();
    game::Joystick* stick = game::JoystickFind();
    ASSERT_NE(stick, nullptr);
    auto turn = [&](const char* what) {
        SCOPED_TRACE(what);
        ASSERT_DOUBLE_EQ(eng::OverlayWidth(), 1000);
        const double fx = stick->x / 1000, fy = stick->y / 562.5;
        eng::WindowSetSize(720, 1280);
        for (int i = 0; i < 3; ++i) app.frame();
        ASSERT_DOUBLE_EQ(eng::OverlayWidth(), 562.5);
        ASSERT_DOUBLE_EQ(eng::OverlayHeight(), 1000);
        EXPECT_NEAR(stick->x / 562.5, fx, 1e-9);
        EXPECT_NEAR(stick->y / 1000, fy, 1e-9);
        EXPECT_GE(stick->x - stick->radius, 0);
        EXPECT_LE(stick->x + stick->radius, 562.5);
        EXPECT_GE(stick->y - stick->radius, 0);
        EXPECT_LE(stick->y + stick->radius, 1000);
        eng::WindowSetSize(1280, 720);
        for (int i = 0; i < 3; ++i) app.frame();
    };
    ASSERT_LT(app.frameCount(), 380);
    turn("at rest");
    while (app.frameCount() < 420) app.frame();
    ASSERT_GT(stick->x, 700);  // the press moved it
    turn("after a press");
}
