// The sprite painting kit on the software renderer: rims sit outside their
// shapes and under nothing, strokes close the polygon, stars start where
// told, highlights hand back the state painters expect.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/backend.h"
#include "engine/draw.h"
#include "engine/paint.h"

using namespace eng;
namespace paint = eng::paint;

namespace {

constexpr int kRed = MakeColor(220, 40, 40);
constexpr int kBlue = MakeColor(40, 60, 230);

class PaintKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend::Options o;
        o.headless = true;
        o.renderHeadless = true;
        o.width = 160;
        o.height = 120;
        ASSERT_TRUE(backend::Init(o));
        SetWorldView({0, 0, 160, 120, 0});
        SetOverlaySize(160, 120);
    }
    void TearDown() override { backend::Shutdown(); }

    void Frame(const std::function<void()>& paint) {
        backend::BeginFrame(true);
        backend::BeginWorldSpace();
        paint();
        backend::EndFrame();
    }
    int Pixel(int x, int y) {
        int c = -1;
        EXPECT_TRUE(backend::ReadPixel(x, y, c));
        return c;
    }
    static bool Near(int a, int b, int tol = 3) {
        return std::abs(ColorR(a) - ColorR(b)) <= tol && std::abs(ColorG(a) - ColorG(b)) <= tol &&
               std::abs(ColorB(a) - ColorB(b)) <= tol;
    }
};

// Every rimmed shape spans 40..80 on both axes around (60, 60); a 4 px rim
// covers 36..40 outside it.
struct RimCase {
    const char* name;
    std::function<void(int fill, double rim, int rimColor)> draw;
};
const RimCase kRimCases[] = {
    {"rect", [](int f, double r, int rc) { paint::RimRect(40, 40, 80, 80, f, r, rc); }},
    {"round rect", [](int f, double r, int rc) { paint::RimRoundRect(40, 40, 80, 80, 6, f, r, rc); }},
    {"ellipse", [](int f, double r, int rc) { paint::RimEllipse(60, 60, 20, 20, f, r, rc); }},
    {"circle", [](int f, double r, int rc) { paint::RimCircle(60, 60, 20, f, r, rc); }},
};

TEST_F(PaintKitTest, RimsRingTheFillAndVanishAtZeroWidth) {
    for (const RimCase& c : kRimCases) {
        SCOPED_TRACE(c.name);
        Frame([&] { c.draw(kRed, 4, kBlue); });
        EXPECT_TRUE(Near(Pixel(60, 60), kRed));
        EXPECT_TRUE(Near(Pixel(42, 60), kRed));  // the rim does not eat into the shape
        EXPECT_TRUE(Near(Pixel(38, 60), kBlue));
        EXPECT_TRUE(Near(Pixel(60, 38), kBlue));
        EXPECT_TRUE(Near(Pixel(81, 60), kBlue));
        EXPECT_EQ(Pixel(33, 60), c_black);

        Frame([&] { c.draw(kRed, 0, kBlue); });
        EXPECT_TRUE(Near(Pixel(60, 60), kRed));
        EXPECT_EQ(Pixel(38, 60), c_black);
    }
}

TEST_F(PaintKitTest, RimsDefaultToTheSharedRimColour) {
    Frame([] { paint::RimRect(40, 40, 80, 80, kRed, 4); });
    EXPECT_TRUE(Near(Pixel(38, 60), paint::kRim));
}

TEST_F(PaintKitTest, StrokedPolygonClosesItsOutline) {
    const std::vector<double> square = {40, 40, 80, 40, 80, 80, 40, 80};
    Frame([&] { paint::StrokedPolygon(square, kRed, 4, kBlue); });
    EXPECT_TRUE(Near(Pixel(60, 60), kRed));
    EXPECT_TRUE(Near(Pixel(60, 39), kBlue));  // first edge
    EXPECT_TRUE(Near(Pixel(39, 60), kBlue));  // the closing edge, last point back to the first
    EXPECT_TRUE(Near(Pixel(60, 44), kRed));

    Frame([&] { paint::StrokedPolygon(square, kRed, 0, kBlue); });
    EXPECT_EQ(Pixel(60, 38), c_black);
    EXPECT_TRUE(Near(Pixel(41, 60), kRed));
}

TEST_F(PaintKitTest, StarTipsStartAtTheTurn) {
    // Four tips of radius 30 with 8 between: straight along the axes, or turned
    // a sixteenth of a turn clockwise on screen (down from +x).
    Frame([] {
        paint::Fill(kRed);
        paint::Star(60, 60, 30, 8, 4);
    });
    EXPECT_TRUE(Near(Pixel(82, 60), kRed));
    EXPECT_TRUE(Near(Pixel(60, 82), kRed));
    EXPECT_EQ(Pixel(75, 75), c_black);

    Frame([] {
        paint::Fill(kRed);
        paint::Star(60, 60, 30, 8, 4, paint::kPi / 8);
    });
    EXPECT_TRUE(Near(Pixel(78, 67), kRed));
    EXPECT_EQ(Pixel(78, 52), c_black);
    EXPECT_EQ(Pixel(82, 60), c_black);
}

TEST_F(PaintKitTest, HighlightsHandBackOpaqueWhite) {
    const std::function<void()> shines[] = {
        [] { paint::ShineRect(40, 40, 80, 80, 0.5); },
        [] { paint::ShineEllipse(60, 60, 20, 20, 0.5); },
    };
    for (const auto& shine : shines) {
        Frame([&] {
            paint::Fill(kRed, 0.2);
            shine();
            EXPECT_EQ(draw::GetColor(), c_white);
            EXPECT_EQ(draw::GetAlpha(), 1);
        });
        EXPECT_TRUE(Near(Pixel(60, 60), MakeColor(128, 128, 128), 4));  // half white over black
    }
}

}  // namespace
