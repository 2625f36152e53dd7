#include "online/network.h"

#include "engine/world.h"

namespace game {

namespace {
Network* g_network = nullptr;
}

void Network::onCreate() {
    g_network = this;
    persistent = true;
    visible = false;
}

bool NetworkExists() { return g_network && g_network->alive(); }
Network& network() { return *g_network; }

}  // namespace game
