// The co-op wire: sending (relay frames, Steam packets), cutting the relay
// stream back into messages, and what each message does on arrival.
//
// Everything that arrives is outside input. Host-only messages count only
// from the current host and the relay's own only from the relay: on the
// relay path our relay stamps every message it passes on with "sender" (the
// id the peer joined with, a member of the room its "lobby-info" names),
// and its own messages carry no stamp; on Steam the transport names the
// sender, who must be a member of the lobby. A message is one whole map
// with at most one "sender": bytes after the map or a second "sender" are
// how a stamp would be forged, so both are refused.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <msgpack.hpp>

#include "characters/characters.h"
#include "core/core.h"
#include "engine/world.h"
#include "online/coop_internal.h"
#include "online/online.h"
#include "platform/services.h"
#include "platform/sockets.h"
#include "platform/steam.h"
#include "platform/wire.h"
#include "platform/wire_object.h"
#include "view/view.h"

namespace game {

namespace {

// Reused for every frame sent, so sending allocates once.
std::vector<uint8_t> g_out;

// Counted in bytes. Besides ids it also bounds the names of statistics and the outfit slot values
// that arrive: 64 bytes pass, 65 do not.
constexpr size_t kMaxIdLen = 64;
constexpr size_t kMaxShownText = 300;

// An empty id fails too. That matters because HandlePacket uses an empty sender to mean the relay
// itself.
bool IsId(const eng::Value& v) { return v.isString() && !v.str().empty() && v.str().size() <= kMaxIdLen; }
// Refusing NaN and infinity here lets the handlers subtract, clamp and cast the number without a
// further check.
bool IsNum(const eng::Value& v) { return v.isNumber() && std::isfinite(v.num()); }

bool IsGameState(const std::string& s) {
    return s == "gameWaiting" || s == "gameLobby" || s == "gameRunning" || s == "gamePaused" || s == "gameOver" ||
           s == "gameCompleted";
}

// Read in both directions: an unstamped message must be on this list and a stamped or Steam one
// must not be. A new relay message has to be added here, or it is refused on arrival.
bool IsRelayCmd(const std::string& c) {
    return c == "welcome" || c == "host" || c == "room-ready" || c == "server-info" || c == "pong" ||
           c == "message" || c == "lobby-info";
}
// HandlePacket compares the sender of these with hostId. A message that lets the host overrule a
// guest's game belongs on this list; without it, every member of the room could send it.
bool IsHostOnlyCmd(const std::string& c) {
    return c == "sync" || c == "rand" || c == "game-event" || c == "stats" || c == "hong";
}

// A text shown to the player: plain, one line, bounded.
std::string PlainText(const std::string& s) {
    std::string out;
    // Unsigned matters: with a signed char the bytes from 0x80 up would be negative, fall below
    // 0x20 and turn into spaces, which would blank out non-ASCII text.
    for (unsigned char c : s) {
        if (out.size() >= kMaxShownText) break;
        out.push_back(c < 0x20 || c == 0x7f ? ' ' : char(c));
    }
    return out;
}

// Asks Steam for the list on each call, so a user who has left the lobby stops counting without
// any bookkeeping here.
bool IsLobbyMember(uint64_t user) {
    platform::SteamService& st = platform::Steam();
    const int n = st.lobbyMemberCount();
    for (int i = 0; i < n; ++i)
        if (st.lobbyMember(i) == user) return true;
    return false;
}

}  // namespace

// Whole milliseconds since the first call in this process, so 1500 microseconds gives 2. The
// values mean nothing on another machine. That is why the ping messages carry the asker's own time
// out and back, and the asker does the subtraction.
double NetClockMs() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return std::round(double(duration_cast<microseconds>(steady_clock::now() - start).count()) / 1000.0);
}

// Counts the refusal, keeps it as the last one and logs it; without a network nothing is recorded,
// not even in the log. It returns void so that HandlePacket can refuse and leave in one statement.
void NetRefuse(std::string_view cmd, std::string_view why) {
    if (!NetworkExists()) return;
    Network& n = network();
    ++n.refused;
    // The cmd is the sender's text: bounded before it reaches the log.
    const std::string shown(cmd.substr(0, 32));
    n.lastRefusal = shown + ": " + std::string(why);
    Log("Refused \"" + shown + "\": " + std::string(why));
}

// ---- Sending ----

