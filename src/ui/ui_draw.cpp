// The toolkit's look: the camera view it places itself in, its fonts and
// text, rounded boxes, and the painted sprites of buttons, badges and icons.
// Flat shapes with one dark outline colour; icons are white so a tint
// colours them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/core.h"
#include "engine/draw.h"
#include "engine/paint.h"
#include "engine/random.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game::ui {

namespace {
namespace d = eng::draw;
using eng::MakeColor;

constexpr double kPi = 3.14159265358979323846;
// Both fonts are made at this size, so a text scale of 0.6 asks for letters of 24 px.
constexpr int kBaseFontPx = 40;

const int kInk = MakeColor(74, 38, 48);        // outlines of every painted shape
// The decimal notes hold red in the lowest byte, then green, then blue: 255 + 155 * 256 = 39935.
const int kOrange = MakeColor(255, 155, 0);     // 39935, the badge orange
const int kOrangeDark = MakeColor(212, 85, 0);  // 21972
const int kOrangeLight = MakeColor(255, 196, 92);
const int kGreen = MakeColor(136, 170, 0);      // 43656, the focus green
const int kGold = MakeColor(255, 204, 0);       // 52479
const int kRed = MakeColor(211, 95, 95);

// Colour and alpha stay set after the call, so a painter has to call this before its first shape.
// Leaving out the alpha also ends an earlier translucent fill.
void Fill(int c, double a = 1) {
    d::SetColor(c);
    d::SetAlpha(a);
}

// A thick polyline as round-capped segments.
void Stroke(const std::vector<double>& xy, double w) {
    // The list holds x, y pairs. Writing the bound as i + 3 < size avoids the unsigned underflow
    // that size - 3 would give on a short list. Three points are six values, so i takes 0 and 2
    // and draws two segments.
    for (size_t i = 0; i + 3 < xy.size(); i += 2) {
        d::Line(xy[i], xy[i + 1], xy[i + 2], xy[i + 3], w);
        d::Circle(xy[i], xy[i + 1], w / 2);
    }
    // The loop rounds only the start of each segment, so the last point needs its own cap. A
    // single point becomes a dot, an empty list nothing.
    if (xy.size() >= 2) d::Circle(xy[xy.size() - 2], xy.back(), w / 2);
}

// Sine is subtracted because y grows downwards, so rising angles turn counter-clockwise on screen.
// The n steps give n + 1 points, both ends included: 0 to 180 with n = 12 yields 13 points over
// the upper half. Angles may run past 360.
std::vector<double> ArcPoints(double cx, double cy, double r, double fromDeg, double toDeg, int n = 24) {
    std::vector<double> xy;
    for (int i = 0; i <= n; ++i) {
        double a = (fromDeg + (toDeg - fromDeg) * i / n) * kPi / 180;
        xy.push_back(cx + r * std::cos(a));
        xy.push_back(cy - r * std::sin(a));
    }
    return xy;
}

// The default turn of 90 degrees puts the first corner at the top. The first point is not repeated
// at the end, unlike in ArcPoints over a full circle.
std::vector<double> RegularPolygon(double cx, double cy, double r, int n, double rotDeg = 90) {
    std::vector<double> xy;
    for (int i = 0; i < n; ++i) {
        double a = (rotDeg + 360.0 * i / n) * kPi / 180;
        xy.push_back(cx + r * std::cos(a));
        xy.push_back(cy - r * std::sin(a));
    }
    return xy;
}

// Outer and inner corners alternate, starting with an outer one at the top. Five points make ten
// corners, 36 degrees apart.
std::vector<double> Star(double cx, double cy, double ro, double ri, int points = 5) {
    std::vector<double> xy;
    for (int i = 0; i < points * 2; ++i) {
        double a = (90 + 180.0 * i / points) * kPi / 180;
        double r = i % 2 ? ri : ro;
        xy.push_back(cx + r * std::cos(a));
        xy.push_back(cy - r * std::sin(a));
    }
    return xy;
}

// Draws a glyph twice: grown by `o` in the ink colour, then in white.
template <class F>
void Inked(F shape, double o = 5) {
    // The ink must come first, as the white pass covers all but the grown edge. The shape receives
    // the growth in pixels and has to apply it itself, to every part it draws. White remains the
    // current colour afterwards.
    Fill(kInk);
    shape(o);
    Fill(eng::c_white);
    shape(0.0);
}


void PolyInked(const std::vector<double>& xy, double o = 5) {
    Inked([&](double g) { d::Polygon(eng::paint::GrownPolygon(xy, g)); }, o);
}

// Expects x1 < x2 and y1 < y2. With swapped corners the growth would shrink the ink box, and the
// white one would hide it.
void RectInked(double x1, double y1, double x2, double y2, double o = 5) {
    Inked([&](double g) { d::Rect(x1 - g, y1 - g, x2 + g, y2 + g); }, o);
}

void CircleInked(double x, double y, double r, double o = 5) {
    Inked([&](double g) { d::Circle(x, y, r + g); }, o);
}

void StrokeInked(const std::vector<double>& xy, double w, double o = 5) {
    // The stroke width is a full width, so it grows by twice the outline: 10 wide with an outline
    // of 5 gives ink 20 wide, 5 px showing on each side.
    Inked([&](double g) { Stroke(xy, w + 2 * g); }, o);
}

// ---- button icons (128 x 128, centre 64, 64) ----

void IconGear(double c) {
    // Sixteen corners, 22.5 degrees apart, alternate between radius 40 and 30, which makes eight
    // teeth. The ink disc drawn last passes for the hole in the hub.
    std::vector<double> teeth;
    for (int i = 0; i < 16; ++i) {
        double a = (i * 22.5) * kPi / 180;
        double r = i % 2 ? 30 : 40;
        teeth.push_back(c + r * std::cos(a));
        teeth.push_back(c - r * std::sin(a));
    }
    PolyInked(teeth);
    Fill(kInk);
    d::Circle(c, c, 12);
}

// The frame numbers are a contract with the callers and with the count of 24 given in SpritesInit.
// Frame 23 has no case and shows the question mark, as would any number outside the list. A new
// icon past 23 needs a larger count there too.
void PaintButtonIcon(int frame) {
    const double c = 64;
    switch (frame) {
        case 0:  // play / resume
            PolyInked({c - 18, c - 30, c - 18, c + 30, c + 30, c});
            break;
        case 1: {  // restart: an open ring with its arrowhead at the end
            // The ring runs from 130 to 390 degrees and leaves a gap of 100. The arrowhead is
            // centred at 40 degrees, 10 past the ring's end; on a radius of 28 that is about 4.9
            // px, which the 5 px round cap of the stroke bridges.
            const double r = 28, e = 40 * kPi / 180;
            StrokeInked(ArcPoints(c, c, r, 130, 390), 10);
            const double px = c + r * std::cos(e), py = c - r * std::sin(e);
            const double tx = -std::sin(e), ty = -std::cos(e);  // along the ring, counter-clockwise
            const double nx = std::cos(e), ny = -std::sin(e);   // outward
            // The base spans 15 px to either side of the ring's centre line and the tip lies 18 px
            // further along it, pointing into the gap.
            PolyInked({px + nx * 15, py + ny * 15, px + tx * 18, py + ty * 18, px - nx * 15, py - ny * 15});
            break;
        }
        case 2:  // leave: an arrow out of a door
            StrokeInked({c - 8, c - 34, c - 32, c - 34, c - 32, c + 34, c - 8, c + 34}, 9);
            StrokeInked({c - 14, c, c + 22, c}, 10);
            PolyInked({c + 14, c - 18, c + 38, c, c + 14, c + 18});
            break;
        case 3: IconGear(c); break;  // settings
        case 4:                      // home
            PolyInked({c - 36, c - 2, c, c - 36, c + 36, c - 2});
            RectInked(c - 24, c - 4, c + 24, c + 32);
            Fill(kInk);
            d::Rect(c - 7, c + 10, c + 7, c + 32);
            break;
        case 5:  // music
            StrokeInked({c - 12, c + 22, c - 12, c - 30, c + 22, c - 38, c + 22, c + 14}, 8);
            CircleInked(c - 20, c + 24, 12);
            CircleInked(c + 14, c + 16, 12);
            break;
        case 6:  // sound
            PolyInked({c - 36, c - 12, c - 18, c - 12, c + 2, c - 32, c + 2, c + 32, c - 18, c + 12, c - 36, c + 12});
            StrokeInked(ArcPoints(c + 6, c, 18, -45, 45, 10), 7);
            StrokeInked(ArcPoints(c + 6, c, 32, -50, 50, 12), 7);
            break;
        case 7:  // close
            StrokeInked({c - 26, c - 26, c + 26, c + 26}, 13);
            StrokeInked({c + 26, c - 26, c - 26, c + 26}, 13);
            break;
        case 8:  // check
            StrokeInked({c - 30, c + 2, c - 8, c + 24, c + 32, c - 24}, 13);
            break;
        case 9:  // take all: three cards fanned
            // The left edges fall at c - 30, c - 14 and c + 2, and the outer two cards start 6 px
            // lower. Each card covers part of the one before, so the last lies on top and the gold
            // star is centred on it, at c + 16.
            for (int i = -1; i <= 1; ++i) RectInked(c - 14 + i * 16, c - 28 + std::abs(i) * 6, c + 14 + i * 16, c + 28);
            Fill(kGold);
            d::Polygon(Star(c + 16, c, 9, 4));
            break;
        case 10: PolyInked(Star(c, c + 2, 38, 16)); break;  // star
        case 11:                                            // coin
            CircleInked(c, c, 34);
            Fill(kGold);
            d::Circle(c, c, 26);
            Fill(kOrangeDark);
            d::Rect(c - 5, c - 14, c + 5, c + 14);
            break;
        case 12: {  // heart
            // The three parts share one lambda so that all the ink is down before any white; inked
            // one by one, they would show outlines inside the heart. The tip is sharper than the
            // sides and grows by 1.4 times as much, 7 px for an outline of 5.
            Inked([&](double g) {
                d::Circle(c - 15, c - 10, 18 + g);
                d::Circle(c + 15, c - 10, 18 + g);
                d::Triangle(c - 33 - g, c - 4, c + 33 + g, c - 4, c, c + 34 + g * 1.4);
            });
            break;
        }
        case 13:  // trophy
            PolyInked({c - 28, c - 32, c + 28, c - 32, c + 20, c + 4, c - 20, c + 4});
            RectInked(c - 6, c + 2, c + 6, c + 20);
            RectInked(c - 22, c + 20, c + 22, c + 32);
            break;
        case 14:  // info
            CircleInked(c, c - 26, 8);
            RectInked(c - 8, c - 10, c + 8, c + 34);
            break;
        case 15:  // lock
            // The shackle goes first, so the body hides its two round ends.
            StrokeInked(ArcPoints(c, c - 8, 18, 0, 180, 12), 9);
            RectInked(c - 28, c - 8, c + 28, c + 32);
            break;
        case 16:  // outfits: a shirt
            PolyInked({c - 14, c - 34, c + 14, c - 34, c + 40, c - 18, c + 30, c + 2, c + 20, c - 4, c + 20, c + 34,
                       c - 20, c + 34, c - 20, c - 4, c - 30, c + 2, c - 40, c - 18});
            Fill(kInk);
            d::Circle(c, c - 34, 8);
            break;
        case 17:  // pause
            RectInked(c - 24, c - 30, c - 6, c + 30);
            RectInked(c + 6, c - 30, c + 24, c + 30);
            break;
        case 18:  // plus
            RectInked(c - 8, c - 32, c + 8, c + 32);
            RectInked(c - 32, c - 8, c + 32, c + 8);
            // The ink of the level bar has just crossed the upright one; painting the upright
            // white again removes those lines from the middle.
            Fill(eng::c_white);
            d::Rect(c - 8, c - 32, c + 8, c + 32);
            break;
        case 19:  // list
            for (int i = -1; i <= 1; ++i) {
                CircleInked(c - 26, c + i * 22, 6, 4);
                RectInked(c - 12, c + i * 22 - 5, c + 32, c + i * 22 + 5, 4);
            }
            break;
        case 20:  // rewarded video
            RectInked(c - 36, c - 24, c + 36, c + 24);
            Fill(kInk);
            d::Triangle(c - 10, c - 13, c - 10, c + 13, c + 14, c);
            break;
        case 21:  // two players
            CircleInked(c - 16, c - 16, 13);
            CircleInked(c + 18, c - 12, 11);
            PolyInked({c - 36, c + 30, c - 30, c + 2, c - 2, c + 2, c + 4, c + 30});
            PolyInked({c + 2, c + 30, c + 8, c + 8, c + 30, c + 8, c + 36, c + 30});
            break;
        case 22:  // swords
            StrokeInked({c - 30, c + 30, c + 30, c - 30}, 8);
            StrokeInked({c + 30, c + 30, c - 30, c - 30}, 8);
            break;
        default:  // question mark
            StrokeInked(ArcPoints(c, c - 14, 18, 180, -60, 14), 10);
            StrokeInked({c + 9, c - 1, c, c + 10, c, c + 14}, 10);
            CircleInked(c, c + 30, 7);
            break;
    }
}

// ---- discs, rings and plates ----

// A ring between two radii, as one triangle strip.
void Annulus(double cx, double cy, double r1, double r2, int color, double alpha = 1) {
    // Outer and inner points alternate, as a strip needs. Steps 0 and 48 fall on the same angle,
    // which closes the ring, so 49 steps give 98 vertices. Colour and alpha travel in the
    // vertices, not through Fill.
    std::vector<eng::Vertex> v;
    for (int i = 0; i <= 48; ++i) {
        const double a = i * 2 * kPi / 48;
        v.push_back({cx + r2 * std::cos(a), cy + r2 * std::sin(a), color, alpha});
        v.push_back({cx + r1 * std::cos(a), cy + r1 * std::sin(a), color, alpha});
    }
    d::TriangleStrip(v);
}

// The focus ring: green with white edges, outside a 60 px disc.
void PaintSelectedCircle(int) {
    // The green band from 61 to 76 lies over a white one from 58 to 79, which leaves 3 px of white
    // on either side.
    const double c = 80;
    Annulus(c, c, 58, 79, eng::c_white);
    Annulus(c, c, 61, 76, kGreen);
}

// Frame 0 keeps the orange colours set at the start, frame 1 is grey and frame 2 cream. The skill
// cells show them for equipped, not equipped and locked skills.
void PaintShopItemBg(int frame) {
    const double c = 64;
    int rim = kOrangeDark, fill = kOrange, shine = kOrangeLight;
    if (frame == 1) rim = MakeColor(110, 110, 120), fill = MakeColor(160, 160, 170), shine = MakeColor(196, 196, 204);
    if (frame == 2) rim = MakeColor(196, 160, 112), fill = MakeColor(246, 232, 204), shine = MakeColor(255, 246, 228);
    Fill(kInk);
    // Set 3 px lower than the rim and 1 px larger, so most of the ink shows below the disc, like a
    // shadow.
    d::Circle(c, c + 3, 61);
    Fill(rim);
    d::Circle(c, c, 60);
    Fill(fill);
    d::Circle(c, c - 2, 52);
    Fill(shine, 0.8);
    d::Ellipse(c - 34, c - 46, c + 34, c - 18);
}

void PaintWhiteDisc(int frame) {
    Fill(eng::c_white);
    if (frame == 0) d::Circle(64, 64, 62);
    else d::RoundRect(10, 10, 118, 118, 26);
}

void PaintCircle128(int) {
    Fill(eng::c_white);
    d::Circle(64, 64, 63);
}

void PaintPcActionIcon(int frame) {
    const double c = 64;
    if (frame == 0) {  // close: a cross
        StrokeInked({c - 24, c - 24, c + 24, c + 24}, 14, 4);
        StrokeInked({c + 24, c - 24, c - 24, c + 24}, 14, 4);
    } else {  // the Down key
        StrokeInked({c, c - 30, c, c + 14}, 14, 4);
        PolyInked({c - 26, c + 4, c + 26, c + 4, c, c + 34}, 4);
    }
}

void PaintBonusTag(int) {
    Fill(kInk);
    d::RoundRect(2, 4, 94, 40, 10);
    Fill(kRed);
    d::RoundRect(4, 2, 92, 36, 9);
    Fill(eng::c_white);
    d::Polygon(Star(24, 19, 11, 5));
    d::Polygon(Star(72, 19, 11, 5));
    d::Circle(48, 19, 5);
}

void PaintLock(int) {
    const double c = 24;
    StrokeInked(ArcPoints(c, 24, 12, 0, 180, 12), 7, 3);
    Fill(kInk);
    d::RoundRect(2, 20, 46, 54, 6);
    Fill(kGold);
    d::RoundRect(5, 23, 43, 51, 5);
    Fill(kInk);
    d::Circle(c, 34, 5);
    d::Rect(c - 2, 34, c + 2, 44);
}

// Disc and tail are both inked before either is filled, so no dark line is left where they meet.
// Frame 1 is red, any other white.
void PaintUiBubble(int frame) {
    const int fill = frame == 1 ? kRed : eng::c_white;
    Fill(kInk);
    d::Circle(32, 30, 27);
    d::Triangle(34, 44, 56, 62, 48, 38);
    Fill(fill);
    d::Circle(32, 30, 24);
    d::Triangle(36, 42, 52, 57, 46, 36);
}

// The sprite's origin in SpritesInit is the middle of the base, at 12, 14, so the tip points up
// from the place it is drawn at. PaintDownTriangle likewise hangs from the middle of its base.
void PaintUpTriangle(int) {
    Fill(eng::c_white);
    d::Triangle(0, 14, 24, 14, 12, 0);
}

void PaintDownTriangle(int) {
    Fill(eng::c_white);
    d::Triangle(0, 0, 32, 0, 16, 24);
}

void PaintAdTag(int) {
    Fill(kInk);
    d::RoundRect(1, 3, 71, 41, 9);
    Fill(kGold);
    d::RoundRect(3, 1, 69, 37, 8);
    Fill(kInk);
    d::RoundRect(10, 7, 44, 31, 4);
    Fill(eng::c_white);
    d::Triangle(21, 11, 21, 27, 35, 19);
    Fill(kInk);
    d::Polygon(Star(56, 19, 9, 4));
}

void PaintDice(int) {
    const double c = 64;
    Fill(kInk);
    d::RoundRect(c - 40, c - 36, c + 40, c + 44, 16);
    Fill(eng::c_white);
    d::RoundRect(c - 36, c - 40, c + 36, c + 36, 14);
    Fill(kInk);
    // The rows at -20, -2 and 16 are centred on -2, as is the white face, which runs from c - 40
    // to c + 36.
    for (auto [dx, dy] : {std::pair{-18, -20}, {18, -20}, {0, -2}, {-18, 16}, {18, 16}}) d::Circle(c + dx, c + dy, 7);
}

// Rune stones of the restart boosts: melee, ranged, critical, dodge.
void PaintBoostIcon(int frame) {
    const double c = 64;
    const int colours[4] = {MakeColor(214, 72, 72), MakeColor(72, 132, 214), MakeColor(240, 170, 30),
                            MakeColor(96, 180, 96)};
    Fill(kInk);
    d::Polygon(RegularPolygon(c, c + 3, 50, 6));
    // The mask keeps the index inside the four colours, and the switch below uses the same mask,
    // so colour and sign stay matched.
    Fill(colours[frame & 3]);
    d::Polygon(RegularPolygon(c, c, 46, 6));
    Fill(eng::c_white, 0.25);
    // The upper three points follow the hexagon's own corners: 46 px at 150 degrees is about 40
    // left and 23 up. The highlight therefore fills the top facet without leaving the stone.
    d::Polygon({c - 40, c - 23, c, c - 46, c + 40, c - 23, c, c - 8});
    d::SetAlpha(1);
    switch (frame & 3) {
        case 0:  // a sword
            StrokeInked({c - 18, c + 18, c + 20, c - 20}, 8, 4);
            StrokeInked({c - 22, c + 4, c - 4, c + 22}, 7, 4);
            break;
        case 1:  // a bullet
            Inked([&](double g) {
                // The case does not grow upwards because the round tip covers its top edge.
                d::Rect(c - 10 - g, c - 6, c + 10 + g, c + 26 + g);
                d::Circle(c, c - 6, 10 + g);
            }, 4);
            break;
        case 2: PolyInked(Star(c, c + 2, 28, 11, 8), 4); break;  // a burst
        default:                                                  // a wing
            PolyInked({c - 26, c + 16, c - 12, c - 24, c + 26, c - 26, c + 10, c - 10, c + 22, c - 6, c + 4, c + 6,
                       c + 14, c + 10, c - 6, c + 22}, 4);
            break;
    }
}

void PaintHandPoint(int) {
    // A glove pointing up: finger, knuckles, cuff.
    Inked([](double g) {
        // The finger is centred on x = 24 with its tip at y = 2, the same point SpritesInit gives
        // as the origin, so the hand points exactly at its draw position. Moving the finger means
        // moving that origin.
        d::RoundRect(18 - g, 2 - g, 30 + g, 34 + g, 6);
        d::RoundRect(8 - g, 24 - g, 44 + g, 50 + g, 10);
        d::RoundRect(12 - g, 46 - g, 40 + g, 58 + g, 3);
    }, 3);
}


// A light ray for the upgrade cards: a wedge from its origin at the bottom
// centre, brighter at the heart.
void PaintBeam(int) {
    Fill(eng::c_white, 0.35);
    // The wedge narrows to 32, 80, which is also the sprite's origin, so a turned ray pivots on
    // its tip.
    d::Polygon({32, 80, 0, 0, 64, 0});
    Fill(eng::c_white, 0.45);
    d::Polygon({32, 80, 18, 0, 46, 0});
    d::SetAlpha(1);
}

// The button plate of an upgrade card; the unlock plate is green.
void PaintUpgradePlate(int colour) {
    Fill(kInk);
    d::RoundRect(2, 6, 238, 78, 22);
    Fill(colour);
    d::RoundRect(4, 2, 236, 72, 20);
    Fill(eng::c_white, 0.25);
    d::RoundRect(14, 8, 226, 30, 10);
    // The highlight left the alpha at a quarter; this puts it back to opaque.
    d::SetAlpha(1);
}
// SpriteProvide takes a plain function of the frame number, so each colour needs a wrapper of its
// own; the frame is ignored.
void PaintUpgradeBg(int) { PaintUpgradePlate(kOrangeDark); }
void PaintUpgradeBgUnlock(int) { PaintUpgradePlate(kGreen); }

// A check mark in a green disc.
void PaintCheckmark(int) {
    // White reaches to 40 px with ink to 44, and the green disc stops at 36, which leaves a white
    // ring 4 px wide.
    CircleInked(48, 48, 40, 4);
    Fill(kGreen);
    d::Circle(48, 48, 36);
    StrokeInked({26, 50, 42, 66, 70, 32}, 12, 4);
}

// Filled once by SpritesInit and read through Spr, which makes sure that has happened.
Sprites g_sprites;
bool g_made = false;

eng::FontId Font(bool bold) {
    // Below zero means not made yet. Each font is added on its first use and its id is kept for
    // later calls.
    static eng::FontId b = -1, r = -1;
    if (bold) {
        if (b < 0) b = eng::FontAdd("ui_bold", kBaseFontPx, true);
        return b;
    }
    if (r < 0) r = eng::FontAdd("ui_regular", kBaseFontPx, false);
    return r;
}

// Sets the font for a measure or draw and puts the caller's back after.
struct FontScope {
    eng::FontId was;
    explicit FontScope(bool bold) : was(d::GetFont()) { d::SetFont(Font(bold)); }
    ~FontScope() { d::SetFont(was); }
};

// The lines of a text wrapped at `wrap` unscaled pixels (no wrapping below 0).
std::vector<std::string> WrapLines(std::string_view text, double wrap) {
    // Measures with the current font, so the caller must hold a FontScope. Even an empty text
    // gives one line, and a newline at the end adds an empty one.
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (wrap <= 0) {
            out.emplace_back(para);
        } else {
            std::string cur;
            size_t i = 0;
            // The bound includes the size itself so that an empty paragraph still gets one pass;
            // sp + 1 then ends the loop. Spaces at the start of a line are dropped, since an empty
            // line takes the next word without a separator.
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                if (sp == std::string_view::npos) sp = para.size();
                std::string word(para.substr(i, sp - i));
                std::string trial = cur.empty() ? word : cur + " " + word;
                // A word that is too wide by itself stays whole, because an empty line accepts
                // anything. Callers that need a strict width must measure the result, as FitLines
                // does.
                if (d::TextWidth(trial) > wrap && !cur.empty()) {
                    out.push_back(cur);
                    cur = word;
                } else {
                    cur = trial;
                }
                i = sp + 1;
            }
            out.push_back(cur);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace

void SpritesInit() {
    if (g_made) return;
    // Set at once, so later calls do nothing and each sprite is provided a single time.
    g_made = true;
    Sprites& s = g_sprites;
    // The numbers are width, height, origin x and y, and the frame count. Size and origin must
    // agree with the coordinates in the painter, and the count with the frames it tells apart.
    auto add = [](const char* name, int w, int h, double ox, double oy, int frames, void (*paint)(int)) {
        return eng::SpriteProvide(name, w, h, ox, oy, frames, paint);
    };
    s.buttonIcons = add("sprite_button_icons", 128, 128, 64, 64, 24, PaintButtonIcon);
    s.selectedCircle = add("sprite_selected_circle", 160, 160, 80, 80, 1, PaintSelectedCircle);
    s.shopItemBgs = add("sprite_shop_item_bgs", 128, 128, 64, 64, 3, PaintShopItemBg);
    s.bonusTag = add("sprite_bonus_tag", 96, 42, 48, 21, 1, PaintBonusTag);
    s.lock = add("sprite_lock", 48, 56, 24, 30, 1, PaintLock);
    s.uiBubbles = add("sprite_ui_bubbles", 64, 64, 32, 30, 2, PaintUiBubble);
    s.shopItemTriangle = add("sprite_shop_item_triangle", 24, 14, 12, 14, 1, PaintUpTriangle);
    s.iconItemAd = add("sprite_icon_item_ad", 72, 42, 36, 21, 1, PaintAdTag);
    s.uiBgs128 = add("sprite_ui_bgs_128", 128, 128, 64, 64, 2, PaintWhiteDisc);
    s.pcActionIcons = add("sprite_pc_action_icons", 128, 128, 64, 64, 2, PaintPcActionIcon);
    s.npcTriangle = add("sprite_npc_triangle", 32, 24, 16, 0, 1, PaintDownTriangle);
    s.circle128 = add("sprite_circle_128", 128, 128, 64, 64, 1, PaintCircle128);
    s.btnIconDice = add("sprite_btn_icon_dice", 128, 128, 64, 64, 1, PaintDice);
    s.boostIcons = add("sprite_boost_icons", 128, 128, 64, 64, 4, PaintBoostIcon);
    s.handPoint = add("sprite_cursor_hand_point_1", 50, 60, 24, 2, 1, PaintHandPoint);
    s.beam = add("sprite_beam", 64, 80, 32, 80, 1, PaintBeam);
    s.upgradeBg = add("sprite_upgrade_bg", 240, 80, 120, 40, 1, PaintUpgradeBg);
    s.upgradeBgUnlock = add("sprite_upgrade_bg_unlock", 240, 80, 120, 40, 1, PaintUpgradeBgUnlock);
    s.checkmark = add("sprite_checkmark", 96, 96, 48, 48, 1, PaintCheckmark);
}

const Sprites& Spr() {
    if (!g_made) SpritesInit();
    return g_sprites;
}

// Takes the camera's rectangle when there is a camera and the engine's world view otherwise, so
// screens can be placed in scenes without one.
View ViewRect() {
    View v;
    if (CameraExists()) {
        const Camera& c = camera();
        v.left = c.camera.x;
        v.top = c.camera.y;
        v.width = c.camera.w;
        v.height = c.camera.h;
    } else {
        const eng::ViewSpace& s = eng::GetWorldView();
        v.left = s.x;
        v.top = s.y;
        v.width = s.w;
        v.height = s.h;
    }
    return v;
}

bool InGameScene() { return eng::W().sceneName() == "RoomGame"; }

namespace {

// The layout check's notes; only filled while it runs.
struct Audit {
    bool on = false, view = false;
    std::vector<::game::TextOverflow> notes;
};
// One record shared by the text functions and the TextAudit calls, built on first use.
Audit& Au() {
    static Audit a;
    return a;
}

// Keeps one note per text: the first problem found stays, and later ones for the same words are
// dropped. This keeps a text that is drawn every frame from filling the list.
void Note(std::string_view text, std::string what) {
    Audit& a = Au();
    for (const ::game::TextOverflow& n : a.notes)
        if (n.text == text) return;
    a.notes.push_back({std::string(text), std::move(what)});
}

// A text drawn past the view's (or the overlay's) edge, by more than its outline.
void NoteOffView(double x, double y, std::string_view text, const TextStyle& s) {
    // The test below uses an upright box, which would be wrong for turned text.
    if (s.angle != 0) return;
    const double w = TextWidth(text, s), h = TextHeight(text, s);
    // Moves from the anchor to the top-left corner: a centred text 100 px wide at x = 50 starts at
    // 0.
    double x1 = x, y1 = y;
    if (s.halign == eng::HAlign::Center) x1 -= w / 2;
    else if (s.halign == eng::HAlign::Right) x1 -= w;
    if (s.valign == eng::VAlign::Middle) y1 -= h / 2;
    else if (s.valign == eng::VAlign::Bottom) y1 -= h;
    double l = 0, t = 0, r = eng::OverlayWidth(), b = eng::OverlayHeight();
    // The overlay starts at 0, 0, while world drawing is measured against the view, which moves
    // with the camera.
    if (!eng::DrawingOverlay()) {
        const View v = ViewRect();
        l = v.left, t = v.top, r = v.right(), b = v.bottom();
    }
    const double slack = 4;
    if (x1 < l - slack || y1 < t - slack || x1 + w > r + slack || y1 + h > b + slack)
        Note(text, "leaves the view");
}

}  // namespace

}  // namespace game::ui

namespace game {

void TextAuditStart() {
    ui::Au().on = true;
    ui::Au().view = false;
    ui::Au().notes.clear();
}

// Copies the running flag, so the call has no effect unless the check was started.
void TextAuditWatchView() { ui::Au().view = ui::Au().on; }

std::vector<TextOverflow> TextAuditStop() {
    ui::Au().on = false;
    // The notes are moved out to the caller; the next start clears the list before using it again.
    return std::move(ui::Au().notes);
}

}  // namespace game

namespace game::ui {

void Text(double x, double y, std::string_view text, const TextStyle& s) {
    if (text.empty() || s.scale <= 0) return;
    if (Au().on && Au().view) NoteOffView(x, y, text, s);
    FontScope font(s.bold);
    d::SetHAlign(s.halign);
    d::SetVAlign(s.valign);
    const double was = d::GetAlpha();
    const int wasColor = d::GetColor();
    auto draw = [&](double dx, double dy, int color) {
        // Set for TextWrapped, which gets no colour or alpha as arguments; TextExt is handed both.
        d::SetColor(color);
        d::SetAlpha(s.alpha);
        if (s.wrap > 0 || s.sep >= 0) d::TextWrapped(x + dx, y + dy, text, s.sep, s.wrap, s.scale, s.scale, s.angle);
        else d::TextExt(x + dx, y + dy, text, s.scale, s.scale, s.angle, color, s.alpha);
    };
    if (s.outline >= 0) {
        // The outline follows the text scale only between 0.6 and 1.2: with an outlineWidth of 4
        // it stays within 2.4 and 4.8 px, so small text keeps a visible edge and large text no
        // heavy one.
        const double w = s.outlineWidth * std::clamp(s.scale, 0.6, 1.2);
        // Eight copies, 45 degrees apart, form the outline; the text itself has to come last to
        // lie on top.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            draw(w * std::cos(a), w * std::sin(a), s.outline);
        }
    }
    draw(0, 0, s.color);
    d::SetAlpha(was);
    d::SetColor(wasColor);
    // Alignment goes back to left and top, not to what the caller had, unlike colour, alpha and
    // font. Code that draws its own text afterwards must set its alignment again.
    d::SetHAlign(eng::HAlign::Left);
    d::SetVAlign(eng::VAlign::Top);
}

double TextWidth(std::string_view text, const TextStyle& s) {
    if (text.empty()) return 0;
    FontScope font(s.bold);
    double w = 0;
    // Lines are measured unscaled and the scale is applied at the end, so wrap counts in font
    // pixels: a wrap of 200 at scale 0.5 covers 100 px on screen.
    for (const auto& l : WrapLines(text, s.wrap)) w = std::max(w, d::TextWidth(l));
    return w * s.scale;
}

double TextHeight(std::string_view text, const TextStyle& s) {
    if (text.empty()) return 0;
    FontScope font(s.bold);
    // A negative sep means the font's own line height. Three lines with a sep of 34 at scale 0.5
    // come to 51 px.
    const double sep = s.sep >= 0 ? s.sep : d::TextHeight("A");
    return double(WrapLines(text, s.wrap).size()) * sep * s.scale;
}

double FitScale(std::string_view text, double scale, double maxWidth, bool bold) {
    TextStyle s;
    s.bold = bold;
    const double w = TextWidth(text, s);
    // Also catches a width of 0, which would otherwise be a divisor below.
    if (w <= 0 || w * scale <= maxWidth) return scale;
    // Smaller than three quarters is too small to read: past that the text
    // may leave its box (the layout check notes it).
    const double least = kLeastTextShrink * scale;
    if (maxWidth / w >= least) {
        // The small tolerance keeps rounding from noting a text that lands exactly on three
        // quarters.
        if (Au().on && maxWidth / w < 0.75 * scale - 1e-9) Note(text, "shrinks below 3/4 of its scale");
        return maxWidth / w;
    }
    if (Au().on) Note(text, "leaves its box (" + std::to_string(int(w * least)) + " px in " + std::to_string(int(maxWidth)) + ")");
    return least;
}

Fit FitLines(std::string_view text, double scale, double maxWidth, int maxLines, bool bold, double least) {
    Fit f{scale, maxWidth / scale};
    if (text.empty() || scale <= 0) return f;
    FontScope font(bold);
    // Anything smaller than this is noted by the layout check.
    const double readable = least >= 0 ? least : 0.75 * scale;
    // Has to follow the line above, which still needs to see whether the caller gave a limit of
    // its own.
    if (least < 0) least = scale * kLeastTextShrink;
    // Goes down in steps of 5% of the starting scale: 1, 0.95, 0.9 and so on. The loop has no
    // condition and ends with the first fit or after the smallest scale has been tried.
    for (double s = scale;; s -= scale * 0.05) {
        s = std::max(s, least);
        // The wrap is in unscaled pixels, so it widens as the text shrinks: 300 px hold a wrap of
        // 300 at scale 1 and 400 at 0.75. That is how a smaller scale needs fewer lines.
        f = {s, maxWidth / s};
        const auto lines = WrapLines(text, f.wrap);
        double w = 0;
        for (const auto& l : lines) w = std::max(w, d::TextWidth(l));
        // The line count alone is not enough, since WrapLines lets a single long word run past the
        // wrap.
        if (int(lines.size()) <= maxLines && w * s <= maxWidth) {
            if (Au().on && s < readable - 1e-9) Note(text, "shrinks below 3/4 of its scale");
            return f;
        }
        if (s <= least) break;
    }
    if (Au().on) {
        double w = 0;
        for (const auto& l : WrapLines(text, f.wrap)) w = std::max(w, d::TextWidth(l));
        Note(text, "leaves its box (" + std::to_string(int(w * f.scale)) + " px in " + std::to_string(int(maxWidth)) + ", " +
                       std::to_string(maxLines) + " lines)");
    }
    // Nothing fitted, so f holds the smallest scale tried and its wrap; the text may overflow its
    // box.
    return f;
}

void RoundBox(double x1, double y1, double x2, double y2, int fill, int border, double scale, double alpha,
              double borderWidth) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // Half the shorter side is the limit for the corners: at scale 1 a box 40 px high gets a
    // radius of 20 and round ends.
    const double r = std::min({32 * scale, (x2 - x1) / 2, (y2 - y1) / 2});
    const double wasA = d::GetAlpha();
    const int wasC = d::GetColor();
    // A negative colour means none. The border is a full box with the fill laid over it, so a
    // border without a fill paints the whole box in the border colour.
    if (border >= 0) {
        Fill(border, alpha);
        d::RoundRect(x1, y1, x2, y2, r);
        if (fill >= 0) {
            // At most a quarter of the shorter side, so a thick border cannot swallow a small box:
            // one 20 px high gets 5 px at most. The inner radius shrinks by the same amount to
            // keep the corners parallel.
            const double b = std::min(borderWidth, std::min(x2 - x1, y2 - y1) / 4);
            Fill(fill, alpha);
            d::RoundRect(x1 + b, y1 + b, x2 - b, y2 - b, std::max(0.0, r - b));
        }
    } else if (fill >= 0) {
        Fill(fill, alpha);
        d::RoundRect(x1, y1, x2, y2, r);
    }
    d::SetAlpha(wasA);
    d::SetColor(wasC);
}

double Jitter(double range) {
    // Written as a negation so that a NaN range also gives 0.
    if (!(range >= 1)) return 0;
    return std::floor(eng::GlobalRng().real(range));
}

}  // namespace game::ui

namespace game {
eng::SpriteId UiShopItemBackgrounds() { return ui::Spr().shopItemBgs; }
}  // namespace game
