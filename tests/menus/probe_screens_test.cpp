// The probe's --open-screen: the menu scene's screens and the desktop ones
// open without the paused run's HUD around them.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "engine/input.h"
#include "flow/flow.h"
#include "support/harness.h"
#include "support/landing.h"

namespace {

// The pause corner button's click box in window pixels, from the dump.
bool PauseBox(test::Harness& h, double& x, double& y) {
    eng::Value gui = h.dump()["gui"];
    for (eng::Value b : gui["buttons"].arr()) {
        if (b["id"].str() != "pause") continue;
        x = (b["box"][0].num() + b["box"][2].num()) / 2;
        y = (b["box"][1].num() + b["box"][3].num()) / 2;
        return true;
    }
    return false;
}

TEST(ProbeScreens, MenuScreensOpenWithTheRunsHudHiddenAndItsButtonsDead) {
    struct Case {
        const char* screen;
        bool hudHidden;
    };
    const Case cases[] = {
        {"main", true}, {"settingsMenu", true}, {"leaderboard", true}, {"workshop", true},
        {"settings", false},  // a popup of the run itself: the HUD stays around it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        test::Harness h;
        game::ProbeOpenScreen(h.world(), c.screen);
        ASSERT_GE(h.stepUntil([&] { return test::HeroLanded(h.world()) && game::GamePaused(); }, 1500), 0);
        h.step(60);
        eng::Value gui = h.dump()["gui"];
        EXPECT_EQ(gui["hidden"].truthy(), c.hudHidden);
        for (eng::Value b : gui["buttons"].arr()) EXPECT_EQ(b["active"].truthy(), !c.hudHidden) << b["id"].str();
        if (!c.hudHidden) continue;
        // A click where the pause button would be does not resume the run under the screen.
        double x = 0, y = 0;
        ASSERT_TRUE(PauseBox(h, x, y));
        eng::input_feed::MouseMove(x, y);
        eng::input_feed::MouseDown(eng::MouseButton::Left);
        h.step();
        eng::input_feed::MouseUp(eng::MouseButton::Left);
        h.step(5);
        EXPECT_TRUE(game::GamePaused());
        EXPECT_TRUE(h.dump()["gui"]["hidden"].truthy());
    }
}

}  // namespace
