#pragma once
// Procedural sprites of the field: ground, edges, shadows, blood, particles,
// digits. Registered once (the camera's creation asks for them).
#include "engine/draw.h"

namespace game {

struct FieldSprites {
    eng::SpriteId tile1024 = -1, tile160 = -1, tile512 = -1, fgTest = -1, fgBubbles = -1;
    eng::SpriteId shadow = -1, indicator = -1, bloodSplatter = -1, destMark = -1, boom = -1, particleCircle = -1;
    eng::SpriteId dangerIndicators = -1, hudCoin = -1, spellFront = -1, spellBack = -1;
};

void FieldSpritesInit();
const FieldSprites& Fs();

}  // namespace game
