#pragma once
// The co-op relay server (the `coop-relay` executable, and in-process in
// tests): TCP, one poll loop, rooms of peers.
//
// What it does with each message (the co-op wire format):
// - "server-info" -> "server-info" {lobbies: [{room, count}], count: clients}
// - "ping" {t, s} -> "pong" {t, s}
// - "join" {clientId, room?} -> "welcome" {hostId} and "room-ready" to the
//   joiner, "lobby-info" {room, count} to the room. The first joiner of a
//   room hosts; when the host leaves, the earliest joiner left hosts and the
//   room hears "host" {hostId}.
// - a peer message of a joined client ("input", "sync", ...) goes to every
//   other member of its room, stamped with "sender": the id the client
//   joined with. The stamp is always the relay's own: a peer cannot choose
//   it, and the relay's own messages never carry one.
// - "lobby-info" also names the room's members in joining order
//   ("members"), so a game can tell a stamp of its room from any other.
//
// What it refuses (the frame is dropped and counted, the client stays): a
// frame that is not exactly one MessagePack map (bytes after the map would
// land before the stamp and could be read as another "sender"); a peer
// message whose stamped frame would pass the frame limit; frames past a
// peer's budget for the current second.
// What drops a client: a length field above 1 MiB, a second id in one
// room, a peer past its budget two seconds running, a reader that falls far
// behind, no join within the join timeout, a frame left incomplete past the
// stall timeout, and, when the relay's buffers in all pass their bound, the
// client holding the most. A connection past the per-address cap or
// --max-clients is closed as it comes. Out of file descriptors, the relay
// stops taking connections for a moment instead of spinning.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct RelayOptions {
    std::string bind = "127.0.0.1";
    int port = 1338;  // 0: an ephemeral port (see RelayServer::port)
    int maxClients = 4096;
    int maxRoom = 16;
    int maxPerAddress = 64;                       // connections from one address
    // A peer's budget a second (0: none). Frames past it are dropped; a peer
    // past it two seconds running is dropped, never the readers it floods.
    int peerMessages = 600;
    size_t peerBytes = size_t(4) << 20;
    int budgetMs = 1000;                          // the budget's "second" (shorter in tests)
    int joinTimeoutMs = 10000;                    // connected, not joined: closed
    int stallTimeoutMs = 10000;                   // a frame incomplete this long: closed
    size_t maxBuffered = size_t(256) << 20;       // all connections' buffers together
    int acceptPauseMs = 250;                      // listening paused this long when out of descriptors
    bool log = false;  // one line per join, leave, host change and drop on stderr
};

// What the relay refused and dropped since it started.
struct RelayCounts {
    uint64_t notOneMap = 0;      // frames that were not exactly one map
    uint64_t oversize = 0;       // peer messages too large once stamped
    uint64_t overBudget = 0;     // frames past a peer's budget
    uint64_t budgetDrops = 0;    // peers dropped for it
    uint64_t slowReaders = 0;    // readers too far behind
    uint64_t joinTimeouts = 0;   // connections that never joined
    uint64_t stalls = 0;         // connections whose frame stayed incomplete
    uint64_t perAddress = 0;     // connections refused past the per-address cap
    uint64_t memoryDrops = 0;    // connections dropped to bound the buffers
    uint64_t acceptPauses = 0;   // times it ran out of descriptors
};

// The relay's room when "join" names none.
inline constexpr const char* kRelayDefaultRoom = "lobby";

class RelayServer {
public:
    explicit RelayServer(RelayOptions options = {});
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    // Binds and listens. False with the reason when the address cannot be had.
    bool start(std::string& error);
    int port() const;
    // One round of the loop: waits up to `timeoutMs` for activity, then
    // accepts, reads, routes and writes what it can.
    void step(int timeoutMs);

    size_t clientCount() const;
    size_t roomCount() const;
    // The host of a room ("" when the room does not exist), and its members
    // in joining order.
    std::string hostOf(const std::string& room) const;
    std::vector<std::string> membersOf(const std::string& room) const;
    uint64_t framesIn() const;
    uint64_t framesOut() const;
    const RelayCounts& counts() const;
    // Bytes held in connection buffers (read tails and write queues).
    size_t buffered() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace platform
