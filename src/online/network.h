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

}  // namespace game
