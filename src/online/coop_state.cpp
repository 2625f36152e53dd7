// Keeping co-op peers in step: peer and entity ids, the host's snapshots
// and their application on a client, the network game record (per-client
// statistics and outfits), players of peers, buffered input and the
// network game state.
#include <sys/random.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <msgpack.hpp>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "online/coop_internal.h"
#include "online/online.h"
#include "platform/services.h"
#include "platform/sockets.h"
#include "platform/steam.h"
#include "platform/wire_object.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

namespace {

// These names double as the keys of an outfit record: OwnOutfit writes them and DressUp reads
// them.
constexpr const char* kCosmeticSlots[] = {"slotHead", "slotGlasses", "slotNeck", "slotPants"};
// A snapshot with a longer list is refused whole, not cut short.
constexpr size_t kMaxRecords = 4096;
constexpr size_t kMaxPlayers = 16;
constexpr int kMaxSyncedEnemies = 3000;

// Peer ids and ids chosen for synced characters come from the system's
// cryptographic source, never from the game's seeded generator (which
// would make every peer of one seed alike, and shift the run's draws).
void RandomBytes(uint8_t* out, size_t n) {
    // getrandom may deliver fewer bytes than asked, or -1 when a signal interrupts it. Each round
    // asks only for the rest, so the buffer is full on return.
    size_t got = 0;
    while (got < n) {
        ssize_t r = getrandom(out + got, n - got, 0);
        if (r > 0) got += size_t(r);
    }
}

// Packer target over the session's send buffer.
struct VecBuffer {
    // Held by reference and only appended to: bytes already in the vector stay in front, and the
    // vector must outlive the packer.
    std::vector<uint8_t>& out;
    void write(const char* p, size_t n) { out.insert(out.end(), p, p + n); }
};
using Packer = msgpack::packer<VecBuffer>;

// Writes a MessagePack string, the length header and then the bytes. It serves for text values as
// well as for keys.
void PackKey(Packer& pk, std::string_view k) {
    pk.pack_str(uint32_t(k.size()));
    pk.pack_str_body(k.data(), uint32_t(k.size()));
}
// Whole numbers go as integers, which MessagePack packs smaller: 5.0 takes one byte, 2.5 takes
// nine as a double. The 9e15 limit lies below 2^53, so the cast loses nothing. NaN and infinity go
// as 0, since a receiver drops a record that holds one.
void PackNum(Packer& pk, double d) {
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) pk.pack_int64(int64_t(d));
    else pk.pack_double(std::isfinite(d) ? d : 0.0);
}
// One map entry: the key, then the value.
void PackField(Packer& pk, std::string_view k, double v) {
    PackKey(pk, k);
    PackNum(pk, v);
}
void PackField(Packer& pk, std::string_view k, std::string_view v) {
    PackKey(pk, k);
    PackKey(pk, v);
}
// A bare string literal passed as the value would land here, because pointer to bool beats the
// conversion to string_view. An int would be ambiguous between bool and double. Callers therefore
// convert such values explicitly.
void PackField(Packer& pk, std::string_view k, bool v) {
    PackKey(pk, k);
    v ? pk.pack_true() : pk.pack_false();
}

// The run's field stands and no scene change is under way (a field about to
// be replaced takes no players).
bool FieldUp() {
    return levelControl() != nullptr && GameExists() && !game().player.empty() && !eng::W().first<Transition>();
}

// Player 0 is this peer's own hero. PlayerSpawn appends peers behind it, and NetOnBye blanks a
// handle rather than erasing it, so the slot never shifts. Null when there is no game or the
// handle no longer resolves.
Player* LocalHero() {
    if (!GameExists() || game().player.empty()) return nullptr;
    return eng::W().get<Player>(game().player[0]);
}

// Client ids whose sync request came while no field stood. CoopBeginFrame works them off on the
// host; NetworkLeave drops them.
std::vector<std::string> g_pendingJoins;

}  // namespace

// ---- Ids ----

std::string uuidv4_generate() {
    // Sixteen bytes give 32 hex digits, high half first (0x3f becomes "3f"). Hyphens before bytes
    // 4, 6, 8 and 10 make the 8-4-4-4-12 form of 36 characters.
    uint8_t b[16];
    RandomBytes(b, sizeof b);
    static const char* hex = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
        s.push_back(hex[b[i] >> 4]);
        s.push_back(hex[b[i] & 15]);
    }
    return s;
}

// A server entry with port 0 is identified by the Steam id, one with a real port by this peer's
// uuid. Empty without a server or a network.
std::string NetworkId(const Server* s) {
    if (!s || !NetworkExists()) return "";
    return s->port == 0 ? std::to_string(network().steamId) : network().uuid;
}

