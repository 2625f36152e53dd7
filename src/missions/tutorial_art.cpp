// Painted art of the tutorial overlays: flat shapes with the dark rim the rest
// of the game's art shares. The touch pictures are white so they read on any
// ground; the keys are light caps with dark arrows.
#include "missions/tutorial_art.h"

#include <cmath>
#include <vector>

#include "engine/paint.h"

namespace game::tutorial_art {

namespace {
using namespace eng::paint;
namespace d = eng::draw;

constexpr int kSkin = C(255, 206, 170);
constexpr int kSkinDark = C(226, 160, 128);
constexpr int kNail = C(255, 236, 226);
constexpr int kCap = C(240, 236, 226);
constexpr int kCapSide = C(176, 168, 156);
constexpr int kCapDown = C(206, 200, 188);
constexpr int kInk = C(54, 46, 52);
constexpr int kScreen = C(62, 120, 170);

Sprites g_sprites;

void PaintActionIcons(int frame) {
    switch (frame) {
        case 0:  // a swipe: an arrow pointing right (turned by the hint's angle)
            StrokedPolygon({8, 24, 36, 24, 36, 12, 58, 32, 36, 52, 36, 40, 8, 40}, eng::c_white, 3);
            break;
        case 1:  // a gun pointing right
            RimRect(10, 22, 54, 32, C(120, 130, 140), 3);
            RimRect(12, 30, 24, 50, C(96, 70, 56), 3);
            Blob(56, 27, 4, C(255, 210, 90));
            break;
        default:  // a fist punching right
            RimRoundRect(14, 18, 50, 46, 10, kSkin, 3);
            Fill(kSkinDark);
            d::Line(38, 22, 38, 42, 2);
            d::Line(30, 22, 30, 42, 2);
            d::Line(22, 22, 22, 42, 2);
            RimRect(4, 24, 14, 40, C(90, 130, 200), 3);
            break;
    }
    Reset();
}

void PaintCircle(int) {
    SoftCircle(32, 32, 30, eng::c_white, 0.45);
    Blob(32, 32, 18, eng::c_white, 0.85);
    Reset();
}

void Ring(double cx, double cy, double r, double width, double alpha) {
    Fill(eng::c_white, alpha);
    const int n = 48;
    for (int i = 0; i < n; ++i) {
        const double a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
        d::Line(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1), width);
    }
}

void PaintInner(int) {
    // A ring with two notches, so its turn shows.
    Ring(32, 32, 26, 4, 0.9);
    Fill(eng::c_white, 1);
    d::Triangle(32, 0, 26, 10, 38, 10);
    d::Triangle(32, 64, 26, 54, 38, 54);
    Reset();
}

void PaintOuter(int) {
    Ring(32, 32, 28, 3, 0.85);
    Ring(32, 32, 22, 1.5, 0.4);
    Reset();
}

void PaintFinger(int) {
    // A pointing hand, fingertip at the origin (top middle), the hand below it.
    RimRoundRect(14, 2, 30, 40, 8, kSkin, 3);
    RimRoundRect(6, 30, 44, 70, 12, kSkin, 3);
    Fill(kSkin);
    d::Rect(15, 28, 29, 40);
    Fill(kNail);
    d::RoundRect(17, 5, 27, 14, 4);
    Fill(kSkinDark);
    d::Line(10, 46, 40, 46, 2);
    d::Line(10, 56, 40, 56, 2);
    Reset();
}

void PaintKeyboard(int) {
    RimRoundRect(4, 8, 156, 76, 8, C(72, 76, 88), 4);
    Fill(C(210, 214, 222));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 10; ++col) d::RoundRect(12 + col * 14.4, 15 + row * 14, 22 + col * 14.4, 25 + row * 14, 2);
    // The arrow keys stand out in yellow.
    Fill(C(255, 214, 60));
    d::RoundRect(124, 58, 134, 68, 2);
    d::RoundRect(112, 58, 122, 68, 2);
    d::RoundRect(136, 58, 146, 68, 2);
    d::RoundRect(124, 46, 134, 56, 2);
    Fill(C(210, 214, 222));
    d::RoundRect(30, 58, 100, 68, 2);
    Reset();
}

