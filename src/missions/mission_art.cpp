// Painted art of the mission cards: flat shapes with the dark rim the rest of
// the game's art shares.
#include "missions/mission_art.h"

#include <cmath>
#include <vector>

#include "engine/paint.h"

namespace game::mission_art {

namespace {
using namespace eng::paint;
namespace d = eng::draw;

// Paints the icons in code and hands out their ids. Ensure registers each painter with its canvas
// size, origin and frame count and keeps the ids in one shared record, which the small getters
// read; it must therefore run before them. The font is separate and is found or made when first
// asked for. Each painter ends with Reset, so its colour and alpha do not leak into the next
// drawing.
constexpr int kGreen = C(0x88, 0xAA, 0x00);
constexpr int kGold = C(255, 200, 40);
constexpr int kGoldDark = C(210, 140, 20);
constexpr int kGoldLight = C(255, 226, 110);

// An id of -1 means not made yet, which is also what a getter returns before Ensure has run.
struct Art {
    eng::SpriteId check = -1, marker = -1, expand = -1, badge = -1, gift = -1, outfit = -1, boost = -1;
    eng::FontId font = -1;
};
Art g_art;

void PaintCheck(int) {
    // A thick tick: dark rim first, then the bright body.
    const std::vector<double> tick = {8, 34, 18, 24, 28, 36, 50, 10, 58, 20, 28, 54};
    StrokedPolygon(tick, kGreen, 5);
    d::SetColor(eng::c_white);
    // Two faint strokes laid over the body serve as a highlight.
    d::SetAlpha(0.35);
    d::Line(13, 33, 18, 28, 2);
    d::Line(30, 38, 49, 16, 2);
    Reset();
}

void PaintMarker(int) {
    // White so the caller's tint colours it; a soft rim keeps it readable untinted.
    Blob(16, 16, 13, C(60, 50, 40), 0.55);
    Blob(16, 16, 10, eng::c_white, 1);
    Blob(13, 12, 3, eng::c_white, 1);
    Reset();
}

void PaintExpand(int) {
    // A chevron pointing down.
    StrokedPolygon({6, 14, 16, 14, 24, 26, 32, 14, 42, 14, 24, 36}, eng::c_white, 3);
    Reset();
}

void PaintBadge(int) {
    RimCircle(48, 48, 40, C(252, 246, 228), 5);
    // The darker disc sits 4 lower than the light one painted over it, so a shaded crescent about
    // 5 deep stays visible along the bottom edge.
    Blob(48, 52, 34, C(236, 222, 190), 1);
    Blob(48, 48, 33, C(252, 246, 228), 1);
    ShineEllipse(38, 30, 16, 8, 0.45);
    Reset();
}

void PaintGift(int) {
    RimRect(10, 26, 54, 56, C(214, 76, 96), 3);
    // Painted after the box so that the lid overlaps its top; the ribbon then crosses both, and
    // the bow comes last.
    RimRect(6, 18, 58, 28, C(234, 98, 116), 3);
    RimRect(28, 18, 36, 56, kGold, 2);
    StrokedPolygon({32, 18, 18, 6, 14, 14, 24, 20}, kGold, 2);
    StrokedPolygon({32, 18, 46, 6, 50, 14, 40, 20}, kGold, 2);
    Reset();
}

void PaintOutfit(int) {
    // A shirt.
    StrokedPolygon({20, 8, 26, 12, 38, 12, 44, 8, 58, 18, 52, 30, 46, 26, 46, 56, 18, 56, 18, 26, 12, 30, 6, 18},
                   C(106, 140, 214), 3);
    d::SetColor(C(150, 180, 236));
    d::Rect(22, 30, 42, 34);
    Reset();
}

void PaintCoin(double cx, double cy, double r) {
    // Painted from the back forwards. With r at 22 the rim has radius 25, and the dark disc 2
    // lower shows beneath the face as the coin's thickness.
    Blob(cx, cy + 3, r + 3, kRim, 1);
    Blob(cx, cy + 2, r, kGoldDark, 1);
    Blob(cx, cy, r, kGold, 1);
    Blob(cx, cy, r * 0.62, kGoldLight, 1);
    Fill(kGoldDark);
    d::Rect(cx - 3, cy - r * 0.4, cx + 3, cy + r * 0.4);
    Blob(cx - r * 0.35, cy - r * 0.4, r * 0.2, eng::c_white, 0.8);
    Reset();
}

// Boost icons: speed, heart, shield, magnet, star and the coin (frame 5).
void PaintBoost(int frame) {
    // Callers choose an icon by frame number, so the order of the cases matters. Ensure asks for
    // six frames, 0 to 5, and the last reaches the default.
    switch (frame) {
        case 0: StrokedPolygon({12, 36, 34, 8, 30, 28, 52, 28, 30, 56, 34, 36}, C(255, 214, 60), 3); break;
        case 1: {
            Fill(kRim);
            // The dark lobes go first, then the rimmed triangle, then red lobes of radius 11 over
            // those of 14. These hide the triangle's rim inside the heart and leave a dark edge
            // outside it.
            Blob(22, 26, 14, kRim);
            Blob(42, 26, 14, kRim);
            StrokedPolygon({9, 30, 55, 30, 32, 56}, C(226, 70, 80), 3);
            Blob(22, 25, 11, C(226, 70, 80));
            Blob(42, 25, 11, C(226, 70, 80));
            break;
        }
        case 2: StrokedPolygon({32, 6, 54, 14, 50, 38, 32, 58, 14, 38, 10, 14}, C(110, 170, 230), 3); break;
        case 3:
            RimRect(12, 10, 24, 40, C(214, 70, 70), 3);
            RimRect(40, 10, 52, 40, C(214, 70, 70), 3);
            // The crossbar covers the lower ends of both arms, joining them into a U; the pale
            // tips are laid on top.
            RimRect(12, 38, 52, 54, C(214, 70, 70), 3);
            RimRect(12, 8, 24, 16, C(220, 220, 230), 2);
            RimRect(40, 8, 52, 16, C(220, 220, 230), 2);
            break;
        case 4:
            Fill(kRim);
            // The larger dark star lies one unit lower, so its rim is a little heavier underneath.
            Star(32, 33, 28, 13, 5, -kPi / 2);
            Fill(C(255, 214, 60));
            Star(32, 32, 23, 10, 5, -kPi / 2);
            break;
        default: PaintCoin(32, 30, 22); break;
    }
    Reset();
}

}  // namespace

void Ensure() {
    // Cheap enough to call often. All the sprites are made together, so the check mark stands for
    // the whole set: if its name no longer leads to the stored id, every one is provided again.
    if (g_art.check >= 0 && eng::SpriteFind("sprite_mission_check") == g_art.check) return;
    // The origin is the middle of the canvas, here and for the others, so callers place, scale and
    // turn the icons about their centre.
    g_art.check = eng::SpriteProvide("sprite_mission_check", 64, 64, 32, 32, 1, PaintCheck);
    g_art.marker = eng::SpriteProvide("sprite_mission_marker", 32, 32, 16, 16, 1, PaintMarker);
    g_art.expand = eng::SpriteProvide("sprite_expand_icon", 48, 48, 24, 24, 1, PaintExpand);
    g_art.badge = eng::SpriteProvide("sprite_shop_item_bg", 96, 96, 48, 48, 1, PaintBadge);
    g_art.gift = eng::SpriteProvide("sprite_mission_gift", 64, 64, 32, 32, 1, PaintGift);
    g_art.outfit = eng::SpriteProvide("sprite_mission_outfit", 64, 64, 32, 32, 1, PaintOutfit);
    g_art.boost = eng::SpriteProvide(kBoostIcons, 64, 64, 32, 32, 6, PaintBoost);
}

eng::SpriteId CheckMark() { return g_art.check; }
eng::SpriteId Marker() { return g_art.marker; }
eng::SpriteId ExpandIcon() { return g_art.expand; }
eng::SpriteId Badge() { return g_art.badge; }
eng::SpriteId Gift() { return g_art.gift; }
eng::SpriteId Outfit() { return g_art.outfit; }
eng::FontId Font() {
    // The bold face of the digit glyphs, made as they make it. No font of our
    // own: the first font registered stands in for every unnamed one.
    if (g_art.font < 0 || eng::FontFind("digits") != g_art.font) {
        g_art.font = eng::FontFind("digits");
        // Added only when the lookup finds nothing, so a face already registered under this name
        // is shared, not doubled.
        if (g_art.font < 0) g_art.font = eng::FontAdd("digits", 40, true);
    }
    return g_art.font;
}

}  // namespace game::mission_art
