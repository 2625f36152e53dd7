#pragma once
// Shared helpers of the HUD tests: a booted game on a run, pointer scripts in
// window pixels, and the HUD record.
#include <fstream>
#include <sstream>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "support/harness.h"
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
    return h.stepUntil([] { return Hero() != nullptr && game::GameRunning() && Hero()->altitude <= 0; }, limit) >= 0;
}

}  // namespace hudtest
