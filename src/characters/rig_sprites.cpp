// The pig drawn procedurally: body, legs, ears, eyes and snout as separate
// part sprites, the outfit placeholders, the level-up and death backdrops, the
// touch stick and the pointers.
//
// Part anchors come from the posing: with the body's centre at (0, 0) and the
// pig facing right, the feet sit 36 px below, the ears 36 px up, the eyes at
// (9, -31) and (34, -31), the snout at (26, -10). The body art is drawn around
// those points.
#include <cmath>
#include <vector>

#include "characters/rig.h"
#include "engine/draw.h"
#include "engine/paint.h"

namespace game {

namespace {

using eng::MakeColor;
using namespace eng::paint;
namespace draw = eng::draw;

const int kOutline = MakeColor(92, 38, 58);
const int kPink = MakeColor(255, 163, 184);
const int kPinkLight = MakeColor(255, 204, 214);
const int kPinkDark = MakeColor(234, 112, 144);
const int kHoof = MakeColor(112, 62, 72);
const int kEye = MakeColor(40, 24, 36);

// The part of an ellipse below the line y = cut, as a convex polygon.
std::vector<double> EllipseBelow(double cx, double cy, double rx, double ry, double cut) {
    std::vector<double> xy;
    for (int i = 0; i <= 32; ++i) {
        double a = kPi * i / 32.0;  // 0..pi: right, bottom, left
        double px = cx + rx * std::cos(a), py = cy + ry * std::sin(a);
        if (py < cut) continue;
        xy.push_back(px);
        xy.push_back(py);
    }
    // Close along the cut line.
    double dy = (cut - cy) / ry;
    if (std::abs(dy) < 1) {
        double dx = rx * std::sqrt(1 - dy * dy);
        xy.push_back(cx - dx);
        xy.push_back(cut);
        xy.insert(xy.begin(), {cx + dx, cut});
    }
    return xy;
}

// The body: a round belly with the head bulging up and forward.
constexpr int kBodyW = 132, kBodyH = 116;
constexpr double kBodyOx = 66, kBodyOy = 60;
struct BodyShape {
    double bx = -6, by = 6, brx = 44, bry = 38;  // belly
    double hx = 16, hy = -12, hr = 32;           // head
};

void PaintBody(int) {
    const double ox = kBodyOx, oy = kBodyOy;
    BodyShape s;
    // Curly tail behind, in the outline colour.
    Fill(kOutline);
    draw::Line(ox - 46, oy + 2, ox - 56, oy - 2, 4);
    draw::Circle(ox - 58, oy - 8, 7);
    Fill(kPink);
    draw::Circle(ox - 58, oy - 8, 3.5);
    // Outline, then the fill.
    Fill(kOutline);
    EllipseAt(ox + s.bx, oy + s.by, s.brx + 3, s.bry + 3);
    draw::Circle(ox + s.hx, oy + s.hy, s.hr + 3);
    Fill(kPink);
    EllipseAt(ox + s.bx, oy + s.by, s.brx, s.bry);
    draw::Circle(ox + s.hx, oy + s.hy, s.hr);
    // Belly and a soft top light.
    Fill(kPinkLight);
    EllipseAt(ox - 2, oy + 20, 27, 15);
    ShineEllipse(ox + 8, oy - 30, 14, 7);
    // Cheek blush under the eyes.
    Fill(MakeColor(255, 108, 140), 0.5);
    EllipseAt(ox + 6, oy - 12, 8, 5);
    draw::SetAlpha(1);
}

void PaintLeg(int) {
    // Origin at the hip (3 px from the top); the hoof at the bottom.
    Fill(kOutline);
    draw::RoundRect(1, 0, 19, 29, 7);
    Fill(kPink);
    draw::RoundRect(4, 0, 16, 26, 5);
    Fill(kHoof);
    draw::RoundRect(4, 19, 16, 26, 3);
    Fill(kOutline);
    draw::Line(10, 20, 10, 26, 2);
}

void PaintEar(int) {
    // Origin near the base, so the ear swings about where it meets the head.
    Fill(kOutline);
    draw::Polygon({1, 38, 15, 0, 29, 38});
    Fill(kPink);
    draw::Polygon({5, 36, 15, 7, 25, 36});
    Fill(kPinkDark);
    draw::Polygon({10, 34, 15, 15, 20, 34});
}

void PaintEye(int) {
    Fill(kEye);
    draw::Ellipse(1, 1, 13, 17);
    Fill(MakeColor(255, 255, 255));
    draw::Circle(9, 5.5, 2.6);
    draw::SetAlpha(0.6);
    draw::Circle(5, 12.5, 1.2);
    draw::SetAlpha(1);
}

void PaintGorpel(int) {
    Fill(kOutline);
    draw::Ellipse(0, 0, 30, 24);
    Fill(kPinkDark);
    draw::Ellipse(3, 3, 27, 21);
    Fill(MakeColor(255, 178, 196));
    draw::Ellipse(5, 4, 25, 17);
    Fill(kOutline);
    draw::Ellipse(8, 8, 13, 16);
    draw::Ellipse(17, 8, 22, 16);
}

// Outfit placeholders share the body's frame and origin (hat, pants, neck)
// or sit on the eye line (glasses).
constexpr int kOutfitW = 140, kOutfitH = 140;
constexpr double kOutfitOx = 70, kOutfitOy = 84;

void PaintCap(int) {
    const double ox = kOutfitOx, oy = kOutfitOy;
    const int red = MakeColor(226, 56, 62), redDark = MakeColor(168, 32, 44);
    // A low dome over the crown, so both ears still stand up past it.
    auto dome = [&](double rx, double ry, double cy) {
        std::vector<double> xy;
        for (int i = 0; i <= 24; ++i) {
            double a = kPi * i / 24.0;
            xy.push_back(ox + 14 + rx * std::cos(a));
            xy.push_back(oy + cy - ry * std::sin(a));
        }
        draw::Polygon(xy);
    };
    // Visor, forward.
    Fill(kOutline);
    EllipseAt(ox + 40, oy - 39, 18, 6.5);
    Fill(redDark);
    EllipseAt(ox + 40, oy - 39, 15, 4);
    Fill(kOutline);
    dome(28, 17, -38);
    Fill(red);
    dome(25, 14, -40);
    ShineEllipse(ox + 6, oy - 48, 8, 3.5, 0.3);
    Fill(redDark);
    draw::Rect(ox - 11, oy - 43, ox + 39, oy - 38);
    Fill(kOutline);
    draw::Circle(ox + 14, oy - 55, 3.5);
    Fill(MakeColor(255, 236, 120));
    draw::Circle(ox + 14, oy - 55, 2);
}

void PaintShorts(int) {
    const double ox = kOutfitOx, oy = kOutfitOy;
    BodyShape s;
    const int denim = MakeColor(66, 112, 206), denimDark = MakeColor(44, 76, 150);
    Fill(kOutline);
    draw::Polygon(EllipseBelow(ox + s.bx, oy + s.by, s.brx + 3, s.bry + 3, oy + 9));
    Fill(denim);
    draw::Polygon(EllipseBelow(ox + s.bx, oy + s.by, s.brx, s.bry, oy + 12));
    // Waistband, a seam and a button.
    Fill(denimDark);
    draw::Line(ox - 44, oy + 13, ox + 32, oy + 13, 3);
    draw::Line(ox - 6, oy + 16, ox - 6, oy + 42, 2);
    Fill(MakeColor(255, 214, 90));
    draw::Circle(ox - 6, oy + 17, 2.5);
}

void PaintScarf(int) {
    const double ox = kOutfitOx, oy = kOutfitOy;
    const int red = MakeColor(232, 74, 60), dots = MakeColor(255, 240, 200);
    Fill(kOutline);
    draw::Line(ox - 20, oy - 2, ox + 8, oy + 8, 14);
    draw::Line(ox + 8, oy + 8, ox + 36, oy + 2, 14);
    draw::Triangle(ox - 22, oy - 4, ox - 2, oy + 4, ox - 18, oy + 30);
    Fill(red);
    draw::Line(ox - 18, oy - 2, ox + 8, oy + 7, 9);
    draw::Line(ox + 8, oy + 7, ox + 33, oy + 2, 9);
    draw::Triangle(ox - 19, oy - 1, ox - 5, oy + 5, ox - 16, oy + 25);
    Fill(dots);
    for (double t : {-12.0, 2.0, 16.0, 28.0}) draw::Circle(ox + t, oy + 4 + (t < 8 ? (t + 18) * 0.12 : (36 - t) * 0.12), 1.6);
    draw::Circle(ox - 14, oy + 12, 1.6);
}

constexpr int kShadesW = 56, kShadesH = 24;
void PaintShades(int) {
    // Round specs with clear lenses: the eyes still show through.
    for (double cx : {15.5, 40.5}) {
        Fill(MakeColor(150, 210, 255), 0.3);
        draw::Circle(cx, 12, 9);
        Fill(kOutline);
        for (double r = 9; r <= 11.5; r += 0.5) draw::Circle(cx, 12, r, true);
        Fill(MakeColor(255, 255, 255), 0.7);
        draw::Line(cx - 5, 10, cx - 2, 6, 2);
    }
    Fill(kOutline);
    draw::Line(26, 10, 30, 10, 3);
    draw::SetAlpha(1);
}

// Backdrops: rays turning behind the hero.
void PaintRays(int inner, int rayA, int rayB, double alpha) {
    const double c = 128;
    for (int i = 0; i < 16; ++i) {
        double a0 = (i * 22.5 - 6) * kPi / 180, a1 = (i * 22.5 + 6) * kPi / 180;
        Fill(i % 2 ? rayA : rayB, alpha);
        draw::Triangle(c, c, c + 126 * std::cos(a0), c - 126 * std::sin(a0), c + 126 * std::cos(a1),
                       c - 126 * std::sin(a1));
    }
    SoftCircle(c, c, 70, inner, 0.8);
    draw::SetAlpha(1);
}
void PaintLevelUpBg(int) { PaintRays(MakeColor(255, 250, 190), MakeColor(255, 214, 60), MakeColor(255, 170, 40), 0.55); }
void PaintDeadBg(int) { PaintRays(MakeColor(120, 40, 50), MakeColor(60, 40, 56), MakeColor(110, 46, 60), 0.5); }

// The touch stick: frame 0 the base, frame 1 the knob.
void PaintJoystick(int frame) {
    const double c = 110;
    if (frame == 0) {
        draw::CircleColor(c, c, 100, MakeColor(30, 20, 40), MakeColor(30, 20, 40), 0.15, 0.35);
        Fill(MakeColor(255, 255, 255), 0.75);
        draw::Circle(c, c, 100, true);
        draw::Circle(c, c, 99, true);
        draw::SetAlpha(0.3);
        draw::Circle(c, c, 50, true);
    } else {
        Fill(kOutline, 0.5);
        draw::Circle(c, c + 3, 44);
        Fill(MakeColor(255, 255, 255), 0.95);
        draw::Circle(c, c, 42);
        Fill(MakeColor(255, 180, 198), 0.9);
        draw::Circle(c, c, 30);
    }
    draw::SetAlpha(1);
}

void PaintHandPoint(int) {
    Fill(kOutline);
    draw::RoundRect(14, 0, 30, 40, 8);
    draw::RoundRect(6, 24, 44, 58, 12);
    Fill(MakeColor(255, 255, 255));
    draw::RoundRect(17, 3, 27, 40, 5);
    draw::RoundRect(9, 27, 41, 55, 10);
}

void PaintCursor(int) {
    Fill(MakeColor(0, 0, 0));
    draw::Polygon({1, 1, 1, 27, 8, 21, 13, 31, 18, 29, 13, 19, 22, 19});
    Fill(MakeColor(255, 255, 255));
    draw::Polygon({4, 7, 4, 21, 8, 17, 13, 26, 14, 25, 10, 16, 16, 16});
}

eng::SpriteId Add(const char* name, int w, int h, double ox, double oy, void (*paint)(int), int frames = 1) {
    return eng::SpriteAddPainted(name, w, h, ox, oy, frames, paint);
}

RigSpriteIds g_ids;
bool g_made = false;

}  // namespace

void RigSpritesInit() {
    if (g_made) return;
    g_made = true;
    RigSpriteIds& s = g_ids;
    {
        // The hero's mask is its body: a box around the belly and head.
        eng::SpriteDef d;
        d.name = "sprite_char_1";
        d.width = kBodyW;
        d.height = kBodyH;
        d.xorigin = kBodyOx;
        d.yorigin = kBodyOy;
        d.paint = PaintBody;
        d.bboxLeft = 16;
        d.bboxTop = 14;
        d.bboxRight = 114;
        d.bboxBottom = 110;
        s.body = eng::SpriteAdd(std::move(d));
    }
    s.leg = Add("sprite_char_leg_1", 20, 30, 10, 3, PaintLeg);
    s.ear = Add("sprite_char_ear_1", 30, 40, 15, 32, PaintEar);
    s.eye = Add("sprite_char_eye_1", 14, 18, 7, 9, PaintEye);
    s.gorpel = Add("sprite_char_gorpel_1", 30, 24, 13, 12, PaintGorpel);
    s.hatCap = Add("sprite_outfit_cap", kOutfitW, kOutfitH, kOutfitOx, kOutfitOy, PaintCap);
    s.pantsShorts = Add("sprite_outfit_overalls", kOutfitW, kOutfitH, kOutfitOx, kOutfitOy, PaintShorts);
    s.neckScarf = Add("sprite_outfit_bandana", kOutfitW, kOutfitH, kOutfitOx, kOutfitOy, PaintScarf);
    s.glassesShades = Add("sprite_outfit_shades", kShadesW, kShadesH, 28, 12, PaintShades);
    s.lvlUpBg = Add("sprite_lvl_up_bg", 256, 256, 128, 128, PaintLevelUpBg);
    s.deadBg = Add("sprite_dead_bg", 256, 256, 128, 128, PaintDeadBg);
    s.joystick = Add("sprite_joystick", 220, 220, 110, 110, PaintJoystick, 2);
    s.handPoint = Add("sprite_cursor_hand_point_1", 50, 60, 22, 2, PaintHandPoint);
    s.cursor = Add("cursor_none", 24, 32, 1, 1, PaintCursor);
}

const RigSpriteIds& RigSprites() {
    if (!g_made) RigSpritesInit();
    return g_ids;
}

}  // namespace game
