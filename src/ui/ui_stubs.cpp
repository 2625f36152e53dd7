// Not built yet: the screens that stand on the toolkit. Those a player can
// reach by a button say so in the log; the sweeps and queries that run on
// every state change stay quiet (there is nothing for them to find).
#include "core/core.h"
#include "ui/ui.h"

namespace game {

namespace {
void NotBuilt(const char* what) { Log(std::string(what) + ": not in this version"); }
}  // namespace

void MenuShowMainMenu() { NotBuilt("MenuShowMainMenu"); }

// No dailies dialog yet.
void DialogShowDailies() { NotBuilt("DialogShowDailies"); }

}  // namespace game
