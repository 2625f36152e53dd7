// Crate art: a wooden supply crate (gold for coins, pink for clothing) and the
// kind icons shown on its front. The crate's origin is its bottom centre, so
// the landing squash keeps it on the ground.
#include "economy/crates.h"

#include "economy/cosmetic_art.h"
#include "engine/paint.h"

namespace game {

namespace {

using eng::paint::C;

constexpr int kW = 72, kH = 72;

// Draws in plain canvas coordinates, with (0, 0) as the pen's origin; the landing point is set
// separately in CrateSprites. The three colours are all that differs between the crate types.
void PaintCrate(int wood, int dark, int light) {
    using namespace art;
    UsePen({0, 0, 1});
    ORRect(6, 8, 66, 68, 5, wood);
    Fill(dark);
    Rect(9, 10, 63, 16);
    Rect(9, 60, 63, 65);
    Rect(9, 10, 15, 65);
    Rect(57, 10, 63, 65);
    // Diagonal brace behind the icon.
    Line(15, 60, 57, 16, 5);
    Fill(light, 0.5);
    Rect(16, 18, 56, 20);
    Fill(eng::paint::kRim);
    // One nail in each corner, where the frame's boards meet.
    for (auto [x, y] : {std::pair{12, 13}, {60, 13}, {12, 62}, {60, 62}}) Circle(x, y, 1.6);
    // Undoes the pen set above, so the next painter starts from a clean state.
    eng::paint::Reset();
}

// Icons are 48 px with their centre as origin.
void Icon(void (*paint)()) {
    art::UsePen({24, 24, 1});
    // A round plate behind each icon keeps it readable on the wood.
    art::OCircle(0, 0, 19, C(255, 248, 230));
    paint();
    eng::paint::Reset();
}

void GunIcon() {
    using namespace art;
    ORect(-13, -7, 12, 0, C(70, 74, 86));
    ORect(4, -5, 15, -2, C(104, 114, 128));
    OPoly({-11, -1, -3, -1, -6, 11, -12, 11}, C(120, 76, 42));
}
void NadeIcon() {
    using namespace art;
    OCircle(0, 3, 10, C(80, 130, 60));
    ORect(-4, -11, 4, -6, C(150, 150, 160));
    OLine(4, -9, 10, -13, 2, C(200, 190, 60));
    Fill(C(60, 100, 44));
    Line(-8, 3, 8, 3, 1.5);
    Line(0, -5, 0, 12, 1.5);
}
void MagnetIcon() {
    using namespace art;
    const int red = C(220, 50, 50), steel = C(200, 206, 216);
    ORect(-12, -12, -5, 0, red);
    ORect(5, -12, 12, 0, red);
    // The legs reach down to y 0 and the half ring closes the magnet below them. The dark band,
    // radius 4 to 13, leaves 2.5 of border on both sides of the red one, 6.5 to 10.5.
    ArcBand(0, 0, 4, 13, 180, 360, eng::paint::kRim);
    ArcBand(0, 0, 6.5, 10.5, 180, 360, red);
    Fill(red);
    // These strips run to y 1, past the joint at 0, and wipe the line between leg and ring.
    Rect(-10.5, -10, -6.5, 1);
    Rect(6.5, -10, 10.5, 1);
    ORect(-12, -15, -5, -11, steel);
    ORect(5, -15, 12, -11, steel);
}
void HeartIcon() {
    using namespace art;
    OCircle(-5, -3, 6.5, C(235, 50, 70));
    OCircle(5, -3, 6.5, C(235, 50, 70));
    OTri(-11, -1, 11, -1, 0, 12, C(235, 50, 70));
    // Both lobes are filled again to hide the triangle's top edge and the lines where the circles
    // cross.
    Fill(C(235, 50, 70));
    Circle(-5, -3, 6.5);
    Circle(5, -3, 6.5);
    Shine(-6, -5, 2.5, 2, 0.6);
}
void CoinIcon() {
    using namespace art;
    OCircle(0, 0, 11, C(255, 204, 48));
    Fill(C(214, 150, 30));
    Ring(0, 0, 7.5, 1.5);
    Rect(-1.5, -5, 1.5, 5);
}
void DressIcon() {
    using namespace art;
    OPoly({-5, -12, 5, -12, 7, -4, 13, 12, -13, 12, -7, -4}, C(240, 90, 150));
    Fill(C(255, 190, 220));
    Rect(-7, -5, 7, -2);
}

CrateSpriteIds g_ids;
bool g_made = false;

}  // namespace

// Registers the sprites on the first call; later calls return the same ids. The flag is a plain
// bool, so calls must come from one thread.
const CrateSpriteIds& CrateSprites() {
    if (g_made) return g_ids;
    g_made = true;
    auto crate = [](const char* name, int wood, int dark, int light) {
        // The origin is (36, 66), near the crate's lower edge, so scaling in Box::onDraw squashes
        // it towards the ground.
        return eng::SpriteProvide(name, kW, kH, kW / 2.0, kH - 6, 1,
                                  [wood, dark, light](int) { PaintCrate(wood, dark, light); });
    };
    g_ids.body = crate("sprite_box", C(214, 156, 92), C(164, 108, 58), C(255, 220, 170));
    g_ids.gold = crate("sprite_box_gold", C(255, 200, 60), C(214, 146, 30), C(255, 246, 190));
    g_ids.pink = crate("sprite_box_pink", C(250, 150, 190), C(214, 96, 150), C(255, 220, 236));
    auto icon = [](const char* name, void (*paint)()) {
        // The origin (24, 24) must match the pen origin in Icon.
        return eng::SpriteProvide(name, 48, 48, 24, 24, 1, [paint](int) { Icon(paint); });
    };
    g_ids.gun = icon("sprite_box_icon_gun", GunIcon);
    g_ids.nade = icon("sprite_box_icon_nade", NadeIcon);
    g_ids.magnet = icon("sprite_box_icon_magnet", MagnetIcon);
    g_ids.heart = icon("sprite_box_icon_heart", HeartIcon);
    g_ids.coin = icon("sprite_box_icon_coin", CoinIcon);
    g_ids.dress = icon("sprite_box_icon_dress", DressIcon);
    return g_ids;
}

}  // namespace game
