// Installing a set swaps in only what it holds, and putting back what came
// out restores the earlier services with their state.
#include <gtest/gtest.h>

#include <memory>

#include "platform/analytics.h"
#include "platform/scripted.h"
#include "platform/services.h"
#include "support/scripted_platform.h"

namespace {

// Checks that installing services is a swap that can be undone. Install takes a set, puts its
// members in place and hands back the ones they replaced; installing that result restores them.
// The later tests go through the ScriptedPlatform guard, whose end of scope does the putting back,
// and compare addresses and stored state before and after.
TEST(InstallServices, APartialSetReplacesOnlyItsMembers) {
    platform::SteamService* steamBefore = &platform::Steam();
    platform::AnalyticsService* analyticsBefore = &platform::Analytics();

    platform::Services one;
    auto ads = std::make_unique<platform::ScriptedAds>();
    // Taken before the move, which leaves ads empty; it serves just to compare addresses.
    platform::ScriptedAds* scripted = ads.get();
    one.ads = std::move(ads);
    platform::Services out = platform::Install(std::move(one));

    EXPECT_EQ(&platform::Ads(), scripted);
    EXPECT_EQ(&platform::Steam(), steamBefore);
    EXPECT_EQ(&platform::Analytics(), analyticsBefore);
    EXPECT_TRUE(out.ads);
    EXPECT_FALSE(out.steam) << "only what was replaced comes back";
    EXPECT_FALSE(out.settings);

    platform::Install(std::move(out));
    EXPECT_NE(&platform::Ads(), scripted);
    // Asks the restored service a question, so it has to be alive and not merely at a different
    // address.
    EXPECT_FALSE(platform::Ads().isLoaded(platform::AdKind::Interstitial));
}

TEST(InstallServices, SettingsTravelWithTheSet) {
    platform::Settings s;
    s.relayHost = "127.0.0.1";
    {
        test::ScriptedPlatform p(s);
        EXPECT_EQ(platform::ServiceSettings().relayHost, "127.0.0.1");
    }
    EXPECT_TRUE(platform::ServiceSettings().relayHost.empty());
}

TEST(InstallServices, TheGuardBringsBackTheOfflineAnalyticsWithItsState) {
    // The offline service is shared with other tests in the process, so it is reset here and again
    // at the end.
    platform::AnalyticsReset();
    platform::AnalyticsConfigureBuild("kept:1");
    platform::AnalyticsService* offline = &platform::Analytics();
    {
        test::ScriptedPlatform p;
        EXPECT_EQ(&platform::Analytics(), &p.analytics);
        EXPECT_TRUE(platform::AnalyticsBuild().empty());
        // This goes to the scripted service and ends with it; the offline one must still say
        // kept:1.
        platform::AnalyticsConfigureBuild("scripted:2");
    }
    EXPECT_EQ(&platform::Analytics(), offline);
    EXPECT_EQ(platform::AnalyticsBuild(), "kept:1");
    platform::AnalyticsReset();
}

TEST(InstallServices, GuardsNest) {
    test::ScriptedPlatform outer;
    {
        test::ScriptedPlatform inner;
        platform::Store().requestReview();
        EXPECT_EQ(inner.store.calls.count("requestReview"), 1);
    }
    platform::Store().requestReview();
    // One call and not two: the earlier request went to the inner set alone.
    EXPECT_EQ(outer.store.calls.count("requestReview"), 1);
}

}  // namespace
