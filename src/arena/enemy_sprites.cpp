// Enemy art, painted from plain shapes: flat colours under a dark rim, every
// kind facing right (the facing flips the drawing), the body point at the
// sprite's origin and the feet the kind's body height below it.
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "arena/enemy.h"
#include "engine/draw.h"
#include "engine/paint.h"

namespace game {

namespace {

using namespace eng::paint;
namespace d = eng::draw;

constexpr int kWhite = C(255, 255, 255);
constexpr int kEyeDark = C(30, 24, 30);
constexpr int kDirt = C(122, 86, 56);
constexpr int kDirtDark = C(92, 62, 42);

// Set by EnemySpritesInit and tested by EnemySprite, so the art is registered once, whichever of
// the two is called first.
bool g_ready = false;

// The point (ox, oy) is the origin inside a canvas of w by h pixels, and paint receives the number
// of the frame to draw.
void Add(const std::string& name, int w, int h, double ox, double oy, int frames, std::function<void(int)> paint) {
    eng::SpriteProvide(name, w, h, ox, oy, frames, std::move(paint));  // someone else's art wins
}

// Enemy shapes sit under a 2 px rim (polygons 2.5) unless a call says otherwise.
void Ell(double cx, double cy, double rx, double ry, int c, double rim = 2) { RimEllipse(cx, cy, rx, ry, c, rim); }
void Circ(double cx, double cy, double r, int c, double rim = 2) { RimEllipse(cx, cy, r, r, c, rim); }
void RRect(double x1, double y1, double x2, double y2, double r, int c, double rim = 2) {
    RimRoundRect(x1, y1, x2, y2, r, c, rim);
}
void Poly(const std::vector<double>& xy, int c, double rim = 2.5) { StrokedPolygon(xy, c, rim); }

// Has no rim of its own. Where one is wanted the caller first paints a larger triangle in kRim and
// then this one inside it. The fill colour stays set afterwards.
void Tri(double x1, double y1, double x2, double y2, double x3, double y3, int c) {
    Fill(c);
    d::Triangle(x1, y1, x2, y2, x3, y3);
}

// Walk cycle of four frames: leg swing and body bob.
double Swing(int f) { return std::sin(f * kPi / 2) * 7; }
// Y grows downwards, so -2 lifts the body. Over frames 0 to 3 Swing gives 0, 7, 0 and -7, so the
// body is raised just when the legs are furthest apart.
double Bob(int f) { return (f % 2) ? -2 : 0; }

// A dead eye is a cross of two lines, and lookX plays no part in it. A living eye gets a pupil
// shifted by lookX towards the right, the way the art faces. Either way the dark fill stays set,
// so callers choose a colour again before their next plain shape.
void Eye(double x, double y, double r, double lookX = 1.5, bool dead = false) {
    if (dead) {
        Fill(kEyeDark);
        d::Line(x - r, y - r, x + r, y + r, 3);
        d::Line(x - r, y + r, x + r, y - r, 3);
        return;
    }
    Circ(x, y, r, kWhite, 1.5);
    Fill(kEyeDark);
    d::Circle(x + lookX, y + 0.5, r * 0.45);
}

// ---- Zombies: green pigs in four outfits ----

struct ZombieLook {
    // The function called ZombieLook in enemy_setup.cpp does not clash with this type, because
    // both sit in unnamed namespaces of their own files.
    int skin, skinDark, shirt, shirtDark, pants, shoes;
    int kind;  // 0 basic, 1 hobo, 2 police, 3 dude, 4 bomber, 5 headless
};

// Each row's position equals its kind, and EnemySpritesInit relies on the order: it pairs rows 0
// to 3 with four names and takes rows 4 and 5 by number. Kinds 0 and 5 match none of the outfit
// branches, so they stay plain.
constexpr ZombieLook kLooks[] = {
    {C(134, 196, 112), C(96, 156, 84), C(98, 142, 196), C(70, 108, 160), C(120, 90, 64), C(70, 52, 44), 0},
    {C(150, 190, 110), C(110, 150, 82), C(150, 112, 70), C(112, 80, 50), C(90, 84, 78), C(60, 50, 42), 1},
    {C(128, 190, 120), C(92, 150, 90), C(52, 72, 140), C(36, 52, 108), C(40, 50, 90), C(30, 30, 36), 2},
    {C(140, 200, 120), C(100, 160, 88), C(220, 70, 70), C(170, 46, 52), C(70, 90, 150), C(240, 240, 240), 3},
    {C(134, 196, 112), C(96, 156, 84), C(150, 140, 110), C(110, 100, 80), C(90, 80, 70), C(70, 52, 44), 4},
    {C(134, 196, 112), C(96, 156, 84), C(120, 130, 120), C(90, 100, 92), C(100, 86, 70), C(70, 52, 44), 5},
};

// A zombie pig's head centred at (hx, hy).
void ZombieHead(const ZombieLook& L, double hx, double hy, bool dead) {
    // Ears
    Tri(hx - 22, hy - 12, hx - 4, hy - 28, hx - 30, hy - 36, kRim);
    // Painted inside the larger dark triangle, whose uncovered edge is left as the rim.
    Tri(hx - 20, hy - 14, hx - 7, hy - 26, hx - 27, hy - 32, L.skinDark);
    // Drawn over the back ear and before the front one, which puts one ear behind the head and the
    // other before it.
    Circ(hx, hy, 26, L.skin);
    Tri(hx + 2, hy - 22, hx + 20, hy - 18, hx + 8, hy - 40, kRim);
    Tri(hx + 4, hy - 22, hx + 17, hy - 19, hx + 9, hy - 36, L.skin);
    // A bruise and stitches
    Fill(L.skinDark);
    d::Ellipse(hx - 18, hy - 2, hx - 4, hy + 12);
    Fill(kRim);
    d::Line(hx - 14, hy - 16, hx - 4, hy - 20, 2);
    // Three short strokes, each 4 px further right and 1.3 px higher, so that they roughly follow
    // the rising scar line.
    for (int i = 0; i < 3; ++i) d::Line(hx - 12 + i * 4, hy - 20 + i * -1.3, hx - 11 + i * 4, hy - 14 + i * -1.3, 1.5);
    // Snout
    Ell(hx + 22, hy + 4, 10, 8, C(232, 170, 160));
    Fill(C(150, 80, 80));
    d::Circle(hx + 19, hy + 4, 2);
    d::Circle(hx + 25, hy + 4, 2);
    // Eyes: one big, one small
    Eye(hx + 2, hy - 8, 6.5, 2, dead);
    Eye(hx + 14, hy - 10, 4.5, 1.5, dead);
    // Mouth with a tooth
    Fill(kRim);
    d::Line(hx + 2, hy + 14, hx + 16, hy + 12, 2.5);
    Tri(hx + 8, hy + 13, hx + 12, hy + 13, hx + 10, hy + 18, kWhite);
    // Outfit on the head
    if (L.kind == 1) {  // hobo: a knitted beanie and stubble
        Fill(kRim);
        // The rim is made by hand here: a dark shape first, then the red one 2 px smaller on each
        // side.
        d::RoundRect(hx - 26, hy - 30, hx + 22, hy - 10, 10);
        Fill(C(190, 70, 60));
        d::RoundRect(hx - 24, hy - 28, hx + 20, hy - 12, 8);
        Fill(C(230, 200, 90));
        for (int i = 0; i < 4; ++i) d::Rect(hx - 20 + i * 11, hy - 16, hx - 15 + i * 11, hy - 12);
        Circ(hx - 2, hy - 32, 5, C(230, 200, 90));
        Fill(C(70, 100, 60), 0.6);
        // Eight dots in two rows of four: i % 4 picks the column, 4 px apart, and i / 4 the row, 3
        // px apart.
        for (int i = 0; i < 8; ++i) d::Circle(hx + 4 + (i % 4) * 4, hy + 17 + (i / 4) * 3, 1);
        // Ends the translucent fill, so that it does not carry over into what is painted next.
        Reset();
    } else if (L.kind == 2) {  // police: peaked cap with a badge
        RRect(hx - 24, hy - 34, hx + 18, hy - 14, 6, C(40, 52, 100));
        RRect(hx - 6, hy - 16, hx + 30, hy - 10, 3, C(20, 24, 40));
        Circ(hx - 2, hy - 24, 4, C(250, 210, 70), 1);
    } else if (L.kind == 3) {  // dude: shades and a quiff
        Ell(hx - 6, hy - 28, 16, 8, C(90, 60, 40));
        RRect(hx - 6, hy - 14, hx + 22, hy - 4, 4, C(30, 30, 40), 1.5);
        Fill(kWhite, 0.6);
        d::Line(hx - 2, hy - 12, hx + 4, hy - 7, 2);
        Reset();
    } else if (L.kind == 4) {  // bomber: a red bandana
        RRect(hx - 26, hy - 26, hx + 20, hy - 14, 5, C(210, 50, 50));
        Tri(hx - 26, hy - 20, hx - 40, hy - 28, hx - 38, hy - 12, C(210, 50, 50));
        Fill(kWhite);
        d::Circle(hx - 12, hy - 20, 2);
        d::Circle(hx + 2, hy - 20, 2);
    }
}

// Origin of the humanoid sprites: 120 x 150, body point at (60, 86), feet at 146.
constexpr int kHumW = 120, kHumH = 150;
// From the body point at 86 to the soles at 146 is 60 px, the default bodyHeight of a set-up row.
// Moving either end without the other would make these figures float or sink.
constexpr double kHumOx = 60, kHumOy = 86;

// Paints from back to front: back limbs, torso, front limbs, then the head or a stump. The order
// alone decides what covers what, so a part moved up or down the function changes its depth.
void ZombieBody(const ZombieLook& L, int f, bool dead, bool head) {
    // A dead figure is frozen at no bob and no swing, whatever frame is asked for.
    const double bob = dead ? 0 : Bob(f), sw = dead ? 0 : Swing(f);
    // The bob moves the torso, arms and head through top, while the legs use fixed heights, so the
    // shoes stay on the ground at 146.
    const double cx = 58, top = 72 + bob;
    // Back leg, back arm
    RRect(cx - 10 - sw, 116, cx + 2 - sw, 142, 5, L.pants);
    // Back limbs take the swing with the opposite sign to the front ones. In frame 1 the back leg
    // goes 7 px left and the front leg 7 px right, while the back arm drops 2.1 px and the front
    // arm rises by as much.
    RRect(cx - 12 - sw, 136, cx + 6 - sw, 146, 4, L.shoes);
    RRect(cx, top + 8 + sw * 0.3, cx + 40, top + 18 + sw * 0.3, 5, L.shirtDark);
    Circ(cx + 42, top + 13 + sw * 0.3, 6, L.skinDark);
    // Torso with a torn hem
    RRect(cx - 20, top, cx + 18, 122, 10, L.shirt);
    Fill(L.skin);
    // Skin-coloured triangles with their bases on the hem at 122 and their tips at 114 cut notches
    // into the shirt.
    for (int i = 0; i < 4; ++i) d::Triangle(cx - 16 + i * 9, 122, cx - 8 + i * 9, 122, cx - 12 + i * 9, 114);
    Fill(L.shirtDark);
    d::Rect(cx - 20, 106, cx + 18, 110);
    if (L.kind == 4) {  // the bomber's dynamite belt
        for (int i = 0; i < 4; ++i) {
            // Four sticks, 6 px wide and 9 px apart. They are measured from top and so bob with
            // the torso, unlike the band at 106, which stays put.
            RRect(cx - 18 + i * 9, top + 14, cx - 12 + i * 9, top + 34, 2, C(210, 50, 50), 1.5);
            Fill(kRim);
            d::Line(cx - 15 + i * 9, top + 14, cx - 13 + i * 9, top + 8, 1.5);
        }
        Fill(C(255, 210, 60));
        // The spark sits at the end of the first fuse, which stops at cx - 13, top + 8.
        d::Circle(cx - 12, top + 7, 2.5);
    } else if (L.kind == 2) {
        Circ(cx + 6, top + 16, 4, C(250, 210, 70), 1);
        Fill(C(30, 40, 80));
        d::Line(cx - 1, top, cx - 1, 106, 2);
    } else if (L.kind == 1) {
        RRect(cx - 12, top + 20, cx - 2, top + 30, 2, C(110, 130, 90), 1.5);
    } else if (L.kind == 3) {
        Fill(kWhite);
        d::RoundRect(cx - 4, top + 12, cx + 10, top + 28, 4);
    }
    // Front leg
    RRect(cx - 2 + sw, 116, cx + 10 + sw, 142, 5, L.pants);
    RRect(cx - 4 + sw, 136, cx + 16 + sw, 146, 4, L.shoes);
    // Front arm reaching forward (down when dead)
    if (dead) {
        RRect(cx - 6, top + 8, cx + 4, top + 40, 5, L.shirt);
        Circ(cx - 1, top + 42, 6, L.skin);
    } else {
        RRect(cx - 4, top + 12 - sw * 0.3, cx + 44, top + 22 - sw * 0.3, 5, L.shirt);
        Circ(cx + 46, top + 17 - sw * 0.3, 6.5, L.skin);
    }
    if (head) {
        // The head's radius is 26, so a centre 26 above top rests its lower edge on the shoulders:
        // at rest the centre is at 46 and the edge at 72.
        ZombieHead(L, cx + 6, top - 26, dead);
    } else {
        // The stump
        Ell(cx, top + 2, 12, 6, C(200, 60, 60));
        Fill(C(150, 30, 40));
        d::Ellipse(cx - 6, top - 1, cx + 6, top + 4);
    }
}

void ZombieRise(const ZombieLook& L, int f) {
    // The body is drawn under a dirt mound that hides more the earlier the frame.
    const double sink = 60 - f * 16;
    const double cx = 58;
    const double hy = 60 + sink;
    // Frame 0 shows hands and mound alone; the head joins at frame 1 and the shirt at frame 2.
    if (f >= 1) ZombieHead(L, cx + 6, hy, false);
    if (f >= 2) RRect(cx - 20, hy + 26, cx + 18, hy + 70, 10, L.shirt);
    // Hands clawing out
    for (int k = 0; k < 2; ++k) {
        // The hands rise 6 px a frame, the second one 4 px higher than the first: 126 and 122 at
        // frame 0, 108 and 104 at frame 3.
        double hx = cx - 24 + k * 50, hyy = 126 - f * 6 - k * 4;
        // The forearms run down to 140, inside the mound, which is painted later and hides their
        // lower ends.
        RRect(hx - 4, hyy, hx + 4, 140, 3, L.skinDark);
        Circ(hx, hyy, 6, L.skin);
    }
    // Mound
    Ell(cx, 142, 52, 12, kDirt);
    Fill(kDirtDark);
    for (int i = 0; i < 6; ++i) d::Circle(cx - 40 + i * 16, 136 + (i % 2) * 5, 4);
    Fill(kDirt);
    // Fills from the mound's middle down to the canvas edge at 150, so that no gap shows at its
    // lower corners.
    d::Rect(cx - 52, 142, cx + 52, 150);
}

// ---- Bunny ----

void Bunny(int f, bool dead) {
    // Follows the scheme of ZombieBody: a dead bunny neither bobs nor swings, and the feet keep
    // fixed heights while the rest hangs from top.
    const double bob = dead ? 0 : Bob(f), sw = dead ? 0 : Swing(f);
    const int fur = C(246, 240, 236), furDark = C(210, 200, 204), pink = C(250, 170, 190);
    const double cx = 58, top = 70 + bob;
    RRect(cx - 10 - sw, 130, cx + 6 - sw, 146, 6, furDark);
    // Ears
    Ell(cx - 6, top - 44, 7, 18, furDark);
    Ell(cx + 10, top - 48, 8, 18, fur);
    Fill(pink);
    d::Ellipse(cx + 6, top - 62, cx + 14, top - 34);
    // Body and head
    Ell(cx, top + 36, 26, 32, fur);
    ShineEllipse(cx - 8, top + 26, 8, 12, 0.5);
    // Painted after the ears and the body, so it covers the roots of both ears and the neck.
    Circ(cx + 6, top - 12, 26, fur);
    Eye(cx + 12, top - 18, 6, 2, dead);
    Fill(dead ? kEyeDark : C(230, 60, 80));
    // A red iris laid almost exactly over the pupil that Eye has just drawn: that one has a radius
    // of 2.7, this one 2.5. It is skipped for the dead so the cross stays clear.
    if (!dead) d::Circle(cx + 13.5, top - 17.5, 2.5);
    Ell(cx + 28, top - 6, 5, 4, pink, 1.5);
    Fill(kRim);
    d::Line(cx + 20, top + 4, cx + 28, top + 2, 2);
    // Whiskers
    d::Line(cx + 26, top - 2, cx + 40, top - 6, 1.2);
    d::Line(cx + 26, top, cx + 40, top + 2, 1.2);
    // Front foot and the carrot sword
    RRect(cx + 2 + sw, 130, cx + 20 + sw, 146, 6, fur);
    if (!dead) {
        Poly({cx + 20, top + 30, cx + 70, top + 10, cx + 24, top + 40}, C(250, 140, 40), 2);
        Fill(C(210, 110, 30));
        // Each groove lies 12 px right and 5 px higher than the last, close to the slope of the
        // carrot's upper edge, which climbs 20 px over 50.
        for (int i = 0; i < 3; ++i) d::Line(cx + 30 + i * 12, top + 27 - i * 5, cx + 34 + i * 12, top + 31 - i * 5, 2);
        Tri(cx + 16, top + 36, cx + 10, top + 28, cx + 8, top + 44, C(90, 170, 70));
        // Painted after the carrot so that the paw closes over its thick end.
        Circ(cx + 18, top + 36, 7, fur);
    } else {
        Circ(cx + 14, top + 50, 7, fur);
    }
}

// ---- Hog ----

void Hog(int f, bool dead) {
    // A shorter stride than the other walkers: 0.7 of the swing, at most 4.9 px.
    const double bob = dead ? 0 : Bob(f), sw = dead ? 0 : Swing(f) * 0.7;
    const int hide = C(150, 96, 64), hideDark = C(110, 68, 46), bristle = C(80, 50, 36), hoof = C(60, 40, 34);
    const double cx = 66, cy = 92 + bob;
    // Stubby legs behind
    RRect(cx - 34 - sw, cy + 10, cx - 18 - sw, 130, 6, hideDark);
    RRect(cx + 16 - sw, cy + 10, cx + 32 - sw, 130, 6, hideDark);
    // Bristly back
    for (int i = 0; i < 7; ++i) Tri(cx - 36 + i * 10, cy - 26, cx - 28 + i * 10, cy - 26, cx - 34 + i * 10, cy - 40, bristle);
    // The body comes after the bristles and hides their bases, leaving the tips along the back.
    Ell(cx - 4, cy, 46, 32, hide);
    ShineEllipse(cx - 16, cy - 12, 16, 8, 0.25);
    Fill(hideDark);
    d::Ellipse(cx - 36, cy + 8, cx + 24, cy + 28);
    // Head with tusks
    Circ(cx + 36, cy - 4, 23, hide);
    Tri(cx + 22, cy - 22, cx + 34, cy - 24, cx + 24, cy - 42, hideDark);
    Ell(cx + 57, cy + 2, 10, 9, C(210, 140, 120));
    Fill(C(120, 60, 50));
    d::Circle(cx + 54, cy + 1, 2);
    d::Circle(cx + 60, cy + 1, 2);
    // The tusk is painted after the snout, so it stands in front of it.
    Poly({cx + 46, cy + 10, cx + 58, cy + 2, cx + 52, cy + 14}, C(250, 246, 230), 1.5);
    Eye(cx + 40, cy - 10, 5, 1.5, dead);
    if (!dead) {
        Fill(kRim);
        d::Line(cx + 33, cy - 18, cx + 46, cy - 14, 3);  // angry brow
    }
    // Stubby legs in front, dark hooves
    RRect(cx - 24 + sw, cy + 12, cx - 8 + sw, 128, 6, hide);
    RRect(cx + 26 + sw, cy + 12, cx + 42 + sw, 128, 6, hide);
    // The front hooves end at 134, which is 70 below the origin at 64 that the hog is registered
    // with.
    for (double lx : {cx - 24 + sw, cx + 26 + sw}) RRect(lx, 126, lx + 16, 134, 3, hoof, 1.5);
    Fill(kRim);
    // On odd frames the tip drops 4 px relative to the body, which gives a small wag. The dead hog
    // is painted as frame 0 and so gets the raised tail.
    d::Line(cx - 50, cy - 6, cx - 58, cy - 14 + (f % 2) * 4, 2.5);  // tail
}

// ---- Bat ----

void Bat(int f) {
    const int body = C(120, 80, 160), wing = C(90, 56, 128), inner = C(150, 110, 190);
    const double cx = 60, cy = 46;
    // Over the four frames this is 0, 1, 0 and -1, so the wing tips stand level, up, level and
    // down, with tipY at 46, 16, 46 and 76.
    const double flap = std::sin(f * kPi / 2);
    // One outline serves both wings: side mirrors the x offsets about the body's middle and picks
    // the darker colour for the left. Both come before the body, which covers their roots.
    for (int side : {-1, 1}) {
        double tipY = cy - 30 * flap;
        Poly({cx + side * 10, cy - 6, cx + side * 56, tipY - 6, cx + side * 48, tipY + 10, cx + side * 36, cy + 8,
              cx + side * 24, cy + 16},
             side < 0 ? wing : inner, 2);
    }
    Ell(cx, cy, 20, 22, body);
    Tri(cx - 14, cy - 14, cx - 6, cy - 20, cx - 14, cy - 36, body);
    Tri(cx + 6, cy - 20, cx + 14, cy - 14, cx + 14, cy - 36, body);
    Eye(cx - 5, cy - 6, 5, 1, false);
    Eye(cx + 8, cy - 6, 5, 1.5, false);
    Tri(cx - 2, cy + 8, cx + 2, cy + 8, cx, cy + 14, kWhite);
    Tri(cx + 5, cy + 8, cx + 9, cy + 8, cx + 7, cy + 14, kWhite);
}

// ---- Snowman ----

void Snowman(int f, int pose) {
    const int snow = C(244, 248, 255), shade = C(200, 214, 236);
    // Only the walk, pose 0, bobs, and by twice the usual amount: 4 px up on odd frames. The whole
    // figure hangs from base, so it hops, where the legged kinds keep their feet down.
    const double bob = pose == 0 ? Bob(f) * 2 : 0;
    const double cx = 60, base = 112 + bob;
    Ell(cx, base, 36, 30, snow);
    ShineEllipse(cx - 14, base - 12, 10, 8, 0.6);
    Fill(shade);
    d::Ellipse(cx - 30, base + 12, cx + 30, base + 28);
    Ell(cx + 2, base - 46, 26, 24, snow);
    // The buttons sit at base + 12, base - 2 and base - 16, and a rim of 0 leaves them plain.
    for (int i = 0; i < 3; ++i) Circ(cx + 8, base - 2 + i * -14 + 14, 3, kEyeDark, 0);
    // Head with a carrot and a hat
    Circ(cx + 4, base - 82, 20, snow);
    Eye(cx + 4, base - 86, 3.5, 1, false);
    Eye(cx + 14, base - 87, 3.5, 1, false);
    Poly({cx + 16, base - 80, cx + 38, base - 76, cx + 16, base - 74}, C(250, 140, 40), 1.5);
    RRect(cx - 14, base - 104, cx + 22, base - 98, 2, C(40, 40, 50));
    RRect(cx - 8, base - 126, cx + 16, base - 102, 3, C(40, 40, 50));
    Fill(C(200, 50, 50));
    d::Rect(cx - 8, base - 108, cx + 16, base - 103);
    // Stick arms: back arm raised with a snowball in the windup, thrown forward in the strike
    Fill(C(110, 70, 40));
    if (pose == 1) {
        d::Line(cx - 16, base - 50, cx - 44, base - 84, 4);
        // The ball is painted after the arm so that it covers the hand end. The strike pose draws
        // none, so the change of pose reads as the ball leaving.
        Circ(cx - 46, base - 88, 9, snow);
        d::Line(cx + 20, base - 50, cx + 44, base - 40, 4);
    } else if (pose == 2) {
        d::Line(cx + 20, base - 52, cx + 56, base - 62, 4);
        d::Line(cx - 16, base - 50, cx - 40, base - 34, 4);
    } else {
        // The bob is added once more at the hand ends, with opposite signs: on odd frames the back
        // hand rises 4 px against the body and the front hand drops 4 px.
        d::Line(cx - 16, base - 50, cx - 44, base - 36 + bob, 4);
        d::Line(cx + 20, base - 50, cx + 46, base - 60 - bob, 4);
    }
}

// ---- Cactus ----

void Cactus(bool dead) {
    // There is no frame argument, since both cactus sprites have a single frame; dead changes the
    // colours as well as the shape.
    const int green = dead ? C(150, 150, 100) : C(90, 170, 90), dark = dead ? C(120, 118, 80) : C(60, 130, 70);
    const double cx = 60;
    // Pot of sand
    Ell(cx, 118, 40, 10, C(226, 196, 130));
    if (dead) {
        // Snapped: the top lies beside the stump.
        RRect(cx - 18, 70, cx + 18, 120, 16, green);
        Fill(C(240, 230, 190));
        d::Ellipse(cx - 14, 64, cx + 14, 76);
        RRect(cx + 14, 100, cx + 70, 118, 9, green);
        Eye(cx + 2, 88, 5, 0, true);
        Eye(cx + 12, 88, 5, 0, true);
        // Everything below belongs to the living cactus, so its arms, spines, face and flower are
        // not painted over the stump.
        return;
    }
    RRect(cx - 40, 54, cx - 26, 88, 7, green);
    RRect(cx - 40, 80, cx - 10, 92, 6, green);
    RRect(cx + 26, 40, cx + 40, 76, 7, green);
    RRect(cx + 10, 70, cx + 40, 82, 6, green);
    // The trunk comes after the arms and hides their inner ends. It stops at 120, which is 40
    // below the registered origin at 80 and so agrees with the bodyHeight of enemyCactus.
    RRect(cx - 20, 24, cx + 20, 120, 18, green);
    Fill(dark);
    for (int i = -1; i <= 1; ++i) d::Line(cx + i * 9, 34, cx + i * 9, 114, 2.5);
    Fill(C(250, 246, 220));
    for (int i = 0; i < 10; ++i) {
        // The spines step down 8 px at a time while i % 4 cycles through four columns 11 px apart,
        // which scatters them without any random draw, so a repaint looks the same.
        double sx = cx - 16 + (i % 4) * 11, sy = 34 + i * 8;
        d::Line(sx, sy, sx - 4, sy - 3, 1.2);
    }
    // Face and flower
    Eye(cx - 2, 56, 5, 1.5, false);
    Eye(cx + 10, 56, 5, 1.5, false);
    Fill(kRim);
    d::Line(cx, 70, cx + 10, 68, 2.5);
    for (int k = 0; k < 5; ++k) {
        // Five petals, 72 degrees apart, on a circle of radius 6; the yellow centre comes last and
        // covers where they meet.
        double a = k * 2 * kPi / 5;
        Circ(cx + 6 * std::cos(a), 22 + 6 * std::sin(a), 5, C(250, 110, 160), 1);
    }
    Circ(cx, 22, 4, C(255, 220, 80), 1);
}

// ---- Slime ----

void Slime(int f) {
    const double squash = std::sin(f * kPi / 2);
    // Wider means lower: frames 0 to 3 give half-widths of 46, 52, 46 and 40 against half-heights
    // of 34, 29, 34 and 39.
    const double rx = 46 + 6 * squash, ry = 34 - 5 * squash;
    // The centre is worked back from the ground line, so the lower edge stays at 88 however tall
    // the slime is. That is 18 below its origin at 70, the bodyHeight of enemySlime.
    const double cx = 60, cy = 88 - ry;
    Fill(kRim);
    // A larger dark shape stands in for the rim, because the body over it is painted slightly
    // translucent without the rim helpers.
    d::Ellipse(cx - rx - 2, cy - ry - 2, cx + rx + 2, 90);
    Fill(C(120, 220, 120), 0.92);
    d::Ellipse(cx - rx, cy - ry, cx + rx, 88);
    Fill(C(80, 180, 90), 0.9);
    d::Ellipse(cx - rx * 0.8, 70, cx + rx * 0.8, 88);
    ShineEllipse(cx - rx * 0.4, cy - ry * 0.5, 10, 6, 0.7);
    Fill(C(60, 150, 70), 0.7);
    d::Circle(cx - 18, cy + 10, 5);
    d::Circle(cx + 22, cy + 16, 3);
    Eye(cx + 6, cy - 2, 6, 2, false);
    Eye(cx + 24, cy - 2, 6, 2, false);
    Fill(kRim);
    d::Line(cx + 8, cy + 12, cx + 20, cy + 12, 2.5);
}

// ---- Woodie: a walking stump ----

void Woodie(int f, bool dead) {
    const double bob = dead ? 0 : Bob(f), sw = dead ? 0 : Swing(f);
    const int bark = C(140, 96, 60), barkDark = C(100, 66, 40), ring = C(220, 190, 130);
    const double cx = 60, top = 30 + bob;
    RRect(cx - 18 - sw, 124, cx - 4 - sw, 146, 5, barkDark);
    // The upper edge bobs with top while the lower edge stays at 128, over the fixed legs.
    RRect(cx - 26, top + 20, cx + 26, 128, 10, bark);
    Fill(barkDark);
    for (int i = 0; i < 4; ++i) d::Line(cx - 18 + i * 12, top + 30, cx - 20 + i * 12, 120, 2.5);
    Ell(cx, top + 20, 26, 9, ring);
    Fill(C(180, 150, 100));
    d::Ellipse(cx - 14, top + 15, cx + 14, top + 25);
    // Leafy top
    if (!dead) {
        // The crown belongs to the living stump; the dead one shows its bare rings.
        Circ(cx - 10, top + 4, 12, C(90, 170, 80));
        Circ(cx + 10, top + 2, 14, C(110, 190, 90));
        Circ(cx, top - 8, 12, C(90, 170, 80));
    }
    Eye(cx + 2, top + 50, 6, 2, dead);
    Eye(cx + 18, top + 50, 6, 2, dead);
    Fill(kRim);
    d::Line(cx + 4, top + 70, cx + 20, top + 66, 3);
    // Branch arms
    Fill(barkDark);
    // The arms swing against each other: with a swing of 7 the front hand rises 2.8 px and the
    // back hand drops 2.8 px.
    d::Line(cx + 24, top + 52, cx + 46, top + 40 - sw * 0.4, 5);
    d::Line(cx - 24, top + 52, cx - 42, top + 64 + sw * 0.4, 5);
    RRect(cx + 4 + sw, 124, cx + 18 + sw, 146, 5, bark);
}

// ---- Shark on legs ----

void Shark(int f, bool dead) {
    const double bob = dead ? 0 : Bob(f), sw = dead ? 0 : Swing(f);
    const int skin = C(110, 140, 180), belly = C(230, 236, 244), dark = C(80, 104, 140);
    const double cx = 60, cy = 62 + bob;
    RRect(cx - 14 - sw, 120, cx - 2 - sw, 146, 5, dark);
    // The dorsal fin and tail come before the body so that it covers their roots; the side fin
    // near the end is painted over the flank instead.
    Poly({cx - 8, cy - 40, cx + 12, cy - 42, cx - 2, cy - 72}, dark);  // dorsal fin
    Poly({cx - 34, cy + 14, cx - 58, cy - 6, cx - 54, cy + 34}, dark);  // tail
    Ell(cx, cy + 14, 36, 52, skin);
    Fill(belly);
    d::Ellipse(cx - 4, cy - 12, cx + 30, cy + 60);
    // Jaw full of teeth
    Fill(kRim);
    d::RoundRect(cx + 4, cy + 2, cx + 36, cy + 20, 6);
    Fill(C(200, 60, 80));
    d::RoundRect(cx + 6, cy + 4, cx + 34, cy + 18, 5);
    Fill(kWhite);
    // Five pairs of teeth, 5.5 px apart. The upper tips reach cy + 10 and the lower ones cy + 12,
    // which leaves a 2 px gap between the rows.
    for (int i = 0; i < 5; ++i) {
        d::Triangle(cx + 8 + i * 5.5, cy + 4, cx + 13 + i * 5.5, cy + 4, cx + 10.5 + i * 5.5, cy + 10);
        d::Triangle(cx + 8 + i * 5.5, cy + 18, cx + 13 + i * 5.5, cy + 18, cx + 10.5 + i * 5.5, cy + 12);
    }
    Eye(cx + 16, cy - 16, 5.5, 2, dead);
    Fill(kRim);
    for (int i = 0; i < 3; ++i) d::Line(cx - 14 + i * 6, cy - 4, cx - 16 + i * 6, cy + 8, 2);  // gills
    Poly({cx - 6, cy + 26, cx + 10, cy + 30, cx - 10, cy + 44}, dark);  // side fin
    RRect(cx + 2 + sw, 120, cx + 14 + sw, 146, 5, skin);
}

// ---- Sprout and shroomie: small fighters ----

void Sprout(int f) {
    // Has no dead pose, like Shroomie, so neither the bob nor the swing is ever switched off.
    const double bob = Bob(f), sw = Swing(f);
    const double cx = 60, top = 60 + bob;
    RRect(cx - 10 - sw, 132, cx - 2 - sw, 146, 4, C(80, 130, 60));
    Ell(cx, top + 48, 22, 26, C(170, 120, 80));
    Fill(C(130, 90, 60));
    d::Ellipse(cx - 14, top + 56, cx + 14, top + 70);
    Eye(cx + 4, top + 40, 5, 1.5, false);
    Eye(cx + 16, top + 40, 5, 1.5, false);
    Fill(kRim);
    d::Line(cx + 6, top + 54, cx + 16, top + 52, 2);
    Fill(C(80, 140, 60));
    d::Line(cx, top + 22, cx + 2, top - 2, 4);
    // The bob is counted a second time at the leaf tips, with opposite signs in the two leaves, so
    // on odd frames the right tip lifts 2 px against the stem while the left one drops 2 px.
    Poly({cx + 2, top, cx + 30, top - 16 + bob, cx + 18, top + 6}, C(110, 200, 90), 2);
    Poly({cx, top + 4, cx - 28, top - 12 - bob, cx - 16, top + 10}, C(90, 180, 80), 2);
    RRect(cx + 2 + sw, 132, cx + 10 + sw, 146, 4, C(100, 160, 70));
}

void Shroomie(int f) {
    const double bob = Bob(f), sw = Swing(f);
    const double cx = 60, top = 62 + bob;
    RRect(cx - 12 - sw, 132, cx - 2 - sw, 146, 4, C(220, 200, 170));
    // The stalk comes before the cap, which covers its upper end.
    RRect(cx - 16, top + 28, cx + 18, 136, 12, C(246, 232, 206));
    Eye(cx + 4, top + 48, 5, 1.5, false);
    Eye(cx + 15, top + 48, 5, 1.5, false);
    Fill(kRim);
    d::Line(cx + 4, top + 62, cx + 14, top + 62, 2);
    Ell(cx, top + 16, 40, 26, C(220, 60, 60));
    Fill(C(220, 60, 60));
    // Brings the lower part of the cap out to its full 80 px, so the dark line below reads as a
    // straight brim.
    d::Rect(cx - 40, top + 16, cx + 40, top + 26);
    Fill(kRim);
    d::Line(cx - 42, top + 27, cx + 42, top + 27, 3);
    // Entries are x and y offsets from the top of the figure and a radius. The first has to spell
    // out std::tuple, because the loop takes its element type from it and bare braces have none.
    for (auto [sx, sy, r] : {std::tuple{-20.0, 6.0, 7.0}, {6.0, -2.0, 8.0}, {26.0, 10.0, 5.0}, {-4.0, 18.0, 5.0}})
        Circ(cx + sx, top + sy, r, kWhite, 0);
    RRect(cx + 2 + sw, 132, cx + 12 + sw, 146, 4, C(240, 224, 196));
}

// ---- Effects ----

void HitStar() {
    // Centred on (32, 32), the origin the sprite is registered with, so turning or scaling it
    // keeps it in place.
    Fill(C(255, 220, 60));
    Star(32, 32, 30, 14, 6);
    Fill(kWhite);
    d::Circle(32, 32, 10);
}

// One egg-shaped body with a single eye and no limbs, shared by three registrations that differ in
// nothing but their two colours.
void GenericBody(int skin, int dark) {
    Ell(40, 44, 24, 30, skin);
    Fill(dark);
    d::Ellipse(26, 50, 54, 70);
    Eye(44, 34, 5, 1.5, false);
}

}  // namespace

// Registers the art under names that enemy_setup.cpp looks up as plain text. The compiler does not
// check them, so renaming a sprite here means changing the set-up table too. Walkers get four
// frames because Swing and Bob repeat after four.
void EnemySpritesInit() {
    if (g_ready) return;
    // Set before the work, so a lookup through EnemySprite from within this function would not
    // start it again.
    g_ready = true;
    static const char* const kLookNames[4] = {"basic", "hobo", "police", "dude"};
    // The index joins a name to a look, so kLookNames and the first four rows of kLooks must keep
    // the same order.
    for (int i = 0; i < 4; ++i) {
        const ZombieLook& L = kLooks[i];
        std::string base = std::string("sprite_zombie_") + kLookNames[i];
        // The look is captured by value, so the painter carries its own copy and does not depend
        // on the loop's reference. The later zombie painters do the same.
        Add(base, kHumW, kHumH, kHumOx, kHumOy, 4, [L](int f) { ZombieBody(L, f, false, true); });
        Add(base + "_dead", kHumW, kHumH, kHumOx, kHumOy, 1, [L](int) { ZombieBody(L, 0, true, true); });
        Add(base + "_spawn", kHumW, kHumH, kHumOx, kHumOy, 4, [L](int f) { ZombieRise(L, f); });
    }
    const ZombieLook& bomber = kLooks[4];
    const ZombieLook& headless = kLooks[5];
    Add("sprite_bomber_walking", kHumW, kHumH, kHumOx, kHumOy, 4, [bomber](int f) { ZombieBody(bomber, f, false, true); });
    // Uses the bomber's look without its head, so the dynamite belt stays on.
    // sprite_zombie_headless below is painted from the separate kind 5 look instead.
    Add("sprite_headless_walking", kHumW, kHumH, kHumOx, kHumOy, 4,
        [bomber](int f) { ZombieBody(bomber, f, false, false); });
    // The dead sprite that the enemyZombieBomber row names: its body falls headless, with a stump.
    Add("sprite_headless_dead", kHumW, kHumH, kHumOx, kHumOy, 1, [bomber](int) { ZombieBody(bomber, 0, true, false); });
    Add("sprite_zombie_headless", kHumW, kHumH, kHumOx, kHumOy, 4,
        [headless](int f) { ZombieBody(headless, f, false, false); });
    Add("sprite_zombie_headless_dead", kHumW, kHumH, kHumOx, kHumOy, 1,
        [headless](int) { ZombieBody(headless, 0, true, false); });
    // A head on its own, with the dead face's crossed eyes. The bomb head below keeps its eyes
    // open and wears the bomber's bandana.
    Add("sprite_zombie_head", 80, 80, 40, 44, 1, [](int) { ZombieHead(kLooks[0], 38, 46, true); });
    Add("sprite_projectile_bomb_head", 80, 80, 40, 44, 1, [](int) { ZombieHead(kLooks[4], 38, 46, false); });

    // The origin is at 76 rather than 86, so the feet at 146 lie 70 below it, as the bodyHeight of
    // enemyBunnySword asks.
    Add("sprite_bunny_walking", kHumW, kHumH, kHumOx, 76, 4, [](int f) { Bunny(f, false); });
    Add("sprite_bunny_dead", kHumW, kHumH, kHumOx, 76, 1, [](int) { Bunny(0, true); });
    // The hog: 140 x 140, body point 70 above its feet (its body height).
    Add("sprite_hog_walking", 140, 140, 66, 64, 4, [](int f) { Hog(f, false); });
    Add("sprite_hog_dead", 140, 140, 66, 64, 1, [](int) { Hog(0, true); });
    Add("sprite_enemy_bat", 120, 80, 60, 46, 4, [](int f) { Bat(f); });
    // Snowman: 120 x 150, feet at 142, body point 84 above them at its scale of 1.2.
    Add("sprite_snowman_walk", 120, 150, 60, 72, 4, [](int f) { Snowman(f, 0); });
    // The three snowman sprites share a canvas and an origin, so changing slots swaps the pose
    // without moving the figure.
    Add("sprite_snowman_windup", 120, 150, 60, 72, 1, [](int) { Snowman(0, 1); });
    Add("sprite_snowman_strike", 120, 150, 60, 72, 1, [](int) { Snowman(0, 2); });
    Add("sprite_cactus", 120, 130, 60, 80, 1, [](int) { Cactus(false); });
    Add("sprite_cactus_dead", 120, 130, 60, 80, 1, [](int) { Cactus(true); });
    Add("sprite_enemy_slime", 120, 96, 60, 70, 4, [](int f) { Slime(f); });
    // The feet at 146 are 54 below the origin at 92. At the scale of 1.2 in the enemyWoodie row
    // that makes 64.8, its bodyHeight.
    Add("sprite_woodie_walk", 120, 150, 60, 92, 4, [](int f) { Woodie(f, false); });
    Add("sprite_woodie_dead", 120, 150, 60, 92, 1, [](int) { Woodie(0, true); });
    // The same sum as for the woodie: 146 - 76 is 70, and 70 at a scale of 1.2 is the 84 in the
    // enemyShark row.
    Add("sprite_shark_walk", 120, 150, 60, 76, 4, [](int f) { Shark(f, false); });
    Add("sprite_shark_dead", 120, 150, 60, 76, 1, [](int) { Shark(0, true); });
    Add("sprite_sprout_walking", 120, 150, 60, 86, 4, [](int f) { Sprout(f); });
    Add("sprite_shroomie_walking", 120, 150, 60, 86, 4, [](int f) { Shroomie(f); });
    Add("sprite_hit_star", 64, 64, 32, 32, 1, [](int) { HitStar(); });

    // Rig parts of the side-view kinds, drawn whole when such a kind walks the arena.
    Add("sprite_zombie_body", 80, 90, 40, 50, 1, [](int) { GenericBody(kLooks[0].skin, kLooks[0].skinDark); });
    Add("sprite_skeleton_body", 80, 90, 40, 50, 1, [](int) { GenericBody(C(236, 232, 220), C(190, 186, 176)); });
    Add("sprite_bunny_body", 80, 90, 40, 50, 1, [](int) { GenericBody(C(246, 240, 236), C(210, 200, 204)); });
}

// Registers the art on first use, so a caller need not run EnemySpritesInit beforehand. What it
// returns is the engine's own answer for the name, which also covers sprites provided elsewhere.
eng::SpriteId EnemySprite(std::string_view name) {
    if (!g_ready) EnemySpritesInit();
    return eng::SpriteFind(name);
}

}  // namespace game
