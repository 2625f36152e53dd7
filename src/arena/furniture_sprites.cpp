// Art of the arena's furniture, painted from plain shapes like the enemies:
// flat colours under the shared dark rim. The plane faces right; the turret's
// gun points right about its pivot (it turns with its aim); the zone's corner
// frame is painted white so the ground layer's tint colours it.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "arena/plane_crash.h"
#include "engine/draw.h"
#include "engine/paint.h"

namespace game {

namespace {

using namespace eng::paint;
namespace d = eng::draw;

constexpr int kWhite = C(255, 255, 255);
constexpr int kPlaneRed = C(222, 74, 62), kPlaneRedDark = C(170, 46, 44), kPlaneRedLight = C(244, 120, 100);
constexpr int kCream = C(250, 238, 206);
constexpr int kSteel = C(150, 160, 172), kSteelDark = C(98, 106, 120), kSteelLight = C(200, 208, 218);
constexpr int kGlass = C(170, 226, 250);
constexpr int kSoot = C(58, 48, 46), kScorch = C(92, 70, 52);
constexpr int kDirt = C(150, 108, 66), kDirtDark = C(112, 78, 48), kDirtLight = C(182, 140, 90);
constexpr int kHazard = C(250, 200, 50);
constexpr int kOlive = C(112, 134, 80), kOliveDark = C(78, 98, 58), kOliveLight = C(148, 170, 104);

void Ell(double cx, double cy, double rx, double ry, int c, double rim = 2.5) { RimEllipse(cx, cy, rx, ry, c, rim); }
void RRect(double x1, double y1, double x2, double y2, double r, int c, double rim = 2.5) {
    RimRoundRect(x1, y1, x2, y2, r, c, rim);
}
void Poly(const std::vector<double>& xy, int c, double rim = 3) { StrokedPolygon(xy, c, rim); }

// Points turned by `deg` (clockwise on screen) about (cx, cy).
std::vector<double> Turned(std::vector<double> xy, double cx, double cy, double deg) {
    const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        const double dx = xy[i] - cx, dy = xy[i + 1] - cy;
        xy[i] = cx + dx * c - dy * s;
        xy[i + 1] = cy + dx * s + dy * c;
    }
    return xy;
}

// ---- The plane: a red high-tail monoplane, the pilot's seat open on top ----

void Propeller(double hx, double hy, double blur) {
    // A spinning disc and two blades caught mid-turn.
    Fill(kWhite, 0.22 * blur);
    EllipseAt(hx + 6, hy, 7, 46);
    Fill(kSteelDark);
    d::Line(hx + 6, hy - 40 * blur, hx + 6, hy + 40 * blur, 5);
    Ell(hx, hy, 13, 12, kSteel, 2.5);
    Fill(kSteelLight);
    d::Triangle(hx + 2, hy - 10, hx + 2, hy + 10, hx + 20, hy);
    Fill(kRim);
    d::Line(hx + 2, hy - 10, hx + 20, hy, 2);
    d::Line(hx + 2, hy + 10, hx + 20, hy, 2);
}

void Plane() {
    const double cy = 95;
    // Tail: the fin and the elevator.
    Poly({18, 38, 44, 38, 82, 80, 40, 86}, kPlaneRed);
    Fill(kCream);
    d::Triangle(26, 46, 40, 46, 34, 62);
    Poly({10, 96, 70, 90, 74, 104, 18, 108}, kPlaneRedDark);
    // The far wing, seen under the fuselage.
    Poly({118, 108, 204, 104, 214, 120, 112, 128}, kPlaneRedDark);
    // Wheels on their struts.
    Fill(kRim);
    d::Line(148, 118, 140, 148, 6);
    d::Line(196, 118, 204, 148, 6);
    Ell(140, 150, 11, 11, C(60, 60, 66));
    Ell(204, 150, 11, 11, C(60, 60, 66));
    Blob(140, 150, 4, kSteelLight);
    Blob(204, 150, 4, kSteelLight);
    // Fuselage: tapering to the tail, round at the engine.
    Poly({40, 82, 120, 64, 236, 66, 252, 80, 252, 114, 236, 126, 120, 126, 40, 104}, kPlaneRed);
    Fill(kPlaneRedDark);
    d::Polygon({44, 98, 120, 112, 236, 114, 250, 108, 250, 114, 236, 124, 120, 124, 44, 102});
    Fill(kPlaneRedLight);
    d::Polygon({122, 68, 232, 70, 240, 76, 124, 76});
    // A cream flash along the side with a roundel.
    Fill(kCream);
    d::Polygon({60, 92, 230, 88, 230, 98, 60, 100});
    Ell(96, 94, 12, 12, kCream, 2.5);
    Blob(96, 94, 7, C(60, 120, 210));
    Blob(96, 94, 3, kPlaneRed);
    // The seat's rim and the windscreen in front of it.
    RRect(122, 60, 178, 68, 4, kPlaneRedDark, 2.5);
    Fill(kGlass, 0.75);
    d::Polygon({178, 66, 192, 40, 202, 44, 200, 68});
    Fill(kRim);
    d::Line(178, 66, 192, 40, 2.5);
    d::Line(192, 40, 202, 44, 2.5);
    d::Line(202, 44, 200, 68, 2.5);
    Fill(kWhite, 0.8);
    d::Line(188, 60, 195, 46, 2);
    // Engine cowl and exhaust.
    RRect(236, 70, 262, 122, 12, kSteel, 3);
    Fill(kSteelLight);
    d::Rect(242, 76, 250, 116);
    RRect(222, 112, 240, 118, 3, kSoot, 2);
    // Near wing: a thick blade across the lower fuselage.
    Poly({122, 104, 224, 100, 232, 112, 126, 122}, kPlaneRed);
    Fill(kPlaneRedLight);
    d::Polygon({126, 106, 222, 102, 224, 106, 128, 110});
    Propeller(266, cy + 1, 1);
    Reset();
}

// ---- The wreck: nose down in a mound of turned earth, tail in the air ----

void Wreck() {
    const double cx = 180, cy = 150;
    // Scorched ground and the crater's rim.
    // A soft scorch: stacked ellipses, fainter toward the rim.
    for (int i = 0; i < 6; ++i) {
        Fill(kSoot, 0.09);
        EllipseAt(cx, cy + 36, 172 - i * 14, 70 - i * 6);
    }
    Fill(kScorch, 0.5);
    EllipseAt(cx, cy + 36, 110, 36);
    Ell(cx + 58, cy + 40, 80, 30, kDirtDark, 3);
    Ell(cx + 50, cy + 32, 70, 24, kDirt, 0);
    // The tilted body: the tail up on the left, the nose buried on the right.
    const double tilt = 22;
    Poly(Turned({46, 66, 74, 64, 108, 110, 62, 118}, cx, cy, tilt), kPlaneRed);  // fin
    Poly(Turned({40, 120, 96, 112, 102, 128, 46, 132}, cx, cy, tilt), kPlaneRedDark);  // elevator
    Poly(Turned({64, 108, 150, 90, 250, 94, 264, 110, 264, 146, 250, 156, 150, 158, 64, 132}, cx, cy, tilt),
         kPlaneRed);
    Fill(kPlaneRedDark);
    d::Polygon(Turned({68, 124, 150, 142, 250, 146, 262, 142, 262, 146, 250, 154, 150, 156, 68, 130}, cx, cy, tilt));
    Fill(kCream);
    d::Polygon(Turned({86, 118, 244, 116, 244, 126, 86, 128}, cx, cy, tilt));
    // Torn panel edges and soot across the side.
    Fill(kSoot, 0.75);
    d::Polygon(Turned({160, 98, 200, 96, 214, 118, 188, 140, 158, 128}, cx, cy, tilt));
    Fill(kSteelDark);
    for (int i = 0; i < 4; ++i) {
        const double rx = 170.0 + i * 10;
        const std::vector<double> rib = Turned({rx, 100, rx, 132}, cx, cy, tilt);
        d::Line(rib[0], rib[1], rib[2], rib[3], 3);
    }
    // The snapped near wing lies in front of the body.
    Poly({96, 196, 190, 170, 204, 184, 104, 214}, kPlaneRedDark);
    Poly({98, 192, 186, 168, 192, 176, 100, 200}, kPlaneRed, 2);
    Fill(kSteelDark);
    d::Line(188, 170, 200, 162, 3);
    d::Line(196, 176, 210, 170, 3);
    // Earth heaped over the nose, clods thrown around.
    Ell(cx + 96, cy + 30, 54, 30, kDirt, 3);
    Ell(cx + 84, cy + 20, 30, 18, kDirtLight, 0);
    for (auto [x, y, r] : {std::tuple{cx + 150, cy + 6, 9.0}, {cx + 40, cy + 62, 8.0}, {cx + 132, cy + 60, 7.0},
                           {cx - 40, cy + 70, 6.0}, {cx + 160, cy + 40, 6.0}})
        Ell(x, y, r, r * 0.8, kDirtDark, 2);
    // A bent blade of the propeller sticking out of the mound.
    Poly({cx + 118, cy - 6, cx + 126, cy - 8, cx + 142, cy - 46, cx + 134, cy - 50}, kSteelDark, 2.5);
    Poly({cx + 134, cy - 50, cx + 142, cy - 46, cx + 160, cy - 56, cx + 156, cy - 62}, kSteelDark, 2.5);
    // Loose bits: a wheel and a panel.
    Ell(cx - 112, cy + 56, 14, 14, C(60, 60, 66));
    Blob(cx - 112, cy + 56, 5, kSteelLight);
    Poly({cx - 60, cy + 88, cx - 30, cy + 80, cx - 26, cy + 94, cx - 58, cy + 100}, kSteel, 2);
    Reset();
}

// ---- Fire: three tongues of flame that lick upward, four frames ----

void Tongue(double x, double base, double w, double h, double lean, int c, double rim) {
    const std::vector<double> xy = {x - w, base,           x - w * 0.9, base - h * 0.45, x - w * 0.3 + lean * 0.5,
                                    base - h * 0.8,        x + lean,    base - h,        x + w * 0.35 + lean * 0.4,
                                    base - h * 0.7,        x + w * 0.9, base - h * 0.4,  x + w,
                                    base};
    if (rim > 0) StrokedPolygon(xy, c, rim);
    else {
        Fill(c);
        d::Polygon(xy);
    }
}

void Fire(int f) {
    const double sway[4] = {0, 6, -2, -6};
    const double lift[4] = {0, 8, 4, -4};
    const double x = 40, base = 104;
    const double s = sway[f], l = lift[f];
    // Outer flame: a wide glow base and three tongues.
    Tongue(x - 14, base - 6, 14, 56 + l * 0.5, -s * 0.6, C(236, 84, 44), 3);
    Tongue(x + 15, base - 6, 13, 50 - l * 0.4, s * 0.8, C(236, 84, 44), 3);
    Tongue(x, base - 2, 26, 96 + l, s, C(244, 110, 46), 3);
    Ell(x, base - 18, 28, 16, C(244, 110, 46), 3);
    // Middle and core.
    Tongue(x, base - 8, 18, 70 + l * 0.8, s * 0.8, C(252, 170, 56), 0);
    Fill(C(252, 170, 56));
    EllipseAt(x, base - 20, 20, 12);
    Tongue(x + 2, base - 10, 10, 42 + l * 0.5, s * 0.5, C(255, 232, 120), 0);
    Fill(C(255, 250, 214));
    EllipseAt(x + 1, base - 18, 7, 6);
    // Sparks above the tip.
    Fill(C(255, 220, 100));
    d::Circle(x + 14 - s, 10 + l * 0.5, 2.5);
    d::Circle(x - 12 + s * 0.5, 22 - l * 0.3, 2);
    Reset();
}

// ---- Pay zone: corner brackets, and the icons of what the zone sells ----

void ZoneCorners() {
    // The frame is 250 px inside a 270 px sprite (room for the rim).
    const double a = 10, b = 260, len = 62, t = 16;
    Fill(kWhite, 0.14);
    d::Rect(a, a, b, b);
    // Dashed edges between the corners.
    Fill(kWhite, 0.45);
    for (double p = a + len + 14; p + 16 < b - len; p += 30) {
        d::Rect(p, a + 2, p + 16, a + 7);
        d::Rect(p, b - 7, p + 16, b - 2);
        d::Rect(a + 2, p, a + 7, p + 16);
        d::Rect(b - 7, p, b - 2, p + 16);
    }
    for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy) {
            const double x = cx ? b : a, y = cy ? b : a;
            const double sx = cx ? -1 : 1, sy = cy ? -1 : 1;
            const double x2 = x + sx * len, y2 = y + sy * len, xt = x + sx * t, yt = y + sy * t;
            // An L of two bars, rimmed.
            RimRect(std::min(x, x2), std::min(y, yt), std::max(x, x2), std::max(y, yt), kWhite, 3);
            RimRect(std::min(x, xt), std::min(y, y2), std::max(x, xt), std::max(y, y2), kWhite, 3);
            Fill(kWhite);
            d::Rect(std::min(x, x2), std::min(y, yt), std::max(x, x2), std::max(y, yt));
        }
    Reset();
}

