// The combat's share of the state dump: weapons and shots in play.
#include "combat/projectile.h"
#include "combat/weapon.h"
#include "core/scenes.h"

namespace game {

namespace {
void DumpCombat(eng::World& world, eng::Value& out) {
    out["weapons"] = world.count<Weapon>();
    out["projectiles"] = world.count<Projectile>();
}

const bool registered = [] {
    DumpSections().push_back(&DumpCombat);
    return true;
}();
}  // namespace

}  // namespace game
