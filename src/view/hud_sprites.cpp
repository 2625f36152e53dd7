// Procedural art of the HUD and its announcements: round corner buttons with
// white glyphs, counter icons, the experience star, the upgrade plate, the
// rounded-box pieces of banners and menus, and the health-bar portraits.
// Same kit and dark rim as the field and the hero, so the overlay reads as
// one set.
#include "view/hud_sprites.h"

#include <cmath>
#include <vector>

#include "engine/paint.h"
#include "economy/economy.h"
#include "ui/ui.h"

namespace game {

namespace {
using namespace eng;
using namespace eng::paint;
namespace d = eng::draw;

HudSprites g_hud;
bool g_ready = false;

constexpr int kCream = C(255, 246, 232);
constexpr int kGold = C(255, 204, 64);
constexpr int kGoldDark = C(214, 140, 24);
constexpr int kGoldLight = C(255, 232, 130);

// A round button body: drop shadow, rim, coloured face, a light cap.
void ButtonBody(double c, double r, int face) {
    Blob(c, c + 4, r + 3, kRim, 0.35);
    RimCircle(c, c, r, face, 3);
    Fill(c_white, 0.28);
    EllipseAt(c - r * 0.18, c - r * 0.42, r * 0.6, r * 0.3);
    Reset();
}

// A white glyph part with the rim around it.
void GlyphRoundRect(double x1, double y1, double x2, double y2, double radius) {
    RimRoundRect(x1, y1, x2, y2, radius, c_white, 2.5);
}

// The red bar across a muted button.
void MutedSlash(double c, double r) {
    Fill(kRim);
    d::Line(c - r * 0.62, c + r * 0.62, c + r * 0.62, c - r * 0.62, 9);
    Fill(C(236, 64, 72));
    d::Line(c - r * 0.58, c + r * 0.58, c + r * 0.58, c - r * 0.58, 5);
    Reset();
}

void PaintPause(int) {
    const double c = 36, r = 30;
    ButtonBody(c, r, C(255, 132, 160));
    GlyphRoundRect(c - 12, c - 14, c - 4, c + 14, 3);
    GlyphRoundRect(c + 4, c - 14, c + 12, c + 14, 3);
    Reset();
}

void PaintClothing(int) {
    // Drawn at half size: twice the pixels of the other buttons.
    const double c = 72, r = 60;
    ButtonBody(c, r, C(110, 190, 255));
    std::vector<double> shirt = {c - 16, c - 30, c - 40, c - 18, c - 30, c + 2,  c - 20, c - 4,
                                 c - 20, c + 32, c + 20, c + 32, c + 20, c - 4,  c + 30, c + 2,
                                 c + 40, c - 18, c + 16, c - 30, c,      c - 20};
    // The rim first, a little larger, then the shirt.
    std::vector<double> rim;
    for (size_t i = 0; i < shirt.size(); i += 2) {
        double dx = shirt[i] - c, dy = shirt[i + 1] - (c - 2);
        double len = std::hypot(dx, dy);
        rim.push_back(shirt[i] + (len > 0 ? dx / len * 5 : 0));
        rim.push_back(shirt[i + 1] + (len > 0 ? dy / len * 5 : 0));
    }
    Fill(kRim);
    d::Polygon(rim);
    Fill(c_white);
    d::Polygon(shirt);
    Fill(C(255, 132, 160));
    d::Circle(c, c + 10, 7);
    Reset();
}

void PaintMusic(int frame) {
    const double c = 36, r = 30;
    ButtonBody(c, r, C(255, 196, 70));
    // Two notes under one beam.
    RimCircle(c - 8, c + 11, 6, c_white, 2.5);
    RimCircle(c + 11, c + 7, 6, c_white, 2.5);
    GlyphRoundRect(c - 4, c - 14, c, c + 11, 1);
    GlyphRoundRect(c + 15, c - 18, c + 19, c + 7, 1);
    Fill(kRim);
    d::Polygon({c - 6.5, c - 16.5, c + 21.5, c - 21.5, c + 21.5, c - 11.5, c - 6.5, c - 6.5});
    Fill(c_white);
    d::Polygon({c - 4, c - 14, c + 19, c - 18, c + 19, c - 13, c - 4, c - 9});
    Reset();
    if (frame == 1) MutedSlash(c, r);
}

void PaintSound(int frame) {
    const double c = 36, r = 30;
    ButtonBody(c, r, C(132, 214, 110));
    std::vector<double> speaker = {c - 17, c - 6, c - 8, c - 6, c + 2, c - 15, c + 2, c + 15, c - 8, c + 6, c - 17, c + 6};
    StrokedPolygon(speaker, c_white, 2.5);
    Fill(kRim);
    for (int k = 0; k < 2; ++k) {
        double rr = 9 + 7 * k;
        for (double a = -50; a < 50; a += 8) {
            double a1 = a * kPi / 180, a2 = (a + 9) * kPi / 180;
            d::Line(c + 2 + rr * std::cos(a1), c + rr * std::sin(a1), c + 2 + rr * std::cos(a2), c + rr * std::sin(a2),
                    6);
        }
    }
    Fill(c_white);
    for (int k = 0; k < 2; ++k) {
        double rr = 9 + 7 * k;
        for (double a = -48; a < 48; a += 8) {
            double a1 = a * kPi / 180, a2 = (a + 9) * kPi / 180;
            d::Line(c + 2 + rr * std::cos(a1), c + rr * std::sin(a1), c + 2 + rr * std::cos(a2), c + rr * std::sin(a2),
                    2.5);
        }
    }
    Reset();
    if (frame == 1) MutedSlash(c, r);
}

// A five-pointed star with a rim.
void PaintStar(int) {
    const double c = 32;
    Fill(kRim);
    Star(c, c + 2, 30, 14, 5, -kPi / 2);
    Fill(kGoldDark);
    Star(c, c + 1, 26, 11.5, 5, -kPi / 2);
    Fill(kGold);
    Star(c, c - 1, 24, 10.5, 5, -kPi / 2);
    Fill(c_white, 0.55);
    EllipseAt(c - 6, c - 8, 5, 3);
    Reset();
}

void PaintCoin(int) {
    const double c = 16;
    Blob(c, c + 2, 14, kRim, 1);
    Blob(c, c + 1, 12.5, kGoldDark, 1);
    Blob(c, c - 0.5, 12, kGold, 1);
    Blob(c, c - 0.5, 7.5, kGoldLight, 1);
    Fill(kGoldDark);
    d::RoundRect(c - 1.8, c - 5.5, c + 1.8, c + 4.5, 1.5);
    Blob(c - 5, c - 6, 2.2, c_white, 0.85);
    Reset();
}

// A green zombie head for the kill counter; its origin is its right edge so
// the count can follow it.
void PaintHead(int) {
    const double cx = 20, cy = 21;
    Blob(cx + 1, cy + 3, 17, kRim, 0.4);
    RimEllipse(cx, cy, 16, 15, C(150, 210, 110), 2.5);
    Fill(C(120, 180, 88));
    EllipseAt(cx + 4, cy + 7, 9, 5);
    // Crossed-out eyes: a kill.
    Fill(kRim);
    for (int side = -1; side <= 1; side += 2) {
        double ex = cx + 6.5 * side, ey = cy - 2;
        d::Line(ex - 3.5, ey - 3.5, ex + 3.5, ey + 3.5, 2.6);
        d::Line(ex - 3.5, ey + 3.5, ex + 3.5, ey - 3.5, 2.6);
    }
    d::RoundRect(cx - 5, cy + 7, cx + 5, cy + 10, 1.5);
    Fill(c_white, 0.4);
    EllipseAt(cx - 6, cy - 9, 5, 2.5);
    Reset();
}

// A cartridge lying along +x: brass case, copper tip.
void PaintBullet(int) {
    RimRoundRect(3, 3, 20, 13, 2, C(232, 182, 64), 2);
    RimEllipse(22, 8, 8, 5, C(214, 122, 70), 2);
    Fill(C(232, 182, 64));
    d::Rect(17, 3, 21, 13);
    Fill(C(176, 124, 36));
    d::Rect(5, 4, 7, 12);
    Fill(c_white, 0.45);
    d::Rect(8, 5, 19, 6.5);
    Reset();
}

// The upgrade plate: frame 0 a plain cell, frame 1 the HUD's round plate.
void PaintUpgradeBg(int frame) {
    const double c = 32;
    if (frame == 0) {
        RimRoundRect(4, 4, 60, 60, 12, kCream, 3);
    } else {
        Blob(c, c + 3, 29, kRim, 0.35);
        RimCircle(c, c, 27, C(255, 236, 246), 3);
        Fill(C(255, 200, 222));
        d::Circle(c, c + 3, 22);
        Fill(C(255, 236, 246));
        d::Circle(c, c, 21);
    }
    Reset();
}

// Rounded-box pieces, 32 px: frame 0 the outline band, frame 1 the fill.
void PaintBoxCorner(int frame) {
    if (frame == 1) {
        Fill(c_white);
        d::Circle(32, 32, 32);
    } else {
        Fill(c_white);
        for (double r = 27.5; r <= 32; r += 0.5) d::Circle(32, 32, r, true);
    }
    Reset();
}

void PaintBoxLine(int frame) {
    Fill(c_white);
    if (frame == 1) d::Rect(0, 0, 32, 32);
    else d::Rect(0, 0, 32, 4.5);
    Reset();
}

// Portrait sheet for health bars: round faces in the enemies' colours.
void PaintPortrait(int frame) {
    static const int faces[16] = {C(150, 210, 110), C(240, 170, 90),  C(200, 150, 230), C(120, 190, 240),
                                  C(240, 120, 120), C(250, 220, 110), C(170, 170, 180), C(110, 200, 180),
                                  C(230, 150, 190), C(180, 140, 100), C(140, 230, 140), C(255, 190, 150),
                                  C(160, 200, 250), C(220, 220, 220), C(250, 160, 110), C(190, 120, 200)};
    const double c = 48;
    RimCircle(c, c + 2, 36, faces[frame & 15], 3);
    Fill(c_white);
    d::Circle(c - 12, c - 4, 9);
    d::Circle(c + 12, c - 4, 9);
    Fill(kRim);
    d::Circle(c - 10, c - 3, 4.5);
    d::Circle(c + 14, c - 3, 4.5);
    d::RoundRect(c - 10, c + 14, c + 10, c + 19, 2);
    Fill(c_white, 0.35);
    EllipseAt(c - 14, c - 22, 10, 5);
    Reset();
}


SpriteId Provide(const char* name, int w, int h, double ox, double oy, int frames, void (*paint)(int)) {
    return SpriteProvide(name, w, h, ox, oy, frames, paint);
}

}  // namespace

void HudSpritesInit() {
    if (g_ready) return;
    g_ready = true;
    HudSprites& s = g_hud;
    s.btnPause = Provide("sprite_btn_pause", 72, 72, 36, 36, 1, PaintPause);
    s.btnClothing = Provide("sprite_btn_clothing", 144, 144, 72, 72, 1, PaintClothing);
    s.btnMusic = Provide("sprite_btn_music", 72, 72, 36, 36, 2, PaintMusic);
    s.btnSound = Provide("sprite_btn_sound", 72, 72, 36, 36, 2, PaintSound);
    s.xpStar = Provide("sprite_xp_bar_icon", 64, 64, 32, 32, 1, PaintStar);
    s.upgBg = Provide("sprite_upg_bg", 64, 64, 32, 32, 2, PaintUpgradeBg);
    s.coin = Provide("sprite_hud_coin", 32, 32, 16, 16, 1, PaintCoin);
    // The crate icon is the "More Crates" upgrade's.
    UpgradeSpritesInit();
    s.crates = eng::SpriteFind("sprite_upgrade_crates");
    s.head = Provide("sprite_hud_head", 40, 42, 36, 21, 1, PaintHead);
    s.bullet = Provide("sprite_icon_bullet", 32, 16, 16, 8, 1, PaintBullet);
    s.boxCorner = Provide("sprite_box_corner", 32, 32, 0, 0, 2, PaintBoxCorner);
    s.boxLine = Provide("sprite_box_line", 32, 32, 0, 0, 2, PaintBoxLine);
    s.portraits = Provide("sprite_enemy_portraits", 96, 96, 48, 48, 16, PaintPortrait);
    // The item-cell backgrounds are the menus' art; the health bar borrows frame 2.
    s.shopItemBgs = UiShopItemBackgrounds();
}

const HudSprites& Hs() {
    HudSpritesInit();
    return g_hud;
}

}  // namespace game
