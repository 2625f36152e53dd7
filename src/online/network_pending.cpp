// The session stays offline until co-op lands: no server is ever connected,
// and advertising, portal and consent calls have no network to talk to.
#include "core/config.h"
#include "core/standin.h"
#include "core/log.h"
#include "engine/world.h"
#include "online/network.h"

namespace game {

namespace {
Network* g_network = nullptr;
}

void Network::onCreate() {
    g_network = this;
    persistent = true;
    visible = false;
}

SURVIVOR_STANDIN bool NetworkExists() { return g_network && g_network->alive(); }
Network& network() { return *g_network; }

SURVIVOR_STANDIN bool IsOnlineGame() { return false; }
SURVIVOR_STANDIN bool IsConnected() { return false; }
SURVIVOR_STANDIN bool NetGameCanBePaused() { return true; }
SURVIVOR_STANDIN void OnlineGameSet(bool online) {
    if (NetworkExists()) network().online = online;
}
SURVIVOR_STANDIN void AdsInit() {
    if (ConfigExists()) config().adsEnabled = true;
}
SURVIVOR_STANDIN void AdsReload() {}
SURVIVOR_STANDIN void AdsIntentProcess() {
    if (ConfigExists()) config().adIntent = "none";
}
SURVIVOR_STANDIN void AdsRewardFinished(const std::string&, double) {
    if (!ConfigExists()) return;
    config().adIntent = "none";
    config().adArg = -1;
}
// No ad network: consent is never asked, so nothing changes.
SURVIVOR_STANDIN void AdsConsentRequestUpdate(int) {}
SURVIVOR_STANDIN int AdsConsentStatus() { return 0; }
SURVIVOR_STANDIN void AdsConsentLoadForm() {}
SURVIVOR_STANDIN void AdsConsentShowForm() {}
SURVIVOR_STANDIN void AdsSetNonPersonalised() {}
SURVIVOR_STANDIN void ZubrixInitCallbacks() {}
SURVIVOR_STANDIN void ZubrixCall(const std::string&) {}
SURVIVOR_STANDIN void BufferInput(Player&, int, int) {}

}  // namespace game