// An empty id is never "me", even while this peer has no ID yet. IsNotMe is the exact opposite, so
// it is true for an empty id and without a network.
bool IsMe(std::string_view id) { return NetworkExists() && !id.empty() && id == network().ID; }
bool IsNotMe(std::string_view id) { return !IsMe(id); }

bool IsHost() { return NetworkExists() && network().isHost; }
bool IsHost(std::string_view id) { return NetworkExists() && network().hostId == id; }

// The role follows from comparing ids, so n.ID must be set before the host is announced. Calling
// it again with another id moves the role and refreshes the mark on each player; players made
// later get theirs in PlayerSpawn.
void NetSetHost(const std::string& hostId) {
    Network& n = network();
    n.hostId = hostId;
    n.isHost = n.ID == hostId;
    if (n.isHost && GameExists() && game().state != "gameRunning") GameSetState("gameRunning");
    // A client that takes over runs the waves from here on.
    if (n.isHost)
        if (LevelControl* lc = levelControl()) lc->spawnEnemies = true;
    eng::W().each<Player>([&](Player& p) { p.isHost = p.clientId == hostId; });
}

// ---- Snapshots ----

void EncodeSyncMessage(std::vector<uint8_t>& out, int& records) {
    // Runs over the characters twice, because a MessagePack array states its length before its
    // elements. Both passes must use the same sync filter, or the announced count would not match
    // the records and the message could not be decoded.
    Network& n = network();
    eng::World& w = eng::W();
    // Every synced character of the host carries an id of its own.
    records = 0;
    w.each<Character>([&](Character& c) {
        if (c.sync != 1 && c.sync != 2) return;
        // Given once and then kept, so a client finds the same character in every later snapshot.
        // Players made by PlayerSpawn already carry their client id here and are skipped.
        if (c.uuid.empty()) c.uuid = "c" + std::to_string(n.nextUid++);
        ++records;
    });
    VecBuffer buf{out};
    Packer pk(buf);
    pk.pack_map(2);
    PackKey(pk, "cmd");
    PackKey(pk, "sync");
    PackKey(pk, "game");
    pk.pack_map(3);
    PackKey(pk, "state");
    PackKey(pk, n.state);
    PackKey(pk, "rand");
    // The position in the random pool, which lets a client draw on from the same place. SyncBegin
    // checks it against the size of its own pool.
    PackNum(pk, ConfigExists() ? config().rando.index : 0);
    PackKey(pk, "list");
    pk.pack_array(uint32_t(records));
    w.each<Character>([&](Character& c) {
        if (c.sync != 1 && c.sync != 2) return;
        // Must equal the number of PackField calls below. A new field needs this count raised and
        // both ReadRec overloads extended.
        pk.pack_map(12);
        PackField(pk, "UID", std::string_view(c.uuid));
        PackField(pk, "index", double(c.index));
        PackField(pk, "sync", double(c.sync));
        PackField(pk, "ID", std::string_view(c.ID));
        // The ground point is sent, not the drawn position; PlaceOnGround on the client takes it
        // back in the same terms.
        PackField(pk, "x", c.basex);
        PackField(pk, "y", c.basey);
        PackField(pk, "dir", c.bdir);
        PackField(pk, "hp", c.hp);
        PackField(pk, "hS", c.hSpeed);
        PackField(pk, "vS", c.vSpeed);
        PackField(pk, "g", c.onGround);
        PackField(pk, "kb", c.kb);
    });
}

// The first match wins, and the walk covers all characters each time it is called. An empty uid
// would match a character that has no id, so ApplyRecord turns empty ones away first.
static Character* FindByUuid(std::string_view uid) {
    Character* found = nullptr;
    eng::W().each<Character>([&](Character& c) {
        if (!found && c.uuid == uid) found = &c;
    });
    return found;
}

// Moves a character's ground point; an enemy's path-finding proxy goes along,
// as the enemy copies its place from the proxy every frame.
static void PlaceOnGround(Character& c, double bx, double by) {
    c.basex = bx;
    c.basey = by;
    if (c.is<Enemy>())
        if (Mover* m = eng::W().get<Mover>(static_cast<Enemy&>(c).mover)) {
            m->x = bx;
            // The proxy sits one body height below the ground point: with basey 200 and a body
            // height of 40 it goes to 240. Without this step the enemy would jump back to the
            // proxy's old place on its next frame.
            m->y = by + c.traits().bodyHeight;
        }
}

