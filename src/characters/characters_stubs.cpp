#include "characters/characters.h"

namespace game {

// Not built yet: the side-view fighters' routines.
void CharEvent(Character&, int) {}
bool EnemyFightingStep(Character&) { return false; }

}  // namespace game
