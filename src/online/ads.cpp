// The ad network's events: consent, load failures, rewards and dismissals.
#include "core/core.h"
#include "online/online.h"

namespace game {

bool AdsAreEnabled() { return ConfigExists() && config().adsEnabled; }

void AdsOnSocialEvent(const eng::Value& data) {
    const std::string type = data.get("type").strOr("");
    Log("SOCIAL: " + type);
    if (type == "AdMob_OnInitialized") {
        AdsConsentRequestUpdate(3);
    } else if (type == "AdMob_Consent_OnRequestInfoUpdated") {
        if (AdsConsentStatus() == 2) AdsConsentLoadForm();
    } else if (type == "AdMob_Consent_OnRequestInfoUpdateFailed" || type == "AdMob_Consent_OnLoadFailed") {
        AdsSetNonPersonalised();
        AdsReload();
    } else if (type == "AdMob_Consent_OnLoaded") {
        AdsConsentShowForm();
    } else if (type == "AdMob_Consent_OnShown") {
    } else if (type == "AdMob_Consent_OnShowFailed") {
        AdsSetNonPersonalised();
    } else if (type == "AdMob_RewardedVideo_OnLoadFailed" || type == "AdMob_Interstitial_OnLoadFailed" ||
               type == "AdMob_RewardedInterstitial_OnLoadFailed") {
        // The error code is usually a number.
        Log(ValueText(data.get("error")));
        Log(ValueText(data.get("errorMessage")));
    } else if (type == "GooglePlayServices_SignIn" || type == "GooglePlayServices_IsAuthenticated") {
    } else if (type == "AdMob_Interstitial_OnDismissed" || type == "AdMob_Interstitial_OnShowFailed") {
        AdsIntentProcess();
    } else if (type == "AdMob_RewardedVideo_OnDismissed") {
        MusicRestore();
        AdsReload();
    } else if (type == "AdMob_RewardedVideo_OnFullyShown") {
        MusicSilence();
    } else if (type == "AdMob_RewardedVideo_OnReward" || type == "AdMob_RewardedInterstitial_OnReward") {
        AdsRewardFinished(config().adIntent, config().adArg);
    } else if (type == "AdMob_RewardedVideo_OnLoaded" || type == "AdMob_RewardedInterstitial_OnLoaded" ||
               type == "AdMob_Interstitial_OnLoaded") {
    } else {
        Log("Unknown social event: " + type);
    }
}

}  // namespace game
