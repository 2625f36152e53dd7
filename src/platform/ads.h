#pragma once
// The mobile ad network: interstitial, rewarded video and rewarded
// interstitial advertisements, a consent form and non-personalised mode.
// Every result is a Social async event whose "type" is "AdMob_" + what
// happened, e.g. "AdMob_Interstitial_OnLoaded"; a failed load also carries
// "error" (the network's code) and "errorMessage".
#include <string>
#include <string_view>

#include "engine/value.h"

namespace platform {

enum class AdKind { Interstitial, RewardedVideo, RewardedInterstitial };
inline constexpr AdKind kAdKinds[] = {AdKind::Interstitial, AdKind::RewardedVideo, AdKind::RewardedInterstitial};

// The kind's name inside event types: "Interstitial", "RewardedVideo", "RewardedInterstitial".
std::string_view AdKindName(AdKind kind);
// "AdMob_" + the kind's name + "_" + what, e.g. AdEventType(kind, "OnLoaded").
std::string AdEventType(AdKind kind, std::string_view what);

// Consent status the network reports when the form has to be shown.
inline constexpr int kConsentRequired = 2;
// Error code of a load that failed for want of a network.
inline constexpr int kAdErrorNetwork = 2;

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Starts the SDK; "AdMob_OnInitialized" follows once it is up.
    virtual void initialise() = 0;

    // Asks for one advertisement of the kind: "..._OnLoaded" or "..._OnLoadFailed".
    virtual void load(AdKind kind) = 0;
    virtual bool isLoaded(AdKind kind) const = 0;
    // Shows the loaded advertisement: "..._OnShowFailed", or its life
    // ("..._OnFullyShown", "..._OnReward" for the rewarded kinds, "..._OnDismissed").
    virtual void show(AdKind kind) = 0;

    // Once on, stays on for the process.
    virtual void setNonPersonalised() = 0;
    virtual bool nonPersonalised() const = 0;

    // Consent: "AdMob_Consent_OnRequestInfoUpdated" / "..._OnRequestInfoUpdateFailed".
    virtual void consentRequestInfoUpdate(int mode) = 0;
    virtual int consentStatus() const = 0;
    // "AdMob_Consent_OnLoaded" / "AdMob_Consent_OnLoadFailed".
    virtual void consentLoadForm() = 0;
    // "AdMob_Consent_OnShown" / "AdMob_Consent_OnShowFailed".
    virtual void consentShowForm() = 0;

    // The device's own answer to "is there a network connection?". It sits
    // here because the ad road is the only one that asks it.
    virtual bool deviceOnline() const { return true; }

    // A network that lives in the game's own loop (the local one) counts its
    // time here, once a frame; a real SDK runs by itself and ignores it.
    virtual void runFrame() {}
    // An advertisement covers the whole screen; drawOverlay paints it over
    // everything, in overlay coordinates of that size.
    virtual bool covering() const { return false; }
    virtual void drawOverlay(double width, double height) const {}
};

// Queues an ad-network event: `fields` (a record, or undefined) plus "type".
void PostAdEvent(std::string_view type, eng::Value fields = {});

// No ad network on this device: the SDK never comes up, every load fails,
// every show fails and the consent steps fail.
class OfflineAds final : public AdNetwork {
public:
    void initialise() override {}
    void load(AdKind kind) override;
    bool isLoaded(AdKind) const override { return false; }
    void show(AdKind kind) override;
    void setNonPersonalised() override { nonPersonalised_ = true; }
    bool nonPersonalised() const override { return nonPersonalised_; }
    void consentRequestInfoUpdate(int) override;
    int consentStatus() const override { return 0; }
    void consentLoadForm() override;
    void consentShowForm() override;

private:
    bool nonPersonalised_ = false;
};

}  // namespace platform
