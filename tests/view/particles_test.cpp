// Particle bursts, explosions and the digit font's arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/utils.h"
#include "engine/world.h"
#include "view/particles.h"
#include "view/text_draw.h"

namespace {

using namespace game;

// Checks particle emission, motion, lifetimes, blast chains and number drawing by reading particle
// lists and return values, with no picture needed. Systems and types are made once per process and
// outlast each test's world, so the fixture empties the four systems before a test starts, and a
// test that retunes a type has to put it back. The motion test steps the real system beside a
// plain reference copy and compares them bit by bit.
struct PartWorld : ::testing::Test {
    eng::World w;
    void SetUp() override {
        w.addScene({"RoomGame", 5120, 4096, nullptr});
        w.gotoSceneNow("RoomGame");
        CreateParticleSystem();
        for (int s : {Parts().ps, Parts().psFront, Parts().psMid, Parts().psBack}) PartSystemClear(s);
    }
    std::vector<double> Dirs(int system) {
        std::vector<double> out;
        for (const Particle& p : PartSystem(system).parts) out.push_back(p.dir);
        return out;
    }
};

TEST_F(PartWorld, FourSystemsAtTheirDepthsAndThirtyOneTypes) {
    auto& T = Parts();
    EXPECT_EQ(PartSystem(T.ps).depth, -999);
    EXPECT_EQ(PartSystem(T.psFront).depth, -999999);
    EXPECT_EQ(T.psMid, T.psPlayerFront);
    EXPECT_EQ(PartSystem(T.psMid).depth, -11);
    EXPECT_EQ(PartSystem(T.psBack).depth, 100);
    EXPECT_EQ(PartTypeCount(), 31);
    EXPECT_EQ(w.count<ParticleDrawer>(), 4);
    CreateParticleSystem();  // once per process; drawers not doubled
    EXPECT_EQ(PartTypeCount(), 31);
    EXPECT_EQ(w.count<ParticleDrawer>(), 4);
}

// A type whose sprite name is mistyped would emit particles nobody sees.
TEST_F(PartWorld, EveryTypeDrawsAPaintedSprite) {
    for (int i = 0; i < PartTypeCount(); ++i) {
        SCOPED_TRACE(i);
        const ParticleType& t = PartType(i);
        EXPECT_NE(eng::SpriteGet(t.sprite), nullptr);
        EXPECT_GT(t.lifeMin, 0);
        EXPECT_LE(t.lifeMin, t.lifeMax);
    }
}

TEST_F(PartWorld, CirclesSpreadEvenlyAndLeaveTheirLastDirection) {
    auto& T = Parts();
    PartCircleTop(T.psBack, 0, 0, T.cloudParticle, 4);
    // Four over the upper half circle: steps of 180 / 4 = 45, starting half a step in at 22.5.
    std::vector<double> top{22.5, 67.5, 112.5, 157.5};
    std::vector<double> got = Dirs(T.psBack);
    ASSERT_EQ(got.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], top[i], 1e-4);
    // The circle steers by rewriting the shared type's direction, so a later plain emission
    // follows the last value.
    EXPECT_EQ(PartType(T.cloudParticle).dirMin, 157.5);
    PartEmit(T.psBack, 0, 0, T.cloudParticle, 1);
    EXPECT_NEAR(Dirs(T.psBack).back(), 157.5, 1e-4);

    PartSystemClear(T.psBack);
    PartCircleInRange(T.psBack, 0, 0, T.starParticle, 3, 60, 180);
    got = Dirs(T.psBack);
    ASSERT_EQ(got.size(), 3u);
    // The range of 120 degrees gives steps of 40, again half a step in: 60 + 20 = 80.
    EXPECT_NEAR(got[0], 80, 1e-4);
    EXPECT_NEAR(got[1], 120, 1e-4);
    EXPECT_NEAR(got[2], 160, 1e-4);