namespace {
// One Char record of a snapshot, read and range-checked.
struct CharRec {
    // Views into the decoded message, valid only as long as it lives. Whatever outlasts the call
    // is copied into a std::string in ApplyRecord.
    std::string_view uid, id;
    int sync = 0, index = 0;
    double x = 0, y = 0, dir = 1, hp = 0, hS = 0, vS = 0;
    bool g = false, kb = false;
};

// The bound also makes the later casts to int well defined, as 1e7 fits an int easily. NaN and
// infinity fail at isfinite.
bool Sane(double v) { return std::isfinite(v) && std::fabs(v) <= 1e7; }

// Every number is checked before anything is written to c. On success each member is set, so the
// caller can reuse one CharRec without values of the previous record showing through.
bool ReadRec(const eng::Value& r, CharRec& c) {
    if (!r.isRecord()) return false;
    const eng::Value* n[] = {&r.get("x"), &r.get("y"), &r.get("dir"), &r.get("hp"),
                             &r.get("hS"), &r.get("vS"), &r.get("index"), &r.get("sync")};
    for (const eng::Value* v : n)
        if (!v->isNumber() || !Sane(v->num())) return false;
    if (!r.get("UID").isString()) return false;
    c.uid = r.get("UID").str();
    // Not required here: only an enemy that has to be spawned needs it, and ApplyRecord checks it
    // there.
    c.id = r.get("ID").str();
    c.x = n[0]->num(), c.y = n[1]->num(), c.dir = n[2]->num(), c.hp = n[3]->num();
    c.hS = n[4]->num(), c.vS = n[5]->num(), c.index = int(n[6]->num()), c.sync = int(n[7]->num());
    c.g = r.get("g").truthy();
    c.kb = r.get("kb").truthy();
    return true;
}

// The same reading without a value tree. Members are filled along the way, so after false c may be
// half written and must not be used.
bool ReadRec(const msgpack::object& r, CharRec& c) {
    using platform::wire::Field;
    using platform::wire::Number;
    double idx = 0, sync = 0;
    if (!Number(Field(r, "x"), c.x) || !Number(Field(r, "y"), c.y) || !Number(Field(r, "dir"), c.dir) ||
        !Number(Field(r, "hp"), c.hp) || !Number(Field(r, "hS"), c.hS) || !Number(Field(r, "vS"), c.vS) ||
        !Number(Field(r, "index"), idx) || !Number(Field(r, "sync"), sync))
        return false;
    // Has to come before the int casts below, since casting an out-of-range double to int is
    // undefined.
    for (double v : {c.x, c.y, c.dir, c.hp, c.hS, c.vS, idx, sync})
        if (!Sane(v)) return false;
    c.index = int(idx);
    c.sync = int(sync);
    const msgpack::object* uid = Field(r, "UID");
    if (!uid || uid->type != msgpack::type::STR) return false;
    c.uid = platform::wire::Text(uid);
    c.id = platform::wire::Text(Field(r, "ID"));
    const msgpack::object* g = Field(r, "g");
    const msgpack::object* kb = Field(r, "kb");
    // Only a real MessagePack boolean counts; a missing or differently typed flag reads as false.
    c.g = g && g->type == msgpack::type::BOOLEAN && g->via.boolean;
    c.kb = kb && kb->type == msgpack::type::BOOLEAN && kb->via.boolean;
    return true;
}

// Steps 1 and 2 of applying a snapshot: false when it does not apply here.
bool SyncBegin(bool randGiven, double rand) {
    // The host is the source of snapshots and never applies one. A client without a field has
    // nowhere to put the characters.
    if (!NetworkExists()) return false;
    if (network().isHost || !levelControl()) return false;
    if (ConfigExists() && randGiven) {
        Randomizer& rando = config().rando;
        // With a pool of 10, 9 is taken while 10 or -1 leaves the index alone. NaN fails both
        // comparisons.
        if (rand >= 0 && rand < double(rando.pool.size())) rando.index = int(rand);
    }
    return true;
}

// Finds the character by its id or brings it onto the field, then pulls it towards the record. An
// unknown id whose sync is neither 1 (player) nor 2 (enemy) is ignored.
void ApplyRecord(const CharRec& r) {
    if (r.uid.empty() || r.uid.size() > 64) return;
    Character* e = FindByUuid(r.uid);
    if (!e) {
        // Even the host's snapshots are outside input: what they may bring
        // onto the field is bounded.
        if (r.sync == 1 && GameExists() && game().player.size() >= kMaxPlayers) return;
        if (r.sync == 2 && eng::W().count<Enemy>() >= kMaxSyncedEnemies) return;
        if (r.sync == 1) {
            // PlayerSpawn stores the uid as the player's uuid, so the next snapshot finds this
            // player instead of making another.
            Player* p = PlayerSpawn(std::string(r.uid), 5);
            if (p) {
                p->isOnline = true;
                p->index = r.index;
                // A newcomer is put straight on its spot; the halving step below then has no
                // distance left to cover.
                PlaceOnGround(*p, r.x, r.y);
                p->x = r.x;
                p->y = r.y;
            }
            e = p;
        } else if (r.sync == 2) {
            if (r.id.empty() || r.id.size() > 64) return;
            // The arena has no level strip: an enemy enters at its own spot.
            e = eng::W().get<Character>(SpawnEnemyAtPos(r.x, r.y, std::string(r.id), true));
            if (e) {
                e->isOnline = true;
                // Without the host's id on it, this enemy would be unknown to the next snapshot
                // and spawned again each time.
                e->uuid = std::string(r.uid);
                e->remote = true;
                e->index = r.index;
            }
        }
        if (!e) return;
    }
    // This peer's own hero has remote false, so the host's record of it neither moves nor hurts it
    // here.
    if ((e->sync == 1 || e->sync == 2) && !e->dead && e->remote) {
        e->bdir = r.dir < 0 ? -1 : 1;
        // Covers half the distance per snapshot to smooth the motion: from 100 towards 140 it goes
        // to 120, then to 130 if the target stays.
        PlaceOnGround(*e, e->basex + (r.x - e->basex) * 0.5, e->basey + (r.y - e->basey) * 0.5);
        e->hSpeed = r.hS;
        e->vSpeed = r.vS;
        e->onGround = r.g;
        e->kb = r.kb;
        e->hp = r.hp;
        // The host alone deals damage to what it syncs: a client's own shots
        // and enemies leave a remote character whole until the next snapshot
        // (or kills would count twice).
        e->god = std::max(e->god, 2.0 * network().syncFreq);
        if (e->hp <= 0) {
            if (e->is<Player>()) {
                e->dead = true;
            } else {
                // The record does not say who made the kill, so it is passed on under the local
                // player's handle, or an empty one when there is none.
                eng::Handle killer = GameExists() && !game().player.empty() ? game().player[0] : eng::Handle{};
                EnemyDestroy(*e, killer, false, 0);
            }
        }
    }
}

// Only the four listed states are accepted; other text leaves the state as it is. The change is
// forced because a client may not set the state by itself.
void SyncEnd(std::string_view st) {
    Network& n = network();
    if (st != n.state && (st == "gameRunning" || st == "gamePaused" || st == "gameOver" || st == "gameLobby"))
        NetGameSetState(std::string(st), true);
    n.firstSync = false;
}
}  // namespace

