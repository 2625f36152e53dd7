// Posing the body-part rig from a character's motion, and its outfit flags
// and blink.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/character.h"
#include "characters/rig.h"
#include "core/misc.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "support/harness.h"

namespace {

using game::Character;

// Poses characters directly through the rig functions and compares the resulting angles, offsets
// and draw flags. Most tests need just a bare world and a character prepared with RigInit; the
// flash test uses a full harness and sets the shared step counter itself. Pose state carries over
// from one call to the next, so the walking, tilting and rolling tests call repeatedly and check a
// sequence. Cases that must start from rest build a new character.
double DirectionTo(double fromX, double fromY, double toX, double toY) {
    // Screen y grows downward, so its difference is negated to make up 90 degrees. Negative
    // results gain 360: a point straight below gives -90 and comes back as 270.
    double a = std::atan2(-(toY - fromY), toX - fromX) * 180 / M_PI;
    return a < 0 ? a + 360 : a;
}

struct RigFixture : ::testing::Test {
    eng::World world;  // posing reads the frame clock only when one exists
    Character c;
    void SetUp() override {
        // Prepares the rig before the fields below are set, and the tests then start facing right.
        game::RigInit(c);
        c.rig = true;
        c.dir = c.bdir = 1;
    }
};

TEST_F(RigFixture, WalkingAtFullStrideSwingsTheLegsInOppositionAndBobsTheBody) {
    c.steerMut().mSpeed = 4.5;
    // The stride phase moves 0.2 a frame and turns round at each end. It shows 1.0 for one frame
    // but -1.0 for two, so the list is not symmetric.
    const std::vector<double> phases = {0.2, 0.4, 0.6, 0.8, 1.0, 0.8, 0.6, 0.4, 0.2, 0, -0.2, -0.4,
                                        -0.6, -0.8, -1.0, -1.0, -0.8, -0.6};
    double lowest = 0;
    for (size_t i = 0; i < phases.size(); ++i) {
        game::RigAlignBodyParts(c);
        // The phase drives the other values: at 0.2 one leg stands at 18 degrees, the other at
        // -18, and the body is at -1. A wrong phase stops the test here, since the frames after it
        // would be wrong too.
        ASSERT_NEAR(c.parts().legPos[0], phases[i], 1e-9) << "frame " << i;
        EXPECT_NEAR(c.parts().legAngle[0], phases[i] * 90, 1e-6);
        EXPECT_NEAR(c.parts().legAngle[1], -phases[i] * 90, 1e-6);
        EXPECT_NEAR(c.bodyWiggle, -std::abs(5 * phases[i]), 1e-9);
        lowest = std::min(lowest, c.bodyWiggle);
    }
    EXPECT_DOUBLE_EQ(c.parts().mSpeedMod, 1);
    EXPECT_DOUBLE_EQ(c.parts().legRange, 90);
    EXPECT_DOUBLE_EQ(c.parts().legSpd, 0.2);
    EXPECT_NEAR(lowest, -5, 1e-9);
    EXPECT_DOUBLE_EQ(c.posture().targetAngle, 20);  // leaning into the walk
    EXPECT_DOUBLE_EQ(c.parts().eyeAngle[0], -10);
}

TEST_F(RigFixture, StrideFactorStopsAt1Point2AndSlowStepsStayATenth) {
    struct Case {
        double speed, mod, legSpd;
    };
    // The factor is the speed's size over 4.5, capped at 1.2, and the leg step is 0.2 times that
    // but at least 0.1. Speed 9 gives 2, cut to 1.2, and a step of 0.24; speed 0.2 would give
    // about 0.009 and is raised to 0.1. Walking backward at -4.5 counts like 4.5.
    for (Case k : {Case{9, 1.2, 0.24}, Case{0.2, 0.2 / 4.5, 0.1}, Case{-4.5, 1, 0.2}}) {
        Character w;
        game::RigInit(w);
        w.steerMut().mSpeed = k.speed;
        game::RigAlignBodyParts(w);
        EXPECT_NEAR(w.parts().mSpeedMod, k.mod, 1e-12) << k.speed;
        EXPECT_NEAR(w.parts().legSpd, k.legSpd, 1e-12) << k.speed;
        // On a new character the phase after one call equals one leg step.
        EXPECT_NEAR(w.parts().legPos[0], k.legSpd, 1e-12) << k.speed;
    }
}

TEST_F(RigFixture, StandingStillEasesTheTiltBackByFourDegreesAFrame) {
    c.imageAngle = 10;
    std::vector<double> angles;
    for (int i = 0; i < 4; ++i) {
        game::RigAlignBodyParts(c);
        angles.push_back(c.imageAngle);
        EXPECT_EQ(c.parts().legAngle[0], 0);
        EXPECT_EQ(c.parts().legAngle[1], 0);
        EXPECT_EQ(c.parts().eyeAngle[0], -10);
    }
    // The last step covers just the 2 degrees that are left, so the tilt stops at 0 and does not
    // swing to -2.
    EXPECT_EQ(angles, (std::vector<double>{6, 2, 0, 0}));
    EXPECT_FALSE(c.posture().adjustAngle);
    EXPECT_TRUE(c.appearance().canDrawRig);
}

TEST_F(RigFixture, FacingLeftMirrorsEveryAnchor) {
    struct Case {
        double bdir, ears, eyes, gorpel;
    };
    // Mirroring turns an angle a into 180 - a: 95 becomes 85, 55 becomes 125 and 20 becomes 160.
    // The distances checked below are the same for both facings.
    for (Case k : {Case{1, 95, 55, 20}, Case{-1, 85, 125, 160}}) {
        Character m;
        game::RigInit(m);
        m.x = 100;
        m.y = 200;
        m.bdir = m.dir = k.bdir;
        game::RigCalcSpritetPositions(m);
        EXPECT_NEAR(DirectionTo(m.x, m.y, m.parts().rx, m.parts().ry), k.ears, 1e-9) << k.bdir;
        EXPECT_NEAR(DirectionTo(m.x, m.y, m.parts().ex, m.parts().ey), k.eyes, 1e-9) << k.bdir;
        EXPECT_NEAR(DirectionTo(m.x, m.y, m.parts().sx, m.parts().sy), k.gorpel, 1e-9) << k.bdir;
        EXPECT_NEAR(std::hypot(m.parts().sx - m.x, m.parts().sy - m.y), 28, 1e-9);
        EXPECT_NEAR(std::hypot(m.parts().ex - m.x, m.parts().ey - m.y), 38, 1e-9);
        // Feet 36 px below, spread 16 either side along the body.
        EXPECT_NEAR(std::hypot(m.parts().fx - m.x, m.parts().fy - m.y), 36, 1e-9);
        EXPECT_NEAR(std::hypot(m.parts().f2x - m.parts().f1x, m.parts().f2y - m.parts().f1y), 32, 1e-9);
    }
}

TEST_F(RigFixture, ARollTurnsThirtyFramesThenHopsOnce) {
    game::RigRoll(c, 360, 12);
    const double y0 = c.basey;
    // 360 degrees at 12 a call take 30 calls. These 29 reach 348 with the roll still on; the
    // thirtieth ends it, sets the angle to 0 and starts the hop within the same call, so basey has
    // already moved by 4.
    for (int i = 1; i < 30; ++i) {
        game::RigUpdateImageAngle(c);
        ASSERT_TRUE(c.rolling) << i;
        EXPECT_NEAR(c.imageAngle, 12 * i, 1e-9);
    }
    game::RigUpdateImageAngle(c);
    EXPECT_FALSE(c.rolling);
    EXPECT_EQ(c.imageAngle, 0);
    EXPECT_EQ(c.vSpeed, -4);
    EXPECT_EQ(c.basey, y0 - 4);
}

TEST_F(RigFixture, ADeadBodyTiltsTowardItsDeathAngleUnlessStillRolling) {
    c.dead = true;
    c.bdir = c.dir = -1;
    game::RigAlignBodyParts(c);
    // The death angle takes the sign of the facing, here left. One call tilts the body by 4
    // degrees toward it, the same rate as the easing when standing still.
    EXPECT_EQ(c.posture().targetAngle, -90);
    EXPECT_EQ(c.imageAngle, -4);
    EXPECT_EQ(c.traits().bodyWiggleMax, 0);

    Character r;
    game::RigInit(r);
    r.dead = true;
    game::RigRoll(r, 360, 12);
    game::RigAlignBodyParts(r);
    EXPECT_NE(r.posture().targetAngle, 90);
    // The roll's own 12 degrees are applied in place of the 4-degree tilt, so a body that dies
    // rolling finishes its turn first.
    EXPECT_EQ(r.imageAngle, 12);
}

TEST_F(RigFixture, TheLevelUpFloatRaisesTheEyes) {
    game::Player p;
    game::RigInit(p);
    p.levelUp = 10;
    game::RigAlignBodyParts(p);
    // The eyes rest at -10 in the standing and walking poses above.
    EXPECT_EQ(p.parts().eyeAngle[0], 70);
    EXPECT_EQ(p.parts().earDistWiggle, -3);
}

TEST(RigOutfit, GlassesAndHatsHideTheFacePartsTheyCover) {
    eng::World world;
    struct Case {
        double hatDepth, glassDepth;
        bool eyes, gorpel;
    };
    // Glasses at -1 cover the eyes and at -2 the gorpel. A hat at 2 covers both, at -3 or -5 the
    // gorpel alone, and at -1 neither. The ears stay drawn in each case.
    const Case cases[] = {
        {-1, 0, true, true},  {-1, -1, false, true}, {-1, -2, true, false},
        {2, 0, false, false}, {-3, 0, true, false},  {-5, 0, true, false},
    };
    for (const Case& k : cases) {
        Character c;
        game::RigInit(c);
        c.partsMut().hatDepth = k.hatDepth;
        c.partsMut().glassDepth = k.glassDepth;
        game::RigUpdateOutfit(c);
        EXPECT_EQ(c.appearance().drawEyes, k.eyes) << k.hatDepth << " " << k.glassDepth;
        EXPECT_EQ(c.appearance().drawGorpel, k.gorpel) << k.hatDepth << " " << k.glassDepth;
        EXPECT_TRUE(c.appearance().drawEars);
    }
    Character c;
    EXPECT_FALSE(game::RigDraw(c));  // nothing before the first pose
}

TEST(RigFlash, TwoFlashesOfSevenFramesEndPlain) {
    test::Harness h;
    h.step(80);
    game::Misc& m = game::misc();
    Character c;
    const int red = eng::MakeColor(255, 0, 0);
    // RigFlash and RigFlashing go by this counter, so it is set by hand before each call to place
    // the switches exactly.
    m.step = 1;
    game::RigFlash(c, red, 2, 7);
    std::vector<int> shown;
    for (int s = 1; s <= 35; ++s) {
        m.step = s;
        game::RigFlashing(c);
        shown.push_back(c.imageBlend == red);
    }
    // Red until frame 7, plain for 7, red for 7, then plain for good.
    for (int s = 1; s <= 35; ++s) {
        // The colour switches when the counter reaches 7, 14 and 21, so the first red stretch
        // shows six frames, 1 to 6, and the second seven. Running on to 35 covers two more
        // intervals and shows that no third flash follows.
        bool red_ = (s < 7) || (s >= 14 && s < 21);
        EXPECT_EQ(shown[size_t(s - 1)], red_) << "frame " << s;
    }
    EXPECT_FALSE(c.flashing);

    // With -1 the character blinks out of sight, and the last switch leaves it hidden.
    Character g;
    m.step = 1;
    game::RigFlash(g, -1, 1, 5);
    EXPECT_FALSE(g.visible);
    // The first switch comes at step 5 and brings the character back; the one at step 10 hides it
    // again and ends the flashing.
    m.step = 5;
    game::RigFlashing(g);
    EXPECT_TRUE(g.visible);
    m.step = 10;
    game::RigFlashing(g);
    EXPECT_FALSE(g.visible);
    EXPECT_FALSE(g.flashing);
}

}  // namespace