void Send(const eng::Value& msg, int socket) {
    // A closed server has socket -1, so sending to it ends here quietly.
    if (socket < 0) return;
    g_out.clear();
    if (!platform::wire::AppendFrame(msg, g_out)) return;
    platform::Sockets().send(socket, g_out);
    // The 4 bytes of the length prefix are left out: a frame of 104 bytes adds 100. SendSnapshot
    // counts its relay payload in the same way.
    if (NetworkExists()) network().band += double(g_out.size() - 4);
}

// Steam keeps packet borders, so the message goes out without the length prefix that the relay
// stream needs. Each member gets a copy of its own, whereas the relay is sent one and passes it
// on.
void SteamSend(const eng::Value& msg) {
    g_out.clear();
    platform::wire::Encode(msg, g_out);
    // The same limit that Receive applies, so a larger message would be refused at the other end
    // anyway.
    if (g_out.size() > platform::wire::kMaxFrame) return;
    platform::SteamService& st = platform::Steam();
    const int n = st.lobbyMemberCount();
    for (int i = 0; i < n; ++i) {
        const uint64_t m = st.lobbyMember(i);
        if (IsMe(std::to_string(m))) continue;
        st.sendReliable(m, g_out);
    }
}

// Does nothing while not connected, so callers need no check of their own. SendPing and
// SendInfoRequest go around it because they talk to one given server, which need not be the
// connected one.
void NetSend(const eng::Value& msg) {
    if (!IsConnected()) return;
    if (network().useSteam) SteamSend(msg);
    else Send(msg, NetGetSocket());
}

// The snapshot goes straight from the world into the frame buffer.
static void SendSnapshot() {
    if (!IsConnected()) return;
    Network& n = network();
    g_out.clear();
    // Leaves room for the length, which is known only after encoding. EncodeSyncMessage adds its
    // bytes behind these four; on Steam the buffer starts empty because there is no prefix.
    if (!n.useSteam) g_out.resize(4);
    int records = 0;
    EncodeSyncMessage(g_out, records);
    n.objCount = records;
    if (n.useSteam) {
        platform::SteamService& st = platform::Steam();
        for (int i = 0, c = st.lobbyMemberCount(); i < c; ++i)
            if (const uint64_t m = st.lobbyMember(i); !IsMe(std::to_string(m))) st.sendReliable(m, g_out);
        return;
    }
    const size_t payload = g_out.size() - 4;
    // An oversized snapshot is dropped whole. SendSyncData restarts its countdown all the same, so
    // the next try comes after the usual wait.
    if (payload > platform::wire::kMaxFrame) return;
    // Fills the four reserved bytes: a buffer of 1004 bytes gets the length 1000.
    platform::wire::WriteLength(g_out.data(), uint32_t(payload));
    platform::Sockets().send(NetGetSocket(), g_out);
    n.band += double(payload);
}

void SendJoin(Server& s) {
    Log("SENDING A JOIN!!! ");
    NetSend(eng::Value::record({{"cmd", "join"}, {"clientId", NetworkId(&s)}}));
}

// "from" must be the id under which the transport knows us, since the receiver refuses a mismatch.
// It is also the id by which the receiver finds the player to move.
void SendInput(const std::string& clientId, int code) {
    NetSend(eng::Value::record({{"cmd", "input"}, {"input", code}, {"index", clientId}, {"from", network().ID}}));
}

void SendStats(const std::string& clientId, const eng::Value& stats) {
    NetSend(eng::Value::record({{"cmd", "stats"}, {"clientId", clientId}, {"stats", stats}}));
    NetStatsUpdate();
}

void SendStatsForClient(const std::string& clientId) { SendStats(clientId, NetStatsForClient(clientId)); }

// Goes to this server's own socket and is answered by "pong", which raises received while the test
// runs. sent goes up even if Send drops the message on a closed socket.
void SendPing(Server& s) {
    Network& n = network();
    Send(eng::Value::record({{"cmd", "ping"}, {"t", NetClockMs()}, {"s", double(n.step)}}), s.socket);
    ++s.sent;
    s.lastSent = n.step;
}

// Measures the way to the host and back. The host answers with "hong", which repeats t, s and f;
// that answer goes to everyone, and only the peer named in f uses it.
void SendHing() {
    Network& n = network();
    NetSend(eng::Value::record({{"cmd", "hing"}, {"t", NetClockMs()}, {"s", double(n.step)}, {"f", n.ID}}));
}

