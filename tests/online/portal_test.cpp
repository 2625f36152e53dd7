// The web-portal build: what the game tells the portal, and how it takes the
// portal's ad breaks and rewarded breaks.
#include "ads_support.h"

using namespace game;
using ads_test::Gain;
using ads_test::ScriptedGame;

namespace {

// The flags are turned over after the base has booted the game and reached the run, so the boot
// itself goes through as an ordinary build.
struct PortalGame : ScriptedGame {
    PortalGame() { ads_test::BecomePortalBuild(); }
    void deliver(std::initializer_list<const char*> events) {
        for (const char* e : events) p.portal.emit(e);
        // Emitted events reach the game in the next frame, so without this step the checks after a
        // deliver would see the old state.
        h.step();
    }
    int sent(const char* call) const { return p.portal.calls.count(call); }
};

TEST(Portal, TheCallbackIsRegisteredAtTheSplash) {
    ScriptedGame g;
    // The game here never becomes the portal build, so registering the callback does not depend on
    // those flags.
    const platform::Call* r = g.p.portal.calls.last("registerCallback");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->args, Value::array({"game_callback", 2}));
}

TEST(Portal, AnAdBreakPausesTheRunningGameAndResumesIt) {
    // The portal's events come in two naming styles, and a break can also end by a limit or an
    // error. Each ending has to give back the game and its sound.
    for (auto [start, end] : {std::pair{"zubrix.break.started", "zubrix.break.completed"},
                              std::pair{"zubrixAdsStarted", "zubrixAdsCompleted"},
                              std::pair{"zubrix.break.started", "zubrixAdsLimit"},
                              std::pair{"zubrix.break.started", "zubrixAdsError"}}) {
        SCOPED_TRACE(std::string(start) + " / " + end);
        PortalGame g;
        ASSERT_TRUE(GameRunning());
        g.deliver({start});
        EXPECT_TRUE(GamePaused());
        EXPECT_TRUE(config().adPause);
        EXPECT_TRUE(config().showingAd);
        EXPECT_EQ(Gain(), 0);
        EXPECT_EQ(g.sent("gameplayPause"), 0) << "a pause for an ad is not reported";
        g.deliver({end});
        EXPECT_TRUE(GameRunning());
        EXPECT_FALSE(config().adPause);
        EXPECT_FALSE(config().showingAd);
        EXPECT_EQ(Gain(), 1);
        // The end of an ad pause is reported as a start, not as a resume.
        EXPECT_EQ(g.sent("gameplayStart"), 1);
        EXPECT_EQ(g.sent("gameplayResume"), 0);
    }
}

TEST(Portal, ABreakDuringThePlayersPauseLiftsItWithoutAStart) {
    PortalGame g;
    // A pause by the player is reported to the portal, unlike one made for an advertisement.
    ASSERT_TRUE(GamePause());
    EXPECT_EQ(g.sent("gameplayPause"), 1);
    g.deliver({"zubrix.break.started"});
    // The game was already paused when the break began, so the break does not claim the pause. Its
    // end still resumes the run, but with adPause unset no start is sent.
    EXPECT_FALSE(config().adPause);
    g.deliver({"zubrix.break.completed"});
    EXPECT_TRUE(GameRunning());
    EXPECT_EQ(g.sent("gameplayStart"), 0);
}

TEST(Portal, ARewardedBreakPaysItsRequestOnce) {
    PortalGame g;
    ASSERT_TRUE(AdsHasRewardedVideo());
    const double coins = StatTotal("coins"), plays = StatTotal("adPlays");
    AdsShowRewarded("coins", 50);
    ASSERT_NE(g.p.portal.calls.last("rewardedBreak"), nullptr);
    // The portal is told the intent alone. The amount of 50 stays with the game's pending request
    // and is paid from there on completion.
    EXPECT_EQ(g.p.portal.calls.last("rewardedBreak")->args, Value::array({"coins"}));
    EXPECT_EQ(g.p.ads.calls.count("show"), 0) << "the mobile network is not asked";
    g.deliver({"zubrix.rewarded.started"});
    EXPECT_TRUE(config().showingAd);
    EXPECT_EQ(Gain(), 0);
    g.deliver({"zubrix.rewarded.completed"});
    EXPECT_EQ(StatTotal("coins"), coins + 50);
    EXPECT_EQ(StatTotal("adPlays"), plays + 1);
    EXPECT_FALSE(config().showingAd);
    EXPECT_EQ(Gain(), 1);
    // The first completion used up the pending request, so this one finds nothing to pay, though
    // it still adds to adPlays.
    g.deliver({"zubrix.rewarded.completed"});
    EXPECT_EQ(StatTotal("coins"), coins + 50) << "a second completion pays nothing";
    EXPECT_EQ(StatTotal("adPlays"), plays + 2);
    EXPECT_EQ(g.h.dump().get("portal").get("sent"), Value::array({"coins"}));
}

