// Neck items (collars, beards, things in the mouth, over the snout) and
// glasses (painted about the point between the eyes).
#include <cmath>
#include <tuple>
#include <utility>

#include "economy/cosmetic_art.h"

namespace game::art {

namespace {

using eng::paint::C;
using eng::paint::kPi;

constexpr int kWhite = C(255, 255, 255), kBlack = C(40, 34, 42), kGold = C(255, 204, 48);

// Points along the collar line under the chin, t from 0 (nape) to 1 (throat).
void CollarPoint(double t, double& x, double& y) {
    // x moves evenly from -16 to 40 while y follows part of a sine, from -2 down to 18 near t =
    // 0.59 and back up to about 7 at t = 1. The 0.85 stops the curve before it returns to its
    // starting height. Callers keep t between 0 and 1.
    x = -16 + 56 * t;
    y = -2 + 20 * std::sin(t * kPi * 0.85);
}

// ---- Neck ----

void BatTie(int) {
    const int wing = C(60, 40, 80);
    // The two wings mirror each other about x 16, so paired x values add up to 32. Both start at
    // the point (16, 12), which the knot then covers.
    OPoly({16, 12, 0, 2, -8, 8, -4, 14, -10, 20, 2, 20}, wing);
    OPoly({16, 12, 32, 2, 40, 8, 36, 14, 42, 20, 30, 20}, wing);
    OCircle(16, 13, 5, C(90, 60, 110));
    Fill(C(255, 60, 60));
    Circle(14, 12, 1.2);
    Circle(18, 12, 1.2);
}

void VampTeeth(int) {
    // The lip line comes first so that the teeth, whose bases share its y of 4, hang in front of
    // it.
    OLine(18, 4, 38, 4, 3, C(180, 30, 50));
    OTri(20, 4, 26, 4, 23, 14, kWhite);
    OTri(31, 4, 37, 4, 34, 14, kWhite);
}

void BeltRibbon(int) {
    const int pink = C(240, 90, 150);
    OLine(-30, -12, 24, 38, 8, pink);
    Fill(kWhite, 0.7);
    Line(-28, -14, 26, 34, 1.5);
    // Both loops of the bow start at (-4, 14), and the round knot is painted there last to hide
    // the join.
    OTri(-4, 14, -16, 4, -14, 20, pink);
    OTri(-4, 14, 6, 26, -8, 28, pink);
    OCircle(-4, 14, 4, C(200, 50, 110));
}

void ChampBelt(int) {
    OLine(-48, 24, 38, 24, 9, kBlack);
    OEllipse(-4, 24, 16, 12, kGold);
    OEllipse(-4, 24, 9, 7, C(230, 160, 20));
    // The side plates sit 20 to either side of the main plate at x -4 and come after it, so their
    // inner edges lie on top.
    OEllipse(-24, 24, 6, 7, kGold);
    OEllipse(16, 24, 6, 7, kGold);
    StarAt(-4, 24, 5, 2.4, 5, C(255, 250, 200), -kPi / 2);
}

void LtScarf(int) {
    const int a = C(120, 190, 240), b = kWhite;
    for (int i = 0; i < 8; ++i) {
        double x0, y0, x1, y1;
        // Dividing by 8.0 matters: with an integer 8 the result would be 0 for all eight pieces. A
        // piece ends where the next begins, so the bands join up, and the odd and even ones take
        // turns in colour, starting with white.
        CollarPoint(i / 8.0, x0, y0);
        CollarPoint((i + 1) / 8.0, x1, y1);
        OLine(x0, y0, x1, y1, 11, i % 2 ? a : b);
    }
    // The hanging end follows the loop so that it lies over the band it falls from.
    OPoly({-10, -2, 2, 4, -4, 34, -16, 30}, a);
    Fill(b);
    Rect(-12, 14, 0, 20);
    Fill(a);
    for (double x = -14; x < -2; x += 4) Line(x, 31, x, 38, 2);
}

void IceKingBeard(int) {
    const int beard = C(240, 248, 255), blue = C(170, 210, 240);
    OPoly({6, -2, 50, -2, 44, 30, 30, 58, 18, 34}, beard);
    Fill(blue);
    Line(20, 6, 28, 40, 2);
    Line(34, 4, 34, 46, 2);
    Line(44, 4, 38, 30, 2);
    // A plain ellipse in the beard colour, painted after the strands to cover their upper ends so
    // that they seem to grow out from under it.
    Fill(beard);
    Ellipse(28, 2, 20, 7);
}

void FreshTree(int) {
    OLine(16, 12, 16, 24, 1.5, kWhite);
    // The tree's tip is the point where the string ends, (16, 24); move one with the other.
    OPoly({16, 24, 28, 40, 22, 40, 30, 52, 2, 52, 10, 40, 4, 40}, C(60, 180, 70));
    ORect(13, 52, 19, 58, C(130, 90, 50));
    Fill(C(200, 255, 190), 0.7);
    Line(10, 42, 22, 42, 1.5);
}

void ZoidGorpel(int) {
    const int green = C(120, 220, 120);
    OEllipse(30, -10, 18, 13, green);
    Fill(C(70, 160, 80));
    for (double x : {22.0, 30.0, 38.0}) Ellipse(x, -8, 2.5, 4);
    OLine(30, -22, 34, -32, 2, green);
    OCircle(34, -33, 3, C(255, 240, 80));
    Shine(24, -16, 5, 3, 0.5);
}

void FarmEar(int) {
    OLine(30, 4, 62, -14, 2, C(210, 180, 90));
    for (int i = 0; i < 5; ++i) {
        // The kernels climb 0.6 for each step right, close to the stalk's own slope of 18 over 32,
        // so the pairs set 3 above and 3 below stay beside it up to the tip at x 62.
        const double x = 50 + i * 3, y = -7 - i * 1.8;
        OEllipse(x, y - 3, 2, 3.5, C(240, 200, 90));
        OEllipse(x, y + 3, 2, 3.5, C(240, 200, 90));
    }
}

void Pacifier(int) {
    const int shield = C(140, 200, 250), handle = C(250, 130, 180);
    Fill(kLine);
    // The same ring is drawn twice, 5 wide in the line colour and then 3 wide in pink, which
    // leaves an outline of 1 on both sides. The shield afterwards hides the ring's upper part.
    Ring(28, -4, 10, 5);
    Fill(handle);
    Ring(28, -4, 10, 3);
    OEllipse(28, -10, 17, 11, shield);
    OCircle(28, -10, 5, handle);
    Shine(22, -14, 5, 3, 0.5);
}

void BulletBelt(int) {
    OLine(-30, -10, 26, 40, 7, C(110, 80, 50));
    for (int i = 0; i < 7; ++i) {
        // t runs from 0 to 1 over seven rounds, placing them from (-26, -6) to (24, 36), just
        // inside the strap's two ends. The divisor is a double so that the steps are not cut down
        // to whole numbers.
        const double t = i / 6.0, x = -26 + 50 * t, y = -6 + 42 * t;
        OPoly({x - 3, y + 3, x + 3, y - 3, x + 8, y - 8, x + 6, y - 11, x + 3, y - 10, x - 5, y - 2}, C(230, 180, 60));
    }
}

void Tongue(int) {
    OPoly({22, 2, 34, 2, 36, 12, 28, 20, 20, 12}, C(240, 90, 120));
    Fill(C(200, 50, 90));
    Line(28, 4, 28, 14, 1.5);
}

void Camera(int) {
    // The straps end at y 18, inside the camera body, and go first so that it covers their ends.
    OLine(-10, -6, 4, 18, 2.5, kBlack);
    OLine(40, 4, 26, 18, 2.5, kBlack);
    ORRect(0, 14, 32, 34, 4, C(60, 60, 70));
    OCircle(16, 24, 7, C(120, 130, 150));
    Fill(C(40, 60, 90));
    Circle(16, 24, 4);
    ORect(24, 10, 30, 14, C(200, 200, 210));
    Shine(14, 22, 2, 1.5, 0.7);
}

void WhiteBeard(int) {
    const int beard = C(248, 248, 250), shade = C(214, 218, 228);
    OPoly({6, 0, 30, 4, 50, -2, 52, 14, 40, 38, 26, 48, 12, 38, 4, 18}, beard);
    // Curls set along the beard's edge. The first element gives the list its type, so the later
    // ones can be bare braces.
    for (auto [x, y, r] : {std::tuple{8.0, 14.0, 7.0}, {48.0, 12.0, 7.0}, {16.0, 32.0, 7.0}, {38.0, 32.0, 7.0},
                            {27.0, 44.0, 7.0}})
        OCircle(x, y, r, beard);
    Fill(beard);
    // Fills the same outline again without a border, hiding the inner halves of the curls so that
    // just their outer bumps remain. The points must match the first polygon exactly.
    Poly({6, 0, 30, 4, 50, -2, 52, 14, 40, 38, 26, 48, 12, 38, 4, 18});
    Fill(shade);
    for (auto [x, y] : {std::pair{18.0, 16.0}, {34.0, 18.0}, {26.0, 30.0}}) Ring(x, y, 3.5, 1.5);
    // The moustache part under the snout.
    OEllipse(20, 4, 10, 5, beard);
    // The moustache comes last because it has to cover the top of the beard and the curls beside
    // it.
    OEllipse(36, 4, 10, 5, beard);
}

void GoldChain(int) {
    // Thirteen links, since both ends of the curve are included; they sit 4 below it so that they
    // hang.
    for (int i = 0; i <= 12; ++i) {
        double x, y;
        CollarPoint(i / 12.0, x, y);
        OEllipse(x, y + 4, 3.5, 2.5, kGold);
    }
    // The pendant hangs at x 16, close to the curve's lowest point near x 17. If CollarPoint
    // changes, this has to be moved by hand.
    OLine(16, 18, 16, 24, 2, kGold);
    OCircle(16, 30, 7, kGold);
    Fill(C(210, 150, 20));
    Line(16, 25, 16, 35, 1.5);
    Line(13, 28, 19, 28, 1.5);
    Line(13, 32, 19, 32, 1.5);
}

void SpikyChain(int) {
    for (int i = 0; i < 8; ++i) {
        double x0, y0, x1, y1;
        CollarPoint(i / 8.0, x0, y0);
        CollarPoint((i + 1) / 8.0, x1, y1);
        OLine(x0, y0, x1, y1, 6, kBlack);
    }
    // A second loop, so that no chain piece is painted over a spike. It runs from 1 to 7 and skips
    // both ends of the chain, where no two pieces meet.
    for (int i = 1; i < 8; ++i) {
        double x, y;
        CollarPoint(i / 8.0, x, y);
        OTri(x - 3, y + 2, x + 3, y + 2, x, y + 10, C(210, 214, 224));
    }
}

void Mustache(int) {
    const int hair = C(50, 36, 30);
    // The halves mirror each other about x 28, so paired x values add up to 56.
    OPoly({28, 2, 18, 4, 8, 0, 4, -6, 10, 0, 20, -1}, hair);
    OPoly({28, 2, 38, 4, 48, 0, 52, -6, 46, 0, 36, -1}, hair);
}

void FlowerGarland(int) {
    const int colors[] = {C(255, 90, 140), C(255, 210, 60), C(250, 140, 40), C(190, 110, 240), C(90, 200, 240)};
    for (int i = 0; i <= 8; ++i) {
        double x, y;
        CollarPoint(i / 8.0, x, y);
        // Five colours over nine flowers, so the sixth flower starts the sequence again.
        const int c = colors[i % 5];
        for (int k = 0; k < 5; ++k) {
            // Petals are 72 degrees apart, and adding i, in radians, turns each flower by a
            // different amount so that they do not look stamped.
            const double a = k * 72 * kPi / 180 + i;
            OCircle(x + 4 * std::cos(a), y + 4 + 4 * std::sin(a), 3, c);
        }
        // The centre comes after the petals because they overlap in the middle.
        OCircle(x, y + 4, 2, C(255, 240, 160));
    }
}

void MarioStache(int) {
    const int hair = C(90, 50, 30);
    // Three ellipses 20 wide at a spacing of 12, so they overlap into one shape with a lobed edge.
    OEllipse(16, 2, 10, 6, hair);
    OEllipse(28, 4, 10, 6, hair);
    OEllipse(40, 2, 10, 6, hair);
    Fill(C(130, 80, 50));
    Line(14, 0, 42, 0, 1.5);
}

void Apple(int) {
    OCircle(40, 4, 11, C(220, 40, 40));
    OLine(40, -6, 42, -12, 2, C(110, 70, 40));
    OEllipse(48, -12, 5, 2.5, C(90, 180, 60));
    Shine(35, 0, 3, 4, 0.5);
}

// The one painter here that uses its frame argument; the other neck and face painters leave theirs
// unnamed.
void ChristmasLights(int frame) {
    const int colors[] = {C(255, 60, 60), C(80, 220, 90), C(255, 220, 60), C(80, 140, 255)};
    // The whole wire is painted before the bulbs so that no later piece of it crosses one.
    for (int i = 0; i < 10; ++i) {
        double x0, y0, x1, y1;
        CollarPoint(i / 10.0, x0, y0);
        CollarPoint((i + 1) / 10.0, x1, y1);
        Fill(C(40, 90, 50));
        Line(x0, y0 + 2, x1, y1 + 2, 2);
    }
    for (int i = 0; i <= 9; ++i) {
        double x, y;
        // The half step puts a bulb in the middle of each of the ten wire pieces, at t 0.05 up to
        // 0.95.
        CollarPoint((i + 0.5) / 10.0, x, y);
        const int c = colors[i % 4];
        // One bulb in three is dark and the gap moves with the frame: bulbs 0, 3, 6 and 9 at frame
        // 0, then 2, 5 and 8, then 1, 4 and 7. The pattern repeats after three frames, which
        // matches the 3 in this painter's table row. Colours repeat every four bulbs, so the dark
        // ones differ in colour.
        const bool lit = (i + frame) % 3 != 0;
        if (lit) {
            // The glow is a larger, fainter circle that goes under the bulb, so it has to be
            // painted first.
            Fill(c, 0.35);
            Circle(x, y + 8, 7);
        }
        OEllipse(x, y + 8, 3, 4.5, lit ? c : eng::MergeColor(c, kBlack, 0.5));
    }
}

void FlinstonScarf(int) {
    const int blue = C(80, 190, 230);
    OPoly({-12, -8, 44, 4, 30, 16, 0, 14}, blue);
    OPoly({20, 12, 34, 12, 40, 38, 26, 36}, blue);
    Fill(C(50, 150, 200));
    Line(22, 16, 32, 34, 1.5);
}

// ---- Glasses ----

void SkullFace(int) {
    OPoly({-34, -14, -20, -26, 14, -28, 30, -16, 32, 10, 24, 28, 12, 40, -8, 38, -20, 26, -32, 10}, C(246, 244, 236));
    Fill(kBlack);
    // The sockets are centred on the eye positions, while the skull's outline is deliberately not
    // symmetrical about them.
    Ellipse(-12.5, 0, 9, 10);
    Ellipse(12.5, 0, 9, 10);
    Tri(6.5, 14, 1.5, 24, 11.5, 24);
    Fill(C(200, 196, 186));
    Rect(-8, 30, 20, 32);
    Fill(kBlack);
    // Five gaps between teeth, from x -6 to 18, drawn across the jaw line so they stand out both
    // above and below it.
    for (double x = -6; x <= 18; x += 6) Line(x, 28, x, 36, 1.5);
}

void HeartGlasses(int) {
    const int pink = C(250, 70, 130);
    for (double cx : {-12.5, 12.5}) {
        OCircle(cx - 5, -3, 6.5, pink);
        OCircle(cx + 5, -3, 6.5, pink);
        OTri(cx - 11, -1, cx + 11, -1, cx, 12, pink);
        // Two lobes and a triangle make the heart, each with its own outline. Painting the lobes
        // again without one clears the lines where the three overlap.
        Fill(pink);
        Circle(cx - 5, -3, 6.5);
        Circle(cx + 5, -3, 6.5);
        Shine(cx - 6, -5, 2.5, 2, 0.6);
    }
    OLine(-2, -3, 2, -3, 2, pink);
}

void VrGlasses(int) {
    // The strap passes behind the headset and is painted first so that just its two ends show.
    OLine(-40, -2, 40, -2, 5, C(60, 60, 70));
    ORRect(-26, -13, 26, 11, 6, C(245, 245, 250));
    ORRect(-22, -9, 22, 5, 4, C(40, 40, 50));
    Fill(C(80, 150, 250), 0.8);
    Rect(-18, -5, 18, -3);
    Shine(-14, -8, 6, 2, 0.5);
}

void DexterGlasses(int) {
    for (double cx : {-12.5, 12.5}) {
        OCircle(cx, 0, 11, kWhite);
        Fill(C(150, 210, 250));
        Circle(cx, 0, 8);
        Shine(cx - 3, -3, 3, 2, 0.8);
    }
    // The rims have radius 11 and end 1.5 from the middle on either side, so a bridge from -2 to 2
    // reaches into both.
    OLine(-2, -2, 2, -2, 3, kWhite);
}

void SleepMask(int) {
    OLine(-40, -4, 36, -4, 3, C(120, 80, 160));
    ORRect(-26, -12, 26, 10, 9, C(170, 120, 220));
    Fill(kBlack);
    for (double cx : {-12.5, 12.5}) {
        // Two strokes meet at (cx, 3) to form a closed eyelid, and two thinner ones below them are
        // the lashes.
        Line(cx - 6, 0, cx, 3, 1.5);
        Line(cx, 3, cx + 6, 0, 1.5);
        Line(cx - 3, 2, cx - 4, 6, 1);
        Line(cx + 3, 2, cx + 4, 6, 1);
    }
}

void DealWithIt(int) {
    Fill(kBlack);
    // Built from steps 4 high to look like large pixels. Below the top bar a lens shrinks by 2 on
    // either side with each row, 22, then 18, then 14 wide. The white squares step the same way,
    // so new ones should stay on that grid.
    Rect(-32, -8, 26, -4);
    Rect(-24, -4, -2, 0);
    Rect(-22, 0, -4, 4);
    Rect(2, -4, 24, 0);
    Rect(4, 0, 22, 4);
    Rect(-20, 4, -6, 8);
    Rect(6, 4, 20, 8);
    Fill(kWhite);
    Rect(-20, -4, -16, 0);
    Rect(-16, 0, -12, 4);
    Rect(6, -4, 10, 0);
    Rect(10, 0, 14, 4);
}

void SusVisor(int) {
    OEllipse(0, 0, 24, 11, C(150, 210, 235));
    Fill(C(110, 170, 200));
    Ellipse(2, 4, 20, 5);
    Fill(C(150, 210, 235));
    // The lighter ellipse covers most of the darker one and leaves a thin shadow along the lower
    // edge.
    Ellipse(0, 1, 22, 7);
    Shine(6, -4, 9, 3, 0.8);
}

void CatEyes(int) {
    for (double cx : {-12.5, 12.5}) {
        OEllipse(cx, 0, 7, 9, C(200, 230, 60));
        Fill(kBlack);
        Ellipse(cx, 0, 1.8, 7.5);
        Shine(cx + 2, -4, 1.5, 1.5, 0.8);
    }
}

void BruisedEye(int) {
    // The two eyes are different here, so their coordinates are written out where other painters
    // loop over -12.5 and 12.5.
    OCircle(-12.5, 0, 10, C(130, 80, 150));
    Fill(C(170, 110, 190));
    Circle(-12.5, 0, 7);
    Fill(kBlack);
    Line(-18, 1, -7, -1, 2);
    Fill(C(40, 24, 36));
    Ellipse(12.5, 0, 6, 8);
    Fill(kWhite);
    Circle(14.5, -4, 2.2);
    Fill(C(230, 60, 80));
    Line(-20, -12, -14, -8, 1.5);
    Line(-16, -13, -18, -7, 1.5);
}

void GlassesCrab(int) {
    const int red = C(235, 80, 60);
    OLine(2, 12, -4, -4, 2, red);
    OLine(11, 12, 17, -4, 2, red);
    OCircle(-4, -6, 4, kWhite);
    OCircle(17, -6, 4, kWhite);
    Fill(kBlack);
    Circle(-3, -6, 2);
    Circle(18, -6, 2);
    for (double s : {-1.0, 1.0}) {
        // The crab is centred on x 6.5 and s mirrors its limbs about that line. With s = 1, bx is
        // 22.5, the arm runs from x 16.5 to 28.5 and the claw is centred at 30.5; with s = -1 the
        // claw is at -17.5.
        const double bx = 6.5 + 16 * s;
        OLine(6.5 + 10 * s, 22, bx + 6 * s, 12, 3, red);
        OCircle(bx + 8 * s, 9, 6, red);
        Fill(C(255, 170, 150));
        // A pale wedge cut from the claw's centre outwards, which reads as its open pincers.
        Tri(bx + 8 * s, 9, bx + 14 * s, 4, bx + 14 * s, 12);
    }
    // The body follows the arms so that it hides where they begin, 10 to either side of its
    // centre.
    OEllipse(6.5, 22, 15, 10, red);
    Fill(C(200, 50, 40));
    for (double x : {0.0, 6.5, 13.0}) Line(x, 28, x + 1, 32, 1.5);
}

void Monocle(int) {
    OLine(20, 10, 26, 36, 1, kGold);
    Fill(kGold);
    Ring(12.5, 0, 10, 2.5);
    // A low second value lets the eye show through the glass.
    Fill(C(200, 230, 250), 0.35);
    Circle(12.5, 0, 9);
    Shine(9, -4, 3, 2, 0.7);
}

void BlackMask(int) {
    const int mask = C(30, 30, 40);
    // The mask is assembled from bars so that the eyes stay uncovered. The three upright pieces
    // leave openings from x -20 to -5 and 5 to 20, both centred on the eyes at 12.5 from the
    // middle. A solid shape would hide them.
    OPoly({-30, -12, -2, -12, 0, -8, 2, -12, 30, -12, 28, -6, -28, -6}, mask);
    OPoly({-28, 6, 28, 6, 26, 12, 2, 12, 0, 8, -2, 12, -26, 12}, mask);
    ORect(-30, -8, -20, 8, mask);
    ORect(20, -8, 30, 8, mask);
    ORect(-5, -8, 5, 8, mask);
    OLine(-30, -2, -42, -6, 3, mask);
    OLine(-30, 2, -40, 8, 3, mask);
}

void Glasses(int) {
    Fill(kBlack);
    for (double cx : {-12.5, 12.5}) {
        Rect(cx - 9, -7, cx + 9, -5);
        Rect(cx - 9, 5, cx + 9, 7);
        Rect(cx - 9, -7, cx - 7, 7);
        Rect(cx + 7, -7, cx + 9, 7);
        Fill(C(200, 230, 250), 0.3);
        Rect(cx - 7, -5, cx + 7, 5);
        // The glass changed the fill, so black is restored here for the next frame and, after the
        // loop, for the bridge and the side arm.
        Fill(kBlack);
    }
    // The frames' inner edges are at 12.5 - 9 = 3.5 on either side, which is exactly where the
    // bridge begins and ends.
    Line(-3.5, -3, 3.5, -3, 1.5);
    Line(-21.5, -4, -30, -6, 1.5);
}

void NerdGlasses(int) {
    for (double cx : {-12.5, 12.5}) {
        // Set inside the loop because the glass of the first lens leaves a pale, thin fill behind.
        Fill(kBlack);
        Ring(cx, 0, 9, 4);
        Fill(C(220, 240, 250), 0.3);
        Circle(cx, 0, 7);
        Shine(cx - 3, -3, 2.5, 1.5, 0.7);
    }
    OLine(-4, -1, 4, -1, 3, kBlack);
    // The tape goes over the middle of the bridge, so it has to come last.
    ORect(-3, -4, 3, 2, kWhite);
}

void CyclopEye(int) {
    OCircle(0, -2, 15, kWhite);
    // Iris, pupil and highlight are each moved a little further right than the shape before, which
    // makes the eye look to that side.
    OCircle(2, -1, 8, C(60, 170, 90));
    Fill(kBlack);
    Circle(3, -1, 4);
    Fill(kWhite);
    Circle(5, -4, 2);
    Fill(kLine);
    Line(-14, -14, 14, -14, 2);
}

void CyclopGlasses(int) {
    ORRect(-28, -7, 28, 7, 5, C(200, 40, 50));
    Fill(C(255, 90, 90), 0.8);
    Rect(-24, -3, 24, 1);
    Fill(kGold);
    Line(-28, 0, -38, -2, 3);
    Shine(-12, -4, 8, 1.5, 0.6);
}

void FancyMask(int) {
    const int purple = C(140, 60, 170);
    OPoly({-30, -8, -2, -10, 0, -6, 2, -10, 30, -8, 26, -4, -26, -4}, purple);
    OPoly({-26, 5, 26, 5, 22, 12, 2, 10, 0, 7, -2, 10, -22, 12}, purple);
    // Upright pieces join the upper and lower bars and leave eye openings from x -20 to -4 and 4
    // to 20, the same scheme as BlackMask.
    ORect(-30, -6, -20, 6, purple);
    ORect(20, -6, 30, 6, purple);
    ORect(-4, -6, 4, 6, purple);
    Fill(kGold);
    Line(-26, -6, 26, -6, 1.5);
    OPoly({26, -8, 40, -30, 44, -26, 32, -6}, C(250, 200, 60));
    OPoly({28, -8, 30, -34, 36, -34, 34, -8}, C(90, 200, 220));
}

void CuteEyes(int) {
    for (double cx : {-12.5, 12.5}) {
        OEllipse(cx, 0, 8, 10, C(30, 30, 60));
        Fill(C(90, 120, 230));
        // A lighter patch in the lower half of the eye, set 4 below its centre; the highlights go
        // on top of it.
        Ellipse(cx, 4, 6, 5);
        Fill(kWhite);
        Circle(cx + 2, -4, 3);
        Circle(cx - 3, 4, 1.5);
    }
    Fill(kBlack);
    Line(-20, -9, -24, -13, 1.5);
    Line(20, -9, 24, -13, 1.5);
}

void EyePatch(int) {
    Fill(kBlack);
    // The cord runs right across the eye on a slant, and the patch painted after it hides the part
    // in between.
    Line(-36, -12, 24, 6, 2);
    OEllipse(12.5, 0, 9, 10, kBlack);
    Shine(10, -4, 3, 2, 0.2);
}

void Aviators(int) {
    for (double cx : {-12.5, 12.5}) {
        OPoly({cx - 10, -6, cx + 10, -6, cx + 8, 4, cx, 9, cx - 8, 4}, C(70, 60, 50));
        Fill(C(150, 110, 60), 0.6);
        // The tint is smaller than the frame and stops at y 1, so the dark frame colour shows
        // around it and fills the lower part of the lens.
        Poly({cx - 8, -4, cx + 8, -4, cx + 6, 1, cx - 6, 1});
        Shine(cx - 4, -3, 3, 1.5, 0.5);
    }
    Fill(kGold);
    Line(-22, -6, 22, -6, 1.5);
    // Lenses 20 wide centred at 12.5 end 2.5 from the middle, so this bar just closes the gap
    // between them.
    Line(-2.5, -3, 2.5, -3, 1.5);
}

// A third value in a row goes with a painter that changes by frame; the lights are the one row
// that sets it, and it must equal the length of their cycle. The other rows leave it at its
// default.
const std::vector<ArtRow> kNeck = {
    {"sprite_neck_bat_tie", BatTie},
    {"sprite_teeth_vampire", VampTeeth},
    {"sprite_belt_ribbon", BeltRibbon},
    {"sprite_champ_belt", ChampBelt},
    {"sprite_lt_scarf", LtScarf},
    {"sprite_ice_king_beard", IceKingBeard},
    {"sprite_fresh_tree", FreshTree},
    {"sprite_zoid_gorpel", ZoidGorpel},
    {"sprite_farm_ear", FarmEar},
    {"sprite_pacifier", Pacifier},
    {"sprite_bullet_belt", BulletBelt},
    {"sprite_tongue", Tongue},
    {"sprite_camera", Camera},
    {"sprite_white_beard", WhiteBeard},
    {"sprite_gold_chain", GoldChain},
    {"sprite_spiky_chain", SpikyChain},
    {"sprite_mustache", Mustache},
    {"sprite_flower_garland", FlowerGarland},
    {"sprite_mario_stache", MarioStache},
    {"sprite_apple", Apple},
    {"sprite_christmas_lights", ChristmasLights, 3},
    {"sprite_flinston_scarf", FlinstonScarf},
};

// Kept apart from the neck rows because these painters use the origin between the eyes. A row put
// in the wrong table would still compile but be painted about the wrong point.
const std::vector<ArtRow> kFace = {
    {"sprite_skull_face", SkullFace},
    {"sprite_heart_glasses", HeartGlasses},
    {"sprite_vr_glasses", VrGlasses},
    {"sprite_dexter_glasses", DexterGlasses},
    {"sprite_sleep_mask", SleepMask},
    {"sprite_dealwithit", DealWithIt},
    {"sprite_sus_visor", SusVisor},
    {"sprite_cat_eyes", CatEyes},
    {"sprite_bruised_eye", BruisedEye},
    {"sprite_glasses_crab", GlassesCrab},
    {"sprite_monocle", Monocle},
    {"sprite_black_mask", BlackMask},
    {"sprite_glasses", Glasses},
    {"sprite_nerd_glasses", NerdGlasses},
    {"sprite_cyclop_eye", CyclopEye},
    {"sprite_cyclop_glasses", CyclopGlasses},
    {"sprite_fancy_mask", FancyMask},
    {"sprite_cute_eyes", CuteEyes},
    {"sprite_eye_patch", EyePatch},
    {"sprite_aviators", Aviators},
};

}  // namespace

// Both accessors hand out references to tables that live as long as the program, so callers may
// keep them, though not from static initialisers in other files that could run first.
const std::vector<ArtRow>& NeckArt() { return kNeck; }
const std::vector<ArtRow>& FaceArt() { return kFace; }

}  // namespace game::art