// t and s must be the asker's values, passed back unchanged. The host's own clock or step would
// make the differences taken on arrival meaningless.
void SendHong(double t, double s, const std::string& f) {
    NetSend(eng::Value::record({{"cmd", "hong"}, {"t", t}, {"s", s}, {"f", f}}));
}

void SendInfoRequest(Server& s) { Send(eng::Value::record({{"cmd", "server-info"}}), s.socket); }

void SendGameEvent(const std::string& event) { NetSend(eng::Value::record({{"cmd", "game-event"}, {"event", event}})); }

// A guest may send this only with its own id as clientId, or the receiver refuses it. The host may
// send it to guests for anyone.
void SendCosmetics(const std::string& clientId, int index, const eng::Value& outfit) {
    Log("Sending: " + outfit.dump() + " for: " + clientId);
    NetSend(eng::Value::record({{"cmd", "cosmetics"}, {"clientId", clientId}, {"index", index}, {"outfit", outfit}}));
}

void SendSyncRequest() { NetSend(eng::Value::record({{"cmd", "sync-request"}, {"from", network().ID}})); }

void SendSyncData() {
    if (eng::W().sceneName() != "RoomGame") return;
    Network& n = network();
    // Counts calls made in RoomGame. With syncFreq 3, a send sets sync to 3, the next two calls
    // bring it to 2 and 1, and the third reaches 0 and sends again. In other scenes the count
    // stands still.
    if (--n.sync > 0) return;
    SendSnapshot();
    n.sync = n.syncFreq;
}

void SendRandoSync() {
    if (!ConfigExists() || !GameExists()) return;
    NetSend(eng::Value::record({{"cmd", "rand"}, {"rand", config().rando.getData()}, {"state", game().state}}));
}

// ---- Receiving ----

namespace {
// The decoded message's memory, kept for the next one.
msgpack::zone g_zone(256 * 1024);
// The body of the "sync" being handled, read in place rather than as values.
const msgpack::object* g_rawGame = nullptr;
}  // namespace

// Turns one payload into a Value and hands it to HandlePacket. obj and g_rawGame point into memory
// that is released at the end, so a handler must not keep them. The zone and the pointer are
// shared, so this must not be called again from inside a handler.
static void DecodeAndHandle(std::span<const uint8_t> payload, NetSource src, const char* failure) {
    msgpack::object obj;
    std::string err;
    eng::Value msg = eng::Value::record();
    size_t used = 0;
    bool ok = platform::wire::Unpack(payload, g_zone, obj, err, &used);
    if (ok && obj.type != msgpack::type::MAP) {
        ok = false;
        err = "not a map";
    }
    // Kept apart from ok: a refusal has already been recorded by NetRefuse, while a failed decode
    // is logged below with the caller's text.
    bool refused = false;
    if (ok && used != payload.size()) {
        NetRefuse("frame", "bytes after the map");
        refused = true;
    }
    if (ok && !refused) {
        // Read from the raw map before anything is converted, because it decides whether "game" is
        // converted at all.
        const std::string_view cmd = platform::wire::Text(platform::wire::Field(obj, "cmd"));
        const bool isSync = cmd == "sync";
        // Counted on the raw map, where repeated keys can still be seen, before the fields are
        // stored by name.
        int senders = 0;
        for (uint32_t i = 0; i < obj.via.map.size; ++i) {
            const msgpack::object_kv& kv = obj.via.map.ptr[i];
            if (kv.key.type == msgpack::type::STR && std::string_view(kv.key.via.str.ptr, kv.key.via.str.size) == "sender")
                ++senders;
        }
        if (senders > 1) {
            NetRefuse(cmd, "more than one \"sender\"");
            refused = true;
        }
        for (uint32_t i = 0; ok && !refused && i < obj.via.map.size; ++i) {
            const msgpack::object_kv& kv = obj.via.map.ptr[i];
            if (kv.key.type != msgpack::type::STR) {
                ok = false;
                err = "a key is not a text";
                break;
            }
            const std::string_view key(kv.key.via.str.ptr, kv.key.via.str.size);
            if (isSync && key == "game") {
                g_rawGame = &kv.val;
                // An empty record keeps the "is it a record" check in HandlePacket working without
                // converting the large body. Anything but a map becomes an undefined value, so
                // that check refuses it.
                msg.set(key, kv.val.type == msgpack::type::MAP ? eng::Value::record() : eng::Value());
                continue;
            }
            eng::Value v;
            ok = platform::wire::ToValue(kv.val, v, err);
            msg.set(key, std::move(v));
        }
    }
    if (!ok) {
        Log(std::string(failure) + err);
    } else if (!refused) {
        // A handler that throws loses only its own message. Catching here also lets the cleanup
        // below run, and the next message in the stream is still handled.
        try {
            HandlePacket(msg, src);
        } catch (const std::exception& e) {
            Log(std::string(failure) + e.what());
        }
    }
    // Both are reset together and only after handling: a pointer left behind would refer to memory
    // the zone has given up.
    g_rawGame = nullptr;
    g_zone.clear();
}

