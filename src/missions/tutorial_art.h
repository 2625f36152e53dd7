#pragma once
// The painted art of the tutorial overlays and the gesture hints, made on
// first use.
#include "engine/draw.h"

namespace game::tutorial_art {

// Registers the sprites (only those not there already); each overlay runs it
// when it is made, so the draws only read the ids.
void Ensure();

struct Sprites {
    eng::SpriteId actionIcons = -1;  // frames: 0 swipe arrow, 1 gun, 2 fist
    eng::SpriteId circle = -1, inner = -1, outer = -1, finger = -1;
    eng::SpriteId keyboard = -1, gamepad = -1, touch = -1;  // the reminder's pictures
    eng::SpriteId key = -1, keyDown = -1, padKey = -1, padKeyDown = -1;
    eng::SpriteId arrow = -1, arrowDown = -1, blank = -1;  // key indicators
    eng::SpriteId phone = -1, thumb = -1, thumbTap = -1, thumbHold = -1, phoneArrow = -1, checkmark = -1;
    eng::SpriteId thumbHint = -1;
};
const Sprites& Get();

}  // namespace game::tutorial_art
