// Head items: hats, helmets, hair and wigs, painted over the pig's head (a
// circle of radius 32 at (16, −12); its crown is at (16, −44)).
#include <cmath>

#include "economy/cosmetic_art.h"

namespace game::art {

namespace {

using eng::paint::C;

// Palette shared by the painters below. Helpers whose names start with O take their colour as an
// argument, while the plain ones use whatever the last Fill set, so a Fill must come before them.
// Y grows downward: −44 is the crown and 20 the chin of the head circle.
constexpr int kWhite = C(255, 255, 255), kBlack = C(40, 34, 42), kGold = C(255, 204, 48), kGoldDark = C(214, 150, 30);
constexpr int kRed = C(226, 52, 58), kRedDark = C(160, 30, 44);

// A dome on the crown: its base line at y, spanning 2 rx.
void Cap(double cx, double y, double rx, double ry, int color) { OPoly(Dome(cx, y, rx, ry), color); }

// The hair block goes first, then the fringe, whose triangles start at −40, two pixels inside the
// block's lower edge at −38, so no gap shows between them.
void FrankenHead(int) {
    const int hair = C(44, 58, 48);
    ORRect(-8, -64, 42, -38, 3, hair);
    // Runs for x = −8, 2, 12, 22 and 32; the last tooth ends at 42, flush with the block's right
    // edge.
    for (double x = -8; x < 40; x += 10) OTri(x, -40, x + 10, -40, x + 5, -31, hair);
    Fill(C(90, 110, 86));
    Rect(-6, -62, 40, -59);
    // A stitched scar across the forehead and a bolt at the temple.
    OLine(2, -50, 34, -50, 2.5, C(120, 190, 110));
    Fill(kLine);
    // Five stitches at x = 6 to 30, each reaching 4 above and 4 below the scar at y −50.
    for (double x = 6; x <= 30; x += 6) Line(x, -54, x, -46, 1.5);
    // The bolt's shaft straddles the head's left edge at x −16, and its end plate joins on at x
    // −24.
    ORect(-24, -24, -12, -16, C(170, 176, 186));
    ORect(-28, -26, -24, -14, C(120, 126, 138));
}

// Painted from back to front: the back lock, the cap, the peak, then the lock again and the sheen.
void VampireHair(int) {
    const int hair = C(34, 28, 44), sheen = C(110, 70, 140);
    OEllipse(-14, -20, 14, 20, hair);
    Cap(14, -30, 36, 24, hair);
    // The widow's peak points down the forehead.
    OTri(6, -34, 38, -34, 22, -22, hair);
    // The lock is painted again without its own edge, to cover the line the cap drew across it.
    // Without this the hair would look like two separate pieces.
    Fill(hair);
    Ellipse(-14, -20, 14, 20);
    Fill(sheen, 0.8);
    Line(0, -48, 24, -50, 3);
    Line(-10, -40, 2, -48, 2);
}

// The ribs come from nesting: a dark ellipse of half-width 10 under an orange one of 5 leaves a
// dark band about 5 wide on each side. Their heights, 17 and 16, stay below the body's 18, so the
// body's edge survives.
void PumpkinHat(int) {
    const int orange = C(255, 140, 30), dark = C(210, 96, 20);
    OEllipse(16, -42, 34, 18, orange);
    Fill(dark);
    Ellipse(16, -42, 10, 17);
    Fill(orange);
    Ellipse(16, -42, 5, 16);
    Fill(dark, 0.6);
    Ellipse(-6, -42, 5, 14);
    Ellipse(38, -42, 5, 14);
    // The stalk starts at −58, inside the body whose top is at −60, so its foot is joined to the
    // pumpkin.
    OLine(16, -58, 20, -68, 5, C(110, 84, 40));
    OEllipse(30, -64, 10, 5, C(110, 190, 60));
    Shine(4, -50, 8, 4);
}

// This mask replaces the whole head: radius 38 around (16, −14) covers the head circle of radius
// 32 on all sides, and a new face is painted on top.
void HeadMonster(int) {
    const int fur = C(150, 90, 200), spot = C(110, 60, 160);
    // The horns come before the fur so that the fur circle hides their flat bases.
    OTri(-10, -34, 0, -74, 8, -38, C(250, 238, 200));
    OTri(28, -38, 36, -76, 44, -32, C(250, 238, 200));
    OCircle(16, -14, 38, fur);
    Fill(spot);
    Circle(-6, -30, 6);
    Circle(40, -36, 5);
    Circle(-12, -6, 4);
    // The face goes over the spots, so a spot that reaches into it is cut off at its edge.
    Fill(C(255, 210, 230));
    Ellipse(26, -16, 22, 24);
    Shine(2, -38, 10, 5);
}

// The posts are painted first and run up to −64, behind the board whose lower edge is at −62, so
// the board hides their ends.
void HeadSpoiler(int) {
    const int red = C(230, 40, 40);
    OLine(0, -42, 0, -64, 4, C(60, 60, 70));
    OLine(30, -42, 30, -64, 4, C(60, 60, 70));
    OPoly({-22, -70, 50, -70, 54, -62, -26, -62}, red);
    Fill(C(255, 255, 255));
    Rect(-18, -68, 46, -66);
    // The end plates are centred on the board's lower corners, x −26 and 54, and must follow the
    // board to cover its slanted ends.
    OEllipse(-26, -66, 5, 9, C(40, 40, 50));
    OEllipse(54, -66, 5, 9, C(40, 40, 50));
}

// The dome spans x −22 to 54. The teeth start at its left end, with their bases at −31, one pixel
// above the dome's base line, so that shell and rim overlap.
void EggHat(int) {
    const int shell = C(252, 246, 232);
    std::vector<double> xy = Dome(16, -30, 38, 40);
    OPoly(xy, shell);
    // A zigzag rim where the shell broke.
    for (double x = -22; x < 52; x += 12) OTri(x, -31, x + 12, -31, x + 6, -22, shell);
    Fill(C(200, 170, 130));
    Circle(0, -54, 3);
    Circle(30, -60, 2.5);
    Circle(40, -44, 3);
    Circle(10, -40, 2);
    Shine(4, -56, 10, 6, 0.5);
}

// The dark visor sits right of the shell's centre, x −6 to 46 against −22 to 54, which leaves more
// of the shell showing at the back.
void SquidHelmet(int) {
    OCircle(16, -14, 38, C(230, 62, 110));
    OEllipse(20, -22, 26, 24, C(24, 24, 30));
    Fill(kWhite);
    Ring(20, -38, 7, 3);
    Shine(-2, -40, 8, 5, 0.3);
}

// The box is wider than the head, x −20 to 52 against −16 to 48, and ends at y 12, so the lowest 8
// pixels of the head stay in sight.
void CardboardHat(int) {
    const int box = C(206, 160, 104), dark = C(160, 116, 70);
    ORect(-20, -52, 52, 12, box);
    // Each flap hinges on a top corner of the box, (−20, −52) and (52, −52); move the box and
    // these points must move with it.
    OPoly({-20, -52, -34, -70, -26, -72, -14, -52}, dark);
    OPoly({52, -52, 64, -74, 70, -70, 58, -52}, dark);
    Fill(C(230, 210, 150));
    // The tape strip is centred on x 16, the middle of both box and head, and runs the full height
    // of the box.
    Rect(10, -52, 22, 12);
    Fill(dark);
    Line(-20, -40, 52, -40, 2);
    Fill(C(60, 60, 60));
    Line(-12, 0, -4, 0, 2);
}

// The face opening is built from three ellipses with one centre, each 2.5 smaller than the last:
// fur at 26, a dark line at 23.5 and skin at 21. Painted in another order, the larger ones would
// hide the smaller.
void SansHead(int) {
    const int hood = C(70, 120, 210), fur = C(240, 240, 250);
    OCircle(14, -14, 38, hood);
    Fill(C(50, 96, 180));
    Ellipse(-12, -6, 8, 14);
    OEllipse(25, -17, 26, 24, fur);
    Fill(kLine);
    Ellipse(25, -17, 23.5, 21.5);
    Fill(C(255, 163, 184));
    Ellipse(25, -17, 21, 19);
    // Both cords start near the chin at y 20 and hang below the head.
    OLine(-2, 18, 0, 34, 2, fur);
    OLine(8, 20, 10, 36, 2, fur);
}

// The cans stand 40 to either side of the hat's centre: their middles are at x −24 and 56, around
// 16.
void BeerHat(int) {
    const int hat = C(255, 206, 40);
    Cap(16, -36, 34, 24, hat);
    OEllipse(16, -36, 38, 6, C(230, 170, 20));
    ORRect(-32, -64, -16, -34, 3, C(220, 40, 40));
    ORRect(48, -64, 64, -34, 3, C(200, 210, 220));
    Fill(kWhite);
    Rect(-32, -54, -16, -50);
    Fill(C(120, 130, 140));
    Rect(48, -54, 64, -50);
    // The straws start at the bottom middle of each can and end at y 4 on the face. They are
    // painted last so that they run in front of hat and head.
    OLine(-24, -34, 10, 4, 2.5, C(255, 255, 255));
    OLine(56, -34, 36, 4, 2.5, C(255, 255, 255));
    Shine(6, -52, 8, 4);
}

// The tail goes first: its tip at x −12 lies 2 pixels inside the body, whose left end is −14, so
// the body covers the joint.
void FishHat(int) {
    const int body = C(255, 150, 60), fin = C(80, 160, 220);
    OTri(-30, -66, -30, -40, -12, -53, fin);
    OEllipse(18, -54, 32, 14, body);
    Fill(C(255, 200, 120));
    Ellipse(18, -48, 24, 6);
    Fill(fin);
    // The fin's base at −66 is just inside the back of the fish, whose top is at −68, so fin and
    // body touch.
    Tri(10, -66, 24, -66, 16, -76);
    Fill(kWhite);
    Circle(38, -58, 5);
    Fill(kBlack);
    // The pupil sits one pixel right of the eye's centre, which makes the fish look forward.
    Circle(39, -58, 2.5);
    Fill(C(210, 90, 30));
    Line(0, -62, 4, -46, 2);
    Line(10, -64, 14, -45, 2);
}

// Three puffs and a band are painted with edges, then joined into one shape by the plain circles
// at the end.
void CookHat(int) {
    OCircle(0, -76, 16, kWhite);
    OCircle(32, -76, 16, kWhite);
    OCircle(16, -86, 18, kWhite);
    ORect(-6, -72, 38, -38, kWhite);
    Fill(C(220, 224, 232));
    Rect(-6, -48, 38, -44);
    // The puffs are filled again with radii 2 smaller, 14 for 16 and 16 for 18. That wipes the
    // band's top edge at −72 and the lines where the puffs cross, yet keeps the outer edge.
    Fill(kWhite);
    Circle(0, -76, 14);
    Circle(32, -76, 14);
    Circle(16, -86, 16);
    Shine(10, -90, 6, 3, 0.5);
}

void DexterWig(int) {
    const int orange = C(240, 120, 40);
    Cap(16, -34, 36, 18, orange);
    // The fringe has the cap's width, x −20 to 52, and starts 2 above its base line, so the two
    // pieces overlap.
    OPoly({-20, -36, 52, -36, 50, -28, -18, -28}, orange);
    Fill(C(200, 90, 30));
    Line(-16, -32, 48, -32, 2);
    Shine(6, -46, 10, 3);
}

// The order matters: back lock, cap, lock again to hide the cap's edge, curls, then the headband
// over the tops of the curls.
void HunterWig(int) {
    const int hair = C(90, 58, 40), band = C(200, 40, 40);
    OEllipse(-16, -14, 15, 30, hair);
    Cap(14, -34, 36, 16, hair);
    Fill(hair);
    Ellipse(-16, -14, 15, 30);
    // Five curls from x 8 to 44. A step of 9 with radius 5 makes neighbours overlap by 1, leaving
    // no gaps.
    for (double x = 8; x <= 44; x += 9) OCircle(x, -36, 5, hair);
    OLine(-18, -42, 48, -44, 5, band);
    OTri(-26, -44, -42, -30, -32, -24, band);
    Fill(C(130, 90, 60));
    Line(-20, -24, -22, 10, 2);
    Line(-12, -26, -12, 8, 2);
}

// The quiff is a wide ellipse with a small circle as its front curl.
void VosselHair(int) {
    const int blond = C(250, 214, 110), dark = C(214, 170, 70);
    Cap(12, -34, 34, 18, blond);
    OEllipse(28, -52, 24, 11, blond);
    OCircle(48, -50, 9, blond);
    // Filling the ellipse once more removes the part of the curl's edge that lies inside it, so
    // the two read as one lock.
    Fill(blond);
    Ellipse(28, -52, 24, 11);
    Fill(dark);
    Line(10, -52, 44, -56, 2);
    Line(2, -44, 30, -48, 2);
}

// The brim is painted before the crown, which therefore stands in front of it. The band takes the
// crown's full width, x −10 to 42, which is 16 plus or minus its rx of 26.
void IndianaHat(int) {
    const int felt = C(150, 100, 60), band = C(70, 44, 30);
    OEllipse(16, -40, 44, 9, felt);
    Cap(16, -42, 26, 24, felt);
    Fill(band);
    Rect(-10, -48, 42, -42);
    Fill(C(120, 78, 46));
    Tri(10, -66, 22, -66, 16, -58);
    Shine(4, -58, 6, 3);
}

// Built like IndianaHat, with a wider brim and a narrower crown; the band again follows the
// crown's width, 16 plus or minus 24.
void FarmHat(int) {
    const int straw = C(240, 210, 120), weave = C(206, 170, 80);
    OEllipse(16, -40, 52, 11, straw);
    Cap(16, -42, 24, 20, straw);
    Fill(C(220, 60, 50));
    Rect(-8, -48, 40, -42);
    Fill(weave);
    // Twelve slanted strokes from x −30 to 58 stay within the brim, which spans −36 to 68.
    for (double x = -30; x <= 62; x += 8) Line(x, -44, x + 3, -34, 1.5);
}

// The one animated head item here: the lamp alternates red on even frames and blue on odd ones,
// while the beam has four positions. The frame must not be negative, since its remainder indexes
// the sweep table.
void PoliceSiren(int frame) {
    const int red = C(240, 50, 50), blue = C(60, 120, 250);
    ORect(-2, -46, 34, -36, C(70, 70, 80));
    OPoly(Dome(16, -46, 14, 18), frame % 2 == 0 ? red : blue);
    Fill(kWhite, 0.7);
    Ellipse(12, -56, 3, 5);
    // The beam sweeps round: one side lit at a time.
    const double sweep[4] = {-1, -0.4, 0.4, 1};
    Fill(frame % 2 == 0 ? C(255, 190, 190) : C(190, 210, 255), 0.45);
    // With a reach of 56 from the lamp at x 16, frames 0 to 3 put the beam's far edge at −40,
    // −6.4, 38.4 and 72, so it passes from left to right.
    const double s = sweep[frame % 4];
    Tri(16, -54, 16 + 56 * s, -72, 16 + 56 * s, -48);
    Fill(kWhite);
}

// The horns come first so the dome overlaps their roots. Rim, nose guard and cheek plate follow,
// each hiding the lower edge of the steel above it.
void ShovelHelmet(int) {
    const int steel = C(80, 150, 230), dark = C(40, 90, 170);
    OTri(-8, -56, -26, -84, -2, -64, C(250, 220, 90));
    OTri(40, -56, 58, -84, 34, -64, C(250, 220, 90));
    Cap(16, -40, 36, 28, steel);
    ORect(-20, -42, 52, -36, dark);
    ORect(18, -36, 26, -18, dark);
    OPoly({-22, -36, -4, -36, -6, 10, -22, 4}, steel);
    Shine(2, -60, 10, 4);
}

// The velvet has to be painted before the gold: its top is at −72 and the notches between the
// points dip to about −60, so it shows through them.
void KingsCrown2(int) {
    const int velvet = C(170, 30, 60);
    Cap(16, -44, 26, 28, velvet);
    OPoly({-16, -40, -20, -72, -6, -58, 6, -80, 16, -60, 26, -80, 38, -58, 52, -72, 48, -40}, kGold);
    // The base band covers the lower edge of the gold at −40; the gems come later, so they lie on
    // top of the gold.
    ORect(-18, -46, 50, -38, kGoldDark);
    OCircle(16, -50, 5, C(60, 200, 120));
    OCircle(-2, -50, 3.5, C(70, 120, 240));
    OCircle(34, -50, 3.5, C(70, 120, 240));
    OCircle(16, -84, 4, kWhite);
}

void BravoHair(int) {
    const int hair = C(30, 30, 40), sheen = C(90, 100, 140);
    Cap(12, -34, 34, 16, hair);
    OEllipse(10, -58, 22, 18, hair);
    OCircle(26, -72, 20, hair);
    OCircle(44, -62, 14, hair);
    // The two larger masses are filled again to hide the edges inside the hair. The third, at x
    // 44, is not, so it keeps its outline where it sticks out beyond x 46.
    Fill(hair);
    Ellipse(10, -58, 22, 18);
    Circle(26, -72, 20);
    Fill(sheen);
    Line(16, -84, 36, -82, 3);
    Line(12, -70, 30, -76, 2.5);
}

// The glass is a circle of radius 44, which leaves at least 10 pixels around the head. The collar
// is painted first so that the glass lies over it.
void SpaceHelmet(int) {
    OEllipse(16, 24, 32, 7, C(230, 234, 240));
    // The low opacity of 0.35 keeps the face visible through the glass.
    Fill(C(180, 220, 255), 0.35);
    Circle(16, -14, 44);
    Fill(kLine);
    Ring(16, -14, 44, 3);
    Fill(kWhite);
    Ring(16, -14, 41, 2);
    // The aerial starts about 42.5 from the glass's centre, just inside its rim, so it looks fixed
    // to it.
    OLine(44, -46, 56, -70, 3, C(200, 200, 210));
    OCircle(56, -72, 5, C(255, 80, 80));
    Shine(-4, -42, 14, 8, 0.6);
}

void IndianBand(int) {
    const int band = C(230, 80, 40);
    OPoly({-16, -42, -30, -84, -20, -94, -8, -46}, kWhite);
    Fill(C(200, 60, 40));
    Poly({-26, -80, -20, -94, -17, -84});
    Fill(C(180, 180, 190));
    Line(-12, -44, -22, -88, 1.5);
    OLine(-18, -38, 50, -40, 6, band);
    Fill(C(255, 220, 80));
    // Six teeth, each starting where the last one ended, form an unbroken zigzag from x −12 to 48
    // along the band.
    for (double x = -12; x <= 44; x += 10) Tri(x, -40, x + 5, -36, x + 10, -40);
}

void KingsCrown(int) {
    OPoly({-4, -38, -8, -64, 6, -52, 16, -68, 26, -52, 40, -64, 36, -38}, kGold);
    Fill(kGoldDark);
    Rect(-4, -44, 36, -38);
    OCircle(16, -46, 3.5, C(230, 40, 60));
    // Each ball is centred 2 above a point of the crown, as −66 is over −64, and its radius of 3
    // hides the sharp tip.
    OCircle(-8, -66, 3, kGold);
    OCircle(16, -70, 3, kGold);
    OCircle(40, -66, 3, kGold);
}

void HoboHat(int) {
    const int felt = C(110, 90, 80), patch = C(150, 190, 120);
    OEllipse(16, -40, 40, 8, felt);
    // The crown's right corner is 4 higher than its left one, which gives the hat its crooked
    // look.
    OPoly({-8, -42, -4, -76, 36, -80, 42, -42}, felt);
    ORect(4, -70, 18, -56, patch);
    Fill(kLine);
    Line(4, -63, 18, -63, 1);
    OCircle(40, -50, 5, C(250, 120, 160));
}

void Hardhat(int) {
    const int yellow = C(255, 200, 0);
    OEllipse(16, -38, 42, 7, yellow);
    Cap(16, -38, 32, 26, yellow);
    Fill(C(230, 160, 0));
    Rect(12, -64, 20, -40);
    Shine(2, -56, 8, 4);
}

// The rim follows the dome here and so lies over its base line, whereas in Hardhat the brim goes
// first and the dome covers it.
void MilitaryHelmet(int) {
    const int green = C(100, 120, 70), dark = C(70, 86, 50);
    Cap(16, -36, 38, 30, green);
    OEllipse(16, -36, 40, 6, dark);
    Fill(dark);
    Circle(2, -52, 5);
    Circle(30, -58, 6);
    Circle(20, -44, 4);
    Fill(C(160, 150, 100));
    Circle(40, -46, 4);
    Circle(-4, -42, 3);
}

void PoliceHat(int) {
    const int navy = C(40, 50, 110);
    OPoly({-14, -42, -18, -62, 50, -66, 46, -42}, navy);
    OEllipse(36, -40, 20, 5, C(20, 20, 30));
    // The last argument turns the star by a quarter turn, in radians; WizardHat leaves it out and
    // gets the default angle.
    StarAt(16, -54, 7, 3.5, 5, kGold, -eng::paint::kPi / 2);
    Fill(kWhite, 0.5);
    Line(-14, -46, 46, -46, 2);
}

// The cylinder ends at −40, the middle line of the brim, and is painted after it, so the front
// half of the brim stays visible.
void TopHat(int) {
    OEllipse(16, -40, 36, 7, kBlack);
    ORect(-8, -96, 40, -40, kBlack);
    Fill(C(200, 40, 50));
    Rect(-8, -54, 40, -46);
    Fill(C(80, 70, 90));
    Line(-4, -92, -4, -56, 2);
}

void WizardHat(int) {
    const int blue = C(60, 70, 200);
    OEllipse(16, -40, 40, 8, blue);
    OPoly({-14, -42, 46, -42, 22, -96}, blue);
    // The bent tip shares the corner (22, −96) with the cone, which keeps the two polygons joined.
    OPoly({22, -96, 30, -88, 50, -100, 40, -104}, blue);
    StarAt(10, -58, 6, 2.5, 5, kGold);
    StarAt(28, -72, 4, 2, 5, kGold);
    Fill(kGold);
    Circle(22, -52, 4);
    // A crescent moon: a circle in the hat's own blue, shifted by (2, −1), bites into the gold
    // one. The blue spills past the gold on the right, unseen because it matches the felt.
    Fill(blue);
    Circle(24, -53, 3.5);
}

void PropellerHat(int) {
    Cap(16, -36, 30, 22, C(240, 60, 60));
    Fill(C(60, 130, 240));
    // The two coloured panels share the seam at x 16 from −58 to −36; the red of the cap remains
    // visible outside them.
    Poly({16, -58, 16, -36, 40, -36, 38, -46});
    Fill(C(255, 210, 40));
    Poly({16, -58, 16, -36, -8, -36, -6, -46});
    OLine(16, -58, 16, -66, 3, C(80, 80, 90));
    OEllipse(0, -68, 16, 3, C(250, 230, 80));
    OEllipse(32, -68, 16, 3, C(100, 200, 120));
    // The blades meet at x 16, where each ellipse ends, so the hub has to come last to cover the
    // joint.
    OCircle(16, -68, 3, C(240, 60, 60));
}

void PrisonHat(int) {
    const std::vector<double> dome = Dome(16, -38, 28, 16);
    OPoly(dome, kWhite);
    Fill(kBlack);
    // The stripes get shorter towards the top, 52, 40 and then 16 wide, to follow the narrowing
    // dome.
    Rect(-10, -46, 42, -41);
    Rect(-4, -52, 36, -49);
    Rect(8, -54, 24, -53);
    OEllipse(16, -38, 30, 4, kBlack);
}

void RickWig(int) {
    const int blue = C(170, 220, 240), dark = C(110, 170, 200);
    Cap(14, -34, 34, 14, blue);
    // The bases of the upper four spikes overlap, −20 to 4, −2 to 22, 18 to 40 and 34 to 50, so no
    // gap opens along the cap.
    OTri(-20, -38, -10, -80, 4, -44, blue);
    OTri(-2, -44, 10, -86, 22, -46, blue);
    OTri(18, -46, 32, -84, 40, -44, blue);
    OTri(34, -42, 56, -70, 50, -34, blue);
    OTri(-24, -30, -46, -50, -16, -42, blue);
    Fill(dark);
    Line(10, -80, 14, -50, 2);
    Line(30, -80, 32, -50, 2);
}

// Uses the same layering as HunterWig, with the band painted over the curls.
void RamboWig(int) {
    const int hair = C(30, 26, 30);
    OEllipse(-18, -10, 15, 32, hair);
    Cap(14, -36, 36, 16, hair);
    Fill(hair);
    Ellipse(-18, -10, 15, 32);
    for (double x = 10; x <= 44; x += 9) OCircle(x, -38, 4.5, hair);
    OLine(-20, -42, 50, -42, 6, C(220, 30, 40));
    // Both loose ends of the band leave from one point, (−24, −40), which serves as the knot.
    OLine(-24, -40, -42, -18, 4, C(220, 30, 40));
    OLine(-24, -40, -36, -12, 4, C(220, 30, 40));
}

void Afro(int) {
    const int hair = C(80, 50, 36), light = C(120, 80, 56);
    OCircle(10, -60, 38, hair);
    Fill(light);
    // Nine highlights, 40 degrees apart, on a circle of radius 27 around the hair's centre. The
    // sine is subtracted because y grows downward: 40 degrees gives about (30.7, −77.4). With a
    // dot radius of 4 they reach 31, well inside the hair's 38.
    for (double a = 0; a < 360; a += 40) {
        const double r = a * eng::paint::kPi / 180;
        Circle(10 + 27 * std::cos(r), -60 - 27 * std::sin(r), 4);
    }
    Circle(10, -74, 5);
    Circle(-4, -58, 4);
}

void PirateHat(int) {
    OPoly({-30, -40, -18, -76, 16, -60, 50, -76, 62, -40}, kBlack);
    OLine(-30, -41, 62, -41, 3, kGold);
    OCircle(16, -56, 7, kWhite);
    Fill(kBlack);
    Circle(13, -57, 1.5);
    Circle(19, -57, 1.5);
    Fill(kWhite);
    // The two bones cross at (16, −43), centred under the skull, whose lower edge is at −49.
    Line(6, -46, 26, -40, 2.5);
    Line(6, -40, 26, -46, 2.5);
}

void SlickWig(int) {
    const int green = C(60, 170, 70), dark = C(30, 110, 50);
    OEllipse(-20, -26, 18, 14, green);
    Cap(12, -32, 38, 20, green);
    // The back tuft is filled again before the strands, because the strands run from it across the
    // cap and would otherwise be painted over.
    Fill(green);
    Ellipse(-20, -26, 18, 14);
    Fill(dark);
    Line(-30, -30, 40, -46, 2);
    Line(-26, -24, 30, -40, 2);
    Line(-34, -28, -22, -42, 2);
}

void Buns(int) {
    const int hair = C(120, 74, 40);
    Cap(14, -34, 34, 16, hair);
    OCircle(-20, -30, 13, hair);
    OCircle(50, -34, 11, hair);
    Fill(C(160, 110, 70));
    // The rings are about half as wide as their buns and share their centres, so they read as
    // coiled hair.
    Ring(-20, -30, 7, 2);
    Ring(50, -34, 6, 2);
}

void Horns(int) {
    const int red = C(210, 40, 40);
    OPoly({-2, -40, -14, -60, -10, -76, -2, -54, 8, -42}, red);
    OPoly({28, -42, 36, -56, 46, -74, 48, -58, 40, -40}, red);
    Fill(C(255, 120, 110));
    Line(-8, -50, -10, -66, 2);
    Line(40, -52, 44, -66, 2);
}

void KnightHelmet(int) {
    const int steel = C(190, 198, 210), dark = C(120, 128, 140);
    // The plume goes first and its lower end passes behind the steel dome.
    OPoly({-6, -66, 0, -94, 22, -100, 36, -90, 28, -62}, C(220, 40, 50));
    Cap(16, -40, 38, 30, steel);
    ORect(-22, -44, 54, -38, dark);
    OPoly({-22, -40, -4, -40, -8, 12, -24, 6}, steel);
    Fill(dark);
    // Five breathing holes, from y −30 to 2, all on the cheek plate, which reaches from −40 down
    // to about 12.
    for (double y = -30; y < 4; y += 8) Circle(-14, y, 1.8);
    Shine(2, -60, 10, 5);
}

void AsianHat(int) {
    const int straw = C(236, 206, 130);
    OPoly({-44, -38, 76, -38, 16, -76}, straw);
    Fill(C(200, 160, 80));
    // Seven ribs fan out from just below the tip, their feet 18 apart. The outer ones land at x
    // −38 and 70, inside the cone, which is about 57 wide to each side at that height.
    for (int i = -3; i <= 3; ++i) Line(16, -74, 16 + i * 18, -40, 1.5);
    Fill(kRedDark);
    Line(-2, -38, 8, 8, 1.5);
}

void PemrickHair(int) {
    const int pink = C(250, 130, 190), dark = C(210, 80, 150);
    // The long lock reaches y 30, below the chin, and is filled again after the cap so that no
    // edge cuts through it.
    OEllipse(-14, -6, 20, 36, pink);
    Cap(16, -34, 36, 22, pink);
    Fill(pink);
    Ellipse(-14, -6, 20, 36);
    for (double x = 14; x <= 48; x += 8) OCircle(x, -38, 5.5, pink);
    Fill(dark);
    Line(-24, -16, -26, 22, 2);
    Line(-12, -20, -12, 24, 2);
    OCircle(48, -50, 5, C(255, 240, 90));
}

void MickeyEars(int) {
    OLine(-14, -40, 46, -42, 4, kBlack);
    OCircle(-12, -58, 16, kBlack);
    OCircle(44, -60, 16, kBlack);
    Fill(C(90, 80, 100));
    // Both highlights are shifted by (−4, −4) from their ear's centre, so the light seems to come
    // from one side.
    Circle(-16, -62, 5);
    Circle(40, -64, 5);
}

void NurseHat(int) {
    // The cross is two outlined bars, and the second draws its edge across the first.
    OPoly({-4, -42, 0, -62, 32, -62, 36, -42}, kWhite);
    ORect(11, -58, 21, -46, C(230, 40, 50));
    ORect(8, -55, 24, -49, C(230, 40, 50));
    Fill(C(230, 40, 50));
    // Each bar is filled again one pixel smaller on every side, which removes the crossing lines
    // but leaves the outline of the cross.
    Rect(12, -57, 20, -47);
    Rect(9, -54, 23, -50);
}

void WarmHat(int) {
    const int red = C(220, 50, 60), white = C(250, 246, 240);
    OPoly({-24, -36, -28, -6, -14, -4, -10, -36}, red);
    Cap(16, -34, 38, 30, red);
    // The trim covers both the cap's base line and the top of the ear flap, so it has to follow
    // them.
    OLine(-22, -36, 54, -36, 7, white);
    Fill(white);
    for (double x = -10; x < 46; x += 12) Circle(x, -50, 3);
    OCircle(16, -68, 9, white);
    OLine(-20, -6, -24, 14, 2, white);
}

void TrooperHelmet(int) {
    const int white = C(246, 248, 252), dark = C(40, 44, 56);
    OEllipse(-12, -18, 13, 24, white);
    Cap(16, -40, 38, 30, white);
    ORect(-22, -44, 54, -38, dark);
    // The side of the helmet is filled again after the rim, so it lies in front of the rim's left
    // end; the vents come after that or they would be lost.
    Fill(white);
    Ellipse(-12, -18, 13, 24);
    Fill(dark);
    Line(-16, -24, -14, 0, 2);
    Line(-9, -26, -8, 2, 2);
    Fill(C(120, 140, 180));
    Rect(-2, -62, 30, -58);
    Shine(2, -60, 10, 5, 0.5);
}

void MargeHair(int) {
    const int blue = C(60, 110, 230), dark = C(40, 80, 190);
    OEllipse(14, -78, 28, 46, blue);
    Cap(14, -36, 34, 16, blue);
    Fill(dark);
    // Five rows of waves, from y −120 to −64. The right stroke of each row slants the other way
    // from the left one, to suggest curls.
    for (double y = -120; y < -50; y += 14) {
        Line(0, y, 8, y + 6, 2);
        Line(18, y + 4, 28, y - 2, 2);
    }
    Shine(4, -110, 6, 10, 0.3);
}

void HatWig(int) {
    const int wig = C(246, 242, 236), shade = C(206, 200, 196);
    Cap(16, -36, 34, 20, wig);
    // Five rows, the last exactly at y 10, in two columns. The second column hangs 5 lower, and a
    // step of 11 with radii of 8 and 7 makes each curl overlap the one above.
    for (double y = -34; y <= 10; y += 11) {
        OCircle(-24, y, 8, wig);
        OCircle(-12, y + 5, 7, wig);
    }
    OCircle(-2, -54, 9, wig);
    OCircle(20, -58, 9, wig);
    OCircle(40, -50, 8, wig);
    Fill(shade);
    Ring(-24, -12, 4, 1.5);
    Ring(-12, 6, 3.5, 1.5);
    Fill(kBlack);
    Line(-30, 16, -30, 28, 3);
}

void SkyrimHelmet(int) {
    const int iron = C(150, 150, 156), horn = C(236, 222, 190);
    // Both horns are painted before the dome, so it covers their roots.
    OPoly({-12, -50, -36, -60, -46, -84, -34, -70, -14, -60}, horn);
    OPoly({44, -50, 66, -60, 76, -84, 64, -70, 44, -60}, horn);
    Cap(16, -38, 36, 28, iron);
    ORect(-20, -42, 52, -36, C(100, 100, 108));
    Fill(C(110, 110, 116));
    // Five rivets from x −12 to 44, placed at −39, the middle of the rim that spans −42 to −36.
    for (double x = -12; x <= 44; x += 14) Circle(x, -39, 1.8);
    ORect(18, -36, 24, -22, C(100, 100, 108));
}

void AviatorHat(int) {
    const int leather = C(140, 90, 50), lens = C(120, 200, 230);
    Cap(14, -32, 36, 28, leather);
    OPoly({-22, -34, -4, -34, -6, 4, -20, 2}, leather);
    Fill(C(110, 70, 40));
    Line(-18, -10, -10, 12, 2.5);
    // The strap goes under the lenses, so it must be painted before them.
    OLine(-10, -50, 46, -52, 4, C(90, 60, 40));
    OCircle(8, -52, 8, lens);
    OCircle(30, -53, 8, lens);
    Shine(6, -55, 3, 2, 0.6);
    Shine(28, -56, 3, 2, 0.6);
}

void GradCap(int) {
    ORect(0, -48, 32, -38, kBlack);
    // The board comes after the skullcap, hiding its top edge.
    OPoly({-22, -54, 16, -66, 56, -54, 16, -44}, kBlack);
    OCircle(16, -55, 3, kGold);
    // The cord is a chain of pieces with shared ends: button (16, −55), board edge (48, −50), then
    // down to (50, −34), where the tassel hangs.
    OLine(16, -55, 48, -50, 1.5, kGold);
    OLine(48, -50, 50, -34, 1.5, kGold);
    OEllipse(50, -32, 3, 6, kGold);
}

void MarioHat(int) {
    const int red = C(230, 40, 40);
    Cap(12, -34, 34, 22, red);
    OEllipse(44, -36, 16, 5, C(190, 20, 30));
    OCircle(12, -46, 9, kWhite);
    Fill(red);
    // Five corners trace a letter M with a closed foot, small enough to fit the white disc of
    // radius 9.
    Poly({7, -42, 7, -50, 12, -46, 17, -50, 17, -42});
}

void Antlers(int) {
    const int horn = C(150, 100, 60);
    // Draws one antler per side, mirrored around x 16: the roots are at 0 and 32, and dir flips
    // every sideways offset. The main beam ends at x −10 on the left and 42 on the right.
    for (double s : {-1.0, 1.0}) {
        const double bx = s < 0 ? 0 : 32, dir = s;
        OLine(bx, -40, bx + 10 * dir, -74, 5, horn);
        OLine(bx + 6 * dir, -60, bx + 24 * dir, -70, 4, horn);
        OLine(bx + 9 * dir, -70, bx + 2 * dir, -88, 4, horn);
        OLine(bx + 10 * dir, -74, bx + 22 * dir, -90, 4, horn);
    }
    // The headband is painted after both antlers so that it covers their roots.
    OLine(-4, -40, 36, -40, 3, C(200, 50, 50));
}

// The three spikes come before the cap, which hides where they join the head.
void SonicWig(int) {
    const int blue = C(30, 90, 230), dark = C(20, 60, 170);
    OPoly({-4, -54, -62, -66, -16, -36}, blue);
    OPoly({-8, -40, -70, -32, -14, -20}, blue);
    OPoly({-12, -26, -60, 6, -6, -6}, blue);
    Cap(14, -34, 36, 22, blue);
    Fill(dark);
    Line(-30, -52, -10, -44, 2);
    Line(-36, -30, -12, -30, 2);
}

void SantaHat(int) {
    const int red = C(220, 30, 40);
    OPoly({-16, -40, 48, -40, 20, -82, -6, -80, -28, -62}, red);
    OCircle(-28, -58, 8, kWhite);
    // The fur trim, y −46 to −34, covers the felt's straight lower edge at −40.
    ORRect(-20, -46, 52, -34, 6, kWhite);
    Shine(14, -70, 6, 3);
}

void ElfHat(int) {
    const int green = C(40, 170, 70);
    OPoly({-14, -40, 46, -40, -34, -90}, green);
    OLine(-14, -40, 46, -40, 6, C(220, 40, 50));
    // The bell is centred within 3 pixels of the hat's tip at (−34, −90), so its radius of 5 hides
    // the point.
    OCircle(-36, -92, 5, kGold);
    Fill(C(30, 130, 50));
    Line(4, -56, 26, -44, 2);
}

// Pairs a sprite name with its painter. Names and functions don't always match, as sprite_helmet
// is KnightHelmet and sprite_wig is HatWig, so look items up here. The siren's 4 is its frame
// count and has to agree with the length of its sweep table.
const std::vector<ArtRow> kHeads = {
    {"sprite_franken_head", FrankenHead},
    {"sprite_vampire_hair", VampireHair},
    {"sprite_pumpkin_hat", PumpkinHat},
    {"sprite_head_monster", HeadMonster},
    {"sprite_head_spoiler", HeadSpoiler},
    {"sprite_egg_hat", EggHat},
    {"sprite_squid_guard_helmet", SquidHelmet},
    {"sprite_cardboard_hat", CardboardHat},
    {"sprite_sans_head", SansHead},
    {"sprite_beer_hat", BeerHat},
    {"sprite_fish_hat", FishHat},
    {"sprite_cook_hat", CookHat},
    {"sprite_dexter_wig", DexterWig},
    {"sprite_hunter_wig", HunterWig},
    {"sprite_vossel_hair", VosselHair},
    {"sprite_indiana_hat", IndianaHat},
    {"sprite_farm_hat", FarmHat},
    {"sprite_police_siren", PoliceSiren, 4},
    {"sprite_shovel_helmet", ShovelHelmet},
    {"sprite_kings_crown_2", KingsCrown2},
    {"sprite_bravo_hair", BravoHair},
    {"sprite_space_helmet", SpaceHelmet},
    {"sprite_indian_band", IndianBand},
    {"sprite_kings_crown", KingsCrown},
    {"sprite_hobo_hat", HoboHat},
    {"sprite_hardhat", Hardhat},
    {"sprite_military_helmet", MilitaryHelmet},
    {"sprite_police_hat", PoliceHat},
    {"sprite_tophat", TopHat},
    {"sprite_wizzards_hat", WizardHat},
    {"sprite_propeller_hat", PropellerHat},
    {"sprite_prison_hat", PrisonHat},
    {"sprite_rick_wig", RickWig},
    {"sprite_rambo_wig", RamboWig},
    {"sprite_afro", Afro},
    {"sprite_pirate_hat", PirateHat},
    {"sprite_slick_wig", SlickWig},
    {"sprite_buns", Buns},
    {"sprite_horns", Horns},
    {"sprite_helmet", KnightHelmet},
    {"sprite_asian_hat", AsianHat},
    {"sprite_pemrick_hair", PemrickHair},
    {"sprite_mickey_ears", MickeyEars},
    {"sprite_nurse_hat", NurseHat},
    {"sprite_warm_hat", WarmHat},
    {"sprite_trooper_helmet", TrooperHelmet},
    {"sprite_marge_hair", MargeHair},
    {"sprite_wig", HatWig},
    {"sprite_skyrim_helmet", SkyrimHelmet},
    {"sprite_aviator_hat", AviatorHat},
    {"sprite_grad_cap", GradCap},
    {"sprite_mario_hat", MarioHat},
    {"sprite_antlers", Antlers},
    {"sprite_sonic_wig", SonicWig},
    {"sprite_santa_hat", SantaHat},
    {"sprite_elf_hat", ElfHat},
};

}  // namespace

// Hands out a reference to the table, with no copy. The table is filled during start-up, so code
// that runs in another file's static initialiser must not rely on it.
const std::vector<ArtRow>& HeadArt() { return kHeads; }

}  // namespace game::art
