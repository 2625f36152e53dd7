#pragma once
// The public face of online co-op and the platform services: the session,
// advertising and consent, the web portal, co-op statistics.
#include <string>
#include <string_view>

#include "engine/value.h"
#include "online/network.h"  // Network: the session entity

namespace game {

class Player;

// The session.
bool IsOnlineGame();
bool IsConnected();
bool NetGameCanBePaused();
void OnlineGameSet(bool online);

// Advertising.
void AdsInit();
// Clears Config.bannerVisible; true when the banner was showing.
bool AdsHideBanner();
void AdsReload();
// Consent flow of the ad network.
void AdsConsentRequestUpdate(int mode);
int AdsConsentStatus();
void AdsConsentLoadForm();
void AdsConsentShowForm();
void AdsSetNonPersonalised();
void AdsIntentProcess();
// Pays a finished rewarded advertisement by its intent; `value` is what the
// request carried (a coin amount, a boost's item id, the upgrade popup).
void AdsRewardFinished(const std::string& intent, const eng::Value& value);
// Config.adsEnabled.
bool AdsAreEnabled();
// A rewarded advertisement is at hand (a video or a rewarded interstitial loaded).
bool AdsHasRewardedVideo();
// Shows an interstitial when one is due and processes the intent once it
// closes (true); otherwise processes the intent at once ("restart" restarts
// the run) and returns false.
bool AdsShow(const std::string& intent = "none", const eng::Value& value = eng::Value());
// Asks for a rewarded advertisement; its reward arrives later as AdsRewardFinished.
void AdsShowRewarded(const std::string& intent, const eng::Value& value);
// Opens the game's page in the mobile app store.
void StoreOpenPage();
// An ad-network event ("AdMob_...") as Config routes it.
void AdsOnSocialEvent(const eng::Value& data);

// The web portal.
void ZubrixInitCallbacks();
void ZubrixCall(const std::string& what);

// Co-op input: queues a NetInputCode on the player's co-op input buffer (after the
// session's step delay) and sends it to the peers.
void BufferInput(Player& p, int clientId, int code);

// Co-op client statistics of the session.
double NetStatGet(int clientId, std::string_view key, double fallback = 0);
void NetStatSet(int clientId, std::string_view key, double value, bool notify = true);
bool IsHost();

}  // namespace game
