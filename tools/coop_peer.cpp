// coop_peer: a scripted co-op peer for a run through a relay. It joins,
// and when a game hosts the room it asks for the field ("sync-request"),
// sends its outfit ("cosmetics") and holds the right key ("input") for a
// while, then checks what came back: the pool, its own statistics, its
// player in the host's snapshots moving right, and the host's enemies.
// Prints each check and exits 0 when all hold.
//
//   build/coop_peer [--host 127.0.0.1] [--port 1338] [--id NAME] [--seconds N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/wire_peer.h"

namespace {

using eng::Value;
using Clock = std::chrono::steady_clock;

const Value* Own(const Value& sync, const std::string& id) {
    for (const Value& r : sync.get("game").get("list").arr())
        if (r.get("UID").str() == id) return &r;
    return nullptr;
}

int Check(bool ok, const char* what) {
    std::printf("  %s %s\n", ok ? "ok  " : "FAIL", what);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1", id = "coop-peer";
    int port = 1338, seconds = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--host") host = v;
        else if (a == "--port") port = std::atoi(v.c_str());
        else if (a == "--id") id = v;
        else if (a == "--seconds") seconds = std::atoi(v.c_str());
    }
    platform::WirePeer peer;
    if (!peer.connect(host, port)) {
        std::fprintf(stderr, "coop_peer: cannot reach %s:%d\n", host.c_str(), port);
        return 2;
    }
    peer.send(Value::record({{"cmd", "join"}, {"clientId", id}}));
    const Value welcome = peer.waitFor("welcome", 3000);
    const std::string hostId = welcome.get("hostId").str();
    std::printf("coop_peer %s: host %s\n", id.c_str(), hostId.c_str());
    if (hostId.empty() || hostId == id) {
        std::fprintf(stderr, "coop_peer: no game hosts the room (start a game with --connect first)\n");
        return 2;
    }
    peer.send(Value::record({{"cmd", "sync-request"}, {"from", id}}));
    peer.send(Value::record(
        {{"cmd", "cosmetics"}, {"clientId", id}, {"index", 1}, {"outfit", Value::record({{"slotHead", "spaceHelmet"}})}}));

    bool gotRand = false, gotStats = false, gotOutfit = false, sawEnemies = false;
    double firstX = 0, lastX = 0;
    bool seen = false, pressed = false;
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        if (!peer.pump(10)) break;
        if (!pressed && seen && Clock::now() - start > std::chrono::milliseconds(500)) {
            peer.send(Value::record({{"cmd", "input"}, {"input", 2}, {"index", id}, {"from", id}}));
            pressed = true;
        }
        while (!peer.inbox().empty()) {
            Value m = peer.inbox().front();
            peer.inbox().pop_front();
            const std::string cmd = m.get("cmd").str();
            if (m.get("sender").str() != hostId && cmd != "lobby-info" && cmd != "pong") continue;
            if (cmd == "rand") gotRand = m.get("rand").get("pool").isArray();
            if (cmd == "stats" && m.get("clientId").str() == id) gotStats = m.get("stats").get("ammo").isNumber();
            if (cmd == "cosmetics" && m.get("clientId").str() == id)
                gotOutfit = m.get("outfit").get("slotHead").str() == "spaceHelmet";
            if (cmd == "sync") {
                for (const Value& r : m.get("game").get("list").arr()) sawEnemies = sawEnemies || r.get("sync").num() == 2;
                if (const Value* own = Own(m, id)) {
                    if (!seen) firstX = own->get("x").num();
                    seen = true;
                    lastX = own->get("x").num();
                }
            }
        }
    }
    peer.send(Value::record({{"cmd", "input"}, {"input", 7}, {"index", id}, {"from", id}}));
    peer.pump(50);
    int failed = 0;
    failed += Check(gotRand, "the host's random pool came (\"rand\")");
    failed += Check(gotStats, "the host keeps this peer's statistics (\"stats\")");
    failed += Check(gotOutfit, "the host passed this peer's outfit on (\"cosmetics\")");
    failed += Check(seen, "this peer's player is in the host's snapshots");
    failed += Check(seen && lastX > firstX + 30, "the right key moved it on the host");
    failed += Check(sawEnemies, "the host's enemies are in its snapshots");
    std::printf("coop_peer: %s\n", failed ? "FAILED" : "all checks hold");
    return failed ? 1 : 0;
}
