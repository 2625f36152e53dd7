#pragma once
// A bare world with the camera and the frame clock, in the arena scene, for
// frame-exact character tests. The ground layer is made on request, so tests
// can run the end-of-frame pass either through it or by hand.
#include <gtest/gtest.h>

#include "characters/character.h"
#include "core/misc.h"
#include "engine/world.h"
#include "view/camera.h"
#include "view/shadows.h"

namespace fieldtest {

// A character that never runs the shared physics step: the pass alone moves its height.
class Still : public game::Character {
    SURVIVOR_KIND(Still, game::Character)
public:
    void onStep() override {}
};

struct FieldWorld : ::testing::Test {
    eng::World w;
    void SetUp() override {
        w.addScene({"RoomGame", 5120, 4096, nullptr});
        w.gotoSceneNow("RoomGame");
        w.create<game::Camera>(0, 0);
        w.create<game::Misc>(0, 0);
    }
    game::Shadows& MakeShadows() { return *w.create<game::Shadows>(0, 0); }
    template <class T = Still>
    T& Make(double x, double y) {
        return *w.create<T>(x, y);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) w.step();
    }
    // The pass by hand, with the character marked in view or not.
    void Passes(game::Character& c, int n, bool inView = true) {
        for (int i = 0; i < n; ++i) {
            c.inView = inView;
            game::CharsEndStep();
        }
    }
};

}  // namespace fieldtest
