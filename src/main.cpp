// The executable: options, the backend, the loop.
#include <cstdio>
#include <string>
#include <vector>

#include "core/core.h"
#include "flow/flow.h"
#include "engine/backend.h"
#include "engine/app.h"
#include "platform/file_dialog.h"
#include "platform/local_ads.h"
#include "platform/local_portal.h"
#include "platform/services.h"
#include "platform/sockets.h"

namespace {
platform::Settings BuildSettings() {
    platform::Settings s;
    s.adAppId = SURVIVOR_AD_APP_ID;
    s.adInterstitialUnit = SURVIVOR_AD_INTERSTITIAL_UNIT;
    s.adRewardedVideoUnit = SURVIVOR_AD_REWARDED_VIDEO_UNIT;
    s.adRewardedInterstitialUnit = SURVIVOR_AD_REWARDED_INTERSTITIAL_UNIT;
    s.relayHost = SURVIVOR_RELAY_HOST;
    s.storeAppId = SURVIVOR_STORE_APP_ID;
    s.storeReviewLink = SURVIVOR_STORE_REVIEW_LINK;
    s.webReviewLink = SURVIVOR_WEB_REVIEW_LINK;
    s.steamAppId = SURVIVOR_STEAM_APP_ID;
    return s;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    eng::RunOptions opt;
    std::string error;
    bool help = false;
    const bool parsed = eng::ParseOptions(args, opt, error, help);
    // No real outside service is built into this game: the offline set stands
    // in for them, except the ad network, which plays locally on this device,
    // and, on the portal build, a local portal. In place before anything can
    // report to one.
    platform::Services services = platform::OfflineServices(BuildSettings());
    platform::LocalAdOptions ads;
    if (!opt.ads.empty()) platform::LocalAdFillFromName(opt.ads, ads.fill);
    services.ads = std::make_unique<platform::LocalAds>(ads);
    if (SURVIVOR_RELEASE == 4) services.portal = std::make_unique<platform::LocalPortal>();
    // Real sockets only when a relay is to be joined: an offline run reaches nothing.
    if (!opt.connectHost.empty()) services.sockets = std::make_unique<platform::TcpSockets>();
    // A window can show the desktop's own file dialog; a headless run never
    // waits for a person.
    if (!opt.headless) services.fileDialog = std::make_unique<platform::DesktopFileDialog>();
    platform::Install(std::move(services));
    if (!parsed) {
        std::fprintf(stderr, "survivor: %s\n%s", error.c_str(), eng::OptionsHelp().c_str());
        return 2;
    }
    if (help) {
        std::printf("%s", eng::OptionsHelp().c_str());
        return 0;
    }
    if (!opt.openScreen.empty() && !game::ProbeScreenKnown(opt.openScreen)) {
        std::fprintf(stderr, "survivor: --open-screen knows settings, levels, main, modes, training, custom, settingsMenu, freeItem, skills, tutorial, arrowkeys, gesture, sideview, sideview-enemies, npc, sidestrip, story, storymap, leaderboard and workshop, got '%s'\n", opt.openScreen.c_str());
        return 2;
    }
    eng::App app(opt);
    if (!app.init(error)) {
        std::fprintf(stderr, "survivor: %s\n", error.c_str());
        return 1;
    }
    game::CrashSetMessageBox([](const std::string& title, const std::string& text) {
        eng::backend::ShowMessage(title, text);
    });
    app.dumpState = [&app] { return game::DumpState(app.world()); };
    app.boot(game::BootGame);
    if (!opt.openScreen.empty()) game::ProbeOpenScreen(app.world(), opt.openScreen);
    if (!opt.connectHost.empty()) game::ProbeConnect(app.world(), opt.connectHost, opt.connectPort);
    return app.run();
}
