#pragma once
// Scripted services for tests. Each records every call made of it, queries
// included, answers queries from values the test sets, and sends only the
// events the test injects. Injected events go through the async queue like
// real results, so the game sees them at the next frame, never inside a call.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/file_dialog.h"
#include "platform/portal.h"
#include "platform/services.h"
#include "platform/sockets.h"
#include "platform/steam.h"
#include "platform/store.h"

namespace platform {

struct Call {
    std::string name;
    eng::Value args;  // an array of the values passed; 64-bit ids as decimal text
};

class CallLog {
public:
    void add(std::string name, eng::Array args = {});
    const std::vector<Call>& all() const { return calls_; }
    std::vector<std::string> names() const;
    int count(std::string_view name) const;
    // The latest call of that name; nullptr when there was none.
    const Call* last(std::string_view name) const;
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

// Nothing is loaded until the test says so; a show uses up the loaded
// advertisement of its kind. Consent status 0 until set.
class ScriptedAds final : public AdNetwork {
public:
    mutable CallLog calls;

    void setLoaded(AdKind kind, bool loaded) { loaded_[size_t(kind)] = loaded; }
    void setConsentStatus(int status) { consentStatus_ = status; }
    // What deviceOnline answers (online until set).
    void setDeviceOnline(bool online) { deviceOnline_ = online; }
    // Queues an event as the network sends it ("AdMob_...").
    void emit(std::string_view type, eng::Value fields = {}) { PostAdEvent(type, std::move(fields)); }
    // The kind becomes loaded and its "..._OnLoaded" is queued.
    void emitLoaded(AdKind kind);
    void emitLoadFailed(AdKind kind, int error, std::string_view message);

    void initialise() override;
    void load(AdKind kind) override;
    bool isLoaded(AdKind kind) const override;
    void show(AdKind kind) override;
    void setNonPersonalised() override;
    bool nonPersonalised() const override;
    void consentRequestInfoUpdate(int mode) override;
    int consentStatus() const override;
    void consentLoadForm() override;
    void consentShowForm() override;
    bool deviceOnline() const override;

private:
    std::array<bool, 3> loaded_{};
    int consentStatus_ = 0;
    bool nonPersonalised_ = false;
    bool deviceOnline_ = true;
};

// Keeps what it is given as given, writes no file and records no key: a
// call to initialize is logged with whether the keys were well formed.
class ScriptedAnalytics final : public AnalyticsService {
public:
    mutable CallLog calls;

    // Forces what initialize answers; by default it checks the keys as offline does.
    void setInitializeResult(bool ok) {
        forced_ = true;
        forcedResult_ = ok;
    }

    void configureBuild(std::string_view build) override;
    const std::string& build() const override;
    bool initialize(std::string_view gameKey, std::string_view secretKey) override;
    bool initialized() const override;
    void addErrorEvent(int severity, std::string_view message) override;
    const std::vector<AnalyticsEvent>& events() const override;
    void reset() override;

private:
    std::string build_;
    bool initialized_ = false, forced_ = false, forcedResult_ = false;
    std::vector<AnalyticsEvent> events_;
};

// Present by default; a callback is ready once registered with that name
// and count while the portal is present.
class ScriptedPortal final : public PortalService {
public:
    mutable CallLog calls;

    void setPresent(bool present) { present_ = present; }
    // Queues a portal callback ("zubrix.break.started", ...).
    void emit(std::string_view event, eng::Value value = {}) { PostPortalEvent(event, std::move(value)); }

    bool present() const override;
    void registerCallback(std::string_view name, int argCount) override;
    bool callbackReady(std::string_view name, int argCount) const override;
    void gameplayStart() override;
    void gameplayPause() override;
    void gameplayResume() override;
    void gameplayOver() override;
    void adBreak() override;
    void rewardedBreak(std::string_view intent) override;

private:
    bool present_ = true;
    std::vector<std::pair<std::string, int>> callbacks_;
};

// Running and signed in as kUser by default. Requests succeed while running
// but answer nothing until the test emits their events; the emit helpers
// also set the lobby the queries report.
class ScriptedSteam final : public SteamService {
public:
    static constexpr SteamId kUser = 76561198000000001ull;
    struct Packet {
        SteamId peer = 0;
        std::vector<uint8_t> bytes;
        int64_t frame = 0;  // the frame it was injected in (readable from the next)
    };

    mutable CallLog calls;
    std::vector<Packet> sent;  // every reliable packet sent, in order

