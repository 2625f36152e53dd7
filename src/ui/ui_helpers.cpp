// Small routines the screens share: upper-case text, the nude-pig test, the
// back key's widget step and an element's box in window pixels.
#include <cstdint>
#include <string>

#include "characters/characters.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"

namespace game {

namespace {

// Upper case of a code point in the Latin ranges the languages use.
uint32_t UpperOf(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~1u;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
    return c;
}

void Append(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string TextUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += char(UpperOf(b));
            ++i;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
            const uint32_t c = (uint32_t(b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            Append(out, UpperOf(c));
            i += 2;
        } else {
            out += text[i];  // longer sequences and stray bytes pass as they are
            ++i;
        }
    }
    return out;
}

bool PigIsNude(const Character& c) {
    for (const char* slot : {"slotHead", "slotNeck", "slotPants", "slotGlasses"})
        if (ItemIdInSlotOfChar(c, slot) != "itemNone") return false;
    return true;
}

bool WidgetUnselectOnBack() {
    UiElement* e = ui::FirstElement([](UiElement& u) { return u.selected && u.escUnselect; });
    if (!e) return false;
    e->selected = false;
    return true;
}

void UiWindowBox(const UiElement& e, double& x, double& y, double& w, double& h) {
    // The world view maps world to window affinely; invert the window-to-world map.
    double ox, oy, ax, ay, bx, by;
    eng::WorldFromWindow(0, 0, ox, oy);
    eng::WorldFromWindow(1, 0, ax, ay);
    eng::WorldFromWindow(0, 1, bx, by);
    const double a = ax - ox, c = ay - oy, b = bx - ox, d = by - oy;  // world = o + [a b; c d] window
    const double det = a * d - b * c;
    auto toWindow = [&](double wx, double wy, double& px, double& py) {
        const double X = wx - ox, Y = wy - oy;
        px = det != 0 ? (d * X - b * Y) / det : 0;
        py = det != 0 ? (-c * X + a * Y) / det : 0;
    };
    double x1, y1, x2, y2;
    toWindow(e.left, e.top, x1, y1);
    toWindow(e.right, e.bottom, x2, y2);
    x = std::min(x1, x2);
    y = std::min(y1, y2);
    w = std::abs(x2 - x1);
    h = std::abs(y2 - y1);
}

}  // namespace game
