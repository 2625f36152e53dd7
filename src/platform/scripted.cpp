/*
 * Plays the outside services for tests: a service method writes its name and arguments to that
 * service's call log, then answers from members the test has set. The logs are mutable so that
 * const queries can write to them too. Setters, emit helpers and injectPacket are the test's side
 * and leave the log alone, so it holds just what the game asked for. An emit helper that changes
 * state does so at once, while its event waits in the async queue. MakeScriptedSet builds the
 * services and keeps plain pointers to them, and the game reaches them once the set has gone
 * through Install.
 */
#include "platform/scripted.h"

#include <string>
#include <utility>

namespace platform {

namespace {
// Ids are logged as text because one like 76561198000000001 lies beyond 2^53 and would be rounded
// if it were ever held as a double.
std::string IdText(SteamId id) { return std::to_string(id); }
// Stamps and compares Steam packets. With no world running the answer is 0 each time, so a packet
// injected then can't be read until a world has moved past frame 0.
int64_t FrameNow() {
    eng::World* w = RunningWorld();
    return w ? w->frame() : 0;
}
}  // namespace

// Call log

void CallLog::add(std::string name, eng::Array args) { calls_.push_back({std::move(name), eng::Value(std::move(args))}); }

// Gives copies in call order with repeats kept, so a test can compare whole sequences and the list
// outlives later calls.
std::vector<std::string> CallLog::names() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const auto& c : calls_) out.push_back(c.name);
    return out;
}

int CallLog::count(std::string_view name) const {
    int n = 0;
    for (const auto& c : calls_) n += c.name == name;
    return n;
}

