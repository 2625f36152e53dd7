#pragma once
// The hub screens of the main scene: the main menu, the game-mode, training
// and custom-training screens, and the settings side panel with the corner
// icon buttons. Each builder names itself in Config.currentMenu so the side
// panel can rebuild whatever it was opened over.
#include <array>
#include <string>
#include <vector>

#include "engine/value.h"
#include "ui/menus.h"

namespace game {

class UiElement;

// The settings side panel: sound and music sliders, the language chooser and
// the on/off boxes, stacked down the left edge.
class MenuSettings : public Menu {
    SURVIVOR_KIND(MenuSettings, Menu)
public:
    void onCreate() override;
    void onEndStep() override;
    void onDrawLate() override;

protected:
    void layoutItems() override;
};

// The custom-training options: a scrolling column of sliders that edit the
// custom mode's map (Game.custom).
class MenuCustomTraining : public Menu {
    SURVIVOR_KIND(MenuCustomTraining, Menu)
public:
    void onCreate() override;
    void onDrawLate() override;

protected:
    void layoutItems() override;
};

// The start action: the very first press starts a survival run, later ones
// open the game-mode screen.
void MenuShowFirstRewardOrModes(UiElement& button);
// Three hat ids: the hobo hat, then one of two, then one of two (from the pool).
std::array<std::string, 3> FirstUnlockOptions();
// The free-item popup offering those items; one choice is given, then the
// level select opens.
void PopupShowFreeUnlock(const std::vector<std::string>& ids);
void FreeUnlockChosen(UiElement& cell);
void MenuShowGameModes();
void MenuShowTrainingMenu();
// Toggles: a second call while it is shown returns to the training screen.
void MenuShowCustomTrainingMenu();
// Starts a run of the button's mode id.
void GameModeItemClicked(UiElement& button);
// A custom-training widget's value goes into Game.custom under its ID and is saved.
void ModWidgetValueChanged(UiElement& w);
// Toggles the settings side panel; hiding it rebuilds the screen it was opened over.
void MenuShowSettingsMenu();
bool MenuSettingsAreVisible();
// The settings, sound and music corner buttons; false when already shown.
bool MenuShowSettingsButtons();
// Lays the rows of a side panel out as one key column from `top` down (30 px
// apart); the column's height.
double SidePanelColumn(eng::Handle panel, const std::vector<eng::Handle>& items, double x, double top, double rowW);
// Every Button starts hiding.
void MenuHideSettingsButtons();
// Config.currentMenu names the builder; MenuRunCurrent rebuilds that screen
// (the main menu when none was set).
void MenuSetCurrent(void (*builder)());
void MenuRunCurrent();
// The hub screen now shown, for the state dump: "main", "modes", "training",
// "custom", "settingsMenu"; empty for none.
std::string MenuHubScreenName();

}  // namespace game
