// The offline services answer as absent ones would, and what they answer
// comes a frame after the call.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/file_dialog.h"
#include "platform/portal.h"
#include "platform/services.h"
#include "platform/sockets.h"
#include "platform/steam.h"
#include "platform/store.h"
#include "probe.h"

namespace {

using eng::AsyncEvent;
using eng::Value;
using platform::AdKind;
using platform_test::HasFields;
using platform_test::ProbeWorld;

// Calls the offline services one by one and checks what they send back and when. Cases holds a
// table of calls with the events expected from them; the main test runs each call inside a frame
// of a new ProbeWorld and compares what the following frame delivers. The remaining tests cover
// direct return values, ids, default settings and calls made with no world running. Services are
// mostly reached through the global accessors, so these tests rely on the offline set being the
// one installed.
struct Expected {
    AsyncEvent::Type type;
    Value fields;
};

// One row of the table. The call runs inside a frame step, and events lists what the next frame
// must bring, in order; an empty list demands silence.
struct OfflineCase {
    const char* name;
    std::function<void()> call;
    std::vector<Expected> events;
};

// Builds the fields common to the load failures. The event also carries a message text, which is
// left out here because HasFields looks just at the keys it is given.
Value LoadFailed(const char* type) {
    return Value::record({{"type", type}, {"error", platform::kAdErrorNetwork}});
}

std::vector<OfflineCase> Cases() {
    // The Steam row captures this array by copy: its lambda runs after Cases has returned, when
    // the local array no longer exists.
    const uint8_t bytes[] = {1, 2, 3};
    using T = AsyncEvent::Type;
    return {
        {"ads initialise: the network never comes up", [] { platform::Ads().initialise(); }, {}},
        {"interstitial load fails",
         [] { platform::Ads().load(AdKind::Interstitial); },
         {{T::Social, LoadFailed("AdMob_Interstitial_OnLoadFailed")}}},
        {"rewarded video load fails",
         [] { platform::Ads().load(AdKind::RewardedVideo); },
         {{T::Social, LoadFailed("AdMob_RewardedVideo_OnLoadFailed")}}},
        {"rewarded interstitial load fails",
         [] { platform::Ads().load(AdKind::RewardedInterstitial); },
         {{T::Social, LoadFailed("AdMob_RewardedInterstitial_OnLoadFailed")}}},
        {"the three loads answer in the order asked",
         [] {
             // All three loads are asked for within one frame, and the answers must keep that
             // order. The expected rows below therefore follow the order of kAdKinds.
             for (AdKind k : platform::kAdKinds) platform::Ads().load(k);
         },
         {{T::Social, LoadFailed("AdMob_Interstitial_OnLoadFailed")},
          {T::Social, LoadFailed("AdMob_RewardedVideo_OnLoadFailed")},
          {T::Social, LoadFailed("AdMob_RewardedInterstitial_OnLoadFailed")}}},
        {"interstitial show fails, so a waiting intent still runs",
         [] { platform::Ads().show(AdKind::Interstitial); },
         {{T::Social, Value::record({{"type", "AdMob_Interstitial_OnShowFailed"}})}}},
        {"rewarded show fails",
         [] { platform::Ads().show(AdKind::RewardedVideo); },
         {{T::Social, Value::record({{"type", "AdMob_RewardedVideo_OnShowFailed"}})}}},
        {"consent information cannot be updated",
         [] { platform::Ads().consentRequestInfoUpdate(3); },
         {{T::Social, Value::record({{"type", "AdMob_Consent_OnRequestInfoUpdateFailed"}})}}},
        {"consent form does not load",
         [] { platform::Ads().consentLoadForm(); },
         {{T::Social, Value::record({{"type", "AdMob_Consent_OnLoadFailed"}})}}},
        {"consent form does not show",
         [] { platform::Ads().consentShowForm(); },
         {{T::Social, Value::record({{"type", "AdMob_Consent_OnShowFailed"}})}}},
        {"file dialog is cancelled",
         [] { platform::FileDialog().openPng("Select an image:", "/"); },
         {{T::Dialog, Value::record({{"status", 0}, {"result", ""}})}}},
        {"connect is refused",
         [] { platform::Sockets().connect("127.0.0.1", 1338); },
         {{T::Network, Value::record({{"type", int(platform::NetEvent::ConnectResult)}, {"succeeded", false}})}}},
        {"an unset relay address is refused too",
         [] { platform::Sockets().connect("", 1338); },
         {{T::Network, Value::record({{"type", int(platform::NetEvent::ConnectResult)}, {"succeeded", false}})}}},
        {"portal calls have no one to answer",
         [] {
             // None of these calls may raise an event, not even the ad breaks, for which a real
             // portal would be expected to report something.
             auto& p = platform::Portal();
             p.registerCallback("game_callback", 2);
             p.gameplayStart();
             p.gameplayPause();
             p.gameplayResume();
             p.gameplayOver();
             p.adBreak();
             p.rewardedBreak("revive");
         },
         {}},
        {"Steam requests go nowhere",
         [bytes] {
             // The requests are made back to back in one frame, so a single event from any of them
             // would fail the row.
             auto& s = platform::Steam();
             s.runFrame();
             s.createFriendsLobby(10);
             s.joinLobby(109775241000000001ull);
             s.requestLobbyList();
             s.setLobbyData("game", "x");
             s.sendReliable(76561198000000002ull, bytes);
             s.openOverlayPage("about:blank");
             s.setStatInt("kills", 3);
             s.storeStats();
             s.leaveLobby();
         },
         {}},
        {"store calls do nothing",
         [] {
             platform::Store().requestReview();
             platform::Store().openStorePage("some.app");
         },
         {}},
    };
}

TEST(OfflineServices, AnswerAsAbsentServicesOneFrameAfterTheCall) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so an event left over from one call cannot be counted for the
        // next.
        ProbeWorld pw;
        auto got = pw.callAndCollect(c.call);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // i. It ends the whole test, so later rows are not run.
        ASSERT_EQ(got.size(), c.events.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].type, c.events[i].type) << i;
            // Keys that the row does not list, such as the id of a dialog or a socket, are not
            // compared.
            EXPECT_TRUE(HasFields(got[i].data, c.events[i].fields)) << i;
        }
        // Nothing more trickles in later.
        pw.world.step();
        // callAndCollect has emptied the list, so whatever is found here came in the extra frame.
        EXPECT_TRUE(pw.probe->got.empty());
    }
}

