#pragma once
// A booted, quiet arena for the economy tests (no enemies, no spawning, the
// gun silent) with direct access to the ground layer's drop list. The ground
// layer steps the list once per frame; `check(true)` makes the next step a
// check frame (visibility and pick-up tests) and `check(false)` a plain one.
#include <gtest/gtest.h>

#include <vector>

#include "arena/arena_support.h"
#include "economy/drops.h"
#include "economy/economy.h"
#include "view/shadows.h"

namespace economy_test {

struct Play : arena_test::Field {
    explicit Play(uint64_t seed = 1) : arena_test::Field(seed) {
        quiet();
        step(1);
        drops().clear();
        game::shadows().dropCount = 0;
        // A run opens with demonstration rolls that fan and split the first
        // shots; these tests count plain shots.
        for (game::Upgrade& u : game::game().upgrades) u.demo = 0;
        // Credits are counted from zero in every test.
        for (const char* k : {"xp", "coins", "coinsCollected", "leveledUp"}) {
            game::StatRunSet(k, 0);
            game::StatTotalSet(k, 0);
        }
    }
    std::vector<game::DropStruct>& drops() { return game::shadows().drops; }
    game::DropStruct& newest() { return drops().back(); }
    // What the next frame's step of the list is.
    void check(bool on) { game::shadows().dropFlip = on; }
    // A drop `dx`, `dy` from the hero's ground position.
    game::DropStruct* coinAt(double dx, double dy, double value = 1) {
        return game::DropCoin(hero->basex + dx, hero->basey + dy, value);
    }
    game::DropStruct* xpAt(double dx, double dy, double value = 1) {
        return game::DropXp(hero->basex + dx, hero->basey + dy, value);
    }
    int flying() {
        int n = 0;
        for (const auto& d : drops()) n += d.picked;
        return n;
    }
};

// Updates a drop of that scale needs to shrink to nothing at 0.075 an update.
inline int UpdatesToVanish(double scale) {
    int n = 0;
    while (scale > 0) {
        scale -= 0.075;
        ++n;
    }
    return n;
}

}  // namespace economy_test
