// Scripted services record what the game asks of them and deliver what a
// test injects at the next frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "platform/sockets.h"
#include "platform/steam.h"
#include "probe.h"
#include "support/scripted_platform.h"

namespace {

using eng::AsyncEvent;
using eng::Value;
using platform::AdKind;
using platform_test::HasFields;
using platform_test::ProbeWorld;

// Checks the scripted services that other tests lean on. The test object plays both sides: calls
// go in through the platform accessors as the game would make them, and the guard's members give
// access to the recorded calls and inject events. Injected events travel through the world's
// queue, so the tests use ProbeWorld to see them arrive one frame later. Some injections also
// change what the service answers, such as the loaded ads or the current lobby, and those answers
// are checked next to the events.
TEST(ScriptedAds, RecordsCallsWithTheirValuesInOrder) {
    test::ScriptedPlatform p;
    auto& ads = platform::Ads();
    ads.initialise();
    ads.consentRequestInfoUpdate(3);
    ads.load(AdKind::RewardedInterstitial);
    // Asking for a load does not make the ad loaded; only an injected event does. The question
    // itself is recorded too, as the list of names shows.
    EXPECT_FALSE(ads.isLoaded(AdKind::RewardedInterstitial));
    ads.setNonPersonalised();
    EXPECT_EQ(p.ads.calls.names(), (std::vector<std::string>{"initialise", "consentRequestInfoUpdate", "load",
                                                             "isLoaded", "setNonPersonalised"}));
    EXPECT_EQ(p.ads.calls.last("consentRequestInfoUpdate")->args, Value::array({3}));
    EXPECT_EQ(p.ads.calls.last("load")->args, Value::array({"RewardedInterstitial"}));
    // A call that was never made gives null, so a test has to check the pointer before it reads
    // args.
    EXPECT_EQ(p.ads.calls.last("show"), nullptr);
    EXPECT_TRUE(ads.nonPersonalised());
}

TEST(ScriptedAds, InjectedEventsArriveAtTheNextFrameAndShowsUseUpTheAd) {
    test::ScriptedPlatform p;
    ProbeWorld pw;
    auto got = pw.callAndCollect([&] {
        // No load was asked for beforehand: the injected event alone makes the ad count as loaded.
        p.ads.emitLoaded(AdKind::Interstitial);
        p.ads.emitLoadFailed(AdKind::RewardedVideo, 3, "No fill");
        p.ads.emit("AdMob_RewardedVideo_OnReward");
    });
    ASSERT_EQ(got.size(), 3u);
    for (const auto& e : got) EXPECT_EQ(e.type, AsyncEvent::Type::Social);
    EXPECT_EQ(got[0].data.get("type").str(), "AdMob_Interstitial_OnLoaded");
    EXPECT_TRUE(HasFields(got[1].data, Value::record({{"type", "AdMob_RewardedVideo_OnLoadFailed"},
                                                      {"error", 3},
                                                      {"errorMessage", "No fill"}})));
    EXPECT_EQ(got[2].data.get("type").str(), "AdMob_RewardedVideo_OnReward");

    EXPECT_TRUE(platform::Ads().isLoaded(AdKind::Interstitial));
    EXPECT_FALSE(platform::Ads().isLoaded(AdKind::RewardedVideo));
    platform::Ads().show(AdKind::Interstitial);
    // A show uses the ad up, so a second one needs another emitLoaded.
    EXPECT_FALSE(platform::Ads().isLoaded(AdKind::Interstitial));
    // The scripted network says nothing on its own.
    pw.world.step();
    EXPECT_TRUE(pw.probe->got.empty());
}

TEST(ScriptedAnalytics, NeverRecordsTheKeys) {
    test::ScriptedPlatform p;
    const std::string game(32, 'a'), secret(40, 'b');
    EXPECT_TRUE(platform::AnalyticsInitialize(game, secret));
    // The right length with one upper-case letter, so the refusal comes from the case rule alone.
    EXPECT_FALSE(platform::AnalyticsInitialize(game, "B" + secret.substr(1)));
    for (const auto& c : p.analytics.calls.all()) {
        std::string text = c.args.dump();
        EXPECT_EQ(text.find(game), std::string::npos);
        // Searches for the 39 characters that both secrets share, which covers the good and the
        // refused attempt alike.
        EXPECT_EQ(text.find(secret.substr(1)), std::string::npos);
    }
    ASSERT_EQ(p.analytics.calls.count("initialize"), 2);
    // What is recorded is the outcome of the check, here false for the second attempt.
    EXPECT_EQ(p.analytics.calls.last("initialize")->args, Value::array({false}));

    // From here the test's choice decides the answer and the key check no longer does, which lets
    // a game test start analytics without well-formed keys.
    p.analytics.setInitializeResult(true);
    EXPECT_TRUE(platform::AnalyticsInitialize("", ""));
    EXPECT_TRUE(platform::AnalyticsInitialized());
}

TEST(ScriptedAnalytics, KeepsEventsAsSentAndWritesNoFile) {
    test::ScriptedPlatform p;
    platform::AnalyticsConfigureBuild("android:1.0.11");
    platform::AnalyticsAddErrorEvent(9, "boom");
    ASSERT_EQ(platform::AnalyticsEvents().size(), 1u);
    const auto& e = platform::AnalyticsEvents()[0];
    // The offline service would store this 9 as 5. Here it stays 9, so a test sees the value the
    // game really passed.
    EXPECT_EQ(e.severity, 9) << "the scripted service keeps what the game sent";
    EXPECT_EQ(e.message, "boom");
    EXPECT_EQ(e.build, "android:1.0.11");
    EXPECT_EQ(p.analytics.calls.last("addErrorEvent")->args, Value::array({9, "boom"}));
}

TEST(ScriptedPortal, CallbackIsReadyOnlyAsRegisteredWhilePresent) {
    test::ScriptedPlatform p;
    auto& portal = platform::Portal();
    EXPECT_FALSE(portal.callbackReady("game_callback", 2));
    portal.registerCallback("game_callback", 2);
    EXPECT_TRUE(portal.callbackReady("game_callback", 2));
    // Name and number must both match the registration: 2 was registered, so 1 is refused.
    EXPECT_FALSE(portal.callbackReady("game_callback", 1));
    EXPECT_FALSE(portal.callbackReady("other", 2));
    p.portal.setPresent(false);
    EXPECT_FALSE(portal.callbackReady("game_callback", 2));

    portal.gameplayStart();
    portal.rewardedBreak("takeAll");
    portal.gameplayOver();
    auto names = p.portal.calls.names();
    // Compares just the last three names, because earlier calls in this test may stand in the
    // record before them. The three calls just made guarantee that end() - 3 is valid.
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"gameplayStart", "rewardedBreak", "gameplayOver"}));
    EXPECT_EQ(p.portal.calls.last("rewardedBreak")->args, Value::array({"takeAll"}));
}

