// The settings controls: sliders, checkboxes, option selects and spacers.
#include "ui/widgets.h"

#include <charconv>
#include <cmath>

#include "core/core.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"

namespace game {

namespace {

constexpr int kRed = eng::RgbHex(0xA02C2C);  // the captions

struct Ptr {
    bool pressed = false, held = false, down = false;  // down: went down this frame
    double x = 0, y = 0;
};

// The left button or the first touch, in world coordinates.
Ptr ReadPtr() {
    using namespace eng::input;
    Ptr p;
    const bool touch = TouchPressed(0) || TouchHeld(0);
    p.pressed = MousePressed(eng::MouseButton::Left) || TouchPressed(0);
    // A press counts as held too, so code that tests only held, as the slider does, also reacts on
    // the frame of the press.
    p.held = MouseHeld(eng::MouseButton::Left) || TouchHeld(0) || p.pressed;
    p.down = p.pressed;
    // While a touch is active its position wins over the mouse, even if the mouse button is down
    // as well.
    p.x = touch ? TouchWorldX(0) : MouseWorldX();
    p.y = touch ? TouchWorldY(0) : MouseWorldY();
    return p;
}

// The absolute value means a selected element only swells from its normal size and never shrinks
// below it. Without the misc object the pulse is 0.
double Wiggle(const UiElement& e) { return e.selected && MiscExists() ? std::fabs(misc().sin01 * 0.1) : 0.0; }

// An arrow pointing right (dir 1) or left (dir -1), about 48 px at scale 1.
void Arrow(double x, double y, int dir, double scale, int color) {
    const double r = 24 * scale;
    eng::draw::SetColor(color);
    eng::draw::Triangle(x - dir * r * 0.8, y - r, x - dir * r * 0.8, y + r, x + dir * r, y);
}

// Moves v by at most the given step and stops exactly on the target: 0.97 towards 1 by 0.05 gives
// 1, not 1.02. The step must not be negative.
double Approach(double v, double target, double by) {
    if (v < target) return std::min(target, v + by);
    return std::max(target, v - by);
}

}  // namespace

// ---- Widget ----

void Widget::onCreate() {
    UiElement::onCreate();
    ID = "-1";
    width = 512;
    height = 128;
    scale = 0.1;
    group = -1;
    selectOnFocus = false;
    focusPadd = 0;
}

// The whole ID has to be a decimal integer: "12" gives 12, while "12a", an empty ID or a number
// too large for int gives -1. The default ID "-1" gives the same result, so -1 stands for no
// setting.
int Widget::settingId() const {
    int n = -1;
    const char* b = ID.data();
    const char* e = b + ID.size();
    auto r = std::from_chars(b, e, n);
    return (r.ec == std::errc() && r.ptr == e) ? n : -1;
}

// x is the left edge in both cases, but y is the middle when valign is 1 and the top otherwise.
// With y 100 and height 64 the box spans 68 to 132, or 100 to 164.
void Widget::bounds() {
    left = x;
    right = x + width;
    if (valign == 1) {
        top = y - height / 2;
        bottom = y + height / 2;
    } else {
        top = y;
        bottom = y + height;
    }
}

void Widget::onEndStep() {
    // Widgets keep no element timers: only their bounds and the focus pulse.
    bounds();
    focusPadd = Approach(focusPadd, 15, 1);
}

void Widget::drawFocusBg() const {
    if (!focused) return;
    // The frame grows with focusPadd, which gains 1 a step up to 15. Fully grown it reaches 25 px
    // past the sides and 15 px past top and bottom.
    const double p = focusPadd;
    ui::RoundBox(left - p - 10, top - p, right + p + 10, bottom + p, selected ? eng::RgbHex(0xFFFF00) : eng::c_white, eng::RgbHex(0xFFCC00), 0.5);
}

void Widget::report() {
    if (callback) {
        // Runs a copy, so a handler that replaces or clears the widget's callback does not destroy
        // the function being executed.
        auto run = callback;
        run(*this);
    }
}

// ---- WidgetButton ----

void WidgetButton::onCreate() { Widget::onCreate(); }

void WidgetButton::onStep() {
    // Grows by 0.05 a step and shrinks by 0.025, or by 0.075 when the target is 0, so hiding is
    // quicker. Near the target neither branch applies, which keeps the scale from swinging around
    // it. This runs before the active test, so inactive buttons animate too.
    if (scale <= targetScale - 0.05) {
        scale += 0.05;
    } else if (scale >= targetScale + 0.025) {
        scale -= 0.025;
        if (targetScale == 0) scale -= 0.05;
    }
    // Refreshed before the hit test, since position or size may have changed after the last end
    // step.
    bounds();
    if (!active || !visible) return;
    const Ptr p = ReadPtr();
    if (p.pressed && p.x > left && p.x < right && p.y > top && p.y < bottom) {
        // The event goes out before report because WidgetCheckbox flips its value in onUser(0),
        // and the callback is meant to see the new value.
        eng::W().userEvent(this, 0);
        PlaySoundSingle("snd_click");
        report();
    }
}

void WidgetButton::drawButton() const {
    const double w = Wiggle(*this);
    double indent = 0;
    if (iconWidth > 0) indent = iconWidth + 24;
    ui::TextStyle s;
    // The label gets the width right of the icon, but at least 40 px. A checkbox 1024 wide with a
    // 64 px icon indents by 88 and leaves 936.
    s.scale = ui::FitScale(label, scale * labelScale, std::max(40.0, width - indent));
    s.color = textColor;
    s.halign = eng::HAlign::Left;
    ui::Text(x + indent, y + height / 2, label, s);
    (void)w;
}

void WidgetButton::onDrawLate() {
    if (!visible) return;
    drawButton();
}

// ---- WidgetCheckbox ----

void WidgetCheckbox::onCreate() {
    WidgetButton::onCreate();
    width = 1024;
    height = 64;
    iconIndex = 1;
    iconScale = 1;
    iconWidth = 64;
    onEnter = [](UiElement& e) { WidgetValueChanged(e); };
}

void WidgetCheckbox::onStep() {
    WidgetButton::onStep();
    height = iconWidth;
    iconIndex = checked ? 0 : 1;
}

void WidgetCheckbox::onUser(int n) {
    if (n != 0) return;
    // Starts a bounce: WidgetButton::onStep grows the scale back by 0.05 a step, about six steps
    // for a target of 1.
    scale = 0.7;
    checked = !checked;
    value = checked ? 1 : 0;
    iconIndex = checked ? 0 : 1;
}

void WidgetCheckbox::onDrawLate() {
    if (!visible) return;
    drawFocusBg();
    // The box: a rounded square, ticked when checked.
    const double s = scale * iconScale + Wiggle(*this);
    const double cx = x + iconWidth / 2, cy = y + height / 2, r = 26 * s;
    ui::RoundBox(cx - r, cy - r, cx + r, cy + r, checked ? eng::RgbHex(0x88AA00) : 0xFFFFFF, kRed, 0.4 * s, 1, 4);
    if (checked) {
        eng::draw::SetColor(0xFFFFFF);
        eng::draw::Line(cx - r * 0.55, cy, cx - r * 0.1, cy + r * 0.45, 7 * s);
        eng::draw::Line(cx - r * 0.1, cy + r * 0.45, cx + r * 0.6, cy - r * 0.5, 7 * s);
    }
    drawButton();
}

// ---- WidgetSelect ----

void WidgetSelect::onCreate() {
    Widget::onCreate();
    selectable = true;
    escUnselect = true;
    height = ctrlHeight + labelHeight - 64;
}

void WidgetSelect::onStep() {
    scales[0] = Approach(scales[0], 1, 0.1);
    scales[1] = Approach(scales[1], 1, 0.1);
    if (!active || !visible) return;
    const Ptr p = ReadPtr();
    if (!p.pressed || !contains(p.x, p.y)) return;
    // Only the two arrow zones at the ends react; a press between them does nothing. The pressed
    // arrow drops to 0.7 and is back at full size three steps later.
    if (p.x < left + btnWidth) {
        PlaySoundSingle("snd_click");
        scales[0] = 0.7;
        WidgetOptionChange(*this, -1);
    } else if (p.x > right - btnWidth) {
        PlaySoundSingle("snd_click");
        scales[1] = 0.7;
        WidgetOptionChange(*this, 1);
    }
}

// Keys change the option through the same function as the arrows, but without the click sound and
// the arrow's bounce.
bool WidgetSelect::uiValueKey(int step) {
    if (step == 0) return false;
    WidgetOptionChange(*this, step);
    return true;
}

void WidgetSelect::onDrawLate() {
    if (!visible) return;
    drawFocusBg();
    ui::TextStyle cap;
    cap.scale = ui::FitScale(label, 0.7, width);
    cap.color = kRed;
    cap.halign = eng::HAlign::Left;
    cap.valign = eng::VAlign::Top;
    ui::Text(x, y, label, cap);
    const double py = y + labelHeight, w = Wiggle(*this);
    Arrow(x + btnWidth / 2, py, -1, scales[0] + w, kRed);
    Arrow(x + width - btnWidth / 2, py, 1, scales[1] + w, kRed);
    // Until an option has been picked the pointer is null, and only the caption and arrows are
    // drawn.
    if (option) {
        ui::TextStyle t;
        t.scale = ui::FitScale(option->value, 1, width - 2 * btnWidth - 16);
        t.color = kRed;
        ui::Text(x + width / 2, py, option->value, t);
    }
}

void WidgetAddOption(WidgetSelect& s, Pair p) {
    // The shown option is a pointer into the list: keep it across growth.
    const int cur = s.option ? static_cast<int>(s.option - s.options.data()) : -1;
    s.options.push_back(std::move(p));
    if (cur >= 0) s.option = &s.options[cur];
}

// Shows an option without reporting a change, so it can display a stored setting without
// triggering the change handler. With duplicate keys the first match wins, and an unknown key
// leaves value and option as they were.
void WidgetSelectOptionByKey(WidgetSelect& s, const eng::Value& key) {
    for (size_t i = 0; i < s.options.size(); ++i) {
        if (s.options[i].key == key) {
            s.value = static_cast<double>(i);
            s.option = &s.options[i];
            return;
        }
    }
}

void WidgetOptionChange(WidgetSelect& s, int delta) {
    const int n = static_cast<int>(s.options.size());
    if (n == 0) return;
    int v = static_cast<int>(s.value) + delta;
    // In C++ the remainder of a negative number is negative, hence the added n. With 3 options,
    // going back from 0 gives -1, then 2, the last one. The test for an empty list above prevents
    // a division by zero.
    v = ((v % n) + n) % n;
    s.value = v;
    WidgetValueChanged(s);
}

// ---- WidgetSlider ----

void WidgetSlider::onCreate() {
    Widget::onCreate();
    selectable = true;
    escUnselect = true;
    // Derives the step counts from the values the slider has now. Whoever changes the range,
    // valueStep or dots afterwards has to run onUser(0) again, or the knob and dots are placed by
    // the old counts.
    onUser(0);
}

void WidgetSlider::onUser(int n) {
    if (n != 0) return;
    // A range of 0 to 1 with step 0.1 gives 10 steps, and 3 dots then stand 5 steps apart. A step
    // of 0 counts as a single step, and fewer than two dots avoid the division by dots - 1.
    steps = valueStep > 0 ? (valueMax - valueMin) / valueStep : 1;
    stepsInDot = dots > 1 ? steps / (dots - 1) : steps;
}

double WidgetSlider::snap(double v) const {
    const long long s = std::llround(valueStep * 100);
    if (s <= 0) return v;
    const long long q = static_cast<long long>(v * 100) / s;
    return static_cast<double>(q) * valueStep;
}

std::string WidgetSlider::caption() const {
    if (!showValue) return label;
    // At the maximum a titleMax text replaces both number and unit.
    if (!titleMax.empty() && value >= valueMax) return label + " (" + titleMax + ")";
    return label + " (" + StrArg::NumberText(value) + valueUnit + ")";
}

void WidgetSlider::onBeginStep() {
    // Measured again on the second step, so a width set after creation is still taken in. Later
    // changes of width are not picked up while stepWidth is positive. A 400 px track with 10 steps
    // gives 40 px a step.
    if (++age_ == 2 || stepWidth <= 0) {
        const double track = width - 2 * btnWidth - 2 * padding;
        stepWidth = steps > 0 ? track / steps : track;
        height = ctrlHeight + labelHeight - 64;
    }
    if (mDelay > 0) --mDelay;
    // The control strip is centred on y + labelHeight, the line on which onDrawLate puts the
    // arrows and track.
    const double t = y + labelHeight - ctrlHeight / 2, b = y + labelHeight + ctrlHeight / 2;
    const Ptr p = ReadPtr();
    if (active && visible && p.held && p.x >= x && p.x <= x + width && p.y >= t && p.y <= b) {
        if (p.x < x + btnWidth) {
            scales[0] = 0.7;
            if (mDelay == 0 && value >= valueMin - valueStep) {
                PlaySoundSingle("snd_click");
                value = std::clamp(snap(value - valueStep), valueMin, valueMax);
                scales[2] = 1.2;
                report();
            }
        } else if (p.x > x + width - btnWidth) {
            scales[1] = 0.7;
            if (mDelay == 0 && value <= valueMax - valueStep) {
                PlaySoundSingle("snd_click");
                value = std::clamp(snap(value + valueStep), valueMin, valueMax);
                scales[2] = 1.2;
                report();
            }
        } else {
            scales[2] = 1.5;
            if (mDelay == 0) {
                const double track = width - 2 * btnWidth - 2 * padding;
                // Inside the right padding this ratio can exceed 1; the clamp below limits the
                // value.
                const double r = track > 0 ? (p.x - x - btnWidth) / track : 0;
                double v = snap((valueMax - valueMin) * r);
                // The pointer gives a distance from the start of the range, and addMin turns it
                // into a value. For 10 to 50, the middle gives 20, then 30.
                if (addMin) v += valueMin;
                v = std::clamp(v, valueMin, valueMax);
                // Reports only a real change, so holding the pointer still does not call the
                // handler again and again.
                if (v != value) {
                    value = v;
                    report();
                }
            }
        }
        // Sets the repeat rate while the pointer is held: the first press waits 15 steps before
        // the next change, later ones wait ctrlDelay. mDelay is counted down before the input test
        // above, so the change comes on the step where it reaches 0.
        if (mDelay == 0) mDelay = p.down ? 15 : ctrlDelay;
    }
    // Clamped on every step because value is also written from outside, for example by
    // WidgetSliderSet, which checks no range. The knob position in step is derived only after
    // that.
    value = std::clamp(value, valueMin, valueMax);
    step = valueStep > 0 ? (value - valueMin) / valueStep : 0;
    for (double& s : scales) {
        s = Approach(s, targetScale, 0.05);
        if (targetScale == 0) s = Approach(s, 0, 0.05);
    }
}

// Key input ignores the mDelay pause, and it notifies and returns true even when the clamp leaves
// the value where it was.
bool WidgetSlider::uiValueKey(int dir) {
    if (dir == 0) return false;
    value = std::clamp(snap(value + dir * valueStep), valueMin, valueMax);
    scales[2] = 1.2;
    WidgetValueChanged(*this);
    return true;
}

void WidgetSlider::onDrawLate() {
    if (!visible) return;
    drawFocusBg();
    const std::string cap = caption();
    ui::TextStyle c;
    c.scale = ui::FitScale(cap, 0.7, width);
    c.color = kRed;
    c.halign = eng::HAlign::Left;
    c.valign = eng::VAlign::Top;
    ui::Text(x, y, cap, c);
    const double py = y + labelHeight, w = Wiggle(*this);
    Arrow(x + btnWidth / 2, py, -1, scales[0] + w, kRed);
    Arrow(x + width - btnWidth / 2, py, 1, scales[1] + w, kRed);
    const double x0 = left + btnWidth + padding;
    const double track = width - 2 * btnWidth - 2 * padding;
    eng::draw::SetColor(eng::RgbHex(0xF5D9A9));
    eng::draw::Line(x0, py, x0 + track, py, 6);
    eng::draw::SetColor(kRed);
    // Dots and knob share stepWidth, so they line up. With 40 px a step and 5 steps between dots,
    // three dots stand at 0, 200 and 400 px.
    for (int i = 0; i < dots; ++i) eng::draw::Circle(x0 + i * stepWidth * stepsInDot, py, 6);
    const double hx = x0 + step * stepWidth;
    eng::draw::SetColor(eng::RgbHex(0xFFCC00));
    eng::draw::Circle(hx, py, 20 * scales[2]);
    eng::draw::SetColor(kRed);
    eng::draw::Circle(hx, py, 20 * scales[2], true);
}

// Sets every slider with this id and calls no handler, so a setting can be mirrored without
// echoing back. An id of -1 would match all sliders whose ID is not a number.
void WidgetSliderSet(int settingId, double value) {
    eng::W().each<WidgetSlider>([&](WidgetSlider& s) {
        if (s.settingId() == settingId) s.value = value;
    });
}

// ---- WidgetGrid ----

void WidgetGrid::onCreate() {
    Widget::onCreate();
    labelHeight = 48;
    interactive = false;
    visible = false;
}

void WidgetGridAddItem(WidgetGrid& g, const std::string& itemId, const std::string& title, eng::SpriteId sprite,
                       int icon, bool selected) {
    // Add all entries before the grid's first step with items: count, rows and scales are fixed
    // there, and entries added later are neither drawn nor clickable.
    g.items.push_back({itemId, string_upper(title), sprite, icon, selected});
}

int WidgetGrid::entryAt(double px, double py) const {
    // The tests against the left and top edges are needed because the casts below cut towards
    // zero, so a point just left of the grid would land in column 0. A column width of 0 means the
    // grid is not laid out yet.
    if (colWidth <= 0 || px < x || py < y + labelHeight) return -1;
    const int col = static_cast<int>((px - x) / colWidth);
    const int row = static_cast<int>((py - y - labelHeight) / (rowHeight + vPad));
    const int index = row * cols + col;
    // In a grid of 4 columns with 6 entries, column 2 of row 1 is index 6 and gives -1: the last
    // row may be partly empty.
    return col < cols && row < rows && index < count ? index : -1;
}

void WidgetGrid::onStep() {
    if (count == 0) {
        // Laid out on the first frame with entries; invisible until then.
        visible = false;
        if (items.empty()) return;
        count = static_cast<int>(items.size());
        // Rounds up: 7 entries in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (count + cols - 1) / cols;
        scales.assign(items.size(), 0);
        colWidth = (width - 64) / cols;
        rowHeight = colWidth;
        height = rows * (rowHeight + vPad) + labelHeight + 16;
        return;
    }
    visible = true;
    const Ptr p = ReadPtr();
    if (!active || !p.pressed) return;
    if (const int i = entryAt(p.x, p.y); i >= 0) {
        items[i].keySelected = !items[i].keySelected;
        scales[i] = 5;
        // Runs after the toggle and receives the grid, not the entry, so the handler reads the new
        // choice from the keySelected flags.
        if (callback) callback(*this);
    }
}

void WidgetGrid::onDrawLate() {
    if (!visible) return;
    constexpr int kLabel = eng::RgbHex(0xF5D9A9);
    ui::TextStyle t;
    t.scale = ui::FitScale(label, 0.7, width);
    t.color = kLabel;
    t.halign = eng::HAlign::Left;
    t.valign = eng::VAlign::Top;
    ui::Text(x, y, label, t);
    for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i) {
        const Entry& e = items[i];
        const int col = i % cols, row = i / cols;
        const double cx = x + col * colWidth + colWidth / 2;
        const double cy = y + labelHeight + row * (rowHeight + vPad) + rowHeight / 2;
        // The pop set to 5 by a click is counted down here, once per draw, so the icon is first
        // drawn at 1.4 times its size and shrinks back to normal.
        if (scales[i] > 0) --scales[i];
        const double pop = scales[i];
        if (e.itemSprite >= 0) {
            // Icons keep full size in cells at least 96 px high and shrink in proportion below
            // that, so a 48 px cell draws them at half size.
            const double sc = (1 + 0.1 * pop) * std::min(1.0, rowHeight / 96);
            eng::draw::SpriteExt(e.itemSprite, e.itemIcon, cx, cy, sc, sc, 0, eng::c_white, 0.5 + 0.5 * e.keySelected);
        }
        ui::TextStyle n;
        n.scale = ui::FitScale(e.itemTitle, 0.6 + 0.1 * pop, colWidth - 8);
        n.color = kLabel;
        ui::Text(cx, cy + rowHeight / 2 - 32, e.itemTitle, n);
        eng::draw::SetColor(kLabel);
        eng::draw::Rect(cx - colWidth / 2, cy - rowHeight / 2, cx + colWidth / 2, cy + rowHeight / 2, true);
    }
}

// ---- WidgetSeparator ----

void WidgetSeparator::onCreate() {
    Widget::onCreate();
    // Must follow Widget::onCreate, which resets ID to "-1". Stored as text, the number can be
    // read back by settingId().
    ID = std::to_string(SettingWidgetId::Separator);
    height = 10;
    interactive = false;
    navSkip = true;
    focusable = false;
}

}  // namespace game
