/*
 * Names the ad network's events, queues them as Social async events, and supplies the network used
 * where there is none. OfflineAds answers each load, show and consent step with its failure event,
 * so callers get a result through the same queue instead of waiting forever.
 */
#include "platform/ads.h"

#include "platform/services.h"

namespace platform {

std::string_view AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::RewardedVideo: return "RewardedVideo";
        case AdKind::RewardedInterstitial: return "RewardedInterstitial";
    }
    // Reached only by a value outside the enum, so that the function still returns a name.
    return "Interstitial";
}

std::string AdEventType(AdKind kind, std::string_view what) {
    std::string t = "AdMob_";
    t += AdKindName(kind);
    t += '_';
    t += what;
    return t;
}

void PostAdEvent(std::string_view type, eng::Value fields) {
    // Anything but a record, such as the default undefined value, is replaced by an empty one so
    // that "type" can be set.
    eng::Value data = fields.isRecord() ? std::move(fields) : eng::Value::record();
    data.set("type", type);
    Post(eng::AsyncEvent::Type::Social, std::move(data));
}

void OfflineAds::load(AdKind kind) {
    PostAdEvent(AdEventType(kind, "OnLoadFailed"),
                eng::Value::record({{"error", kAdErrorNetwork}, {"errorMessage", "No ad network on this device"}}));
}

void OfflineAds::show(AdKind kind) { PostAdEvent(AdEventType(kind, "OnShowFailed")); }

void OfflineAds::consentRequestInfoUpdate(int) { PostAdEvent("AdMob_Consent_OnRequestInfoUpdateFailed"); }
void OfflineAds::consentLoadForm() { PostAdEvent("AdMob_Consent_OnLoadFailed"); }
void OfflineAds::consentShowForm() { PostAdEvent("AdMob_Consent_OnShowFailed"); }

}  // namespace platform
