#pragma once
// Shared steps of the brawler tests: boot, open the side-view scene and find
// its hero.
#include <gtest/gtest.h>

#include <initializer_list>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/input.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "support/harness.h"

namespace brawler_test {

inline game::PlayerBrawler* Hero(test::Harness& h) { return h.world().first<game::PlayerBrawler>(); }
inline game::Weapon* WeaponOf(test::Harness& h) { return h.world().get<game::Weapon>(Hero(h)->weapon); }

// Boots into the arena, then leaves it for the side-view scene.
inline game::PlayerBrawler* OpenScene(test::Harness& h) {
    EXPECT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame"; }, 400), 0);
    h.step();
    game::SideViewSceneStart(h.world());
    return Hero(h);
}

// The scene with its hero ready to move: the control delay spent and the
// dash's own 55-frame wait from the start of the scene past.
inline game::PlayerBrawler* OpenReady(test::Harness& h) {
    game::PlayerBrawler* p = OpenScene(h);
    h.step(70);
    EXPECT_EQ(p->books().controlDelay, 0);
    return p;
}

struct Fixture : ::testing::Test {
    test::Harness h;
    game::PlayerBrawler* p = nullptr;
    void SetUp() override {
        p = OpenReady(h);
        p->spellMut().spellControl = "none";  // each spell test picks its style
    }
    void Press(int key) {
        eng::input_feed::KeyDown(key);
        h.step();
    }
    void Release(int key) {
        eng::input_feed::KeyUp(key);
        h.step();
    }
    void Tap(int key) {
        Press(key);
        Release(key);
    }
    void Desktop() {
        game::config().mobile = false;
        game::config().fakeMobile = false;
    }
};

}  // namespace brawler_test
