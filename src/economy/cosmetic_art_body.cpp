// Pants-slot items: everything worn on the body, from swim briefs to whole
// costumes. They are drawn over the body and under the face, so a costume may
// cover the head as well and the eyes and snout still show on top.
#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/cosmetic_art.h"

namespace game::art {

namespace {

using eng::paint::C;

// Fixed colours that the painters below share; a costume is built back to front, so in each
// painter the order of calls decides what hides what. Fill sets a current colour that plain shapes
// such as Line, Rect and Ellipse then use, while the calls starting with O are handed their
// colour. A painter therefore sets its fill again whenever the colour of its plain shapes changes.
// The painters keep no state of their own, and callers reach them through the table that BodyArt
// returns.
constexpr int kWhite = C(255, 255, 255), kBlack = C(40, 34, 42), kGold = C(255, 204, 48);
constexpr int kSkin = C(255, 163, 184);  // the pig's own pink, for a costume's face opening

// The belly below a line, grown a little so the garment covers the body's rim.
void Belly(double cut, int color) { OPoly(EllipseCut(-6, 6, 46, 40, cut, true), color); }
// The same ellipse that Belly cuts, spanning x -52 to 40 and y -34 to 46. SpiderSuit and Minion
// lay a cut piece with these exact numbers over it so that the rims coincide; change the numbers
// in one place and trousers stop matching bodies.
void Torso(int color) { OEllipse(-6, 6, 46, 40, color); }
// Overlaps the upper right of the torso ellipse. Callers paint it after Torso, and before FaceHole
// where the costume has an opening.
void Hood(int color) { OCircle(16, -12, 35, color); }
// The face opening of a costume: the pig's pink showing round the eyes and snout.
void FaceHole(double rx = 22, double ry = 21) {
    // The larger ellipse goes first and the skin covers its middle, which leaves a rim 2.5 wide.
    // The fill is still kSkin on return, so a caller has to set its own colour before drawing
    // plain shapes.
    Fill(kLine);
    Ellipse(25, -17, rx + 2.5, ry + 2.5);
    Fill(kSkin);
    Ellipse(25, -17, rx, ry);
}
// The part of a segment inside an ellipse, drawn w wide in the current fill.
void LineInEllipse(double x0, double y0, double x1, double y1, double w, double cx, double cy, double rx, double ry) {
    // Scales space so the ellipse becomes a unit circle, then solves a*t*t + b*t + c = 0 for where
    // the segment, with t running from 0 to 1, crosses it. For (-60, 6) to (60, 6) against centre
    // (-6, 6) and radii 45 and 39, t comes out as 0.075 and 0.825, so the piece drawn runs from x
    // -51 to 39. Both radii must be non-zero.
    const double dx = x1 - x0, dy = y1 - y0;
    const double px = (x0 - cx) / rx, py = (y0 - cy) / ry, qx = dx / rx, qy = dy / ry;
    const double a = qx * qx + qy * qy, b = 2 * (px * qx + py * qy), c = px * px + py * py - 1;
    const double disc = b * b - 4 * a * c;
    // A zero-length segment gives a = 0, which would divide by zero below. A discriminant of zero
    // or less means that the line misses the ellipse or just touches it.
    if (a <= 0 || disc <= 0) return;
    // Clamping to 0 and 1 keeps the stroke from running past the segment's own ends when one of
    // them lies inside the ellipse.
    const double t0 = std::max(0.0, (-b - std::sqrt(disc)) / (2 * a)), t1 = std::min(1.0, (-b + std::sqrt(disc)) / (2 * a));
    // The endless line may cross the ellipse while the segment stops short of it; the clamped
    // range is then empty.
    if (t1 <= t0) return;
    // Only the centre line is clipped, so a wide stroke can reach a little past the ellipse. That
    // is why callers pass radii slightly smaller than the garment, such as 44 by 38 on the 46 by
    // 40 torso.
    Line(x0 + dx * t0, y0 + dy * t0, x0 + dx * t1, y0 + dy * t1, w);
}
// Spaces n buttons evenly with the first at y0 and the last at y1: 14 to 38 with n = 3 gives 14,
// 26 and 38. The max keeps n = 1 from dividing by zero and puts that button at y0; n = 0 draws
// nothing.
void Buttons(double x, double y0, double y1, int n, int color) {
    for (int i = 0; i < n; ++i) OCircle(x, y0 + (y1 - y0) * i / std::max(1, n - 1), 2.5, color);
}

void VampireDress(int) {
    // Painted before the belly so that the dress overlaps its inner edge and it reads as hanging
    // behind.
    OPoly({-40, -34, -20, -6, -40, 10, -54, -20}, C(160, 20, 40));
    Belly(-2, C(30, 24, 40));
    OPoly({6, -2, 34, -2, 20, 30}, C(180, 20, 40));
    Fill(kWhite);
    Tri(12, -2, 28, -2, 20, 10);
    Fill(C(90, 70, 120));
    Line(-30, 16, -18, 40, 2);
}

void PumpkinSuit(int) {
    const int orange = C(255, 140, 30), dark = C(214, 98, 20);
    Torso(orange);
    Fill(dark);
    // The ribs are plain shapes in the dark fill, and the leaf collar follows them so that it lies
    // over the ones it crosses.
    for (double x : {-34.0, -14.0, 6.0, 24.0}) Ellipse(x, 10, 3, 34);
    OPoly({-6, -6, 10, 4, 32, -4, 14, 10}, C(100, 180, 60));
    Shine(-24, -10, 10, 6);
}

void MummyWrap(int) {
    const int cloth = C(236, 226, 196), line = C(190, 176, 140);
    Torso(cloth);
    Hood(cloth);
    Fill(line);
    // Ten bands from y -40 to 41, each rising 12 from left to right. Torso and hood are separate
    // ellipses, so a band is clipped once for each, and where they overlap the same stroke simply
    // lands twice. The first band runs from y -34 to -46, above the torso clip's top at -32, so
    // there the first call draws nothing and the second still crosses the hood.
    for (double y = -40; y < 50; y += 9) {
        LineInEllipse(-60, y + 6, 60, y - 6, 2.5, -6, 6, 44, 38);
        LineInEllipse(-60, y + 6, 60, y - 6, 2.5, 16, -12, 33, 33);
    }
    // Has to follow the bands, or they would run across the face.
    FaceHole(18, 16);
    // FaceHole left the skin colour as the fill, so the wrap colour is set again for one loose
    // strip across the top of the opening. Its clip of 20 by 18 stays just inside the opening's
    // outer rim of 20.5 by 18.5.
    Fill(line);
    LineInEllipse(-20, -26, 60, -34, 3, 25, -17, 20, 18);
}

void SquidOutfit(int) {
    const int green = C(40, 130, 110);
    Belly(-4, green);
    Fill(kWhite);
    Line(-46, 10, -40, 40, 3);
    Line(34, 0, 36, 36, 3);
    ORect(4, 8, 24, 20, kWhite);
    Fill(kBlack);
    // Three marks 3 wide at a pitch of 6, covering x 7 to 22 inside the badge that spans 4 to 24.
    for (double x : {7.0, 13.0, 19.0}) Rect(x, 11, x + 3, 17);
    Fill(C(30, 100, 84));
    Line(-6, -2, -6, 44, 2);
}

void SkarnelWrap(int) {
    const int a = C(60, 90, 170), b = C(230, 190, 60);
    Belly(-8, a);
    Fill(b, 0.85);
    for (double x = -60; x < 50; x += 14) LineInEllipse(x, -20, x + 16, 60, 4, -6, 6, 45, 39);
    Fill(C(200, 50, 60), 0.8);
    // Rows at y 2, 14, 26 and 38. The clip knows the ellipse but not the line Belly was cut at, so
    // the rows have to start below -8 to stay on the cloth.
    for (double y = 2; y < 46; y += 12) LineInEllipse(-60, y, 60, y, 3, -6, 6, 45, 39);
    OPoly({-30, -8, 10, -8, 0, 4, -40, 4}, b);
    OTri(-40, 2, -52, 30, -34, 24, a);
}

void SquidHoodie(int) {
    const int pink = C(236, 70, 120), dark = C(190, 40, 90);
    // Drawn first so that the belly overlaps its lower part and the hood lies behind the
    // shoulders.
    OEllipse(-18, -20, 22, 18, dark);
    Belly(-4, pink);
    OPoly({-14, 20, 20, 20, 16, 36, -10, 36}, dark);
    Fill(kBlack);
    // The zip comes after the pocket because it runs down across it, from y -4 to 42 with the
    // pocket at 20 to 36.
    Line(4, -4, 4, 42, 2);
    OLine(-2, -2, -4, 14, 1.5, kWhite);
    OLine(10, -2, 12, 14, 1.5, kWhite);
}

void CardboardPants(int) {
    const int box = C(206, 160, 104), dark = C(160, 116, 70);
    ORect(-46, 0, 38, 44, box);
    // The flaps hinge on the box's top edge and mirror each other about x -4, the middle of the
    // box, so a mirrored pair of x values adds up to -8. Moving the box means moving both flaps
    // and the straps.
    OPoly({-46, 0, -56, -10, -40, -10, -30, 0}, dark);
    OPoly({38, 0, 48, -10, 32, -10, 22, 0}, dark);
    OLine(-32, 0, -22, -26, 4, C(120, 90, 60));
    OLine(24, 0, 14, -22, 4, C(120, 90, 60));
    Fill(C(220, 60, 50));
    Rect(-12, 20, 12, 26);
    Fill(dark);
    Line(-46, 12, 38, 12, 2);
}

void SansOutfit(int) {
    const int blue = C(70, 120, 210);
    OEllipse(-20, -16, 22, 16, C(240, 240, 250));
    Belly(-2, blue);
    OPoly({-46, 22, 38, 22, 34, 44, -44, 44}, kBlack);
    Fill(kWhite);
    // The stripe lies inside the dark band, which spans y 22 to 44, and must come after it to
    // show.
    Line(-44, 32, 36, 32, 3);
    Fill(C(240, 240, 250));
    Line(4, -2, 4, 22, 3);
    OLine(-8, 0, -10, 14, 2, kWhite);
}

void DexterOutfit(int) {
    Belly(-2, C(250, 250, 252));
    Fill(C(210, 214, 224));
    Tri(-4, -2, 16, -2, 6, 12);
    Buttons(6, 14, 38, 3, kBlack);
    OEllipse(-48, 24, 8, 9, C(130, 60, 170));
    OEllipse(38, 24, 8, 9, C(130, 60, 170));
    OPoly({-30, 34, 30, 34, 26, 44, -28, 44}, kBlack);
}

void VosselOutfit(int) {
    const int teal = C(40, 150, 150);
    Belly(-4, teal);
    OPoly({0, -4, 20, -4, 10, 30}, C(250, 160, 190));
    OPoly({7, -2, 13, -2, 14, 20, 10, 26, 6, 20}, C(30, 40, 80));
    Fill(C(20, 110, 110));
    Line(0, -4, -8, 30, 2);
    Line(20, -4, 26, 28, 2);
    Buttons(-4, 32, 38, 2, kGold);
}

void HunterOutfit(int) {
    const int orange = C(255, 120, 20);
    Belly(-4, C(110, 120, 70));
    // Two separate panels leave a strip of the shirt showing between them, so the Belly colour
    // acts as the middle of the outfit.
    OPoly({-40, -4, 4, -4, 0, 44, -40, 40}, orange);
    OPoly({16, -4, 36, -4, 38, 36, 18, 40}, orange);
    ORect(-34, 14, -18, 24, C(220, 100, 20));
    ORect(20, 14, 32, 24, C(220, 100, 20));
    Fill(C(80, 90, 50));
    Circle(8, 10, 3);
    Circle(-2, 30, 3);
}

void CookOutfit(int) {
    Belly(-4, kWhite);
    Fill(C(220, 224, 232));
    Line(4, -4, 4, 44, 2);
    for (double y : {8.0, 20.0, 32.0}) {
        OCircle(-4, y, 2.5, C(200, 200, 210));
        OCircle(14, y, 2.5, C(200, 200, 210));
    }
    OTri(-4, -6, 26, -6, 12, 8, C(220, 50, 50));
}

void SusBody(int) {
    const int red = C(220, 40, 50), dark = C(150, 20, 40);
    // The pack spans x -64 to -40 and the torso starts at -52, so painting the pack first lets the
    // body hide its inner half. No face opening is cut in this costume.
    ORRect(-64, -28, -40, 20, 8, dark);
    Torso(red);
    Hood(red);
    Fill(dark);
    Ellipse(-10, 38, 30, 6);
    Shine(-14, -30, 12, 6, 0.4);
}

void IndianaJacket(int) {
    Belly(-2, C(230, 210, 160));
    OPoly({-48, -2, 2, -2, -2, 44, -46, 30}, C(130, 80, 40));
    OPoly({18, -2, 40, -2, 40, 30, 20, 44}, C(130, 80, 40));
    OLine(-30, -10, 30, 40, 3, C(80, 50, 30));
    // The bag goes over the strap so that it hides the strap's end at (30, 40).
    ORRect(22, 30, 44, 46, 3, C(160, 120, 70));
}

void ShovelArmor(int) {
    const int steel = C(80, 150, 230);
    Belly(-4, steel);
    // The shoulder pieces follow the belly to cover the straight edge left by its cut at -4.
    OEllipse(-40, -2, 14, 10, C(60, 110, 200));
    OEllipse(32, -2, 12, 9, C(60, 110, 200));
    Fill(kGold);
    Line(-40, 16, 34, 16, 3);
    OPoly({0, 18, 12, 18, 14, 30, 6, 36, -2, 30}, kGold);
    Shine(-20, 6, 10, 4);
}

void FarmDress(int) {
    const int red = C(220, 60, 60);
    Belly(0, kWhite);
    Fill(red);
    // Ten columns 5 wide with gaps of 5, then rows of the same pitch at 0.6 over them. A crossing
    // keeps the full red, a row between columns gives a paler red, and the rest stays white, which
    // makes the check pattern.
    for (double x = -50; x < 44; x += 10) Rect(x, 0, x + 5, 46);
    Fill(red, 0.6);
    for (double y = 2; y < 46; y += 10) Rect(-50, y, 44, y + 5);
    OEllipse(6, 2, 20, 6, kWhite);
}

void SharkCostume(int) {
    const int grey = C(110, 140, 170), belly = C(236, 240, 244);
    OTri(-30, -40, -6, -40, -26, -74, grey);
    OTri(-52, 8, -72, -8, -68, 24, grey);
    Torso(grey);
    Hood(grey);
    OEllipse(4, 22, 30, 20, belly);
    // Slightly larger than the default opening; the ring of teeth below is sized from these radii,
    // so change the two together.
    FaceHole(23, 22);
    Fill(kWhite);
    // Eight teeth from 200 to 340 degrees. The sine is negative over that range, so subtracting it
    // puts them on the lower half of the opening, and the tip at y - 6 points up into it. The
    // radii 24 and 23 are one more than the opening's 23 and 22, which seats the bases on its rim.
    for (double a = 200; a <= 340; a += 20) {
        const double r = a * eng::paint::kPi / 180;
        const double x = 25 + 24 * std::cos(r), y = -17 - 23 * std::sin(r);
        Tri(x - 3, y, x + 3, y, x, y - 6);
    }
}

void KingsCloak(int) {
    const int red = C(190, 20, 50);
    OPoly({-54, -20, -20, -10, 40, -2, 44, 40, -52, 46}, red);
    OLine(-48, 44, 42, 40, 8, kWhite);
    OLine(-40, -14, 30, 0, 8, kWhite);
    Fill(kBlack);
    for (double x = -40; x < 40; x += 16) {
        Rect(x, 42, x + 2, 46);
        // The 0.2 is the slope of the upper trim, which climbs 14 over 70 from (-40, -14) to (30,
        // 0), so the marks keep an even distance from it. Move the trim and this factor has to
        // follow.
        Rect(x + 6, -8 + (x + 40) * 0.2, x + 8, -4 + (x + 40) * 0.2);
    }
    OCircle(24, -2, 4, kGold);
}

void BravoFit(int) {
    Belly(-2, C(30, 30, 36));
    OPoly({-44, 30, 36, 30, 34, 44, -42, 44}, C(60, 90, 180));
    ORRect(-4, 26, 12, 34, 2, C(230, 230, 240));
    Fill(C(80, 80, 96));
    Line(-20, 4, -16, 20, 2);
}

void SpaceSuit(int) {
    const int white = C(240, 242, 248);
    Torso(white);
    // The panel comes before its lights and bar, and the fill changes between them because they
    // are plain shapes.
    ORRect(-8, 4, 18, 22, 3, C(200, 206, 216));
    Fill(C(240, 60, 60));
    Circle(-2, 10, 2.5);
    Fill(C(60, 200, 90));
    Circle(6, 10, 2.5);
    Fill(C(60, 120, 250));
    Rect(-4, 15, 14, 18);
    OCircle(-32, 6, 6, C(250, 130, 40));
    Fill(C(200, 206, 216));
    Line(-46, 26, 34, 26, 3);
}

void SpiderSuit(int) {
    const int red = C(220, 30, 40), blue = C(40, 70, 200);
    Torso(red);
    // Same centre and radii as Torso, cut at 22, so the lower half replaces the red without a step
    // at the rim.
    OPoly(EllipseCut(-6, 6, 46, 40, 22, true), blue);
    Fill(kBlack);
    for (double x = -36; x <= 28; x += 16) Line(-6, 4, x, -30, 1.2);
    for (double r : {12.0, 24.0}) {
        for (int i = 0; i < 8; ++i) {
            // Eight chords of 18 degrees run from 200 to 344. A chord ends at the angle where the
            // next begins, so they join into one arc for each radius.
            const double a0 = (200 + i * 18) * eng::paint::kPi / 180, a1 = (218 + i * 18) * eng::paint::kPi / 180;
            Line(-6 + r * std::cos(a0), 4 - r * std::sin(a0), -6 + r * std::cos(a1), 4 - r * std::sin(a1), 1.2);
        }
    }
    Fill(kBlack);
    Ellipse(-6, 8, 4, 6);
    // The sign mirrors the legs about x -6, the middle of the small body.
    for (double s : {-1.0, 1.0}) {
        Line(-6, 6, -6 + 9 * s, 0, 1.5);
        Line(-6, 10, -6 + 9 * s, 16, 1.5);
    }
}

void SantaCoat(int) {
    const int red = C(220, 30, 40);
    Belly(-4, red);
    OPoly({0, -4, 14, -4, 14, 44, 0, 44}, kWhite);
    OLine(-46, 22, 38, 22, 6, kBlack);
    // The order is strip, belt, buckle, then the dark hole: the buckle at y 17 to 27 must cover
    // the belt, and the hole must land on the buckle.
    ORect(0, 17, 14, 27, kGold);
    Fill(kBlack);
    Rect(4, 20, 10, 24);
    OLine(-48, 40, 40, 40, 6, kWhite);
}

void Kimono(int) {
    const int blue = C(50, 90, 190);
    Belly(-4, blue);
    OPoly({-4, -4, 20, -4, 8, 16}, kWhite);
    OLine(-46, 20, 38, 20, 8, C(220, 50, 60));
    Fill(kWhite);
    // The first element names its type because the bare braces after it have none to deduce from;
    // take std::pair away and the loop no longer compiles.
    for (auto [x, y] : {std::pair{-30.0, 4.0}, {-20.0, 32.0}, {14.0, 34.0}, {26.0, 6.0}}) {
        // Five petals at steps of 72 degrees, 3 out from the flower's centre.
        for (int i = 0; i < 5; ++i) {
            const double a = i * 72 * eng::paint::kPi / 180;
            Circle(x + 3 * std::cos(a), y + 3 * std::sin(a), 2);
        }
    }
}

void DuckTire(int) {
    const int yellow = C(255, 214, 40);
    OEllipse(-6, 26, 54, 18, yellow);
    // The shade ellipse spans y 14 to 30 and the yellow one after it 14 to 26, so the shade is
    // left as a crescent along the lower side and gives the ring its depth.
    Fill(C(230, 170, 20));
    Ellipse(-6, 22, 40, 8);
    Fill(yellow);
    Ellipse(-6, 20, 38, 6);
    OCircle(40, 8, 12, yellow);
    OTri(50, 6, 64, 10, 50, 14, C(255, 130, 30));
    Fill(kBlack);
    Circle(43, 4, 2);
    Shine(-30, 30, 10, 3, 0.5);
}

void Minion(int) {
    const int yellow = C(255, 214, 50), denim = C(60, 100, 190);
    Torso(yellow);
    Hood(yellow);
    OPoly(EllipseCut(-6, 6, 46, 40, 12, true), denim);
    // The bib starts at y 6, above the trousers' cut at 12, and overlaps them so that the two read
    // as one garment. The straps end at its upper corners.
    ORect(-6, 6, 18, 22, denim);
    OCircle(6, 16, 4, kBlack);
    OLine(-30, 12, -10, 6, 3, denim);
    OLine(18, 6, 32, 12, 3, denim);
    OLine(-20, -32, 50, -32, 6, kBlack);
}

void HotdogSuit(int) {
    const int bun = C(236, 180, 100), sausage = C(206, 86, 62);
    // One half of the bun is painted before the body and the other after it, so the body appears
    // to lie between them.
    OEllipse(-44, 2, 15, 44, bun);
    Torso(sausage);
    Hood(sausage);
    FaceHole(22, 21);
    Fill(C(255, 220, 40));
    // Three zigzags, at y 4, 16 and 28. Each stroke starts where the one before it ended, so the
    // line has no gaps.
    for (double y = 4; y < 40; y += 12) {
        Line(-36, y, -26, y + 6, 3);
        Line(-26, y + 6, -16, y, 3);
        Line(-16, y, -6, y + 6, 3);
    }
    OEllipse(34, 22, 14, 26, bun);
    Shine(-48, -18, 4, 12, 0.35);
    Shine(30, 10, 4, 8, 0.35);
}

void JokerJacket(int) {
    Belly(-4, C(120, 50, 160));
    OPoly({-2, -4, 20, -4, 16, 40, 2, 40}, C(70, 160, 70));
    OPoly({4, -4, 14, -4, 9, 8}, C(250, 150, 40));
    Fill(C(90, 30, 130));
    Line(-2, -4, -10, 30, 2.5);
    Line(20, -4, 28, 28, 2.5);
    Buttons(9, 16, 34, 3, kGold);
}

void PemrickDress(int) {
    const int pink = C(250, 130, 190);
    OPoly({-40, -2, 34, -2, 52, 46, -58, 46}, pink);
    OEllipse(6, 0, 22, 6, kWhite);
    Fill(kWhite);
    // Rows at 12, 24 and 36. Where y is not a multiple of 24 the row starts 8 further right, half
    // the pitch of 16, which staggers the dots. The cast is needed because % does not take a
    // double.
    for (double y = 12; y < 44; y += 12)
        for (double x = -44 + (int(y) % 24 ? 8 : 0); x < 44; x += 16) Circle(x, y, 3);
}

void RedKimono(int) {
    const int red = C(210, 30, 40);
    Belly(-4, red);
    OPoly({-4, -4, 20, -4, 8, 16}, C(250, 230, 200));
    OLine(-46, 20, 38, 20, 8, kBlack);
    Fill(kGold);
    for (auto [x, y] : {std::pair{-30.0, 6.0}, {-24.0, 34.0}, {18.0, 36.0}, {28.0, 8.0}}) {
        Line(x - 4, y, x + 4, y, 2);
        Line(x, y - 4, x, y + 4, 2);
    }
}

void Diaper(int) {
    // One unit larger than the torso ellipse in both radii, so it sits just outside the rim that
    // other garments share.
    OPoly(EllipseCut(-6, 6, 47, 41, 16, true), kWhite);
    ORect(-42, 18, -30, 26, C(120, 200, 240));
    ORect(22, 18, 34, 26, C(120, 200, 240));
    OLine(-10, 34, 2, 34, 2, C(200, 200, 210));
    OCircle(-10, 34, 2.5, C(250, 120, 160));
}

void ShellPants(int) {
    const int shell = C(60, 140, 60), plate = C(250, 220, 110);
    OEllipse(-36, 4, 22, 34, shell);
    Fill(C(40, 100, 40));
    Line(-40, -26, -32, 34, 2);
    Line(-54, 4, -16, 4, 2);
    // The plate follows the shell and its lines so that it covers the side of the shell that faces
    // the body.
    OPoly(EllipseCut(-2, 10, 34, 34, -6, true), plate);
    Fill(C(210, 170, 70));
    for (double y : {6.0, 18.0, 30.0}) Line(-30, y, 28, y, 2);
    Line(-2, -6, -2, 44, 2);
}

void BallerinaSkirt(int) {
    const int pink = C(255, 180, 210);
    Belly(-2, C(250, 150, 190));
    // Nine circles span y 17 to 35. The bar after them, y 18 to 28, hides the joins in their upper
    // part and leaves the scallops along the hem.
    for (double x = -56; x <= 44; x += 12) OCircle(x, 26, 9, pink);
    Fill(pink);
    Rect(-56, 18, 44, 28);
    Fill(kWhite, 0.6);
    for (double x = -52; x <= 40; x += 12) Circle(x, 22, 2.5);
}

void LabCoat(int) {
    Belly(-4, kWhite);
    OPoly({-4, -4, 16, -4, 6, 14}, C(150, 210, 240));
    Fill(C(210, 214, 224));
    Line(-4, -4, -8, 44, 2);
    Line(16, -4, 20, 44, 2);
    ORect(22, 6, 34, 16, C(240, 240, 246));
    // The pens start inside the pocket at y 8 and end above its top edge at 6, so they look tucked
    // in.
    OLine(26, 8, 26, 0, 2, C(40, 80, 220));
    OLine(30, 8, 30, 1, 2, C(220, 40, 40));
    ORect(-36, 4, -22, 10, C(250, 220, 80));
}

void SpikyPants(int) {
    OPoly(EllipseCut(-6, 6, 46, 40, 14, true), C(44, 40, 48));
    OLine(-46, 16, 38, 16, 5, C(80, 70, 80));
    // Eight spikes stand on the belt, bases at y 14 and tips at 5. The buckle is painted last,
    // over the belt and whatever spikes it meets.
    for (double x = -40; x <= 32; x += 10) OTri(x - 3, 14, x + 3, 14, x, 5, C(210, 214, 224));
    ORect(-4, 12, 8, 20, C(210, 214, 224));
}

void Speedos(int) {
    OPoly({-40, 24, 32, 24, 14, 40, -22, 40}, C(40, 90, 210));
    Fill(kWhite);
    Line(-36, 28, 28, 28, 2);
    Fill(C(250, 60, 60));
    Line(-30, 32, 22, 32, 2);
}

void GhostPants(int) {
    const int sheet = C(246, 248, 255);
    // The whole silhouette is painted in the line colour first, about 3 larger, and then again in
    // the sheet colour. Outlining the shapes one by one would leave lines where they overlap; this
    // way the rim runs round the outside alone.
    Fill(kLine, 0.9);
    Ellipse(-6, 6, 49, 43);
    Circle(16, -12, 38);
    for (double x = -44; x <= 36; x += 16) Circle(x + 4, 44, 10.5);
    Fill(sheet);
    Ellipse(-6, 6, 46, 40);
    Circle(16, -12, 35);
    // Has to use the same positions as the loop above, or the hem's folds lose their rim.
    for (double x = -44; x <= 36; x += 16) Circle(x + 4, 44, 8);
    Fill(C(210, 216, 236));
    Ellipse(-30, 14, 6, 18);
    Shine(-6, -30, 12, 6, 0.6);
}

void Jacket(int) {
    const int denim = C(80, 120, 200), dark = C(50, 84, 160);
    Belly(-4, denim);
    OPoly({-6, -4, 6, -4, 0, 8}, C(250, 250, 250));
    OPoly({-20, -4, -6, -4, -4, 14}, dark);
    OPoly({6, -4, 22, -4, 4, 14}, dark);
    Buttons(0, 18, 38, 3, C(230, 190, 80));
    ORect(-34, 10, -20, 18, dark);
    ORect(18, 10, 30, 18, dark);
}

void Mankini(int) {
    const int lime = C(120, 220, 40);
    OLine(-24, -12, -4, 34, 4, lime);
    OLine(30, -8, 4, 34, 4, lime);
    // Painted last to cover the ends of both straps at y 34.
    OPoly({-12, 30, 12, 30, 0, 42}, lime);
}

void LeafPants(int) {
    const int a = C(70, 160, 60), b = C(110, 200, 80);
    OLine(-46, 18, 38, 18, 4, C(130, 90, 50));
    // Nine leaves 12 wide at a pitch of 10, so a leaf overlaps the one before it by 2 and hides
    // the belt's lower edge without gaps.
    for (double x = -44; x <= 36; x += 10) {
        OPoly({x - 6, 18, x + 6, 18, x + 4, 36, x, 42, x - 4, 36}, int(x) % 20 == 0 ? a : b);
        Fill(C(50, 120, 40));
        Line(x, 20, x, 38, 1.2);
    }
}

void SuspenderPants(int) {
    Belly(-2, kWhite);
    OPoly(EllipseCut(-6, 6, 46, 40, 18, true), C(150, 100, 60));
    OLine(-26, -2, -20, 22, 4, C(220, 40, 40));
    OLine(20, -2, 14, 22, 4, C(220, 40, 40));
    // The two buttons use the same coordinates as the strap ends, below the trousers' top edge at
    // 18.
    OCircle(-20, 22, 2.5, kGold);
    OCircle(14, 22, 2.5, kGold);
}

void PrehistoricDress(int) {
    const int hide = C(240, 160, 60), spot = C(130, 80, 30);
    OPoly({-50, 8, -20, -10, 36, 0, 42, 40, 20, 36, 0, 46, -20, 38, -46, 44}, hide);
    OLine(-28, -4, -8, -30, 5, hide);
    Fill(spot);
    for (auto [x, y] : {std::pair{-34.0, 12.0}, {-14.0, 24.0}, {6.0, 8.0}, {26.0, 22.0}, {-24.0, 34.0}, {12.0, 34.0}})
        Ellipse(x, y, 4, 3);
}

void ElfCoat(int) {
    const int green = C(40, 170, 70);
    Belly(-4, green);
    OLine(-48, 40, 40, 40, 6, C(220, 40, 50));
    OLine(-40, -2, 32, -2, 5, C(220, 40, 50));
    OLine(-46, 22, 38, 22, 5, C(110, 70, 40));
    ORect(-2, 18, 10, 26, kGold);
    Buttons(4, 6, 34, 3, kGold);
}

// Ties a sprite name to its painter. The key does not always follow the function's name, as with
// sprite_pants_ghost and GhostPants, so search for both when renaming. The painters are local to
// this file, so a new one stays out of reach until it has a row here.
const std::vector<ArtRow> kBody = {
    {"sprite_vampire_dress", VampireDress},
    {"sprite_pumpkin_suit", PumpkinSuit},
    {"sprite_mummy_wrap", MummyWrap},
    {"sprite_squid_outfit", SquidOutfit},
    {"sprite_skarnel_wrap", SkarnelWrap},
    {"sprite_squid_hoodie", SquidHoodie},
    {"sprite_cardboard_pants", CardboardPants},
    {"sprite_sans_outfit", SansOutfit},
    {"sprite_dexter_outfit", DexterOutfit},
    {"sprite_vossel_outfit", VosselOutfit},
    {"sprite_hunter_outfit", HunterOutfit},
    {"sprite_cook_outfit", CookOutfit},
    {"sprite_sus_body", SusBody},
    {"sprite_indiana_jacket", IndianaJacket},
    {"sprite_shovel_armor", ShovelArmor},
    {"sprite_farm_dress", FarmDress},
    {"sprite_shark_costume", SharkCostume},
    {"sprite_kings_cloak", KingsCloak},
    {"sprite_bravo_fit", BravoFit},
    {"sprite_space_suit", SpaceSuit},
    {"sprite_spider_suit", SpiderSuit},
    {"sprite_santa_coat", SantaCoat},
    {"sprite_kimono", Kimono},
    {"sprite_duck_tire", DuckTire},
    {"sprite_minion", Minion},
    {"sprite_hotdog_suit", HotdogSuit},
    {"sprite_joker_jacket", JokerJacket},
    {"sprite_pemrick_dress", PemrickDress},
    {"sprite_red_kimono", RedKimono},
    {"sprite_diaper", Diaper},
    {"sprite_shell_pants", ShellPants},
    {"sprite_ballerina_skirt", BallerinaSkirt},
    {"sprite_lab_coat", LabCoat},
    {"sprite_spiky_pants", SpikyPants},
    {"sprite_speedos", Speedos},
    {"sprite_pants_ghost", GhostPants},
    {"sprite_jacket", Jacket},
    {"sprite_mankini", Mankini},
    {"sprite_leaf_pants", LeafPants},
    {"sprite_suspender_pants", SuspenderPants},
    {"sprite_prehistoric_dress", PrehistoricDress},
    {"sprite_elf_coat", ElfCoat},
};

}  // namespace

// Returns a reference to the table, with no copy. The vector is filled when the program starts, so
// another file's static initialiser must not count on it being ready.
const std::vector<ArtRow>& BodyArt() { return kBody; }

}  // namespace game::art
