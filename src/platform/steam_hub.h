#pragma once
// A loopback stand-in for Steam, for tests: simulated users signed in to one
// hub, friends-only lobbies with data and an owner, and reliable packets
// delivered in the order they were sent. The game talks to it through the
// SteamService of one user (client()); the other users are driven by the
// test through the hub's own calls. Lobby answers and invitations reach the
// game's user as Steam events in the next frame, as every service's results do.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/steam.h"

namespace platform {

class SteamHub {
public:
    struct Packet {
        SteamId from = 0;
        std::vector<uint8_t> bytes;
    };
    struct Lobby {
        SteamId owner = 0;
        int maxMembers = 0;
        std::vector<SteamId> members;  // joining order
        std::map<std::string, std::string, std::less<>> data;
    };

    // A new signed-in user.
    SteamId addUser(std::string name);
    // The SteamService the game uses as that user. The hub must outlive it.
    std::unique_ptr<SteamService> client(SteamId user);

    // What a user does (the game's client calls these too).
    SteamId createLobby(SteamId user, int maxMembers);
    bool joinLobby(SteamId user, SteamId lobby);
    void leaveLobby(SteamId user);
    SteamId lobbyOf(SteamId user) const;
    const Lobby* lobby(SteamId id) const;
    bool send(SteamId from, SteamId to, std::span<const uint8_t> bytes);
    bool read(SteamId user, Packet& out);
    // An invitation the user accepts in the overlay: the game's client hears
    // "lobby_join_requested".
    void invite(SteamId user, SteamId lobby);
    // Events waiting for a user driven by the test (the game's user gets its
    // events posted instead).
    std::deque<eng::Value>& events(SteamId user) { return users_[user].events; }
    std::string name(SteamId user) const;

private:
    struct User {
        std::string name;
        SteamId lobby = 0;
        std::deque<Packet> inbox;
        std::deque<eng::Value> events;
        std::vector<SteamId> playedWith;
    };
    void notify(SteamId user, eng::Value event);

    std::map<SteamId, User> users_;
    SteamId gameUser_ = 0;
    std::map<SteamId, Lobby> lobbies_;
    SteamId nextUser_ = 76561198000001000ull;
    SteamId nextLobby_ = 109775240000000000ull;
    friend class HubClient;
};

}  // namespace platform
