#include "online/network.h"

#include "engine/world.h"
#include "online/ad_requests.h"

namespace game {

namespace {
Network* g_network = nullptr;
// Last of the overlay draws: an advertisement covers the HUD and the menus.
constexpr double kOverlayFront = -1e12;
}  // namespace

void Network::onCreate() {
    g_network = this;
    persistent = true;
    depth = kOverlayFront;
}

// The session entity also runs the services that live in the game's own
// loop (the local ad network and portal), once a frame.
void Network::onBeginStep() { AdsServicesStep(); }
void Network::onDraw() {}
void Network::onDrawOverlay() { AdsServicesDraw(); }

bool NetworkExists() { return g_network && g_network->alive(); }
Network& network() { return *g_network; }

}  // namespace game
