// Procedural art of the ground drops: a thick gold coin and a mint-green
// experience gem, both rimmed in the field's dark outline so they read on
// the meadow, and a small coin for the bouncing pieces of a burst.
#include <cmath>
#include <vector>

#include "economy/drops.h"
#include "engine/paint.h"

namespace game {

namespace {

using namespace eng::paint;
namespace d = eng::draw;

constexpr int kGoldDeep = C(196, 120, 22);
constexpr int kGoldEdge = C(230, 156, 30);
constexpr int kGold = C(255, 204, 48);
constexpr int kGoldLight = C(255, 230, 120);
constexpr int kGoldEmboss = C(240, 172, 36);

constexpr int kGemDark = C(22, 140, 118);
constexpr int kGemMid = C(44, 196, 156);
constexpr int kGemLight = C(130, 242, 200);
constexpr int kGemPale = C(206, 255, 232);

// A coin seen slightly from above: the rim, the edge band below the face, the
// face with its inner ring, an embossed star and the shine.
void PaintCoin(double cx, double cy, double r, double rim) {
    const double thick = r * 0.16;
    SoftCircle(cx + r * 0.1, cy + thick + r * 0.25, r * 1.05, C(20, 40, 30), 0.3);
    RimCircle(cx, cy + thick * 0.5, r, kGoldDeep, rim);
    Blob(cx, cy + thick, r - 1, kGoldEdge);
    Blob(cx, cy - thick * 0.3, r * 0.92, kGold);
    Blob(cx, cy - thick * 0.3, r * 0.72, kGoldEmboss);
    Blob(cx, cy - thick * 0.3 - 1, r * 0.66, kGold);
    Fill(kGoldEmboss);
    Star(cx, cy - thick * 0.3 + 0.6, r * 0.42, r * 0.18, 5, -kPi / 2);
    Fill(kGoldLight);
    Star(cx, cy - thick * 0.3 - 0.6, r * 0.38, r * 0.16, 5, -kPi / 2);
    ShineEllipse(cx - r * 0.42, cy - r * 0.5, r * 0.22, r * 0.12, 0.75);
    Reset();
}

// A faceted gem: a rimmed outline, light facets on the upper left, dark ones
// on the lower right, and a sparkle.
void PaintGem(double cx, double cy, double w, double h, double rim) {
    const double hw = w / 2, hh = h / 2, shoulder = hh * 0.32;
    SoftCircle(cx + 2, cy + hh * 0.95, hw * 1.1, C(20, 40, 30), 0.3);
    // Outline: top, upper right, lower tip, upper left (a kite with a flat crown).
    const std::vector<double> outline = {cx - hw * 0.45, cy - hh, cx + hw * 0.45, cy - hh, cx + hw, cy - shoulder,
                                         cx, cy + hh, cx - hw, cy - shoulder};
    StrokedPolygon(outline, kGemMid, rim * 2, kRim);
    Fill(kGemMid);
    d::Polygon(outline);
    // Crown facets.
    Fill(kGemLight);
    d::Polygon({cx - hw * 0.45, cy - hh, cx, cy - hh, cx - hw * 0.25, cy - shoulder, cx - hw, cy - shoulder});
    Fill(kGemPale);
    d::Polygon({cx, cy - hh, cx + hw * 0.45, cy - hh, cx + hw * 0.25, cy - shoulder, cx - hw * 0.25, cy - shoulder});
    Fill(kGemMid);
    d::Polygon({cx + hw * 0.45, cy - hh, cx + hw, cy - shoulder, cx + hw * 0.25, cy - shoulder});
    // Pavilion facets down to the tip.
    Fill(kGemLight);
    d::Triangle(cx - hw, cy - shoulder, cx - hw * 0.25, cy - shoulder, cx, cy + hh);
    Fill(kGemDark);
    d::Triangle(cx + hw * 0.25, cy - shoulder, cx + hw, cy - shoulder, cx, cy + hh);
    // Facet edges.
    Fill(kGemDark, 0.55);
    d::Line(cx - hw, cy - shoulder, cx + hw, cy - shoulder, 1.5);
    d::Line(cx - hw * 0.25, cy - shoulder, cx, cy + hh, 1.2);
    d::Line(cx + hw * 0.25, cy - shoulder, cx, cy + hh, 1.2);
    // Sparkle.
    Fill(eng::c_white, 0.95);
    Star(cx - hw * 0.42, cy - hh * 0.55, hh * 0.26, hh * 0.07, 4, 0);
    Reset();
}

}  // namespace

const DropSpriteIds& DropSprites() {
    static const DropSpriteIds ids = [] {
        DropSpriteIds s;
        s.coinGround = eng::SpriteProvide("sprite_drop_coin_ground", 56, 56, 28, 28, 1,
                                          [](int) { PaintCoin(28, 26, 18, 3); });
        s.xpGround = eng::SpriteProvide("sprite_drop_xp_ground", 48, 56, 24, 28, 1,
                                        [](int) { PaintGem(24, 26, 34, 40, 2.5); });
        s.coinPiece = eng::SpriteProvide("sprite_coin_piece", 32, 32, 16, 16, 1,
                                         [](int) { PaintCoin(16, 15, 10, 2); });
        return s;
    }();
    return ids;
}

}  // namespace game