void TurretStand(double cx, double cy, double k);
void TurretTop(double ox, double oy);

// The turret as one picture: the icon of a turret zone.
void TurretIcon() {
    TurretStand(66, 52, 0.95);
    TurretTop(66, 52);
}

// A market stall with a striped awning: the icon of a shop zone.
void ShopIcon() {
    const double cx = 75;
    RRect(cx - 46, 70, cx + 46, 120, 6, C(200, 150, 96), 3);
    RRect(cx - 36, 80, cx + 36, 110, 4, C(160, 112, 70), 2);
    Fill(kRim);
    d::Line(cx - 44, 40, cx - 44, 72, 5);
    d::Line(cx + 44, 40, cx + 44, 72, 5);
    Poly({cx - 56, 44, cx + 56, 44, cx + 50, 20, cx - 50, 20}, C(240, 90, 80));
    Fill(kWhite);
    for (int i = 0; i < 4; ++i) {
        const double x0 = cx - 42 + i * 24;
        d::Polygon({x0, 20, x0 + 12, 20, x0 + 14, 44, x0 + 1, 44});
    }
    for (int i = 0; i < 7; ++i) Ell(cx - 48 + i * 16, 46, 8, 8, i % 2 ? kWhite : C(240, 90, 80), 2);
    Ell(cx - 18, 76, 10, 8, kHazard, 2);
    Ell(cx + 14, 76, 10, 8, C(120, 200, 110), 2);
    Reset();
}

