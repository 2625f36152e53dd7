// Not built yet: missions, the tutorial, NPCs and the story map.
#include "core/core.h"
#include "missions/missions.h"

namespace game {

void MissionsReload() {
    if (ConfigExists()) config().missions = eng::Value::array();
}
void MissionTasksShow(bool) {}
bool NpcEngaged() { return false; }
bool StoryMapCloseOnBack() { return false; }
int TutorialsAtEnd() { return 0; }

}  // namespace game
