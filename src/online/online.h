#pragma once
// The public face of online co-op and the platform services: the session,
// advertising and consent, the web portal, co-op statistics.
#include <functional>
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
bool IsInSteamLobby();
// Joins a run through a relay at host:port (the "local" server); the first
// peer of the relay's room hosts.
void NetConnectRelay(const std::string& host, int port);
// "Host a Game": a quick "Connecting..." banner and a connection to the
// server of that id ("steam" for a Steam lobby); nothing for an unknown id.
void ExecServerConnect(const std::string& serverId);
// Leaves the online game: "bye" in a Steam lobby, the socket closed, the
// current server cleared.
void NetworkLeave();
// The network state ("gameWaiting", "gameLobby", "gameRunning", "gamePaused",
// "gameOver"); on the host it goes out as "game-event".
void NetGameSetState(const std::string& state, bool force = false);
void SendGameEvent(const std::string& event);
const std::string& NetGetGameMode();
void NetStatsReset();
// The session for the state dump: state, host, peers, servers.
eng::Value SessionDump();

// Advertising: interstitials between runs, rewarded advertisements that pay
// an AdIntent ("none", "restart", "revive", "coins", "takeAll", "boost",
// "item"). Each request keeps its own intent and parameter; the network's
// result pays only the request it answers.
void AdsInit();
bool AdsAreEnabled();
void AdsDisable();
// While ads are off (and not in debug): items priced 1 (one advertisement) cost 35 coins.
void ItemPriceUpdate();
// The mobile network has an interstitial, or a rewarded kind, loaded.
bool GoogleAdsAvailable();
bool GoogleRewardedAvailable();
bool AdsAvailable();
bool AdsHasRewardedVideo();
void AdsSetShowTime();
// The interstitial due rule (3 minutes since the last advertisement).
bool AdsShouldShow();
// Shows an interstitial when one is due and loaded and lets its end run the
// intent; otherwise runs the intent now. True when it went the ad's way.
bool AdsShow(const std::string& intent = "none", const eng::Value& arg = {});
void AdsShowAvailablePopup();
// Runs the stored intent now (a "restart" restarts), brings audio back,
// requests advertisements and clears the intent.
void AdsIntentProcess();
void AdsReload();
// Shows a rewarded advertisement for the intent. A show the network then
// fails is ended like a dismissal (audio back, advertisements requested,
// nothing paid), and then `onShowFailed` runs: the pressed control's own
// reaction to there being no advertisement after all.
void AdsShowRewarded(const std::string& intent, const eng::Value& arg = -1,
                     std::function<void()> onShowFailed = {});
// Counts and stamps the advertisement and pays the intent.
void AdsRewardFinished(const std::string& intent, const eng::Value& arg = -1);
// What a paid advertisement gives, by its intent ("revive" stands the heroes
// up, "coins" pays coins, "takeAll" takes the offer's upgrades, "boost" and
// "item"). The run flow installs it at boot, so the ad road itself reaches
// no hero, wallet or screen; until then a reward is counted and pays nothing.
using AdRewardPayer = void (*)(const std::string& intent, const eng::Value& arg);
void AdsSetRewardPayer(AdRewardPayer pay);
bool AdsShouldShowBanner();
void AdsShowBanner();
// Clears Config.bannerVisible; true when the banner was showing.
bool AdsHideBanner();
bool AdsHaveMemory();
bool GooglePlayServices_IsWorking();
// Consent flow of the ad network.
void AdsConsentRequestUpdate(int mode);
int AdsConsentStatus();
void AdsConsentLoadForm();
void AdsConsentShowForm();
void AdsSetNonPersonalised();
// An ad-network or portal event as Config routes it.
void AdsOnSocialEvent(const eng::Value& data);
// The advertising state for the state dump: loaded kinds, requests waiting
// for their result, the last result.
eng::Value AdsDump();

// The web portal.
void ZubrixInitCallbacks();
void ZubrixCallback(const std::string& event, const eng::Value& value);
// Tells the portal "start", "pause", "resume" or "over"; nothing without a portal.
void ZubrixCall(const std::string& what);
// What reached the portal, in order (the rewarded breaks by their intent).
eng::Value ZubrixDump();

// Co-op input: queues a NetInputCode on the player's co-op input buffer (after the
// session's step delay) and sends it to the peers.
void BufferInput(Player& p, const std::string& clientId, int code);

// Co-op client statistics of the session; ammunition is kept under KEY_AMMO.
inline constexpr const char* KEY_AMMO = "ammo";
double NetStatGet(const std::string& clientId, std::string_view key, double fallback = 0);
void NetStatSet(const std::string& clientId, std::string_view key, double value, bool notify = true);
bool IsHost();
bool IsHost(std::string_view id);

}  // namespace game
