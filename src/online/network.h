#pragma once
// The co-op session entity and the platform services the core calls.
#include <string>

#include "engine/entity.h"

namespace game {

class Network : public eng::Entity {
    SURVIVOR_KIND(Network, eng::Entity)
public:
    int stepDelay = 0;
    bool online = false;
    void onCreate() override;
};

bool NetworkExists();
Network& network();

bool IsOnlineGame();
bool IsConnected();
bool NetGameCanBePaused();
void OnlineGameSet(bool online);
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
void AdsRewardFinished(const std::string& intent, double value);
void ZubrixInitCallbacks();
void ZubrixCall(const std::string& what);

class Player;
// Queues a NetInputCode on the player's co-op input buffer (after the
// session's step delay) and sends it to the peers.
void BufferInput(Player& p, int clientId, int code);

}  // namespace game
