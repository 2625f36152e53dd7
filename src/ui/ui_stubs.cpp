// Not built yet: the screens that stand on the toolkit. Those a player can
// reach by a button say so in the log; the sweeps and queries that run on
// every state change stay quiet (there is nothing for them to find).
#include "core/core.h"
#include "ui/ui.h"

namespace game {

namespace {
void NotBuilt(const char* what) { Log(std::string(what) + ": not in this version"); }
}  // namespace

void MenuShowPause() {}
void MenuShowOnlinePause() {}
void MenuShowMainMenu() { NotBuilt("MenuShowMainMenu"); }
bool MenuOutfitOpen() { return false; }

// No wardrobe item panel yet: none takes the back key.
bool ItemPanelOpen() { return false; }
void WidgetHideItems(eng::Handle) {}
void UpgradeButtonsHide() {}
void WidgetItemsUpdate() {}
void WidgetItemsHideAll() {}
void WidgetItemsDestroyAll() {}
void OutfitButtonClicked() { NotBuilt("OutfitButtonClicked"); }
void ItemChangePage(UiElement&) {}

// No upgrade offer yet.
void DialogShowUpgrades() {}
void UpgradeChooseRandom(MenuPopup&) { NotBuilt("UpgradeChooseRandom"); }

// No main-menu screens, settings popup or game-over counters yet.
void DialogShowDailies() { NotBuilt("DialogShowDailies"); }
void MenuScoresHide() {}
void HidePromoIcon() {}

// No level-up offer or wardrobe yet: a paid advertisement says what it would do.
void UpgradeTakeAll(eng::Handle) { Log("UpgradeTakeAll: no level-up offer to take from yet"); }
void WidgetItemsShowBought(const eng::Value& item) {
    Log("WidgetItemsShowBought: no wardrobe yet for " + item.get("itemId").strOr("?"));
}

// No wardrobe and no popups yet.

}  // namespace game
