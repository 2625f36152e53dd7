// Not built yet: the session stays offline (no server is ever connected).
#include "core/core.h"
#include "online/online.h"

namespace game {

bool IsOnlineGame() { return false; }
bool IsConnected() { return false; }
bool NetGameCanBePaused() { return true; }
void OnlineGameSet(bool online) {
    if (NetworkExists()) network().online = online;
}
void BufferInput(Player&, int, int) {}

double NetStatGet(int, std::string_view, double fallback) { return fallback; }
void NetStatSet(int, std::string_view, double, bool) {}
bool IsHost() { return true; }

}  // namespace game
