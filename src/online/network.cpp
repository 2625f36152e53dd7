// The co-op session: servers, the connection test, joining, failure, the
// networking and Steam events, the idle check and the frame events.
#include "online/network.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/core.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "localisation/localisation.h"
#include "online/ad_requests.h"
#include "online/coop_internal.h"
#include "online/online.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sockets.h"
#include "platform/steam.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

namespace {
Network* g_network = nullptr;
// Last of the overlay draws: an advertisement covers the HUD and the menus.
constexpr double kOverlayFront = -1e12;
}  // namespace

// ---- Servers ----

void ServerListSetup() {
    // The list is rebuilt from nothing, so pointers and indexes into the old one are void
    // afterwards. Nothing here resets the current server index.
    Network& n = network();
    n.servers.clear();
    std::string host = platform::ServiceSettings().relayHost;
    // With no relay host in the settings, the relay is looked for on this machine.
    if (host.empty()) host = "127.0.0.1";
    n.servers.emplace_back("local", host, platform::ServiceSettings().relayPort);
    // Port 0 is what the rest of the session tests to tell a Steam lobby from a relay, so a relay
    // needs a nonzero port.
    n.servers.emplace_back("steam", "", 0);
}

// The pointer leads into the servers vector and holds only while that vector is not rebuilt. An
// unknown id, or no session, gives null.
Server* ServerById(std::string_view id) {
    if (!NetworkExists()) return nullptr;
    for (Server& s : network().servers)
        if (s.ID == id) return &s;
    return nullptr;
}

// Negative sockets are turned away first because each closed server holds -1: without that test,
// -1 would match the first closed server instead of none.
Server* ServerBySocket(int socket) {
    if (!NetworkExists() || socket < 0) return nullptr;
    for (Server& s : network().servers)
        if (s.socket == socket) return &s;
    return nullptr;
}

// The range check covers both -1 (no current server) and an index left over from a longer list, so
// callers need only test for null.
Server* NetGetServer() {
    if (!NetworkExists()) return nullptr;
    Network& n = network();
    return n.server >= 0 && size_t(n.server) < n.servers.size() ? &n.servers[size_t(n.server)] : nullptr;
}

int NetGetSocket() {
    Server* s = NetGetServer();
    return s ? s->socket : -1;
}

bool IsConnected() {
    Server* s = NetGetServer();
    return s && s->isConnected;
}
bool IsOnlineGame() { return IsConnected(); }

// True as soon as the Steam entry is the current server, which is before the lobby itself exists;
// lobbyReady tells when it does.
bool IsInSteamLobby() {
    Server* s = NetGetServer();
    return s && s->port == 0;
}

// canBePaused is set from the port at construction, so this holds only in a Steam lobby, and there
// only for the host.
bool NetGameCanBePaused() {
    Server* s = NetGetServer();
    return s && s->canBePaused && IsHost();
}

// Pointer subtraction gives the index, so s must be an element of the servers vector itself; a
// copy would give a meaningless number.
static int IndexOf(const Server& s) { return int(&s - network().servers.data()); }

// Gives up on a connection attempt and tells the player. Clearing isOnline and setting isFailed
// makes timer 11 pass this server by, and a socket of -1 keeps late events for the old socket from
// finding it.
void ServerFail(Server& s) {
    PopQuickInfo(_s("net_label_network_error"), _s("net_unable_connect"));
    if (s.socket >= 0) platform::Sockets().close(s.socket);
    s.isOnline = s.isConnected = s.isTesting = false;
    s.isFailed = true;
    s.socket = -1;
}

static bool SteamUp() { return platform::Steam().initialised(); }

// Makes the server the current one. A relay gets here after passing the ping test, a Steam entry
// straight from ServerStartTest. For Steam this only asks for a lobby: lobbyReady stays false
// until the "lobby_created" event arrives, and the run starts there.
void ServerJoin(Server& s) {
    Network& n = network();
    Log("Joining a server!");
    Log("-> " + s.ID + " (" + s.ip + ") with average ping: " + ValueText(s.ping));
    n.ID = NetworkId(&s);
    n.server = IndexOf(s);
    n.firstSync = true;
    n.lobbyReady = false;
    s.isTesting = false;
    s.isConnected = true;
    if (s.port == 0) SteamLobbyCreate();
    SendJoin(s);
}

// The guest's way into a lobby that already exists: unlike ServerJoin it creates no lobby and
// sends no join message. The "lobby_joined" handler sets lobbyReady and the host afterwards.
void SteamServerJoin(Server& s) {
    Network& n = network();
    s.isTesting = false;
    s.isConnected = true;
    n.server = IndexOf(s);
    n.useSteam = true;
    n.firstSync = true;
    n.ID = NetworkId(&s);
}