TEST(ScriptedPortal, CallbacksArriveAsSocialEventsAtTheNextFrame) {
    test::ScriptedPlatform p;
    ProbeWorld pw;
    auto got = pw.callAndCollect([&] {
        // The optional second argument becomes the value field of the event; the call below leaves
        // it out.
        p.portal.emit("zubrix.adblock", true);
        p.portal.emit("zubrix.break.started");
    });
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, AsyncEvent::Type::Social);
    EXPECT_TRUE(HasFields(got[0].data, Value::record({{"type", platform::kPortalEventType},
                                                      {"event", "zubrix.adblock"},
                                                      {"value", true}})));
    EXPECT_EQ(got[1].data.get("event").str(), "zubrix.break.started");
}

TEST(ScriptedSteam, LobbyEventsCarryTheWholeSixtyFourBitId) {
    test::ScriptedPlatform p;
    const platform::SteamId lobby = 109775241058316545ull;  // past what a double holds exactly
    const platform::SteamId host = 76561198000000042ull;
    ProbeWorld pw;
    auto got = pw.callAndCollect([&] {
        EXPECT_TRUE(platform::Steam().createFriendsLobby(10));
        p.steam.emitLobbyCreated(lobby);
        // Shows that the id does not pass through a double. In this range doubles are 16 apart, so
        // lobby and lobby + 1 would both round to 109775241058316544 and could not be told apart.
        p.steam.emitJoinRequested(lobby + 1);
    });
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, AsyncEvent::Type::Steam);
    EXPECT_EQ(got[0].data.get("event_type").str(), "lobby_created");
    EXPECT_EQ(platform::SteamIdOf(got[0].data), lobby);
    EXPECT_EQ(got[1].data.get("event_type").str(), "lobby_join_requested");
    EXPECT_EQ(platform::SteamIdOf(got[1].data), lobby + 1);
    EXPECT_EQ(p.steam.calls.last("createFriendsLobby")->args, Value::array({10}));

    auto& steam = platform::Steam();
    // Injecting the created event also puts the local user into the lobby as its owner, which is
    // what lets setLobbyData succeed below.
    EXPECT_EQ(steam.lobbyId(), lobby);
    EXPECT_EQ(steam.lobbyOwner(), platform::ScriptedSteam::kUser);
    EXPECT_TRUE(steam.setLobbyData("title", "Roruravi dado zav"));
    EXPECT_EQ(steam.lobbyData("title"), "Roruravi dado zav");

    // Joining takes owner and members from the arguments, so the owner changes from the local user
    // to host.
    p.steam.emitLobbyJoined(lobby, host, {host, platform::ScriptedSteam::kUser});
    EXPECT_EQ(steam.lobbyOwner(), host);
    ASSERT_EQ(steam.lobbyMemberCount(), 2);
    EXPECT_EQ(steam.lobbyMember(0), host);
    // The valid indexes are 0 and 1; one past the end answers 0 and does not read beyond the list.
    EXPECT_EQ(steam.lobbyMember(2), 0u);
    steam.joinLobby(lobby);
    // The id is recorded as text, since a number in a Value could not keep all its digits.
    EXPECT_EQ(p.steam.calls.last("joinLobby")->args, Value::array({std::to_string(lobby)}));

    steam.leaveLobby();
    EXPECT_EQ(steam.lobbyId(), 0u);
    // Leaving drops the lobby's data along with its id, so a title cannot leak into the next
    // lobby.
    EXPECT_TRUE(steam.lobbyData("title").empty());
    EXPECT_FALSE(steam.setLobbyData("title", "x")) << "no lobby to write to";
}

