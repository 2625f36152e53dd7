#pragma once
// A booted run for the upgrade tests: the hero stands armed with its pistol,
// and the field can be made quiet (no spawning, no opening enemies, mines or
// shots, the gun silent, no demonstration rolls) so that a test sees only what
// the upgrades make.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "arena/arena.h"
#include "characters/character.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "support/harness.h"
#include "support/landing.h"

namespace upgrades_test {

struct Booted {
    std::unique_ptr<test::Harness> h;
    game::PlayerFighter* hero = nullptr;

    explicit Booted(uint64_t seed = 1) {
        test::HarnessOptions o;
        o.seed = seed;
        h = std::make_unique<test::Harness>(o);
        const int n = h->stepUntil(
            [&] {
                auto* p = h->world().first<game::PlayerFighter>();
                auto* w = p ? h->world().get<game::Weapon>(p->weapon) : nullptr;
                return w && w->setup && test::HeroLanded(h->world());
            },
            600);
        EXPECT_GE(n, 0) << "the hero never stood armed";
        // The landing gun goes back for the pistol the tests count on.
        if (auto* p = h->world().first<game::PlayerFighter>(); p && p->weaponId != "weaponPistol")
            game::SurvivorEquip(*p, "weaponPistol");
        h->step(2);
        hero = h->world().first<game::PlayerFighter>();
    }
    eng::World& world() { return h->world(); }
    void step(int n = 1) { h->step(n); }

    void quiet() {
        game::game().shootingEnabled = false;
        if (auto* lc = game::levelControl()) {
            lc->active = false;
            lc->spawnEnemies = false;
            lc->firstLevelHold = false;
        }
        world().each<game::Enemy>([&](game::Enemy& e) { world().destroy(&e, false); });
        world().each<game::Mover>([&](game::Mover& m) { world().destroy(&m, false); });
        world().each<game::Mine>([&](game::Mine& m) { world().destroy(&m, false); });
        world().each<game::Projectile>([&](game::Projectile& p) { world().destroy(&p, false); });
        for (game::Upgrade& u : game::game().upgrades) u.demo = 0;
        step();
    }
};

// Counts the entities that appear after a mark: each call of `fresh` returns
// how many matching entities were made since the previous call.
class NewEntities {
public:
    using Match = std::function<bool(eng::Entity&)>;
    NewEntities(eng::World& w, Match m) : w_(w), match_(std::move(m)) { fresh(); }
    int fresh() {
        int n = 0;
        uint64_t top = mark_;
        for (eng::Entity* e : w_.all()) {
            if (!e->alive() || e->serial() <= mark_ || !match_(*e)) continue;
            ++n;
            if (e->serial() > top) top = e->serial();
        }
        mark_ = top;
        return n;
    }

private:
    eng::World& w_;
    Match match_;
    uint64_t mark_ = 0;
};

inline NewEntities::Match ShotsOf(const std::string& id) {
    return [id](eng::Entity& e) {
        return e.is<game::Projectile>() && static_cast<game::Projectile&>(e).ID == id;
    };
}

}  // namespace upgrades_test
