// Not built yet: the NPCs.
#include "arena/arena.h"
#include "core/core.h"
#include "missions/missions.h"
#include "view/view.h"

namespace game {

bool NpcEngaged() { return false; }

// The NPC kit offers no info-strip messages yet.
eng::Value NpcGetInfoMsg(int) { return {}; }
// Without the story's travel a door only moves the strip on.
void LevelTransitionToBiome(const std::string& biome, int level) { LevelStripGoTo(biome, level); }
void NpcSpawnWeaponShop(const eng::Value&, double) {}

NpcAction NpcCreateAction(const std::string& kind, const std::string& target, const eng::Value& value) {
    return {kind, target, value};
}
void NpcAddAction(Npc& npc, const std::string& kind, const std::string& target, const eng::Value& value) {
    npc.actions.push_back(NpcCreateAction(kind, target, value));
}
eng::Handle SpawnNpc(int, const std::string&) { return {}; }
bool NpcEngage(Character&, Npc&) { return false; }

}  // namespace game
