// The running game talks to whatever set is installed.
#include <gtest/gtest.h>

#include <string>

#include "core/release.h"
#include "engine/files.h"
#include "platform/analytics.h"
#include "support/harness.h"
#include "support/scripted_platform.h"

namespace {

// Runs the real game against a scripted set and looks at what reaches the services and what comes
// back. The scripted set has to be made before the harness: the first test finds the start-up
// calls already recorded without stepping a frame. Later tests drive frames by hand to see when a
// report or an event gets through.
TEST(ServicesInGame, StartUpConfiguresTheInstalledAnalytics) {
    test::ScriptedPlatform p;
    test::Harness h;
    const platform::Call* build = p.analytics.calls.last("configureBuild");
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->args.at(0).str(), game::PlatformString() + ":" + game::kGameVersion);
    const platform::Call* init = p.analytics.calls.last("initialize");
    ASSERT_NE(init, nullptr);
    // The recorded argument is the outcome of the key check and not a key, so it is compared with
    // the same check run on the built-in keys.
    EXPECT_EQ(init->args.at(0).truthy(), platform::AnalyticsKeysWellFormed(SURVIVOR_ANALYTICS_KEY, SURVIVOR_ANALYTICS_SECRET));
}

TEST(ServicesInGame, ACrashReportGoesToTheInstalledAnalytics) {
    test::ScriptedPlatform p;
    test::Harness h;
    ASSERT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame"; }), 0);
    const std::string report = "(1.0.11) scr: it broke\n";
    // The log is written while the game is already running; entering RoomMain is what gets it
    // reported, whole and with severity 5.
    ASSERT_TRUE(eng::files::WriteText("crash.log", report));
    h.world().gotoScene("RoomMain");
    h.step();
    ASSERT_EQ(h.world().sceneName(), "RoomMain");
    ASSERT_EQ(p.analytics.calls.count("addErrorEvent"), 1);
    EXPECT_EQ(p.analytics.calls.last("addErrorEvent")->args, eng::Value::array({5, report}));
    EXPECT_FALSE(eng::files::Exists("analytics_events.log")) << "no analytics file is written";
}

TEST(ServicesInGame, InjectedAdEventsReachTheGameAtTheNextFrame) {
    test::ScriptedPlatform p;
    test::Harness h;
    h.step();
    p.ads.emit("AdMob_Consent_OnShown");
    EXPECT_FALSE(h.logHas("SOCIAL: AdMob_Consent_OnShown"));
    h.step();
    EXPECT_TRUE(h.logHas("SOCIAL: AdMob_Consent_OnShown"));
    // The line above would also pass if the game logged the event without knowing it, so the
    // unknown-event message is ruled out too.
    EXPECT_FALSE(h.logHas("Unknown social event: AdMob_Consent_OnShown"));
}

}  // namespace
