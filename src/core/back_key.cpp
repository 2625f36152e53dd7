#include "core/back_key.h"

#include "core/config.h"
#include "core/game.h"
#include "core/log.h"
#include "core/standin.h"
#include "core/transition.h"
#include "engine/app.h"
#include "engine/world.h"
#include "missions/mission_hooks.h"
#include "online/network.h"
#include "platform/analytics.h"
#include "ui/ui_hooks.h"

namespace game {

void GameEscPressed() {
    Log("GameEscPressed");
    AdsHideBanner();
    // An advertisement cannot be closed or skipped with the back key.
    if (!ConfigExists() || config().showingAd) return;

    if (ItemPanelOpen()) {
        WidgetHideItems();
        return;
    }
    if (WidgetUnselectOnBack()) return;
    UpgradeButtonsHide();
    if (PopupTakeBack()) return;
    if (StoryMapCloseOnBack()) return;
    if (MenuHideWithBack()) return;

    const std::string& scene = eng::W().sceneName();
    if (scene == "RoomGame") {
        if (GamePaused()) {
            GameUnpause();
        } else if (!GamePause()) {
            // The run is over (or not running): leave it.
            GameClearRunStats();
            RoomTransition("RoomMain", 0, true, false);
        }
    } else if (scene == "RoomMain") {
        if (MenuOutfitOpen()) {
            MenuShowMainMenu();
        } else if (eng::App* app = eng::CurrentApp()) {
            app->requestQuit();
        }
    }
}

void GameExitPressed() {
    Log("GameExitPressed");
    if (eng::W().sceneName() != "RoomGame") return;
    if (GameMode("modeTutorial")) {
        for (int i = 0, n = TutorialsAtEnd(); i < n; ++i)
            platform::AnalyticsAddErrorEvent(2, "Left the tutorial (0.1.1)");
    }
    GameClearRunStats();
    RoomTransition("RoomMain", 0, true, false);
}

// ---------------------------------------------------------------- stand-ins
// Until the ads, the story map and the tutorial land (real definitions replace these).

SURVIVOR_STANDIN bool AdsHideBanner() {
    if (!ConfigExists() || !config().bannerVisible) return false;
    config().bannerVisible = false;
    return true;
}
SURVIVOR_STANDIN bool StoryMapCloseOnBack() { return false; }
SURVIVOR_STANDIN int TutorialsAtEnd() { return 0; }

}  // namespace game