void NetParse(std::span<const uint8_t> bytes, int socket) {
    Network& n = network();
    // The stream has no message borders, so one call may complete several messages or none.
    // halfpack keeps an unfinished frame until the next call.
    const bool ok = n.halfpack.feed(bytes, [&](std::span<const uint8_t> payload) {
        DecodeAndHandle(payload, NetSource{socket, 0}, "an error occured while parsing the packet: ");
    });
    if (ok) return;
    // A length past the limit: nothing after it can be trusted.
    NetRefuse("frame", "above 1 MiB, the connection is dropped");
    if (Server* s = ServerBySocket(socket)) {
        // Asked before the socket and the flags change, so that those changes cannot affect the
        // answer.
        const bool current = NetGetServer() == s;
        platform::Sockets().close(s->socket);
        s->socket = -1;
        s->isOnline = s->isConnected = false;
        if (current) ServerDisconnect(*s, true);
    }
}

// Socket -1 is what makes HandlePacket take the Steam path and use the user id that the transport
// gave.
void Receive(uint64_t sender, std::span<const uint8_t> packet) {
    if (packet.size() > platform::wire::kMaxFrame) {
        NetRefuse("packet", "above 1 MiB");
        return;
    }
    DecodeAndHandle(packet, NetSource{-1, sender}, "Error: ");
}

