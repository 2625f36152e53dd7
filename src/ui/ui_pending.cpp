// Stand-ins until the menus land: no menus exist to show, hide or navigate.
#include "core/config.h"
#include "core/standin.h"
#include "ui/ui_hooks.h"

namespace game {

SURVIVOR_STANDIN void InterfaceControls() {}
SURVIVOR_STANDIN void MenuShowPause() {}
SURVIVOR_STANDIN void MenuShowOnlinePause() {}
SURVIVOR_STANDIN void MenuHideAll() {}
SURVIVOR_STANDIN void UiInputDelay(int frames) {
    if (ConfigExists()) config().inputDelay = frames;
}
SURVIVOR_STANDIN void SoundButtonsRefresh(bool) {}
// No panels, widgets, popups or menus yet: none takes the back key.
SURVIVOR_STANDIN bool ItemPanelOpen() { return false; }
SURVIVOR_STANDIN void WidgetHideItems(eng::Handle) {}
SURVIVOR_STANDIN bool WidgetUnselectOnBack() { return false; }
SURVIVOR_STANDIN void UpgradeButtonsHide() {}
SURVIVOR_STANDIN bool PopupTakeBack() { return false; }
SURVIVOR_STANDIN bool MenuHideWithBack() { return false; }
SURVIVOR_STANDIN bool MenuOutfitOpen() { return false; }
SURVIVOR_STANDIN void MenuShowMainMenu() {}

}  // namespace game

namespace game {

// No upgrade offer and no UI elements yet.
SURVIVOR_STANDIN void DialogShowUpgrades() {}
SURVIVOR_STANDIN bool UiElementHovered() { return false; }

}  // namespace game