// Resets the counters and begins the connection test. A relay is pinged now and judged later by
// timer 11 through ServerContinueTest; a Steam entry has nothing to ping, so it joins or fails at
// once.
void ServerStartTest(Server& s) {
    Network& n = network();
    s.isOnline = true;
    s.isTesting = true;
    s.isFailed = false;
    s.received = s.sent = 0;
    s.sum = 0;
    s.lastSent = -1;
    // Silence is counted from the start of the test. Left at -1, at step 1000 ServerCheck would
    // see 1001 idle frames, over its limit of 300, and disconnect.
    s.lastReceived = n.step;
    if (s.port == 0) {
        s.isFailed = !SteamUp();
        if (s.isFailed) ServerFail(s);
        else ServerJoin(s);
        return;
    }
    n.timer[11] = 10;
    SendPing(s);
}

// Returns true while the test still wants pings. Once five are sent, the next call gives the
// verdict, a join or a failure, and returns false; with no test running it just returns false.
bool ServerContinueTest(Server& s) {
    if (s.isTesting && s.sent < 5) return true;
    if (s.isTesting) {
        s.isTesting = false;
        // At least three of the five pings must be answered: 2 fails, 3 passes. This also keeps
        // the division below away from zero; three answers with a sum of 120 give a ping of 40.
        if (s.received < 2.5) {
            s.isOnline = false;
            s.isFailed = true;
            // Said: the player saw "Connecting..." and would hear nothing more.
            PopQuickInfo(_s("net_label_network_error"), _s("net_unable_connect"));
            if (s.socket >= 0) platform::Sockets().close(s.socket);
            s.socket = -1;
        } else {
            s.ping = s.sum / s.received;
            ServerJoin(s);
        }
    }
    return false;
}

// A socket that is already open is kept rather than connected again. For Steam there is no socket,
// and being online means only that Steam is up.
void ServerOpen(Server& s) {
    if (s.port == 0) {
        s.isOnline = SteamUp();
        s.isFailed = !s.isOnline;
        return;
    }
    if (s.socket < 0) s.socket = platform::Sockets().connect(s.ip, s.port);
    s.isOnline = s.socket >= 0;
}

void ServerConnect(Server& s) {
    Network& n = network();
    // With no current server IsConnected is false, so the frame events send nothing until
    // ServerJoin sets the index again.
    n.server = -1;
    n.pingDelay = 0;
    n.useSteam = n.lobbyReady = n.isHost = false;
    // Bytes left from an earlier stream would otherwise be put in front of the new one and spoil
    // its first message.
    n.halfpack.clear();
    n.roomMembers.clear();
    if (s.port == 0 && SteamUp()) n.steamId = platform::Steam().userId();
    n.ID = NetworkId(&s);
    ServerOpen(s);
    ServerStartTest(s);
}

// Drops the session and returns to the main room, unless the game is already there. With tell
// false, as on an idle timeout, the player gets no message.
void ServerDisconnect(Server& s, bool tell) {
    Network& n = network();
    s.isOnline = s.isConnected = false;
    if (s.socket >= 0) platform::Sockets().close(s.socket);
    s.socket = -1;
    n.server = -1;
    n.isHost = false;
    n.roomMembers.clear();
    if (tell) PopQuickInfo(_s("net_label_network_error"), _s("net_disconnected"));
    if (eng::W().sceneName() != "RoomMain") RoomTransition("RoomMain", 0, true, false);
}

void ServerCheck(Server& s, int64_t step) {
    if (s.port == 0) return;
    // Both figures are in frames. Up to 60 idle frames pass quietly, from 61 to 300 each check
    // sends a ping to draw an answer, and at 301 the server is dropped. Steam entries are not
    // checked.
    s.idleFor = step - s.lastReceived;
    if (s.idleFor > 300) ServerDisconnect(s, false);
    else if (s.idleFor > 60) SendPing(s);
}

// A networking event: the socket's connect, data and close.
void NetworkEvent(const eng::Value& ev) {
    Server* s = ServerBySocket(ev.get("id").integer(-1));
    if (!s) return;
    switch (ev.get("type").integer()) {
        case int(platform::NetEvent::Data): {
            const std::string& b = ev.get("buffer").str();
            NetParse(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b.data()), b.size()), s->socket);
            break;
        }
        case int(platform::NetEvent::ConnectResult):
            if (!ev.get("succeeded").truthy()) {
                ServerFail(*s);
                break;
            }
            [[fallthrough]];
        case int(platform::NetEvent::Connected):
            // The socket is up but the server is not joined yet: isConnected stays false until the
            // ping test started here has passed. That test starts from zero, whatever
            // ServerConnect's own start had counted.
            s->isOnline = true;
            s->isConnected = false;
            SendInfoRequest(*s);
            ServerStartTest(*s);
            Log("Connected: " + s->ip + ":" + std::to_string(s->port));
            break;
        case int(platform::NetEvent::Disconnected): {
            // Read before the flags are cleared below, since afterwards it would always be false.
            // The socket is also set to -1 first, so ServerDisconnect does not close it a second
            // time.
            const bool wasCurrent = NetGetServer() == s && s->isConnected;
            s->info = ServerInfo{};
            s->isOnline = s->isConnected = false;
            s->socket = -1;
            Log("Disconnected: " + s->ip + ":" + std::to_string(s->port));
            // A lost relay leaves a run that cannot go on: say so and leave
            // cleanly rather than keep a stale current server.
            if (wasCurrent) ServerDisconnect(*s, true);
            break;
        }
        default: break;
    }
}

