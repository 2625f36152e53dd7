// The brawler controls by keys: the move table, double presses and dashes,
// flips, combos, the long hold's shots, slams and rolls, the skill press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brawler/brawler_support.h"
#include "economy/economy.h"
#include "missions/missions.h"
#include "view/view.h"

namespace {

using eng::input_feed::KeyDown;
using eng::input_feed::KeyUp;
namespace A = game::ActionCode;

// Spells are already off (spellControl is "none") and the hero can move when a test body starts,
// so each key press here reaches the plain move table.
struct Keys : brawler_test::Fixture {
    // The base SetUp runs first because it boots the scene and fills p, which the helpers below
    // read.
    void SetUp() override {
        Fixture::SetUp();
        Desktop();
    }
    game::Weapon* W() { return brawler_test::WeaponOf(h); }
    // Steps until the weapon is done striking and the spin is over.
    void Settle() {
        // The wait gives up after 200 frames and its result is dropped, so a hero that never
        // settles shows up only in the caller's next check.
        h.stepUntil([&] { return W()->state != "strike" && W()->state != "charge" && p->roll <= 0 && p->onGround; },
                    200);
        h.step(2);
    }
    // The left tap strikes as well as turns, hence the Settle. A failed ASSERT here leaves only
    // this helper, and the calling test runs on.
    void FaceLeft() {
        Tap(eng::KeyLeft);
        Settle();
        ASSERT_EQ(p->bdir, -1);
    }
    // Adds up the isNade flags of the whole world, whoever threw them, so callers compare a count
    // from before with one from after.
    int Nades() {
        int n = 0;
        h.world().each<game::Projectile>([&](game::Projectile& pr) { n += pr.isNade; });
        return n;
    }
    // Leaves Up down on return; the caller has to send KeyUp and step a frame before the next
    // case.
    void HoldUp(int frames) {
        KeyDown(eng::KeyUp);
        h.step(frames);
    }
};

TEST_F(Keys, EachSinglePressHasItsActionCode) {
    struct Case {
        int key;
        int act;
        const char* strike;
    };
    // The roll has no strike of its own, so its nullptr skips the strike check.
    const Case cases[] = {
        {eng::KeyLeft, A::StrikeLeft, "strikeDefault"},
        {eng::KeyRight, A::StrikeRight, "strikeDefault"},
        {eng::KeyUp, A::Jump, "strikeUppercut"},
        {eng::KeyDown, A::Roll, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.act);
        Press(c.key);
        EXPECT_EQ(p->inputAct, c.act);
        EXPECT_EQ(p->lastInputAct, c.act);
        if (c.strike) EXPECT_EQ(W()->strikeType, c.strike);
        Release(c.key);
        // The release steps one more frame: inputAct lasts only for the frame of its press, while
        // lastInputAct keeps the code.
        EXPECT_EQ(p->inputAct, 0);
        EXPECT_EQ(p->lastInputAct, c.act);
        // The hero must land before the next row: after the jump, a Down press in the air would
        // slam instead of roll.
        Settle();
    }
}

// Tap takes two frames, one for the press and one for the release. With the 9 idle frames that
// makes 11, so the second press is read in frame 12, the last that still counts as double.
TEST_F(Keys, ADoublePressWithinTwelveFramesDashesOnceEveryFiftyFiveFrames) {
    Tap(eng::KeyRight);
    EXPECT_EQ(W()->strikeType, "strikeDefault");
    EXPECT_EQ(p->lastDashTime, 0);
    h.step(9);  // second press in the 12th frame after the first
    Press(eng::KeyRight);
    EXPECT_EQ(p->inputAct, A::DashRight);
    EXPECT_EQ(W()->strikeType, "strikeFrontflip");
    // The dash stamps the step clock, so the 0 checked earlier stands for no dash yet.
    EXPECT_EQ(p->lastDashTime, game::misc().step);
    EXPECT_TRUE(p->rolling);
    Release(eng::KeyRight);
    // Pressed again quickly, within 55 frames of the dash: no second dash.
    Tap(eng::KeyRight);
    // The tap has already released the key and cleared inputAct, so the last recorded code is
    // checked instead.
    EXPECT_NE(p->lastInputAct, A::DashRight);
    const double dashAt = p->lastDashTime;
    Tap(eng::KeyRight);
    EXPECT_EQ(p->lastDashTime, dashAt);
}

// One frame more than the dash test: two for the tap and 10 idle put the second press in frame 13,
// and it is an ordinary strike. The time still being 0 also shows that the first two taps, with a
// Settle between them, made no dash.
TEST_F(Keys, APressTwelveFramesAfterTheFirstIsNoDoublePress) {
    Tap(eng::KeyLeft);
    Settle();
    Tap(eng::KeyLeft);
    h.step(10);  // the next press comes 12 frames after this one
    Press(eng::KeyLeft);
    EXPECT_EQ(p->inputAct, A::StrikeLeft);
    EXPECT_EQ(p->lastDashTime, 0);
}

TEST_F(Keys, DoublePressingLeftDashesLeft) {
    Tap(eng::KeyLeft);
    Press(eng::KeyLeft);
    EXPECT_EQ(p->inputAct, A::DashLeft);
    EXPECT_EQ(p->bdir, -1);
    // Three times the run speed, eased once toward the run speed by the step.
    EXPECT_DOUBLE_EQ(p->hSpeed, -12 + 0.1);
}

TEST_F(Keys, UpHeldThenASideMakesTheFlipsOfTheTable) {
    struct Case {
        bool faceLeft;
        int side;
        int act;
        const char* strike;
    };
    // The flip depends on the facing: the side behind the hero gives the back flip, the side ahead
    // the front flip.
    const Case cases[] = {
        {true, eng::KeyRight, A::BackFlipRight, "strikeBackflipUppercut"},
        {false, eng::KeyLeft, A::BackFlipLeft, "strikeBackflipUppercut"},
        {true, eng::KeyLeft, A::FrontFlipLeft, "strikeFrontflip"},
        {false, eng::KeyRight, A::FrontFlipRight, "strikeFrontflip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.act);
        if (c.faceLeft) FaceLeft();
        const double facing = p->bdir;
        // Counted anew for each row, since a grenade of an earlier back flip may still be in the
        // world.
        const int nades = Nades();
        // 30 frames lie well inside the hold window, whose edges the next test checks.
        HoldUp(30);
        Press(c.side);
        EXPECT_EQ(p->inputAct, c.act);
        EXPECT_EQ(W()->strikeType, c.strike);
        EXPECT_EQ(p->bdir, facing) << "a flip never turns the hero";
        const bool back = c.act == A::BackFlipLeft || c.act == A::BackFlipRight;
        EXPECT_EQ(Nades() > nades, back) << "only the back flip throws";
        EXPECT_EQ(p->rollEndJump, !back);
        KeyUp(c.side);
        KeyUp(eng::KeyUp);
        h.step();
        Settle();
        // Turns the hero right again, because the rows with faceLeft false count on that facing.
        if (c.faceLeft) {
            Tap(eng::KeyRight);
            Settle();
        }
    }
}

TEST_F(Keys, TheFlipWindowRunsFromTheNinthToTheFiftyNinthFrameOfUp) {
    struct Case {
        int held;
        bool flip;
    };
    // Two pairs straddle the edges: 8 is too short and 9 flips, 59 still flips and 60 is too long.
    for (const Case& c : {Case{8, false}, Case{9, true}, Case{59, true}, Case{60, false}}) {
        SCOPED_TRACE(c.held);
        // Needed on every pass, since a press outside the window leaves the hero facing right and
        // Right would then no longer be the side behind.
        FaceLeft();
        // The press frame counts as the first of the hold.
        HoldUp(c.held - 1);
        Press(eng::KeyRight);
        EXPECT_EQ(p->inputAct == A::BackFlipRight, c.flip);
        EXPECT_EQ(p->bdir, c.flip ? -1 : 1) << "outside the window the press turns the hero";
        KeyUp(eng::KeyRight);
        KeyUp(eng::KeyUp);
        h.step();
        Settle();
    }
}

TEST_F(Keys, SidePressesOnTheGroundAlternateComboMovesZeroAndOne) {
    std::vector<int> moves;
    for (int i = 0; i < 4; ++i) {
        Tap(eng::KeyRight);
        moves.push_back(W()->lastStrike);
        Settle();
        // The 12 extra frames keep the next tap from pairing with this one as a double press,
        // which would dash instead of taking the next combo move.
        h.step(12);
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(Keys, HoldingASideSlowsTheWorldThenShootsOnTheTwentySixthFrame) {
    p->rangedSlowmo = true;
    game::Weapon* w = W();
    w->rangedShotsMax = 3;
    w->rangedShotDelay = 10;
    // KeyDown alone steps no frame, so f = 1 in the loop is the first frame of the hold.
    KeyDown(eng::KeyRight);
    std::vector<int> shots;
    int slowFrom = -1;
    // Running to 60 leaves room for a fourth shot at frame 56, so the list also proves that the
    // burst stops at three.
    for (int f = 1; f <= 60; ++f) {
        h.step();
        if (slowFrom < 0 && game::misc().spd < 1) slowFrom = f;
        if (p->inputAct == A::ShootRight) shots.push_back(f);
    }
    EXPECT_EQ(slowFrom, 16);
    // Shots 10 frames apart; the third empties the burst and ends the hold.
    EXPECT_EQ(shots, (std::vector<int>{26, 36, 46}));
    EXPECT_TRUE(p->longTouchUsed);
    EXPECT_EQ(w->rangedShots, 0);
    KeyUp(eng::KeyRight);
    h.step();
}

TEST_F(Keys, ALongShotDelayWaitsTwentyFiveFrames) {
    p->rangedSlowmo = false;
    game::Weapon* w = W();
    w->rangedShotsMax = 2;
    // The delay of 40 is capped at 25: the second shot comes at 26 + 25 = 51. Uncapped it would
    // fall on frame 66, after the loop has ended.
    w->rangedShotDelay = 40;
    KeyDown(eng::KeyRight);
    std::vector<int> shots;
    for (int f = 1; f <= 60; ++f) {
        h.step();
        if (p->inputAct == A::ShootRight) shots.push_back(f);
    }
    EXPECT_EQ(shots, (std::vector<int>{26, 51}));
    EXPECT_DOUBLE_EQ(game::misc().spd, 1) << "no slow motion unless the mod asks for it";
}

TEST_F(Keys, DownIsAHardSlamHighUpAPlainSlamLowerOrAfterAJumpAndARollOnTheGround) {
    struct Case {
        double altitude;
        int jumps;
        const char* strike;  // nullptr: the roll
    };
    // The limits are exclusive: 129 slams hard but 128 plainly, 65 slams but 64 rolls. The row at
    // 20 slams despite its height because a jump has been counted.
    const Case cases[] = {
        {129, 0, "strikeDownSlamHard"}, {128, 0, "strikeDownSlam"}, {65, 0, "strikeDownSlam"},
        {64, 0, nullptr},               {20, 1, "strikeDownSlam"},  {0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altitude);
        Settle();
        // Clears the strike of the previous row, so that "none" after the press proves that the
        // roll started no strike.
        W()->strikeType = "none";
        if (c.altitude > 0) {
            // Height and onGround are set together to place the hero in the air without a jump,
            // which leaves jumpCount to the row.
            p->altitude = c.altitude;
            p->onGround = false;
        }
        p->jumpCount = c.jumps;
        const double rolls = game::StatRun("rolls");
        Press(eng::KeyDown);
        if (c.strike) {
            EXPECT_EQ(W()->strikeType, c.strike);
            EXPECT_LT(p->altSpeed, -14) << "a slam drops at 15 a frame";
            EXPECT_FALSE(p->rolling);
        } else {
            EXPECT_EQ(W()->strikeType, "none");
            EXPECT_TRUE(p->rolling);
            EXPECT_DOUBLE_EQ(p->hSpeed, 10);
            EXPECT_EQ(game::StatRun("rolls"), rolls + 1);
        }
        Release(eng::KeyDown);
    }
}

TEST_F(Keys, UpInTheAirJumpsAgainWithABackFlipUppercut) {
    Tap(eng::KeyUp);
    EXPECT_EQ(p->jumpCount, 1);
    EXPECT_EQ(W()->strikeType, "strikeUppercut");
    // Only a few frames, so the hero is still in the air and the second press counts as jump 2.
    h.step(5);
    Press(eng::KeyUp);
    EXPECT_EQ(p->jumpCount, 2);
    EXPECT_EQ(W()->strikeType, "strikeBackflipUppercut");
    EXPECT_TRUE(p->rolling);
    EXPECT_DOUBLE_EQ(p->rollSpeed, 10) << "the spin goes backward";
    EXPECT_DOUBLE_EQ(p->altSpeed, 8 - 0.4) << "a fresh jump of 8, pulled once";
}

TEST_F(Keys, TheDownForwardSkillWithoutAmmoSaysSoAndStaysReady) {
    game::StatRunSet("propAmmo", 14);  // one short of the skill's 15
    p->skillDownFwd = 1;
    Press(eng::KeyDown);  // the roll: a spin that keeps the side press from striking
    h.step(3);
    // Press and three steps make four frames of Down, enough for the side press to be read as
    // down-forward.
    ASSERT_GT(p->hold[game::HoldIndex::Down], 3);
    ASSERT_GE(p->roll, 180);
    Press(eng::KeyRight);
    // The refused skill starts no cooldown and does not use up the hold.
    EXPECT_EQ(p->skillCoolDown, 0);
    EXPECT_FALSE(p->longTouchUsed);
    bool said = false;
    h.world().each<game::ChatBubble>([&](game::ChatBubble& b) { said |= b.text == game::_s("chat_out_of_ammo"); });
    EXPECT_TRUE(said);
}

TEST_F(Keys, AtASpeakerPressesStartNoMoveAndThePauseCornerIsOff) {
    p->state = game::CharState::Wait;
    Press(eng::KeyUp);
    EXPECT_EQ(p->jumpCount, 0);
    EXPECT_EQ(p->lastInputAct, 0) << "no code is recorded at a speaker";
    EXPECT_FALSE(game::camera().showPause);
    Release(eng::KeyUp);
    // Only the state differs from the first press, so the jump that follows shows that Wait was
    // what held it back.
    p->state = game::CharState::Idle;
    Press(eng::KeyUp);
    EXPECT_EQ(p->jumpCount, 1);
    EXPECT_EQ(p->state, game::CharState::WalkToTarget) << "an idle player takes state 1 on a press";
}

TEST_F(Keys, NothingMovesWhileTheGameIsPaused) {
    game::GamePause();
    h.step();
    Press(eng::KeyUp);
    EXPECT_EQ(p->jumpCount, 0);
    EXPECT_DOUBLE_EQ(p->steer().thSpeed, 0);
}

TEST(BrawlerQuestions, SequencesDirectionsAndComboChecks) {
    // Every code has a colon on both sides, and an empty list gives a single one.
    EXPECT_EQ(game::InputSequenceCreate({15, 19, 21}), ":15:19:21:");
    EXPECT_EQ(game::InputSequenceCreate({}), ":");
    EXPECT_FALSE(game::InputComboCheck(15));
    test::Harness h;
    game::PlayerBrawler* p = brawler_test::OpenScene(h);
    // Facing left makes the right-hand codes telling: their answer of 1 cannot come from the
    // facing.
    p->bdir = -1;
    struct Case {
        int code;
        double side;
    };
    for (const Case& c : {Case{14, -1}, Case{18, -1}, Case{20, -1}, Case{15, 1}, Case{19, 1}, Case{21, 1}}) {
        EXPECT_EQ(game::InputDirection(*p, c.code), c.side) << c.code;
    }
    // Checked before code 16 is asked, so that the log line below can only come from that call.
    EXPECT_FALSE(h.logHas("Input not found"));
    EXPECT_EQ(game::InputDirection(*p, 16), -1) << "any other code answers the facing";
    EXPECT_TRUE(h.logHas("Input not found"));
}

}  // namespace

namespace {

TEST(BrawlerQuestions, TheHeldSideKeyIsReadInTheMainScheme) {
    test::Harness h;
    brawler_test::OpenScene(h);
    struct Case {
        int scheme;
        int key;
        bool left, right;
    };
    const Case cases[] = {
        {game::ControlScheme::Arrows, eng::KeyLeft, true, false}, {game::ControlScheme::Arrows, 'A', false, false},
        {game::ControlScheme::Wasd, 'D', false, true},            {game::ControlScheme::Ijkl, 'J', true, false},
        {game::ControlScheme::Numpad, eng::KeyNum6, false, true}, {game::ControlScheme::Any, 'L', false, true},
        {game::ControlScheme::Gamepad, eng::KeyLeft, false, false},
    };
    for (const Case& c : cases) {
        // Packs scheme and key into one number for the failure trace.
        SCOPED_TRACE(c.scheme * 1000 + c.key);
        KeyDown(c.key);
        h.step();
        // Set after the frame: the hero's own scheme switch follows the keys.
        game::game().mainScheme = c.scheme;
        EXPECT_EQ(game::InputCheck(game::InputKey::Left), c.left);
        EXPECT_EQ(game::InputCheck(game::InputKey::Right), c.right);
        EXPECT_FALSE(game::InputCheck(game::InputKey::Up)) << "only the sides are asked";
        KeyUp(c.key);
        h.step();
    }
}

TEST(BrawlerQuestions, AHijackedCarrierTakesTheRidersInput) {
    test::Harness h;
    game::PlayerBrawler* p = brawler_test::OpenScene(h);
    auto* bike = h.world().create<game::Character>(p->x, p->y);
    p->hookedTo = bike->id();
    EXPECT_FALSE(game::HookableConsumesInput(*p, game::MoveInput::Left)) << "not hijacked";
    // Once hijacked, the carrier takes a real direction, which lands in its own input with the
    // rider as controller; None is still not consumed.
    bike->holdingsMut().hijacked = bike->holdingsMut().playerControlled = true;
    EXPECT_FALSE(game::HookableConsumesInput(*p, game::MoveInput::None));
    EXPECT_TRUE(game::HookableConsumesInput(*p, game::MoveInput::Right));
    EXPECT_EQ(bike->books().input, game::MoveInput::Right);
    EXPECT_EQ(bike->holdings().controller, p->id());
}

}  // namespace

namespace {

// The tutorial's thumb hints answer the control step: a side press takes a
// tap thumb of that edge away, an up or down press a swipe thumb only while
// its side is held; every other hint stays.
TEST_F(Keys, TheGestureOfAThumbHintTakesItAway) {
    // Matches state and direction together, because the two tap thumbs differ only in dir.
    auto count = [&](const char* state, int dir) {
        int n = 0;
        h.world().each<game::TutorialThumb>([&](game::TutorialThumb& t) { n += t.state == state && t.dir == dir; });
        return n;
    };
    game::ThumbCreate("tap", 1);
    game::ThumbCreate("tap", -1);
    game::ThumbCreate("swipe", -1, 1);
    h.step();
    // The thumb's dir is opposite to the key: Left removes the tap thumb with dir 1, Right the one
    // with dir -1.
    Tap(eng::KeyLeft);
    EXPECT_EQ(count("tap", 1), 0);
    EXPECT_EQ(count("tap", -1), 1);
    Tap(eng::KeyUp);
    EXPECT_EQ(count("swipe", -1), 1) << "an up press without the right side held";
    Press(eng::KeyRight);
    Tap(eng::KeyUp);
    Release(eng::KeyRight);
    EXPECT_EQ(count("swipe", -1), 0);
    EXPECT_EQ(count("tap", -1), 0) << "the right press took the right tap thumb";
}

}  // namespace