TEST(ScriptedSteam, InjectedPacketsAreReadableFromTheNextFrameOnly) {
    test::ScriptedPlatform p;
    ProbeWorld pw;
    const uint8_t first[] = {0x81, 0xA3, 'c', 'm', 'd', 0x00};
    const uint8_t second[] = {7};
    std::vector<uint8_t> buffer;
    // Room for both packets from the start, so neither read has a reason to allocate. The address
    // check further down depends on this.
    buffer.reserve(64);
    platform::SteamId sender = 0;
    // Starts as true, so the false expected later also proves that the action ran.
    bool readInCallFrame = true;
    pw.probe->action = [&] {
        // The packet ends in a zero byte, which must be kept: its length comes from the array and
        // not from a terminator.
        p.steam.injectPacket(11, first);
        p.steam.injectPacket(12, second);
        readInCallFrame = platform::Steam().readPacket(buffer, sender);
    };
    pw.world.step();
    EXPECT_FALSE(readInCallFrame);
    pw.world.step();
    // Remembered before the first read. A readPacket that swapped in a vector of its own would
    // change the address and fail the check.
    const uint8_t* storage = buffer.data();
    ASSERT_TRUE(platform::Steam().readPacket(buffer, sender));
    EXPECT_EQ(sender, 11u);
    EXPECT_EQ(buffer, std::vector<uint8_t>(std::begin(first), std::end(first)));
    EXPECT_EQ(buffer.data(), storage) << "the caller's buffer is reused";
    ASSERT_TRUE(platform::Steam().readPacket(buffer, sender));
    EXPECT_EQ(sender, 12u);
    EXPECT_EQ(buffer, std::vector<uint8_t>{7});
    // Packets come out in the order they were injected, and an empty queue answers false.
    EXPECT_FALSE(platform::Steam().readPacket(buffer, sender));
}