// ---- Steam ----

void SteamLobbyCreate() {
    network().useSteam = true;
    platform::Steam().createFriendsLobby(10);
}

void SteamLobbyLeave() { platform::Steam().leaveLobby(); }

void SteamLobbyUpdate() {
    Network& n = network();
    // Before the lobby is ready there is no owner or member count to read, and the stored values
    // stay as they are.
    if (!SteamUp() || !n.lobbyReady) return;
    n.hostId = std::to_string(platform::Steam().lobbyOwner());
    n.clientCount = platform::Steam().lobbyMemberCount();
}

bool IsOnSteam() { return SteamUp() && ReleaseIs(10); }

void Snack(const std::string& text) { InfoBarShow(text, 120); }

static void StartOnlineRun() { GameStart(GameModsForMode(NetGetGameMode())); }

void SteamNetworkEvent(const eng::Value& ev) {
    Network& n = network();
    const std::string type = ev.get("event_type").str();
    Log("STEAM EVENT: " + type);
    platform::SteamService& st = platform::Steam();
    if (type == "lobby_list") {
        Snack(_s("net_lobby_list_requested"));
    } else if (type == "lobby_join_requested") {
        Snack(_s("net_lobby_join_requested"));
        if (SteamUp()) n.steamId = st.userId();
        st.joinLobby(platform::SteamIdOf(ev));
    } else if (type == "lobby_created") {
        // The "success" field is optional: an event without it counts as a success, and only one
        // that is present and false is a failure.
        if (!ev.get("success").isUndefined() && !ev.get("success").truthy()) {
            if (Server* s = ServerById("steam")) ServerFail(*s);
            return;
        }
        st.setLobbyData("game", _s("game_title"));
        st.setLobbyData("title", "Roruravi dado zav");
        n.isHost = true;
        n.lobbyReady = true;
        n.hostId = std::to_string(st.lobbyOwner());
        StartOnlineRun();
        PopQuickInfo(_s("label_steam"), _s("net_lobby_created"));
    } else if (type == "lobby_joined") {
        if (!ev.get("success").isUndefined() && !ev.get("success").truthy()) return;
        // The creator hears its own lobby joined too: it stays the host.
        if (n.lobbyReady && n.isHost) return;
        if (Server* s = ServerById("steam")) SteamServerJoin(*s);
        n.lobbyReady = true;
        n.hostId = std::to_string(st.lobbyOwner());
        n.isHost = false;
        st.setPlayedWith(st.lobbyOwner());
        StartOnlineRun();
        // A joiner asks the host for the field, as a relay client does on
        // "room-ready".
        n.roomReadyPending = true;
    }
}

// ---- Network entity ----

void Network::onCreate() {
    // Must come first: ServerListSetup below reaches this entity through network().
    g_network = this;
    persistent = true;
    depth = kOverlayFront;
    uuid = uuidv4_generate();
    ServerListSetup();
    platform::Sockets().setConnectTimeout(4000);
    // Timers 2 and 3 set themselves again each time they fire, so this is their only start. On the
    // web the info text and the traffic figures are therefore never refreshed.
    if (!IsWeb()) {
        timer[2] = 30;
        timer[3] = 60;
    }
}

