// What each ad-network result pays, and to whom: every request keeps its own
// intent, a result pays only the request it answers, and the audio comes
// back on every road.
#include "ads_support.h"
#include "view/popups.h"

using namespace game;
using ads_test::Gain;
using ads_test::ScriptedGame;
using platform::AdKind;

namespace {

// Builds the event name the game listens for. For a rewarded video and "OnReward" it gives
// "AdMob_RewardedVideo_OnReward", the text the dump test below finds as its last result.
std::string Type(AdKind k, const char* what) { return platform::AdEventType(k, what); }

// Injects network events and lets the next frame deliver them.
void Deliver(ScriptedGame& g, std::initializer_list<std::string> types) {
    // Everything in the list goes in before the one step, in list order. A call with a reward and
    // a close therefore lands both in the same frame, and two calls put them in separate frames.
    for (const auto& t : types) g.p.ads.emit(t);
    g.h.step();
}

// The count runs from the start of the game and is not reset here. Tests that care about one event
// take it just before that event and compare the difference.
int Loads(ScriptedGame& g) { return g.p.ads.calls.count("load"); }

// Both ways an interstitial can end must let the restart through. A failed show that kept the
// restart waiting would leave the player stuck on the old run.
TEST(AdsInterstitial, ADueLoadedInterstitialHoldsTheRestartUntilItCloses) {
    for (const char* end : {"OnDismissed", "OnShowFailed"}) {
        SCOPED_TRACE(end);
        ScriptedGame g;
        // The time is a day number, so 0 lies far enough back for an advertisement to be due
        // whatever the clock says.
        CfgSet("cfgLastAdTime", 0);
        g.p.ads.setLoaded(AdKind::Interstitial, true);
        // Plays and starts are read before the request, because the game may already have logged a
        // start of its own. The checks below look only at what the request adds.
        const double plays = StatTotal("adPlays");
        const int starts = ads_test::CountLog("GameStart: ");
        EXPECT_TRUE(AdsShow("restart"));
        EXPECT_EQ(g.p.ads.calls.last("show")->args, Value::array({"Interstitial"}));
        EXPECT_EQ(Gain(), 0);
        EXPECT_EQ(StatTotal("adPlays"), plays + 1);
        // The stamp is written when the advertisement is shown, not when it closes. It is in days,
        // so 1e-9 allows less than a tenth of a millisecond of drift.
        EXPECT_NEAR(Cfg("cfgLastAdTime").num(), DateTimeNow(), 1e-9);
        // Five frames pass with no network event. A restart driven by a timer or by the show call
        // itself would appear in the log here.
        g.h.step(5);
        EXPECT_EQ(ads_test::CountLog("GameStart: "), starts) << "the restart waits for the advertisement";
        // Taken after the show and before the close, so the three loads counted below belong to
        // the close alone.
        const int loads = Loads(g);
        Deliver(g, {Type(AdKind::Interstitial, end)});
        EXPECT_EQ(ads_test::CountLog("GameStart: "), starts + 1);
        EXPECT_TRUE(game::game().isRestart);
        EXPECT_EQ(Gain(), 1);
        EXPECT_EQ(Loads(g), loads + 3) << "one of each kind is asked for";
        EXPECT_EQ(config().adIntent, "none");
        // A second close answers no request: no second restart.
        Deliver(g, {Type(AdKind::Interstitial, "OnDismissed")});
        EXPECT_EQ(ads_test::CountLog("GameStart: "), starts + 1);
    }
}

// An interstitial needs three things at once: enough time since the last one, one loaded, and a
// connection. Each row takes away just one of them and expects the same fallback.
TEST(AdsInterstitial, WithoutAnAdvertisementTheRestartGoesOnAtOnce) {
    struct Case {
        const char* name;
        double minutesAgo;
        bool loaded, online;
    };
    const Case cases[] = {{"due, nothing loaded", 10, false, true},
                          {"loaded, not due", 1, true, true},
                          {"offline", 10, true, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ScriptedGame g;
        // Minutes become a fraction of a day: 10 minutes is 10 / 1440, about 0.0069. The rows use
        // 10 for due and 1 for not due, so the waiting time has to stay between those two for them
        // to hold.
        CfgSet("cfgLastAdTime", DateTimeNow() - k.minutesAgo / (24 * 60));
        g.p.ads.setLoaded(AdKind::Interstitial, k.loaded);
        g.p.ads.setDeviceOnline(k.online);
        const int starts = ads_test::CountLog("GameStart: ");
        const double plays = StatTotal("adPlays");
        // False tells the caller that nothing went on screen. No frame is stepped before the
        // checks below, so the restart must have started inside this call.
        EXPECT_FALSE(AdsShow("restart"));
        EXPECT_EQ(g.p.ads.calls.count("show"), 0);
        EXPECT_EQ(ads_test::CountLog("GameStart: "), starts + 1);
        EXPECT_EQ(Gain(), 1);
        // The fallback asks for one advertisement of each kind too, so the next request has a
        // chance of finding one loaded.
        EXPECT_EQ(Loads(g), 3);
        EXPECT_EQ(StatTotal("adPlays"), plays);
    }
}

// An interstitial can be shown for an intent other than "restart", but its close then only ends
// the request: no coins and no new run, while the audio and the intent are still put back.
TEST(AdsInterstitial, AnInterstitialForAnotherIntentPaysNothing) {
    ScriptedGame g;
    CfgSet("cfgLastAdTime", 0);
    g.p.ads.setLoaded(AdKind::Interstitial, true);
    const double coins = StatTotal("coins");
    const int starts = ads_test::CountLog("GameStart: ");
    // An assertion that stops the test, since a close with nothing on screen would pay nothing for
    // the wrong reason.
    ASSERT_TRUE(AdsShow("coins", 50));
    Deliver(g, {Type(AdKind::Interstitial, "OnDismissed")});
    EXPECT_EQ(StatTotal("coins"), coins);
    EXPECT_EQ(ads_test::CountLog("GameStart: "), starts);
    EXPECT_EQ(Gain(), 1);
    EXPECT_EQ(config().adIntent, "none");
}

// Each intent's reward, paid once when the reward event comes; the close
// after it brings the audio back and asks for more advertisements.
TEST(AdsRewarded, EachIntentIsPaidOnceByItsReward) {
    struct Case {
        const char* intent;
        AdKind kind;
    };
    // Only the kind named in the row is loaded, so the request has to find it. Between them the
    // rows show that both rewarded kinds can carry an intent.
    for (const Case& k : {Case{"coins", AdKind::RewardedVideo}, Case{"revive", AdKind::RewardedInterstitial},
                          Case{"takeAll", AdKind::RewardedVideo}, Case{"item", AdKind::RewardedInterstitial}}) {
        SCOPED_TRACE(k.intent);
        ScriptedGame g;
        g.p.ads.setLoaded(k.kind, true);
        PlayerFighter* hero = ads_test::Hero(g.h);
        ASSERT_NE(hero, nullptr);
        // The hero is dead in every row. That gives "revive" something to undo, and in the other
        // rows a hero still dead shows that no revival slipped in.
        hero->dead = true;
        eng::Entity* offer = g.h.world().create<eng::Entity>(0, 0);
        // The argument's type depends on the intent: an amount for coins, an entity id for the
        // offer, a record naming the item. A revival needs no argument and is passed -1.
        Value arg = std::string(k.intent) == "coins"    ? Value(50)
                    : std::string(k.intent) == "takeAll" ? Value(offer->id())
                    : std::string(k.intent) == "item"    ? Value::record({{"itemId", "hatCap"}})
                                                         : Value(-1);
        const double coins = StatTotal("coins"), plays = StatTotal("adPlays"), revives = StatRun("revivesUsed");
        ASSERT_TRUE(AdsHasRewardedVideo());
        AdsShowRewarded(k.intent, arg);
        EXPECT_EQ(g.p.ads.calls.last("show")->args, Value::array({platform::AdKindName(k.kind)}));
        EXPECT_EQ(Gain(), 0);
        // The reward comes without the close, so the checks up to the next event show what the
        // reward does by itself.
        Deliver(g, {Type(k.kind, "OnReward")});
        // A rewarded advertisement counts as a play when its reward comes, unlike an interstitial,
        // which counts when shown. One that ends without a reward leaves the total alone.
        EXPECT_EQ(StatTotal("adPlays"), plays + 1);
        // From here each line checks one effect and expects it for its own intent alone. For
        // "revive" the coins must stay put, the revival count goes up by 1 and the hero is alive;
        // for "coins" it is the other way round.
        EXPECT_EQ(StatTotal("coins"), coins + (std::string(k.intent) == "coins" ? 50 : 0));
        EXPECT_EQ(StatRun("revivesUsed"), revives + (std::string(k.intent) == "revive" ? 1 : 0));
        EXPECT_EQ(hero->dead, std::string(k.intent) != "revive");
        EXPECT_EQ(ads_test::CountLog("UpgradeTakeAll:"), std::string(k.intent) == "takeAll" ? 1 : 0);
        EXPECT_EQ(ItemUnlockMark("hatCap") > 0, std::string(k.intent) == "item") << "the item is paid";
        EXPECT_EQ(config().adIntent, "none");
        EXPECT_EQ(Gain(), 1);
        // The reward has already brought the audio back and cleared the intent, so what remains
        // for the close is asking for the next three advertisements.
        const int loads = Loads(g);
        Deliver(g, {Type(k.kind, "OnDismissed")});
        EXPECT_EQ(Gain(), 1);
        EXPECT_EQ(Loads(g), loads + 3);
        // A reward that answers no request is counted and pays nothing.
        Deliver(g, {Type(k.kind, "OnReward")});
        EXPECT_EQ(StatTotal("adPlays"), plays + 2);
        EXPECT_EQ(StatTotal("coins"), coins + (std::string(k.intent) == "coins" ? 50 : 0));
        EXPECT_EQ(StatRun("revivesUsed"), revives + (std::string(k.intent) == "revive" ? 1 : 0));
        EXPECT_EQ(ads_test::CountLog("UpgradeTakeAll:"), std::string(k.intent) == "takeAll" ? 1 : 0);
    }
}

TEST(AdsRewarded, CoinsPayTheirAmountWithSoundAndMessageButZeroPaysNothing) {
    ScriptedGame g;
    const double coins = StatTotal("coins");
    // Gives the text of a message bar that is not hidden, or an empty text when there is none.
    // With several showing, the last one visited wins.
    auto stripText = [&] {
        std::string text;
        g.h.world().each<InfoBar>([&](InfoBar& b) {
            if (!b.hide) text = b.text;
        });
        return text;
    };
    // The payout is called directly, without a request or a network event, so the amount is the
    // only thing that varies. Zero must not even put up a message.
    AdsRewardFinished("coins", 0);
    EXPECT_EQ(StatTotal("coins"), coins);
    EXPECT_EQ(stripText(), "");
    AdsRewardFinished("coins", 100);
    EXPECT_EQ(StatTotal("coins"), coins + 100);
    // Searching backwards from position 0 matches only at the start, so the bar may hold more text
    // after this sentence.
    EXPECT_EQ(stripText().rfind("Oink! Awarded you with 100 coins!", 0), 0u) << stripText();
    EXPECT_TRUE(g.h.logHas("REWARDED FINISHED: coins"));
}

// A second request before the first one's result: each result pays the
// request it answers, never the later one.
TEST(AdsRewarded, TwoRequestsInFlightArePaidEachByItsOwnResult) {
    ScriptedGame g;
    g.p.ads.setLoaded(AdKind::RewardedVideo, true);
    g.p.ads.setLoaded(AdKind::RewardedInterstitial, true);
    PlayerFighter* hero = ads_test::Hero(g.h);
    hero->dead = true;
    const double coins = StatTotal("coins");
    AdsShowRewarded("coins", 50);        // goes to the rewarded video
    AdsShowRewarded("revive", -1);       // the video is taken: the rewarded interstitial
    // The stored intent holds the latest request alone, so it cannot tell what the first
    // advertisement owes. The video's reward below must be matched through the request kept for
    // its kind.
    EXPECT_EQ(config().adIntent, "revive");
    Deliver(g, {Type(AdKind::RewardedVideo, "OnReward")});
    EXPECT_EQ(StatTotal("coins"), coins + 50);
    EXPECT_TRUE(hero->dead) << "the video's reward pays the coins it was shown for";
    EXPECT_EQ(Gain(), 0) << "the interstitial is still on screen";
    EXPECT_EQ(config().adIntent, "revive");
    // The video closes while the interstitial still waits for its result. This close must not use
    // up the other request, or the revival below would not be paid.
    Deliver(g, {Type(AdKind::RewardedVideo, "OnDismissed")});
    Deliver(g, {Type(AdKind::RewardedInterstitial, "OnReward")});
    EXPECT_FALSE(hero->dead);
    EXPECT_EQ(StatTotal("coins"), coins + 50);
    EXPECT_EQ(Gain(), 1);
}

TEST(AdsRewarded, ARequestWhileItsKindIsOnScreenIsNotShown) {
    ScriptedGame g;
    g.p.ads.setLoaded(AdKind::RewardedVideo, true);
    AdsShowRewarded("coins", 50);
    g.p.ads.setLoaded(AdKind::RewardedVideo, true);  // a new one loaded while the first plays
    // The rewarded interstitial was never loaded, so the kind already on screen is the only
    // candidate and the request shows nothing. A second show would leave two requests waiting on
    // the same event names.
    AdsShowRewarded("revive", -1);
    EXPECT_EQ(g.p.ads.calls.count("show"), 1);
    const double coins = StatTotal("coins");
    // Reward and close arrive in one frame. The reward is still matched to the coins request,
    // though a later "revive" was asked for in between.
    Deliver(g, {Type(AdKind::RewardedVideo, "OnReward"), Type(AdKind::RewardedVideo, "OnDismissed")});
    EXPECT_EQ(StatTotal("coins"), coins + 50);
}

// Every way a rewarded advertisement can end without its reward brings the
// audio back and pays nothing.
TEST(AdsRewarded, AudioComesBackOnEveryEndWithoutAReward) {
    struct Case {
        AdKind kind;
        const char* end;
    };
    for (const Case& k : {Case{AdKind::RewardedVideo, "OnDismissed"}, Case{AdKind::RewardedVideo, "OnShowFailed"},
                          Case{AdKind::RewardedInterstitial, "OnDismissed"},
                          Case{AdKind::RewardedInterstitial, "OnShowFailed"}}) {
        SCOPED_TRACE(Type(k.kind, k.end));
        ScriptedGame g;
        g.p.ads.setLoaded(k.kind, true);
        const double coins = StatTotal("coins"), plays = StatTotal("adPlays");
        AdsShowRewarded("coins", 50);
        // This row is watched to the end before it closes. Being fully shown is not a reward, so
        // the outcome must be the same as in the other rows.
        if (k.kind == AdKind::RewardedVideo && std::string(k.end) == "OnDismissed")
            Deliver(g, {Type(k.kind, "OnFullyShown")});
        EXPECT_EQ(Gain(), 0);
        const int loads = Loads(g);
        Deliver(g, {Type(k.kind, k.end)});
        EXPECT_EQ(Gain(), 1);
        EXPECT_EQ(Loads(g), loads + 3);
        EXPECT_EQ(StatTotal("coins"), coins);
        EXPECT_EQ(StatTotal("adPlays"), plays);
        // A late reward after the close answers no request.
        Deliver(g, {Type(k.kind, "OnReward")});
        EXPECT_EQ(StatTotal("coins"), coins);
    }
}

TEST(AdsRewarded, TakeAllLooksForTheOfferWhenTheRewardArrives) {
    ScriptedGame g;
    g.p.ads.setLoaded(AdKind::RewardedVideo, true);
    eng::Entity* offer = g.h.world().create<eng::Entity>(0, 0);
    AdsShowRewarded("takeAll", Value(offer->id()));
    // The request holds only the offer's id. Removing the entity while the advertisement plays
    // makes the lookup at the reward come up empty, which has to be logged and not acted on.
    g.h.world().destroy(offer);
    g.h.step();
    Deliver(g, {Type(AdKind::RewardedVideo, "OnReward")});
    EXPECT_EQ(ads_test::CountLog("UpgradeTakeAll:"), 0);
    EXPECT_TRUE(g.h.logHas("TAKE ALL: the level-up offer is gone"));
    // The request is finished even though it had nothing to pay, so it cannot be answered again.
    EXPECT_EQ(config().adIntent, "none");
}

TEST(AdsRewarded, NothingToShowLeavesTheIntentStoredAndShowsNothing) {
    struct Case {
        const char* name;
        bool loaded, online;
    };
    for (const Case& k : {Case{"nothing loaded", false, true}, Case{"offline", true, false}}) {
        SCOPED_TRACE(k.name);
        ScriptedGame g;
        g.p.ads.setLoaded(AdKind::RewardedVideo, k.loaded);
        g.p.ads.setDeviceOnline(k.online);
        EXPECT_FALSE(AdsHasRewardedVideo());
        AdsShowRewarded("takeAll", -1);
        EXPECT_EQ(g.p.ads.calls.count("show"), 0);
        // The intent is stored before it is known whether anything can be shown, and it stays.
        // Nothing is added to the waiting requests, so this leftover has no request behind it.
        EXPECT_EQ(config().adIntent, "takeAll");
        EXPECT_EQ(Gain(), 1);
        EXPECT_TRUE(AdsDump().get("pending").arr().empty());
    }
}

TEST(AdsRewarded, BoostStartsANewRunThatIsNoRestart) {
    ScriptedGame g;
    // Set beforehand so that the false below proves the boost cleared it. From its usual value the
    // check could pass with no work done.
    game::game().isRestart = true;
    const int starts = ads_test::CountLog("GameStart: ");
    AdsRewardFinished("boost", "boostSpeed");
    EXPECT_EQ(ads_test::CountLog("GameStart: "), starts + 1);
    EXPECT_FALSE(game::game().isRestart);
    EXPECT_EQ(config().restartBoost, Value("boostSpeed"));
    // "restart" delivered as a reward does nothing.
    AdsRewardFinished("restart", -1);
    EXPECT_EQ(ads_test::CountLog("GameStart: "), starts + 1);
}

TEST(AdsConsent, EachConsentResultTakesItsRoad) {
    struct Case {
        const char* type;
        int status;
        std::vector<std::string> calls;
    };
    // Each row lists the calls one event must cause, in order. Status 2 leads on to the form while
    // 0 goes straight to loading, and where a failure leads to loading, the non-personalised
    // setting has to come before the loads it should affect.
    const Case cases[] = {
        {"AdMob_OnInitialized", 0, {"consentRequestInfoUpdate"}},
        {"AdMob_Consent_OnRequestInfoUpdated", 2, {"consentStatus", "consentLoadForm"}},
        {"AdMob_Consent_OnRequestInfoUpdated", 0, {"consentStatus", "load", "load", "load"}},
        {"AdMob_Consent_OnRequestInfoUpdateFailed", 0, {"setNonPersonalised", "load", "load", "load"}},
        {"AdMob_Consent_OnLoaded", 0, {"consentShowForm"}},
        {"AdMob_Consent_OnLoadFailed", 0, {"setNonPersonalised", "load", "load", "load"}},
        {"AdMob_Consent_OnShown", 0, {"load", "load", "load"}},
        {"AdMob_Consent_OnShowFailed", 0, {"setNonPersonalised"}},
    };
    // One game serves all the rows, unlike the loops above, so the call record is cleared before
    // each event to keep one row's calls out of the next.
    ScriptedGame g;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.type) + " status " + std::to_string(k.status));
        g.p.ads.setConsentStatus(k.status);
        g.p.ads.calls.clear();
        Deliver(g, {k.type});
        std::vector<std::string> names;
        // Questions put to the network change nothing and may be asked any number of times. They
        // are left out so that only actions are compared.
        for (const auto& n : g.p.ads.calls.names())
            if (n != "isLoaded" && n != "deviceOnline") names.push_back(n);
        EXPECT_EQ(names, k.calls);
    }
    EXPECT_EQ(g.p.ads.calls.names().empty(), false);
}

