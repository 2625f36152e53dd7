// Buttons: shown one frame after they are made, deaf for five frames, shrunk
// away when hidden, their selected growth, free buttons that keep their place
// on screen, and what the state dump shows of them.
#include <gtest/gtest.h>

#include <cmath>

#include "support/ui_press.h"
#include "view/view.h"
#include "ui/ui_support.h"

namespace {

using game::Button;

class Buttons : public ::testing::Test {
protected:
    void SetUp() override { ui_test::BootToRun(h); }
    test::Harness h;
};

int DumpedCount(test::Harness& h) { return int(h.dump().get("ui").get("elements").size()); }

TEST_F(Buttons, ANewButtonShowsNextFrameAndTakesInputFromItsSixthFrame) {
    game::Menu& m = game::MenuCreate();
    Button& b = game::MenuCreateButton(m, "btnShuffle", "", 0);
    game::MenuAddItem(m, b);
    EXPECT_FALSE(b.visible);
    EXPECT_EQ(DumpedCount(h), 0);  // only visible elements are dumped
    h.step();
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(DumpedCount(h), 1);
    for (int frame = 1; frame < 5; ++frame) {
        EXPECT_FALSE(game::ButtonActivated(b)) << frame;
        h.step();
    }
    EXPECT_TRUE(game::ButtonActivated(b));
    EXPECT_FALSE(b.active);
}

// Made by a press on the input road (which runs before the frame's timers),
// a button still waits for the next frame: the pause menu's Outfits press
// makes the wardrobe's tabs, and none of them is drawn in the press's frame.
TEST_F(Buttons, AButtonMadeByAPressOnTheInputRoadShowsOnTheNextFrame) {
    ui_test::Tap(h, 'P');
    h.step(40);
    ASSERT_TRUE(game::GamePaused());
    double x = 0, y = 0;
    ASSERT_TRUE(test::DumpCentre(h, "btnItemSelectMenu", x, y));
    eng::input_feed::MouseMove(x, y);
    h.step();
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    ASSERT_TRUE(h.logHas("ButtonActivated / btnItemSelectMenu"));
    int tabs = 0, shown = 0;
    h.world().each<game::GroupItem>([&](game::GroupItem& g) {
        ++tabs;
        shown += g.visible;
    });
    ASSERT_EQ(tabs, 4) << "the wardrobe's slot tabs are made by the press";
    EXPECT_EQ(shown, 0) << "drawn in the frame that made them";
    const Button* close = game::ButtonById("btnClose");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->visible);
    h.step();
    shown = 0;
    h.world().each<game::GroupItem>([&](game::GroupItem& g) { shown += g.visible; });
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(close->visible);
}

TEST_F(Buttons, AHiddenButtonShrinksAwayInTenFrames) {
    Button& b = ui_test::MakeButton("btnNone");
    const eng::Handle id = b.id();
    h.step();
    b.hide = true;
    EXPECT_EQ(h.stepUntil([&] { return !h.world().exists(id); }, 30), 10);
}

TEST_F(Buttons, ASelectedTogglerGrowsLessThanASelectedPlainButton) {
    Button& toggler = ui_test::MakeButton("a");
    Button& plain = ui_test::MakeButton("b");
    plain.toggler = false;
    h.step(2);
    toggler.selected = plain.selected = true;
    toggler.bounce = plain.bounce = false;
    h.step();
    EXPECT_NEAR(toggler.drawScale - toggler.scale, 0.1, 1e-9);
    EXPECT_NEAR(plain.drawScale - plain.scale, 0.3, 1e-9);
}

TEST_F(Buttons, AFreeButtonKeepsItsPlaceOnScreenWhileTheViewMoves) {
    // The view's size settles first: a zoom would scale the button's offset.
    ASSERT_GE(h.stepUntil([] { return !game::camera().zooming; }, 600), 0);
    const eng::ViewSpace v = game::camera().camera;
    auto* b = eng::W().create<Button>(v.x + v.w / 2 + 300, v.y + v.h / 2 + 150);
    h.step(3);
    double x0, y0, w0, h0;
    game::UiWindowBox(*b, x0, y0, w0, h0);
    EXPECT_GT(x0, eng::WindowWidth() / 2);
    EXPECT_LT(x0 + w0, eng::WindowWidth());
    auto* hero = h.world().first<game::PlayerFighter>();
    hero->basex += 600;
    hero->basey += 300;
    for (int i = 0; i < 40 && !game::camera().zooming; ++i) {
        h.step();
        double x, y, w, hh;
        game::UiWindowBox(*b, x, y, w, hh);
        EXPECT_NEAR(x, x0, 1) << "frame " << i;
        EXPECT_NEAR(y, y0, 1) << "frame " << i;
    }
    EXPECT_GT(std::abs(game::camera().camera.x - v.x), 100);  // the view did move
}

TEST_F(Buttons, TheDumpShowsKindTextStateAndAWindowBox) {
    game::Menu& m = game::MenuCreate();
    Button& b = game::MenuCreateButton(m, "btnResume", "Resume", 0);
    game::MenuAddItem(m, b);
    b.focusable = true;
    h.step(40);
    game::UiFocusItem(&b);
    b.locked = true;
    eng::Value d = h.dump();
    const auto& els = d.get("ui").get("elements").arr();
    ASSERT_EQ(els.size(), 1u);
    const eng::Value& e = els[0];
    EXPECT_EQ(e.get("kind").strOr(""), "Button");
    EXPECT_EQ(e.get("ID").strOr(""), "btnResume");
    EXPECT_EQ(e.get("text").strOr(""), "Resume");
    EXPECT_TRUE(e.get("focused").truthy());
    EXPECT_TRUE(e.get("selected").truthy());
    EXPECT_TRUE(e.get("disabled").truthy());
    // 128 world px across, seen through the camera's view onto the window.
    const double k = eng::WindowWidth() / game::camera().camera.w;
    EXPECT_NEAR(e.get("w").num(), 128 * k, 0.01);
    EXPECT_NEAR(e.get("h").num(), 128 * k, 0.01);
    EXPECT_GT(e.get("y").num(), eng::WindowHeight() / 2);  // in the lower half
    EXPECT_TRUE(d.get("ui").get("popups").arr().empty());
}

}  // namespace
