#pragma once
// Shared pieces of the item tests: a booted game with its catalogue, a run
// booted to a standing hero, and small readers of the saved records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "arena/level_control.h"
#include "arena/mover.h"
#include "characters/character.h"
#include "combat/weapon.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "support/harness.h"
#include "support/landing.h"
#include "view/view.h"

namespace items_test {

// Steps until the first scene start has built the catalogue and read the save.
inline void Boot(test::Harness& h) {
    ASSERT_GE(h.stepUntil([] { return game::ConfigExists() && game::config().initialized; }, 400), 0);
}

inline game::PlayerFighter* Hero(test::Harness& h) { return h.world().first<game::PlayerFighter>(); }

// A run with its hero armed, and a field cleared of enemies and spawning.
inline game::PlayerFighter* BootToHero(test::Harness& h) {
    int n = h.stepUntil(
        [&] {
            auto* p = Hero(h);
            auto* w = p ? h.world().get<game::Weapon>(p->weapon) : nullptr;
            return w && w->setup && p->equipped && test::HeroLanded(h.world());
        },
        600);
    EXPECT_GE(n, 0) << "the hero never stood armed";
    test::NoLandingCrate(h.world());
    // The landing gun goes back for the pistol the tests count on.
    if (auto* p = Hero(h); p && p->weaponId != "weaponPistol") game::SurvivorEquip(*p, "weaponPistol");
    h.step(2);
    if (auto* lc = game::levelControl()) lc->spawnEnemies = false;
    h.world().each<game::Enemy>([&](game::Enemy& e) { h.world().destroy(&e, false); });
    h.world().each<game::Mover>([&](game::Mover& m) { h.world().destroy(&m, false); });
    h.step();
    return Hero(h);
}

inline void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline eng::Value ReadJson(const std::string& path) { return eng::Value::parse(ReadFile(path)); }

}  // namespace items_test
