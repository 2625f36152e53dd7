// Not built yet: NPCs and the story map.
#include "core/core.h"
#include "missions/missions.h"

namespace game {

bool NpcEngaged() { return false; }
bool StoryMapCloseOnBack() { return false; }

}  // namespace game
