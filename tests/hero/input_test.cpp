// Control schemes, hold counters and the action queries, fed key by key
// between frames.
#include <gtest/gtest.h>

#include "characters/gamepad.h"
#include "characters/input_schemes.h"
#include "core/config.h"
#include "core/game.h"
#include "hero/hero_support.h"

namespace {

using eng::input_feed::KeyDown;
using eng::input_feed::KeyUp;
namespace HoldIndex = game::HoldIndex;
namespace S = game::ControlScheme;

TEST(Schemes, ASinglePlayerSwitchesToTheKeysItTouchesAndTheKeyCountsAtOnce) {
    test::Harness h;
    auto* p = hero_test::BootToHero(h);
    ASSERT_EQ(p->controls, S::Arrows);

    KeyDown('W');
    h.step();
    EXPECT_EQ(p->controls, S::Wasd);
    EXPECT_EQ(game::game().mainScheme, S::Wasd);
    EXPECT_TRUE(p->upPress);
    EXPECT_EQ(p->hold[HoldIndex::Up], 1);

    // Arrows are not read on WASD, so W going up is what releases up.
    KeyUp('W');
    h.step();
    EXPECT_FALSE(p->upCheck);

    KeyDown(eng::KeyLeft);
    h.step();
    EXPECT_EQ(p->controls, S::Arrows);
    EXPECT_TRUE(p->leftPress);
    EXPECT_EQ(p->hold[HoldIndex::Left], 1);
}

TEST(Schemes, NoSchemeSwitchesWithTwoLocalPlayers) {
    test::Harness h;
    auto* p = hero_test::BootToHero(h);
    game::game().playerCount = 2;
    KeyDown('D');
    h.step();
    EXPECT_EQ(p->controls, S::Arrows);
    EXPECT_FALSE(p->rightPress);
}

TEST(HoldCounters, CountHeldFramesAndGoToMinusOneOnRelease) {
    test::Harness h;
    auto* p = hero_test::BootToHero(h);
    KeyDown(eng::KeyRight);
    h.step();
    EXPECT_EQ(p->hold[HoldIndex::Right], 1);
    EXPECT_TRUE(p->rightPress);
    h.step(59);
    EXPECT_EQ(p->hold[HoldIndex::Right], 60);
    EXPECT_TRUE(p->rightCheck);
    EXPECT_FALSE(p->rightPress);
    KeyUp(eng::KeyRight);
    h.step();
    EXPECT_EQ(p->hold[HoldIndex::Right], -1);
    EXPECT_TRUE(p->rightRelease);
    EXPECT_FALSE(p->rightCheck);

    // A press and a release inside one frame leave the direction held.
    KeyDown(eng::KeyUp);
    KeyUp(eng::KeyUp);
    h.step();
    EXPECT_EQ(p->hold[HoldIndex::Up], 1);
    EXPECT_TRUE(p->upCheck);
    h.step();
    EXPECT_EQ(p->hold[HoldIndex::Up], 2);

    game::PlayerInputRelease(*p);
    EXPECT_EQ(p->hold[HoldIndex::Up], -1);
    EXPECT_FALSE(p->upCheck);
}

TEST(PadScheme, StrikePressesTheFacedSideAndItsReleaseReleasesBoth) {
    test::Harness h;
    auto* p = hero_test::BootToHero(h);
    eng::input_feed::PadConnect(0, "test pad");
    h.step();  // the discovery moves the lone hero onto the pad
    ASSERT_EQ(p->controls, S::Gamepad);
    ASSERT_EQ(p->bdir, 1);

    eng::input_feed::PadButtonDown(0, eng::PadButton::X);
    h.step();
    EXPECT_TRUE(p->strikePress);
    EXPECT_TRUE(p->rightPress);
    EXPECT_FALSE(p->leftPress);
    EXPECT_EQ(p->hold[HoldIndex::Right], 1);

    eng::input_feed::PadButtonUp(0, eng::PadButton::X);
    h.step();
    EXPECT_TRUE(p->leftRelease);
    EXPECT_TRUE(p->rightRelease);
    EXPECT_EQ(p->hold[HoldIndex::Right], -1);

    // Shoot holds its own counter until its release.
    eng::input_feed::PadButtonDown(0, eng::PadButton::B);
    h.step();
    EXPECT_EQ(p->hold[HoldIndex::Shoot], 1);
    h.step(2);
    EXPECT_EQ(p->hold[HoldIndex::Shoot], 3);
    eng::input_feed::PadButtonUp(0, eng::PadButton::B);
    h.step();
    EXPECT_EQ(p->hold[HoldIndex::Shoot], -1);
    EXPECT_TRUE(p->longTouchUsed);

    // Losing the pad puts the hero back on the arrows.
    eng::input_feed::PadDisconnect(0);
    h.step();
    EXPECT_EQ(p->controls, S::Arrows);
}

TEST(ActionQueries, ConfirmAnswersForEveryKeyOfTheAnyScheme) {
    test::Harness h;
    hero_test::BootToHero(h);
    eng::input_feed::PadConnect(0, "test pad");
    h.step();
    struct Case {
        const char* name;
        void (*down)();
        void (*up)();
    };
    const Case cases[] = {
        {"Enter", [] { KeyDown(eng::KeyEnter); }, [] { KeyUp(eng::KeyEnter); }},
        {"Space", [] { KeyDown(eng::KeySpace); }, [] { KeyUp(eng::KeySpace); }},
        {"E", [] { KeyDown('E'); }, [] { KeyUp('E'); }},
        {"pad A", [] { eng::input_feed::PadButtonDown(0, eng::PadButton::A); },
         [] { eng::input_feed::PadButtonUp(0, eng::PadButton::A); }},
    };
    for (const Case& c : cases) {
        c.down();
        h.step();
        EXPECT_TRUE(game::InputPressed(game::InputKey::Confirm)) << c.name;
        c.up();
        h.step();
        EXPECT_FALSE(game::InputPressed(game::InputKey::Confirm)) << c.name;
    }

    KeyDown(eng::KeyBackspace);
    h.step();
    EXPECT_TRUE(game::InputPressed(game::InputKey::Second));
    EXPECT_FALSE(game::InputPressed(game::InputKey::Second, S::Arrows));

    // Nothing is pressed behind an advertisement; releases still come through.
    KeyDown(eng::KeyUp);
    h.step();
    game::config().showingAd = true;
    EXPECT_FALSE(game::InputPressed(game::InputKey::Up));
    KeyUp(eng::KeyUp);
    h.step();
    EXPECT_TRUE(game::InputReleased(game::InputKey::Up));
    game::config().showingAd = false;
}

// The action codes are their own type: a keyboard code (eng::Key, Left at
// 256) or a bare number asked of the queries does not compile, where it used
// to answer false without a word.
template <class Code>
constexpr bool Pressable = requires(Code k) { game::InputPressed(k); };
template <class Code>
constexpr bool Releasable = requires(Code k) { game::InputReleased(k); };
template <class Code>
constexpr bool Loggable = requires(Code k, game::Player& p) { game::ControlsKeyLog(p, k); };
static_assert(Pressable<game::InputKey> && Releasable<game::InputKey> && Loggable<game::InputKey>);
static_assert(!Pressable<eng::Key> && !Releasable<eng::Key> && !Loggable<eng::Key>);
static_assert(!Pressable<int> && !Releasable<int> && !Loggable<int>);

TEST(ActionQueries, KeyLogKeepsTheNewestFiveAndTheGapBetweenTheLastTwo) {
    eng::World world;  // the log stamps entries with the frame clock when there is one
    game::Player p;
    using K = game::InputKey;
    for (K k : {K::Left, K::Right, K::Right}) game::ControlsKeyLog(p, k);
    EXPECT_EQ(p.keyIndex[0], K::Right);
    EXPECT_EQ(p.keyIndex[1], K::Right);
    EXPECT_EQ(p.keyIndex[2], K::Left);
    EXPECT_TRUE(p.keySame);
    EXPECT_EQ(p.keyTimeLast, 0);
}

}  // namespace
