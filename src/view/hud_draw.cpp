// Drawing the HUD record on the overlay, later items over earlier ones:
// experience bar, upgrade icons, corner buttons, coins and crates, hearts,
// kills (and the wave), the special gun's seconds.
#include <algorithm>
#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/input.h"
#include "engine/paint.h"
#include "engine/world.h"
#include "view/camera.h"
#include "view/hud.h"
#include "view/hud_sprites.h"
#include "view/screen.h"
#include "view/text_draw.h"
#include "view/view.h"

namespace game {

namespace {
namespace d = eng::draw;
using eng::paint::C;

constexpr int kCrateDigits = C(0xF5, 0xD9, 0xA9);
constexpr int kWaveDigits = C(170, 222, 255);
// Tolerance for health sums that land just beside a whole number.
constexpr double kEps = 1e-9;

// Takes a pointer to member so that one helper serves several waves; without a Misc the animation
// rests at 0.
double Misc01(double Misc::*field) { return MiscExists() ? misc().*field : 0; }

int ColourGoldLight() { return config().colorGoldLight; }
int ColourDarkPink() { return config().colorDarkPink; }

// Unscaled width of a number in the digit font with at least `lead` digits,
// without building anything.
double DigitsWidth(double value, int lead) {
    if (!ConfigExists()) return 0;
    const auto& dw = config().dw;
    // Negative values count as 0 and fractions are dropped. The loop runs at least once, so 0
    // still has one digit; what is left of lead is padded with zeros. Value 7 with lead 2 gives
    // the widths of 7 and 0 added.
    long long v = std::max(0LL, (long long)std::floor(value));
    double w = 0;
    do {
        w += dw[size_t(v % 10)];
        v /= 10;
        --lead;
    } while (v > 0);
    for (; lead > 0; --lead) w += dw[0];
    return w;
}

// A negative id, meaning no sprite, draws nothing.
void Sprite(eng::SpriteId s, double frame, double x, double y, double scale, double angle = 0, double alpha = 1) {
    if (s >= 0) d::SpriteExt(s, frame, x, y, scale, scale, angle, eng::c_white, alpha);
}

// Boxes beyond kMaxDrawn are dropped. The corners are sorted, so callers may pass them in either
// order.
void Mark(GuiState& g, GuiPart part, double l, double t, double r, double b) {
    if (g.drawnCount >= GuiState::kMaxDrawn) return;
    g.drawn[size_t(g.drawnCount++)] = {part, std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

// The box a sprite covers, turned about its origin.
void MarkSprite(GuiState& g, GuiPart part, eng::SpriteId s, double x, double y, double scale, double angle = 0) {
    if (s < 0) return;
    const double ox = eng::SpriteXOrigin(s), oy = eng::SpriteYOrigin(s);
    const double w = eng::SpriteWidth(s), h = eng::SpriteHeight(s);
    const double a = angle * 3.14159265358979323846 / 180, c = std::cos(a), sn = std::sin(a);
    // Starts inside out, so the first corner replaces all four limits.
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
    for (int k = 0; k < 4; ++k) {
        // The two low bits of k pick the corner: bit 0 the right side, bit 1 the bottom.
        const double dx = ((k & 1) ? w - ox : -ox) * scale, dy = ((k & 2) ? h - oy : -oy) * scale;
        // Positive angles turn counter-clockwise with y pointing down: at 90 degrees a point 10 to
        // the right of the origin ends up 10 above it.
        const double px = x + dx * c + dy * sn, py = y - dx * sn + dy * c;
        l = std::min(l, px);
        r = std::max(r, px);
        t = std::min(t, py);
        b = std::max(b, py);
    }
    Mark(g, part, l, t, r, b);
}

// Digits right-aligned at x, `w` wide (scaled), centred on y.
void MarkDigits(GuiState& g, GuiPart part, double x, double y, double w, double scale) {
    Mark(g, part, x - w, y - 26 * scale, x, y + 26 * scale);
}

// ---- 2. Experience bar ----

void GuiDrawXpBar(GuiState& g) {
    // Also leaves xUpg, which shifts the upgrade column left of the upright bar. In portrait it
    // keeps the 0 from DrawGuiNew, since the bar lies along the top.
    double x1, y1, x2, y2;
    if (!g.isPortrait) {
        // On a 1280 overlay the bar starts at 1220 when fully in and at 1320 when fully out, where
        // the test below skips it together with its star.
        x1 = g.width - 60 + g.xpBarOffset;
        x2 = x1 + g.xpBarSize;
        y1 = 170;
        y2 = g.height - 10;
        g.xUpg = 60;
        g.rightSize = 130 - g.xpBarOffset;
    } else {
        x1 = 15;
        y1 = 15;
        x2 = x1 + g.width - 30;
        y2 = y1 + g.xpBarSize;
        g.rightSize = 0;
    }
    if (x1 >= g.width) return;  // slid out wholly
    Mark(g, GuiPart::XpBar, x1, y1, std::min(x2, g.width), y2);
    constexpr double m = 6;
    // The track: dark rim, a deep see-through inside.
    eng::paint::Fill(eng::paint::kRim, 0.9);
    d::RoundRect(x1, y1, x2, y2, 16);
    eng::paint::Fill(C(96, 74, 108), 0.75);
    d::RoundRect(x1 + 3, y1 + 3, x2 - 3, y2 - 3, 13);
    double sx, sy;
    if (!g.isPortrait) {
        // Grows upward from the bottom. With a height of 720 the track runs from 170 to 710, the
        // room inside the margins is 528, and half progress fills from 704 up to 440.
        const double fh = (y2 - y1 - 2 * m) * g.xpProgress;
        const double fx1 = x1 + m, fx2 = fx1 + 38, fb = y2 - m, ft = fb - fh;
        // Slivers of a pixel or less are skipped, and the corner radius is held to half the fill
        // so that a short fill keeps a valid shape.
        if (fh > 1) {
            eng::paint::Fill(C(70, 170, 240));
            d::RoundRect(fx1, ft, fx2, fb, std::min(10.0, fh / 2));
            eng::paint::Fill(C(140, 220, 255));
            d::RoundRect(fx1 + 5, ft + 2, fx1 + 14, fb - 2, std::min(4.0, fh / 2));
        }
        // The star rides the end of the fill, and sits at the bottom when progress is 0.
        sx = fx1 + 19;
        sy = ft;
    } else {
        const double fl = (x2 - x1 - 2 * m) * g.xpProgress;
        const double fy1 = y1 + m, fy2 = fy1 + 38, fl0 = x1 + m, fr = fl0 + fl;
        if (fl > 1) {
            eng::paint::Fill(C(70, 170, 240));
            d::RoundRect(fl0, fy1, fr, fy2, std::min(10.0, fl / 2));
            eng::paint::Fill(C(140, 220, 255));
            d::RoundRect(fl0 + 2, fy1 + 5, fr - 2, fy1 + 14, std::min(4.0, fl / 2));
        }
        sx = fr;
        sy = fy1 + 19;
    }
    eng::paint::Reset();
    Sprite(Hs().xpStar, 0, sx, sy, g.xpStarScale, g.xpStarAngle);
}

// ---- 3. Upgrade icons ----

void GuiDrawUpgrades(GuiState& g) {
    // In the shop the icons appear only along with the upgrades popup.
    if (!g.hasUpgrades || (g.inShopContext && !g.isPopupActive) || g.isPlayerDead) return;
    const double mx = eng::input::MouseOverlayX(), my = eng::input::MouseOverlayY();
    const bool row = g.isPopupActive;
    double sl = 0, st = 0, sr = 0, sb = 0;
    const bool stick = GuiStickZone(sl, st, sr, sb);
    const double colX = g.width - 30 - g.xUpg;
    // The column starts below the two upper corner buttons; top already holds the portrait push.
    double x = colX, y = g.top + 145;
    int drawn = 0, count = 0;
    for (int i = 0; i < g.upgradeCount; ++i)
        if (g.upgraded[size_t(i)].tier > 0) ++count;
    for (int i = 0; i < g.upgradeCount; ++i) {
        const GuiUpgrade& u = g.upgraded[size_t(i)];
        if (u.tier <= 0) continue;
        double ix = x, iy = y;
        if (row) {
            // Centres the row on the popup: three icons land at -50, 0 and +50 from xPopup. The
            // popup lives in world units, hence the conversion to overlay pixels.
            ix = view_x_to_gui(g.xPopup - count * 25 + 25 + 50 * drawn);
            iy = view_y_to_gui(g.topPopup - 60);
        }
        const bool hovered = g.testHover && std::fabs(mx - ix) <= 22 && std::fabs(my - iy) <= 22;
        const double bump = hovered ? 0.05 : 0;
        if (hovered && !u.note.empty()) {
            HudFontScope font;
            d::SetColor(eng::c_white);
            d::SetVAlign(eng::VAlign::Middle);
            if (row) {
                d::SetHAlign(eng::HAlign::Center);
                draw_stroked_transformed(ix, iy - 40, u.note, 0.5, eng::c_black);
            } else {
                d::SetHAlign(eng::HAlign::Right);
                draw_stroked_transformed(ix - 35, iy, u.note, 0.5, eng::c_black);
            }
            d::SetHAlign(eng::HAlign::Left);
            d::SetVAlign(eng::VAlign::Top);
        }
        Sprite(Hs().upgBg, 1, ix, iy, 0.7 + bump);
        // Marked at the resting scale, so hovering does not change the reported box.
        MarkSprite(g, GuiPart::Upgrade, Hs().upgBg, ix, iy, 0.7);
        Sprite(u.icon, 0, ix, iy, 0.28 + bump);
        if (u.tier > 1) DrawNumberFaster(u.tier, ix + 20, iy - 10, 0.3, eng::c_white);
        ++drawn;
        if (!row) {
            // On a 720 high overlay the column steps by 50 from 193 to 693; the next icons then
            // run leftward along y 690.
            if (y + 75 < g.height) {
                y += 50;
            } else {
                y = g.height - 30;
                x -= 50;
                // The bottom row stops short of the touch stick and goes on one row higher.
                if (stick && x - 22 < sr + 8 && x + 22 > sl - 8 && y + 22 > st) {
                    x = colX - 50;
                    y = std::min(y, st) - 50;
                }
            }
        }
    }
}

// ---- 4. Corner buttons ----

double GuiDrawButtons(GuiState& g) {
    // The result is the room the counters must leave for the pause button: 70 when it is drawn, 0
    // when the player is dead or in the shop.
    double coinPush = 0;
    if (g.isPlayerDead || g.inShopContext) return coinPush;
    const Clickable& pause = g.clicks[GuiClick::Pause];
    Sprite(pause.sprite, 20, pause.x, pause.y, pause.scale);
    MarkSprite(g, GuiPart::Button, pause.sprite, pause.x, pause.y, pause.scaleBase);
    coinPush = 70;
    const Clickable& outfits = g.clicks[GuiClick::Outfits];
    Sprite(outfits.sprite, 0, outfits.x, outfits.y, outfits.scale + g.clothBounce);
    MarkSprite(g, GuiPart::Button, outfits.sprite, outfits.x, outfits.y, outfits.scaleBase);
    if (g.pointToClothes) {
        static const eng::SpriteId hand = eng::SpriteFind("sprite_cursor_hand_point_1");
        Sprite(hand, 0, outfits.x - 25 - 10 * Misc01(&Misc::sin01abs) - g.pointOffset, outfits.y, 1, -110);
        if (g.pointOffset > 0) {
            // Each draw covers 7.5% of the remaining distance: 500, 462.5, about 427.8. This alone
            // would never reach 0, so anything under 1 snaps there and the waiting count can
            // begin.
            g.pointOffset -= g.pointOffset * 0.075;
            if (g.pointOffset < 1) g.pointOffset = 0;
        } else if (++g.pointTime > 300) {
            // After resting for 300 draws the hand jumps back 256 pixels and points again.
            g.pointOffset = 256;
            g.pointTime = 0;
        }
    }
    // Once an upgrade is taken, the upgrade column uses this part of the edge and the toggles are
    // no longer drawn.
    if (!g.hasUpgrades) {
        // The toggles show their muted face while off.
        const Clickable& music = g.clicks[GuiClick::Music];
        const Clickable& sound = g.clicks[GuiClick::Sound];
        Sprite(music.sprite, SoundMusicOn() ? 0 : 1, music.x, music.y, music.scale);
        Sprite(sound.sprite, SoundOn() ? 0 : 1, sound.x, sound.y, sound.scale);
        // While sliding, a toggle is reported only as long as its centre is on the overlay.
        if (music.x < g.width) MarkSprite(g, GuiPart::Button, music.sprite, music.x, music.y, music.scaleBase);
        if (sound.x < g.width) MarkSprite(g, GuiPart::Button, sound.sprite, sound.x, sound.y, sound.scaleBase);
    }
    return coinPush;
}

// ---- 5. Coins and crates ----

void GuiDrawCounters(GuiState& g, double coinPush) {
    // Laid out from right to left: x is the right end of the next number, and each icon stands to
    // the left of its digits.
    double x = g.right - coinPush;
    const double y = g.top;
    if (g.coins().draw) {
        const double w = DrawNumberFaster(g.coins().value, x, y, 0.4, ColourGoldLight(), 2);
        Sprite(Hs().coin, 0, x - w - 21, y, 1);
        MarkDigits(g, GuiPart::Coins, x, y, w, 0.4);
        MarkSprite(g, GuiPart::Coins, Hs().coin, x - w - 21, y, 1);
        // Moves x past the coins so the crates follow on. With no coins drawn, the crates move
        // into their place.
        x = x - w - 21;
    }
    if (g.boxes().draw && !g.inShopContext) {
        x -= 30;
        const double w = DrawNumberFaster(g.boxes().value, x, y, 0.4, kCrateDigits, 2);
        Sprite(Hs().crates, 0, x - w - 21, y, 0.25);
        MarkDigits(g, GuiPart::Crates, x, y, w, 0.4);
        MarkSprite(g, GuiPart::Crates, Hs().crates, x - w - 21, y, 0.25);
    }
}

// ---- 6. Hearts ----

void Heart(GuiState& g, double x, double y, double scale, double lean, bool half) {
    static const eng::SpriteId heart = eng::SpriteFind("sprite_part_heart");
    if (heart < 0) return;
    // The heart art stands upright; the layout's angles are for art lying on its side.
    const double angle = 90 + 10 * lean - 90;
    MarkSprite(g, GuiPart::Heart, heart, x, y, scale, angle);
    // A dark halo keeps the hearts readable over any ground.
    d::SpriteExt(heart, 0, x, y + 1.5, scale * 1.16, scale * 1.16, angle, eng::c_black, 0.45);
    if (!half) {
        d::SpriteExt(heart, 0, x, y, scale, scale, angle, eng::c_white, 1);
        return;
    }
    // Half a heart: the empty heart, then its left half filled (the last heart stands straight).
    d::SpriteExt(heart, 0, x, y, scale, scale, angle, C(70, 50, 66), 0.75);
    const double w = eng::SpriteWidth(heart), h = eng::SpriteHeight(heart);
    const double ox = eng::SpriteXOrigin(heart), oy = eng::SpriteYOrigin(heart);
    // SpritePart gets the position of the cut piece's top left corner, so the origin is subtracted
    // by hand. It takes no angle here, so the half lines up only with an upright heart;
    // GuiDrawHealth passes lean 0 for the last one.
    d::SpritePart(heart, 0, 0, 0, int(w / 2), int(h), x - ox * scale, y - oy * scale, scale, scale);
}

void GuiDrawHealth(GuiState& g) {
    const double hp = std::max(0.0, g.elements[GuiElement::Hearts].value);
    // 2.5 gives 2 full hearts, one half and a total of 3. The tolerance makes 2.9999999999 count
    // as 3 full hearts.
    const int full = int(std::floor(hp + kEps));
    const bool half = hp - full > kEps;
    const int total = full + (half ? 1 : 0);
    const bool drawColumn = !(g.isPortrait && g.isPopupActive);
    for (int i = 0; i < total; ++i) {
        // Neighbouring hearts tilt 10 degrees in opposite directions and shift 2 pixels with the
        // tilt. The last is upright and larger, and pulses when it is the only one.
        double lean = i % 2 == 0 ? 1 : -1, bonus = 0;
        const bool last = i == total - 1;
        if (last) {
            lean = 0;
            bonus = 0.2;
            if (total == 1) bonus += 0.1 * Misc01(&Misc::sin01);
        }
        const double scale = 0.8 + bonus;
        if (!g.isPortrait) Heart(g, g.left + 28 * i, g.top - 2 * lean, scale, lean, last && half);
        else if (drawColumn) Heart(g, g.left - 2 * lean, g.top + 28 * i - 15, scale, lean, last && half);
    }
    // Moves the shared pen past the hearts, so GuiDrawKills lands beside them in portrait and
    // under them otherwise. GuiDrawWeaponInfo puts it back.
    if (g.playerExists && !g.isPlayerDead) {
        if (g.isPortrait) g.left += 60;
        else g.top += 60;
    }
}

// ---- 7. Kills, and the wave under them ----

void GuiDrawKills(GuiState& g) {
    const GuiString& k = g.kills();
    if (k.draw) {
        Sprite(Hs().head, 0, g.left, g.top, 1);
        // The stored width dates from the last GuiStringUpdate, while GuiValueUpdate can change
        // the value alone, so the wider of the two is used to keep the digits off the head icon.
        const double w = std::max(k.width, DigitsWidth(k.value, 2));
        const double drawnW = DrawNumberFaster(k.value, g.left + 0.45 * w + 10, g.top, 0.45, ColourDarkPink(), 2);
        MarkSprite(g, GuiPart::Kills, Hs().head, g.left, g.top, 1);
        MarkDigits(g, GuiPart::Kills, g.left + 0.45 * w + 10, g.top, drawnW, 0.45);
    }
    if (g.wave > 0 && g.playerExists && !g.isPlayerDead) {
        // The wave under the kills (in their place while none is counted): a small label, then the number.
        const double y = k.draw ? g.top + 40 : g.top, x = g.left - 20;
        HudFontScope font;
        static double labelW = 0;  // measured once: the label and its font never change
        if (labelW <= 0) labelW = d::TextWidth("WAVE") * 0.4;
        d::SetColor(eng::c_white);
        d::SetVAlign(eng::VAlign::Middle);
        draw_stroked_transformed(x, y, "WAVE", 0.4, eng::paint::kRim);
        d::SetVAlign(eng::VAlign::Top);
        // DrawNumberFaster takes the right end of the number, so the width is worked out first and
        // added to nx to make the digits start there.
        const double nx = x + labelW + 8, nw = 0.4 * DigitsWidth(g.wave, 1);
        DrawNumberFaster(g.wave, nx + nw, y, 0.4, kWaveDigits);
        Mark(g, GuiPart::Wave, x - 3, y - 12, nx + nw, y + 12);
    }
}

// ---- 8. The special gun's seconds ----

void GuiDrawWeaponInfo(GuiState& g) {
    // Undoes the shift made by GuiDrawHealth. It comes before the early return, so the shift is
    // undone even when no weapon info is drawn.
    g.top = 48;
    g.left = 48;
    if (!g.drawWeaponInfo) return;
    const double wy = g.isPortrait ? g.height - 60 : g.height - 50;
    double sl = 0, st = 0, sr = 0, sb = 0;
    const bool stick = GuiStickZone(sl, st, sr, sb);
    // A long row wraps upward before the overlay's edge or the touch stick.
    double limit = g.width - 24;
    // The stick narrows the row only if their heights overlap. At 1280 by 720 the limit drops from
    // 1256 to 509.
    if (stick && wy + 22 > st && wy - 12 < sb) limit = std::min(limit, sl - 16);
    // The first bullet is at 80 and the others follow every 21 pixels. A limit of 509 allows 21,
    // the last of them at 500. At least one always fits, which also keeps the division below from
    // a zero.
    const int perRow = std::max(1, int((limit - 80) / 21) + 1);
    for (int i = 0; i < g.wpnTimeIndCount; ++i) {
        const int col = i % perRow, line = i / perRow;
        const double e = i % 2 == 0 ? 1 : -1;
        // Each further line goes 26 pixels higher, and neighbours alternate by a small shift and
        // tilt.
        const double bx = 60 + 21 * col + 20, by = wy + 10 + 1.25 * e - 26 * line;
        Sprite(Hs().bullet, 0, bx, by, 0.7, 90 + 5 * e);
        MarkSprite(g, GuiPart::Bullet, Hs().bullet, bx, by, 0.7, 90 + 5 * e);
    }
    if (g.wpnIconSprite >= 0) {
        Sprite(g.wpnIconSprite, g.wpnIconIndex, 60, wy, 0.7);
        MarkSprite(g, GuiPart::Gun, g.wpnIconSprite, 60, wy, 0.7);
        return;
    }
    // No item sheet: the gun in the hero's hand stands in for its icon.
    Player* p = eng::W().first<Player>();
    const Weapon* w = p ? eng::W().get<Weapon>(p->weapon) : nullptr;
    if (!w || w->sprite < 0) return;
    const double big = std::max(eng::SpriteWidth(w->sprite), eng::SpriteHeight(w->sprite));
    // Fits the longer side to 64 pixels before the 0.7, enlarging by 1.5 at most: a 128 pixel gun
    // gets 0.35, a 32 pixel one 1.05. The inner maximum guards against a zero size.
    const double s = 0.7 * std::min(1.5, 64 / std::max(1.0, big));
    // Distance from the sprite's centre to its origin. Adding it, scaled, puts the picture's
    // centre at (60, wy) wherever the origin lies.
    const double cx = eng::SpriteXOrigin(w->sprite) - eng::SpriteWidth(w->sprite) / 2.0;
    const double cy = eng::SpriteYOrigin(w->sprite) - eng::SpriteHeight(w->sprite) / 2.0;
    // A faint black copy, 1.5 pixels lower and to the right, serves as the shadow.
    d::SpriteExt(w->sprite, 0, 60 + cx * s, wy + cy * s, s, s, 0, eng::c_black, 0.4);
    d::SpriteExt(w->sprite, 0, 60 + cx * s - 1.5, wy + cy * s - 1.5, s, s, 0, eng::c_white, 1);
    MarkSprite(g, GuiPart::Gun, w->sprite, 60 + cx * s, wy + cy * s, s);
}

}  // namespace

// Gives the area the upgrade icons and the bullet row must avoid. With no joystick it returns
// false and leaves the arguments untouched. At 1280 by 720 it spans 525 to 755 across and 461 to
// 701 down.
bool GuiStickZone(double& l, double& t, double& r, double& b) {
    if (!JoystickFind()) return false;
    const double cx = eng::OverlayWidth() / 2, cy = eng::OverlayHeight() * 0.8;
    l = cx - 115;
    r = cx + 115;
    t = cy - 115;
    b = cy + 125;
    return true;
}

// The steps depend on one another: the bar sets xUpg for the upgrades, the buttons return the push
// for the counters, and the hearts move the pen for the kills. Clearing drawnCount before the
// hidden test means that a hidden HUD reports no boxes.
void DrawGuiNew(GuiState& g) {
    g.xUpg = 0;
    g.drawnCount = 0;
    if (g.hidden) return;
    GuiDrawXpBar(g);
    GuiDrawUpgrades(g);
    const double coinPush = GuiDrawButtons(g);
    GuiDrawCounters(g, coinPush);
    GuiDrawHealth(g);
    GuiDrawKills(g);
    GuiDrawWeaponInfo(g);
    eng::paint::Reset();
}

}  // namespace game
