#pragma once
// The menus' public face: the UI toolkit (elements and focus, buttons, panels,
// popups, the action dispatcher and the input road), and the entry points of
// the screens built on it (pause and game-over menus, the wardrobe, widgets,
// the level-up offer).
//
// Road of one click: Config's begin-frame update runs InterfaceControls once
// its input pause is spent; the confirm bubble under the pointer is tested
// first, then the first hovered interactive element in creation order, whose
// press focuses it and runs ButtonActivated (click, log line, shake, a
// 10-frame input pause, guards, select-first, its callback or the case of its
// ID); then the value keys of a selected widget, the direction keys and Enter.
//
// Building a screen, in short (see menus.h and popups.h):
//   Menu& m = MenuCreate();
//   Button& b = MenuCreateButton(m, "btnResume", _s("label_resume"), 0);
//   MenuAddItem(m, b);
//   b.callback = [](UiElement&) { ... };   // or a dispatcher case for its ID
// A popup (modal, over the darkened field):
//   GamePauseSilent();
//   MenuPopup& p = MenuPopupCreate(PopupId::Upgrades, "POWER UP!");
//   MenuPopupAddItem(p, card);             // the main row
//   MenuPopupAddSubItem(p, randomButton);  // the row on the bottom edge
// Hiding it (hide, closeIn, DialogClose, DialogCloseDelayed) slides it out and
// unpauses the run once no other popup is active.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw.h"
#include "engine/handle.h"
#include "engine/value.h"
#include "ui/buttons.h"  // Button, CloseButton, GroupItem, MenuItem, DrawBubble
#include "ui/element.h"  // UiElement, focus and navigation
#include "ui/hub_menus.h"  // the main menu, mode screens and settings side panel
#include "ui/menus.h"    // Menu panels and their builders
#include "ui/popups.h"   // MenuPopup, PopupId, ConfirmPop and the popup stack
#include "ui/upgrade_offer.h"  // UpgradeItem: the level-up offer's cards
#include "ui/wardrobe.h"  // the item browser, its cells, the wardrobe and the weapon offer
#include "ui/skills_menu.h"  // the skills panel and its cells
#include "ui/widgets.h"  // sliders, checkboxes, selects and the settings popup
#include "ui/dailies.h"  // DailyItem: the dailies dialog's day cards
#include "ui/workshop.h"  // the leaderboard view and the workshop outfit editor

