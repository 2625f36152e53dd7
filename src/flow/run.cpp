// The end of a run. Without the game-over screens yet: the state, the
// turrets gone, the coins in flight handed back, the best statistics and the save.
#include "arena/arena.h"
#include "core/core.h"
#include "economy/economy.h"
#include "flow/flow.h"
#include "missions/missions.h"
#include "online/online.h"
#include "ui/ui.h"

namespace game {

void RunEnd(const std::string& state, bool force) {
    // Guns still to unlock are offered first; its done button ends the run for good.
    if (!force && state == "gameOver" && DialogShowWeapons()) return;
    GameSetState(state);
    MissionControlsHide();
    TurretsRemoveAll();
    // Coins still flying into a zone were charged but never landed.
    PayZonesRefundInFlight();
    BestStatsCheck();
    DataSave();
    if (IsZubrix()) ZubrixCall("over");
}

}  // namespace game
