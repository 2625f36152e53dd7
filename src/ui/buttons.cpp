// The button kinds: creation, the shrink-away, and their late draws.
#include "ui/buttons.h"

#include <cmath>
#include <string>

#include "core/core.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "ui/menus.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace {
namespace d = eng::draw;

// Widest caption under a button: a little less than the 188 px panel slot.
constexpr double kCaptionWidth = 176;
}  // namespace

// ---------------------------------------------------------------- Button

void Button::onCreate() {
    UiElement::onCreate();
    groupDir = UiLayout::Free;
    iconSet = ui::Spr().buttonIcons;
    focusable = !IsMobile();
    ignore = 10;
    visible = false;
    depth = -99999;
    imageSpeed = 0;
    const ui::View v = ui::ViewRect();
    // Both pairs of offsets are taken here because placeFree() chooses between them later by the
    // scene: the corner pair for hooked buttons in menus, the centre pair in the game.
    xOff = x - v.left;
    yOff = y - v.top;
    cx = x - v.centerX();
    cy = y - v.centerY();
    // Shown on the next frame, once its panel has placed it: a button made
    // before this frame's timers ran (a press on the input road) waits one more.
    timer[0] = eng::W().timersAhead() ? 2 : 1;
}

void Button::onTimer(int n) {
    if (n == 0) visible = true;
}

void Button::onEndStep() {
    // A free button is placed again before its bounds are taken, so a press
    // lands where this frame draws it, also while the view moves.
    placeFree();
    UiElement::onEndStep();
    if (ignore > 0) --ignore;
    if (hide) {
        // Shrinking from 1 takes about ten frames. The particles and the destroy come together at
        // the end, so until then the button still exists, and whoever holds a handle to it still
        // finds it.
        scale -= 0.1;
        if (scale < 0.1) {
            PartCircle(Parts().psFront, x, y, Parts().pWhiteRectTiny, 8);
            eng::W().destroy(this);
        }
    } else {
        // scaleMax is the size the button settles at. CloseButton changes it in its draw, and the
        // growing or shrinking that follows happens here, a step each frame.
        scale = reach(scale, scaleMax, 0.1);
    }
}

// A button that belongs to a menu is left where it was put. In the game scene a free one keeps its
// distance from the view's centre, whatever hookedPos says. Elsewhere a hooked one keeps its
// distance from the corner: made at x 150 with the view's left at 50, it has xOff 100 and is drawn
// at 400 once the left edge is at 300. With hookedPos false it stays at its world position.
void Button::placeFree() {
    if (!menu.none()) return;
    const ui::View v = ui::ViewRect();
    if (ui::InGameScene()) {
        x = v.centerX() + cx;
        y = v.centerY() + cy;
    } else if (hookedPos) {
        x = v.left + xOff;
        y = v.top + yOff;
    }
}

// Fitting text means measuring it, so the last result is kept and reused while text, scale and
// width stay the same. `lines` and `least` are not compared: a caller that changes only those gets
// the earlier result. There is room for one result per button, so fitting two different texts in
// one draw would measure both every time.
void Button::captionFit(std::string_view t, double scale, double maxWidth, int lines, double& outScale,
                        double& outWrap, double least) {
    // fitScale_ starts at -1, which no caller passes, so the first call measures even an empty
    // text.
    if (t != fitText_ || scale != fitScale_ || maxWidth != fitWidth_) {
        fitText_ = t;
        fitScale_ = scale;
        fitWidth_ = maxWidth;
        const ui::Fit f = ui::FitLines(t, scale, maxWidth, lines, true, least);
        fitOutScale_ = f.scale;
        fitOutWrap_ = f.wrap;
    }
    outScale = fitOutScale_;
    outWrap = fitOutWrap_;
}

