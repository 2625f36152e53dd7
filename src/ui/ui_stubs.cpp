// Not built yet: no menus exist to show, hide or navigate.
#include "core/core.h"
#include "ui/ui.h"

namespace game {

void InterfaceControls() {}
void MenuShowPause() {}
void MenuShowOnlinePause() {}
void MenuHideAll() {}
void UiInputDelay(int frames) {
    if (ConfigExists()) config().inputDelay = frames;
}
void SoundButtonsRefresh(bool) {}
// No panels, widgets, popups or menus yet: none takes the back key.
bool ItemPanelOpen() { return false; }
void WidgetHideItems(eng::Handle) {}
bool WidgetUnselectOnBack() { return false; }
void UpgradeButtonsHide() {}
bool PopupTakeBack() { return false; }
bool MenuHideWithBack() { return false; }
bool MenuOutfitOpen() { return false; }
void MenuShowMainMenu() {}

// No upgrade offer and no UI elements yet.
void DialogShowUpgrades() {}
bool UiElementHovered() { return false; }
void WidgetItemsUpdate() {}

// No level-up offer or wardrobe yet: a paid advertisement says what it would do.
void UpgradeTakeAll(eng::Handle) { Log("UpgradeTakeAll: no level-up offer to take from yet"); }
void WidgetItemsShowBought(const eng::Value& item) {
    Log("WidgetItemsShowBought: no wardrobe yet for " + item.get("itemId").strOr("?"));
}
bool MenuExists() { return false; }

// No wardrobe and no popups yet.
void OutfitButtonClicked() {}
eng::Handle PopupById(const std::string&) { return {}; }
double PopupTop(eng::Handle) { return 0; }

}  // namespace game
