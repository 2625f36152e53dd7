/*
 * Keeps users and lobbies in two maps, and HubClient passes the calls of one fixed user on to
 * them. A user's lobby field and that lobby's member list mirror each other, so creating, joining
 * and leaving change both together. Packets go from send into the receiver's inbox and come out
 * through read. Events go through notify, which posts them to the engine for the user last given
 * to client() and queues them for the others.
 */
#include "platform/steam_hub.h"

#include <algorithm>

namespace platform {

namespace {
// Largest packet send takes, 1,048,576 bytes; one of exactly that size still passes.
constexpr size_t kMaxPacket = size_t(1) << 20;
// An inbox holding this many packets refuses more until read takes one out.
constexpr size_t kMaxInbox = 100000;
}  // namespace

// The SteamService of one hub user.
class HubClient final : public SteamService {
public:
    HubClient(SteamHub& hub, SteamId user) : hub_(hub), user_(user) {}

    bool initialised() const override { return true; }
    SteamId userId() const override { return user_; }
    std::string userName() const override { return hub_.name(user_); }
    void runFrame() override {}
    bool createFriendsLobby(int maxMembers) override { return hub_.createLobby(user_, maxMembers) != 0; }
    bool joinLobby(SteamId lobby) override { return hub_.joinLobby(user_, lobby); }
    void leaveLobby() override { hub_.leaveLobby(user_); }
    bool requestLobbyList() override {
        hub_.notify(user_, eng::Value::record({{"event_type", "lobby_list"}}));
        return true;
    }
    SteamId lobbyId() const override { return hub_.lobbyOf(user_); }
    // Outside a lobby lobbyId() is 0, which is no lobby's key, so the lookup gives null and the
    // answer is 0.
    SteamId lobbyOwner() const override {
        const SteamHub::Lobby* l = hub_.lobby(lobbyId());
        return l ? l->owner : 0;
    }
    int lobbyMemberCount() const override {
        const SteamHub::Lobby* l = hub_.lobby(lobbyId());
        return l ? int(l->members.size()) : 0;
    }
    SteamId lobbyMember(int index) const override {
        const SteamHub::Lobby* l = hub_.lobby(lobbyId());
        return l && index >= 0 && size_t(index) < l->members.size() ? l->members[size_t(index)] : 0;
    }
    // Only the owner may write. This goes to the map itself because hub_.lobby() hands out const
    // pointers.
    bool setLobbyData(std::string_view key, std::string_view value) override {
        auto it = hub_.lobbies_.find(lobbyId());
        if (it == hub_.lobbies_.end() || it->second.owner != user_) return false;
        it->second.data[std::string(key)] = std::string(value);
        return true;
    }
    std::string lobbyData(std::string_view key) const override {
        const SteamHub::Lobby* l = hub_.lobby(lobbyId());
        if (!l) return {};
        auto it = l->data.find(key);
        return it == l->data.end() ? std::string() : it->second;
    }
    void setPlayedWith(SteamId user) override { hub_.users_[user_].playedWith.push_back(user); }
    bool sendReliable(SteamId to, std::span<const uint8_t> bytes) override { return hub_.send(user_, to, bytes); }
    bool readPacket(std::vector<uint8_t>& into, SteamId& sender) override {
        SteamHub::Packet p;
        // With no packet waiting, `into` keeps its old bytes and only the sender is cleared.
        if (!hub_.read(user_, p)) {
            sender = 0;
            return false;
        }
        into.assign(p.bytes.begin(), p.bytes.end());
        sender = p.from;
        return true;
    }
    bool openOverlayPage(std::string_view) override { return true; }
    bool setStatInt(std::string_view, int32_t) override { return false; }
    bool setStatFloat(std::string_view, float) override { return false; }
    bool statInt(std::string_view, int32_t&) const override { return false; }
    bool statFloat(std::string_view, float&) const override { return false; }
    bool storeStats() override { return false; }

private:
    SteamHub& hub_;
    SteamId user_;
};

// Ids count up from a fixed start, so adding users in the same order gives the same ids in each
// new hub.
SteamId SteamHub::addUser(std::string name) {
    const SteamId id = nextUser_++;
    users_[id].name = std::move(name);
    return id;
}

// The latest call decides whose events are posted. An earlier client keeps working, but its user's
// events then go to the queue in the hub.
std::unique_ptr<SteamService> SteamHub::client(SteamId user) {
    gameUser_ = user;
    return std::make_unique<HubClient>(*this, user);
}

void SteamHub::notify(SteamId user, eng::Value event) {
    if (user == gameUser_) {
        // A copy rather than a view, because the event is moved away in the next call and its
        // "event_type" is written again there.
        const std::string type = event.get("event_type").str();
        PostSteamEvent(type, std::move(event));
    } else users_[user].events.push_back(std::move(event));
}

std::string SteamHub::name(SteamId user) const {
    auto it = users_.find(user);
    return it == users_.end() ? std::string() : it->second.name;
}

SteamId SteamHub::createLobby(SteamId user, int maxMembers) {
    if (!users_.count(user)) return 0;
    // Leaving first keeps a user in at most one lobby.
    leaveLobby(user);
    const SteamId id = nextLobby_++;
    Lobby& l = lobbies_[id];
    l.owner = user;
    // A limit of 0 or less becomes 1, so that the creator fits.
    l.maxMembers = std::max(1, maxMembers);
    l.members.push_back(user);
    users_[user].lobby = id;
    eng::Value fields = SteamLobbyFields(id);
    fields.set("success", true);
    fields.set("event_type", "lobby_created");
    notify(user, fields);
    return id;
}

bool SteamHub::joinLobby(SteamId user, SteamId lobbyId) {
    auto it = lobbies_.find(lobbyId);
    if (!users_.count(user) || it == lobbies_.end() || int(it->second.members.size()) >= it->second.maxMembers)
        return false;
    // Already a member: no second entry in the list and no new event.
    if (users_[user].lobby == lobbyId) return true;
    // This may erase the user's old lobby, but `it` stays good: it points to a different lobby,
    // and erasing from a map leaves iterators to other entries valid.
    leaveLobby(user);
    it->second.members.push_back(user);
    users_[user].lobby = lobbyId;
    eng::Value fields = SteamLobbyFields(lobbyId);
    fields.set("success", true);
    fields.set("event_type", "lobby_joined");
    notify(user, fields);
    return true;
}

void SteamHub::leaveLobby(SteamId user) {
    auto u = users_.find(user);
    if (u == users_.end() || u->second.lobby == 0) return;
    auto it = lobbies_.find(u->second.lobby);
    u->second.lobby = 0;
    if (it == lobbies_.end()) return;
    Lobby& l = it->second;
    l.members.erase(std::remove(l.members.begin(), l.members.end(), user), l.members.end());
    // The last member out removes the lobby with its data. Otherwise an owner who leaves is
    // followed by the member who joined earliest: with A, B, C and owner A, B takes over.
    if (l.members.empty()) lobbies_.erase(it);
    else if (l.owner == user) l.owner = l.members.front();
}

SteamId SteamHub::lobbyOf(SteamId user) const {
    auto it = users_.find(user);
    return it == users_.end() ? 0 : it->second.lobby;
}

// Null for an unknown id. The pointer holds until the last member leaves and the lobby is erased.
const SteamHub::Lobby* SteamHub::lobby(SteamId id) const {
    auto it = lobbies_.find(id);
    return it == lobbies_.end() ? nullptr : &it->second;
}

// The two users need not share a lobby. The bytes are copied into the inbox, so the span only has
// to last for the call.
bool SteamHub::send(SteamId from, SteamId to, std::span<const uint8_t> bytes) {
    auto it = users_.find(to);
    if (!users_.count(from) || it == users_.end() || bytes.size() > kMaxPacket || it->second.inbox.size() >= kMaxInbox)
        return false;
    it->second.inbox.push_back(Packet{from, std::vector<uint8_t>(bytes.begin(), bytes.end())});
    return true;
}

// False leaves `out` as it was.
bool SteamHub::read(SteamId user, Packet& out) {
    auto it = users_.find(user);
    if (it == users_.end() || it->second.inbox.empty()) return false;
    out = std::move(it->second.inbox.front());
    it->second.inbox.pop_front();
    return true;
}

// Only announces the invitation: the user is in the lobby after a joinLobby call, not before.
void SteamHub::invite(SteamId user, SteamId lobbyId) {
    eng::Value fields = SteamLobbyFields(lobbyId);
    fields.set("event_type", "lobby_join_requested");
    notify(user, fields);
}

}  // namespace platform
