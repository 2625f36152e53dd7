// The local ad network: its timing in frames, each fill switch, and the
// game's advertisements played through it.
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "ads_support.h"
#include "engine/app.h"
#include "engine/files.h"
#include "engine/input.h"
#include "flow/flow.h"

using namespace game;
using ads_test::Gain;
using ads_test::LocalGame;
using platform::AdKind;
using platform::LocalAdFill;
using platform::LocalAdOptions;
using platform::LocalAds;

namespace {

// A bare world whose one entity runs the network once a frame (as the
// session entity does) and notes every event with the frame it arrived in.
class Pump : public eng::Entity {
    SURVIVOR_KIND(Pump, eng::Entity)
public:
    // Not owned. PumpWorld fills it in before the first step, because onBeginStep uses it without
    // a null check.
    LocalAds* ads = nullptr;
    std::vector<std::pair<int64_t, std::string>> got;
    void onBeginStep() override { ads->runFrame(); }
    void onAsync(const eng::AsyncEvent& e) override {
        // An event with no type is still noted, with an empty string, so a test for an empty list
        // catches it too.
        got.emplace_back(eng::W().frame(), e.data.get("type").strOr(""));
    }
};

// Keeps the whole record of the last load answer (the pump keeps only types).
class LoadCatch : public eng::Entity {
    SURVIVOR_KIND(LoadCatch, eng::Entity)
public:
    eng::Value load;
    void onAsync(const eng::AsyncEvent& e) override {
        // The text "_OnLoad" matches both OnLoaded and OnLoadFailed, so success and failure land
        // in the same field and a later answer replaces an earlier one.
        if (e.data.get("type").strOr("").find("_OnLoad") != std::string::npos) load = e.data;
    }
};

// The network is declared before the world, so it is built first and destroyed last, and the
// pump's pointer to it stays good for as long as the world lives.
struct PumpWorld {
    LocalAds ads;
    eng::World world;
    // The world owns the pump. This initialiser runs after the world is built and before the
    // constructor body, which then links the pump to the network.
    Pump* pump = world.create<Pump>(0, 0);
    explicit PumpWorld(LocalAdOptions o) : ads(o) {
        pump->ads = &ads;
        world.step();  // frame 1
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    // Steps until frame `f` has run.
    void to(int64_t f) {
        while (world.frame() < f) world.step();
    }
    // Gives the frame of the first event of that type, or -1 if none came. Later repeats do not
    // show here, so a test that cares about duplicates has to count them in the list.
    int64_t arrival(const std::string& type) const {
        for (const auto& [f, t] : pump->got)
            if (t == type) return f;
        return -1;
    }
};

// Timings are written out so that the frame numbers in the tests rest on these values and not on
// the defaults: a load takes 90 frames, a show 300, and the close button appears after 120.
LocalAdOptions Options(LocalAdFill fill = LocalAdFill::Fills) {
    LocalAdOptions o;
    o.fill = fill;
    o.initFrames = 1;
    o.loadFrames = 90;
    o.showFrames = 300;
    o.closableAfter = 120;
    return o;
}

std::string Type(AdKind k, const char* what) { return platform::AdEventType(k, what); }

TEST(LocalAds, LoadsAnswerAfterTheirFramesAndShowsAfterTheirs) {
    PumpWorld p(Options());
    // This load comes before initialise and is dropped, not queued: 200 frames are more than twice
    // the 90 a load takes, and still no event arrives.
    p.ads.load(AdKind::Interstitial);
    p.steps(200);
    EXPECT_TRUE(p.pump->got.empty()) << "nothing is asked of an SDK that was never started";

    p.ads.initialise();
    const int64_t init = p.world.frame();
    p.steps(3);
    // With initFrames at 1 the work is finished in frame init + 1, and its event is delivered one
    // frame later. The same one-frame gap separates state from event in the checks on loading and
    // dismissal below.
    EXPECT_EQ(p.arrival("AdMob_OnInitialized"), init + 2);

    const int64_t asked = p.world.frame();
    p.ads.load(AdKind::Interstitial);
    p.ads.load(AdKind::Interstitial);  // asked twice: answered once
    // The two sides of the boundary: not loaded at 89 frames, loaded at 90, and the event at 91.
    // Code that polls isLoaded therefore knows one frame before code that waits for the event.
    p.to(asked + 89);
    EXPECT_FALSE(p.ads.isLoaded(AdKind::Interstitial));
    p.to(asked + 90);
    EXPECT_TRUE(p.ads.isLoaded(AdKind::Interstitial));
    p.to(asked + 91);
    EXPECT_EQ(p.arrival(Type(AdKind::Interstitial, "OnLoaded")), asked + 91);
    int loadedEvents = 0;
    for (const auto& e : p.pump->got) loadedEvents += e.second == Type(AdKind::Interstitial, "OnLoaded");
    EXPECT_EQ(loadedEvents, 1);

    const int64_t shown = p.world.frame();
    // A show takes effect inside the call: the screen is covered and the loaded advertisement is
    // spent before another frame runs.
    p.ads.show(AdKind::Interstitial);
    EXPECT_TRUE(p.ads.covering());
    EXPECT_FALSE(p.ads.isLoaded(AdKind::Interstitial)) << "a show uses the advertisement up";
    p.to(shown + 299);
    EXPECT_TRUE(p.ads.covering());
    EXPECT_EQ(p.ads.shownFrames(), 299);
    p.to(shown + 300);
    EXPECT_FALSE(p.ads.covering());
    // The cover is gone at frame 300 but OnDismissed arrives at 301, so for one frame the screen
    // is free while the game has not yet been told.
    p.to(shown + 301);
    EXPECT_EQ(p.arrival(Type(AdKind::Interstitial, "OnDismissed")), shown + 301);
    EXPECT_EQ(p.arrival(Type(AdKind::Interstitial, "OnReward")), -1);
}

TEST(LocalAds, ARewardedVideoIsFullyShownThenRewardedThenDismissed) {
    PumpWorld p(Options());
    p.ads.initialise();
    p.ads.load(AdKind::RewardedVideo);
    p.steps(100);
    ASSERT_TRUE(p.ads.isLoaded(AdKind::RewardedVideo));
    // Drops the start and load events, so the comparison below sees just what the show produced.
    p.pump->got.clear();
    const int64_t shown = p.world.frame();
    p.ads.show(AdKind::RewardedVideo);
    p.to(shown + 301);
    // The list fixes order as well as frames. OnFullyShown comes one frame after the show starts,
    // so it marks the card being up and not the end of the viewing; the reward is delivered before
    // the dismissal within frame 301.
    const std::vector<std::pair<int64_t, std::string>> want = {
        {shown + 1, Type(AdKind::RewardedVideo, "OnFullyShown")},
        {shown + 301, Type(AdKind::RewardedVideo, "OnReward")},
        {shown + 301, Type(AdKind::RewardedVideo, "OnDismissed")}};
    EXPECT_EQ(p.pump->got, want);
}

TEST(LocalAds, ClosedEarlyARewardedAdvertisementPaysNothing) {
    PumpWorld p(Options());
    p.ads.initialise();
    p.ads.load(AdKind::RewardedInterstitial);
    p.steps(100);
    p.pump->got.clear();
    p.ads.show(AdKind::RewardedInterstitial);
    // 150 frames is past the 120 at which closing is allowed and well short of the full 300, so
    // the dismissal below can come only from the close call.
    p.steps(150);
    p.ads.close();
    EXPECT_FALSE(p.ads.covering());
    p.steps(1);
    // The list must hold the dismissal alone. It also shows that a rewarded interstitial sends no
    // OnFullyShown, unlike a rewarded video. The frame is read after the step, so it is the frame
    // of arrival.
    EXPECT_EQ(p.pump->got, (std::vector<std::pair<int64_t, std::string>>{
                               {p.world.frame(), Type(AdKind::RewardedInterstitial, "OnDismissed")}}));
}

TEST(LocalAds, EachFillSwitchAnswersAsItSays) {
    struct Case {
        LocalAdFill fill;
        std::string consent;  // the answer to the consent information update
        std::string load;     // the load's event
        int error;            // its error code (-1: none)
        std::string show;     // the first event after a show of what loaded
        bool online;
    };
    const Case cases[] = {
        {LocalAdFill::Fills, "AdMob_Consent_OnRequestInfoUpdated", "OnLoaded", -1, "", true},
        {LocalAdFill::NoFill, "AdMob_Consent_OnRequestInfoUpdated", "OnLoadFailed", platform::kAdErrorNoFill,
         "OnShowFailed", true},
        {LocalAdFill::LoadFails, "AdMob_Consent_OnRequestInfoUpdated", "OnLoadFailed", platform::kAdErrorInternal,
         "OnShowFailed", true},
        {LocalAdFill::Offline, "AdMob_Consent_OnRequestInfoUpdateFailed", "OnLoadFailed", platform::kAdErrorNetwork,
         "OnShowFailed", false},
        {LocalAdFill::ShowFails, "AdMob_Consent_OnRequestInfoUpdated", "OnLoaded", -1, "OnShowFailed", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(platform::LocalAdFillName(k.fill)));
        // Each switch gets its own network and world, so nothing loaded or noted under one row
        // reaches the next.
        PumpWorld p(Options(k.fill));
        EXPECT_EQ(p.ads.deviceOnline(), k.online);
        p.ads.initialise();
        p.ads.consentRequestInfoUpdate(3);
        p.steps(2);
        EXPECT_NE(p.arrival(k.consent), -1);
        // The pump keeps types only, so this second listener is needed to read the error code and
        // message. It is created before the load so that it is there for the answer.
        LoadCatch* c = p.world.create<LoadCatch>(0, 0);
        p.ads.load(AdKind::Interstitial);
        // The answer needs 90 frames to load and one to be delivered, which leaves one frame to
        // spare.
        p.steps(92);
        EXPECT_EQ(c->load.get("type").strOr(""), Type(AdKind::Interstitial, k.load.c_str()));
        if (k.error >= 0) {
            EXPECT_EQ(c->load.get("error").num(), k.error);
            EXPECT_FALSE(c->load.get("errorMessage").strOr("").empty());
        }
        p.pump->got.clear();
        // Rows whose load failed have nothing to show and fail for that reason; ShowFails has an
        // advertisement loaded and fails all the same.
        p.ads.show(AdKind::Interstitial);
        p.steps(1);
        // An empty name means the show succeeds: the card covers the screen and an interstitial
        // sends no event at its start.
        if (k.show.empty()) {
            EXPECT_TRUE(p.ads.covering());
            EXPECT_TRUE(p.pump->got.empty());
        } else {
            EXPECT_FALSE(p.ads.covering());
            ASSERT_EQ(p.pump->got.size(), 1u);
            EXPECT_EQ(p.pump->got[0].second, Type(AdKind::Interstitial, k.show.c_str()));
        }
    }
}

TEST(LocalAds, ASecondShowWhileOneCoversTheScreenFails) {
    PumpWorld p(Options());
    p.ads.initialise();
    p.ads.load(AdKind::Interstitial);
    p.ads.load(AdKind::RewardedVideo);
    p.steps(100);
    p.pump->got.clear();
    p.ads.show(AdKind::Interstitial);
    // Both kinds are loaded, so this show is refused because the screen is taken. The refusal
    // names the second kind and leaves the first one showing.
    p.ads.show(AdKind::RewardedVideo);
    p.steps(1);
    EXPECT_EQ(p.pump->got.size(), 1u);
    EXPECT_EQ(p.pump->got.at(0).second, Type(AdKind::RewardedVideo, "OnShowFailed"));
    EXPECT_EQ(p.ads.showingKind(), AdKind::Interstitial);
}

TEST(LocalAds, FillNamesRoundTrip) {
    // The names come from the values the engine's ads option lists, so a value added there without
    // a matching fill switch fails here.
    for (const std::string& name : eng::AdsOptionValues()) {
        LocalAdFill f{};
        ASSERT_TRUE(platform::LocalAdFillFromName(name, f)) << name;
        EXPECT_EQ(platform::LocalAdFillName(f), name);
    }
    LocalAdFill f{};
    EXPECT_FALSE(platform::LocalAdFillFromName("always", f));
}

// ---- the game through the local network

TEST(LocalAdsInGame, TheFirstAdvertisementsAreReadyForTheFirstRestart) {
    LocalGame g;
    // Waits for the rewarded interstitial alone; the other two kinds must be loaded by the time it
    // is.
    ASSERT_GE(g.h.stepUntil([&] { return g.ads->isLoaded(AdKind::RewardedInterstitial); }, 200), 0);
    EXPECT_TRUE(g.ads->isLoaded(AdKind::Interstitial));
    EXPECT_TRUE(g.ads->isLoaded(AdKind::RewardedVideo));
    EXPECT_TRUE(g.h.logHas("SOCIAL: AdMob_OnInitialized"));
    EXPECT_FALSE(g.ads->nonPersonalised());
    eng::Value d = g.h.dump().get("ads");
    EXPECT_EQ(d.get("loaded"), eng::Value::array({"Interstitial", "RewardedVideo", "RewardedInterstitial"}));
}

TEST(LocalAdsInGame, TheRestartInterstitialCoversTheGameAndTheRunRestartsWhenItEnds) {
    LocalGame g;
    ASSERT_GE(g.h.stepUntil([&] { return g.ads->isLoaded(AdKind::Interstitial); }, 200), 0);
    // A last-ad time of 0 makes an interstitial due, which AdsShow needs before it takes the
    // advertisement's way.
    CfgSet("cfgLastAdTime", 0);
    // The boot has already logged a start, so the test compares with this count and not with zero.
    const int starts = ads_test::CountLog("GameStart: ");
    ASSERT_TRUE(AdsShow("restart"));
    const int64_t shown = g.h.world().frame();
    EXPECT_TRUE(config().showingAd) << "the card takes the input from the first frame";
    EXPECT_EQ(Gain(), 0);
    ASSERT_GE(g.h.stepUntil([&] { return g.h.world().frame() == shown + 300; }), 0);
    EXPECT_EQ(ads_test::CountLog("GameStart: "), starts);
    EXPECT_TRUE(config().showingAd) << "the last frame's input is still the card's";
    // The dismissal is delivered in this frame, 301 after the show. The restart, the input and the
    // sound all hang on that event and come back together.
    g.h.step();
    EXPECT_EQ(ads_test::CountLog("GameStart: "), starts + 1);
    EXPECT_FALSE(config().showingAd);
    EXPECT_EQ(Gain(), 1);
    EXPECT_TRUE(g.h.dump().get("ads").get("pending").arr().empty());
}

TEST(LocalAdsInGame, ARevivePaidByTheLocalRewardStandsTheHeroUp) {
    LocalGame g;
    ASSERT_GE(g.h.stepUntil([&] { return g.ads->isLoaded(AdKind::RewardedVideo); }, 200), 0);
    PlayerFighter* hero = ads_test::Hero(g.h);
    // The hero is marked dead by hand, so the revive has something to undo without playing a
    // fight.
    hero->dead = true;
    const double revives = StatRun("revivesUsed");
    ASSERT_TRUE(AdsHasRewardedVideo());
    AdsShowRewarded("revive", -1);
    EXPECT_EQ(g.ads->showingKind(), AdKind::RewardedVideo);
    // After 300 frames the video is over but the reward event is still on its way, so the hero is
    // still down; the next step delivers it.
    g.h.step(300);
    EXPECT_TRUE(hero->dead);
    g.h.step();
    EXPECT_FALSE(hero->dead);
    EXPECT_EQ(StatRun("revivesUsed"), revives + 1);
    EXPECT_EQ(Gain(), 1);
    EXPECT_EQ(config().adIntent, "none");
    // The game asks for the next advertisements once the video closes.
    EXPECT_TRUE(g.ads->loading(AdKind::RewardedVideo));
}

TEST(LocalAdsInGame, ClosingTheCardWithEscapeEndsItWithoutTheReward) {
    LocalAdOptions o = Options();
    platform::LocalAds* ads = new platform::LocalAds(o);
    // Declared before the harness, so the game boots with this network in place and shuts down
    // before the earlier services return.
    ads_test::Installed installed(ads_test::WithAds(std::unique_ptr<platform::AdNetwork>(ads)));
    // Escape twice: before the close button shows, and after.
    test::HarnessOptions ho;
    // The show starts at frame 300, so the first press comes 30 frames in, before the button at
    // 120, and the second 150 frames in, after it.
    ho.script = "330 key down Escape\n331 key up Escape\n450 key down Escape\n451 key up Escape\n";
    test::Harness h(ho);
    ASSERT_GE(h.stepUntil([&] { return h.frames() == 300; }), 0);
    ASSERT_TRUE(ads->isLoaded(AdKind::RewardedVideo));
    const double coins = StatTotal("coins");
    AdsShowRewarded("coins", 50);
    h.step(40);
    EXPECT_TRUE(ads->covering()) << "no close before the button shows";
    // This reaches frame 460. Left alone the card would stay until 600, so its absence here is the
    // work of the second press.
    h.step(120);
    EXPECT_FALSE(ads->covering());
    h.step(2);
    EXPECT_EQ(StatTotal("coins"), coins);
    EXPECT_EQ(Gain(), 1);
    EXPECT_FALSE(config().showingAd);
    EXPECT_TRUE(h.logHas("REWARDED CLOSED WITHOUT A REWARD: coins"));
}

TEST(LocalAdsInGame, NoFillOfflineAndFailedShowsNeverHoldTheRestart) {
    struct Case {
        LocalAdFill fill;
        bool shows;  // AdsShow goes the advertisement's way (then fails)
    };
    for (const Case& k : {Case{LocalAdFill::NoFill, false}, Case{LocalAdFill::Offline, false},
                          Case{LocalAdFill::LoadFails, false}, Case{LocalAdFill::ShowFails, true}}) {
        SCOPED_TRACE(std::string(platform::LocalAdFillName(k.fill)));
        LocalGame g(Options(k.fill));
        g.h.step(200);
        EXPECT_EQ(AdsHasRewardedVideo(), k.shows) << "only a failing show has something loaded";
        // Offline is the one switch here under which the consent update fails, and the game then
        // falls back to non-personalised advertisements.
        EXPECT_EQ(g.ads->nonPersonalised(), k.fill == LocalAdFill::Offline);
        CfgSet("cfgLastAdTime", 0);
        const int starts = ads_test::CountLog("GameStart: ");
        EXPECT_EQ(AdsShow("restart"), k.shows);
        // Two frames are enough for a failed show to report back. Whichever way AdsShow went,
        // exactly one new start must have been logged by then.
        g.h.step(2);
        EXPECT_EQ(ads_test::CountLog("GameStart: "), starts + 1);
        EXPECT_EQ(Gain(), 1);
        EXPECT_FALSE(config().showingAd);
    }
}

// The placeholder card over the arena, rendered headless. Set
// SURVIVOR_SHOT_DIR to keep the picture.
TEST(LocalAdsInGame, ThePlaceholderCardIsDrawnOverTheGame) {
    const char* keep = std::getenv("SURVIVOR_SHOT_DIR");
    // A variable that is set but empty counts as unset, and the pictures then go to a temporary
    // directory.
    const std::string dir = keep && *keep ? keep : test::TempDir("adcard");
    const std::string withCard = dir + "/ad_card.png", without = dir + "/ad_none.png";
    auto* ads = new platform::LocalAds(Options());
    ads_test::Installed installed(ads_test::WithAds(std::unique_ptr<platform::AdNetwork>(ads)));
    eng::RunOptions ro;
    ro.headless = true;
    ro.seed = 3;
    ro.dataDir = test::TempDir("adcard-data");
    // The advertisement is shown once 200 frames have run, so frame 199 is without the card and
    // frame 380 falls about 180 frames into its 300.
    ro.screenshots = {{199, without}, {380, withCard}};
    LogSetEcho(false);
    eng::App app(ro);
    std::string error;
    ASSERT_TRUE(app.init(error)) << error;
    app.boot(BootGame);
    while (app.frameCount() < 200) app.frame();
    ASSERT_TRUE(ads->isLoaded(AdKind::Interstitial));
    CfgSet("cfgLastAdTime", 0);
    ASSERT_TRUE(AdsShow("restart"));
    while (app.frameCount() < 381) app.frame();
    ASSERT_TRUE(std::filesystem::exists(withCard));
    ASSERT_TRUE(std::filesystem::exists(without));
    EXPECT_GT(std::filesystem::file_size(withCard), 8000u);
    std::ifstream a(withCard, std::ios::binary), b(without, std::ios::binary);
    std::string sa((std::istreambuf_iterator<char>(a)), {}), sb((std::istreambuf_iterator<char>(b)), {});
    EXPECT_NE(sa, sb);
}

}  // namespace
