// Art of the side-view enemy kinds, painted from plain shapes under the dark
// rim the other enemies share. Every body faces right (the facing flips the
// drawing) with its body point at the sprite's origin and its feet the kind's
// heightFix below it. Provided, not added: art registered first wins.
#include <cmath>
#include <vector>

#include "arena/enemy_kinds.h"
#include "engine/draw.h"
#include "engine/paint.h"

namespace game {

namespace {

using namespace eng::paint;
namespace d = eng::draw;

constexpr int kWhite = C(255, 255, 255);
constexpr int kEye = C(30, 24, 30);

void Eye(double x, double y, double r, double look = 1.5) {
    RimEllipse(x, y, r, r, kWhite, 1.5);
    Blob(x + look, y + 0.5, r * 0.5, kEye);
    Blob(x + look + r * 0.2, y - r * 0.25, r * 0.15, kWhite);
}

void Brow(double x1, double y1, double x2, double y2) {
    Fill(kRim);
    d::Line(x1, y1, x2, y2, 3.5);
}

// A ball of radius r at (cx, cy) with n spikes reaching `spike` past it.
void SpikyBall(double cx, double cy, double r, double spike, int n, double turn, int body, int shade, int spikeCol) {
    for (int i = 0; i < n; ++i) {
        const double a = turn + i * 2 * kPi / n, w = kPi / n * 0.55;
        const std::vector<double> tri = {cx + (r - 4) * std::cos(a - w), cy + (r - 4) * std::sin(a - w),
                                         cx + (r + spike) * std::cos(a), cy + (r + spike) * std::sin(a),
                                         cx + (r - 4) * std::cos(a + w), cy + (r - 4) * std::sin(a + w)};
        StrokedPolygon(tri, spikeCol, 2.5);
    }
    RimEllipse(cx, cy, r, r, body, 3);
    Fill(shade);
    EllipseAt(cx - r * 0.15, cy + r * 0.45, r * 0.65, r * 0.35);
    ShineEllipse(cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.18);
}

// Spiky ball: 200 x 200, body point in the middle, feet 96 below.
void PaintSpikyBall(int f, bool knight) {
    const double cx = 100, cy = 100 + (f ? 2 : 0);
    const int body = knight ? C(88, 150, 170) : C(156, 98, 190);
    const int shade = knight ? C(66, 118, 138) : C(122, 72, 156);
    SpikyBall(cx, cy, 66, 24, 12, f ? 0.13 : 0, body, shade, C(236, 230, 214));
    Eye(cx + 18, cy - 14, 13, 3);
    Eye(cx + 46, cy - 12, 10, 2.5);
    Brow(cx + 4, cy - 34, cx + 30, cy - 26);
    Brow(cx + 36, cy - 26, cx + 58, cy - 32);
    Fill(kRim);
    d::Line(cx + 18, cy + 18, cx + 50, cy + 14, 4);
    if (knight) {
        // A steel helmet with a red plume.
        RimRoundRect(cx - 44, cy - 78, cx + 48, cy - 40, 18, C(190, 196, 206), 3);
        RimRect(cx - 50, cy - 46, cx + 56, cy - 36, C(150, 156, 168), 2.5);
        ShineRect(cx - 30, cy - 70, cx + 10, cy - 62);
        RimEllipse(cx - 8, cy - 86, 26, 10, C(214, 58, 52), 2.5);
    }
}

// Hanging dummy: 96 x 160, origin at the hook; the rope, then the sack.
void PaintHangingDummy(int f) {
    const double cx = 48;
    Fill(C(120, 96, 60));
    d::Line(cx, 0, cx, 34, 4);
    RimEllipse(cx, 38, 9, 6, C(150, 120, 78), 2);
    // Straw head with button eyes and a stitched smile
    RimEllipse(cx, 58, 24, 22, C(232, 197, 106), 2.5);
    Fill(C(200, 160, 80));
    for (int i = 0; i < 5; ++i) d::Line(cx - 16 + i * 8, 40, cx - 18 + i * 8, 34, 2);
    Blob(cx - 8, 54, 3.5, kRim);
    Blob(cx + 8, 54, 3.5, kRim);
    Fill(kRim);
    d::Line(cx - 9, 67, cx + 9, 67, 2);
    for (int i = 0; i < 4; ++i) d::Line(cx - 7 + i * 5, 64, cx - 7 + i * 5, 70, 1.5);
    // Sack body with a target painted on
    RimRoundRect(cx - 30, 78, cx + 30, 148, 18, C(201, 154, 91), 2.5);
    Fill(C(168, 122, 66));
    d::Rect(cx - 30, 110, cx + 30, 116);
    RimEllipse(cx, 118, 16, 16, C(236, 236, 228), 1.5);
    RimEllipse(cx, 118, 10, 10, C(214, 58, 52), 0);
    Blob(cx, 118, 4, C(236, 236, 228));
    // Straw tufts sticking out below
    Fill(C(232, 197, 106));
    const double wob = f ? 2 : -2;
    for (int i = 0; i < 4; ++i) d::Triangle(cx - 22 + i * 14, 146, cx - 14 + i * 14, 146, cx - 18 + i * 14 + wob, 158);
}

// Bee: 72 x 60, body point in the middle.
void PaintBee(int f) {
    const double cx = 36, cy = 32;
    // Wings behind, flapping between two frames
    const double lift = f ? -10 : -2;
    Fill(C(210, 236, 250), 0.85);
    EllipseAt(cx - 6, cy - 16 + lift / 2, 11, 15 + lift / 3);
    EllipseAt(cx + 6, cy - 18 + lift / 2, 9, 13 + lift / 3);
    Reset();
    RimEllipse(cx, cy, 24, 17, C(250, 206, 50), 2.5);
    Fill(kRim);
    d::Rect(cx - 10, cy - 16, cx - 4, cy + 16);
    d::Rect(cx + 2, cy - 17, cx + 8, cy + 17);
    // Sting
    StrokedPolygon({cx - 24, cy - 4, cx - 36, cy + 2, cx - 24, cy + 6}, C(60, 50, 56), 2);
    Eye(cx + 16, cy - 4, 6, 1.5);
    Brow(cx + 10, cy - 14, cx + 22, cy - 10);
    ShineEllipse(cx - 4, cy - 10, 10, 4);
}

// Ghost: 120 x 150, body point at its middle (it floats 64 above its line).
void PaintGhost(int f) {
    const double cx = 60, bottom = 128;
    std::vector<double> sheet = {cx - 44, 62};
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi + i * kPi / 12;
        sheet.push_back(cx + 44 * std::cos(a));
        sheet.push_back(62 + 48 * std::sin(a));
    }
    sheet.pop_back();
    sheet.pop_back();
    sheet.push_back(cx + 44);
    sheet.push_back(62);
    for (int i = 0; i <= 6; ++i) {
        const double xx = cx + 44 - i * 88.0 / 6;
        const double yy = bottom - ((i + f) % 2 ? 14 : 0);
        sheet.push_back(xx);
        sheet.push_back(yy);
    }
    StrokedPolygon(sheet, C(236, 240, 250), 3);
    Fill(C(200, 208, 230));
    EllipseAt(cx - 18, 100, 14, 18);
    ShineEllipse(cx - 16, 36, 12, 8, 0.6);
    // Hollow eyes and an open mouth
    Fill(C(46, 52, 84));
    EllipseAt(cx + 6, 56, 8, 11);
    EllipseAt(cx + 28, 56, 7, 10);
    EllipseAt(cx + 18, 84, 7, 9);
    Reset();
}

// Penguin: 90 x 96, body point 50 from the top, feet 38 below.
void PaintPenguin(int f) {
    const double cx = 44, cy = 48;
    // Feet
    RimEllipse(cx - 10 + (f ? 2 : 0), cy + 36, 11, 5, C(255, 160, 40), 2);
    RimEllipse(cx + 12 - (f ? 2 : 0), cy + 36, 11, 5, C(255, 160, 40), 2);
    RimEllipse(cx, cy, 30, 36, C(40, 48, 78), 3);
    RimEllipse(cx + 8, cy + 6, 19, 27, C(246, 248, 252), 0);
    // Frosty blue scarf with a tail
    RimRoundRect(cx - 26, cy - 14, cx + 28, cy - 4, 5, C(90, 190, 230), 2);
    RimRoundRect(cx - 24, cy - 8, cx - 14, cy + 16, 4, C(90, 190, 230), 2);
    Fill(C(230, 248, 255));
    d::Rect(cx - 24, cy + 8, cx - 14, cy + 11);
    Eye(cx + 10, cy - 24, 6, 2);
    Eye(cx + 24, cy - 24, 5, 1.5);
    Brow(cx + 4, cy - 34, cx + 16, cy - 30);
    Brow(cx + 20, cy - 30, cx + 30, cy - 33);
    StrokedPolygon({cx + 22, cy - 18, cx + 42, cy - 14, cx + 22, cy - 10}, C(255, 170, 40), 2);
    ShineEllipse(cx - 12, cy - 22, 8, 5);
}

// Kamikaze shroom: 80 x 84, body point 50 from the top, feet 18 below.
void PaintKamikazeShroom(int f) {
    const double cx = 40, cy = 50;
    // Stem with angry eyes
    RimRoundRect(cx - 15, cy - 10, cx + 15, cy + 18, 10, C(244, 230, 204), 2.5);
    Blob(cx + 2, cy + 2, 3, kEye);
    Blob(cx + 11, cy + 2, 3, kEye);
    Brow(cx - 3, cy - 4, cx + 6, cy - 1);
    Brow(cx + 8, cy - 1, cx + 15, cy - 4);
    // Red cap with white spots
    RimEllipse(cx, cy - 18, 34, 20, C(220, 52, 46), 3);
    Fill(C(220, 52, 46));
    d::Rect(cx - 34, cy - 18, cx + 34, cy - 10);
    Fill(kRim);
    d::Line(cx - 36, cy - 9, cx + 36, cy - 9, 3);
    Blob(cx - 16, cy - 24, 6, kWhite);
    Blob(cx + 10, cy - 30, 5, kWhite);
    Blob(cx + 22, cy - 16, 4, kWhite);
    // The lit fuse on top
    Fill(C(70, 56, 50));
    d::Line(cx + 2, cy - 37, cx + 8, cy - 46, 3);
    Fill(f ? C(255, 220, 80) : C(255, 140, 40));
    Star(cx + 9, cy - 48, f ? 8 : 6, 3, 5, f ? 0.3 : 0);
    Reset();
}

// Slimey: 120 x 80, body point 62 from the top, its base 6 below.
void PaintSlimey(int f) {
    const double cx = 60, base = 68;
    const double h = f ? 40 : 44, w = f ? 48 : 44;
    std::vector<double> body;
    for (int i = 0; i <= 16; ++i) {
        const double a = kPi + i * kPi / 16;
        body.push_back(cx + w * std::cos(a));
        body.push_back(base - 8 + h * std::sin(a));
    }
    body.push_back(cx + w + 6);
    body.push_back(base);
    body.push_back(cx - w - 6);
    body.push_back(base);
    StrokedPolygon(body, C(96, 200, 120), 3);
    Fill(C(70, 168, 96));
    EllipseAt(cx - 4, base - 8, w * 0.8, 8);
    ShineEllipse(cx - w * 0.4, base - h + 6, 10, 6, 0.5);
    Blob(cx + 22, base - h + 22, 3, kWhite);
    Eye(cx + 8, base - 32, 7, 2);
    Eye(cx + 26, base - 30, 6, 2);
    Fill(kRim);
    d::Line(cx + 8, base - 18, cx + 28, base - 18, 3);
}

// Snow thing: 150 x 160, body point 90 from the top, feet 70 below.
void PaintSnowThing(int) {
    const double cx = 70, cy = 90;
    RimEllipse(cx, cy + 40, 56, 32, C(240, 246, 252), 3);
    RimEllipse(cx + 2, cy - 10, 44, 40, C(246, 250, 255), 3);
    Fill(C(206, 222, 240));
    EllipseAt(cx - 10, cy + 52, 38, 12);
    EllipseAt(cx - 12, cy + 10, 26, 10);
    // Twig arms
    Fill(C(110, 76, 46));
    d::Line(cx - 36, cy - 2, cx - 66, cy - 20, 4);
    d::Line(cx - 56, cy - 14, cx - 62, cy - 30, 3);
    d::Line(cx + 40, cy, cx + 66, cy - 4, 4);
    d::Line(cx + 60, cy - 3, cx + 70, cy - 14, 3);
    // Coal eyes, a carrot and a frown
    Blob(cx + 8, cy - 22, 5, kEye);
    Blob(cx + 28, cy - 22, 5, kEye);
    Brow(cx, cy - 34, cx + 14, cy - 28);
    Brow(cx + 22, cy - 28, cx + 36, cy - 34);
    StrokedPolygon({cx + 20, cy - 14, cx + 46, cy - 8, cx + 20, cy - 6}, C(250, 130, 40), 2);
    for (int i = 0; i < 5; ++i) Blob(cx + 2 + i * 7, cy + 6 - std::abs(i - 2) * -2.0, 2.5, kEye);
    ShineEllipse(cx - 14, cy - 30, 12, 7, 0.5);
}

// Tree trunk: 130 x 176, body point 140 from the top, feet 32 below.
void PaintTrunk(int) {
    const double cx = 65, foot = 172;
    // Roots
    StrokedPolygon({cx - 62, foot, cx - 40, foot - 26, cx - 30, foot}, C(132, 92, 56), 2.5);
    StrokedPolygon({cx + 62, foot, cx + 40, foot - 26, cx + 30, foot}, C(132, 92, 56), 2.5);
    RimRoundRect(cx - 44, 24, cx + 44, foot, 14, C(150, 104, 62), 3);
    // Bark grooves
    Fill(C(112, 76, 44));
    for (int i = 0; i < 4; ++i) d::Line(cx - 30 + i * 20, 46 + (i % 2) * 14, cx - 32 + i * 20, foot - 20, 3);
    // The cut top with its rings, and a leafy sprig
    RimEllipse(cx, 24, 44, 14, C(226, 190, 130), 3);
    Fill(C(190, 150, 96));
    EllipseAt(cx, 24, 28, 8);
    Fill(C(226, 190, 130));
    EllipseAt(cx, 24, 16, 4);
    RimEllipse(cx + 30, 8, 12, 7, C(110, 186, 80), 2);
    RimEllipse(cx + 44, 14, 9, 5, C(110, 186, 80), 2);
    ShineRect(cx - 38, 40, cx - 30, foot - 30, 0.2);
}

// The trunk's mouth: 48 x 34, centred; its turret scales it as it spits.
void PaintTrunkMouth(int) {
    RimEllipse(24, 17, 20, 14, C(60, 28, 24), 3);
    Fill(C(200, 70, 70));
    EllipseAt(24, 24, 11, 6);
    Fill(kWhite);
    d::Triangle(12, 7, 18, 7, 15, 14);
    d::Triangle(30, 7, 36, 7, 33, 14);
    Reset();
}

// The trunk's face: 64 x 34, centred; angry eyes under heavy brows.
void PaintTrunkFace(int) {
    Eye(20, 20, 8, 2);
    Eye(44, 20, 8, 2);
    Fill(C(70, 44, 26));
    d::Line(8, 6, 28, 12, 5);
    d::Line(36, 12, 56, 6, 5);
}

void PaintSnowball(int) {
    RimEllipse(14, 14, 11, 11, C(246, 250, 255), 2);
    Fill(C(206, 222, 240));
    EllipseAt(16, 17, 6, 4);
    ShineEllipse(10, 10, 4, 3, 0.7);
}

// Icicle: 64 x 20, held at its thick end.
void PaintIcicle(int) {
    StrokedPolygon({4, 4, 62, 10, 4, 16}, C(170, 226, 250), 2);
    Fill(C(230, 248, 255));
    d::Triangle(8, 7, 40, 10, 8, 10);
    Reset();
}

}  // namespace