namespace game {

class Character;
class MissionItem;

// ---- The input road and the dispatcher ----

// Once a frame, from Config (see above).
void InterfaceControls();
// Pauses the road and every hero's pointer and stick input for that many frames.
void UiInputDelay(int frames);
// Activates the element when its activateWith is that direction key; true then.
bool UiConsumes(UiElement* e, UiKey key);
// Activates the element: feedback and input pause, then (unless hidden,
// ignoring or locked) select-first, its callback, radio selection or the case
// of its ID. An ID without a case logs "Button ID is missing: " and the id.
// False when a guard stopped it.
bool ButtonActivated(UiElement& e);
// A press on a mission card reaches the dispatcher as well: the card has no
// lock, select-first, callback or selection, so it gets the feedback and the
// input pause, the hidden and ignoring guards and its ID's case ("btnMission"
// has none, and is logged as missing).
bool ButtonActivated(MissionItem& card);
// Some UI element is under the pointer: the hero's controls take no press then.
bool UiElementHovered();
// "btnSound" buttons show their on or off face.
void SoundButtonsRefresh(bool on);

// ---- The screen sweep and the back key's chain ----

// Every panel and popup that is not hiding starts hiding (item panels go at
// once), except the one with that ID or that entity.
void MenuHideAll(std::string_view exceptId = {}, eng::Handle except = {});
// Each step that can take the back key says whether it did.
// The wardrobe item panel is open.
bool ItemPanelOpen();
// Closes the wardrobe item panel, focusing `focus` when given; restores the
// context and state it found (and the game-over screen for "gameOver").
void WidgetHideItems(eng::Handle focus = {});
// A selected element with escUnselect is unselected; true when there was one.
bool WidgetUnselectOnBack();
// Every UpgradeBtn and UpgradeWidget starts to hide.
void UpgradeButtonsHide();
// The first popup that is not hiding takes the key: "popupUpgrades" picks a
// random card (UpgradeChooseRandom), another hides when canBeSkipped. True
// when a popup was open, skippable or not.
bool PopupTakeBack();
// The first shown Menu with hideWithBack is hidden (MenuHide); true when one was.
bool MenuHideWithBack();

// ---- Small helpers for screens ----

// Upper case of a text, accented Latin letters included (UTF-8).
std::string TextUpper(std::string_view text);
// A layout check for long translations: while on, every menu text that
// leaves its box (even at the smallest scale it may shrink to) or the view
// is noted once, with what it left. Off by default; nothing is kept then.
struct TextOverflow {
    std::string text, what;
};
// Boxes are checked from the start (a text is fitted once, when it is first
// shown); the view once the screen has settled, from TextAuditWatchView on.
void TextAuditStart();
void TextAuditWatchView();
std::vector<TextOverflow> TextAuditStop();
// The character wears nothing in its head, neck, pants and glasses slots.
bool PigIsNude(const Character& c);
// The element's bounds in window pixels (for the state dump and scripted presses).
void UiWindowBox(const UiElement& e, double& x, double& y, double& w, double& h);

// ---- Screens built on the toolkit ----

void MenuShowPause();
// A panel of only the sound and music toggles.
void MenuShowSoundSettings();
// The pause panel of an online game this side cannot pause.
void MenuShowOnlinePause();
// The online resume, restart and leave actions.
void NetworkGameResume();
void NetworkGameRestart();
void NetworkGameLeave();
// The game-over screen: the kill counter, the statistics panel and the
// outfits, revive and restart buttons (compared with the best before it updates).
void MenuShowGameOver();
// The game-mode screen's statistics panel: every other one hides, only that
// button keeps the focus, and an empty panel slides in from the right.
void MenuShowStats(UiElement& button);
// Every statistics panel slides out.
void MenuHideStats();
// The game-over screen of an online run: the kills as text, restart (host
// only) and leave.
void GameEndOnline();
void MenuShowMainMenu();
// A MenuOutfit exists.
bool MenuOutfitOpen();
// The weapon-unlock offer at the end of a run; true when it opened (a gun is
// still locked), and its done button then ends the run for good.
bool DialogShowWeapons();
// Opens the level-up upgrade offer (nothing when none can be offered).
void DialogShowUpgrades();
// The level-up offer's RANDOM: runs the callback of a random card of the
// popup that is still interactive.
void UpgradeChooseRandom(MenuPopup& popup);
// The dailies dialog, the level select and the settings popup.
void DialogShowDailies();
void MenuShowLevelSelect();
void PopupShowSettings();
// A settings popup is up and not hiding; every settings popup starts hiding.
bool PopupSettingsShowing();
void PopupSettingsHide();
// The wardrobe: opens it for the hero (the HUD button and the outfits buttons).
void OutfitButtonClicked();
// Every item panel starts hiding / is destroyed at once.
void WidgetItemsHideAll();
void WidgetItemsDestroyAll();
// The item cells refresh their price and affordability (the statistic stores ask).
void WidgetItemsUpdate();
// Every kill counter of the game-over screen starts hiding.
void MenuScoresHide();
// The cross-promotion icon of the main menu's lower-left corner: shown where
// ads are on (not on the web), each one the next of the studio's three games.
void ShowPromoIcon();
// The cross-promotion icon hides.
void HidePromoIcon();
// The icon is worth showing: more than 10 kills in total with ads on, or debug.
bool PromoShouldShow();
// Asks the player to rate the game in the device's store.
void RequestReview();
// The coins-for-an-advertisement offer at the view's left edge (one at a
// time); the first one ever pays double. Hide slides it out.
void SpecialRewardShow();
void SpecialRewardHide();
// Turns a paged list to the element's page.
void ItemChangePage(UiElement& e);
// Turns the item ring's grid to a page (wrapping at both ends); the cells of
// that page show, the others hide. Always true.
bool ItemChangePage(int page);
// Removes the item ring: its buttons, cells and pager.
void ItemSelectHideAll();
// The item ring around the main screen's player: placed by a scene, it puts
// four slot buttons on an arc over the player two frames later.
void ItemSelectShow();
// Opens the paged grid of a slot's items beside the character.
void ItemSelectSlot(Character& c, const std::string& slot);
// What a ring button does when pressed, entered or (grid cells) focused.
void ItemSelectActivated(UiElement& e);
// Equips an item id ("itemNone" empties the slot and saves that); a preview
// is not saved and leaves the slot button as it is.
void ItemSelect(Character& c, const std::string& itemId, const std::string& slot, bool preview);
// Closes the grid and gives the focus back to its slot button.
void ItemSelectBack();

// What the advertisements pay into.
// Every upgrade card of the level-up offer `dialog` runs its choose action.
void UpgradeTakeAll(eng::Handle dialog);
// An item bought through an advertisement: the first wardrobe cell showing
// it shakes and shows it owned and no longer secret; confirmation bubbles close.
void WidgetItemsShowBought(const eng::Value& item);
// Some menu panel (Menu, child kinds included) stands, the game-over screen for one.
bool MenuExists();

// What the HUD asks of the menus.
// The item-cell backgrounds ("sprite_shop_item_bgs"), painted on first use.
eng::SpriteId UiShopItemBackgrounds();
// The first popup of the id that is not hiding, or none.
eng::Handle PopupHandleById(const std::string& id);
// A popup's top edge in world coordinates; 0 when it is gone.
double PopupTop(eng::Handle popup);

}  // namespace game
