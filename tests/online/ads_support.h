#pragma once
// A booted game standing in its first run, with scripted outside services
// (or a local ad network) installed before the boot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/audio.h"
#include "engine/world.h"
#include "online/online.h"
#include "platform/local_ads.h"
#include "platform/local_portal.h"
#include "platform/services.h"
#include "support/harness.h"
#include "support/scripted_platform.h"

namespace ads_test {

inline double Gain() { return eng::audio::GetMasterGain(); }

// Stands the game in RoomGame with the run started.
inline void ReachTheRun(test::Harness& h) {
    ASSERT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame" && game::GameRunning(); }, 400), 0);
    h.step();
}

// The scripted set, installed before the game boots.
struct ScriptedGame {
    test::ScriptedPlatform p;
    test::Harness h;
    ScriptedGame() { ReachTheRun(h); }
};

// Puts one service in place for a test and brings back the one before.
class Installed {
public:
    explicit Installed(platform::Services s) : previous_(platform::Install(std::move(s))) {}
    ~Installed() { platform::Install(std::move(previous_)); }

private:
    platform::Services previous_;
};

inline platform::Services WithAds(std::unique_ptr<platform::AdNetwork> ads) {
    platform::Services s;
    s.ads = std::move(ads);
    return s;
}
inline platform::Services WithPortal(std::unique_ptr<platform::PortalService> portal) {
    platform::Services s;
    s.portal = std::move(portal);
    return s;
}

// The local ad network, installed before the game boots.
struct LocalGame {
    platform::LocalAds* ads;
    Installed installed;
    test::Harness h;
    explicit LocalGame(platform::LocalAdOptions o = {})
        : ads(new platform::LocalAds(o)), installed(WithAds(std::unique_ptr<platform::AdNetwork>(ads))) {
        ReachTheRun(h);
    }
};

// The running game as the portal build: the flavour number is a build
// constant, so a test turns the settled flags over by hand.
inline void BecomePortalBuild() {
    game::Config& c = game::config();
    c.release = 4;
    c.browser = true;
    c.zubrix = true;
    c.mobile = false;
    c.fakeMobile = false;
}

inline int CountLog(const std::string& text) {
    int n = 0;
    for (const auto& l : game::LogLines()) n += l.find(text) != std::string::npos;
    return n;
}

inline game::PlayerFighter* Hero(test::Harness& h) { return h.world().first<game::PlayerFighter>(); }

}  // namespace ads_test
