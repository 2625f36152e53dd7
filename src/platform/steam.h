#pragma once
// The Steam client: friends-only lobbies and their data, reliable
// peer-to-peer packets, overlay links and user statistics.
//
// Lobby answers and invitations are Steam async events with an
// "event_type": "lobby_created" and "lobby_joined" (with "success" and the
// lobby's id), "lobby_list", and "lobby_join_requested" when the player
// accepts an invitation in the overlay. A 64-bit id does not fit a number
// value, so events carry it as "lobby_id_high" and "lobby_id_low" (32 bits
// each). Packets are not events: the game polls them once a frame.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace platform {

using SteamId = uint64_t;

inline uint32_t SteamIdHigh(SteamId id) { return uint32_t(id >> 32); }
inline uint32_t SteamIdLow(SteamId id) { return uint32_t(id & 0xFFFFFFFFu); }
inline SteamId SteamIdFrom(uint32_t high, uint32_t low) { return (SteamId(high) << 32) | low; }
// The id an event carries in "<prefix>_high" and "<prefix>_low"; 0 when missing.
SteamId SteamIdOf(const eng::Value& data, std::string_view prefix = "lobby_id");

// Queues a Steam event: `fields` (a record, or undefined) plus "event_type".
void PostSteamEvent(std::string_view eventType, eng::Value fields = {});
// The fields of an event about a lobby: "lobby_id_high", "lobby_id_low".
eng::Value SteamLobbyFields(SteamId lobby);

// One leaderboard row as the client downloads it.
struct LeaderboardRow {
    int rank = 0;
    std::string name;
    int points = 0;
    SteamId user = 0;
};

class SteamService {
public:
    virtual ~SteamService() = default;

    // The client runs and the game is signed in through it.
    virtual bool initialised() const = 0;
    // The signed-in user: 0 and "" when the client does not run.
    virtual SteamId userId() const = 0;
    virtual std::string userName() const = 0;
    // The client's per-frame work (callbacks become events here).
    virtual void runFrame() = 0;

    // Lobbies. False when the request could not be made.
    virtual bool createFriendsLobby(int maxMembers) = 0;
    virtual bool joinLobby(SteamId lobby) = 0;
    virtual void leaveLobby() = 0;
    virtual bool requestLobbyList() = 0;
    // The lobby this user is in: 0, no owner and no members when none.
    virtual SteamId lobbyId() const = 0;
    virtual SteamId lobbyOwner() const = 0;
    virtual int lobbyMemberCount() const = 0;
    virtual SteamId lobbyMember(int index) const = 0;
    virtual bool setLobbyData(std::string_view key, std::string_view value) = 0;
    virtual std::string lobbyData(std::string_view key) const = 0;
    // Records that this user played with `user` (the overlay's recent players).
    virtual void setPlayedWith(SteamId user) = 0;

    // Reliable packets, one message each.
    virtual bool sendReliable(SteamId to, std::span<const uint8_t> bytes) = 0;
    // Takes the next waiting packet into `into` (its capacity is reused);
    // false when none waits.
    virtual bool readPacket(std::vector<uint8_t>& into, SteamId& sender) = 0;

    // Opens a web page in the overlay's browser.
    virtual bool openOverlayPage(std::string_view url) = 0;

    // User statistics: set locally, then stored to the server in one go.
    virtual bool setStatInt(std::string_view name, int32_t value) = 0;
    virtual bool setStatFloat(std::string_view name, float value) = 0;
    virtual bool statInt(std::string_view name, int32_t& value) const = 0;
    virtual bool statFloat(std::string_view name, float& value) const = 0;
    virtual bool storeStats() = 0;

    // The leaderboard's downloaded rows, in board order; none by default.
    virtual std::vector<LeaderboardRow> leaderboardRows(std::string_view board) const {
        (void)board;
        return {};
    }
    // Uploads the folder `contentFolder` (a full path) with its preview image
    // as Workshop item `itemId` (0: a new item). The item's id, or 0 when the
    // upload failed; without a client, always 0.
    virtual uint64_t workshopSubmit(uint64_t itemId, std::string_view contentFolder, std::string_view previewFile) {
        (void)itemId, (void)contentFolder, (void)previewFile;
        return 0;
    }
};

// The client is not running: nothing is signed in, every request fails,
// no packet ever waits and no event comes.
class OfflineSteam final : public SteamService {
public:
    bool initialised() const override { return false; }
    SteamId userId() const override { return 0; }
    std::string userName() const override { return {}; }
    void runFrame() override {}
    bool createFriendsLobby(int) override { return false; }
    bool joinLobby(SteamId) override { return false; }
    void leaveLobby() override {}
    bool requestLobbyList() override { return false; }
    SteamId lobbyId() const override { return 0; }
    SteamId lobbyOwner() const override { return 0; }
    int lobbyMemberCount() const override { return 0; }
    SteamId lobbyMember(int) const override { return 0; }
    bool setLobbyData(std::string_view, std::string_view) override { return false; }
    std::string lobbyData(std::string_view) const override { return {}; }
    void setPlayedWith(SteamId) override {}
    bool sendReliable(SteamId, std::span<const uint8_t>) override { return false; }
    bool readPacket(std::vector<uint8_t>&, SteamId& sender) override {
        sender = 0;
        return false;
    }
    bool openOverlayPage(std::string_view) override { return false; }
    bool setStatInt(std::string_view, int32_t) override { return false; }
    bool setStatFloat(std::string_view, float) override { return false; }
    bool statInt(std::string_view, int32_t&) const override { return false; }
    bool statFloat(std::string_view, float&) const override { return false; }
    bool storeStats() override { return false; }
};

}  // namespace platform