TEST(OfflineServices, FailedLoadsExplainThemselvesForTheLog) {
    ProbeWorld pw;
    auto got = pw.callAndCollect([] { platform::Ads().load(AdKind::Interstitial); });
    ASSERT_EQ(got.size(), 1u);
    // The table compares the error code but not the message, so this is where the text is checked
    // to be present.
    EXPECT_TRUE(got[0].data.get("error").isNumber());
    EXPECT_FALSE(got[0].data.get("errorMessage").str().empty());
}

TEST(OfflineServices, QueriesReportNothingAvailable) {
    auto& ads = platform::Ads();
    for (AdKind k : platform::kAdKinds) EXPECT_FALSE(ads.isLoaded(k)) << platform::AdKindName(k);
    // Only the required status is ruled out; the test does not fix which other status is given.
    EXPECT_NE(ads.consentStatus(), platform::kConsentRequired);

    EXPECT_FALSE(platform::Portal().present());
    // Registering is not enough: with no portal present the callback must still not be ready.
    platform::Portal().registerCallback("game_callback", 2);
    EXPECT_FALSE(platform::Portal().callbackReady("game_callback", 2));

    auto& steam = platform::Steam();
    EXPECT_FALSE(steam.initialised());
    EXPECT_EQ(steam.userId(), 0u);
    EXPECT_EQ(steam.lobbyId(), 0u);
    EXPECT_EQ(steam.lobbyMemberCount(), 0);
    EXPECT_TRUE(steam.lobbyData("game").empty());
    std::vector<uint8_t> buffer;
    // Starts at 99 so that the 0 expected below proves readPacket writes the sender even when it
    // returns false.
    platform::SteamId sender = 99;
    EXPECT_FALSE(steam.readPacket(buffer, sender));
    EXPECT_EQ(sender, 0u);
    // The opposite rule to the packet sender: a failed stat read leaves the caller's value alone,
    // so 7 must still be there.
    int32_t stat = 7;
    EXPECT_FALSE(steam.statInt("kills", stat));
    EXPECT_EQ(stat, 7);

    EXPECT_FALSE(platform::Store().openStorePage("some.app"));

    auto& sockets = platform::Sockets();
    const uint8_t bytes[] = {4, 0, 0, 0};
    // A handle of 0 or more does not mean a connection. The failure arrives as an event, and until
    // then send already answers -1.
    int s = sockets.connect("127.0.0.1", 1338);
    EXPECT_GE(s, 0) << "a socket is made; only its connect fails";
    EXPECT_EQ(sockets.send(s, bytes), -1);
}

