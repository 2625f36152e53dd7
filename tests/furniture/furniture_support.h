#pragma once
// The arena's furniture under test: a booted run before or after the
// opening's landing, with the zones, turrets and wallet at hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "arena/arena.h"
#include "arena/arena_support.h"
#include "arena/pay_zones.h"
#include "arena/plane_crash.h"
#include "combat/projectile.h"
#include "core/config.h"
#include "core/game.h"
#include "economy/economy.h"
#include "view/camera.h"
#include "view/shadows.h"

namespace furniture_test {

// The field's centre (the game scene is 5120 by 4096).
inline constexpr double kCx = 2560, kCy = 2048;

// A run after the landing: no enemies, no spawning, the hero's gun quiet, no
// drops on the ground, and the wallet, the pay-zone statistic and the coin
// counts at zero.
struct Yard : arena_test::Field {
    explicit Yard(uint64_t seed = 1) : arena_test::Field(seed) {
        quiet();
        step(1);
        game::shadows().drops.clear();
        game::shadows().dropCount = 0;
        for (const char* k : {"coins", "coinsCollected", "payzoneSpent"}) {
            game::StatRunSet(k, 0);
            game::StatTotalSet(k, 0);
        }
    }
    // The zone whose centre is nearest to the point.
    game::PayZone* zoneAt(double x, double y) {
        game::PayZone* best = nullptr;
        double bestD = 1e18;
        world().each<game::PayZone>([&](game::PayZone& z) {
            const double d = std::hypot(z.x - x, z.y - y);
            if (d < bestD) {
                bestD = d;
                best = &z;
            }
        });
        return best;
    }
    // The north-west corner zone of the set-up.
    game::PayZone* corner() { return zoneAt(kCx - 1500, kCy - 1500); }
    // The hero and its camera put at once where its ground point is (x, ground).
    void teleport(double x, double ground) {
        hero->basex = hero->x = x;
        hero->basey = hero->y = ground - hero->traits().bodyHeight;
        hero->ground = ground;
        hero->steerMut().mSpeed = 0;
        if (auto* t = world().get<game::TrackBall>(hero->tracker)) {
            t->x = x;
            t->y = hero->basey;
        }
    }
    // Into the zone: its ground point on the zone's centre (the next frame is
    // the first one inside).
    void standIn(const game::PayZone& z) { teleport(z.x, z.y); }
    // Far from every zone, and far from the view of this one.
    void walkAway() { teleport(kCx, kCy); }
    double wallet() { return game::StatTotal("coins"); }
    void setWallet(double n) { game::StatTotalSet("coins", n); }
    int turrets() { return world().count<game::Turret>(); }
};

}  // namespace furniture_test