// A refused list ends the call before the state is read, though the random index has been taken by
// then. A single malformed record is skipped and the others still apply.
void SyncGame(const eng::Value& data) {
    const eng::Value& list = data.get("list");
    if (!SyncBegin(data.get("rand").isNumber(), data.get("rand").num())) return;
    if (!list.isArray() || list.size() > kMaxRecords) return NetRefuse("sync", "list is not a bounded list");
    CharRec r;
    for (const eng::Value& rec : list.arr())
        if (ReadRec(rec, r)) ApplyRecord(r);
    SyncEnd(data.get("state").str());
}

// Must keep the same order and limits as SyncGame, so that both ways in give the same result.
void SyncGameObject(const msgpack::object& data) {
    double rand = 0;
    const bool randGiven = platform::wire::Number(platform::wire::Field(data, "rand"), rand);
    if (!SyncBegin(randGiven, rand)) return;
    const msgpack::object* list = platform::wire::Field(data, "list");
    if (!list || list->type != msgpack::type::ARRAY || list->via.array.size > kMaxRecords)
        return NetRefuse("sync", "list is not a bounded list");
    CharRec r;
    for (uint32_t i = 0; i < list->via.array.size; ++i)
        if (ReadRec(list->via.array.ptr[i], r)) ApplyRecord(r);
    SyncEnd(platform::wire::Text(platform::wire::Field(data, "state")));
}

// ---- The network game record ----

const std::string& NetGetGameMode() {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string fallback = "onlinePit";
    return NetworkExists() ? network().game.mode : fallback;
}

void NetStatsReset() {
    if (NetworkExists()) network().game.stats = eng::Value::record();
}