TEST(AdsDump, TheRequestsWaitingAndTheLastResultAreInTheDump) {
    ScriptedGame g;
    g.p.ads.setLoaded(AdKind::RewardedVideo, true);
    g.p.ads.setLoaded(AdKind::Interstitial, true);
    AdsShowRewarded("coins", 50);
    Value d = g.h.dump().get("ads");
    // Both kinds were loaded, but showing the video used it up, so the interstitial alone is still
    // listed.
    EXPECT_EQ(d.get("loaded"), Value::array({"Interstitial"}));
    ASSERT_EQ(d.get("pending").size(), 1u);
    EXPECT_EQ(d.get("pending").at(0).get("intent").str(), "coins");
    EXPECT_EQ(d.get("pending").at(0).get("arg").num(), 50);
    EXPECT_EQ(d.get("pending").at(0).get("kind").str(), "RewardedVideo");
    EXPECT_TRUE(d.get("lastResult").isNull());
    Deliver(g, {Type(AdKind::RewardedVideo, "OnReward"), Type(AdKind::RewardedVideo, "OnDismissed")});
    d = g.h.dump().get("ads");
    EXPECT_TRUE(d.get("pending").arr().empty());
    // The close came after the reward in the same frame and yet the reward is still the last
    // result: a close with no request left to answer does not replace it.
    EXPECT_EQ(d.get("lastResult").get("event").str(), "AdMob_RewardedVideo_OnReward");
    EXPECT_EQ(d.get("lastResult").get("intent").str(), "coins");
    EXPECT_TRUE(d.get("lastResult").get("paid").truthy());
}

}  // namespace