void Button::onDrawLate() {
    placeFree();
    if (!visible) return;
    const ui::Sprites& s = ui::Spr();

    double alpha = 1;
    if (!active) {
        alpha = 0.7;
    } else if (toggler) {
        alpha = on ? onAlpha : offAlpha;
        // An active toggler loses `available` here, before the scale is worked out, so it misses
        // the larger selection growth below. This draw never sets the flag back.
        available = false;
    }

    double sx = 0, sy = 0;
    // The shake is counted in draws and dies down by itself: a shake of 10 jitters with 11 at
    // first and with 2 on its tenth and last draw.
    if (shake > 0) {
        sx = ui::Jitter(shake + 1);
        sy = ui::Jitter(shake + 1);
        --shake;
    }
    const double px = x + sx, py = y + sy;

    double ds = scale;
    // At scale 1 a selected button is drawn at 1.3 when available and at 1.1 when not, before bump
    // and pulse.
    if (selected && available) ds += 0.2;
    if (selected) ds += 0.1;
    ds += bump;
    if (bounce && MiscExists()) ds += 0.05 * misc().sin01;
    // Kept for code outside the draw, so each kind that replaces this draw has to set it as well.
    drawScale = ds;
    const double sin01 = MiscExists() ? misc().sin01 : 0;

    // A turn of 360 at the default speed of 20 takes 18 draws and ends at -360, so the reset to 0
    // that follows shows no jump. While no turn runs the angle is zeroed on every draw, so an
    // iconAngle set from outside does not last on a plain button.
    if (iconRotate > 0) {
        iconRotate -= iconAngleSpd;
        iconAngle -= iconAngleSpd;
    } else {
        iconRotate = 0;
        iconAngle = 0;
    }
    if (focused) d::SpriteExt(s.selectedCircle, 0, px, py, ds, ds, 0, eng::c_white, 1);
    if (drawOutline) d::SpriteExt(s.selectedCircle, 0, px, py, ds * 0.6, ds * 0.6, 0, eng::c_white, 0.3);
    // Placed by x and y, not px and py, so the tag stays still while the button shakes.
    if (drawBonusTag) d::SpriteExt(s.bonusTag, 0, x, y - 52 * ds, ds, ds, 2 * sin01, eng::c_white, 1);
    if (bg != -1) d::SpriteExt(s.shopItemBgs, 0, px, py, ds, ds, 0, eng::c_white, alpha);
    if (icon != -1 && iconSet >= 0)
        d::SpriteExt(iconSet, icon, px, py, ds * 0.9, ds * 0.9, iconAngle, iconBlend, alpha);

    if (!popup && !text.empty()) {
        ui::TextStyle t;
        t.valign = eng::VAlign::Top;
        t.sep = 34;
        // In a panel's row a caption has its slot, short of a small gap to the next.
        const Menu* row = eng::W().get<Menu>(menu);
        const double box = row && row->kind() == Menu::StaticKind() ? ui::kMenuSlot - 6 : kCaptionWidth;
        // A long caption may shrink to three quarters of the plain 0.7, the
        // selected one's 0.8 included.
        captionFit(text, selected ? 0.8 : 0.7, box, 2, t.scale, t.wrap, 0.7 * ui::kLeastTextShrink);
        t.color = eng::RgbHex(0x404040);
        t.alpha = 0.8 * alpha;
        // The dark copy goes first, 2 px right and down, and forms the shadow of the white caption
        // drawn over it.
        ui::Text(px + 2, py + 76, text, t);
        t.color = eng::c_white;
        t.alpha = alpha;
        ui::Text(px, py + 74, text, t);
    }
    if (locked) {
        // The shake was already lowered above, so on its last draw the lock stands straight while
        // the button still jitters.
        const double tilt = shake > 0 ? ui::Jitter(shake + 1) * (ui::Jitter(2) > 0 ? 2 : -2) : 0;
        d::SpriteExt(s.lock, 0, px, py - 6, ds, ds, tilt, eng::c_white, 1);
    }
    if (!bubble.empty()) {
        const double bx = px - 48 * ds, by = py - 48 * ds;
        d::SpriteExt(s.uiBubbles, 1, bx, by, ds - 0.2, ds - 0.2, 0, eng::c_white, 1);
        ui::TextStyle t;
        // The floor keeps the text scale above zero while the button is small: a ds of 1 gives
        // 0.42, a ds of 0.2 gives 0.06.
        t.scale = std::max(0.1, ds - 0.3) * 0.6;
        ui::Text(bx, by - 2, bubble, t);
    }

    if (popup) {
        popupScale = reach(popupScale, 1, 0.1);
        if (popupScale > 0.1) {
            const size_t n = strings.size();
            const double lineTop = py + 96 * popupScale;
            if (n > 0) {
                // Below zero means not measured yet. The box's height follows the number of lines
                // on every draw, but its width stays as first measured.
                if (linesWidth_ < 0) {
                    std::string joined;
                    for (const auto& l : strings) joined += l + "#";
                    ui::TextStyle m;
                    m.scale = 0.5;
                    linesWidth_ = ui::TextWidth(joined, m);
                }
                // With a measured width of 300 and three lines, a fully open box has boxW 170 and
                // boxH 112, and the 12 px margins make it 194 wide.
                const double boxW = std::floor(linesWidth_ / 2 + 20) * popupScale;
                const double boxH = std::floor(double(n) * 28) * popupScale + 28;
                d::SpriteExt(s.shopItemTriangle, 0, px, lineTop - 10, popupScale, popupScale, 0, eng::c_white, 1);
                ui::RoundBox(px - boxW / 2 - 12, lineTop - 4, px + boxW / 2 + 12, lineTop - 4 + boxH, eng::c_white,
                             -1, 0.4);
            }
            ui::TextStyle t;
            t.valign = eng::VAlign::Top;
            t.outline = eng::RgbHex(0x404040);
            t.sep = 32;
            captionFit(text, 0.8, kCaptionWidth * 0.85, 2, t.scale, t.wrap);
            // The opening scale is applied after the fit. Passed into captionFit() it would change
            // the wanted scale on each draw and force a new measurement.
            t.scale *= popupScale;
            ui::Text(px, py + 40 * ds, text, t);
            double ly = lineTop + 4;
            for (const auto& l : strings) {
                ui::TextStyle lt;
                lt.valign = eng::VAlign::Top;
                lt.scale = 0.5 * popupScale;
                // The first character picks the colour, so the emptiness test has to come before
                // l[0] is read.
                lt.color = !l.empty() && l[0] == '+'   ? config().colorGreen
                           : !l.empty() && l[0] == '-' ? config().colorRed
                                                       : config().colorDarkerPink;
                ui::Text(px, ly, l, lt);
                ly += 24;
            }
        }
    }

    // The absolute value makes the hand bounce upwards from its resting height and never dip
    // towards the icon.
    if (point && s.handPoint >= 0)
        d::SpriteExt(s.handPoint, 0, px, py - 50 - std::abs(10 * sin01), 1, 1, 180, eng::c_white, 1);
    if (adButton) d::SpriteExt(s.iconItemAd, 0, px + 36, py - 48, 0.8, 0.8, -30, eng::c_white, 1);
    DrawBubble(*this, px - 45 * ds, py - 45 * ds);
}

