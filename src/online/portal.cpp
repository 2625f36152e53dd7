// The web-games portal: what the game tells it, and its one callback.
#include "core/core.h"
#include "engine/world.h"
#include "online/ad_requests.h"
#include "online/online.h"
#include "platform/portal.h"
#include "platform/services.h"
#include "ui/ui.h"

namespace game {

namespace {
// Registration and the readiness check in ZubrixCallback must use the same name and argument
// count, hence the shared constants.
constexpr const char* kCallbackName = "game_callback";
constexpr int kCallbackArgs = 2;
}  // namespace

void ZubrixInitCallbacks() { platform::Portal().registerCallback(kCallbackName, kCallbackArgs); }

void ZubrixCall(const std::string& what) {
    platform::PortalService& portal = platform::Portal();
    if (!portal.present()) return;
    if (what == "start") portal.gameplayStart();
    else if (what == "pause") portal.gameplayPause();
    else if (what == "resume") portal.gameplayResume();
    else if (what == "over") portal.gameplayOver();
    else {
        Log("ZubrixCall: the portal has no call " + what);
        return;
    }
    // Reached only when a call was really made: an unknown word or an absent portal leaves nothing
    // noted.
    ZubrixNoteSent(what);
}

// Turns portal events into game state: showingAd and the music follow each advertisement, rewarded
// results go on to AdsPortalRewardEnded, and breaks pause and resume the run. Unknown events are
// only logged.
void ZubrixCallback(const std::string& event, const eng::Value& value) {
    if (!platform::Portal().callbackReady(kCallbackName, kCallbackArgs)) return;
    Log("ZubrixCallback: " + event + " " + ValueText(value));
    Config& c = config();
    if (event == "zubrix.adblock") {
        c.adsAreBlocked = value.truthy();
    } else if (event == "zubrix.rewarded.completed") {
        c.showingAd = false;
        AdsPortalRewardEnded(event, true);
        MusicRestore();
    } else if (event == "zubrix.rewarded.started") {
        c.showingAd = true;
        MusicSilence();
    } else if (event == "zubrixAdsStarted" || event == "zubrix.break.started") {
        c.showingAd = true;
        if (GameRunning()) {
            // Marks the pause as the advertisement's own. A run that was not running when the
            // break began leaves the mark unset, so no "start" goes to the portal when the break
            // ends.
            c.adPause = true;
            GamePause("ad");
        }
        MusicSilence();
    } else if (event == "zubrix.rewarded.failed" || event == "zubrixAdsLimit" || event == "zubrixAdsError" ||
               event == "zubrixAdsCompleted" || event == "zubrix.break.completed") {
        c.showingAd = false;
        if (event == "zubrix.rewarded.failed") AdsPortalRewardEnded(event, false);
        MusicRestore();
        // A completed reward does not come this way and leaves the pause as it is; a failed one
        // does, like the end of a break.
        if (GamePaused()) {
            GameUnpause();
            if (c.adPause) {
                c.adPause = false;
                ZubrixCall("start");
            }
        } else if (eng::W().sceneName() == "RoomGame" && MenuExists()) {
            // The game-over screen after a break: a new run of the same map.
            eng::W().gotoScene("RoomGame");
        }
    }
}

}  // namespace game
