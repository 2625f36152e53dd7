// Local co-op set-up after the first player is placed: extra players with the
// default schemes, the shared camera mode, and the buff rebuild.
#include <gtest/gtest.h>

#include "arena/level_control.h"
#include "core/game.h"
#include "hero/hero_support.h"
#include "characters/input_schemes.h"
#include "view/camera.h"

namespace {

// Runs co-op set-up on a hero that has already landed, then reads the result from the world and
// the global game object. A count of one must restore the buffs and leave the camera's mode alone;
// a count of three must add two players and switch the tracking mode.
TEST(Coop, ALonePlayerOnlyRebuildsItsBuffs) {
    test::Harness h;
    game::PlayerFighter* p = hero_test::BootToHero(h);
    ASSERT_NE(p, nullptr);
    // Emptied so that the values read below cannot be left over from the boot.
    p->armouryMut().buffs.clear();
    const int trackType = h.world().get<game::TrackBall>(p->tracker)->type;
    game::CoopSetup(1, 0);
    EXPECT_EQ(h.world().count<game::PlayerFighter>(), 1);
    EXPECT_DOUBLE_EQ(game::BuffValue(*p, "criticalChance"), 5);
    EXPECT_DOUBLE_EQ(game::BuffValue(*p, "propCritDamage"), 100);
    EXPECT_EQ(h.world().get<game::TrackBall>(p->tracker)->type, trackType);
}

TEST(Coop, ThreePlayersTakeTheirSlotsSchemesAndTheSharedCamera) {
    test::Harness h;
    game::PlayerFighter* p0 = hero_test::BootToHero(h);
    ASSERT_NE(p0, nullptr);
    game::CoopSetup(3, 0);
    ASSERT_EQ(h.world().count<game::PlayerFighter>(), 3);
    const game::Game& g = game::game();
    ASSERT_GE(g.player.size(), 3u);
    const int schemes[3] = {p0->controls, game::ControlScheme::Wasd, game::ControlScheme::Numpad};
    // Starts at 1 because slot 0 is the booted hero. Slot 1 is expected on WASD and slot 2 on the
    // numpad.
    for (int i = 1; i < 3; ++i) {
        auto* p = h.world().get<game::PlayerFighter>(g.player[size_t(i)]);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->index, i);
        EXPECT_EQ(p->localIndex, i);
        EXPECT_EQ(p->books().slot, i);
        EXPECT_EQ(p->controls, schemes[i]);
        EXPECT_DOUBLE_EQ(game::BuffValue(*p, "criticalChance"), 5);
    }
    h.world().each<game::TrackBall>([](game::TrackBall& t) { EXPECT_EQ(t.type, game::TrackMode::Multi); });
}

}  // namespace