TEST(Portal, AFailedRewardedBreakPaysNothingAndGivesTheGameBack) {
    PortalGame g;
    PlayerFighter* hero = ads_test::Hero(g.h);
    hero->dead = true;
    AdsShowRewarded("revive", -1);
    g.deliver({"zubrix.rewarded.started"});
    // The failure removes the pending request as well as lifting the cover; were the request kept,
    // the late completion below would revive the hero.
    g.deliver({"zubrix.rewarded.failed"});
    EXPECT_TRUE(hero->dead);
    EXPECT_FALSE(config().showingAd);
    EXPECT_EQ(Gain(), 1);
    EXPECT_TRUE(AdsDump().get("pending").arr().empty());
    // A completion after the failure answers no request.
    g.deliver({"zubrix.rewarded.completed"});
    EXPECT_TRUE(hero->dead);
}

TEST(Portal, TheBlockerReportIsKeptAndUnknownEventsChangeNothing) {
    PortalGame g;
    // Sent without a value, the report reads as false and the blocker flag stays down.
    g.deliver({"zubrix.adblock"});
    EXPECT_FALSE(config().adsAreBlocked);
    // Emitted directly because deliver passes names only, and this event needs its value.
    g.p.portal.emit("zubrix.adblock", true);
    g.h.step();
    EXPECT_TRUE(config().adsAreBlocked);
    g.deliver({"zubrix.something.new"});
    EXPECT_TRUE(g.h.logHas("ZubrixCallback: zubrix.something.new"));
    EXPECT_TRUE(GameRunning());
    EXPECT_FALSE(config().showingAd);
}

TEST(Portal, WithoutAReadyCallbackEveryEventIsIgnored) {
    PortalGame g;
    // The callback was registered during the boot, so it is the present state at delivery that
    // counts. Events are dropped before they are even logged.
    g.p.portal.setPresent(false);
    g.deliver({"zubrix.break.started"});
    EXPECT_TRUE(GameRunning());
    EXPECT_FALSE(config().showingAd);
    EXPECT_FALSE(g.h.logHas("ZubrixCallback:"));
}

// An interstitial due on the portal build: only the mobile network could
// show it, so the restart goes on at once with the sound on.
TEST(Portal, ADueInterstitialDoesNotHoldTheRestart) {
    PortalGame g;
    CfgSet("cfgLastAdTime", 0);
    // Makes sure an interstitial really is due, so the false from AdsShow below does not come from
    // the time rule.
    ASSERT_TRUE(AdsShouldShow());
    const int starts = ads_test::CountLog("GameStart: ");
    EXPECT_FALSE(AdsShow("restart"));
    // No frame is stepped between the call and this check: the restart happens inside AdsShow.
    EXPECT_EQ(ads_test::CountLog("GameStart: "), starts + 1);
    EXPECT_EQ(Gain(), 1);
    EXPECT_EQ(g.p.ads.calls.count("show"), 0);
}

TEST(Portal, TheEndOfARunIsReported) {
    PortalGame g;
    GameEnd("gameOver", true);
    EXPECT_EQ(g.sent("gameplayOver"), 1);
    // The game's own record uses the short name "over" for the call that reaches the portal as
    // gameplayOver.
    EXPECT_EQ(g.h.dump().get("portal").get("sent"), Value::array({"over"}));
}

