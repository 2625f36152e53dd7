// Health bars on the overlay: a wide bar at the bottom for a boss, small
// bars stacked down the right edge for others.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "engine/world.h"
#include "view/hud_sprites.h"
#include "view/popups.h"
#include "view/view.h"

namespace game {

namespace {
namespace d = eng::draw;
constexpr int kBox = eng::MakeColor(0xEE, 0xEE, 0xEE);
constexpr int kFill = eng::MakeColor(0x44, 0xAA, 0x00);
constexpr int kValue = eng::MakeColor(0x00, 0x00, 0x80);

// Moves v by at most step and lands exactly on target: 98 towards 100 by 6 gives 100, not 104.
double Approach(double v, double target, double step) {
    if (v < target) return std::min(v + step, target);
    return std::max(v - step, target);
}
}  // namespace

void HpBar::onCreate() {
    spritePortrait = Hs().portraits;
    showValue = ConfigExists() && config().debug;
    depth = -9000;
}

// Closes the gap in the stack: when the bar at index 1 goes, index 2 becomes 1, and onEndStep then
// eases that bar to its new slot.
void HpBar::onDestroy() {
    const int gone = index;
    const eng::Handle me = id();
    eng::W().each<HpBar>([&](HpBar& b) {
        if (b.id() != me && b.index > gone) b.index -= 1;
    });
}

void HpBar::onEndStep() {
    hp = Approach(hp, targetHp, fillSpeed);
    if (hide) {
        // The distance halves each step and never quite reaches offsetHidden, so the bar is
        // destroyed once it is within 10 pixels. From 0 towards 250 that takes five steps.
        offset += (offsetHidden - offset) / 2;
        if (offset > offsetHidden - 10) {
            eng::W().destroy(this);
            return;
        }
    } else {
        offset += (0 - offset) / 6;
    }
    // Tested before gameRunning, so the boss bar stays visible during a pause and rises 128
    // pixels.
    if (GameState("gamePaused") && type == 0) {
        visible = true;
        voffsetTarget = -128;
    } else if (!GameState("gameRunning")) {
        visible = false;
    } else {
        visible = true;
        voffsetTarget = index * vspace;
    }
    voffset += (voffsetTarget - voffset) / 6;
    const double ow = eng::OverlayWidth(), oh = eng::OverlayHeight();
    if (type == 0) {
        width = 512;
        height = 40;
        left = (ow - width) / 2;
        top = oh - 112 + voffset;
        border = 3;
        portraitSize = 0.6;
        dir = 1;
    } else {
        // Replaces the width given by ShowHpBar, which by then has served to set the slide
        // distance.
        width = 160;
        height = 22;
        left = ow - 160 - 64 + offset;
        top = 100 + voffset;
        border = 2;
        portraitSize = 0.35;
        dir = -1;
    }
    right = left + width;
    bottom = top + height;
    if (type == 0) {
        px = left;
        py = top + height / 2;
    } else {
        px = right + 12;
        py = top + height / 2;
    }
    // A zero maximum gives an empty bar instead of a division by zero.
    ratio = hpMax != 0 ? hp / hpMax : 0;
}

void HpBar::onDrawOverlay() {
    d::SetColor(kBox);
    d::Rect(left, top, right, bottom);
    d::SetColor(kFill);
    const double len = width * std::clamp(ratio, 0.0, 1.0);
    // The fill is anchored at the portrait's end: left for the boss, right for the side bars.
    if (dir == 1) d::Rect(left + border, top + border, left + border + len, bottom - border);
    else d::Rect(right - border - len, top + border, right - border, bottom - border);
    d::SetColor(eng::c_white);
    d::SpriteExt(Hs().shopItemBgs, 2, px, py, portraitSize + 0.1, portraitSize + 0.1, 0, eng::c_white, 1);
    d::SpriteExt(spritePortrait, portraitIndex, px, py, -portraitSize, portraitSize, 0, eng::c_white, 1);
    if (showValue) {
        HudFontScope font;
        d::SetHAlign(dir == -1 ? eng::HAlign::Right : eng::HAlign::Left);
        d::SetVAlign(eng::VAlign::Middle);
        const std::string t = std::to_string(long(hp)) + "/" + std::to_string(long(targetHp));
        d::TextExt(px, py, t, 0.7, 0.7, 0, kValue, 1);
        d::SetHAlign(eng::HAlign::Left);
        d::SetVAlign(eng::VAlign::Top);
    }
}

// Existing side bars are counted before the new one is created, so the count is the new bar's
// index.
HpBar* ShowHpBar(Character& c) {
    eng::World& w = eng::W();
    int n = 0;
    w.each<HpBar>([&](HpBar& b) {
        if (b.type == 1) ++n;
    });
    auto* b = w.create<HpBar>(0, 0);
    b->owner = c.id();
    b->hpMax = b->targetHp = c.hp;
    b->portraitIndex = int(c.appearance().portrait);
    b->index = n;
    if (c.isBoss) {
        b->type = 0;
        b->fillSpeed = 6;
    } else {
        b->type = 1;
        // A sixtieth of the maximum per step, and at least 1: 600 health moves 10 a step, so a
        // full sweep takes about 60 steps.
        b->fillSpeed = std::max(1.0, std::floor(b->hpMax / 60));
        b->width = std::clamp(125 + 25 * std::floor(b->hpMax / 25), 125.0, 250.0);
        b->offsetHidden = b->width + 100;
        b->offset = b->offsetHidden;
        b->voffset = n * 64;
    }
    // Hidden until the first onEndStep has worked out its rectangle.
    b->visible = false;
    c.appearanceMut().hpBar = b->id();
    return b;
}

void HpBarSetTarget(eng::Handle bar, double hp) {
    if (auto* b = eng::W().get<HpBar>(bar)) b->targetHp = hp;
}

// Only sets the flag; onEndStep slides the bar out and destroys it. A handle whose bar is gone is
// ignored.
void HpBarHide(eng::Handle bar) {
    if (auto* b = eng::W().get<HpBar>(bar)) b->hide = true;
}

}  // namespace game
