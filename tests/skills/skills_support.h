#pragma once
// A quiet booted run for the skill and spell tests: the hero stands set up
// with no enemies about, and a plain character can be placed beside it as a
// caster that is not a player (it never pays for a spell).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/arena_support.h"
#include "characters/character.h"
#include "combat/combat.h"
#include "economy/economy.h"
#include "engine/world.h"

namespace skills_test {

struct Play : arena_test::Field {
    explicit Play(uint64_t seed = 1) : arena_test::Field(seed) {
        quiet();
        step(1);
    }
    // A character beside the hero that is not a player, facing `facing`.
    game::Character& caster(double dx = 300, double facing = 1) {
        auto* c = world().create<game::Character>(hero->basex + dx, hero->basey);
        c->bdir = facing;
        // Standing on its ground line: no height for the end-of-frame pass to drop.
        c->ground = c->basey + c->traits().heightFix - c->tumble().groundDistFix;
        c->onGround = true;
        return *c;
    }
    // Projectiles of the kind, in creation order.
    std::vector<game::Projectile*> shots(const std::string& kind) {
        std::vector<game::Projectile*> out;
        world().each<game::Projectile>([&](game::Projectile& p) {
            if (p.ID == kind) out.push_back(&p);
        });
        return out;
    }
    std::vector<game::SpellAura*> auras() {
        std::vector<game::SpellAura*> out;
        world().each<game::SpellAura>([&](game::SpellAura& a) { out.push_back(&a); });
        return out;
    }
    void clearShots() {
        world().each<game::Projectile>([&](game::Projectile& p) {
            p.removedQuietly = true;
            world().destroy(&p);
        });
    }
};

}  // namespace skills_test
