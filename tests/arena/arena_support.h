#pragma once
// A booted run for the arena tests: the hero stands set up, the field can be
// cleared of the opening's enemies and the spawn check switched off, so a
// test places exactly the enemies it looks at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/arena.h"
#include "arena/enemy.h"
#include "arena/level_control.h"
#include "arena/mover.h"
#include "characters/character.h"
#include "core/config.h"
#include "core/game.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "support/harness.h"

namespace arena_test {

struct Field {
    std::unique_ptr<test::Harness> h;
    game::PlayerFighter* hero = nullptr;
    game::LevelControl* lc = nullptr;

    explicit Field(uint64_t seed = 1, const std::string& script = {}) {
        test::HarnessOptions o;
        o.seed = seed;
        o.script = script;
        h = std::make_unique<test::Harness>(o);
        // The opening's plane sets the hero down; its landing gun comes a frame later.
        int n = h->stepUntil(
            [&] {
                auto* p = h->world().first<game::PlayerFighter>();
                auto* plane = h->world().first<game::PlaneCrash>();
                return p && plane && !plane->animate && p->altitude <= 0 && !p->holdings().justUnhooked;
            },
            600);
        EXPECT_GE(n, 0) << "the hero never landed";
        h->step(2);
        hero = h->world().first<game::PlayerFighter>();
        lc = game::levelControl();
    }
    eng::World& world() { return h->world(); }
    void step(int n = 1) { h->step(n); }

    // No spawn checks, no opening enemies, the hold ended without waking
    // anyone, and the hero's gun quiet (tests shoot by hand).
    void quiet() {
        game::game().shootingEnabled = false;
        lc->active = false;
        lc->firstLevelHold = false;
        world().each<game::Enemy>([&](game::Enemy& e) { world().destroy(&e); });
    }
    // An enemy of the id placed `dx`, `dy` from the hero (forced past the spawn switch).
    game::Enemy* spawn(const std::string& id, double dx, double dy) {
        eng::Handle e = game::SpawnEnemyAtPos(hero->basex + dx, hero->basey + dy, id, true);
        return world().get<game::Enemy>(e);
    }
    game::Mover* mover(game::Enemy* e) {
        eng::Entity* m = world().findInactive(e->mover);
        return m ? static_cast<game::Mover*>(m) : nullptr;
    }
    // Enough kills on record that new enemies come at full health.
    void veteran() { game::StatTotalSet("enemiesKilled", 100); }
};

}  // namespace arena_test
