// The end of a run. Without the game-over screens yet: the state, the best
// statistics and the save.
#include "core/core.h"
#include "economy/economy.h"
#include "flow/flow.h"
#include "missions/missions.h"
#include "online/online.h"

namespace game {

void RunEnd(const std::string& state, bool) {
    GameSetState(state);
    MissionControlsHide();
    BestStatsCheck();
    DataSave();
    if (IsZubrix()) ZubrixCall("over");
}

}  // namespace game