    PartSystemClear(T.psBack);
    PartCircle(T.psBack, 0, 0, T.starParticle, 4);
    got = Dirs(T.psBack);
    ASSERT_EQ(got.size(), 4u);
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(got[i] - got[i - 1], 90, 1e-3);
    PartCircle(T.psBack, 0, 0, T.starParticle, 0);  // nothing, no fault
    EXPECT_EQ(PartCount(T.psBack), 4);
}

TEST_F(PartWorld, ParticlesLiveTheirLifeAndGo) {
    auto& T = Parts();
    PartEmit(T.psFront, 0, 0, T.pWhiteRectTiny, 10);  // life 15
    // Age is raised before it is compared with life, so 14 steps keep all ten and the 15th removes
    // them.
    for (int i = 0; i < 14; ++i) PartSystemStep(T.psFront);
    EXPECT_EQ(PartCount(T.psFront), 10);
    PartSystemStep(T.psFront);
    EXPECT_EQ(PartCount(T.psFront), 0);
}

// Runs two frames more than there are generations, so the whole chain has appeared, then counts
// the blasts in the world.
int BlastsAfter(eng::World& w, int gens, int children) {
    MakeBoom(500, 500, gens, children);
    for (int i = 0; i < gens + 2; ++i) w.step();
    return w.count<Boom>();
}

TEST_F(PartWorld, BoomGenerationsMultiply) {
    EXPECT_EQ(BlastsAfter(w, 1, 3), 4);
}
// The first blast makes five children and each later one two: 1 + 5 + 10 + 20 + 40 = 76.
TEST_F(PartWorld, BoomOfFourGenerationsAndFiveChildren) { EXPECT_EQ(BlastsAfter(w, 4, 5), 76); }
TEST_F(PartWorld, BoomOfThreeGenerationsAndFourChildren) { EXPECT_EQ(BlastsAfter(w, 3, 4), 29); }
TEST_F(PartWorld, BoomWithoutChildrenIsOneBlast) { EXPECT_EQ(BlastsAfter(w, 3, 0), 1); }

// The motion of one frame written out in full: sway, pull and heading
// worked out anew for every particle.
void FullStep(std::vector<Particle>& parts) {
    // No increment in the header: a dead particle is overwritten by the last one, and the same
    // index must then be visited again for the one moved in.
    for (size_t i = 0; i < parts.size();) {
        Particle& p = parts[i];
        if (++p.age >= p.life) {
            p = parts.back();
            parts.pop_back();
            continue;
        }
        const ParticleType& t = PartType(p.type);
        // Size and speed stop at zero. The casts to float at each step are part of the result,
        // since the comparison is exact.
        p.size = std::max(0.f, p.size + float(t.sizeIncr));
        p.speed = std::max(0.f, p.speed + float(t.speedIncr));
        p.dir += float(t.dirIncr);
        p.ang += float(t.angIncr);
        if (t.gravAmount != 0) {
            p.vx += float(t.gravAmount * std::cos(t.gravDir * kDeg));
            // y grows downward, so a pull toward 270, whose sine is -1, raises vy.
            p.vy -= float(t.gravAmount * std::sin(t.gravDir * kDeg));
        }
        double wv = std::sin(p.wigglePhase + p.age * 0.6);
        double sp = p.speed + t.speedWiggle * wv;
        double d = (p.dir + t.dirWiggle * wv) * kDeg;
        p.x += float(sp * std::cos(d)) + p.vx;
        p.y += float(-sp * std::sin(d)) + p.vy;
        // A stretched animation spreads its frames over the life: age 3 of 15 with 10 frames gives
        // image 2; otherwise the image advances by one a frame.
        if (t.animate) p.image = t.stretch ? float(p.age) / float(p.life) * float(eng::SpriteFrames(t.sprite)) : p.image + 1;
        ++i;
    }
}

