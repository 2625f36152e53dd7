#pragma once
// Shared steps of the hero tests: boot into a run and find the hero.
#include <gtest/gtest.h>

#include <string>

#include "arena/arena.h"
#include "characters/character.h"
#include "engine/input.h"
#include "engine/world.h"
#include "support/harness.h"

namespace hero_test {

inline game::PlayerFighter* Hero(test::Harness& h) { return h.world().first<game::PlayerFighter>(); }

// Steps until the opening's plane has set the hero down on the field (its
// landing gun in hand); the frame count it took is fixed for a seed, so
// scripts can be timed after it.
inline game::PlayerFighter* BootToHero(test::Harness& h) {
    int n = h.stepUntil(
        [&] {
            auto* p = Hero(h);
            auto* plane = h.world().first<game::PlaneCrash>();
            return p && plane && !plane->animate && p->altitude <= 0 && !p->holdings().justUnhooked;
        },
        600);
    EXPECT_GE(n, 0) << "the hero never landed";
    h.step(2);
    return Hero(h);
}

// The frame at which a fresh boot has the hero standing set up (see BootToHero).
inline int64_t HeroReadyFrame() {
    static int64_t frame = [] {
        test::Harness h;
        BootToHero(h);
        return h.frames();
    }();
    return frame;
}

// Distance covered in n frames by a hero accelerating from standing at 1.25 a
// frame up to its top speed of 8.
inline double RunDistance(int n) {
    double d = 0, v = 0;
    for (int i = 0; i < n; ++i) {
        v = std::min(v + 1.25, 8.0);
        d += v;
    }
    return d;
}

}  // namespace hero_test
