#pragma once
// The menus' public face: the UI input road, the pause and game-over menus,
// panels, popups, widgets and the level-up offer.
#include <string>

#include "engine/handle.h"
#include "engine/value.h"

namespace game {

// The run flow's calls.
void InterfaceControls();
void MenuShowPause();
void MenuShowOnlinePause();
void MenuHideAll();
void UiInputDelay(int frames);
// "btnSound" buttons show their on or off face.
void SoundButtonsRefresh(bool on);

// The back-key chain: each step that can take the key says whether it did.
// The wardrobe item panel is open.
bool ItemPanelOpen();
// Closes the wardrobe item panel, focusing `focus` when given; restores the
// context and state it found (and the game-over screen for "gameOver").
void WidgetHideItems(eng::Handle focus = {});
// A selected widget with escUnselect is unselected; true when there was one.
bool WidgetUnselectOnBack();
// Every UpgradeBtn and UpgradeWidget starts to hide.
void UpgradeButtonsHide();
// The first MenuPopup not hiding takes the key: "popupUpgrades" activates a
// random card (UpgradeChooseRandom), another hides when canBeSkipped.
// True when a popup was open, skippable or not.
bool PopupTakeBack();
// The first shown Menu with hideWithBack is hidden (MenuHide); true when one was.
bool MenuHideWithBack();
// A MenuOutfit exists.
bool MenuOutfitOpen();
void MenuShowMainMenu();

// What the player's controls ask of the menus.
// Opens the level-up upgrade offer (nothing when none can be offered).
void DialogShowUpgrades();
// Some UiElement is under the pointer: a press there is not a move.
bool UiElementHovered();

// What the statistic stores ask: the item cells refresh their price and affordability.
void WidgetItemsUpdate();

// What the advertisements pay into.
// Every upgrade card of the level-up offer `dialog` runs its choose action.
void UpgradeTakeAll(eng::Handle dialog);
// An item bought through an advertisement: the first wardrobe cell showing
// it shakes and shows it owned and no longer secret; confirmation bubbles close.
void WidgetItemsShowBought(const eng::Value& item);
// Some menu panel (Menu) stands, the game-over screen for one.
bool MenuExists();

// What the HUD asks of the menus.
// The outfits corner button: opens the wardrobe for the player.
void OutfitButtonClicked();
// The first popup of the id that is not hiding, or none.
eng::Handle PopupById(const std::string& id);
// A popup's top edge in world coordinates.
double PopupTop(eng::Handle popup);

}  // namespace game
