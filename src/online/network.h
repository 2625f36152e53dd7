#pragma once
// The co-op session entity: persistent, made by Config's start-up. One
// peer's side of an online game: its ids, the servers (the relay over TCP
// and Steam lobbies), the current server and the host, the connection
// test, keep-alive and latency probe, and the network game record.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/entity.h"
#include "engine/value.h"
#include "platform/wire.h"

namespace game {

struct ServerInfo {
    double count = 0;
    eng::Value lobbies = eng::Value::array();
};

struct Server {
    Server(std::string id, std::string address, int p) : ID(std::move(id)), ip(std::move(address)), port(p) {
        canBePaused = port == 0;
    }
    std::string ID, ip;
    int port = 0;  // 0: a Steam lobby
    int socket = -1;
    ServerInfo info;
    bool isOnline = false, isConnected = false, isTesting = false, isFailed = false, canBePaused = false;
    double ping = 0;
    int sent = 0, received = 0;
    double sum = 0;
    int64_t lastSent = -1, lastReceived = -1, idleFor = 0;
};

// Mode, outfits and per-client statistics of the online game (the host owns
// the statistics; clients take the host's copies).
struct NetworkGame {
    std::string mode = "onlinePit";
    eng::Value outfits = eng::Value::record();
    eng::Value clients = eng::Value::record();
    eng::Value stats = eng::Value::record();
};

class Network : public eng::Entity {
    SURVIVOR_KIND(Network, eng::Entity)
public:
    std::string ID;          // this peer's id on the current server ("" without one)
    uint64_t steamId = 0;    // the signed-in Steam user
    std::string uuid;        // this peer's id on relay servers
    NetworkGame game;
    double ping = 0;         // last round trip to the host in milliseconds
    int stepDelay = 0;       // ... and in frames
    int64_t step = 0;        // end-frames run
    double band = 0, bandPerSec = 0, bandTotal = 0;
    std::string hostId;
    bool isHost = false;
    std::vector<Server> servers;
    int server = -1;         // index into servers, -1: none
    std::vector<uint8_t> input = std::vector<uint8_t>(256);  // Steam packet buffer
    platform::wire::FrameCutter halfpack;                   // TCP stream tail
    bool useSteam = false, lobbyReady = false;
    int clientCount = 0;
    bool firstSync = true;
    int objCount = 0;
    std::string state = "gameWaiting";
    double yPlayerList = 256;
    std::string infoString;
    int syncFreq = 10, sync = 0;
    int pingFreq = 100, pingDelay = 0;
    // "room-ready" before the run's field is up is acted on once it is.
    bool roomReadyPending = false;
    // The relay room's members, as its last "lobby-info" named them: a stamp
    // naming anyone else is refused.
    std::vector<std::string> roomMembers;
    // Messages refused by the sender and field checks, and the last reason.
    int refused = 0;
    std::string lastRefusal;
    // Ids handed to the host's synced characters.
    int64_t nextUid = 1;

    void onCreate() override;
    void onBeginStep() override;
    void onEndStep() override;
    void onTimer(int n) override;
    void onAsync(const eng::AsyncEvent& e) override;
    void onDraw() override;
    void onDrawLate() override;
    void onDrawOverlay() override;
    ~Network() override;
};

bool NetworkExists();
Network& network();

}  // namespace game