// Calls NetStatsUpdate, which in turn calls this for any player without a record. The nesting ends
// because the record is stored first: each level leaves one fewer missing. An existing record is
// replaced, so kills and ammo start again. Needs a network.
void NetStatsCreate(const std::string& clientId) {
    const eng::Value& a = Mod("mAmmoMax");
    eng::Value rec = eng::Value::record({{KEY_AMMO, a.isNumber() ? a.num() : 100.0}, {"enemiesKilled", 0}});
    network().game.stats.set(clientId, rec);
    Log(clientId + " " + rec.dump(), true);
    NetStatsUpdate();
}

// Creates an empty record when there is none, so callers can set keys at once. NetStatGet reads
// without creating anything.
eng::Value& NetStatsForClient(const std::string& clientId) {
    eng::Value& s = network().game.stats[clientId];
    if (!s.isRecord()) s = eng::Value::record();
    return s;
}

double NetStatGet(const std::string& clientId, std::string_view key, double fallback) {
    if (!NetworkExists()) return fallback;
    const eng::Value& v = network().game.stats.get(clientId).get(key);
    return v.isNumber() ? v.num() : fallback;
}

// Changes only the record. The player's own kills and ammo follow at the next NetStatsUpdate.
void NetStatSet(const std::string& clientId, std::string_view key, double value, bool notify) {
    if (!NetworkExists()) return;
    NetStatsForClient(clientId).set(key, value);
    if (notify) SendStatsForClient(clientId);
}

void StatsSync(const std::string& clientId, const eng::Value& stats) {
    if (!stats.isRecord()) return;
    // Replaces the whole record rather than merging: a key absent from the incoming one is gone
    // afterwards.
    network().game.stats.set(clientId, stats.clone());
    NetStatsUpdate();
}

// The records are the source and the players hold copies: kills and ammo set on a player directly
// are overwritten here. Ammo is held at zero or above, so -3 shows as 0.
void NetStatsUpdate() {
    Network& n = network();
    eng::W().each<Player>([&](Player& p) {
        if (p.clientId.empty()) return;
        if (!n.game.stats.get(p.clientId).isRecord()) NetStatsCreate(p.clientId);
        const eng::Value& r = n.game.stats.get(p.clientId);
        p.holdingsMut().kills = r.get("enemiesKilled").integer();
        p.armouryMut().ammo = std::max(0.0, r.get(KEY_AMMO).num());
    });
    StatUpdateStrings();
}

void NetSendStats(const Player* except) {
    eng::W().each<Player>([&](Player& p) {
        if (&p != except && !p.clientId.empty()) SendStatsForClient(p.clientId);
    });
}

// ---- Outfits ----

static void DressUp(Player& p, const eng::Value& outfit) {
    p.holdingsMut().outfit = outfit.clone();
    for (const char* slot : kCosmeticSlots) {
        const eng::Value& id = outfit.get(slot);
        eng::Value item = id.isString() ? ItemGetById(id.str()) : eng::Value();
        // A missing or unknown item empties the slot, so that nothing of the former outfit stays
        // on.
        if (item.isRecord()) ItemEquip(p, item, false, false);
        else InventoryUnequipSlot(p, slot);
    }
    p.profileReady = true;
}

void NetSetOutfit(const std::string& clientId, const eng::Value& outfit) {
    Network& n = network();
    // Stored even if the client has no player yet; PlayerSpawn picks it up from here when it makes
    // one.
    n.game.outfits.set(clientId, outfit);
    eng::W().each<Player>([&](Player& p) {
        if (p.clientId == clientId) DressUp(p, outfit);
    });
}

void NetSendOutfits() {
    Network& n = network();
    for (const auto& [id, outfit] : n.game.outfits.rec()) SendCosmetics(id, 0, outfit);
    n.timer[8] = 30;
}

void NetReloadCosmetics() {
    eng::W().each<Player>([](Player& p) {
        if (p.holdings().outfit.isRecord()) DressUp(p, p.holdings().outfit);
    });
}

// The player's own outfit as saved in its inventory.
static eng::Value OwnOutfit() {
    eng::Value o = eng::Value::record();
    for (const char* slot : kCosmeticSlots) o.set(slot, InvItemId(0, slot));
    return o;
}

// ---- Players of peers ----

