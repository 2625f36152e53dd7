#pragma once
// Shared pieces of the combat tests: a run booted to a standing hero, a
// still test enemy, and a probe that runs code inside a frame phase.
#include <gtest/gtest.h>

#include <functional>

#include "arena/level_control.h"
#include "arena/mover.h"
#include "arena/plane_crash.h"
#include "characters/character.h"
#include "characters/controls.h"
#include "combat/projectile.h"
#include "combat/weapon.h"
#include "core/config.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "support/harness.h"

namespace combat_test {

// An enemy that stands where it is put: no set-up by id, no walking.
class Dummy : public game::Enemy {
    SURVIVOR_KIND(Dummy, game::Enemy)
public:
    bool alignWeapon = false;
    void onCreate() override {
        game::Character::onCreate();
        isEnemy = true;
        ID = "enemyDummy";
        hp = 1000;
    }
    void onTimer(int) override {}
    void onStep() override { ground = basey; }
    void onEndStep() override {
        if (alignWeapon) game::WeaponAlign(*this, true);
    }
    void onDraw() override {}
};

// Runs `begin` in the begin-frame phase and `end` in the end-frame phase of
// every frame (after every entity made before it).
class Probe : public eng::Entity {
    SURVIVOR_KIND(Probe, eng::Entity)
public:
    std::function<void()> begin, end;
    void onBeginStep() override {
        if (begin) begin();
    }
    void onEndStep() override {
        if (end) end();
    }
    void onDraw() override {}
};

inline game::PlayerFighter* Hero(test::Harness& h) { return h.world().first<game::PlayerFighter>(); }

// Boots a run and steps until the opening's plane has set the hero down and
// it stands set up with its pistol (the landing gun is put back).
inline game::PlayerFighter* BootToHero(test::Harness& h) {
    int n = h.stepUntil(
        [&] {
            auto* p = Hero(h);
            auto* w = p ? h.world().get<game::Weapon>(p->weapon) : nullptr;
            auto* plane = h.world().first<game::PlaneCrash>();
            return w && w->setup && plane && !plane->animate && p->altitude <= 0 && !p->holdings().justUnhooked;
        },
        600);
    EXPECT_GE(n, 0) << "the hero never stood armed";
    if (auto* p = Hero(h); p && p->weaponId != "weaponPistol") game::SurvivorEquip(*p, "weaponPistol");
    h.step(2);
    // A clean field: no spawning, and none of the run's own enemies or proxies.
    if (auto* lc = game::levelControl()) lc->spawnEnemies = false;
    h.world().each<game::Enemy>([&](game::Enemy& e) { h.world().destroy(&e, false); });
    h.world().each<game::Mover>([&](game::Mover& m) { h.world().destroy(&m, false); });
    // A run opens with demonstration rolls (fans and splits on its first
    // shots); the shots under test here are plain ones.
    for (game::Upgrade& u : game::game().upgrades) u.demo = 0;
    h.step();
    // The gun arrives with a full turn in the hand; wait until it has stopped.
    h.stepUntil([&] { return h.world().get<game::Weapon>(Hero(h)->weapon)->spin <= 0; }, 100);
    return Hero(h);
}

inline Dummy* MakeDummy(eng::World& w, double x, double y) {
    Dummy* d = w.create<Dummy>(x, y);
    d->basex = x;
    d->basey = d->ground = y;
    return d;
}

inline game::Weapon& WeaponOf(eng::World& w, const game::Character& c) {
    game::Weapon* wp = w.get<game::Weapon>(c.weapon);
    if (!wp) throw std::runtime_error("no weapon");
    return *wp;
}

// Hearts as the run keeps them.
inline void SetHearts(game::Player& p, double n) {
    game::StatRunSet("hp", n);
    p.hp = n;
}
inline double Hearts() { return game::StatRun("hp"); }

}  // namespace combat_test