void PaintGamepad(int) {
    const int body = C(72, 76, 88);
    RimEllipse(40, 46, 34, 26, body, 4);
    RimEllipse(120, 46, 34, 26, body, 4);
    RimRect(40, 22, 120, 64, body, 4);
    Fill(body);
    d::Rect(40, 26, 120, 60);
    // The d-pad in yellow, the face buttons in their colours.
    Fill(C(255, 214, 60));
    d::Rect(34, 30, 46, 62);
    d::Rect(24, 40, 56, 52);
    Blob(122, 34, 6, C(250, 200, 60));
    Blob(110, 46, 6, C(90, 150, 240));
    Blob(134, 46, 6, C(230, 80, 80));
    Blob(122, 58, 6, C(110, 200, 90));
    Reset();
}

void PaintTouch(int) {
    // A finger on a glowing touch point.
    SoftCircle(40, 24, 22, eng::c_white, 0.6);
    Blob(40, 24, 8, eng::c_white, 0.9);
    RimRoundRect(32, 22, 48, 58, 8, kSkin, 3);
    RimRoundRect(24, 48, 62, 78, 12, kSkin, 3);
    Fill(kSkin);
    d::Rect(33, 46, 47, 58);
    Reset();
}

void PaintKey(bool down, bool round) {
    // A cap seen from the front: its side below it, shorter once pressed.
    const double top = down ? 12 : 4, side = down ? 6 : 14;
    if (round) {
        RimCircle(64, top + 54 + side, 54, kCapSide, 4);
        RimCircle(64, top + 54, 54, down ? kCapDown : kCap, 4);
    } else {
        RimRoundRect(10, top + side, 118, top + 108 + side, 16, kCapSide, 4);
        RimRoundRect(10, top, 118, top + 108, 16, down ? kCapDown : kCap, 4);
        ShineRect(20, top + 8, 108, top + 20, 0.4);
    }
    Reset();
}

void PaintArrow(bool down) {
    // Pointing right; the key turns it.
    StrokedPolygon({10, 24, 30, 24, 30, 12, 54, 32, 30, 52, 30, 40, 10, 40}, down ? C(80, 160, 40) : kInk, 0);
    Reset();
}

void PaintPhone(int) {
    // Held sideways: a dark body, the screen, the camera notch on the left.
    RimRoundRect(4, 4, 356, 196, 30, C(40, 42, 50), 4);
    Fill(kScreen);
    d::RoundRect(36, 16, 324, 184, 10);
    Fill(C(90, 150, 200));
    d::Rect(36, 120, 324, 184);
    Blob(20, 100, 5, C(90, 94, 104));
    ShineRect(44, 22, 316, 34, 0.2);
    Reset();
}

// A thumb seen from above, pointing up, its tip at (cx, tip).
void Thumb(double cx, double tip, bool pressed) {
    RimRoundRect(cx - 18, tip, cx + 18, tip + 80, 18, kSkin, 3);
    Fill(kNail);
    d::RoundRect(cx - 11, tip + 6, cx + 11, tip + 30, 8);
    Fill(kSkinDark);
    d::Line(cx - 12, tip + 48, cx + 12, tip + 48, 2);
    if (pressed) {
        SoftCircle(cx, tip + 4, 22, eng::c_white, 0.7);
    }
    Reset();
}

void PaintThumb(int) { Thumb(40, 8, false); }
void PaintThumbTap(int) {
    Thumb(40, 8, true);
    Fill(eng::c_white, 0.9);
    d::Line(14, 6, 6, -2 + 4, 3);
    d::Line(66, 6, 74, 2, 3);
    Reset();
}
void PaintThumbHold(int) {
    Thumb(40, 8, true);
    Ring(40, 12, 20, 3, 0.9);
    Reset();
}

void PaintPhoneArrow(int) {
    StrokedPolygon({4, 12, 40, 12, 40, 2, 60, 16, 40, 30, 40, 20, 4, 20}, C(255, 214, 60), 3);
    Reset();
}

