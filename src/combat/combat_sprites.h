#pragma once
// Procedural art of the combat: weapons and guns, shots of every kind, the
// blast ring and the hurt flash. Registered once; sprites that another
// subsystem already made keep their art.
#include "engine/draw.h"

namespace game {

void CombatSpritesInit();
// A combat sprite by name (registering the art first when needed); -1 when unknown.
eng::SpriteId CombatSprite(const char* name);

}  // namespace game
