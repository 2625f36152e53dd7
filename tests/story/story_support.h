#pragma once
// The story for the tests: the game booted headless, then the story scene
// entered with a story the test built (or the first story).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "missions/missions.h"
#include "support/harness.h"
#include "view/view.h"

namespace story_test {

struct StoryScene {
    std::unique_ptr<test::Harness> h;

    // `build` makes the story (the current one once it returns); none: the first story.
    explicit StoryScene(const std::function<void()>& build = {}, int block = 0, uint64_t seed = 1,
                        test::HarnessOptions o = {}) {
        o.seed = seed;
        h = std::make_unique<test::Harness>(o);
        const int n = h->stepUntil([&] { return world().first<game::PlayerFighter>() != nullptr; }, 600);
        EXPECT_GE(n, 0) << "no hero";
        if (build) build();
        else game::StoryCreateFirst();
        game::config().tempLastBlock = block;
        world().gotoScene("RoomStory");
        EXPECT_GE(h->stepUntil([&] { return sc() != nullptr; }, 10), 0) << "no story scene";
        // The controller's first frame: the zone's first walk.
        h->step();
    }
    eng::World& world() { return h->world(); }
    void step(int n = 1) { h->step(n); }
    game::StoryControl* sc() { return game::storyControl(); }
    game::Player* hero() { return world().first<game::Player>(); }
    void heroToSpot(double spot) {
        game::Player* p = hero();
        p->x = p->basex = game::SpotToDistance(spot);
        p->hSpeed = p->steerMut().thSpeed = 0;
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
    template <class T>
    T* first() {
        return world().first<T>();
    }
    void press(int key) {
        eng::input_feed::KeyDown(key);
        step();
        eng::input_feed::KeyUp(key);
        step();
    }
    bool infoShows(const std::string& text) {
        bool found = false;
        world().each<game::InfoBar>([&](game::InfoBar& b) { found = found || (b.text == text && !b.hide); });
        return found;
    }
};

}  // namespace story_test
