#include "core/back_key.h"

#include "core/config.h"
#include "core/game.h"
#include "core/log.h"
#include "core/transition.h"
#include "core/upcalls.h"
#include "engine/app.h"
#include "engine/world.h"
#include "platform/analytics.h"

namespace game {

void GameEscPressed() {
    Log("GameEscPressed");
    Up().adsHideBanner();
    // An advertisement cannot be closed or skipped with the back key.
    if (!ConfigExists() || config().showingAd) return;

    if (Up().menusTakeBack()) return;

    const std::string& scene = eng::W().sceneName();
    if (scene == "RoomGame") {
        if (GamePaused()) {
            GameUnpause();
        } else if (!GamePause() && !GameRunning()) {
            // The run is over (or not running): leave it. A run kept going by
            // a talking NPC stays.
            GameClearRunStats();
            RoomTransition("RoomMain", 0, true, false);
        }
    } else if (scene == "RoomMain") {
        // The outfit screen goes back to the main menu; the main menu quits.
        if (!Up().mainMenuBack())
            if (eng::App* app = eng::CurrentApp()) app->requestQuit();
    }
}

void GameExitPressed() {
    Log("GameExitPressed");
    if (eng::W().sceneName() != "RoomGame") return;
    if (GameMode("modeTutorial")) {
        for (int i = 0, n = Up().tutorialsAtEnd(); i < n; ++i)
            platform::AnalyticsAddErrorEvent(2, "Left the tutorial (0.1.1)");
    }
    GameClearRunStats();
    RoomTransition("RoomMain", 0, true, false);
}

}  // namespace game