// ---------------------------------------------------------------- CloseButton

void CloseButton::onCreate() {
    // The base goes first because it sets toggler-independent defaults such as depth and
    // focusable; the values below would be lost if it ran after them.
    Button::onCreate();
    ID = "btnWidgetClose";
    toggler = true;
    group = 0;
    activateWith = UiKey::Down;
    selectOnFocus = false;
    depth = -999999;
}

void CloseButton::onDrawLate() {
    placeFree();
    if (!visible) return;
    const ui::Sprites& s = ui::Spr();
    const double sin01 = MiscExists() ? misc().sin01 : 0;
    double angle = -90;
    int c = color;
    if (selected || focused || hovered) {
        c = eng::RgbHex(0x88AA00);
        // Only the target is set here. onEndStep() moves scale towards it, so the disc grows and
        // shrinks smoothly between 0.6 at rest and 0.8 or more when picked.
        scaleMax = 0.8 + std::abs(0.1 * sin01);
        angle = -90 + 2 * sin01;
    } else {
        c = eng::RgbHex(0x808080);
        scaleMax = 0.6;
    }
    const double ds = scale + bump;
    drawScale = ds;
    d::SpriteExt(s.uiBgs128, 0, x, y, ds, ds, 0, c, 1);
    d::SpriteExt(s.pcActionIcons, 0, x, y, ds, ds, angle, eng::c_white, 1);
    // ConfigExists() stands before config() so that the settings are read only once they exist.
    if ((selected || focused) && ConfigExists() && config().lastInput == UiInputKind::Keyboard && showHint) {
        d::SpriteExt(s.uiBgs128, 1, x + 36, y - 36, scale / 2, scale / 2, 0, c, 1);
        d::SpriteExt(s.pcActionIcons, 1, x + 36, y - 36, scale / 2, scale / 2, 0, eng::c_white, 1);
    }
}

// ---------------------------------------------------------------- GroupItem

void GroupItem::onCreate() {
    Button::onCreate();
    ID = "btnCallback";
    toggler = true;
    selectOnFocus = true;
    keepSelected = false;
    keepSelectGroup = true;
    // Button::onCreate() turns focus off on mobile; a tab takes it everywhere.
    focusable = true;
    group = 0;
    depth = -999999;
}

