// Particle bursts, explosions and the digit font's arithmetic.
#include <gtest/gtest.h>

#include "engine/world.h"
#include "view/particles.h"
#include "view/text_draw.h"

namespace {

using namespace game;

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
    std::vector<double> top{22.5, 67.5, 112.5, 157.5};
    std::vector<double> got = Dirs(T.psBack);
    ASSERT_EQ(got.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], top[i], 1e-4);
    EXPECT_EQ(PartType(T.cloudParticle).dirMin, 157.5);
    PartEmit(T.psBack, 0, 0, T.cloudParticle, 1);
    EXPECT_NEAR(Dirs(T.psBack).back(), 157.5, 1e-4);

    PartSystemClear(T.psBack);
    PartCircleInRange(T.psBack, 0, 0, T.starParticle, 3, 60, 180);
    got = Dirs(T.psBack);
    ASSERT_EQ(got.size(), 3u);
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
    for (int i = 0; i < 14; ++i) PartSystemStep(T.psFront);
    EXPECT_EQ(PartCount(T.psFront), 10);
    PartSystemStep(T.psFront);
    EXPECT_EQ(PartCount(T.psFront), 0);
}

int BlastsAfter(eng::World& w, int gens, int children) {
    MakeBoom(500, 500, gens, children);
    for (int i = 0; i < gens + 2; ++i) w.step();
    return w.count<Boom>();
}

TEST_F(PartWorld, BoomGenerationsMultiply) {
    EXPECT_EQ(BlastsAfter(w, 1, 3), 4);
}
TEST_F(PartWorld, BoomOfFourGenerationsAndFiveChildren) { EXPECT_EQ(BlastsAfter(w, 4, 5), 76); }
TEST_F(PartWorld, BoomOfThreeGenerationsAndFourChildren) { EXPECT_EQ(BlastsAfter(w, 3, 4), 29); }
TEST_F(PartWorld, BoomWithoutChildrenIsOneBlast) { EXPECT_EQ(BlastsAfter(w, 3, 0), 1); }

TEST(DigitFont, RightAlignedNumbersAndTexts) {
    DigitSpritesInit();
    double w0 = DrawNumberFasterWidth(0), w5 = DrawNumberFasterWidth(5);
    EXPECT_GT(w0, 0);
    EXPECT_EQ(DrawNumberFaster(0, 100, 0, 2, 0), w0 * 2);
    EXPECT_EQ(DrawNumberFaster(5, 100, 0, 1, 0, 3), 2 * w0 + w5);
    EXPECT_EQ(NumberToArray(7, 2), (std::vector<int>{7, 0}));
    EXPECT_EQ(NumberToArray(1203), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_EQ(DrawNumber("+12%", 0, 0, 1.5, 0), DrawNumberWidth("+12%", 1.5));
    EXPECT_EQ(DigitGlyphIndex('+'), 11);
    EXPECT_EQ(DigitGlyphIndex('%'), 10);
    EXPECT_EQ(DigitGlyphIndex('/'), 13);
    EXPECT_EQ(DigitGlyphIndex('x'), -1);
}

}  // namespace
