// The hero on the field, driven by scripted input: keys, a pad stick and a
// touch drag all run it at the same speed profile, and the first input ends
// the opening hold.
#include <gtest/gtest.h>

#include <string>

#include "arena/level_control.h"
#include "characters/gamepad.h"
#include "characters/input_schemes.h"
#include "hero/hero_support.h"

namespace {

using hero_test::BootToHero;
using hero_test::HeroReadyFrame;
using hero_test::RunDistance;

std::string Line(int64_t frame, const std::string& rest) { return std::to_string(frame) + " " + rest + "\n"; }

struct HeroRun {
    std::unique_ptr<test::Harness> h;
    game::PlayerFighter* hero = nullptr;
    double x0 = 0;
};

// Boots with the script and stops just before frame `start`.
HeroRun StartRun(const std::string& script, int64_t start) {
    HeroRun r;
    test::HarnessOptions o;
    o.script = script;
    r.h = std::make_unique<test::Harness>(o);
    r.hero = BootToHero(*r.h);
    EXPECT_LE(r.h->frames(), start);
    r.h->step(int(start - r.h->frames()));
    r.x0 = r.hero->basex;
    return r;
}

TEST(HeroMove, HoldingRightSixtyFramesRunsTheSpeedProfileAndEndsTheHold) {
    const int64_t f = HeroReadyFrame() + 5;
    HeroRun r = StartRun(Line(f, "key down Right") + Line(f + 60, "key up Right"), f);
    auto* lc = game::levelControl();
    ASSERT_NE(lc, nullptr);
    EXPECT_TRUE(lc->firstLevelHold);
    EXPECT_FALSE(r.hero->isPlaying);

    r.h->step(1);
    EXPECT_FALSE(lc->firstLevelHold);
    EXPECT_TRUE(r.hero->isPlaying);
    EXPECT_DOUBLE_EQ(r.hero->basex - r.x0, 1.25);

    r.h->step(59);
    EXPECT_DOUBLE_EQ(RunDistance(60), 458.25);
    EXPECT_DOUBLE_EQ(r.hero->basex - r.x0, 458.25);
    EXPECT_DOUBLE_EQ(r.hero->steer().mSpeed, 8);
    EXPECT_EQ(r.hero->bdir, 1);

    // Released: ten more frames at full speed, then braking by 1.25 a frame.
    r.h->step(40);
    EXPECT_DOUBLE_EQ(r.hero->basex - r.x0, 458.25 + 80 + 21.75);
    EXPECT_DOUBLE_EQ(r.hero->steer().mSpeed, 0);

    eng::Value d = r.h->dump();
    const eng::Value& p = d.get("players").arr().at(0);
    EXPECT_DOUBLE_EQ(p.get("basex").num(), r.hero->basex);
    EXPECT_DOUBLE_EQ(p.get("hp").num(), 10);
    EXPECT_EQ(p.get("controls").num(), game::ControlScheme::Arrows);
    EXPECT_TRUE(p.get("isPlaying").truthy());
    EXPECT_FALSE(d.get("levelControl").get("firstLevelHold").truthy());
}

TEST(HeroMove, PadStickPushedRightRunsLikeTheKeys) {
    const int64_t f = HeroReadyFrame() + 5;
    HeroRun r = StartRun(Line(f, "pad axis leftx 1") + Line(f + 60, "pad axis leftx 0"), f);
    // The pad was plugged in before the run: the lone hero starts on it.
    EXPECT_EQ(r.hero->controls, game::ControlScheme::Gamepad);
    EXPECT_TRUE(game::levelControl()->firstLevelHold);

    r.h->step(60);
    EXPECT_FALSE(game::levelControl()->firstLevelHold);
    EXPECT_DOUBLE_EQ(r.hero->basex - r.x0, 458.25);
    EXPECT_TRUE(r.hero->rightCheck);

    // Centring the stick releases the direction.
    r.h->step(1);
    EXPECT_FALSE(r.hero->rightCheck);
    EXPECT_EQ(r.hero->hold[game::HoldIndex::Right], -1);
    r.h->step(40);
    EXPECT_DOUBLE_EQ(r.hero->basex - r.x0, 560);
    EXPECT_EQ(r.h->dump().get("players").arr().at(0).get("controls").num(), game::ControlScheme::Gamepad);
}

TEST(HeroMove, TouchDragToTheRightRunsLikeTheKeys) {
    const int64_t f = HeroReadyFrame() + 5;
    // The stick's centre lands where the thumb comes down; the drag is far
    // past the stick's reach, so it is fully deflected.
    HeroRun r = StartRun(Line(f, "touch down 0 640 500") + Line(f + 1, "touch move 0 940 500") +
                         Line(f + 62, "touch up 0 940 500"),
                     f);
    ASSERT_NE(game::JoystickFind(), nullptr);
    r.h->step(1);
    EXPECT_TRUE(game::JoystickFind()->touching);
    EXPECT_TRUE(game::levelControl()->firstLevelHold);  // the stick is read from the next frame
    r.h->step(1);
    EXPECT_FALSE(game::levelControl()->firstLevelHold);
    EXPECT_DOUBLE_EQ(r.hero->basex - r.x0, 0);  // still the resting stick of the frame before
    r.h->step(60);
    EXPECT_DOUBLE_EQ(game::JoystickFind()->touchRatio, 1);
    EXPECT_DOUBLE_EQ(game::JoystickFind()->normaldir, 0);
    EXPECT_DOUBLE_EQ(r.hero->basex - r.x0, 458.25);

    eng::Value d = r.h->dump();
    EXPECT_TRUE(d.get("joystick").get("touching").truthy());
    EXPECT_DOUBLE_EQ(d.get("players").arr().at(0).get("basex").num(), r.hero->basex);

    // Lifted: the stick coasts 9 frames above a tenth, then the hero brakes.
    r.h->step(40);
    EXPECT_DOUBLE_EQ(r.hero->steer().mSpeed, 0);
    EXPECT_DOUBLE_EQ(r.hero->basex - r.x0, 458.25 + 8 * 9 + 21.75);
}

}  // namespace