// Stricter than ==, which takes 0 and -0 as equal.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The step skips the sway, pull and heading work where they change nothing:
// every type, still and moving, with and without sway, lands on the very
// same bits as the full arithmetic, frame after frame.
TEST_F(PartWorld, TheStepMovesEveryTypeToTheBitsOfTheFullArithmetic) {
    // A negative value means that setting is left as the type was made.
    struct Retune {
        const char* name;
        double speedWiggle, dirWiggle, gravAmount, gravDir;
        double dirLo, dirHi;
    };
    const Retune retunes[] = {
        {"as made", -1, -1, -1, -1, -1, -1},
        {"swaying", 0.5, 12, -1, -1, -1, -1},
        {"heading zero, no sway", 0, 0, -1, -1, 0, 0},
        {"pulled sideways", 0, 0, 0.3, 0, 10, 80},
        {"pulled straight down", 0, 0, 0.2, 270, 90, 90},
    };
    const int sys = Parts().psFront;
    for (const Retune& r : retunes) {
        SCOPED_TRACE(r.name);
        for (int type = 0; type < PartTypeCount(); ++type) {
            SCOPED_TRACE(type);
            ParticleType& t = PartType(type);
            // Types are shared by the whole process, so the original is kept and put back after
            // the frames.
            const ParticleType kept = t;
            if (r.speedWiggle >= 0) t.speedWiggle = r.speedWiggle, t.dirWiggle = r.dirWiggle;
            if (r.gravAmount >= 0) t.setGravity(r.gravAmount, r.gravDir);
            if (r.dirLo >= 0) t.setDirection(r.dirLo, r.dirHi, t.dirIncr, t.dirWiggle);
            PartSystemClear(sys);
            PartEmit(sys, 100, 200, type, 4);
            // Copied after emission, so both sides start from the very same particles.
            std::vector<Particle> want = PartSystem(sys).parts;
            for (int frame = 0; frame < 70 && !want.empty(); ++frame) {
                PartSystemStep(sys);
                FullStep(want);
                const std::vector<Particle>& got = PartSystem(sys).parts;
                ASSERT_EQ(got.size(), want.size());
                for (size_t i = 0; i < got.size(); ++i) {
                    ASSERT_TRUE(SameBits(got[i].x, want[i].x)) << "frame " << frame << ": " << got[i].x << " vs " << want[i].x;
                    ASSERT_TRUE(SameBits(got[i].y, want[i].y)) << "frame " << frame << ": " << got[i].y << " vs " << want[i].y;
                    ASSERT_TRUE(SameBits(got[i].vx, want[i].vx) && SameBits(got[i].vy, want[i].vy));
                }
            }
            t = kept;
        }
    }
    PartSystemClear(sys);
}

TEST(DigitFont, RightAlignedNumbersAndTexts) {
    DigitSpritesInit();
    double w0 = DrawNumberFasterWidth(0), w5 = DrawNumberFasterWidth(5);
    // With zero widths the equalities below would hold without proving anything.
    EXPECT_GT(w0, 0);
    EXPECT_EQ(DrawNumberFaster(0, 100, 0, 2, 0), w0 * 2);
    // Three digits at least: 5 is drawn as 005.
    EXPECT_EQ(DrawNumberFaster(5, 100, 0, 1, 0, 3), 2 * w0 + w5);
    // Lowest digit first, padded at the end: 7 in two places is {7, 0}.
    EXPECT_EQ(NumberToArray(7, 2), (std::vector<int>{7, 0}));
    EXPECT_EQ(NumberToArray(1203), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_EQ(DrawNumber("+12%", 0, 0, 1.5, 0), DrawNumberWidth("+12%", 1.5));
    EXPECT_EQ(DigitGlyphIndex('+'), 11);
    EXPECT_EQ(DigitGlyphIndex('%'), 10);
    EXPECT_EQ(DigitGlyphIndex('/'), 13);
    EXPECT_EQ(DigitGlyphIndex('x'), -1);
}

}  // namespace
