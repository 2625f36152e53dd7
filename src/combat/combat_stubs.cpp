// Not built yet: ammunition.
#include "characters/characters.h"
#include "combat/combat.h"

namespace game {

bool AmmoUse(Character&, double) { return false; }

}  // namespace game
