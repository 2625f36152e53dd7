// When an interstitial may interrupt the game.
#include "ads_support.h"

using namespace game;
using ads_test::ScriptedGame;

namespace {

// Times are kept as fractions of a day, so a minute is 1/1440 and the three-minute limit is about
// 0.00208.
constexpr double kMinute = 1.0 / (24 * 60);

TEST(AdsDueRule, ThreeMinutesSinceTheLastAdvertisement) {
    struct Case {
        const char* name;
        double minutesAgo;  // < 0: the clock was set back past the last ad
        bool firstRun, online, enabled;
        // The expected answer, then the first-run flag expected after the check. A refusal for
        // lack of time clears the flag; being offline or having ads off leaves it set.
        bool due, firstRunAfter;
    };
    const Case cases[] = {
        {"a fresh install (last ad at 0)", -1e9, true, true, true, true, true},
        {"2:59 ago on the first run", 2 + 59.0 / 60, true, true, true, false, false},
        {"2:59 ago later on", 2 + 59.0 / 60, false, true, true, false, false},
        {"exactly 3 minutes ago", 3, true, true, true, true, true},
        {"a rewarded ad a minute ago", 1, false, true, true, false, false},
        {"an hour ago", 60, false, true, true, true, false},
        {"the device is offline", 60, true, false, true, false, true},
        {"ads are off", 60, true, true, false, false, true},
        {"the clock was set back", -10, false, true, true, false, false},
    };
    ScriptedGame g;
    // One game serves all the rows, so each row sets the stamp, the flag, the ads switch and the
    // network state again before it asks.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const double now = DateTimeNow();
        // The -1e9 marker becomes a stored 0. Other rows count back from now, so -10 puts the
        // stamp ten minutes in the future, which is not due.
        CfgSet("cfgLastAdTime", k.minutesAgo == -1e9 ? 0.0 : now - k.minutesAgo * kMinute);
        CfgSet("cfgFirstRun", k.firstRun);
        config().saveNeeded = false;
        config().adsEnabled = k.enabled;
        g.p.ads.setDeviceOnline(k.online);
        EXPECT_EQ(AdsShouldShow(), k.due);
        EXPECT_EQ(Cfg("cfgFirstRun").truthy(), k.firstRunAfter);
        // Only clearing the first-run flag asks for a save.
        EXPECT_EQ(config().saveNeeded, k.firstRun && !k.firstRunAfter);
    }
}

TEST(AdsDueRule, TheCheckWritesItsFiguresToTheLog) {
    ScriptedGame g;
    CfgSet("cfgLastAdTime", DateTimeNow() - 2 * kMinute);
    CfgSet("cfgFirstRun", true);
    AdsShouldShow();
    // The match stops before the play count, so the test does not depend on its value.
    EXPECT_TRUE(g.h.logHas("AD | MINS: 2 FIRST: true plays: "));
}

TEST(AdsDueRule, ARewardStampsTheTimeSoNoInterstitialFollowsAtOnce) {
    ScriptedGame g;
    CfgSet("cfgLastAdTime", 0);
    ASSERT_TRUE(AdsShouldShow());
    const double plays = StatTotal("adPlays");
    // A reward of 0 coins still counts as a play and stamps the time, and that stamp turns the
    // answer from due to not due.
    AdsRewardFinished("coins", 0);
    EXPECT_EQ(StatTotal("adPlays"), plays + 1);
    EXPECT_NEAR(Cfg("cfgLastAdTime").num(), DateTimeNow(), 1e-9);
    EXPECT_FALSE(AdsShouldShow());
}

TEST(AdsPrices, WithAdsOffAnItemPricedOneAdvertisementCosts35Coins) {
    ScriptedGame g;
    Config& c = config();
    // The test items replace the whole list until the last line. No ASSERT stands in between, so a
    // failed check does not skip the restore.
    const Value saved = c.items;
    c.items = Value::array({Value::record({{"itemId", "a"}, {"itemPrice", 1}, {"itemBasePrice", 1}}),
                            Value::record({{"itemId", "b"}, {"itemPrice", 0}}),
                            Value::record({{"itemId", "c"}, {"itemPrice", 2}})});
    ItemPriceUpdate();
    EXPECT_EQ(c.items.at(0).get("itemPrice").num(), 1) << "ads are on: nothing changes";
    c.debug = true;
    c.adsEnabled = false;
    ItemPriceUpdate();
    EXPECT_EQ(c.items.at(0).get("itemPrice").num(), 1) << "the debug flag keeps ad prices";
    c.debug = false;
    // AdsDisable reprices the items itself: no ItemPriceUpdate follows, yet the 1 becomes 35. The
    // base price keeps its 1.
    AdsDisable();
    EXPECT_FALSE(AdsAreEnabled());
    EXPECT_EQ(c.items.at(0).get("itemPrice").num(), 35);
    EXPECT_EQ(c.items.at(0).get("itemBasePrice").num(), 1);
    EXPECT_EQ(c.items.at(1).get("itemPrice").num(), 0);
    EXPECT_EQ(c.items.at(2).get("itemPrice").num(), 2);
    c.items = saved;
}

}  // namespace