// This peer's own player is the hero the run's field made; another peer's
// is made beside it.
Player* PlayerSpawn(const std::string& clientId, int slot) {
    // Returns null while no field stands or a scene change runs, so callers must be ready for no
    // player.
    if (!FieldUp()) return nullptr;
    Network& n = network();
    eng::World& w = eng::W();
    Game& g = game();
    const bool own = clientId == n.ID;
    Player* p = nullptr;
    if (own) {
        p = LocalHero();
        if (!p) return nullptr;
    } else {
        eng::Handle h = SpawnObjectAtLevel(levelControl()->current, slot, "PlayerFighter");
        p = w.get<Player>(h);
        if (!p) return nullptr;
        p->x = p->basex = g.x;
        p->y = p->basey = g.y;
        // Taken before the push, so it equals the player's slot in the list: beside a lone hero
        // the first peer gets 1 and shows as "P2".
        p->index = int(g.player.size());
        g.player.push_back(p->id());
    }
    p->god = 60;
    p->clientId = clientId;
    // The uuid equals the client id, which is how a snapshot record leads back to the player of a
    // peer.
    p->uuid = clientId;
    p->isHost = IsHost(clientId);
    p->isOnline = true;
    auto* fighter = p->is<PlayerFighter>() ? static_cast<PlayerFighter*>(p) : nullptr;
    if (own) {
        if (fighter) fighter->isLocal = true;
        p->localIndex = 0;
        p->remote = false;
        eng::Value outfit = OwnOutfit();
        // Works only after clientId is set above, since NetSetOutfit looks for the player by it.
        NetSetOutfit(clientId, outfit);
        SendCosmetics(clientId, p->index, outfit);
        RigJump(*p, -5, 0);
    } else {
        p->controls = 11;
        if (fighter) fighter->isLocal = false;
        p->localIndex = -1;
        p->remote = true;
        const eng::Value& o = n.game.outfits.get(clientId);
        if (o.isRecord()) DressUp(*p, o);
    }
    return p;
}

// Admits a peer. One that asks again gets no second player, but its statistics start anew.
void NetOnSyncRequest(const std::string& from) {
    if (!FieldUp()) {
        // One entry per peer and at most 16, so repeated requests during a long load do not pile
        // up.
        if (std::find(g_pendingJoins.begin(), g_pendingJoins.end(), from) == g_pendingJoins.end() &&
            g_pendingJoins.size() < 16)
            g_pendingJoins.push_back(from);
        return;
    }
    Snack(_s("net_new_player_joined"));
    bool known = false;
    eng::W().each<Player>([&](Player& p) { known = known || p.clientId == from; });
    if (!known) PlayerSpawn(from, 5);
    Log("PLAYER JOINED THE GAME: " + from);
    NetStatsCreate(from);
    // The newcomer hears its starting statistics at once, not only at the
    // next change.
    SendStatsForClient(from);
    network().sync = 0;
    // Comes after the spawn, so the world it describes already contains the newcomer.
    SendSyncData();
    SendRandoSync();
}

// Adopts the field's hero as this peer's player, then takes the host's or the client's path.
// Without a field it only leaves a mark, and CoopBeginFrame calls again once one stands.
void NetOnRoomReady() {
    Network& n = network();
    if (!FieldUp()) {
        n.roomReadyPending = true;
        return;
    }
    n.roomReadyPending = false;
    if (n.isHost) {
        Snack(_s("net_friends_can_join"));
        PlayerSpawn(n.ID, 5);
        // After PlayerSpawn, as the values reach only a player whose clientId is set.
        NetStatsCreate(n.ID);
        // The host's run has begun: its network state runs, so that the run
        // can also end for everyone.
        NetGameSetState("gameRunning");
    } else {
        // The client's own hero is its player; its field's own enemies give
        // way to the host's.
        PlayerSpawn(n.ID, 5);
        // The host's enemies arrive through snapshots, so the client's own waves stop. NetSetHost
        // turns them on again if this peer takes over.
        if (LevelControl* lc = levelControl()) lc->spawnEnemies = false;
        eng::W().each<Enemy>([](Enemy& e) {
            // Enemies with an id came from a snapshot and stay.
            if (e.uuid.empty()) eng::W().destroy(&e);
        });
        SendSyncRequest();
    }
}

void CoopBeginFrame() {
    if (!IsConnected() || !FieldUp()) return;
    Network& n = network();
    // A field made since the room was ready (the first run, or a restart)
    // gets its hero adopted as this peer's player.
    Player* hero = LocalHero();
    // PlayerSpawn gives the hero its clientId, so this fires once per field. It waits for a known
    // host, because NetOnRoomReady acts by role.
    if (n.roomReadyPending || (hero && hero->clientId.empty() && !n.hostId.empty())) NetOnRoomReady();
    if (n.isHost && !g_pendingJoins.empty()) {
        std::vector<std::string> joins;
        // Swapped out first, because NetOnSyncRequest may add to the pending list while this loop
        // runs.
        joins.swap(g_pendingJoins);
        for (const std::string& id : joins) NetOnSyncRequest(id);
    }
}