// ---- Turret: an olive base with hazard stripes; the gun turns on top ----

// The stand, its pivot at (cx, cy); k scales the whole drawing.
void TurretStand(double cx, double cy, double k) {
    // Splayed legs and a heavy base plate.
    Fill(kRim);
    d::Line(cx - 16 * k, cy + 30 * k, cx - 52 * k, cy + 78 * k, 10 * k);
    d::Line(cx + 16 * k, cy + 30 * k, cx + 52 * k, cy + 78 * k, 10 * k);
    Fill(kSteelDark);
    d::Line(cx - 16 * k, cy + 30 * k, cx - 52 * k, cy + 78 * k, 5 * k);
    d::Line(cx + 16 * k, cy + 30 * k, cx + 52 * k, cy + 78 * k, 5 * k);
    Ell(cx - 52 * k, cy + 80 * k, 12 * k, 6 * k, kSteelDark);
    Ell(cx + 52 * k, cy + 80 * k, 12 * k, 6 * k, kSteelDark);
    Ell(cx, cy + 62 * k, 44 * k, 18 * k, kOliveDark, 3);
    Ell(cx, cy + 56 * k, 42 * k, 16 * k, kOlive, 0);
    // Hazard band round the base.
    Fill(kHazard);
    d::Rect(cx - 36 * k, cy + 52 * k, cx + 36 * k, cy + 62 * k);
    Fill(kRim);
    for (int i = 0; i < 6; ++i) {
        const double x0 = cx + (-34 + i * 12) * k;
        d::Polygon({x0, cy + 52 * k, x0 + 5 * k, cy + 52 * k, x0 + 10 * k, cy + 62 * k, x0 + 5 * k, cy + 62 * k});
    }
    // The post and the turntable ring the gun sits on.
    RRect(cx - 13 * k, cy + 4 * k, cx + 13 * k, cy + 54 * k, 5 * k, kOliveDark, 3);
    Fill(kOliveLight);
    d::Rect(cx - 7 * k, cy + 8 * k, cx - 2 * k, cy + 50 * k);
    Ell(cx, cy + 6 * k, 32 * k, 14 * k, kOliveDark, 3);
    Ell(cx, cy + 3 * k, 28 * k, 10 * k, kOlive, 0);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        Blob(cx + 22 * k * std::cos(a), cy + (4 + 7 * std::sin(a)) * k, 2.2 * k, kSteelLight);
    }
    Reset();
}

