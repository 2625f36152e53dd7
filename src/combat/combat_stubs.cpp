// Not built yet: ammunition and the weapon buttons.
#include "characters/characters.h"
#include "combat/combat.h"

namespace game {

bool WeaponButtonDown(Weapon&, bool) { return false; }
bool WeaponButtonRelease(Weapon&, bool) { return false; }
bool AmmoUse(Character&, double) { return false; }

}  // namespace game