void EnemyKindsSpritesInit() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::SpriteProvide("sprite_enemy_spiky_ball", 200, 200, 100, 100, 2, [](int f) { PaintSpikyBall(f, false); });
    eng::SpriteProvide("sprite_enemy_spiky_ball_knight", 200, 200, 100, 100, 2,
                       [](int f) { PaintSpikyBall(f, true); });
    eng::SpriteProvide("sprite_enemy_hanging_dummy", 96, 160, 48, 0, 2, PaintHangingDummy);
    eng::SpriteProvide("sprite_enemy_flying_bee", 72, 60, 36, 32, 2, PaintBee);
    eng::SpriteProvide("sprite_enemy_ghost", 120, 150, 60, 70, 2, PaintGhost);
    eng::SpriteProvide("sprite_enemy_ice_penguin", 90, 96, 44, 48, 2, PaintPenguin);
    eng::SpriteProvide("sprite_enemy_kamikaze_shroom", 80, 84, 40, 50, 2, PaintKamikazeShroom);
    eng::SpriteProvide("sprite_enemy_slimey", 120, 80, 60, 62, 2, PaintSlimey);
    eng::SpriteProvide("sprite_enemy_snow_thing", 150, 160, 70, 90, 1, PaintSnowThing);
    eng::SpriteProvide("sprite_enemy_trunk", 130, 176, 65, 140, 1, PaintTrunk);
    eng::SpriteProvide("sprite_enemy_trunk_mouth", 48, 34, 24, 17, 1, PaintTrunkMouth);
    eng::SpriteProvide("sprite_enemy_trunk_face", 64, 34, 32, 17, 1, PaintTrunkFace);
    eng::SpriteProvide("sprite_weapon_snowball", 28, 28, 14, 14, 1, PaintSnowball);
    eng::SpriteProvide("sprite_weapon_icicle", 64, 20, 8, 10, 1, PaintIcicle);
}

}  // namespace game
