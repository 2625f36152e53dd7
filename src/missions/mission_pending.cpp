// Stand-ins until missions and NPCs land.
#include "core/config.h"
#include "core/standin.h"
#include "missions/mission_hooks.h"

namespace game {

SURVIVOR_STANDIN void MissionsReload() {
    if (ConfigExists()) config().missions = eng::Value::array();
}
SURVIVOR_STANDIN void MissionTasksShow(bool) {}
SURVIVOR_STANDIN bool NpcEngaged() { return false; }

}  // namespace game
