// Stand-ins until projectiles land: there are none to pause or remove yet.
#include "combat/combat_hooks.h"
#include "core/standin.h"

namespace game {

SURVIVOR_STANDIN void ProjectilesSetPaused(bool) {}
SURVIVOR_STANDIN void ProjectilesDestroyAll() {}

}  // namespace game
