// The advertising controller: when an interstitial may interrupt, rewarded
// advertisements on request, and which request each result pays. The
// networks answer between frames; every answer is matched to the request it
// answers. What a reward gives is the run flow's (AdsSetRewardPayer).
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/core.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "online/ad_requests.h"
#include "online/online.h"
#include "platform/ads.h"
#include "platform/portal.h"
#include "platform/services.h"

namespace game {

using platform::AdKind;

namespace {

constexpr double kInterstitialGapMinutes = 3;
constexpr double kAdItemPrice = 35;
constexpr size_t kPortalSentKept = 64;

struct AdsState {
    std::array<std::optional<AdRequest>, kAdChannelCount> out;
    int nextId = 1;
    eng::Value last = eng::Value::null();
    std::vector<std::string> portalSent;
    bool cardHoldsInput = false;  // showingAd was raised for the local network's card
};

AdsState& S() {
    static AdsState s;
    return s;
}

// The ad road's two statistics live in the total store that Config keeps:
// "adPlays" it counts (with a save, as StatTotalChange would), "plays" it
// only reads for the log.
double TotalStat(const char* key) {
    if (!ConfigExists()) return 0;
    const eng::Value& v = config().statsTotal.get(key);
    return v.isNumeric() ? v.num() : 0;
}

void CountAdPlay() {
    if (!ConfigExists()) return;
    config().statsTotal["adPlays"] = TotalStat("adPlays") + 1;
    config().saveNeeded = true;
}

// Kept apart from the state AdsInit resets: installed once, at boot.
AdRewardPayer& Payer() {
    static AdRewardPayer pay = nullptr;
    return pay;
}

int64_t Frame() {
    eng::World* w = platform::RunningWorld();
    return w ? w->frame() : 0;
}

const char* ChannelName(AdChannel c) {
    switch (c) {
        case AdChannel::Interstitial: return "Interstitial";
        case AdChannel::RewardedVideo: return "RewardedVideo";
        case AdChannel::RewardedInterstitial: return "RewardedInterstitial";
        case AdChannel::Portal: return "Portal";
    }
    return "Interstitial";
}

// A parameter as the dump shows it: an item by its id, an entity by its number.
eng::Value ArgShown(const eng::Value& arg) {
    if (arg.isRecord()) return arg.get(ItemKey::Id).isString() ? arg.get(ItemKey::Id) : eng::Value("record");
    if (arg.isHandle()) return arg.handle().number();
    if (arg.isArray()) return "array";
    return arg;
}

// Config's intent fields follow the newest request still waiting for its
// result; with none waiting they are cleared (the parameter too when asked).
void IntentFieldsSync(bool clearArg) {
    const AdRequest* newest = nullptr;
    for (const auto& r : S().out)
        if (r && !r->paid && (!newest || r->id > newest->id)) newest = &*r;
    Config& c = config();
    if (newest) {
        c.adIntent = newest->intent;
        c.adArg = newest->arg;
        return;
    }
    c.adIntent = "none";
    if (clearArg) c.adArg = -1;
}

// The interstitial's end runs its own request's intent, and only "restart" does anything.
void IntentRun(const std::string& intent) {
    Log("PROCESS INTENT: " + intent);
    if (intent == "restart") GameRestart();
    AdsAudioRelease();
    AdsReload();
}

void InterstitialEnded(const std::string& type) {
    std::optional<AdRequest> r = AdRequestClose(AdChannel::Interstitial);
    const std::string intent = r ? r->intent : "none";
    AdResultNote(type, r ? &*r : nullptr, intent == "restart");
    IntentRun(intent);
    IntentFieldsSync(false);
}

void RewardEarned(AdChannel channel, const std::string& type) {
    AdRequest* r = AdRequestOn(channel);
    if (!r || r->paid) {
        // Nothing waits for this reward: it is counted, and pays nothing.
        AdResultNote(type, nullptr, false);
        AdsRewardFinished("none", -1);
        return;
    }
    r->paid = true;
    AdResultNote(type, r, true);
    const std::string intent = r->intent;
    const eng::Value arg = r->arg;
    AdsRewardFinished(intent, arg);
}

// A rewarded advertisement left the screen: watched, closed early or never
// shown. One that was never shown then lets the control that asked for it
// say that there was no advertisement.
void RewardedEnded(AdChannel channel, const std::string& type, bool showFailed) {
    std::optional<AdRequest> r = AdRequestClose(channel);
    if (r && !r->paid) {
        Log("REWARDED CLOSED WITHOUT A REWARD: " + r->intent);
        AdResultNote(type, &*r, false);
    }
    AdsAudioRelease();
    AdsReload();
    IntentFieldsSync(false);
    if (showFailed && r && !r->paid && r->onShowFailed) r->onShowFailed();
}

bool Type(const std::string& type, AdKind kind, const char* what) { return type == platform::AdEventType(kind, what); }

// A full-screen advertisement takes every touch and key: on a phone the
// system sees to that, here the input road is told through showingAd.
void CardTakesInput() {
    if (!platform::Ads().covering()) return;
    config().showingAd = true;
    S().cardHoldsInput = true;
}

}  // namespace

// ---------------------------------------------------------------- requests

AdRequest* AdRequestOpen(AdChannel channel, const std::string& intent, const eng::Value& arg) {
    auto& slot = S().out[size_t(channel)];
    if (slot) return nullptr;
    slot = AdRequest{S().nextId++, intent, arg, channel, false, Frame(), {}};
    return &*slot;
}

AdRequest* AdRequestOn(AdChannel channel) {
    auto& slot = S().out[size_t(channel)];
    return slot ? &*slot : nullptr;
}

std::optional<AdRequest> AdRequestClose(AdChannel channel) {
    std::optional<AdRequest> r;
    std::swap(r, S().out[size_t(channel)]);
    return r;
}

void AdResultNote(const std::string& event, const AdRequest* request, bool paid) {
    eng::Value v = eng::Value::record();
    v["event"] = event;
    v["request"] = request ? request->id : 0;
    v["intent"] = request ? request->intent : "none";
    v["paid"] = paid;
    v["frame"] = double(Frame());
    S().last = v;
}

void AdsAudioRelease() {
    for (const auto& r : S().out)
        if (r && !r->paid) return;
    MusicRestore();
}

// ---------------------------------------------------------------- controller

void AdsInit() {
    S() = AdsState{};
    if (!ConfigExists()) return;
    config().adsEnabled = true;
    if (IsMobile()) platform::Ads().initialise();
}

bool AdsAreEnabled() { return ConfigExists() && config().adsEnabled; }

void AdsDisable() {
    config().adsEnabled = false;
    ItemPriceUpdate();
}

void ItemPriceUpdate() {
    if (!ConfigExists()) return;
    Config& c = config();
    if (c.adsEnabled || c.debug || !c.items.isArray()) return;
    for (eng::Value& item : c.items.arr())
        if (item.isRecord() && item.get(ItemKey::Price).isNumber() && item.get(ItemKey::Price).num() == 1)
            item[ItemKey::Price] = kAdItemPrice;
}

bool GoogleAdsAvailable() { return platform::Ads().isLoaded(AdKind::Interstitial); }

bool GoogleRewardedAvailable() {
    return platform::Ads().isLoaded(AdKind::RewardedVideo) || platform::Ads().isLoaded(AdKind::RewardedInterstitial);
}

// Only the mobile network shows interstitials, on the portal build too: an
// answer of "available" there would silence the game for an ad that never
// comes and leave the restart waiting for its end.
bool AdsAvailable() { return GoogleAdsAvailable(); }

bool AdsHasRewardedVideo() {
    if (IsLocalTest()) return true;
    if (!platform::Ads().deviceOnline()) return false;
    if (IsZubrix()) return true;
    if (IsDesktop()) return false;
    return GoogleRewardedAvailable();
}

void AdsSetShowTime() { CfgSet("cfgLastAdTime", DateTimeNow()); }

bool AdsShouldShow() {
    if (!platform::Ads().deviceOnline()) return false;
    if (!AdsAreEnabled()) return false;
    const bool first = Cfg("cfgFirstRun").truthy();
    // Whole milliseconds: a day count near 46000 carries float noise that
    // would put a gap of exactly 3 minutes a hair below it.
    const double minutes = std::round((DateTimeNow() - Cfg("cfgLastAdTime").num()) * 86400000) / 60000;
    const double plays = TotalStat("plays");
    Log("AD | MINS: " + ValueText(minutes) + " FIRST: " + ValueText(first) + " plays: " + ValueText(plays));
    if (minutes < kInterstitialGapMinutes) {
        if (first) CfgSet("cfgFirstRun", false, true);
        return false;
    }
    return true;
}

bool AdsShow(const std::string& intent, const eng::Value& arg) {
    Config& c = config();
    c.adIntent = intent;
    c.adArg = arg;
    if (AdsShouldShow() && AdsAvailable() && AdRequestOpen(AdChannel::Interstitial, intent, arg)) {
        MusicSilence();
        AdsSetShowTime();
        CountAdPlay();
        AdsShowAvailablePopup();
        return true;
    }
    AdsIntentProcess();
    return false;
}

void AdsShowAvailablePopup() {
    if (!GoogleAdsAvailable()) {
        AdsReload();
        return;
    }
    platform::Ads().show(AdKind::Interstitial);
    CardTakesInput();
}

void AdsIntentProcess() {
    IntentRun(config().adIntent);
    config().adIntent = "none";
    IntentFieldsSync(false);
}

void AdsReload() {
    for (AdKind k : platform::kAdKinds) platform::Ads().load(k);
}

void AdsShowRewarded(const std::string& intent, const eng::Value& arg, std::function<void()> onShowFailed) {
    Config& c = config();
    c.adIntent = intent;
    c.adArg = arg;
    if (IsLocalTest()) {
        AdsRewardFinished(intent, arg);
        return;
    }
    if (IsZubrix()) {
        if (!platform::Portal().present()) return;
        if (!AdRequestOpen(AdChannel::Portal, intent, arg)) {
            Log("A rewarded break is already under way: " + intent + " is not asked for");
            return;
        }
        ZubrixNoteSent(intent);
        platform::Portal().rewardedBreak(intent);
        return;
    }
    if (!AdsHasRewardedVideo()) return;
    Log("Attempt to show the ad");
    const bool video = platform::Ads().isLoaded(AdKind::RewardedVideo);
    const AdChannel channel = video ? AdChannel::RewardedVideo : AdChannel::RewardedInterstitial;
    AdRequest* r = AdRequestOpen(channel, intent, arg);
    if (!r) {
        Log("An advertisement of that kind is on screen already: " + intent + " is not shown");
        return;
    }
    r->onShowFailed = std::move(onShowFailed);
    MusicSilence();
    platform::Ads().show(video ? AdKind::RewardedVideo : AdKind::RewardedInterstitial);
    CardTakesInput();
}

void AdsRewardFinished(const std::string& intent, const eng::Value& arg) {
    CountAdPlay();
    AdsSetShowTime();
    AdsAudioRelease();
    Log("REWARDED FINISHED: " + intent);
    if (Payer()) Payer()(intent, arg);
    IntentFieldsSync(true);
}

void AdsSetRewardPayer(AdRewardPayer pay) { Payer() = pay; }

bool AdsShouldShowBanner() { return false; }
void AdsShowBanner() {}

bool AdsHideBanner() {
    if (!ConfigExists() || !config().bannerVisible) return false;
    config().bannerVisible = false;
    return true;
}

bool AdsHaveMemory() { return true; }
bool GooglePlayServices_IsWorking() { return false; }

void AdsConsentRequestUpdate(int mode) { platform::Ads().consentRequestInfoUpdate(mode); }
int AdsConsentStatus() { return platform::Ads().consentStatus(); }
void AdsConsentLoadForm() { platform::Ads().consentLoadForm(); }
void AdsConsentShowForm() { platform::Ads().consentShowForm(); }
void AdsSetNonPersonalised() { platform::Ads().setNonPersonalised(); }

// ---------------------------------------------------------------- events

void AdsOnSocialEvent(const eng::Value& data) {
    const std::string type = data.get("type").strOr("");
    if (type == platform::kPortalEventType) {
        ZubrixCallback(data.get("event").strOr(""), data.get("value"));
        return;
    }
    Log("SOCIAL: " + type);
    if (type == "AdMob_OnInitialized") {
        AdsConsentRequestUpdate(3);
    } else if (type == "AdMob_Consent_OnRequestInfoUpdated") {
        // Consent settled without a form: the first advertisements are asked for now,
        // so the first restart finds one.
        if (AdsConsentStatus() == platform::kConsentRequired) AdsConsentLoadForm();
        else AdsReload();
    } else if (type == "AdMob_Consent_OnRequestInfoUpdateFailed" || type == "AdMob_Consent_OnLoadFailed") {
        AdsSetNonPersonalised();
        AdsReload();
    } else if (type == "AdMob_Consent_OnLoaded") {
        AdsConsentShowForm();
    } else if (type == "AdMob_Consent_OnShown") {
        AdsReload();
    } else if (type == "AdMob_Consent_OnShowFailed") {
        AdsSetNonPersonalised();
    } else if (type == "AdMob_RewardedVideo_OnLoadFailed" || type == "AdMob_Interstitial_OnLoadFailed" ||
               type == "AdMob_RewardedInterstitial_OnLoadFailed") {
        // The error code is usually a number.
        Log(ValueText(data.get("error")));
        Log(ValueText(data.get("errorMessage")));
    } else if (type == "GooglePlayServices_SignIn" || type == "GooglePlayServices_IsAuthenticated") {
    } else if (Type(type, AdKind::Interstitial, "OnDismissed") || Type(type, AdKind::Interstitial, "OnShowFailed")) {
        InterstitialEnded(type);
    } else if (Type(type, AdKind::RewardedVideo, "OnDismissed") || Type(type, AdKind::RewardedVideo, "OnShowFailed")) {
        RewardedEnded(AdChannel::RewardedVideo, type, Type(type, AdKind::RewardedVideo, "OnShowFailed"));
    } else if (Type(type, AdKind::RewardedInterstitial, "OnDismissed") ||
               Type(type, AdKind::RewardedInterstitial, "OnShowFailed")) {
        RewardedEnded(AdChannel::RewardedInterstitial, type, Type(type, AdKind::RewardedInterstitial, "OnShowFailed"));
    } else if (Type(type, AdKind::RewardedVideo, "OnFullyShown")) {
        MusicSilence();
    } else if (Type(type, AdKind::RewardedVideo, "OnReward")) {
        RewardEarned(AdChannel::RewardedVideo, type);
    } else if (Type(type, AdKind::RewardedInterstitial, "OnReward")) {
        RewardEarned(AdChannel::RewardedInterstitial, type);
    } else if (type == "AdMob_RewardedVideo_OnLoaded" || type == "AdMob_RewardedInterstitial_OnLoaded" ||
               type == "AdMob_Interstitial_OnLoaded") {
    } else {
        Log("Unknown social event: " + type);
    }
}

void AdsPortalRewardEnded(const std::string& event, bool completed) {
    std::optional<AdRequest> r = AdRequestClose(AdChannel::Portal);
    AdResultNote(event, r ? &*r : nullptr, completed && r);
    if (completed) {
        if (r) AdsRewardFinished(r->intent, r->arg);
        else AdsRewardFinished("none", -1);
    }
    IntentFieldsSync(false);
}

// ---------------------------------------------------------------- local services

void AdsServicesStep() {
    // The card that covered the screen last frame still owns this frame's
    // input: the press that closes it must not reach the game as well.
    if (S().cardHoldsInput && !platform::Ads().covering()) {
        S().cardHoldsInput = false;
        if (ConfigExists()) config().showingAd = false;
    }
    platform::Ads().runFrame();
    platform::Portal().runFrame();
}

void AdsServicesDraw() {
    const double w = eng::OverlayWidth(), h = eng::OverlayHeight();
    platform::Ads().drawOverlay(w, h);
    platform::Portal().drawOverlay(w, h);
}

// ---------------------------------------------------------------- dump

eng::Value AdsDump() {
    eng::Value v = eng::Value::record();
    if (!ConfigExists()) return v;
    const Config& c = config();
    v["enabled"] = c.adsEnabled;
    v["deviceOnline"] = platform::Ads().deviceOnline();
    eng::Value loaded = eng::Value::array();
    for (AdKind k : platform::kAdKinds)
        if (platform::Ads().isLoaded(k)) loaded.push(std::string(platform::AdKindName(k)));
    v["loaded"] = loaded;
    v["covering"] = platform::Ads().covering() || platform::Portal().covering();
    v["showingAd"] = c.showingAd;
    v["adIntent"] = c.adIntent;
    v["adArg"] = ArgShown(c.adArg);
    eng::Value pending = eng::Value::array();
    for (const auto& r : S().out) {
        if (!r) continue;
        eng::Value p = eng::Value::record();
        p["request"] = r->id;
        p["kind"] = ChannelName(r->channel);
        p["intent"] = r->intent;
        p["arg"] = ArgShown(r->arg);
        p["paid"] = r->paid;
        p["frame"] = double(r->frame);
        pending.push(p);
    }
    v["pending"] = pending;
    v["lastResult"] = S().last.clone();
    v["adPause"] = c.adPause;
    v["adsAreBlocked"] = c.adsAreBlocked;
    return v;
}

void ZubrixNoteSent(const std::string& text) {
    auto& sent = S().portalSent;
    if (sent.size() >= kPortalSentKept) sent.erase(sent.begin());
    sent.push_back(text);
}

eng::Value ZubrixDump() {
    eng::Value v = eng::Value::record();
    v["present"] = platform::Portal().present();
    eng::Value sent = eng::Value::array();
    for (const auto& t : S().portalSent) sent.push(t);
    v["sent"] = sent;
    return v;
}

}  // namespace game