TEST(ScriptedSteam, NotRunningRefusesEverything) {
    test::ScriptedPlatform p;
    p.steam.setRunning(false);
    auto& steam = platform::Steam();
    const uint8_t bytes[] = {1};
    EXPECT_FALSE(steam.initialised());
    EXPECT_EQ(steam.userId(), 0u);
    EXPECT_FALSE(steam.createFriendsLobby(10));
    EXPECT_FALSE(steam.sendReliable(5, bytes));
    EXPECT_FALSE(steam.openOverlayPage("about:blank"));
    EXPECT_FALSE(steam.setStatInt("kills", 1));
    // The two records differ: sent holds what was accepted, calls holds what was asked. A refused
    // send appears in the second alone.
    EXPECT_TRUE(p.steam.sent.empty());
    EXPECT_EQ(p.steam.calls.count("sendReliable"), 1) << "refused calls are still recorded";

    // The same object takes calls again once it is running, with nothing to set up anew.
    p.steam.setRunning(true);
    EXPECT_TRUE(steam.sendReliable(5, bytes));
    ASSERT_EQ(p.steam.sent.size(), 1u);
    EXPECT_EQ(p.steam.sent[0].peer, 5u);
    EXPECT_TRUE(steam.setStatFloat("best", 2.5f));
    float best = 0;
    ASSERT_TRUE(steam.statFloat("best", best));
    EXPECT_EQ(best, 2.5f);
}

TEST(ScriptedSockets, OnlyAConnectedSocketTakesBytes) {
    test::ScriptedPlatform p;
    auto& sockets = platform::Sockets();
    sockets.setConnectTimeout(4000);
    const uint8_t frame[] = {2, 0, 0, 0, 0x80, 0x00};
    ProbeWorld pw;
    int s = -1;
    auto got = pw.callAndCollect([&] {
        s = sockets.connect("127.0.0.1", 1338);
        // The handle already exists, but until the connect result has come a send must answer -1,
        // as on a real socket that is still connecting.
        EXPECT_EQ(sockets.send(s, frame), -1) << "still connecting";
        p.sockets.emitConnectResult(s, true);
    });
    ASSERT_GE(s, 0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, AsyncEvent::Type::Network);
    EXPECT_TRUE(HasFields(got[0].data, Value::record({{"type", int(platform::NetEvent::ConnectResult)},
                                                      {"id", s},
                                                      {"succeeded", true}})));
    EXPECT_EQ(sockets.send(s, frame), int(sizeof frame));
    EXPECT_EQ(sockets.send(s, frame), int(sizeof frame));
    // Sends to one socket are joined in the record: two frames of 6 bytes make 12.
    EXPECT_EQ(p.sockets.sentBytes(s).size(), 2 * sizeof frame);
    sockets.close(s);
    EXPECT_EQ(sockets.send(s, frame), -1);
    EXPECT_EQ(p.sockets.calls.last("connect")->args, Value::array({"127.0.0.1", 1338}));
    EXPECT_EQ(p.sockets.calls.last("setConnectTimeout")->args, Value::array({4000}));

    p.sockets.setRefuseSockets(true);
    // Here no socket is made at all, which is a different failure from a valid handle whose
    // connect result says it did not succeed.
    EXPECT_EQ(sockets.connect("127.0.0.1", 1338), -1);
}

