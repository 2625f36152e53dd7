// Not built yet: the story map and the story's level objects.
#include "arena/arena.h"
#include "core/core.h"
#include "missions/missions.h"
#include "view/view.h"

namespace game {

bool StoryMapCloseOnBack() { return false; }

// Without the story's travel a door only moves the strip on.
void LevelTransitionToBiome(const std::string& biome, int level) { LevelStripGoTo(biome, level); }
// The story's sign actions are not written yet: a sign says its line and turns its plate.
void LevelObjectTriggerSign(LevelObject& sign) {
    if (!sign.is<Sign>()) return;
    auto& s = static_cast<Sign&>(sign);
    if (!s.message.empty()) SpeechBubbleSay(s.id(), s.message);
    s.rotate = 36;
    s.angleSpd = 10;
}
void ZoneEndReached() { Log("ZoneEndReached()"); }
void ShowStoryMap(LevelObject&) {}

}  // namespace game