TEST(OfflineServices, NonPersonalisedModeStaysOnOnceSet) {
    // A local object and not the installed one, since the mode stays on once set and would carry
    // over into other tests.
    platform::OfflineAds ads;
    EXPECT_FALSE(ads.nonPersonalised());
    ads.setNonPersonalised();
    // A load in between shows that making a request does not switch the mode back.
    ads.load(AdKind::Interstitial);
    EXPECT_TRUE(ads.nonPersonalised());
}

TEST(OfflineServices, EachRequestGetsItsOwnIdAndAnswer) {
    ProbeWorld pw;
    // The ids are filled in by the lambda during the frame step. Starting at -1 keeps two requests
    // that never ran from looking like two different ids.
    int first = -1, second = -1, s1 = -1, s2 = -1;
    auto got = pw.callAndCollect([&] {
        first = platform::FileDialog().openPng("a", "/");
        second = platform::FileDialog().openPng("b", "/");
        s1 = platform::Sockets().connect("127.0.0.1", 1);
        s2 = platform::Sockets().connect("127.0.0.1", 2);
    });
    // Ids are compared within one kind of service; nothing here asks that a dialog id differ from
    // a socket id.
    EXPECT_NE(first, second);
    EXPECT_NE(s1, s2);
    ASSERT_EQ(got.size(), 4u);
    // Answers from different services keep the order of the calls: both dialogs first, then both
    // sockets, each with the id its call returned.
    EXPECT_EQ(got[0].data.get("id").integer(), first);
    EXPECT_EQ(got[1].data.get("id").integer(), second);
    EXPECT_EQ(got[2].data.get("id").integer(), s1);
    EXPECT_EQ(got[3].data.get("id").integer(), s2);
}

TEST(OfflineServices, SettingsAreEmptyByDefault) {
    const platform::Settings& s = platform::ServiceSettings();
    // The list holds pointers, so the strings are not copied and a failure can print the value
    // that was set.
    for (const std::string* v : {&s.adAppId, &s.adInterstitialUnit, &s.adRewardedVideoUnit,
                                 &s.adRewardedInterstitialUnit, &s.relayHost, &s.storeAppId, &s.storeReviewLink,
                                 &s.webReviewLink, &s.steamAppId})
        EXPECT_TRUE(v->empty()) << *v;
}

TEST(OfflineServices, ResultsWithNoWorldRunningAreDropped) {
    // Nothing to route them to; the call itself must still be safe.
    ASSERT_EQ(platform::RunningWorld(), nullptr);
    platform::Ads().load(AdKind::Interstitial);
    platform::FileDialog().openPng("t", "/");
    // Made after the calls, so an empty list shows that the results were dropped and not saved up
    // for the next world.
    ProbeWorld pw;
    pw.world.step();
    EXPECT_TRUE(pw.probe->got.empty());
}

}  // namespace