void PaintCheckmark(int) {
    const std::vector<double> tick = {12, 50, 28, 36, 42, 52, 78, 14, 90, 30, 42, 80};
    StrokedPolygon(tick, C(0x88, 0xCC, 0x22), 6);
    Reset();
}

void PaintThumbHint(int) {
    // A thumb pointing right, its base at the origin (left middle).
    RimRoundRect(0, 36, 100, 92, 26, kSkin, 4);
    Fill(kNail);
    d::RoundRect(64, 44, 94, 70, 10);
    Fill(kSkinDark);
    d::Line(40, 44, 40, 84, 3);
    Reset();
}

}  // namespace

void Ensure() {
    if (g_sprites.actionIcons >= 0 && eng::SpriteFind("sprite_action_icons") == g_sprites.actionIcons) return;
    Sprites& s = g_sprites;
    s.actionIcons = eng::SpriteProvide("sprite_action_icons", 64, 64, 32, 32, 3, PaintActionIcons);
    s.circle = eng::SpriteProvide("sprite_tut_circle", 64, 64, 32, 32, 1, PaintCircle);
    s.inner = eng::SpriteProvide("sprite_tut_inner", 64, 64, 32, 32, 1, PaintInner);
    s.outer = eng::SpriteProvide("sprite_tut_outer", 64, 64, 32, 32, 1, PaintOuter);
    s.finger = eng::SpriteProvide("sprite_indicator_finger", 48, 72, 22, 2, 1, PaintFinger);
    s.keyboard = eng::SpriteProvide("sprite_icon_keyboard", 160, 84, 80, 42, 1, PaintKeyboard);
    s.gamepad = eng::SpriteProvide("sprite_icon_gamepad", 160, 84, 80, 42, 1, PaintGamepad);
    s.touch = eng::SpriteProvide("sprite_icon_touch", 80, 84, 40, 42, 1, PaintTouch);
    s.key = eng::SpriteProvide("sprite_kb_key", 128, 140, 64, 62, 1, [](int) { PaintKey(false, false); });
    s.keyDown = eng::SpriteProvide("sprite_kb_key_down", 128, 140, 64, 62, 1, [](int) { PaintKey(true, false); });
    s.padKey = eng::SpriteProvide("sprite_pad_key", 128, 140, 64, 62, 1, [](int) { PaintKey(false, true); });
    s.padKeyDown =
        eng::SpriteProvide("sprite_pad_key_down", 128, 140, 64, 62, 1, [](int) { PaintKey(true, true); });
    s.arrow = eng::SpriteProvide("sprite_kb_arrow", 64, 64, 32, 32, 1, [](int) { PaintArrow(false); });
    s.arrowDown = eng::SpriteProvide("sprite_kb_arrow_down", 64, 64, 32, 32, 1, [](int) { PaintArrow(true); });
    s.blank = eng::SpriteProvide("sprite_kb_blank", 4, 4, 2, 2, 1, [](int) {});
    s.phone = eng::SpriteProvide("sprite_tutorial_phone", 360, 200, 180, 100, 1, PaintPhone);
    s.thumb = eng::SpriteProvide("sprite_phone_thumb", 80, 96, 40, 10, 1, PaintThumb);
    s.thumbTap = eng::SpriteProvide("sprite_phone_thumb_tap", 80, 96, 40, 10, 1, PaintThumbTap);
    s.thumbHold = eng::SpriteProvide("sprite_phone_thumb_hold", 80, 96, 40, 10, 1, PaintThumbHold);
    s.phoneArrow = eng::SpriteProvide("sprite_phone_arrow", 64, 32, 32, 16, 1, PaintPhoneArrow);
    s.checkmark = eng::SpriteProvide("sprite_checkmark", 96, 96, 48, 48, 1, PaintCheckmark);
    s.thumbHint = eng::SpriteProvide("sprite_thumb_hint", 104, 128, 0, 64, 1, PaintThumbHint);
}

const Sprites& Get() { return g_sprites; }

}  // namespace game::tutorial_art