void NetOnBye(const std::string& from) {
    eng::World& w = eng::W();
    w.each<Player>([&](Player& p) {
        if (p.clientId != from) return;
        if (GameExists())
            for (eng::Handle& h : game().player)
                if (h == p.id()) h = {};
        PartCircle(Parts().psFront, p.x, p.y, Parts().cloudParticle, 5);
        w.destroy(&p);
    });
}

bool NetAllPlayersDead() {
    int players = 0, dead = 0;
    eng::W().each<Player>([&](Player& p) {
        ++players;
        if (p.dead) ++dead;
    });
    // An empty field does not count as all dead, or a run would seem over before any player
    // exists.
    return players > 0 && dead == players;
}

// ---- Buffered input ----

void PlayerAddInput(Player& p, int code) {
    // Only fighters have a buffer. At 256 waiting entries new input is dropped; the entry carries
    // no delay, unlike those of BufferInput.
    if (!p.is<PlayerFighter>()) return;
    auto& buf = static_cast<PlayerFighter&>(p).inputBuffer;
    if (buf.size() < 256) buf.push_back(NetInput{code, 0});
}

void BufferInput(Player& p, const std::string& clientId, int code) {
    if (p.is<PlayerFighter>()) {
        auto& buf = static_cast<PlayerFighter&>(p).inputBuffer;
        // Own input is stamped with the step delay and also sent to the peers. The sending below
        // happens even if the buffer is full.
        if (buf.size() < 256) buf.push_back(NetInput{code, NetworkExists() ? network().stepDelay : 0});
    }
    SendInput(clientId, code);
}

// ---- The network game state ----

void OnlineGameSet(bool online) {
    // Only switching on does anything; NetworkLeave does the resetting.
    if (!online || !NetworkExists()) return;
    Network& n = network();
    n.state = "gameLobby";
    if (GameExists()) n.game.mode = game().mods.get("mId").strOr(n.game.mode);
}

// Without `force` only the host may change the state. Clients pass it to follow the host's word,
// and since only the host sends the event on, a followed change is not echoed back.
void NetGameSetState(const std::string& state, bool force) {
    if (!NetworkExists() || !IsConnected()) return;
    Network& n = network();
    if (!n.isHost && !force) return;
    std::string s = state;
    // On a server that cannot be paused, a pause is recorded and sent as running.
    if (s == "gamePaused" && NetGetServer() && !NetGetServer()->canBePaused) s = "gameRunning";
    n.state = s;
    Log("State: " + s, true);
    if (n.isHost) SendGameEvent(s);
}

// Applies an event by forcing the network state and then moving the game itself. A restart leaves
// the network state alone, and an unknown event is only logged.
void NetGameEvent(const std::string& event) {
    Log("Got game event: " + event);
    if (event == "gameRunning") {
        NetGameSetState(event, true);
        GameSetState("gameRunning");
    } else if (event == "gamePaused") {
        NetGameSetState(event, true);
        GameSetState("gamePaused");
    } else if (event == "gameRestart") {
        GameStart(GameModsForMode(NetGetGameMode()));
    } else if (event == "gameOver") {
        NetGameSetState(event, true);
        GameEndOnline();
    }
}

// ---- Joining and leaving ----

void NetConnectRelay(const std::string& host, int port) {
    if (!NetworkExists()) return;
    Server* s = ServerById("local");
    if (!s) return;
    // A socket opened for another address is of no use and is closed; with the same address it is
    // kept for ServerConnect.
    if (s->socket >= 0 && (s->ip != host || s->port != port)) {
        platform::Sockets().close(s->socket);
        s->socket = -1;
    }
    s->ip = host;
    s->port = port;
    ServerConnect(*s);
}

void ExecServerConnect(const std::string& serverId) {
    Server* s = ServerById(serverId);
    if (!s) return;
    PopQuickInfo(_s("net_label_network"), _s("net_connecting"));
    ServerConnect(*s);
}

void NetworkLeave() {
    if (!NetworkExists()) return;
    Network& n = network();
    if (IsInSteamLobby()) {
        // The goodbye goes out first, while the connection still stands, so that the others can
        // remove this player.
        NetSend(eng::Value::record({{"cmd", "bye"}, {"from", n.ID}}));
        n.timer[10] = 5;
    }
    if (Server* s = NetGetServer()) {
        s->isConnected = false;
        if (s->socket >= 0) platform::Sockets().close(s->socket);
        s->socket = -1;
        s->isOnline = false;
    }
    n.server = -1;
    n.isHost = false;
    n.state = "gameWaiting";
    n.roomMembers.clear();
    // These requests belong to the room being left and must not be admitted into the next one.
    g_pendingJoins.clear();
}

// ---- The player list ----