// The gun, its pivot at (ox, oy); the muzzle 64 px along +x from it.
void TurretTop(double ox, double oy) {
    // Twin barrels with a muzzle brake.
    RRect(ox + 4, oy - 15, ox + 60, oy - 4, 4, kSteelDark, 3);
    RRect(ox + 4, oy + 4, ox + 60, oy + 15, 4, kSteelDark, 3);
    RRect(ox + 56, oy - 19, ox + 70, oy + 19, 4, kSteel, 3);
    Fill(kSteelLight);
    d::Rect(ox + 10, oy - 13, ox + 54, oy - 10);
    d::Rect(ox + 10, oy + 6, ox + 54, oy + 9);
    // The round housing with its hatch.
    Ell(ox, oy, 36, 33, kOlive, 3);
    Ell(ox - 5, oy, 26, 23, kOliveDark, 0);
    Ell(ox - 5, oy, 21, 18, kOlive, 0);
    Ell(ox - 10, oy - 8, 9, 6, kOliveLight, 0);
    Blob(ox + 20, oy, 5, kHazard);
    Reset();
}

// A muzzle flash, pointing along +x from its origin.
void MuzzleFlash() {
    Fill(kRim);
    Star(34, 28, 31, 13, 7, 0);
    Fill(C(255, 150, 40));
    Star(34, 28, 28, 11, 7, 0);
    Fill(C(255, 236, 140));
    Star(34, 28, 17, 8, 7, kPi / 7);
    Fill(kWhite);
    d::Circle(34, 28, 7);
    Reset();
}

}  // namespace