void Network::onTimer(int n) {
    switch (n) {
        case 2: {
            // Set again before the early exit, so the text begins to fill once a server becomes
            // current.
            timer[2] = 30;
            Server* s = NetGetServer();
            if (!s) break;
            std::string head = "Online -> " + s->ID + "\n" + state + " / Host: " + (isHost ? "yes" : "no") +
                               " / Mode: " + game.mode + "\nID: " + ID;
            // The cast matters: toupper is undefined for negative values, which a plain char
            // outside ASCII can hold.
            std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return char(std::toupper(c)); });
            std::string pool;
            if (ConfigExists()) {
                const Randomizer& r = config().rando;
                for (double v : r.pool) pool += (pool.empty() ? "" : ",") + ValueText(v);
                infoString = head + "\nSeed: " + std::to_string(r.seed) + " / " + pool + " / " + std::to_string(r.index);
            } else {
                infoString = head;
            }
            break;
        }
        case 3:
            timer[3] = 60;
            // Closes a 60-frame window: what band gathered becomes the rate and joins the total,
            // and counting restarts at zero. A window of 3072 shows as 3.00kb/s in the developer
            // text.
            bandPerSec = band;
            bandTotal += band;
            band = 0;
            break;
        case 8: NetReloadCosmetics(); break;
        case 10: SteamLobbyLeave(); break;
        case 11: {
            // The timer keeps running while a server is under test or online. When none is, it is
            // not set again, and the next ServerStartTest restarts it.
            bool live = false;
            for (Server& s : servers) {
                if (!s.isFailed && ServerContinueTest(s)) {
                    if (s.lastSent >= 0 && step - s.lastSent > 10) SendPing(s);
                    live = true;
                } else if (s.isOnline) {
                    live = true;
                }
            }
            if (live) timer[11] = 20;
            break;
        }
        default: break;
    }
}

void Network::onAsync(const eng::AsyncEvent& e) {
    if (e.type == eng::AsyncEvent::Type::Network) NetworkEvent(e.data);
    else if (e.type == eng::AsyncEvent::Type::Steam) SteamNetworkEvent(e.data);
}

// The session also runs the services that live in the game's own loop (the
// local ad network and portal, the sockets), once a frame.
void Network::onBeginStep() {
    AdsServicesStep();
    platform::Sockets().poll();
    if (IsConnected() && SteamUp()) {
        platform::SteamService& st = platform::Steam();
        st.runFrame();
        // Each waiting packet is read into the one shared buffer and handled before the next
        // overwrites it. The queue is emptied before CoopBeginFrame, which so starts with this
        // frame's messages applied.
        platform::SteamId sender = 0;
        while (st.readPacket(input, sender)) Receive(sender, input);
    }
    CoopBeginFrame();
}

void Network::onEndStep() {
    if (IsConnected()) {
        if (isHost) {
            SendSyncData();
            if (state == "gameRunning" && NetAllPlayersDead()) GameEndOnline();
        } else {
            objCount = int(eng::W().count<eng::Entity>());
        }
        if (Server* s = NetGetServer(); s && s->isConnected) ServerCheck(*s, step);
        // Asked again because ServerCheck may just have disconnected.
        if (IsConnected()) {
            // ServerConnect sets the delay to 0, so the first connected frame sends a probe at
            // once. With pingFreq at 100 the delay is then counted down over 100 frames, and the
            // next probe goes out on the 101st.
            if (pingDelay <= 0) {
                SendHing();
                pingDelay = pingFreq;
            } else {
                --pingDelay;
            }
        }
    }
    // Counts offline too: idle times and ping gaps are differences between step values, so it must
    // never be set back during a session.
    ++step;
}

void Network::onDraw() {}
void Network::onDrawLate() {
    NetDrawPlayerList();
#if SURVIVOR_DEVELOPER
    // Ids and seeds on screen are for developers only.
    if (!IsOnlineGame() || eng::W().sceneName() != "RoomGame") return;
    const eng::ViewSpace& v = eng::GetWorldView();
    char right[160];
    std::snprintf(right, sizeof right, "PING: %g / DELAY: %d / FPS: 60\nOBJECTS: %d / %.2fkb/s", ping, stepDelay,
                  objCount, bandPerSec / 1024);
    eng::draw::SetVAlign(eng::VAlign::Bottom);
    eng::draw::SetHAlign(eng::HAlign::Left);
    eng::draw::TextExt(v.x + 10, v.y + v.h - 10, infoString, 0.5, 0.5, 0, eng::MakeColor(255, 255, 255), 1);
    eng::draw::SetHAlign(eng::HAlign::Right);
    eng::draw::TextExt(v.x + v.w - 10, v.y + v.h - 10, right, 0.5, 0.5, 0, eng::MakeColor(255, 255, 255), 1);
    // Alignment outlasts this call, so it is put back for whatever text is drawn next.
    eng::draw::SetHAlign(eng::HAlign::Left);
    eng::draw::SetVAlign(eng::VAlign::Top);
#endif
}
void Network::onDrawOverlay() { AdsServicesDraw(); }

// Closes the sockets directly, since ServerDisconnect would also start a room transition while the
// entity is being destroyed.
Network::~Network() {
    for (Server& s : servers)
        if (s.socket >= 0) platform::Sockets().close(s.socket);
    // A newer session may have taken over the pointer already, and it must not be cleared then.
    if (g_network == this) g_network = nullptr;
}

bool NetworkExists() { return g_network && g_network->alive(); }
// Does not check for null: call it only where NetworkExists is known to hold.
Network& network() { return *g_network; }

}  // namespace game
