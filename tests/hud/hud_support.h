#pragma once
// Shared helpers of the HUD tests: a booted game on a run, pointer scripts in
// window pixels, and the HUD record.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/world.h"
#include "support/harness.h"
#include "support/landing.h"
#include "view/view.h"

namespace hudtest {

inline std::string FiveMinutes() {
    std::ifstream in(std::string(SURVIVOR_SOURCE_DIR) + "/tests/arena/scripts/five_minutes.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline game::GuiState& Gui() { return game::camera().gui; }

inline game::PlayerFighter* Hero() { return eng::W().first<game::PlayerFighter>(); }

// Window pixels of an overlay point (input scripts speak window pixels).
inline double WinX(double overlayX) { return overlayX * eng::WindowWidth() / eng::OverlayWidth(); }
inline double WinY(double overlayY) { return overlayY * eng::WindowHeight() / eng::OverlayHeight(); }

// Steps until the hero has landed and the run runs.
inline bool StepToLandedHero(test::Harness& h, int limit = 1200) {
    return h.stepUntil([&] { return test::HeroLanded(h.world()) && game::GameRunning(); }, limit) >= 0;
}

}  // namespace hudtest

namespace hudtest {

// An enemy that stands where it is put: no set-up by id, no walking.
class Dummy : public game::Enemy {
    SURVIVOR_KIND(Dummy, game::Enemy)
public:
    void onCreate() override {
        game::Character::onCreate();
        isEnemy = true;
        ID = "enemyDummy";
        hp = 60;
    }
    void onTimer(int) override {}
    void onStep() override { ground = basey; }
    void onEndStep() override {}
    void onDraw() override {}
};

inline Dummy* MakeDummy(double x, double y) {
    Dummy* d = eng::W().create<Dummy>(x, y);
    d->basex = x;
    d->basey = d->ground = y;
    return d;
}

// A booted game whose run has just begun: the hero stands, the opening hold is on.
struct RunStart : ::testing::Test {
    std::unique_ptr<test::Harness> h;
    void SetUp() override { Boot({}); }
    void Boot(test::HarnessOptions o) {
        h = std::make_unique<test::Harness>(o);
        const int n = h->stepUntil(
            [] {
                game::LevelControl* lc = game::levelControl();
                return test::HeroLanded(eng::W()) && lc && game::GameRunning() && game::config().inputDelay <= 0;
            },
            1500);
        ASSERT_GE(n, 0) << "the run never started";
        test::NoLandingCrate(h->world());
        h->step(2);
        ASSERT_TRUE(game::levelControl()->firstLevelHold);
    }
    // Feeds a pointer press (and release) on an overlay point, one frame each.
    void Click(double ox, double oy) {
        eng::input_feed::MouseMove(WinX(ox), WinY(oy));
        eng::input_feed::MouseDown(eng::MouseButton::Left);
        h->step();
        eng::input_feed::MouseUp(eng::MouseButton::Left);
        h->step();
    }
};

}  // namespace hudtest
