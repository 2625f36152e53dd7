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

}  // namespace game