// Searches from the newest entry backwards. The pointer aims into the log's vector, so it is good
// only until the next add or clear; even a query on the same service adds an entry.
const Call* CallLog::last(std::string_view name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// Ads

void ScriptedAds::emitLoaded(AdKind kind) {
    setLoaded(kind, true);
    emit(AdEventType(kind, "OnLoaded"));
}

// A failed load also clears the flag, so an advertisement loaded earlier no longer counts as
// loaded.
void ScriptedAds::emitLoadFailed(AdKind kind, int error, std::string_view message) {
    setLoaded(kind, false);
    emit(AdEventType(kind, "OnLoadFailed"), eng::Value::record({{"error", error}, {"errorMessage", message}}));
}

void ScriptedAds::initialise() { calls.add("initialise"); }
// Logs the request and leaves the loaded flag as it is; the outcome comes from emitLoaded or
// emitLoadFailed.
void ScriptedAds::load(AdKind kind) { calls.add("load", {AdKindName(kind)}); }
bool ScriptedAds::isLoaded(AdKind kind) const {
    calls.add("isLoaded", {AdKindName(kind)});
    return loaded_[size_t(kind)];
}
void ScriptedAds::show(AdKind kind) {
    calls.add("show", {AdKindName(kind)});
    // The flag is cleared whether or not anything was loaded, and no event is queued: the test
    // emits whatever the show should lead to.
    loaded_[size_t(kind)] = false;
}
void ScriptedAds::setNonPersonalised() {
    calls.add("setNonPersonalised");
    nonPersonalised_ = true;
}
bool ScriptedAds::nonPersonalised() const {
    calls.add("nonPersonalised");
    return nonPersonalised_;
}
void ScriptedAds::consentRequestInfoUpdate(int mode) { calls.add("consentRequestInfoUpdate", {mode}); }
int ScriptedAds::consentStatus() const {
    calls.add("consentStatus");
    return consentStatus_;
}
void ScriptedAds::consentLoadForm() { calls.add("consentLoadForm"); }
void ScriptedAds::consentShowForm() { calls.add("consentShowForm"); }
bool ScriptedAds::deviceOnline() const {
    calls.add("deviceOnline");
    return deviceOnline_;
}

// Analytics

void ScriptedAnalytics::configureBuild(std::string_view build) {
    calls.add("configureBuild", {build});
    build_ = std::string(build);
}
const std::string& ScriptedAnalytics::build() const {
    calls.add("build");
    return build_;
}
bool ScriptedAnalytics::initialize(std::string_view gameKey, std::string_view secretKey) {
    bool wellFormed = AnalyticsKeysWellFormed(gameKey, secretKey);
    // The log gets the outcome of the key check, not the answer given. After
    // setInitializeResult(true), badly formed keys are logged as false while the call returns
    // true.
    calls.add("initialize", {wellFormed});
    initialized_ = forced_ ? forcedResult_ : wellFormed;
    return initialized_;
}
bool ScriptedAnalytics::initialized() const {
    calls.add("initialized");
    return initialized_;
}
void ScriptedAnalytics::addErrorEvent(int severity, std::string_view message) {
    calls.add("addErrorEvent", {severity, message});
    // The event carries the build set at this moment, so call configureBuild first. Events are
    // kept even when initialize was not called or failed.
    events_.push_back({"error", severity, std::string(message), build_});
}
const std::vector<AnalyticsEvent>& ScriptedAnalytics::events() const {
    calls.add("events");
    return events_;
}
// Clears what the game gave the service. The call log and a forced initialize result stay, so a
// test's set-up outlasts a reset.
void ScriptedAnalytics::reset() {
    calls.add("reset");
    events_.clear();
    build_.clear();
    initialized_ = false;
}

// Portal

bool ScriptedPortal::present() const {
    calls.add("present");
    return present_;
}
// Works while the portal is absent too; the callback then becomes ready once setPresent(true) is
// called. A repeated registration is stored again but changes no answer.
void ScriptedPortal::registerCallback(std::string_view name, int argCount) {
    calls.add("registerCallback", {name, argCount});
    callbacks_.emplace_back(std::string(name), argCount);
}
// Name and count must both match: a callback registered with 1 argument is not ready when asked
// for with 2.
bool ScriptedPortal::callbackReady(std::string_view name, int argCount) const {
    calls.add("callbackReady", {name, argCount});
    if (!present_) return false;
    for (const auto& [n, c] : callbacks_)
        if (n == name && c == argCount) return true;
    return false;
}
void ScriptedPortal::gameplayStart() { calls.add("gameplayStart"); }
void ScriptedPortal::gameplayPause() { calls.add("gameplayPause"); }
void ScriptedPortal::gameplayResume() { calls.add("gameplayResume"); }
void ScriptedPortal::gameplayOver() { calls.add("gameplayOver"); }
void ScriptedPortal::adBreak() { calls.add("adBreak"); }
void ScriptedPortal::rewardedBreak(std::string_view intent) { calls.add("rewardedBreak", {intent}); }

// Steam

void ScriptedSteam::setRunning(bool running, SteamId user, std::string name) {
    running_ = running;
    user_ = running ? user : 0;
    name_ = running ? std::move(name) : std::string();
}

void ScriptedSteam::setLobby(SteamId lobby, SteamId owner, std::vector<SteamId> members) {
    lobby_ = lobby;
    owner_ = owner;
    members_ = std::move(members);
    // Lobby data is dropped only when the lobby becomes 0; going straight from one lobby to
    // another keeps the entries.
    if (!lobby) lobbyData_.clear();
}

void ScriptedSteam::emitLobbyCreated(SteamId lobby) {
    // The lobby is set before the event is queued, so the owner and member queries already agree
    // with the event when the game handles it. The user is the owner and the sole member.
    setLobby(lobby, user_, {user_});
    eng::Value f = SteamLobbyFields(lobby);
    f.set("success", true);
    emit("lobby_created", f);
}

void ScriptedSteam::emitLobbyJoined(SteamId lobby, SteamId owner, std::vector<SteamId> members) {
    setLobby(lobby, owner, std::move(members));
    eng::Value f = SteamLobbyFields(lobby);
    f.set("success", true);
    emit("lobby_joined", f);
}

void ScriptedSteam::emitJoinRequested(SteamId lobby) { emit("lobby_join_requested", SteamLobbyFields(lobby)); }

// The bytes are copied, so the caller's buffer may go away. Nothing is checked here: packets
// injected while Steam is stopped wait in the inbox.
void ScriptedSteam::injectPacket(SteamId from, std::span<const uint8_t> bytes) {
    inbox_.push_back({from, std::vector<uint8_t>(bytes.begin(), bytes.end()), FrameNow()});
}

bool ScriptedSteam::initialised() const {
    calls.add("initialised");
    return running_;
}
SteamId ScriptedSteam::userId() const {
    calls.add("userId");
    return user_;
}
std::string ScriptedSteam::userName() const {
    calls.add("userName");
    return name_;
}
void ScriptedSteam::runFrame() { calls.add("runFrame"); }
// The result says only that the request was accepted. lobbyId stays as it was until the test calls
// emitLobbyCreated or setLobby.
bool ScriptedSteam::createFriendsLobby(int maxMembers) {
    calls.add("createFriendsLobby", {maxMembers});
    return running_;
}
bool ScriptedSteam::joinLobby(SteamId lobby) {
    calls.add("joinLobby", {IdText(lobby)});
    return running_;
}
void ScriptedSteam::leaveLobby() {
    calls.add("leaveLobby");
    // Takes effect at once and queues no event; lobby 0 also clears the lobby data.
    setLobby(0, 0, {});
}
bool ScriptedSteam::requestLobbyList() {
    calls.add("requestLobbyList");
    return running_;
}
SteamId ScriptedSteam::lobbyId() const {
    calls.add("lobbyId");
    return lobby_;
}
SteamId ScriptedSteam::lobbyOwner() const {
    calls.add("lobbyOwner");
    return owner_;
}
int ScriptedSteam::lobbyMemberCount() const {
    calls.add("lobbyMemberCount");
    return int(members_.size());
}
SteamId ScriptedSteam::lobbyMember(int index) const {
    calls.add("lobbyMember", {index});
    // The sign is tested before the cast, as a negative index would turn into a huge size_t. With
    // 2 members, indexes 0 and 1 give ids and -1 or 2 gives 0.
    return index >= 0 && size_t(index) < members_.size() ? members_[size_t(index)] : 0;
}
bool ScriptedSteam::setLobbyData(std::string_view key, std::string_view value) {
    calls.add("setLobbyData", {key, value});
    if (!running_ || !lobby_) return false;
    lobbyData_[std::string(key)] = std::string(value);
    return true;
}
std::string ScriptedSteam::lobbyData(std::string_view key) const {
    calls.add("lobbyData", {key});
    auto it = lobbyData_.find(key);
    return it == lobbyData_.end() ? std::string() : it->second;
}
void ScriptedSteam::setPlayedWith(SteamId user) { calls.add("setPlayedWith", {IdText(user)}); }
bool ScriptedSteam::sendReliable(SteamId to, std::span<const uint8_t> bytes) {
    // Logs the size alone, and does so even when the send is refused; the bytes themselves go into
    // `sent`.
    calls.add("sendReliable", {IdText(to), bytes.size()});
    if (!running_) return false;
    sent.push_back({to, std::vector<uint8_t>(bytes.begin(), bytes.end()), FrameNow()});
    return true;
}
bool ScriptedSteam::readPacket(std::vector<uint8_t>& into, SteamId& sender) {
    calls.add("readPacket");
    sender = 0;
    // A packet injected in frame 5 is held back in frame 5 (5 >= 5) and readable in frame 6. Only
    // the front is tested, since packets leave in the order they came. On false the sender is 0
    // and the buffer is untouched.
    if (!running_ || inbox_.empty() || inbox_.front().frame >= FrameNow()) return false;
    into.assign(inbox_.front().bytes.begin(), inbox_.front().bytes.end());
    sender = inbox_.front().peer;
    inbox_.pop_front();
    return true;
}
bool ScriptedSteam::openOverlayPage(std::string_view url) {
    calls.add("openOverlayPage", {url});
    return running_;
}
bool ScriptedSteam::setStatInt(std::string_view name, int32_t value) {
    calls.add("setStatInt", {name, value});
    if (!running_) return false;
    // Both kinds of stat share one map of doubles, which holds any int32_t or float exactly. A
    // later set under the same name replaces the value, whichever setter is used.
    stats_[std::string(name)] = value;
    return true;
}
bool ScriptedSteam::setStatFloat(std::string_view name, float value) {
    calls.add("setStatFloat", {name, value});
    if (!running_) return false;
    stats_[std::string(name)] = value;
    return true;
}
bool ScriptedSteam::statInt(std::string_view name, int32_t& value) const {
    calls.add("statInt", {name});
    auto it = stats_.find(name);
    // A missing stat or a stopped Steam leaves the caller's value untouched, so it must be set
    // beforehand if it is read after a false.
    if (!running_ || it == stats_.end()) return false;
    // A stat stored as a float loses its fraction here: 2.75 reads back as 2.
    value = int32_t(it->second);
    return true;
}
bool ScriptedSteam::statFloat(std::string_view name, float& value) const {
    calls.add("statFloat", {name});
    auto it = stats_.find(name);
    if (!running_ || it == stats_.end()) return false;
    value = float(it->second);
    return true;
}
bool ScriptedSteam::storeStats() {
    calls.add("storeStats");
    return running_;
}

std::vector<LeaderboardRow> ScriptedSteam::leaderboardRows(std::string_view board) const {
    calls.add("leaderboardRows", {std::string(board)});
    return running_ ? boardRows : std::vector<LeaderboardRow>{};
}

uint64_t ScriptedSteam::workshopSubmit(uint64_t itemId, std::string_view contentFolder, std::string_view previewFile) {
    calls.add("workshopSubmit", {IdText(itemId), std::string(contentFolder), std::string(previewFile)});
    // The answer is the id the test chose, whatever itemId was passed; 0 means failure, as it does
    // when Steam is stopped.
    return running_ ? submitAnswer : 0;
}

// Store

void ScriptedStore::requestReview() { calls.add("requestReview"); }
bool ScriptedStore::openStorePage(std::string_view appId) {
    calls.add("openStorePage", {appId});
    return opens_;
}

// File dialog

bool ScriptedFileDialog::answer(std::string_view path) {
    if (waiting_.empty()) return false;
    PostDialogAnswer(waiting_.front(), path);
    waiting_.pop_front();
    return true;
}

// Ids count up from 1. With one path queued, the first call takes it for id 1, and a second call
// leaves id 2 waiting for answer(). A path queued after that serves the next request, not the
// waiting one.
int ScriptedFileDialog::openPng(std::string_view title, std::string_view startFolder) {
    calls.add("openPng", {title, startFolder});
    int id = nextId_++;
    if (answers_.empty()) {
        waiting_.push_back(id);
    } else {
        // Posting before the id is returned does no harm, because the game sees the result at the
        // next frame, when it already has the id.
        PostDialogAnswer(id, answers_.front());
        answers_.pop_front();
    }
    return id;
}

// Sockets

void ScriptedSockets::emitConnectResult(int socket, bool succeeded) {
    if (socket >= 0 && size_t(socket) < sockets_.size()) sockets_[size_t(socket)].connected = succeeded;
    PostNetEvent(NetEvent::ConnectResult, socket, eng::Value::record({{"succeeded", succeeded}}));
}

void ScriptedSockets::emitConnected(int socket) {
    if (socket >= 0 && size_t(socket) < sockets_.size()) sockets_[size_t(socket)].connected = true;
    PostNetEvent(NetEvent::Connected, socket);
}

void ScriptedSockets::emitDisconnected(int socket) {
    if (socket >= 0 && size_t(socket) < sockets_.size()) sockets_[size_t(socket)].connected = false;
    PostNetEvent(NetEvent::Disconnected, socket);
}

void ScriptedSockets::emitData(int socket, std::span<const uint8_t> bytes) { PostNetData(socket, bytes); }

// Needs both flags, so a closed socket stays unconnected even if the test emits a connect for it
// afterwards.
bool ScriptedSockets::connected(int socket) const {
    return socket >= 0 && size_t(socket) < sockets_.size() && sockets_[size_t(socket)].open &&
           sockets_[size_t(socket)].connected;
}

// An unknown id gives a shared empty list. Otherwise the reference points into the socket's entry,
// and a later connect may move the entries, so fetch it again after one.
const std::vector<uint8_t>& ScriptedSockets::sentBytes(int socket) const {
    static const std::vector<uint8_t> kNone;
    return socket >= 0 && size_t(socket) < sockets_.size() ? sockets_[size_t(socket)].sent : kNone;
}

void ScriptedSockets::setConnectTimeout(int milliseconds) { calls.add("setConnectTimeout", {milliseconds}); }

int ScriptedSockets::connect(std::string_view host, int port) {
    calls.add("connect", {host, port});
    if (refuse_) return -1;
    sockets_.emplace_back();
    // The id is the index of the new entry: the first socket is 0, the next 1. A refused connect
    // adds no entry and uses up no id.
    return int(sockets_.size() - 1);
}

int ScriptedSockets::send(int socket, std::span<const uint8_t> bytes) {
    calls.add("send", {socket, bytes.size()});
    // A new socket is open but not connected, so sends give -1 until the test emits a connect.
    // After that every byte is taken at once.
    if (!connected(socket)) return -1;
    auto& sent = sockets_[size_t(socket)].sent;
    sent.insert(sent.end(), bytes.begin(), bytes.end());
    return int(bytes.size());
}

void ScriptedSockets::close(int socket) {
    calls.add("close", {socket});
    // The entry is kept, so other ids still match their index and the sent bytes can be read after
    // closing.
    if (socket >= 0 && size_t(socket) < sockets_.size()) {
        sockets_[size_t(socket)].open = false;
        sockets_[size_t(socket)].connected = false;
    }
}

// The set

ScriptedSet MakeScriptedSet(Settings settings) {
    ScriptedSet set;
    auto ads = std::make_unique<ScriptedAds>();
    auto analytics = std::make_unique<ScriptedAnalytics>();
    auto portal = std::make_unique<ScriptedPortal>();
    auto steam = std::make_unique<ScriptedSteam>();
    auto store = std::make_unique<ScriptedStore>();
    auto fileDialog = std::make_unique<ScriptedFileDialog>();
    auto sockets = std::make_unique<ScriptedSockets>();
    // The plain pointers must be taken before the moves below, which leave the local owners null.
    // Moving a unique_ptr does not move the object it owns, so the pointers stay right.
    set.ads = ads.get();
    set.analytics = analytics.get();
    set.portal = portal.get();
    set.steam = steam.get();
    set.store = store.get();
    set.fileDialog = fileDialog.get();
    set.sockets = sockets.get();
    set.services.ads = std::move(ads);
    set.services.analytics = std::move(analytics);
    set.services.portal = std::move(portal);
    set.services.steam = std::move(steam);
    set.services.store = std::move(store);
    set.services.fileDialog = std::move(fileDialog);
    set.services.sockets = std::move(sockets);
    // Settings are always filled in, so installing this set also replaces the installed settings,
    // with empty ones if none were passed.
    set.services.settings = std::move(settings);
    return set;
}

}  // namespace platform
