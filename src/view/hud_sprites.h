#pragma once
// Procedural sprites of the HUD, banners, bubbles and health bars.
#include "engine/draw.h"

namespace game {

struct HudSprites {
    eng::SpriteId btnPause = -1, btnClothing = -1, btnMusic = -1, btnSound = -1;
    eng::SpriteId xpStar = -1, upgBg = -1, coin = -1, crates = -1, head = -1, bullet = -1;
    eng::SpriteId boxCorner = -1, boxLine = -1, portraits = -1, shopItemBgs = -1;
};

// Registers the sprites once (those another part already made are kept).
void HudSpritesInit();
const HudSprites& Hs();

}  // namespace game