void GroupItem::onDrawLate() {
    placeFree();
    if (!visible) return;
    const ui::Sprites& s = ui::Spr();
    // At scale 1 the selected tab is drawn at 1.1 and the others at 0.9. The bump is added
    // afterwards, so it is equally strong on both.
    const double ds = (selected ? scale * 1.1 : scale * 0.9) + bump;
    drawScale = ds;
    if (focused || (selected && IsMobile())) d::SpriteExt(s.selectedCircle, 0, x, y, ds, ds, 0, eng::c_white, 1);
    if (selected || focused)
        d::SpriteExt(s.npcTriangle, 0, x + 65 * ds, y, 2 * ds, 2 * ds, 90, eng::RgbHex(0x88AA00), 1);
    d::SpriteExt(s.shopItemBgs, selected ? 0 : 2, x, y, ds, ds, 0, eng::c_white, 1);
    if (iconSprite >= 0 && iconIndex >= 0) {
        const double is = ds * iconScale * iconScaleMod;
        // Half the sprite's size is passed as the origin, so an icon is centred on the tab
        // whatever origin its sprite has.
        draw_sprite_origin_ext(iconSprite, iconIndex, eng::SpriteWidth(iconSprite) / 2.0,
                               eng::SpriteHeight(iconSprite) / 2.0, x, y, is, is, iconAngle, eng::c_white, 1);
    } else if (!title.empty()) {
        ui::TextStyle t;
        t.outline = selected ? eng::RgbHex(0xFF9B00) : eng::RgbHex(0x404040);
        t.sep = 32;
        captionFit(title, 0.7, 110, 2, t.scale, t.wrap);
        t.scale *= ds;
        ui::Text(x, y - 10, title, t);
    }
    DrawBubble(*this, x - 48 * ds, y - 48 * ds);
}

// ---------------------------------------------------------------- MenuItem

void MenuItem::onCreate() {
    Button::onCreate();
    // Undoes the hidden start of Button::onCreate(), so an item shows at once. The timer armed
    // there still fires and merely sets the same flag.
    visible = true;
    selected = false;
    hovered = false;
    width = 300;
    height = 60;
    lockedMsg.reset();
    value = eng::Value();
    scale = 0.8;
}

void MenuItem::onDrawLate() {
    placeFree();
    if (!visible) return;
    const ui::Sprites& s = ui::Spr();
    drawScale = scale;
    // An item with a sprite is drawn as a round cell at x and y. One without fills its bounds,
    // which onEndStep() takes after placing the item.
    if (sprite >= 0) {
        if (focused || hovered) d::SpriteExt(s.selectedCircle, 0, x, y, scale, scale, 0, eng::c_white, 1);
        d::SpriteExt(s.shopItemBgs, 0, x, y, scale, scale, 0, eng::c_white, 1);
        d::SpriteExt(sprite, imageIndex, x, y, scale, scale, 0, eng::c_white, 1);
    } else {
        d::SetColor(hovered && enabled ? bgHovered : bgColor);
        d::SetAlpha(1);
        d::Rect(left, top, right, bottom);
        if (focused) {
            d::SetColor(eng::RgbHex(0xFFFF00));
            d::Rect(left, top, right, bottom, true);
            // A second outline one pixel further in makes the focus frame two pixels thick.
            d::Rect(left + 1, top + 1, right - 1, bottom - 1, true);
        }
    }
    if (drawTitle && !text.empty()) {
        ui::TextStyle t;
        t.sep = 34;
        // The fit uses the item's current scale, so it is measured again on each frame in which
        // the scale changes. The default width of 300 leaves 284 for the text.
        captionFit(text, scale, width - 16, 1, t.scale, t.wrap);
        t.color = selected ? eng::RgbHex(0xFFFF00) : textColor;
        t.alpha = enabled ? 1 : 0.7;
        ui::Text(x, y, text, t);
    }
    DrawBubble(*this, left + 12, top + 12);
}

// ---------------------------------------------------------------- badge and finders

void DrawBubble(const UiElement& e, double x, double y) {
    if (!e.showBubble) return;
    const ui::Sprites& s = ui::Spr();
    // The border is a slightly larger disc under the coloured one, so it has to be drawn first.
    d::SpriteExt(s.circle128, 0, x + 1, y + 1, e.bubbleScale + 0.1, e.bubbleScale + 0.1, 0, e.bubbleBorder, 1);
    d::SpriteExt(s.circle128, 0, x, y, e.bubbleScale, e.bubbleScale, 0, e.bubbleColor, 1);
    if (!e.bubbleText.empty()) {
        ui::TextStyle t;
        t.scale = 0.65;
        t.angle = 15;
        t.outline = e.bubbleStroke;
        ui::Text(x, y, e.bubbleText, t);
    }
}

void ButtonsRemove() {
    // Destroys directly, without the shrinking and the particles that `hide` brings.
    eng::W().each<Button>([](Button& b) { eng::W().destroy(&b); });
}

Button* ButtonById(std::string_view id) {
    return ui::First<Button>([&](Button& b) { return b.ID == id; });
}

}  // namespace game
