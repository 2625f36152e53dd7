// Flat, outlined shapes in a warm palette: every weapon points right from its
// grip (the origin), so the weapon's tip length runs along +x; shots are
// centred and point right along their heading.
#include "combat/combat_sprites.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/paint.h"

namespace game {

namespace {
using namespace eng;
using namespace eng::paint;
namespace d = eng::draw;

// Holds the painters for the combat sprites and looks the finished sprites up by name.
// CombatSprite runs CombatSpritesInit, which on its first call walks the gun, melee and shot
// tables and hands every row to Add as a name, a canvas size, an origin and a callback that paints
// one frame. The callbacks keep pointers into the tables, so the rows must stay in static storage.
// Gun and melee rows share PaintGun and PaintMelee, while a shot row names its own routine. Fill
// colour and alpha carry over between draw calls, so painters whose last fill is translucent put
// alpha back to 1.
constexpr int kSteel = C(176, 186, 198);
constexpr int kSteelDark = C(104, 114, 128);
constexpr int kGunMetal = C(70, 74, 86);
constexpr int kWood = C(168, 110, 62);
constexpr int kWoodDark = C(120, 76, 42);
constexpr int kGold = C(255, 212, 42);
constexpr int kWhite = C(255, 255, 255);

// Set by the first CombatSpritesInit call and not cleared afterwards, so the tables are registered
// once.
bool g_ready = false;

// The origin is in canvas pixels. The trail's (70, 5) on a 72 x 10 canvas, for example, lies at
// its right end, halfway down.
void Add(const std::string& name, int w, int h, double ox, double oy, int frames, std::function<void(int)> paint) {
    eng::SpriteProvide(name, w, h, ox, oy, frames, std::move(paint));  // someone else's art wins
}

// Weapon and shot shapes sit under a 1.5 px rim.
constexpr double kRimWidth = 1.5;
// Takes two corners, not a position and a size: Box(9, 3, 14, 15, c) is 5 wide and 12 high.
void Box(double x1, double y1, double x2, double y2, int c) { RimRect(x1, y1, x2, y2, c, kRimWidth); }
void RBox(double x1, double y1, double x2, double y2, double r, int c) {
    RimRoundRect(x1, y1, x2, y2, r, c, kRimWidth);
}
void Dot(double x, double y, double r, int c) { RimCircle(x, y, r, c, kRimWidth); }

// ---- Guns: grip at the origin, muzzle at the right edge ----

struct GunLook {
    // Read by the registration loop; PaintGun does not use it.
    const char* name;
    int w, h;
    // The accent colours the sight, the drum and the launcher's front band. An accent of exactly
    // kWood also turns the grip to dark wood.
    int body, accent;
    double barrel;  // barrel thickness
    // A stock also moves the grip to the right. Beside tube, the magazine and drum flags have no
    // effect, because PaintGun returns before it reads them.
    bool stock, magazine, drum, tube;
};

// Sizes are mostly fractions of the canvas, so one routine serves every gun. cy is the line of the
// barrel and gx the left edge of the grip and the body: the 44 x 28 pistol gets cy = 10.64 and gx
// = 5.28. Later parts are painted over earlier ones, so the order decides which part covers a
// joint.
void PaintGun(const GunLook& g) {
    double cy = g.h * 0.38;
    // With a stock the grip moves right to leave room behind it: on a 104 px rifle it starts at
    // 35.36 instead of 12.48.
    double gx = g.w * (g.stock ? 0.34 : 0.12);
    if (g.tube) {
        // Launcher: a fat tube over the shoulder.
        RBox(2, cy - g.h * 0.22, g.w - 2, cy + g.h * 0.22, 4, g.body);
        Box(g.w - 10, cy - g.h * 0.27, g.w - 2, cy + g.h * 0.27, g.accent);
        Box(gx, cy + g.h * 0.2, gx + 8, g.h - 3, kGunMetal);
        ShineRect(6, cy - g.h * 0.18, g.w - 14, cy - g.h * 0.1);
        // The tube replaces body, barrel and sight, so none of the parts below may be painted over
        // it.
        return;
    }
    if (g.stock) Box(1, cy - 3, gx, cy + g.h * 0.3, kWood);
    // grip
    Fill(kRim);
    // Box, RBox and Dot bring their own rim, but a bare triangle does not. The grip is therefore
    // painted twice, first larger in the rim colour, then smaller on top, and the border that
    // stays visible is the outline.
    d::Triangle(gx - 1, cy, gx + 11, cy, gx + 2, g.h - 1);
    // The test is on the exact colour value, so an accent one shade away from kWood gets the
    // gun-metal grip.
    Fill(g.accent == kWood ? kWoodDark : kGunMetal);
    d::Triangle(gx + 1, cy + 1, gx + 9, cy + 1, gx + 3, g.h - 3);
    // body and barrel
    Box(gx, cy - g.h * 0.2, g.w * 0.62, cy + g.h * 0.12, g.body);
    // The barrel starts at 55% of the width although the body runs to 62%. The overlap keeps a gap
    // from opening at any size; on the pistol it spans 24.2 to 27.28.
    Box(g.w * 0.55, cy - g.barrel * 0.5, g.w - 2, cy + g.barrel * 0.5, kSteelDark);
    if (g.magazine) Box(g.w * 0.42, cy + g.h * 0.1, g.w * 0.5, g.h - 3, kGunMetal);
    if (g.drum) Dot(g.w * 0.45, cy + g.h * 0.2, g.h * 0.18, g.accent);
    Box(g.w - 6, cy - g.barrel * 0.5 - 3, g.w - 3, cy - g.barrel * 0.5, g.accent);  // sight
    ShineRect(gx + 2, cy - g.h * 0.17, g.w * 0.6, cy - g.h * 0.12);
}

// The four flags that close a row are stock, magazine, drum and tube, in that order.
const GunLook kGuns[] = {
    {"sprite_weapon_pistol", 44, 28, C(74, 80, 96), C(255, 180, 60), 6, false, false, false, false},
    {"sprite_weapon_revolver", 56, 28, C(150, 156, 170), kWood, 6, false, false, true, false},
    {"sprite_weapon_uzi", 52, 34, C(60, 64, 76), C(90, 200, 255), 6, false, true, false, false},
    {"sprite_weapon_paintball_gun", 70, 34, C(86, 190, 120), C(255, 90, 160), 8, true, false, true, false},
    {"sprite_weapon_shotgun", 96, 30, C(120, 80, 52), kWood, 7, true, false, false, false},
    {"sprite_weapon_shotgun_melee", 96, 30, C(120, 80, 52), kWood, 7, true, false, false, false},
    {"sprite_weapon_minigun", 104, 40, C(90, 96, 110), C(255, 200, 60), 12, false, false, true, false},
    {"sprite_weapon_m16", 104, 34, C(56, 60, 66), C(120, 130, 140), 6, true, true, false, false},
    {"sprite_weapon_ak47", 104, 34, C(70, 60, 52), kWood, 6, true, true, false, false},
    {"sprite_weapon_bazooka", 110, 34, C(96, 132, 70), C(220, 70, 60), 14, false, false, false, true},
};

// ---- Melee weapons: handle at the origin ----

enum class Shape { Blade, Blunt, Stick, Axe, Head, Saber, Hand };

// What the two colours mean depends on the shape. For Blade they are the blade and the guard, for
// Stick the shaft and the end piece, for Blunt the body and the grip, for Hand the arm and the
// small dots. Axe, Head and Saber take their handle colour from a constant and do not read the
// accent.
struct MeleeLook {
    const char* name;
    int w, h;
    Shape shape;
    int main, accent;
};

// Every shape lies along the middle line cy, from x = 2 at the grip to just short of the right
// edge, so a wider row gives a longer weapon without further changes.
void PaintMelee(const MeleeLook& m) {
    double cy = m.h / 2.0;
    // The handle is 28% of the width but at most 30 px: a 96 px knife gets 26.88, while a 120 px
    // sword would get 33.6 and is held at 30.
    double handle = std::min(30.0, m.w * 0.28);
    switch (m.shape) {
        case Shape::Blade:
            Box(2, cy - 3, handle, cy + 3, kWoodDark);
            Box(handle - 2, cy - 8, handle + 3, cy + 8, m.accent);
            // The blade is a rectangle that stops 12 px before the right edge plus two triangles
            // that meet in the point on cy. This outline is painted in the rim colour, then again
            // slightly smaller in the main colour, and a half-transparent strip in the upper half
            // gives the shine.
            Fill(kRim);
            d::Triangle(handle + 2, cy - 6.5, m.w - 12, cy - 6.5, m.w - 1, cy);
            d::Triangle(handle + 2, cy + 6.5, m.w - 12, cy + 6.5, m.w - 1, cy);
            d::Rect(handle + 2, cy - 6.5, m.w - 12, cy + 6.5);
            Fill(m.main);
            d::Triangle(handle + 3, cy - 5, m.w - 12, cy - 5, m.w - 4, cy);
            d::Triangle(handle + 3, cy + 5, m.w - 12, cy + 5, m.w - 4, cy);
            d::Rect(handle + 3, cy - 5, m.w - 12, cy + 5);
            Fill(kWhite, 0.5);
            d::Rect(handle + 5, cy - 4, m.w - 14, cy - 2);
            break;
        case Shape::Saber:
            Box(2, cy - 4, handle, cy + 4, kSteelDark);
            // Three layers make the glow: a half-transparent one 16 px high, a solid one of 10 px
            // and a white core of 4 px. They must go from large to small, or the larger ones would
            // cover the core.
            Fill(m.main, 0.5);
            d::RoundRect(handle - 2, cy - 8, m.w - 1, cy + 8, 8);
            Fill(m.main);
            d::RoundRect(handle, cy - 5, m.w - 3, cy + 5, 5);
            Fill(kWhite);
            d::RoundRect(handle + 2, cy - 2, m.w - 6, cy + 2, 2);
            break;
        case Shape::Blunt:
            Fill(kRim);
            // Two triangles sharing a diagonal form the tapering body, 9 px high at the grip and
            // 84% of the canvas height at the tip. For the 24 px high bat that is 20.16 px.
            d::Triangle(2, cy - 4.5, m.w - 2, cy - m.h * 0.42, m.w - 2, cy + m.h * 0.42);
            d::Triangle(2, cy - 4.5, 2, cy + 4.5, m.w - 2, cy + m.h * 0.42);
            Fill(m.main);
            d::Triangle(4, cy - 3, m.w - 4, cy - m.h * 0.36, m.w - 4, cy + m.h * 0.36);
            d::Triangle(4, cy - 3, 4, cy + 3, m.w - 4, cy + m.h * 0.36);
            Dot(m.w - 6, cy, m.h * 0.34, m.main);
            Box(2, cy - 4, handle * 0.7, cy + 4, m.accent);
            break;
        case Shape::Stick:
            Box(2, cy - 3, m.w - 18, cy + 3, m.main);
            // Starts 2 px before the shaft ends, so the two parts join without a gap.
            RBox(m.w - 20, cy - m.h * 0.4, m.w - 2, cy + m.h * 0.4, 4, m.accent);
            break;
        case Shape::Axe:
            Box(2, cy - 3, m.w - 6, cy + 3, kWood);
            Fill(kRim);
            // The head sits mostly above the shaft. On a 40 px high canvas its top corner is 19.2
            // px above the middle line, while its lowest corner is 6 px below it.
            d::Polygon({m.w - 24.0, cy - 2, m.w - 4.0, cy - m.h * 0.48, m.w - 1.0, cy + m.h * 0.1, m.w - 24.0, cy + 6});
            Fill(m.main);
            d::Polygon({m.w - 22.0, cy - 1, m.w - 5.0, cy - m.h * 0.42, m.w - 3.0, cy + m.h * 0.06, m.w - 22.0, cy + 4});
            break;
        case Shape::Head:
            // The head is sized by the canvas height and the shaft is cut to match. For the 118 x
            // 36 hammer the shaft runs to 89.2 and the head starts at 85.6, which hides the
            // shaft's end.
            Box(2, cy - 4, m.w - m.h * 0.8, cy + 4, kWoodDark);
            RBox(m.w - m.h * 0.9, cy - m.h * 0.45, m.w - 2, cy + m.h * 0.45, 5, m.main);
            ShineRect(m.w - m.h * 0.8, cy - m.h * 0.38, m.w - 6, cy - m.h * 0.28);
            break;
        case Shape::Hand:
            Box(2, cy - 5, m.w - 16, cy + 5, m.main);
            Dot(m.w - 10, cy, 8, m.main);
            // Three dots, 5 px apart around the middle line, painted last so that they lie over
            // the larger one.
            for (int i = -1; i <= 1; ++i) Dot(m.w - 3, cy + i * 5, 2.5, m.accent);
            break;
    }
    // Blade leaves alpha at 0.5, which would otherwise carry over into whatever is drawn next.
    d::SetAlpha(1);
}

// A new weapon needs just a row here as long as one of the shapes fits it.
const MeleeLook kMelee[] = {
    {"sprite_weapon_sword", 120, 24, Shape::Blade, kSteel, kGold},
    {"sprite_weapon_bat", 124, 24, Shape::Blunt, kWood, C(230, 230, 230)},
    {"sprite_weapon_hand_zombie", 140, 24, Shape::Hand, C(130, 190, 110), C(90, 140, 80)},
    {"sprite_weapon_zombie_hand", 110, 24, Shape::Hand, C(130, 190, 110), C(90, 140, 80)},
    {"sprite_weapon_axe", 100, 40, Shape::Axe, kSteel, kWood},
    {"sprite_weapon_hammer", 118, 36, Shape::Head, kSteelDark, kWood},
    {"sprite_weapon_pickaxe", 118, 40, Shape::Axe, kSteelDark, kWood},
    {"sprite_weapon_craft_pickaxe", 112, 40, Shape::Axe, C(100, 220, 230), kWood},
    {"sprite_weapon_mjolnir", 108, 40, Shape::Head, C(190, 196, 210), kGold},
    {"sprite_weapon_rambo_knife", 96, 20, Shape::Blade, kSteel, C(40, 40, 40)},
    {"sprite_weapon_mace", 112, 36, Shape::Head, C(120, 120, 130), kWood},
    {"sprite_weapon_sceptre", 128, 28, Shape::Stick, kGold, C(200, 60, 220)},
    {"sprite_weapon_candy_cane", 118, 26, Shape::Stick, C(240, 60, 60), kWhite},
    {"sprite_weapon_santa_bag", 108, 40, Shape::Head, C(220, 40, 40), kWhite},
    {"sprite_weapon_sausage", 108, 24, Shape::Blunt, C(200, 90, 70), C(240, 200, 120)},
    {"sprite_weapon_cactus", 118, 32, Shape::Blunt, C(90, 180, 80), C(200, 160, 100)},
    {"sprite_weapon_dadao", 128, 30, Shape::Blade, kSteel, C(200, 40, 40)},
    {"sprite_weapon_knight_shovel", 128, 32, Shape::Stick, kWood, kSteel},
    {"sprite_weapon_surfboard", 138, 30, Shape::Blunt, C(80, 200, 230), C(255, 140, 60)},
    {"sprite_weapon_broom", 148, 30, Shape::Stick, kWood, C(230, 200, 110)},
    {"sprite_weapon_cloud_sword", 156, 30, Shape::Blade, C(220, 236, 255), C(120, 170, 255)},
    {"sprite_chicken_head", 100, 30, Shape::Head, kWhite, C(230, 60, 40)},
    {"sprite_weapon_military_shovel", 110, 30, Shape::Stick, C(110, 130, 80), kSteelDark},
    {"sprite_weapon_carrot_sword", 110, 24, Shape::Blade, C(255, 140, 40), C(90, 180, 70)},
    {"sprite_weapon_carrot_sword_bunny", 110, 24, Shape::Blade, C(255, 140, 40), C(90, 180, 70)},
    {"sprite_weapon_chainsaw", 134, 36, Shape::Head, C(255, 160, 40), kSteel},
    {"sprite_weapon_guitar", 128, 40, Shape::Blunt, C(200, 60, 60), C(60, 40, 30)},
    {"sprite_weapon_sw_baton", 118, 22, Shape::Saber, C(170, 238, 255), kSteel},
    {"sprite_weapon_scythe", 148, 44, Shape::Axe, kSteel, kWoodDark},
    {"sprite_weapon_pencil", 108, 20, Shape::Stick, C(255, 200, 60), C(240, 150, 150)},
    {"sprite_weapon_crutch", 128, 30, Shape::Stick, kSteel, C(60, 60, 60)},
    {"sprite_weapon_pan", 104, 40, Shape::Head, C(60, 60, 66), kWood},
    {"sprite_weapon_pirate_sword", 124, 28, Shape::Blade, kSteel, kGold},
    {"sprite_weapon_wrench", 108, 30, Shape::Head, kSteel, kSteelDark},
    {"sprite_weapon_plunger", 118, 34, Shape::Stick, kWood, C(220, 50, 50)},
    {"sprite_weapon_drumstick", 104, 28, Shape::Blunt, C(200, 130, 70), kWhite},
    {"sprite_weapon_finger", 100, 26, Shape::Hand, C(255, 204, 160), C(230, 170, 130)},
    {"sprite_weapon_cleaver", 108, 34, Shape::Head, kSteel, kWoodDark},
    {"sprite_weapon_plank", 128, 28, Shape::Blunt, C(200, 150, 90), kWoodDark},
    {"sprite_weapon_saw", 124, 32, Shape::Blade, C(200, 206, 214), kWood},
    {"sprite_weapon_lolipop", 128, 40, Shape::Head, C(255, 110, 190), kWhite},
    {"sprite_weapon_bone", 118, 28, Shape::Blunt, C(240, 234, 214), C(220, 210, 190)},
    {"sprite_weapon_skeleton_bone", 118, 28, Shape::Blunt, C(240, 234, 214), C(220, 210, 190)},
    {"sprite_weapon_katana", 152, 22, Shape::Blade, kSteel, C(30, 30, 40)},
    {"sprite_weapon_lightsaber", 160, 24, Shape::Saber, C(255, 96, 95), kSteel},
};

// ---- Shots ----

// A shot's sprite: its size, origin and frames, the routine that paints it and
// the two colours the shared routines take (a capsule's shell and core, a
// ball's body and shadow, a blade and its guard).
struct ShotArt {
    const char* name;
    int w, h;
    double ox, oy;
    int frames;
    // The routine receives its own row, so one function can serve several rows and read size and
    // colours from each.
    void (*paint)(const ShotArt& art, int frame);
    // Rows that give no colours name routines with fixed ones, which do not read these fields.
    int main = 0, accent = 0;
};

// The core starts at 35% of the width and ends 3 px from the front, so the bright part sits
// forward and the shell shows behind it. At 26 x 12 the core covers x 9.1 to 23 and y 3.6 to 8.4.
void Capsule(double w, double h, int outer, int inner) {
    Fill(outer);
    d::RoundRect(1, 1, w - 1, h - 1, h / 2 - 1);
    Fill(inner);
    d::RoundRect(w * 0.35, h * 0.3, w - 3, h * 0.7, h * 0.2);
}

// Expects a square canvas with side s. The body stays 2.5 px inside the edge to leave room for the
// rim. With s = 24 its radius is 9.5 around (12, 12), the shade has radius 6.72 and is shifted
// right and down, and the highlight of radius 2.4 sits at the upper left.
void Ball(double s, int c, int shade) {
    Dot(s / 2, s / 2, s / 2 - 2.5, c);
    Fill(shade, 0.6);
    d::Circle(s / 2 + s * 0.08, s / 2 + s * 0.1, s * 0.28);
    Fill(kWhite, 0.8);
    d::Circle(s * 0.36, s * 0.34, s * 0.1);
    d::SetAlpha(1);
}

// Coordinates are fixed for the 24 x 28 canvas. The body begins at y = 6 so that the callers can
// put the cap above it; they paint it afterwards, over the body's top edge.
void GrenadeBody(int c) {
    Fill(kRim);
    d::Ellipse(2, 6, 22, 27);
    Fill(c);
    d::Ellipse(3.5, 7.5, 20.5, 25.5);
}

// Fits the shared routine to the table's paint signature. The frame index is dropped because the
// rows that use it have a single frame.
void CapsuleShot(const ShotArt& a, int) { Capsule(a.w, a.h, a.main, a.accent); }
void BallShot(const ShotArt& a, int) { Ball(a.w, a.main, a.accent); }

void Trail(const ShotArt&, int) {
    for (int i = 0; i < 12; ++i) {
        // a grows towards the bullet and drives both opacity and height. The first slice has alpha
        // 0.046 and is 0.5 px high; the last, ending at x = 70, has alpha 0.55 and is 6 px high.
        double a = (i + 1) / 12.0;
        Fill(C(255, 236, 170), a * 0.55);
        d::Rect(70 - (12 - i) * 6, 5 - a * 3, 70 - (11 - i) * 6, 5 + a * 3);
    }
    d::SetAlpha(1);
}

// Painted from tail to nose around the axis y = 9: the body covers the inner part of the fins, and
// the nose covers the front end of the body.
void Rocket(const ShotArt&, int) {
    Fill(C(255, 160, 40), 0.9);
    d::Triangle(0, 9, 9, 4, 9, 14);
    Fill(C(255, 240, 120));
    d::Triangle(3, 9, 9, 6, 9, 12);
    Box(9, 3, 14, 15, C(200, 60, 50));  // fins
    RBox(10, 5, 34, 13, 3, C(120, 150, 80));
    Fill(kRim);
    d::Triangle(33, 3.5, 43, 9, 33, 14.5);
    Fill(C(230, 70, 60));
    d::Triangle(34, 5, 41, 9, 34, 13);
    ShineRect(12, 6, 32, 8);
}

// One colour a frame, so each shot picks its own.
void Paintball(const ShotArt& a, int f) {
    // The table row asks for five frames to match these five colours, so a new colour needs both
    // that count and the modulo below changed.
    static const int colours[] = {C(255, 80, 150), C(80, 200, 255), C(255, 220, 60), C(120, 230, 90), C(190, 110, 255)};
    Ball(a.w, colours[f % 5], kRim);
}

void Shuriken(const ShotArt&, int) {
    Fill(kRim);
    Star(15, 15, 14, 5, 4, 0);
    Fill(kSteel);
    Star(15, 15, 11.5, 3.5, 4, 0);
    Dot(15, 15, 2.5, kSteelDark);
}

// Ribbed, with its lever and pin.
void Grenade(const ShotArt& a, int) {
    GrenadeBody(a.main);
    Fill(a.accent);
    // Ribs at y = 12, 16.5 and 21, each 1 px high.
    for (int i = 0; i < 3; ++i) d::Rect(4, 12 + i * 4.5, 20, 13 + i * 4.5);
    Box(8, 2, 16, 7, kGunMetal);
    Fill(kSteel);
    d::Circle(18, 3, 2.5, true);
    Fill(kWhite, 0.4);
    d::Ellipse(6, 9, 11, 14);
    d::SetAlpha(1);
}

void PlainGrenade(const ShotArt& a, int) {
    GrenadeBody(a.main);
    Box(8, 2, 16, 7, kGunMetal);
}

void Banana(const ShotArt&, int) {
    // Builds a crescent as a triangle strip from 17 pairs of outer and inner points, sweeping from
    // 27 to 153 degrees around (17, -6). The centre lies above the canvas, so what shows is the
    // lower part of the circle, hanging like a bowl.
    auto arc = [](double r0, double r1, int c) {
        std::vector<eng::Vertex> v;
        for (int i = 0; i <= 16; ++i) {
            double a = kPi * (0.15 + 0.7 * i / 16.0);
            double t = std::sin(kPi * i / 16.0);
            // Thins the crescent towards its ends. In the middle t is 1 and the full r1 - r0 is
            // used; at the ends t is 0 and a quarter remains. For radii 15 and 25.5 that is 10.5
            // px against 2.625 px.
            double inner = r1 - (r1 - r0) * (0.25 + 0.75 * t);
            v.push_back({17 + r1 * std::cos(a), -6 + r1 * std::sin(a), c, 1});
            v.push_back({17 + inner * std::cos(a), -6 + inner * std::sin(a), c, 1});
        }
        d::TriangleStrip(v);
    };
    arc(15, 25.5, kRim);
    arc(17, 24, C(255, 222, 60));
    Fill(C(120, 80, 40));
    // The dots cap the two ends at the angles where the arc starts and stops, 0.15 and 0.85 of a
    // half turn. Changing the sweep in the arc means changing them too.
    d::Circle(17 + 25 * std::cos(kPi * 0.15), -6 + 25 * std::sin(kPi * 0.15), 2);
    d::Circle(17 + 25 * std::cos(kPi * 0.85), -6 + 25 * std::sin(kPi * 0.85), 2);
}

void Pumpkin(const ShotArt& a, int) {
    Ball(a.w, a.main, a.accent);
    Box(13, 1, 17, 6, C(90, 140, 50));
}

void BombHead(const ShotArt& a, int) {
    Ball(a.w, a.main, a.accent);
    Dot(14, 18, 3, kWhite);
    Dot(26, 18, 3, kWhite);
    Fill(kRim);
    d::Line(20, 3, 26, -2, 3);
    Fill(C(255, 200, 60));
    d::Circle(27, 1, 3);
}

void Bee(const ShotArt&, int) {
    Fill(kWhite, 0.7);
    // The wings go first so that the body covers their lower ends.
    d::Ellipse(6, 0, 14, 8);
    d::Ellipse(11, 0, 19, 7);
    d::SetAlpha(1);
    Fill(kRim);
    d::Ellipse(1, 5, 23, 17);
    Fill(C(255, 206, 40));
    d::Ellipse(2.5, 6.5, 21.5, 15.5);
    Fill(kRim);
    d::Rect(8, 6, 10.5, 16);
    d::Rect(13.5, 6, 16, 16);
    d::Circle(19, 10, 1.3);
}

void DangerIndicator(const ShotArt&, int) {
    Fill(C(255, 60, 60), 0.35);
    d::Ellipse(2, 2, 62, 38);
    Fill(C(255, 60, 60), 0.9);
    // The same ellipse once more as an outline, which gives the faint fill a clear edge.
    d::Ellipse(2, 2, 62, 38, true);
    d::SetAlpha(1);
}

void Hedgehog(const ShotArt&, int) {
    Fill(kRim);
    Star(20, 18, 19, 12, 10, 0);
    Fill(C(150, 100, 70));
    Star(20, 18, 16.5, 10, 10, 0);
    Dot(20, 18, 9, C(230, 190, 150));
}

void Toast(const ShotArt&, int) {
    RBox(3, 3, 25, 25, 6, C(230, 170, 90));
    Fill(C(255, 230, 170));
    d::RoundRect(7, 7, 21, 21, 3);
}

void Bone(const ShotArt&, int) {
    Box(8, 5, 28, 11, C(240, 234, 214));
    // The knobs go on after the shaft and cover its corners.
    for (double x : {6.0, 30.0})
        for (double y : {4.0, 12.0}) Dot(x, y, 3.5, C(240, 234, 214));
}

void IceShard(const ShotArt&, int) {
    Fill(kRim);
    d::Polygon({1, 7, 10, 1, 29, 7, 10, 13});
    Fill(C(170, 230, 255));
    d::Polygon({4, 7, 11, 3, 26, 7, 11, 11});
    Fill(kWhite, 0.8);
    d::Line(8, 6, 22, 6, 1.5);
    d::SetAlpha(1);
}

void Shroom(const ShotArt&, int) {
    Box(11, 14, 19, 26, C(250, 240, 220));
    Fill(kRim);
    d::Ellipse(1, 2, 29, 19);
    Fill(C(230, 60, 60));
    d::Ellipse(2.5, 3.5, 27.5, 17.5);
    // The spot at x = 15 sits at y = 6, the other two at y = 10. The exact comparison works
    // because x comes straight from the list without any arithmetic.
    for (double x : {9.0, 20.0, 15.0}) Dot(x, x == 15.0 ? 6 : 10, 2.2, kWhite);
}

// The beam's core thickens frame by frame.
void Skarnel(const ShotArt&, int f) {
    Fill(C(120, 220, 255), 0.5);
    d::RoundRect(0, 1, 58, 15, 7);
    Fill(kWhite);
    // Frames 0, 1 and 2 give a core 6, 7 and 8 px high inside a glow of 14 px.
    d::RoundRect(2, 5 - f * 0.5, 56, 11 + f * 0.5, 3);
    d::SetAlpha(1);
}

// Stands upright instead of pointing right. The row's origin (20, 78) is near the base, so the
// spike rises from the point where it is drawn.
void SpellSpike(const ShotArt&, int) {
    Fill(kRim);
    d::Triangle(2, 79, 20, 1, 38, 79);
    Fill(C(150, 210, 255));
    d::Triangle(6, 77, 20, 7, 34, 77);
    Fill(kWhite, 0.6);
    d::Triangle(16, 70, 20, 14, 22, 70);
    d::SetAlpha(1);
}

// Reuses the melee blade with the row's colours for blade and guard. Its row puts the origin at
// the centre, (60, 14), not at the grip.
void SpellSword(const ShotArt& a, int) { PaintMelee({"", a.w, a.h, Shape::Blade, a.main, a.accent}); }

void BlastWave(const ShotArt&, int) {
    Fill(kWhite, 0.8);
    d::Ellipse(8, 2, 40, 94, true);
    Fill(kWhite, 0.4);
    d::Ellipse(14, 8, 36, 88);
    d::SetAlpha(1);
}

void StrikeBlast(const ShotArt&, int) {
    Fill(C(255, 80, 80), 0.4);
    d::Circle(32, 32, 30);
    d::SetAlpha(1);
}

void BlastRing(const ShotArt&, int) {
    d::CircleColor(64, 64, 63, C(255, 230, 180), C(255, 160, 60), 0.0, 0.9);
    Fill(kWhite, 0.9);
    d::Circle(64, 64, 63, true);
    d::SetAlpha(1);
}

void SpellBlast(const ShotArt&, int) {
    Fill(kWhite, 0.9);
    Star(32, 32, 31, 12, 8, 0);
    // The explicit alpha of 1 also ends the translucent fill, so no SetAlpha is needed here.
    Fill(kWhite, 1);
    d::Circle(32, 32, 9);
}

// Shared by the four snowball rows, so they keep the same look.
constexpr int kSnow = C(245, 250, 255), kSnowShade = C(150, 190, 230);

// Many of the routines draw at fixed coordinates that match the size in their row, so a new size
// there needs new coordinates too. The capsule and plain ball rows can be resized here alone,
// balls as long as they stay square.
const ShotArt kShots[] = {
    {"sprite_projectile_bullet_nice", 26, 12, 13, 6, 1, CapsuleShot, C(255, 170, 40), C(255, 250, 200)},
    {"sprite_projectile_bullet_poison", 26, 12, 13, 6, 1, CapsuleShot, C(110, 220, 60), C(230, 255, 190)},
    // The streak drawn behind a bullet: it runs back from the origin at its right end.
    {"sprite_projectile_trail", 72, 10, 70, 5, 1, Trail},
    {"sprite_projectile_rocket", 44, 18, 22, 9, 1, Rocket},
    {"sprite_projectile_paintball", 18, 18, 9, 9, 5, Paintball},
    {"sprite_projectile_shuriken", 30, 30, 15, 15, 1, Shuriken},
    {"sprite_projectile_grenade", 24, 28, 12, 15, 1, Grenade, C(80, 120, 60), C(60, 96, 46)},
    {"sprite_projectile_banana", 34, 22, 17, 11, 1, Banana},
    {"sprite_projectile_snowball2", 24, 24, 12, 12, 1, BallShot, kSnow, kSnowShade},
    {"sprite_projectile_snowball", 24, 24, 12, 12, 1, BallShot, kSnow, kSnowShade},
    {"sprite_projectile_snowman_ball", 24, 24, 12, 12, 1, BallShot, kSnow, kSnowShade},
    {"sprite_projectile_rolling_snowball", 40, 40, 20, 20, 1, BallShot, kSnow, kSnowShade},
    {"sprite_projectile_pumpkin", 30, 30, 15, 15, 1, Pumpkin, C(255, 140, 30), C(200, 90, 20)},
    {"sprite_projectile_red_grenade", 24, 28, 12, 15, 1, PlainGrenade, C(210, 60, 50)},
    {"sprite_projectile_bomb_head", 40, 40, 20, 20, 1, BombHead, C(140, 196, 110), C(90, 140, 80)},
    {"sprite_projectile_bee", 24, 18, 12, 10, 1, Bee},
    {"sprite_projectile_danger_indicator", 64, 40, 32, 20, 1, DangerIndicator},
    {"sprite_projectile_hedgehog", 40, 36, 20, 18, 1, Hedgehog},
    {"sprite_projectile_spit", 22, 14, 11, 7, 1, CapsuleShot, C(120, 200, 40), C(210, 255, 150)},
    {"sprite_projectile_toast", 28, 28, 14, 14, 1, Toast},
    {"sprite_projectile_bone", 36, 16, 18, 8, 1, Bone},
    {"sprite_projectile_ice_shard", 30, 14, 15, 7, 1, IceShard},
    {"sprite_projectile_shroom", 30, 28, 15, 14, 1, Shroom},
    {"sprite_projectile_skarnel", 58, 16, 29, 8, 3, Skarnel},
    {"sprite_spell_spike", 40, 80, 20, 78, 1, SpellSpike},
    {"sprite_spell_sword", 120, 28, 60, 14, 1, SpellSword, C(200, 230, 255), kGold},
    {"sprite_blast_wave", 64, 96, 32, 48, 1, BlastWave},
    {"sprite_strike_blast", 64, 64, 32, 32, 1, StrikeBlast},
    // The blast ring, flattened onto the ground when drawn.
    {"sprite_blast_ring", 128, 128, 64, 64, 1, BlastRing},
    // The hurt flash and the spell flashes, tinted by their makers.
    {"sprite_spell_blast", 64, 64, 32, 32, 1, SpellBlast},
};

void RegisterShots() {
    for (const ShotArt& a : kShots) {
        // Captured by value as a pointer into the static table, so it stays valid whenever the
        // painter runs, also after this loop has ended.
        const ShotArt* ap = &a;
        Add(a.name, a.w, a.h, a.ox, a.oy, a.frames, [ap](int f) { ap->paint(*ap, f); });
    }
}

}  // namespace

void CombatSpritesInit() {
    if (g_ready) return;
    // Set before the work starts, so a call arriving during registration returns at once.
    g_ready = true;
    for (const GunLook& g : kGuns) {
        const GunLook* gp = &g;
        // The origin is where the gun is held: 16% of the width, or 35% for a tube. That leaves
        // 87.36 px in front of the hand on a 104 px rifle and 71.5 px on the 110 px bazooka.
        Add(g.name, g.w, g.h, g.tube ? g.w * 0.35 : g.w * 0.16, g.h * 0.5, 1, [gp](int) { PaintGun(*gp); });
    }
    for (const MeleeLook& m : kMelee) {
        const MeleeLook* mp = &m;
        // Every melee weapon is held 8 px from its left edge on the middle line, so its tip
        // reaches the width minus 8: 112 px for the 120 px sword.
        Add(m.name, m.w, m.h, 8, m.h / 2.0, 1, [mp](int) { PaintMelee(*mp); });
    }
    Add("sprite_icon_m16", 64, 64, 32, 32, 1, [](int) {
        RBox(2, 2, 62, 62, 10, C(250, 236, 210));
        // The colours and flags of the m16 row at 60 x 30 with a thinner barrel, to fit the 64 px
        // tile. A colour change in that row has to be repeated here.
        PaintGun({"", 60, 30, C(56, 60, 66), C(120, 130, 140), 5, true, true, false, false});
    });
    Add("sprite_icon_zombie_hand", 64, 64, 32, 32, 1, [](int) {
        RBox(2, 2, 62, 62, 10, C(250, 236, 210));
        PaintMelee({"", 60, 24, Shape::Hand, C(130, 190, 110), C(90, 140, 80)});
    });
    RegisterShots();
}

eng::SpriteId CombatSprite(const char* name) {
    CombatSpritesInit();
    return eng::SpriteFind(name);
}

}  // namespace game
