// The pig drawn procedurally: body, legs, ears, eyes and snout as separate
// part sprites, the level-up and death backdrops, the touch stick and the
// pointers.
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