TEST(ScriptedSockets, DataKeepsEveryByteAndDisconnectsArrive) {
    test::ScriptedPlatform p;
    ProbeWorld pw;
    const uint8_t bytes[] = {5, 0, 0, 0, 0x81, 0x00, 0xFF, 'a', 0x00};
    // Made outside the probed frame. The call raises no event of its own, so exactly the three
    // injected ones are expected.
    int s = platform::Sockets().connect("127.0.0.1", 1338);
    auto got = pw.callAndCollect([&] {
        p.sockets.emitConnected(s);
        p.sockets.emitData(s, bytes);
        p.sockets.emitDisconnected(s);
    });
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].data.get("type").integer(), int(platform::NetEvent::Connected));
    EXPECT_EQ(got[1].data.get("type").integer(), int(platform::NetEvent::Data));
    EXPECT_EQ(got[1].data.get("id").integer(), s);
    EXPECT_EQ(got[1].data.get("size").integer(), int(sizeof bytes));
    // The size is passed explicitly because the second byte is zero; built from the pointer alone,
    // the string would stop after one byte of the 9.
    EXPECT_EQ(got[1].data.get("buffer").str(), std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
    EXPECT_EQ(got[2].data.get("type").integer(), int(platform::NetEvent::Disconnected));
    // Injecting the disconnect also changes the socket's state, not just the event list.
    EXPECT_FALSE(p.sockets.connected(s));
}

TEST(ScriptedFileDialog, QueuedAnswersAndWaitingRequests) {
    test::ScriptedPlatform p;
    ProbeWorld pw;
    int picked = 0, cancelled = 0, waiting = 0;
    auto got = pw.callAndCollect([&] {
        // Answers may be queued before a request exists. Requests then take them in order: the
        // first two get one each and the third is left waiting.
        p.fileDialog.queueAnswer("/home/me/hat.png");
        p.fileDialog.queueAnswer("");
        picked = platform::FileDialog().openPng("Select an image:", "/");
        cancelled = platform::FileDialog().openPng("Select an image:", "/");
        waiting = platform::FileDialog().openPng("Select an image:", "/");
    });
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, AsyncEvent::Type::Dialog);
    EXPECT_TRUE(HasFields(got[0].data, Value::record({{"id", picked}, {"status", 1}, {"result", "/home/me/hat.png"}})));
    // A cancelled dialog still sends an event, with status 0, so the game is told about it and
    // does not wait forever.
    EXPECT_TRUE(HasFields(got[1].data, Value::record({{"id", cancelled}, {"status", 0}, {"result", ""}})));
    ASSERT_EQ(p.fileDialog.waiting().size(), 1u);
    EXPECT_EQ(p.fileDialog.waiting().front(), waiting);
    EXPECT_EQ(p.fileDialog.calls.last("openPng")->args, Value::array({"Select an image:", "/"}));

    // Answers the request still waiting from the earlier frame. The event carries that request's
    // id and, like the others, arrives a frame later.
    got = pw.callAndCollect([&] { EXPECT_TRUE(p.fileDialog.answer("/tmp/pants.png")); });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(HasFields(got[0].data, Value::record({{"id", waiting}, {"status", 1}})));
    EXPECT_FALSE(p.fileDialog.answer("x")) << "no request left";
}

TEST(ScriptedStore, RecordsRequests) {
    test::ScriptedPlatform p;
    platform::Store().requestReview();
    EXPECT_TRUE(platform::Store().openStorePage("com.example.kelvaran"));
    // Changes what openStorePage returns but not what is recorded: the refused call is still in
    // the list of names.
    p.store.setOpens(false);
    EXPECT_FALSE(platform::Store().openStorePage("x"));
    EXPECT_EQ(p.store.calls.names(), (std::vector<std::string>{"requestReview", "openStorePage", "openStorePage"}));
    // Index 1 is the first openStorePage, since requestReview takes index 0.
    EXPECT_EQ(p.store.calls.all()[1].args, Value::array({"com.example.kelvaran"}));
}

}  // namespace
