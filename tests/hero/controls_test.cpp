// The arena controls frame by frame: eight-way steering, the turn, the speed
// kept after a release, the roll request, the input delay, the level-up float
// and the held gun.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "arena/arena.h"
#include "arena/level_control.h"
#include "arena/mover.h"
#include "characters/controls.h"
#include "combat/weapon.h"
#include "hero/hero_support.h"

namespace {

using eng::input_feed::KeyDown;
using eng::input_feed::KeyUp;

// Drives the booted hero through fed keys and pointer events, one frame at a time, and compares
// the fields the frame update leaves behind. Each test gets a fresh harness from SetUp, so key
// state and run state begin anew. Fed events take effect when the harness steps, which is why the
// helpers feed first and step after. Hold leaves its keys down until Release or an explicit KeyUp.
// The gun tests first swap the landing's weapon for the pistol, and the last test checks the
// wrapped angle difference by itself.
struct ControlsFixture : ::testing::Test {
    test::Harness h;
    game::PlayerFighter* p = nullptr;
    void SetUp() override { p = hero_test::BootToHero(h); }
    void Hold(std::initializer_list<int> keys, int frames = 1) {
        for (int k : keys) KeyDown(k);
        h.step(frames);
    }
    void Release(std::initializer_list<int> keys) {
        for (int k : keys) KeyUp(k);
        h.step();
    }
};

// Opposite keys do not cancel out: left beats right (180) and down beats up (270). The speed
// target is 8 on diagonals too, so two keys run no faster than one.
TEST_F(ControlsFixture, HeldKeysAimTheEightWays) {
    struct Case {
        std::initializer_list<int> keys;
        double dir;
    };
    const Case cases[] = {
        {{eng::KeyLeft, eng::KeyUp}, 135},   {{eng::KeyRight, eng::KeyDown}, 315},
        {{eng::KeyLeft, eng::KeyRight}, 180}, {{eng::KeyUp, eng::KeyDown}, 270},
        {{eng::KeyDown, eng::KeyLeft}, 225},  {{eng::KeyRight, eng::KeyUp}, 45},
        {{eng::KeyUp}, 90},
    };
    for (const Case& c : cases) {
        Hold(c.keys);
        EXPECT_DOUBLE_EQ(p->mDirTarget, c.dir);
        EXPECT_DOUBLE_EQ(p->mSpeedTarget, 8);
        // Keys left down would join the next case's pair and change its angle.
        Release(c.keys);
    }
}

// The gap to 180 shrinks by a fifth a frame: 180 gives 36, the remaining 144 adds 28.8 for 64.8,
// and 115.2 adds 23.04 for 87.84. The fourth step adds 18.432 and reaches about 106, past 90,
// which flips the facing.
TEST_F(ControlsFixture, AReversalTurnsCounterclockwiseClosingAFifthEachFrame) {
    Hold({eng::KeyRight}, 40);  // past the opening roll, which holds the facing
    ASSERT_FALSE(p->rolling);
    ASSERT_DOUBLE_EQ(p->movementDir, 0);
    KeyUp(eng::KeyRight);
    // Both events are fed before the same step, so no frame passes with neither key down.
    KeyDown(eng::KeyLeft);
    std::vector<double> dirs;
    for (int i = 0; i < 3; ++i) {
        h.step();
        dirs.push_back(p->movementDir);
    }
    EXPECT_NEAR(dirs[0], 36, 1e-9);
    EXPECT_NEAR(dirs[1], 64.8, 1e-9);
    EXPECT_NEAR(dirs[2], 87.84, 1e-9);
    h.step();
    EXPECT_EQ(p->bdir, -1);  // past straight up the hero faces left
}

TEST_F(ControlsFixture, ARunKeepsItsSpeedTenFramesAfterTheRelease) {
    Hold({eng::KeyRight}, 45);  // long enough to land the opening hop
    ASSERT_LE(p->altitude, 10);
    KeyUp(eng::KeyRight);
    // Frames 1 to 10 after the release still ask for full speed; the eleventh, stepped after the
    // loop, asks for none.
    for (int i = 1; i <= 10; ++i) {
        h.step();
        EXPECT_DOUBLE_EQ(p->mSpeedTarget, 8) << i;
    }
    h.step();
    EXPECT_DOUBLE_EQ(p->mSpeedTarget, 0);
}

TEST_F(ControlsFixture, OnlyAPressFromStandingAsksForTheRollHop) {
    Hold({eng::KeyRight});
    EXPECT_TRUE(p->rolling);
    EXPECT_FALSE(p->rollRequest);  // the frame update took it
    // Right is still down here, so the hero is running when Up is added. That makes the second
    // press one from motion, not from standing.
    h.step(40);
    ASSERT_FALSE(p->rolling);
    ASSERT_GT(p->steer().mSpeed, 0);
    Hold({eng::KeyUp});
    EXPECT_FALSE(p->rolling);
    EXPECT_FALSE(p->rollRequest);
}

TEST_F(ControlsFixture, APointerPressDuringTheInputDelayIsNoFirstInput) {
    p->inputDelay = 5;
    eng::input_feed::MouseMove(300, 300);
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    // With the press frame this makes nine frames against a delay of five, so the press has had
    // time to take effect late if it were queued. A fresh press after the delay is what ends the
    // hold.
    h.step(8);
    EXPECT_EQ(p->inputDelay, 0);
    EXPECT_TRUE(game::levelControl()->firstLevelHold);
    EXPECT_FALSE(p->isPlaying);

    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    EXPECT_FALSE(game::levelControl()->firstLevelHold);
    EXPECT_TRUE(p->isPlaying);
}

TEST_F(ControlsFixture, TheLevelUpFloatHoldsTheHeroUpThenDropsIt) {
    p->levelUp = 180;
    // Stops one short of the 180 frames so the last can be checked apart. The height sinks from 80
    // to 8.8 at frame 179, then reads 74 on frame 180 instead of following the line to 8.4.
    for (int k = 1; k <= 179; ++k) {
        h.step();
        ASSERT_NEAR(p->altitude, 80 - 0.4 * (k - 1), 1e-9) << "float frame " << k;
        EXPECT_EQ(p->god, 59);  // set to 60 each frame, counted once by the end pass
    }
    h.step();
    EXPECT_NEAR(p->altitude, 74, 1e-9);
    EXPECT_EQ(p->levelUp, 0);
    EXPECT_EQ(p->showPopup, 20);
    EXPECT_EQ(p->pin, 0);
    h.step(19);
    EXPECT_EQ(p->showPopup, 1);
    h.step();
    EXPECT_EQ(p->showPopup, 0);  // the upgrade offer opens on this frame
    EXPECT_EQ(p->traits().maxBodyLean, 0);
}

// The landing hands over a gun for a while; these look at the pistol after it.
void BackToThePistol(test::Harness& h, game::PlayerFighter& p) {
    EXPECT_NE(p.weaponId, "weaponPistol");
    game::SurvivorEquip(p, "weaponPistol");
    // Waits until the weapon's spin has run out, for at most 100 frames, looking the weapon up
    // through the hero's handle on each check.
    h.stepUntil([&] { return h.world().get<game::Weapon>(p.weapon)->spin <= 0; }, 100);
}

TEST_F(ControlsFixture, TheGunHoldsFireWithNoEnemyOnTheField) {
    BackToThePistol(h, *p);
    EXPECT_EQ(p->weaponId, "weaponPistol");
    EXPECT_EQ(p->sWeaponTime, 0);
    // The opening hold and the spawner are both switched off before the field is cleared, so that
    // enemies do not come back during the wait.
    game::levelControl()->firstLevelHold = false;
    game::levelControl()->spawnEnemies = false;
    h.world().each<game::Mover>([&](game::Mover& m) { h.world().destroy(&m); });
    h.world().each<game::Enemy>([&](game::Enemy& e) { h.world().destroy(&e); });
    // Eight pistol intervals of 25 frames, so a gun that fired without a target would show it.
    h.step(200);
    EXPECT_EQ(game::MoverCount(), 0);
    EXPECT_EQ(p->pistolShots, 0);
}

TEST_F(ControlsFixture, TheGunFiresEveryIntervalAndTwiceAsOftenWhileFloating) {
    BackToThePistol(h, *p);
    ASSERT_GT(game::MoverCount(), 0) << "the opening places enemies with movers";
    h.world().each<game::Enemy>([](game::Enemy& e) { e.defenceMut().canGetHurt = false; });
    game::levelControl()->firstLevelHold = false;
    game::levelControl()->spawnEnemies = false;
    // The pistol's own interval and range (its properties 6 and 2).
    ASSERT_EQ(p->sAttackFreq, 25);
    EXPECT_EQ(p->sAttackRange, 650);
    // Notes the hero's step as it was before each frame that raised the shot count. Taking it
    // after the frame would shift the values and break the modulo checks below.
    auto shotSteps = [&](int frames) {
        std::vector<int> at;
        for (int i = 0; i < frames; ++i) {
            const int before = p->pistolShots, step = p->step;
            h.step();
            if (p->pistolShots > before) at.push_back(step);
        }
        return at;
    };
    // Any 75 frames in a row hold exactly three multiples of 25, so the count does not depend on
    // where the step counter stands.
    std::vector<int> calm = shotSteps(75);
    ASSERT_EQ(calm.size(), 3u);
    for (int s : calm) EXPECT_EQ(s % 25, 0) << s;
    // Floating: half the interval, rounded down.
    p->levelUp = 120;
    // The float is set to 120 frames, longer than this window. Half of 25 rounds down to 12, and
    // 36 frames hold three multiples of 12.
    std::vector<int> floating = shotSteps(36);
    ASSERT_EQ(floating.size(), 3u);
    for (int s : floating) EXPECT_EQ(s % 12, 0) << s;
}

// The result is the first angle minus the second, brought into -180 up to but not including 180.
// So 10 - 350 = -340 becomes 20, and a half turn gives -180 whichever way round it is asked.
TEST(AngleDiff, WrapsIntoAHalfOpenTurn) {
    EXPECT_DOUBLE_EQ(game::AngleDiffWrapped(0, 180), -180);
    EXPECT_DOUBLE_EQ(game::AngleDiffWrapped(10, 350), 20);
    EXPECT_DOUBLE_EQ(game::AngleDiffWrapped(350, 10), -20);
    EXPECT_DOUBLE_EQ(game::AngleDiffWrapped(180, 0), -180);
}

}  // namespace
