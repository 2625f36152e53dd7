/*
 * Advances one step counter per begin-step and derives the oscillators from it.
 */
#include "core/misc.h"

#include <cmath>
#include <stdexcept>

#include "engine/world.h"

namespace game {

void Misc::onCreate() {
    persistent = true;
    visible = false;  // nothing to draw
}

void Misc::onBeginStep() {
    ++step;
    sin01 = std::sin(step * 0.1);
    sin03 = std::sin(step * 0.3 * spd);
    sin01abs = std::fabs(sin01);
    boxBounce = sin01 * 0.05;
}

void Misc::onSceneStart() {
    step = 0;
    // Cleared together with step: an old step number would lie ahead of the restarted counter.
    sndLastPunch = 0;
}

Misc& misc() {
    Misc* m = eng::W().first<Misc>();
    if (!m) throw std::logic_error("no Misc: Config creates it at start-up");
    return *m;
}

bool MiscExists() { return eng::W().first<Misc>() != nullptr; }

}  // namespace game
