// Floating texts: damage numbers, words over characters and the centred
// announcements. Each grows, holds, swells, shrinks away and is removed.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "engine/world.h"
#include "view/camera.h"
#include "view/popups.h"
#include "view/screen.h"
#include "view/text_draw.h"
#include "view/view.h"

namespace game {

namespace {
namespace d = eng::draw;
// Slack for comparing scales built by repeated adding of 0.1 or 0.2. Without it a rounding error
// could cost an extra growth or shrink frame.
constexpr double kEps = 1e-9;
constexpr int kPlayerRed = eng::MakeColor(0xC8, 0x37, 0x37);
constexpr int kUnhurtGrey = eng::MakeColor(0x80, 0x80, 0x80);
constexpr int kCritGold = eng::MakeColor(0xFF, 0xD4, 0x2A);
constexpr int kCritWord = eng::MakeColor(0xFF, 0x9B, 0x00);
constexpr int kHealGreen = eng::MakeColor(0xAA, 0xD4, 0x00);
constexpr int kAnnounce = eng::MakeColor(0x62, 0x41, 0x15);

// Whole values print without a point. Others lose trailing zeros, so 2.5 goes from "2.500000" to
// "2.5". The 1e15 bound keeps the cast within long long.
std::string NumberText(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string((long long)v);
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

PopDmgText* Make(double x, double y) { return eng::W().create<PopDmgText>(x, y); }

PopDmgText* MakeWord(double x, double y, const std::string& text, int outline, double scaleMax) {
    PopDmgText* p = Make(x, y);
    p->stroked = true;
    p->txt = text;
    p->strokeColor = outline;
    p->life.scaleMax = scaleMax;
    return p;
}

// Where a centred announcement comes to rest, above the view's bottom edge
// and clear of the touch stick.
double CentredRest() {
    // Offsets count from the view's bottom edge, negative being up, so std::min picks the higher
    // resting place. A stick top 300 above the edge gives -360 instead of -256.
    double rest = -256;
    double l, t, r, b;
    if (CameraExists() && GuiStickZone(l, t, r, b)) {
        const Camera& c = camera();
        const double stickTop = gui_y_to_view(t);
        rest = std::min(rest, stickTop - 60 - c.vBottom);
    }
    return rest;
}
}  // namespace

bool PopLife::step() {
    if (!hide && scale < scaleMax - kEps) {
        scale += 0.1;
    } else if (mDelay > 0) {
        --mDelay;
        if (mDelay < 6 && pop) scale += 0.15;
    } else {
        hide = true;
    }
    if (!hide) {
        // Speed drops before it is used, so the default 6 moves the text 5.8 on its first frame
        // and 84 in all before it hides.
        spd = std::max(0.0, spd - 0.2);
        return true;
    }
    spd = 0;
    scale = std::max(0.0, scale - 0.2);
    return scale > kEps;
}

void PopDmgText::onCreate() {
    basex = x;
    depth = -99999;
    strokeColor = config().colorGreen;
}

void PopDmgText::onStep() {
    if (!life.step()) {
        eng::W().destroy(this);
        return;
    }
    if (center) {
        if (!CameraExists()) return;
        const Camera& c = camera();
        // Closes a fifth of the remaining gap each frame: from 256 towards -256 the first step
        // lands on 153.6. Hiding sends the text back below the view.
        offy += ((life.hide ? 256 : CentredRest()) - offy) * 0.2;
        x = c.vCenter;
        y = c.vBottom + offy;
    } else {
        y -= life.spd;
        // Recomputed from basex each frame, so changing x after creation has no lasting effect.
        // offx comes from the last number draw and stays 0 for stroked text.
        x = basex + offx * 0.5;
    }
}

void PopDmgText::onDrawLate() {
    if (stroked) {
        HudFontScope font;
        d::SetColor(eng::c_white);
        d::SetHAlign(eng::HAlign::Center);
        d::SetVAlign(eng::VAlign::Middle);
        draw_text_outline_transformed(x, y, txt, ConfigExists() ? config().strokeWidth : 3, strokeColor, life.scale);
        // Puts the shared alignment back for whatever draws next.
        d::SetHAlign(eng::HAlign::Left);
        d::SetVAlign(eng::VAlign::Top);
    } else {
        offx = DrawNumberFaster(value, x, y + 64, life.scale, strokeColor);
    }
}

int PopFramesLeft(const PopDmgText& p) {
    // Works on a copy, so counting ahead leaves the live text untouched.
    PopLife l = p.life;
    int n = 1;
    while (l.step() && n < 100000) ++n;
    return n;
}

PopDmgText* PopDamage(Character& c, double amount, bool critical) {
    const double n = std::round(amount);
    // Amounts that round to zero, such as 0.4, give neither text nor flash, so callers must accept
    // null.
    if (n == 0 || (GameExists() && !game().showDamage)) return nullptr;
    EffectsRigFlash(c, kPlayerRed, 4, 7);
    int colour = eng::c_white;
    if (c.isPlayer) colour = kPlayerRed;
    // Later choices win: grey replaces the player's red, and critical gold replaces both.
    if (!c.defence().canGetHurt) colour = kUnhurtGrey;
    const double x = c.x + c.dir * c.hSpeed;
    PopDmgText* p = Make(x, c.y - 90);
    p->value = n;
    p->txt = NumberText(n);
    // Size grows by 0.1 per 3 points with no upper limit: 10 damage gives 0.8, or 1.0 when
    // critical.
    p->life.scaleMax = 0.5 + 0.1 * std::floor(n / 3);
    p->depth = c.depth - 9999;
    if (critical) {
        p->life.scaleMax += 0.2;
        colour = kCritGold;
        PopDmgText* w = MakeWord(x, c.y - 120, _s("chat_critical"), kCritWord, 0.9);
        w->life.pop = false;
        w->depth = p->depth;
    }
    p->strokeColor = colour;
    return p;
}

PopDmgText* PopText(double x, double y, const std::string& text, int colour) {
    PopDmgText* p = MakeWord(x, y, text, colour, 0.9);
    p->life.pop = false;
    return p;
}

PopDmgText* PopHeal(Character& c, double amount, bool) {
    PopDmgText* p = MakeWord(c.x + c.dir * c.hSpeed, c.y - 64, "+" + NumberText(amount), kHealGreen, 0.7);
    p->depth = -99999;
    return p;
}

PopDmgText* PopLevelUp(Character& c) {
    const int pink = config().colorDarkPink;
    PopDmgText* p = MakeWord(c.x + c.dir * c.hSpeed, c.y - 84, _s("chat_level_up"), pink, 1);
    p->life.mDelay = 60;
    p->life.pop = false;
    p->depth = -999;
    return p;
}

PopDmgText* PopBlocked(Character& c, double amount) {
    // Tested before rounding, so 1.4 still shows as "1".
    if (amount <= 1) return nullptr;
    int outline = config().colorGreenLight;
    if (c.isPlayer) outline = config().colorRedLight;
    PopDmgText* p = MakeWord(c.x, c.y - 128, NumberText(std::round(amount)), outline, 0.9);
    p->life.scale = 0.3;
    p->life.pop = false;
    return p;
}

PopDmgText* PopNumber(double x, double y, double value, int colour, double scale, double scaleMax, int hold,
                      bool pop, double depth) {
    PopDmgText* p = Make(x, y);
    p->value = value;
    p->txt = NumberText(value);
    p->strokeColor = colour;
    p->life.scale = scale;
    p->life.scaleMax = scaleMax;
    p->life.mDelay = hold;
    p->life.pop = pop;
    p->depth = depth;
    return p;
}

PopDmgText* PopUnlock(const std::string& text) {
    eng::World& w = eng::W();
    // Runs before the new text is made, so only older announcements are dismissed, sliding out as
    // this one comes in.
    w.each<PopDmgText>([](PopDmgText& p) {
        if (p.center) p.life.hide = true;
    });
    const double x = CameraExists() ? camera().vCenter : 0, y = CameraExists() ? camera().vBottom + 256 : 0;
    PopDmgText* p = MakeWord(x, y, text, kAnnounce, 1.5);
    p->life.mDelay = 300;
    p->life.pop = false;
    p->depth = -999;
    p->center = true;
    return p;
}

void HidePopups() {
    // Only flags the texts; each shrinks and removes itself in its own later steps.
    eng::W().each<PopDmgText>([](PopDmgText& p) { p.life.hide = true; });
}

}  // namespace game