void NetDrawPlayerList() {
    if (!IsOnlineGame()) return;
    Network& n = network();
    eng::World& w = eng::W();
    const eng::ViewSpace& v = eng::GetWorldView();
    const bool menuOpen = w.count<Menu>() > 0;
    // Moves a tenth of the remaining way per drawn frame: when a menu opens, the offset goes from
    // 0 to -21, then to -39.9, closing in on -210.
    n.yPlayerList += ((menuOpen ? -210 : 0) - n.yPlayerList) / 10;
    const int count = w.count<Player>();
    // Centre of the first box, so that the row is centred: two players stand at -69 and +69 from
    // the middle of the view.
    double cx = v.x + v.w / 2 - count * 138 / 2.0 + 69;
    const double cy = v.y + v.h - 138 - 20 + n.yPlayerList;
    w.each<Player>([&](Player& p) {
        if (p.profileReady) {
            const int border = p.dead ? eng::MakeColor(0x80, 0x80, 0x80) : eng::MakeColor(0x88, 0xAA, 0x00);
            DrawRoundedCorners(cx - 64, cy - 64, cx + 64, cy + 64, eng::MakeColor(255, 255, 255), border);
            // Numbers into a stack buffer: the list draws every frame.
            char num[24];
            // No profile pictures are rendered: the box names its player.
            const int pn = std::snprintf(num, sizeof num, "P%d", p.index + 1);
            eng::draw::SetHAlign(eng::HAlign::Center);
            eng::draw::SetVAlign(eng::VAlign::Middle);
            eng::draw::TextExt(cx, cy, std::string_view(num, size_t(std::max(pn, 0))), 1.2, 1.2, 0,
                               eng::MakeColor(0x40, 0x40, 0x40), 1);
            eng::draw::SetHAlign(eng::HAlign::Left);
            eng::draw::SetVAlign(eng::VAlign::Top);
            double row = cy + 82;
            // A player without health gets no health line, and the kills move up into its row.
            if (p.hp > 0) {
                const int n = std::snprintf(num, sizeof num, "%g", std::ceil(p.hp));
                eng::draw::TextExt(cx - 20, row, std::string_view(num, size_t(std::max(n, 0))), 0.8, 0.8, 0,
                                   eng::MakeColor(255, 255, 255), 1);
                row += 40;
            }
            const int n = std::snprintf(num, sizeof num, "%d", p.holdings().kills);
            eng::draw::TextExt(cx - 20, row, std::string_view(num, size_t(std::max(n, 0))), 0.8, 0.8, 0,
                               eng::MakeColor(255, 255, 255), 1);
            if (p.isHost) eng::draw::TextExt(cx - 4, cy - 26, "HOST", 0.5, 0.5, -3, eng::MakeColor(0xFF, 0xCC, 0), 1);
        }
        // Advances for players not yet drawn too, as the count above includes them: their place
        // stays open and the others do not shift when they appear.
        cx += 138;
    });
}

// ---- The state dump ----

eng::Value SessionDump() {
    // Without a network the dump is an empty record, not null.
    eng::Value d = eng::Value::record();
    if (!NetworkExists()) return d;
    Network& n = network();
    Server* s = NetGetServer();
    d.set("state", n.state);
    d.set("server", s ? eng::Value(s->ID) : eng::Value::null());
    d.set("connected", IsConnected());
    d.set("isHost", n.isHost);
    d.set("host", n.hostId);
    d.set("id", n.ID);
    d.set("ping", n.ping);
    d.set("stepDelay", n.stepDelay);
    d.set("refused", n.refused);
    eng::Value peers = eng::Value::array();
    eng::W().each<Player>([&](Player& p) {
        // Players without a client id have not been adopted into the session and are left out.
        if (p.clientId.empty()) return;
        peers.push(eng::Value::record({{"id", p.clientId},
                                       {"host", p.isHost},
                                       {"local", !p.remote},
                                       {"x", std::round(p.basex)},
                                       {"y", std::round(p.basey)},
                                       {"kills", p.holdings().kills},
                                       {"ammo", p.armoury().ammo},
                                       {"outfit", p.holdings().outfit}}));
    });
    d.set("peers", peers);
    // Enemies that carry a co-op id: given by the host, taken from its
    // snapshots on a client.
    int synced = 0;
    eng::W().each<Enemy>([&](Enemy& e) {
        if (!e.dead && !e.uuid.empty()) ++synced;
    });
    d.set("syncedEnemies", synced);
    // A copy, so that the dump keeps the values of this moment when the statistics change later.
    d.set("stats", n.game.stats.clone());
    return d;
}

}  // namespace game