// Works in a fixed order: who sent it, whether that sender may send this cmd, whether the fields
// are well formed, and only then the effect. A new cmd should check its fields before it changes
// anything, as a refusal simply returns and undoes nothing.
void HandlePacket(const eng::Value& msg, NetSource src) {
    Network& n = network();
    if (!msg.isRecord()) return NetRefuse("?", "not a map");
    const std::string cmd = msg.get("cmd").str();
    Server* server = src.socket >= 0 ? ServerBySocket(src.socket) : nullptr;
    // Set before all checks, so even a message that is then refused shows that the server is still
    // sending.
    if (server) server->lastReceived = n.step;

    // Who sent it, as far as the transport can tell.
    std::string sender;
    const bool viaRelay = src.socket >= 0;
    if (viaRelay) {
        const eng::Value& stamp = msg.get("sender");
        // An unstamped message that passes leaves sender empty, which from here on means the
        // relay.
        if (stamp.isUndefined()) {
            if (!IsRelayCmd(cmd)) return NetRefuse(cmd, "a peer message without the relay's stamp");
        } else {
            if (IsRelayCmd(cmd)) return NetRefuse(cmd, "a relay message sent by a peer");
            if (!IsId(stamp)) return NetRefuse(cmd, "a bad sender stamp");
            sender = stamp.str();
            // roomMembers is filled by "lobby-info", so a peer's messages are refused until a list
            // with its id has arrived.
            if (std::find(n.roomMembers.begin(), n.roomMembers.end(), sender) == n.roomMembers.end())
                return NetRefuse(cmd, "the sender is not in the room");
        }
    } else {
        if (IsRelayCmd(cmd)) return NetRefuse(cmd, "a relay message over Steam");
        if (!IsLobbyMember(src.steamUser)) return NetRefuse(cmd, "the sender is not in the lobby");
        sender = std::to_string(src.steamUser);
    }
    // The relay's own messages skip both checks: none of them is host-only, and there is no peer
    // id to compare with "from".
    if (!sender.empty()) {
        if (IsHostOnlyCmd(cmd) && sender != n.hostId) return NetRefuse(cmd, "only the host sends it");
        // "from" may be missing, but if present it must name the real sender. The branches below
        // can then use it as the sender's id.
        const eng::Value& from = msg.get("from");
        if (!from.isUndefined() && (!IsId(from) || from.str() != sender))
            return NetRefuse(cmd, "\"from\" is not the sender");
    }

    if (cmd == "input") {
        const int code = msg.get("input").integer(-1);
        // Accepts the whole numbers 1 to 4 and 6 to 9. 5 is refused, and so is 2.5, because the
        // integer read from it differs from the number itself.
        const bool good = IsNum(msg.get("input")) && code == msg.get("input").num() &&
                          ((code >= 1 && code <= 4) || (code >= 6 && code <= 9));
        if (!good) return NetRefuse(cmd, "not an input code");
        const std::string& from = msg.get("from").str();
        if (!IsNotMe(from)) return;
        eng::W().each<Player>([&](Player& p) {
            if (p.clientId == from) PlayerAddInput(p, code);
        });
    } else if (cmd == "stats") {
        if (n.isHost) return;
        if (!IsId(msg.get("clientId"))) return NetRefuse(cmd, "bad clientId");
        const eng::Value& st = msg.get("stats");
        if (!st.isRecord() || st.size() > 64) return NetRefuse(cmd, "stats is not a small record");
        // The whole record is checked before StatsSync sees it, so one bad entry cannot leave the
        // statistics half updated.
        for (const auto& [k, v] : st.rec())
            if (k.size() > kMaxIdLen || !IsNum(v)) return NetRefuse(cmd, "a statistic is not a number");
        StatsSync(msg.get("clientId").str(), st);
    } else if (cmd == "ping" || cmd == "hing" || cmd == "hong" || cmd == "pong") {
        if (!IsNum(msg.get("t")) || !IsNum(msg.get("s"))) return NetRefuse(cmd, "t and s are not numbers");
        const double t = msg.get("t").num(), s = msg.get("s").num();
        if (cmd == "pong") {
            // The relay echoes a ping of the connection test: one answer and
            // its round trip.
            if (server && server->isTesting) {
                // A pong that comes after the test has ended is not counted. One sent at 2000 and
                // received at 2035 adds 35 to sum, so sum divided by received is the mean round
                // trip.
                ++server->received;
                server->sum += std::max(0.0, NetClockMs() - t);
            }
        } else if (cmd == "hing") {
            if (!IsId(msg.get("f"))) return NetRefuse(cmd, "bad f");
            if (n.isHost) SendHong(t, s, msg.get("f").str());
        } else if (cmd == "hong") {
            if (!IsId(msg.get("f"))) return NetRefuse(cmd, "bad f");
            // The host's answer reaches every guest; those who did not ask drop it here.
            if (!IsMe(msg.get("f").str())) return;
            n.ping = NetClockMs() - t;
            // Steps passed since we asked: s of 600 answered at step 630 gives 30. The clamp turns
            // a negative difference into 0 and keeps the value small enough for the cast to int.
            n.stepDelay = int(std::clamp(double(n.step) - s, 0.0, 600.0));
        }
    } else if (cmd == "server-info") {
        // The answer is stored with the server whose socket it came in on; if no server owns that
        // socket, there is nowhere to put it.
        if (!server) return;
        const eng::Value& lobbies = msg.get("lobbies");
        if (!lobbies.isArray() || lobbies.size() > 1000 || !IsNum(msg.get("count")))
            return NetRefuse(cmd, "lobbies or count of the wrong kind");
        Log("Got server info!");
        server->info.lobbies = lobbies;
        server->info.count = msg.get("count").num();
        Log("Server info: " + eng::Value::record({{"count", server->info.count}, {"lobbies", lobbies.size()}}).dump());
    } else if (cmd == "game-event") {
        if (n.isHost) return;
        const std::string& ev = msg.get("event").str();
        if (!(ev == "gameRunning" || ev == "gamePaused" || ev == "gameOver" || ev == "gameRestart"))
            return NetRefuse(cmd, "not a game event");
        NetGameEvent(ev);
    } else if (cmd == "cosmetics") {
        if (!IsId(msg.get("clientId")) || !msg.get("outfit").isRecord()) return NetRefuse(cmd, "bad fields");
        // Built anew from the four known slots, so other keys in the message go no further. A slot
        // that is not a text or is too long is left out, and the rest of the outfit still counts.
        eng::Value outfit = eng::Value::record();
        for (const char* slot : {"slotHead", "slotGlasses", "slotNeck", "slotPants"}) {
            const eng::Value& v = msg.get("outfit").get(slot);
            if (v.isString() && v.str().size() <= kMaxIdLen) outfit.set(slot, v.str());
        }
        const std::string& id = msg.get("clientId").str();
        // A client dresses only itself; the host resends everyone's.
        if (!n.isHost && sender != n.hostId && id != sender) return NetRefuse(cmd, "an outfit for someone else");
        if (n.isHost && id != sender) return NetRefuse(cmd, "an outfit for someone else");
        NetSetOutfit(id, outfit);
        n.timer[8] = 30;
        // Only the host sends anything on. A guest just stores what it gets, so the host's resend
        // does not set off another round.
        if (n.isHost) {
            NetSendOutfits();
            NetSendStats();
            NetStatsUpdate();
        }
    } else if (cmd == "outfits") {
        if (n.isHost) NetSendOutfits();
    } else if (cmd == "sync-request") {
        if (!n.isHost) return;
        if (!IsId(msg.get("from"))) return NetRefuse(cmd, "bad from");
        NetOnSyncRequest(msg.get("from").str());
    } else if (cmd == "sync") {
        if (!msg.get("game").isRecord()) return NetRefuse(cmd, "game is not a record");
        // The raw body is there when the message came through DecodeAndHandle. A message given to
        // HandlePacket directly carries its body as a Value and takes the other way.
        if (g_rawGame) SyncGameObject(*g_rawGame);
        else SyncGame(msg.get("game"));
    } else if (cmd == "rand") {
        const eng::Value& r = msg.get("rand");
        const eng::Value& pool = r.get("pool");
        if (!r.isRecord() || !pool.isArray() || pool.size() == 0 || pool.size() > 64 || !IsNum(r.get("index")) ||
            !IsNum(r.get("seed")) || !IsGameState(msg.get("state").str()))
            return NetRefuse(cmd, "bad pool, index, seed or state");
        // 0 passes and 1 does not. The whole pool is checked before the state or the generator is
        // touched.
        for (const eng::Value& v : pool.arr())
            if (!IsNum(v) || v.num() < 0 || v.num() >= 1) return NetRefuse(cmd, "a pool value outside [0, 1)");
        if (n.isHost) return;
        GameSetState(msg.get("state").str());
        Log("RANDO: " + r.dump());
        if (ConfigExists()) config().rando.sync(r);
    } else if (cmd == "bye") {
        if (!IsId(msg.get("from"))) return NetRefuse(cmd, "bad from");
        NetOnBye(msg.get("from").str());
    } else if (cmd == "welcome") {
        if (!IsId(msg.get("hostId"))) return NetRefuse(cmd, "bad hostId");
        Log("WELCOME AND SET HOST!");
        NetSetHost(msg.get("hostId").str());
        // Runs once the host is set, unlike "host" below, which changes the host without starting
        // the game again.
        GameStart(GameModsForMode(NetGetGameMode()));
    } else if (cmd == "host") {
        if (!IsId(msg.get("hostId"))) return NetRefuse(cmd, "bad hostId");
        Log("NEW HOST ID: " + msg.get("hostId").str());
        NetSetHost(msg.get("hostId").str());
    } else if (cmd == "room-ready") {
        NetOnRoomReady();
    } else if (cmd == "message") {
        if (!msg.get("msg").isString()) return NetRefuse(cmd, "msg is not a text");
        const std::string text = PlainText(msg.get("msg").str());
        Log("Relay message: " + text);
        InfoBarShow(text, 300);
    } else if (cmd == "lobby-info") {
        const eng::Value& members = msg.get("members");
        // Without "members" the known list stays as it is.
        if (!members.isUndefined()) {
            if (!members.isArray() || members.size() > 64) return NetRefuse(cmd, "members is not a short list");
            for (const eng::Value& m : members.arr())
                if (!IsId(m)) return NetRefuse(cmd, "a member is not an id");
            // Cleared only after every entry has passed, so a bad list leaves the old one in
            // force. An empty list is valid and shuts out all peer messages until the next one.
            n.roomMembers.clear();
            for (const eng::Value& m : members.arr()) n.roomMembers.push_back(m.str());
        }
        Log("Lobby info: " + ValueText(msg.get("count").isNumber() ? msg.get("count") : eng::Value(0)));
    }
    // "spawn", "game-info", "host-msg" and unknown cmds: only the receipt time.
}

}  // namespace game
