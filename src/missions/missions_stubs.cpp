// Not built yet: the tutorial, NPCs and the story map.
#include "core/core.h"
#include "missions/missions.h"

namespace game {

bool NpcEngaged() { return false; }
bool StoryMapCloseOnBack() { return false; }
int TutorialsAtEnd() { return 0; }

}  // namespace game