TEST(Portal, OffThePortalBuildNothingIsSentAndNothingAnswers) {
    // A plain harness with no scripted services and no portal flags. Both an outgoing call and an
    // incoming event are tried, and neither may leave a trace.
    test::Harness h;
    ads_test::ReachTheRun(h);
    ZubrixCall("start");
    AdsShowRewarded("coins", 50);
    Value d = h.dump().get("portal");
    EXPECT_FALSE(d.get("present").truthy());
    EXPECT_TRUE(d.get("sent").arr().empty());
    platform::PostPortalEvent("zubrix.break.started");
    h.step();
    EXPECT_TRUE(GameRunning());
    EXPECT_FALSE(h.logHas("ZubrixCallback:"));
}

// ---- the local portal

struct LocalPortalGame {
    // Kept for the tests to look at; the installed services own the object. Members are built in
    // this order, so the portal exists before it is installed and is installed before the harness
    // boots the game.
    platform::LocalPortal* portal;
    ads_test::Installed installed;
    test::Harness h;
    explicit LocalPortalGame(platform::LocalPortalOptions o = {})
        : portal(new platform::LocalPortal(o)),
          installed(ads_test::WithPortal(std::unique_ptr<platform::PortalService>(portal))) {
        ads_test::ReachTheRun(h);
        ads_test::BecomePortalBuild();
    }
};

TEST(LocalPortal, ARewardedBreakPlaysForItsFramesThenPays) {
    LocalPortalGame g;
    PlayerFighter* hero = ads_test::Hero(g.h);
    hero->dead = true;
    AdsShowRewarded("revive", -1);
    const int64_t asked = g.h.world().frame();
    // The portal covers the screen within the call, while the game learns of it from the started
    // event one frame later.
    EXPECT_TRUE(g.portal->covering());
    g.h.step();
    EXPECT_TRUE(config().showingAd);
    EXPECT_EQ(Gain(), 0);
    // At 180 frames the break has run its length but the completion is not yet delivered; the
    // reward comes in frame 181.
    ASSERT_GE(g.h.stepUntil([&] { return g.h.world().frame() == asked + 180; }), 0);
    EXPECT_TRUE(hero->dead);
    g.h.step();
    EXPECT_FALSE(hero->dead);
    EXPECT_FALSE(config().showingAd);
    EXPECT_EQ(Gain(), 1);
    EXPECT_EQ(g.portal->sent(), (std::vector<std::string>{"revive"}));
}

TEST(LocalPortal, ItsOwnAdBreakPausesTheRunForItsFrames) {
    LocalPortalGame g;
    // Called on the portal itself, not through the game. That is why the portal's list holds
    // "adBreak" and "start", while the game's record has "start" alone.
    platform::Portal().adBreak();
    const int64_t asked = g.h.world().frame();
    g.h.step();
    EXPECT_TRUE(GamePaused());
    EXPECT_TRUE(config().adPause);
    ASSERT_GE(g.h.stepUntil([&] { return g.h.world().frame() == asked + 181; }), 0);
    EXPECT_TRUE(GameRunning());
    EXPECT_EQ(g.portal->sent(), (std::vector<std::string>{"adBreak", "start"}));
    EXPECT_EQ(g.h.dump().get("portal").get("sent"), Value::array({"start"}));
}

TEST(LocalPortal, RefusedBreaksAndTheBlockerReport) {
    platform::LocalPortalOptions o;
    o.rewardedFills = false;
    o.adBlock = true;
    LocalPortalGame g(o);
    // No frame has run since the portal flags were set, so the blocker report was already taken
    // during the boot.
    EXPECT_TRUE(config().adsAreBlocked);
    const double coins = StatTotal("coins");
    AdsShowRewarded("coins", 50);
    // A refused break never covers the screen. The refusal arrives in the next frame and clears
    // the pending request without paying.
    EXPECT_FALSE(g.portal->covering());
    g.h.step();
    EXPECT_EQ(StatTotal("coins"), coins);
    EXPECT_TRUE(AdsDump().get("pending").arr().empty());
    EXPECT_EQ(Gain(), 1);
}

}  // namespace
