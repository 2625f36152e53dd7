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
// A frame above 1 MiB, a second id in one room or a reader that falls far
// behind drops that client.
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
    bool log = false;  // one line per join, leave and host change on stderr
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

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace platform
