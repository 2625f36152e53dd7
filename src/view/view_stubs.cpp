// Not built yet: the mission banners.
#include "core/core.h"
#include "missions/missions.h"
#include "view/view.h"

namespace game {

void PopMissionCompleted(const Mission& mission) { Log("Banner: mission completed " + mission.title); }

}  // namespace game
