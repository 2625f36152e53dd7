#pragma once
// The co-op session's own routines, shared by its files (network.cpp: the
// servers and events; messages.cpp: the wire; coop_state.cpp: ids,
// snapshots, statistics, outfits and players). Other folders use online.h.
#include <cstdint>
#include <msgpack.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"
#include "online/network.h"

namespace game {

class Player;

// Servers and connection
void ServerListSetup();
Server* ServerById(std::string_view id);
Server* ServerBySocket(int socket);
Server* NetGetServer();
int NetGetSocket();
void ServerConnect(Server& s);
void ServerOpen(Server& s);
void ServerStartTest(Server& s);
bool ServerContinueTest(Server& s);
void ServerJoin(Server& s);
void SteamServerJoin(Server& s);
void ServerFail(Server& s);
void ServerCheck(Server& s, int64_t step);
// `tell`: the player hears that the connection went (the disconnect event).
void ServerDisconnect(Server& s, bool tell);
void NetworkEvent(const eng::Value& ev);
void SteamNetworkEvent(const eng::Value& ev);
void SteamLobbyCreate();
void SteamLobbyLeave();
void SteamLobbyUpdate();
bool IsOnSteam();
void Snack(const std::string& text);

// The wire
void NetSend(const eng::Value& msg);
void Send(const eng::Value& msg, int socket);
void SteamSend(const eng::Value& msg);
void SendJoin(Server& s);
void SendInput(const std::string& clientId, int code);
void SendStats(const std::string& clientId, const eng::Value& stats);
void SendStatsForClient(const std::string& clientId);
void SendPing(Server& s);
void SendHing();
void SendHong(double t, double s, const std::string& f);
void SendInfoRequest(Server& s);
void SendCosmetics(const std::string& clientId, int index, const eng::Value& outfit);
void SendSyncRequest();
void SendSyncData();
void SendRandoSync();
void NetParse(std::span<const uint8_t> bytes, int socket);
void Receive(uint64_t sender, std::span<const uint8_t> packet);
// Where a message came from: the relay socket it arrived on, or the Steam
// user that sent the packet.
struct NetSource {
    int socket = -1;
    uint64_t steamUser = 0;
};
void HandlePacket(const eng::Value& msg, NetSource from);
// Drops a message with a log line and counts it.
void NetRefuse(std::string_view cmd, std::string_view why);
// This peer's clock in whole milliseconds.
double NetClockMs();

// Ids, snapshots, statistics, outfits, players
std::string uuidv4_generate();
std::string NetworkId(const Server* s);
bool IsMe(std::string_view id);
bool IsNotMe(std::string_view id);
void NetSetHost(const std::string& hostId);
// The snapshot message ("sync" with its GameData) of the world as it is,
// appended as one MessagePack map; the synced count in `records`.
void EncodeSyncMessage(std::vector<uint8_t>& out, int& records);
void SyncGame(const eng::Value& game);
// The same, read straight from the decoded message (no value tree).
void SyncGameObject(const msgpack::object& game);
void NetStatsCreate(const std::string& clientId);
eng::Value& NetStatsForClient(const std::string& clientId);
void StatsSync(const std::string& clientId, const eng::Value& stats);
void NetStatsUpdate();
void NetSendStats(const Player* except = nullptr);
void NetSetOutfit(const std::string& clientId, const eng::Value& outfit);
void NetSendOutfits();
void NetReloadCosmetics();
Player* PlayerSpawn(const std::string& clientId, int slot);
void PlayerAddInput(Player& p, int code);
void NetGameEvent(const std::string& event);
bool NetAllPlayersDead();
// Deferred joins and "room-ready" once the run's field stands.
void CoopBeginFrame();
void NetOnSyncRequest(const std::string& from);
void NetOnRoomReady();
void NetOnBye(const std::string& from);
void NetDrawPlayerList();

}  // namespace game
