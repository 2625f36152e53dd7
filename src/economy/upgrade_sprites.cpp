// Procedural icons of the in-run upgrades: 128-px flat shapes under a dark
// rim, drawn free-standing (the HUD plate and the offer card's light beams
// sit behind them). The mines icon is painted with the mine (arena art).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "economy/upgrades_shared.h"
#include "engine/paint.h"

namespace game {

namespace {
using namespace eng;
using namespace eng::paint;
namespace d = eng::draw;

constexpr double kR = 3;  // rim width of the icons
constexpr double kDegR = kPi / 180;

constexpr int kBrass = C(240, 190, 64);
constexpr int kBrassDark = C(196, 140, 40);
constexpr int kCopper = C(226, 124, 72);
constexpr int kSteel = C(200, 208, 218);
constexpr int kSteelDark = C(118, 128, 144);
constexpr int kRed = C(230, 62, 54);
constexpr int kRedDark = C(164, 36, 40);
constexpr int kYellow = C(255, 212, 42);
constexpr int kGreen = C(120, 206, 64);
constexpr int kGreenDark = C(66, 140, 44);
constexpr int kWood = C(196, 134, 72);
constexpr int kWoodDark = C(140, 88, 46);
constexpr int kCyan = C(80, 200, 240);
constexpr int kCyanDark = C(40, 130, 190);
constexpr int kWhite = C(255, 255, 255);

// A frame along a heading: u runs along it, v across it (screen y points down,
// headings turn counter-clockwise as on the field).
struct Axis {
    // Origin of the frame, then the cosine and sine of its heading, worked out once for all
    // points.
    double cx, cy, c, s;
    Axis(double x, double y, double headingDeg)
        : cx(x), cy(y), c(std::cos(headingDeg * kDegR)), s(std::sin(headingDeg * kDegR)) {}
    // Appends one point. Around (64, 64) with heading 90, u = 10 lands at (64, 54), straight up,
    // and v = 10 at (74, 64), to the right. With heading 0, u goes right and v goes down.
    void put(std::vector<double>& xy, double u, double v) const {
        xy.push_back(cx + u * c + v * s);
        xy.push_back(cy - u * s + v * c);
    }
};

// A cartridge `len` long and `w` wide, centred at (x, y), its tip along the heading.
void Bullet(double x, double y, double len, double w, double heading, int tip = kCopper, int casing = kBrass) {
    const Axis a(x, y, heading);
    // Positions along the heading, measured from the centre. A length of 64 gives back -32, neck
    // 5.12 and front 32, so the casing takes 58 percent of the length and the nose the rest.
    const double back = -len / 2, neck = len * 0.08, front = len / 2, hw = w / 2;
    std::vector<double> body;
    a.put(body, back, -hw);
    a.put(body, neck, -hw);
    a.put(body, neck, hw);
    a.put(body, back, hw);
    StrokedPolygon(body, casing, kR);
    std::vector<double> nose;
    // Half an ellipse: k = 0 starts at one edge of the neck, k = 5 reaches the tip at `front`, k =
    // 10 ends at the other edge. The polygon closes along the neck.
    for (int k = 0; k <= 10; ++k) {
        const double t = (-90 + 18 * k) * kDegR;
        a.put(nose, neck + (front - neck) * std::cos(t), hw * std::sin(t));
    }
    StrokedPolygon(nose, tip, kR);
    // The rim at the casing's base and a highlight along its side.
    std::vector<double> band;
    a.put(band, back, -hw);
    a.put(band, back + len * 0.1, -hw);
    a.put(band, back + len * 0.1, hw);
    a.put(band, back, hw);
    // Rim 0, since the band lies inside the casing that already has one. Any casing colour other
    // than kBrass gets the dark steel.
    StrokedPolygon(band, casing == kBrass ? kBrassDark : kSteelDark, 0);
    // Runs from the casing across the neck onto the nose, so it must be painted after both. It
    // stays on the negative v side, which is the left of a bullet pointing up.
    std::vector<double> shine;
    a.put(shine, back + len * 0.16, -hw * 0.62);
    a.put(shine, neck + len * 0.12, -hw * 0.62);
    a.put(shine, neck + len * 0.12, -hw * 0.3);
    a.put(shine, back + len * 0.16, -hw * 0.3);
    Fill(kWhite, 0.45);
    d::Polygon(shine);
    Reset();
}

// Motion streaks trailing behind a point along a heading.
void Streaks(double x, double y, double heading, double len, int n, double gap, int color = kWhite) {
    const Axis a(x, y, heading);
    Fill(color, 0.8);
    for (int k = 0; k < n; ++k) {
        // Centres the streaks on the heading: n = 3 with gap 14 gives -14, 0 and 14. Odd ones are
        // cut to 70 percent, so a length of 26 alternates with 18.2. They end at (x, y) and reach
        // backwards from it.
        const double v = (k - (n - 1) / 2.0) * gap;
        const double l = len * (k % 2 ? 0.7 : 1);
        std::vector<double> p;
        a.put(p, -l, v);
        a.put(p, 0, v);
        d::Line(p[0], p[1], p[2], p[3], 3);
    }
    Reset();
}

// A star shape over a rim.
void RimStar(double cx, double cy, double r1, double r2, int points, double turn, int fill) {
    // The dark star has both radii 3 larger and goes first, so the coloured one leaves just its
    // edge showing.
    Fill(kRim);
    Star(cx, cy, r1 + kR, r2 + kR, points, turn);
    Fill(fill);
    Star(cx, cy, r1, r2, points, turn);
    Reset();
}

// A thick arc from `a0` to `a1` degrees between two radii (rim pass, then fill pass).
void ArcBand(double cx, double cy, double r0, double r1, double a0, double a1, int fill, bool rimPass) {
    // The rim pass ignores `fill` and widens the band by kR inwards and outwards, but not past a0
    // and a1, so open ends get no rim. The sine is added to y, so angles run clockwise on screen
    // and 0 to 180 is the lower half.
    const int n = 16;
    const double grow = rimPass ? kR : 0;
    Fill(rimPass ? kRim : fill);
    for (int k = 0; k < n; ++k) {
        // The double factor comes before the division; writing k / n first would divide integers
        // and give 0.
        const double t0 = (a0 + (a1 - a0) * k / n) * kDegR, t1 = (a0 + (a1 - a0) * (k + 1) / n) * kDegR;
        const double ri = r0 - grow, ro = r1 + grow;
        d::Polygon({cx + ri * std::cos(t0), cy + ri * std::sin(t0), cx + ro * std::cos(t0), cy + ro * std::sin(t0),
                    cx + ro * std::cos(t1), cy + ro * std::sin(t1), cx + ri * std::cos(t1), cy + ri * std::sin(t1)});
    }
    Reset();
}


// ---- The icons ----

void MoreBullets() {
    // The outer two lean 22 degrees away from upright, and the larger middle one is painted last
    // to lie on top.
    Bullet(40, 70, 64, 22, 112);
    Bullet(88, 70, 64, 22, 68);
    Bullet(64, 60, 72, 24, 90);
}

void EvenMoreBullets() {
    const double fan[5] = {140, 115, 90, 65, 40};
    // Paints the outermost bullets first and the upright one last, so each inner bullet overlaps
    // its outer neighbour.
    for (int k : {0, 4, 1, 3, 2}) {
        const double a = fan[k] * kDegR;
        // Each centre lies 36 px from (64, 100) along the bullet's own heading; for 90 degrees
        // that is (64, 64).
        Bullet(64 + 36 * std::cos(a), 100 - 36 * std::sin(a), 62, 20, fan[k]);
    }
}

void BigBullets() {
    // The big bullet's tail reaches about (33, 95), beyond the point (40, 86) where the streaks
    // end. Painted afterwards, it hides those ends.
    Streaks(40, 86, 45, 26, 3, 14);
    Bullet(66, 62, 92, 38, 45);
    Bullet(26, 104, 36, 13, 45);
}

void Poison() {
    Bullet(58, 58, 84, 30, 45, kGreen, kSteel);
    // Drips and bubbles of venom.
    std::vector<double> drop;
    const double dx = 94, dy = 96;
    // Sweeps from 160 to 380 degrees with y negated, so it passes 270, the lowest point, and stops
    // level with its start. The extra point 30 px above the centre then makes the tip of the drop.
    for (int k = 0; k <= 12; ++k) {
        const double t = (160 + 220.0 * k / 12) * kDegR;  // the round bottom
        drop.push_back(dx + 12 * std::cos(t));
        drop.push_back(dy - 12 * std::sin(t));
    }
    drop.push_back(dx);
    drop.push_back(dy - 30);
    StrokedPolygon(drop, kGreen, kR);
    Blob(dx - 4, dy + 2, 4, C(200, 255, 160));
    RimCircle(24, 100, 8, kGreen, kR);
    RimCircle(40, 112, 5, kGreenDark, kR);
    RimCircle(104, 40, 6, kGreen, kR);
    Reset();
}

// A banana: a crescent thickest in its middle, a stem at one end, a dark tip at the other.
void Banana() {
    // The circle's centre lies above the fruit, and the angles 12 to 168 cover its lower side, so
    // the crescent opens upwards.
    constexpr double cx = 64, cy = 30, r = 54, a0 = 12, a1 = 168;
    constexpr int n = 24;
    auto band = [&](bool rimPass) {
        Fill(rimPass ? kRim : C(255, 232, 96));
        for (int k = 0; k < n; ++k) {
            const double f0 = double(k) / n, f1 = double(k + 1) / n;
            const double t0 = (a0 + (a1 - a0) * f0) * kDegR, t1 = (a0 + (a1 - a0) * f1) * kDegR;
            // Thickness at both ends of the segment: 5 px at the tips, 5 + 24 = 29 in the middle.
            // The outer radius stays at 54 and just the inner edge moves.
            const double h0 = 5 + 24 * std::sin(kPi * f0), h1 = 5 + 24 * std::sin(kPi * f1);
            const double g = rimPass ? kR : 0;
            d::Polygon({cx + (r - h0 - g) * std::cos(t0), cy + (r - h0 - g) * std::sin(t0),
                        cx + (r + g) * std::cos(t0), cy + (r + g) * std::sin(t0),
                        cx + (r + g) * std::cos(t1), cy + (r + g) * std::sin(t1),
                        cx + (r - h1 - g) * std::cos(t1), cy + (r - h1 - g) * std::sin(t1)});
        }
    };
    // The dark pass is 3 px wider on both edges, and the fill pass covers all of it but those
    // edges.
    band(true);
    band(false);
    // The darker ridge along its inner curve and a shine along the outer one.
    Fill(C(222, 164, 30));
    // Leaves out two segments at each end, where the fruit is thin. The line runs 80 percent of
    // the thickness in from the outer edge, so it follows the inner curve.
    for (int k = 2; k < n - 2; ++k) {
        const double t0 = (a0 + (a1 - a0) * k / n) * kDegR, t1 = (a0 + (a1 - a0) * (k + 1) / n) * kDegR;
        const double h0 = 5 + 24 * std::sin(kPi * k / n), h1 = 5 + 24 * std::sin(kPi * (k + 1) / n);
        d::Line(cx + (r - h0 * 0.8) * std::cos(t0), cy + (r - h0 * 0.8) * std::sin(t0),
                cx + (r - h1 * 0.8) * std::cos(t1), cy + (r - h1 * 0.8) * std::sin(t1), 3);
    }
    Fill(kWhite, 0.5);
    // Covers the middle 10 of the 24 segments, 5 px inside the outer edge.
    for (int k = 7; k < n - 7; ++k) {
        const double t0 = (a0 + (a1 - a0) * k / n) * kDegR, t1 = (a0 + (a1 - a0) * (k + 1) / n) * kDegR;
        d::Line(cx + (r - 5) * std::cos(t0), cy + (r - 5) * std::sin(t0), cx + (r - 5) * std::cos(t1),
                cy + (r - 5) * std::sin(t1), 3);
    }
    // The arc's start, with the stem, falls at about (117, 41) on the right. The end lies on the
    // left, where the dark tip sits 3 px inside the outer radius.
    const double ts = a0 * kDegR, te = a1 * kDegR;
    RimRoundRect(cx + r * std::cos(ts) - 4, cy + r * std::sin(ts) - 14, cx + r * std::cos(ts) + 5,
                 cy + r * std::sin(ts) + 2, 2, C(120, 84, 40), kR);  // the stem
    RimCircle(cx + (r - 3) * std::cos(te), cy + (r - 3) * std::sin(te), 4, C(90, 60, 30), kR);  // the tip
    Reset();
}

// A hand grenade: ribbed body, steel cap, lever and ring pin.
void Grenade() {
    RimRoundRect(52, 14, 76, 34, 4, kSteelDark, kR);                      // the cap
    StrokedPolygon({72, 18, 96, 26, 100, 56, 94, 58, 88, 30, 72, 28}, kSteel, kR);  // the lever
    RimCircle(44, 24, 11, kYellow, kR);  // the ring pin
    Fill(kRim);
    // Discs stacked on the yellow pin, from large to small: radius 6 leaves a dark line, 5 a
    // thinner yellow ring, 3 a dark hole. The order matters, as each covers the middle of the one
    // before.
    d::Circle(44, 24, 6);
    Fill(kYellow);
    d::Circle(44, 24, 5);
    Fill(kRim);
    d::Circle(44, 24, 3);
    // Painted after the cap and the lever, so it covers the parts of them that reach into it.
    RimEllipse(64, 76, 38, 44, C(92, 130, 66), kR);  // the body
    Fill(C(64, 100, 48));
    // The lines reach 34 px to each side of the centre. At y 58 and 94 the body is about 34.7 px
    // wide on each side, so the ribs just stay inside.
    for (double y : {58.0, 76.0, 94.0}) d::Line(30, y, 98, y, 3);
    d::Line(64, 34, 64, 118, 3);
    ShineEllipse(50, 58, 10, 16, 0.35);
    Reset();
}

void SawsIcon() {
    // The arcs lie half a turn apart, 200 to 250 at the upper left and 20 to 70 at the lower
    // right. They get a fill pass alone, so they have no rim.
    ArcBand(64, 64, 54, 58, 200, 250, kWhite, false);
    ArcBand(64, 64, 54, 58, 20, 70, kWhite, false);
    StrokedPolygon(ToothedRing(64, 64, 50, 40, 14), kSteel, kR);
    RimCircle(64, 64, 30, kSteelDark, kR);
    RimCircle(64, 64, 12, kYellow, kR);
    Blob(64, 64, 4, kRim);
    ShineEllipse(50, 46, 12, 5, 0.45);
    Reset();
}

void Split() {
    // Painted first: the upright bullet spans y 74 to 118 and so covers the stem and the fork at
    // 84, leaving the two branches to show.
    Fill(kWhite, 0.8);
    d::Line(64, 118, 64, 84, 4);
    d::Line(64, 84, 40, 56, 4);
    d::Line(64, 84, 88, 56, 4);
    Reset();
    Bullet(64, 96, 44, 18, 90);
    Bullet(36, 40, 50, 18, 130);
    Bullet(92, 40, 50, 18, 50);
}

void Airstrike() {
    // The target on the ground.
    RimEllipse(64, 104, 44, 16, kRed, kR);
    RimEllipse(64, 104, 30, 10, kWhite, 0);
    RimEllipse(64, 104, 16, 5, kRed, 0);
    // The falling rocket with its flame.
    const Axis a(70, 54, -60);
    // The flame starts at u = -34, exactly where the body ends, so the body painted next hides the
    // rim at the joint.
    std::vector<double> flame;
    a.put(flame, -34, -9);
    a.put(flame, -58, 0);
    a.put(flame, -34, 9);
    StrokedPolygon(flame, C(255, 150, 40), kR);
    std::vector<double> body;
    a.put(body, -34, -10);
    a.put(body, 18, -10);
    a.put(body, 34, 0);
    a.put(body, 18, 10);
    a.put(body, -34, 10);
    StrokedPolygon(body, kSteel, kR);
    // The sign mirrors the fin across the long axis.
    for (int side : {-1, 1}) {
        std::vector<double> fin;
        a.put(fin, -34, 10 * side);
        a.put(fin, -18, 10 * side);
        a.put(fin, -38, 24 * side);
        StrokedPolygon(fin, kRed, kR);
    }
    // Repeats the front corners of the body with rim 0, so the red stays inside the rim the body
    // has already drawn.
    std::vector<double> nose;
    a.put(nose, 14, -10);
    a.put(nose, 18, -10);
    a.put(nose, 34, 0);
    a.put(nose, 18, 10);
    a.put(nose, 14, 10);
    StrokedPolygon(nose, kRed, 0);
    Reset();
}

void ShurikenIcon() {
    Streaks(30, 96, 45, 22, 3, 12);
    RimStar(70, 58, 50, 14, 4, 0.3, kSteel);
    Fill(kSteelDark);
    // Turned by a further eighth of a circle, which puts its four points midway between those of
    // the star below.
    Star(70, 58, 30, 10, 4, 0.3 + kPi / 4);
    RimCircle(70, 58, 7, kWhite, kR);
    Reset();
}

void Crates() {
    RimRoundRect(16, 24, 112, 112, 6, kWood, kR);
    Fill(kWoodDark);
    for (double y : {52.0, 82.0}) d::Rect(20, y, 108, y + 3);
    // A 9 px dark line under a 5 px light one leaves a 2 px edge on each side of the beam.
    d::Line(24, 32, 104, 104, 9);
    Fill(kWood);
    d::Line(24, 32, 104, 104, 5);
    RimRect(16, 24, 112, 34, C(214, 156, 92), 0);
    for (double x : {24.0, 104.0})
        for (double y : {30.0, 104.0}) Blob(x, y, 3, kSteelDark);
    ShineRect(22, 38, 50, 42, 0.3);
    Reset();
}

void Piercing() {
    // Each board is 12 px shorter than the one before and shares its middle height: y 20 to 108,
    // then 26 to 102, then 32 to 96.
    for (int k = 0; k < 3; ++k) {
        const double x = 38 + 26 * k;
        RimRoundRect(x - 7, 20 + 6 * k, x + 7, 108 - 6 * k, 3, k == 1 ? kWood : kWoodDark, kR);
    }
    Streaks(22, 84, 30, 18, 3, 10);
    Bullet(70, 64, 96, 20, 30);
    // Splinters where it broke through.
    Fill(kYellow);
    // The bullet's tip lies at about (112, 40), and the two values of s spread the splinters above
    // and below it.
    for (double s : {-1.0, 1.0}) d::Triangle(104, 40 + s * 4, 116, 34 + s * 10, 110, 44 + s * 2);
    Reset();
}

void Magnet() {
    constexpr double cx = 64, cy = 64, ro = 44, ri = 22;
    // Rims of the whole shape, then the fills, so the pieces join cleanly.
    ArcBand(cx, cy, ri, ro, 0, 180, kRed, true);
    Fill(kRim);
    d::Rect(cx - ro - kR, 18 - kR, cx - ri + kR, cy + 1);
    d::Rect(cx + ri - kR, 18 - kR, cx + ro + kR, cy + 1);
    ArcBand(cx, cy, ri, ro, 0, 180, kRed, false);
    Fill(kRed);
    d::Rect(cx - ro, 36, cx - ri, cy + 1);
    d::Rect(cx + ri, 36, cx + ro, cy + 1);
    Fill(kSteel);
    d::Rect(cx - ro, 18, cx - ri, 36);
    d::Rect(cx + ri, 18, cx + ro, 36);
    Fill(kRim);
    // Painted over the joint at y 36, so the line separates red leg and steel pole.
    d::Rect(cx - ro, 35, cx - ri, 37);
    d::Rect(cx + ri, 35, cx + ro, 37);
    ShineRect(cx - ro + 4, 40, cx - ro + 9, 62, 0.4);
    // The pull.
    Fill(kYellow);
    // The sign mirrors the three marks to the other pole.
    for (double s : {-1.0, 1.0}) {
        d::Line(cx + s * 33, 12, cx + s * 33, 2, 3);
        d::Line(cx + s * 22, 12, cx + s * 14, 4, 3);
        d::Line(cx + s * 44, 12, cx + s * 52, 4, 3);
    }
    Reset();
}

void FireRate() {
    Streaks(34, 72, 0, 26, 3, 16);
    RimRoundRect(70, 12, 86, 24, 3, kSteelDark, kR);  // the button
    RimCircle(78, 72, 44, kSteel, kR);
    RimCircle(78, 72, 36, kWhite, 0);
    Fill(kRim);
    for (int k = 0; k < 12; ++k) {
        // Every third tick starts at 27 instead of 31, so the quarter marks are longer; all end at
        // 35.
        const double a = k * 30 * kDegR, r0 = k % 3 ? 31 : 27;
        d::Line(78 + r0 * std::cos(a), 72 + r0 * std::sin(a), 78 + 35 * std::cos(a), 72 + 35 * std::sin(a), 2);
    }
    Fill(kRed);
    // A negative angle points upwards because y grows downwards: the hand ends near (95, 52), to
    // the upper right.
    d::Line(78, 72, 78 + 26 * std::cos(-50 * kDegR), 72 + 26 * std::sin(-50 * kDegR), 4);
    Fill(kRim);
    d::Line(78, 72, 66, 78, 4);
    Blob(78, 72, 4, kRim);
    Reset();
}

void Damage() {
    // Nine points lie about 0.70 radians apart. The middle star is turned by 0.55 - 0.2 = 0.35,
    // half of that, so its points show between the red ones. The yellow star returns to 0.2.
    RimStar(64, 64, 58, 30, 9, 0.2, kRed);
    RimStar(64, 64, 36, 20, 9, 0.55, C(255, 150, 40));
    Fill(kYellow);
    Star(64, 64, 20, 11, 9, 0.2);
    Reset();
}

// A full ring in rim and fill passes, then four ticks across it, 90 degrees apart. With r = 44 the
// ring spans 37 to 44 and the ticks 24 to 52. It leaves the closing Reset to the caller.
void Crosshair(double cx, double cy, double r, int color) {
    ArcBand(cx, cy, r - 7, r, 0, 360, color, true);
    ArcBand(cx, cy, r - 7, r, 0, 360, color, false);
    for (int k = 0; k < 4; ++k) {
        std::vector<double> tick;
        const Axis ax(cx, cy, k * 90);
        ax.put(tick, r - 20, -4);
        ax.put(tick, r + 8, -4);
        ax.put(tick, r + 8, 4);
        ax.put(tick, r - 20, 4);
        StrokedPolygon(tick, color, kR);
    }
    RimCircle(cx, cy, 7, color, kR);
}

void Critical() {
    Crosshair(64, 64, 44, kRed);
    ShineEllipse(46, 34, 10, 4, 0.4);
    Reset();
}

void CriticalDamage() {
    RimStar(64, 64, 60, 36, 12, 0, kYellow);
    // Its ticks reach 34 + 8 = 42 px from the centre, well inside the 60 px points of the star,
    // which must be painted first.
    Crosshair(64, 64, 34, kRed);
    Reset();
}

void Speed() {
    Streaks(30, 64, 0, 26, 5, 14);
    // Fast forward.
    for (int k = 0; k < 2; ++k) {
        // The arrows are 44 px long but 36 apart, so the second covers the last 8 px of the first.
        const double x = 40 + 36 * k;
        StrokedPolygon({x, 26, x + 44, 64, x, 102}, k ? kCyan : kCyanDark, kR);
        ShineRect(x + 4, 40, x + 8, 64, 0.35);
    }
    Reset();
}

void Range() {
    // Binoculars seen from the front.
    RimRoundRect(52, 40, 76, 64, 6, kSteelDark, kR);
    // Both halves are mirrored around x = 64. Their tubes reach 60 and 68, over the ends of the
    // bridge painted before them.
    for (double x : {38.0, 90.0}) {
        RimRoundRect(x - 22, 28, x + 22, 70, 10, C(70, 76, 90), kR);
        RimCircle(x, 84, 26, C(70, 76, 90), kR);
        RimCircle(x, 84, 18, kCyan, kR);
        Blob(x - 6, 78, 6, C(220, 248, 255));
    }
    Reset();
}

void Ammo() {
    // The bullets span y 14 to 70 and the box starts at 56. Painted after them, it hides their
    // lower ends, so they seem to stand inside.
    for (int k = 0; k < 4; ++k) Bullet(34 + 20 * k, 42, 56, 17, 90);
    RimRoundRect(16, 56, 112, 112, 6, C(96, 124, 70), kR);
    RimRect(16, 56, 112, 66, C(120, 150, 86), 0);
    RimRoundRect(48, 78, 80, 96, 3, kYellow, kR);
    Fill(kRim);
    d::Line(56, 87, 72, 87, 3);
    ShineRect(22, 70, 40, 74, 0.3);
    Reset();
}

struct Icon {
    // The name the sprite is registered under; code that asks for the icon must use the same text.
    const char* name;
    void (*paint)();
};

const Icon kIcons[] = {
    {"sprite_upgrade_more_bullets", MoreBullets},
    {"sprite_upgrade_even_more_bullets", EvenMoreBullets},
    {"sprite_upgrade_big_bullets", BigBullets},
    {"sprite_upgrade_poison", Poison},
    {"sprite_upgrade_banana", Banana},
    {"sprite_upgrade_grenade", Grenade},
    {"sprite_upgrade_saws", SawsIcon},
    {"sprite_upgrade_split", Split},
    {"sprite_upgrade_airstrike", Airstrike},
    {"sprite_upgrade_shuriken", ShurikenIcon},
    {"sprite_upgrade_crates", Crates},
    {"sprite_upgrade_piercing", Piercing},
    {"sprite_upgrade_magnet", Magnet},
    {"sprite_upgrade_firerate", FireRate},
    {"sprite_upgrade_damage", Damage},
    {"sprite_upgrade_critical", Critical},
    {"sprite_upgrade_critical_damage", CriticalDamage},
    {"sprite_upgrade_speed", Speed},
    {"sprite_upgrade_range", Range},
    {"sprite_upgrade_bullets", Ammo},
};

// Set by the first UpgradeSpritesInit, so repeated calls register nothing twice.
bool g_ready = false;

}  // namespace

void UpgradeSpritesInit() {
    if (g_ready) return;
    g_ready = true;
    // The painters use fixed coordinates laid out for 128 px, so a change of kUpgradeIconSize
    // means redrawing them as well.
    const int side = int(kUpgradeIconSize);
    for (const Icon& i : kIcons) {
        void (*paint)() = i.paint;
        // Registers a function, with the painter's pointer captured by value. The number it is
        // handed is ignored, as these painters take no argument.
        SpriteProvide(i.name, side, side, side / 2.0, side / 2.0, 1, [paint](int) { paint(); });
    }
    // Inside the same guard, so repeated calls to this function do not repeat it either.
    ArenaObjectSpritesInit();
}

}  // namespace game
