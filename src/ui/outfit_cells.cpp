/*
 * Draws an outfit cell in layers: the card, a plus sign on an empty hovered slot, the slot's
 * badge, and then the outfit image shrunk to fit. A remove cell stops after its cross. Drawing a
 * slot cell also positions its linked sub-button, which therefore follows the cell from frame to
 * frame.
 */
#include "ui/outfit_cells.h"

#include <algorithm>

#include "engine/draw.h"
#include "engine/world.h"
#include "ui/ui.h"

namespace game {

namespace d = eng::draw;

void OutfitItem::onDrawLate() {
    width = height = 128 * scale;
    const eng::SpriteId bgs = UiShopItemBackgrounds();
    d::SpriteExt(bgs, selected ? 0 : 2, x, y, scale, scale, 0, eng::c_white, 1);
    if (ID == "removeItem") {
        // A cross, red while the pointer is on it.
        const int c = hovered ? 255 : eng::c_white;
        const double r = 22 * scale;
        d::SetColor(c);
        d::Line(x - r, y - r, x + r, y + r, 8 * scale);
        d::Line(x - r, y + r, x + r, y - r, 8 * scale);
        d::SetColor(eng::c_white);
        return;
    }
    if (showsPlus()) {
        d::SetColor(eng::RgbHex(0x88AA00));
        d::SetAlpha(0.5);
        d::Rect(x - 24 - 24, y - 6, x - 24 + 24, y + 6);
        d::Rect(x - 24 - 6, y - 24, x - 24 + 6, y + 24);
        d::SetAlpha(1);
        d::SetColor(eng::c_white);
    }
    d::SpriteExt(bgs, 2, x + 32, y - 32, 0.5 * scale, 0.5 * scale, 0, eng::c_white, 1);
    if (slotIcon >= 0) d::SpriteExt(slotIcon, slotIndex, x + 32, y - 32, 0.5 * scale, 0.5 * scale, 0, eng::c_white, 1);
    if (sprite >= 0) {
        // Centred on the card and shrunk to fit it (an outfit image may be 256 px a side).
        const double sw = eng::SpriteWidth(sprite), sh = eng::SpriteHeight(sprite);
        // Never enlarges: a 256 px image gets 96 / 256 = 0.375, a 64 px one keeps 1. The 1.0
        // inside max avoids a division by zero for an empty sprite.
        const double k = scale * std::min(1.0, 96.0 / std::max({sw, sh, 1.0}));
        // Offsets by the sprite's origin, so the image is centred wherever that origin lies.
        d::SpriteExt(sprite, index, x + (eng::SpriteXOrigin(sprite) - sw / 2) * k,
                     y + (eng::SpriteYOrigin(sprite) - sh / 2) * k, k, k, 0, eng::c_white, 1);
    }
    if (auto* sub = eng::W().get<OutfitItem>(subButton)) {
        sub->scale = 0.5;
        sub->x = x;
        sub->y = y + 96;
    }
}

bool MenuOutfitOpen() { return eng::W().first<MenuOutfit>() != nullptr; }

}  // namespace game