const FurnitureSpriteIds& FurnitureSprites() {
    static const FurnitureSpriteIds ids = [] {
        FurnitureSpriteIds s;
        s.plane = eng::SpriteProvide("sprite_vehicle_plane", 300, 170, 150, 95, 1, [](int) { Plane(); });
        s.wreck = eng::SpriteProvide("sprite_plane_crash", 360, 260, 180, 150, 1, [](int) { Wreck(); });
        s.flame = eng::SpriteProvide("sprite_flame", 80, 110, 40, 104, 4, Fire);
        s.zoneCorners = eng::SpriteProvide("sprite_payzone_corners_250", 270, 270, 135, 135, 1,
                                           [](int) { ZoneCorners(); });
        s.zoneTurret = eng::SpriteProvide("sprite_payzone_turret", 150, 150, 75, 75, 1, [](int) { TurretIcon(); });
        s.zoneShop = eng::SpriteProvide("sprite_payzone_shop", 150, 150, 75, 75, 1, [](int) { ShopIcon(); });
        s.turretStand =
            eng::SpriteProvide("sprite_turret", 190, 200, 95, 76, 1, [](int) { TurretStand(95, 76, 1.35); });
        s.turretTop = eng::SpriteProvide("sprite_turret_top", 130, 90, 44, 45, 1, [](int) { TurretTop(44, 45); });
        s.muzzleFlash = eng::SpriteProvide("sprite_turret_flash", 68, 56, 10, 28, 1, [](int) { MuzzleFlash(); });
        return s;
    }();
    return ids;
}

}  // namespace game
