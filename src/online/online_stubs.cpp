// Not built yet: the session stays offline (no server is ever connected),
// and advertising, portal and consent calls have no network to talk to.
#include "core/core.h"
#include "online/online.h"

namespace game {

bool IsOnlineGame() { return false; }
bool IsConnected() { return false; }
bool NetGameCanBePaused() { return true; }
void OnlineGameSet(bool online) {
    if (NetworkExists()) network().online = online;
}
void AdsInit() {
    if (ConfigExists()) config().adsEnabled = true;
}
void AdsReload() {}
void AdsIntentProcess() {
    if (ConfigExists()) config().adIntent = "none";
}
void AdsRewardFinished(const std::string&, const eng::Value&) {
    if (!ConfigExists()) return;
    config().adIntent = "none";
    config().adArg = -1;
}
// Nothing is ever loaded, so no rewarded advertisement is at hand and no
// interstitial is ever due: an intent is processed at once.
bool AdsHasRewardedVideo() { return false; }
bool AdsShow(const std::string& intent, const eng::Value&) {
    if (intent == "restart") GameRestart();
    if (ConfigExists()) config().adIntent = "none";
    return false;
}
void AdsShowRewarded(const std::string& intent, const eng::Value&) {
    Log("AdsShowRewarded: " + intent + " (no ad network)");
}
void StoreOpenPage() { Log("StoreOpenPage: no store on this build"); }
// No ad network: consent is never asked, so nothing changes.
void AdsConsentRequestUpdate(int) {}
int AdsConsentStatus() { return 0; }
void AdsConsentLoadForm() {}
void AdsConsentShowForm() {}
void AdsSetNonPersonalised() {}
void ZubrixInitCallbacks() {}
void ZubrixCall(const std::string&) {}
void BufferInput(Player&, int, int) {}

bool AdsHideBanner() {
    if (!ConfigExists() || !config().bannerVisible) return false;
    config().bannerVisible = false;
    return true;
}

double NetStatGet(int, std::string_view, double fallback) { return fallback; }
void NetStatSet(int, std::string_view, double, bool) {}
bool IsHost() { return true; }

}  // namespace game
