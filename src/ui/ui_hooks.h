#pragma once
// What the core asks of the menus.
namespace game {

void InterfaceControls();
void MenuShowPause();
void MenuShowOnlinePause();
void MenuHideAll();
void UiInputDelay(int frames);
// "btnSound" buttons show their on or off face.
void SoundButtonsRefresh(bool on);

}  // namespace game
