// Placing a player on the field.
#include "arena/level_control.h"
#include "characters/character.h"
#include "characters/gamepad.h"
#include "core/release.h"
#include "engine/world.h"

namespace game {

eng::Handle SpawnPlayer(int slot, double x, double y) {
    PlayerFighter* p = eng::W().create<PlayerFighter>(x, y);
    p->slot = slot;
    // Touch builds steer with the floating stick (one per run).
    if (slot == 0 && (IsMobile() || IsMobileWeb())) JoystickCreate();
    return p->id();
}

}  // namespace game
