#pragma once
// Every run opens with the plane flight: the hero stands on the field only
// once the plane has set it down and its landing gun is in hand.
#include "arena/arena.h"
#include "characters/characters.h"
#include "engine/world.h"

namespace test {

inline bool HeroLanded(eng::World& w) {
    auto* p = w.first<game::PlayerFighter>();
    auto* plane = w.first<game::PlaneCrash>();
    return p && plane && !plane->animate && p->altitude <= 0 && !p->holdings().justUnhooked;
}

// The clothing crate the landing drops a second later stays away, for tests
// that count crates, banners or items of their own.
inline void NoLandingCrate(eng::World& w) {
    if (auto* p = w.first<game::PlayerFighter>()) p->timer[1] = -1;
}

}  // namespace test
