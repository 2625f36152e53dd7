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
bool MenuOutfitOpen() { return false; }

void UpgradeButtonsHide() {}

// No upgrade offer yet.
void DialogShowUpgrades() {}
void UpgradeChooseRandom(MenuPopup&) { NotBuilt("UpgradeChooseRandom"); }

// No main-menu screens, settings popup or game-over counters yet.
void DialogShowDailies() { NotBuilt("DialogShowDailies"); }
void MenuShowLevelSelect() { NotBuilt("MenuShowLevelSelect"); }
void PopupShowSettings() { NotBuilt("PopupShowSettings"); }
bool PopupSettingsShowing() { return false; }
void PopupSettingsHide() {}
void HidePromoIcon() {}

// No level-up offer yet: a paid advertisement says what it would do.
void UpgradeTakeAll(eng::Handle) { Log("UpgradeTakeAll: no level-up offer to take from yet"); }

}  // namespace game
