#pragma once
// A bare side-view strip for the tests: the game booted headless, the arena's
// run controller and everything it placed taken away, and a strip controller
// started on a level with the hero standing on its ground line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/arena.h"
#include "characters/character.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "support/harness.h"

namespace strip_test {

struct Strip {
    std::unique_ptr<test::Harness> h;
    game::PlayerFighter* hero = nullptr;
    game::LevelControl* lc = nullptr;

    explicit Strip(const std::string& biome = "forest", int level = 0, uint64_t seed = 1,
                   test::HarnessOptions o = {}) {
        o.seed = seed;
        h = std::make_unique<test::Harness>(o);
        const int n = h->stepUntil([&] { return world().first<game::PlayerFighter>() != nullptr; }, 600);
        EXPECT_GE(n, 0) << "no hero";
        h->step(2);
        bare();
        game::game().shootingEnabled = false;
        game::StatTotalSet("enemiesKilled", 100);
        lc = &game::LevelStripStart(biome, level);
        hero = world().first<game::PlayerFighter>();
        standAt(2);
    }
    eng::World& world() { return h->world(); }
    void step(int n = 1) { h->step(n); }

    // Nothing of the arena's opening stays: no controller, enemies, zones, mines or plane.
    void bare() {
        eng::World& w = world();
        w.each<game::Enemy>([&](game::Enemy& e) { w.destroy(&e); });
        w.each<game::PayZone>([&](game::PayZone& e) { w.destroy(&e); });
        w.each<game::Mine>([&](game::Mine& e) { w.destroy(&e); });
        w.each<game::PlaneCrash>([&](game::PlaneCrash& e) { w.destroy(&e); });
        w.each<game::LevelControl>([&](game::LevelControl& e) { w.destroy(&e); });
        if (auto* p = w.first<game::PlayerFighter>()) {
            p->hookedTo = {};
            p->altitude = p->altSpeed = 0;
        }
        step();
    }
    // The hero on a slot of the current level, on the ground line, still.
    void standAt(double slot) {
        hero->basex = hero->x = game::SpotToDistance(slot);
        hero->basey = hero->y = 690;
        hero->hSpeed = hero->vSpeed = hero->steerMut().thSpeed = 0;
    }
    game::Enemy* spawnAt(double slot, const std::string& id) {
        return world().get<game::Enemy>(game::LevelSpawnAtSlot(*lc, lc->current, slot, id));
    }
    int enemies() {
        int n = 0;
        world().each<game::Enemy>([&](game::Enemy& e) { n += !e.dead; });
        return n;
    }
    void killAll() {
        world().each<game::Enemy>([&](game::Enemy& e) {
            if (!e.dead) game::EnemyDestroy(e, {}, false);
        });
    }
    // A key pressed for one frame.
    void press(int key) {
        eng::input_feed::KeyDown(key);
        step();
        eng::input_feed::KeyUp(key);
        step();
    }
};

}  // namespace strip_test