    void setRunning(bool running, SteamId user = kUser, std::string name = "Tester");
    void setLobby(SteamId lobby, SteamId owner, std::vector<SteamId> members);
    void emit(std::string_view eventType, eng::Value fields = {}) { PostSteamEvent(eventType, std::move(fields)); }
    // The user now owns (or has joined) the lobby, and its event is queued.
    void emitLobbyCreated(SteamId lobby);
    void emitLobbyJoined(SteamId lobby, SteamId owner, std::vector<SteamId> members);
    void emitJoinRequested(SteamId lobby);
    // A packet from `from`, readable from the next frame on.
    void injectPacket(SteamId from, std::span<const uint8_t> bytes);

    bool initialised() const override;
    SteamId userId() const override;
    std::string userName() const override;
    void runFrame() override;
    bool createFriendsLobby(int maxMembers) override;
    bool joinLobby(SteamId lobby) override;
    void leaveLobby() override;
    bool requestLobbyList() override;
    SteamId lobbyId() const override;
    SteamId lobbyOwner() const override;
    int lobbyMemberCount() const override;
    SteamId lobbyMember(int index) const override;
    bool setLobbyData(std::string_view key, std::string_view value) override;
    std::string lobbyData(std::string_view key) const override;
    void setPlayedWith(SteamId user) override;
    bool sendReliable(SteamId to, std::span<const uint8_t> bytes) override;
    bool readPacket(std::vector<uint8_t>& into, SteamId& sender) override;
    bool openOverlayPage(std::string_view url) override;
    bool setStatInt(std::string_view name, int32_t value) override;
    bool setStatFloat(std::string_view name, float value) override;
    bool statInt(std::string_view name, int32_t& value) const override;
    bool statFloat(std::string_view name, float& value) const override;
    bool storeStats() override;

    // What the leaderboard answers, and the Workshop id an upload gets (0: it fails).
    std::vector<LeaderboardRow> boardRows;
    uint64_t submitAnswer = 0;
    std::vector<LeaderboardRow> leaderboardRows(std::string_view board) const override;
    uint64_t workshopSubmit(uint64_t itemId, std::string_view contentFolder, std::string_view previewFile) override;

private:
    bool running_ = true;
    SteamId user_ = kUser;
    std::string name_ = "Tester";
    SteamId lobby_ = 0, owner_ = 0;
    std::vector<SteamId> members_;
    std::map<std::string, std::string, std::less<>> lobbyData_;
    std::map<std::string, double, std::less<>> stats_;
    std::deque<Packet> inbox_;
};

class ScriptedStore final : public StoreService {
public:
    mutable CallLog calls;
    void setOpens(bool opens) { opens_ = opens; }

    void requestReview() override;
    bool openStorePage(std::string_view appId) override;

private:
    bool opens_ = true;
};

// Answers requests from a queue of paths the test fills (an empty path is a
// cancel); a request with nothing queued waits for answer().
class ScriptedFileDialog final : public FileDialogService {
public:
    mutable CallLog calls;

    void queueAnswer(std::string path) { answers_.push_back(std::move(path)); }
    // Answers the oldest waiting request; false when none waits.
    bool answer(std::string_view path);
    const std::deque<int>& waiting() const { return waiting_; }

    int openPng(std::string_view title, std::string_view startFolder) override;

private:
    int nextId_ = 1;
    std::deque<std::string> answers_;
    std::deque<int> waiting_;
};

// Sockets are made (ids from 0) but connect nowhere: the test decides what
// each connect comes to. Only a connected socket takes bytes.
class ScriptedSockets final : public SocketService {
public:
    mutable CallLog calls;

    // connect answers -1 while set, as when no socket can be made.
    void setRefuseSockets(bool refuse) { refuse_ = refuse; }
    void emitConnectResult(int socket, bool succeeded);
    void emitConnected(int socket);
    void emitDisconnected(int socket);
    void emitData(int socket, std::span<const uint8_t> bytes);
    bool connected(int socket) const;
    // Everything a socket took, in order.
    const std::vector<uint8_t>& sentBytes(int socket) const;

    void setConnectTimeout(int milliseconds) override;
    int connect(std::string_view host, int port) override;
    int send(int socket, std::span<const uint8_t> bytes) override;
    void close(int socket) override;

private:
    struct Socket {
        bool open = true, connected = false;
        std::vector<uint8_t> sent;
    };
    bool refuse_ = false;
    std::vector<Socket> sockets_;
};

// A full scripted set: the pointers stay valid while `services`, or the
// installed set it becomes, lives.
struct ScriptedSet {
    ScriptedAds* ads = nullptr;
    ScriptedAnalytics* analytics = nullptr;
    ScriptedPortal* portal = nullptr;
    ScriptedSteam* steam = nullptr;
    ScriptedStore* store = nullptr;
    ScriptedFileDialog* fileDialog = nullptr;
    ScriptedSockets* sockets = nullptr;
    Services services;
};
ScriptedSet MakeScriptedSet(Settings settings = {});

}  // namespace platform
