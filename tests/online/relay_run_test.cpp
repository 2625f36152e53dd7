// One co-op run end to end: the game over real TCP sockets, the relay
// in-process on an ephemeral port, and a scripted test peer on the same
// protocol library. Each round steps the relay, lets the peer read, then
// runs one game frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "online/coop_internal.h"
#include "online/online.h"
#include "platform/relay_server.h"
#include "platform/services.h"
#include "platform/sockets.h"
#include "platform/wire_peer.h"
#include "support/harness.h"
#include "ui/ui.h"

namespace {

using eng::Value;
using namespace game;

platform::Services RealSockets() {
    platform::Services s;
    s.sockets = std::make_unique<platform::TcpSockets>();
    return s;
}

struct RelayRun {
    platform::Services previous = platform::Install(RealSockets());
    platform::RelayServer relay{[] {
        platform::RelayOptions o;
        o.port = 0;
        return o;
    }()};
    std::unique_ptr<test::Harness> h;
    platform::WirePeer peer;

    RelayRun() {
        std::string err;
        EXPECT_TRUE(relay.start(err)) << err;
        h = std::make_unique<test::Harness>();
        LogSetEcho(false);
        EXPECT_GE(h->stepUntil([&] { return h->world().sceneName() == "RoomGame" && GameRunning(); }, 400), 0);
    }
    ~RelayRun() {
        h.reset();
        platform::Install(std::move(previous));
    }
    void round() {
        relay.step(0);
        peer.pump(0);
        h->step();
        relay.step(0);
        peer.pump(1);
    }
    bool until(const std::function<bool()>& done, int frames = 1500) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            round();
        }
        return done();
    }
    Value take(const std::string& cmd, int frames = 600) {
        Value got;
        until([&] {
            for (auto it = peer.inbox().begin(); it != peer.inbox().end(); ++it)
                if (it->get("cmd").str() == cmd) {
                    got = *it;
                    peer.inbox().erase(it);
                    return true;
                }
            return false;
        }, frames);
        return got;
    }
    // The game's own hero has become its player on the session.
    bool adopted() {
        auto* p = h->world().first<PlayerFighter>();
        return IsOnlineGame() && p && p->clientId == network().ID && !h->world().first<Transition>();
    }
    Player* playerOf(const std::string& id) {
        Player* found = nullptr;
        h->world().each<Player>([&](Player& p) {
            if (p.clientId == id) found = &p;
        });
        return found;
    }
    static const Value* Record(const Value& sync, const std::string& uid) {
        for (const Value& r : sync.get("game").get("list").arr())
            if (r.get("UID").str() == uid) return &r;
        return nullptr;
    }
};

TEST(CoopRelayRun, TheGameHostsAndThePeerPlaysAlong) {
    RelayRun r;
    NetConnectRelay("127.0.0.1", r.relay.port());
    ASSERT_TRUE(r.until([&] { return r.adopted(); })) << "connection test, join and the new run";
    EXPECT_TRUE(IsHost()) << "the first to join hosts";
    EXPECT_EQ(network().state, "gameRunning");
    const std::string host = network().ID;

    ASSERT_TRUE(r.peer.connect("127.0.0.1", r.relay.port()));
    r.peer.send(Value::record({{"cmd", "join"}, {"clientId", "peer-1"}}));
    EXPECT_EQ(r.take("welcome").get("hostId").str(), host);
    EXPECT_TRUE(r.take("room-ready").isRecord());
    r.peer.send(Value::record({{"cmd", "sync-request"}, {"from", "peer-1"}}));
    r.peer.send(Value::record(
        {{"cmd", "cosmetics"}, {"clientId", "peer-1"}, {"index", 1}, {"outfit", Value::record({{"slotHead", "spaceHelmet"}})}}));

    // The host made a player for the peer and answers with the pool, the
    // peer's statistics and a snapshot that holds both players and enemies.
    EXPECT_TRUE(r.take("rand").get("rand").get("pool").isArray());
    Value sync;
    for (int i = 0; i < 20 && !(sync.isRecord() && RelayRun::Record(sync, "peer-1")); ++i) sync = r.take("sync");
    ASSERT_TRUE(sync.isRecord());
    EXPECT_EQ(sync.get("sender").str(), host);
    ASSERT_TRUE(RelayRun::Record(sync, "peer-1"));
    ASSERT_TRUE(RelayRun::Record(sync, host));
    int enemies = 0;
    for (const Value& rec : sync.get("game").get("list").arr()) enemies += rec.get("sync").num() == 2;
    EXPECT_GT(enemies, 0);
    ASSERT_TRUE(r.until([&] { return r.playerOf("peer-1") != nullptr; }));
    Player* mate = r.playerOf("peer-1");
    EXPECT_EQ(mate->controls, 11);
    ASSERT_TRUE(r.until([&] { return mate->holdings().outfit.get("slotHead").str() == "spaceHelmet"; }));

    // The peer's right key moves its player on the host, and the snapshots say so.
    const double x0 = mate->basex;
    r.peer.inbox().clear();
    r.peer.send(Value::record({{"cmd", "input"}, {"input", 2}, {"index", "peer-1"}, {"from", "peer-1"}}));
    ASSERT_TRUE(r.until([&] { return mate->basex > x0 + 30; }, 300));
    Value later = r.take("sync");
    ASSERT_TRUE(RelayRun::Record(later, "peer-1"));
    EXPECT_GT(RelayRun::Record(later, "peer-1")->get("x").num(), x0);
    r.peer.send(Value::record({{"cmd", "input"}, {"input", 7}, {"index", "peer-1"}, {"from", "peer-1"}}));

    // Kills and ammunition count per player and reach the peer.
    r.peer.inbox().clear();
    Enemy* e = r.h->world().first<Enemy>();
    ASSERT_TRUE(e);
    EnemyDestroy(*e, mate->id());
    PlayerStatSet(mate->id(), KEY_AMMO, 42);
    Value stats;
    ASSERT_TRUE(r.until([&] {
        for (const Value& m : r.peer.inbox())
            if (m.get("cmd").str() == "stats" && m.get("clientId").str() == "peer-1" &&
                m.get("stats").get("ammo").num() == 42)
                stats = m;
        return stats.isRecord();
    }));
    EXPECT_EQ(stats.get("stats").get("enemiesKilled").num(), 1);
    EXPECT_EQ(mate->holdings().kills, 1);
    EXPECT_EQ(mate->armoury().ammo, 42);
    EXPECT_EQ(r.playerOf(host)->holdings().kills, 0);

    // Every player down: the run ends for both.
    r.h->world().each<Player>([](Player& p) { p.dead = true; });
    Value over = r.take("game-event");
    EXPECT_EQ(over.get("event").str(), "gameOver");
    EXPECT_EQ(network().state, "gameOver");
    EXPECT_TRUE(GameState("gameOver"));

    const Value dump = r.h->dump().get("session");
    EXPECT_EQ(dump.get("state").str(), "gameOver");
    EXPECT_EQ(dump.get("host").str(), host);
    EXPECT_EQ(dump.get("peers").size(), 2u);
    EXPECT_EQ(dump.get("refused").num(), 0);

    // The host restarts: everyone hears it, the statistics start over and
    // the peer is taken into the new run when it asks again.
    r.peer.inbox().clear();
    NetworkGameRestart();
    EXPECT_EQ(r.take("game-event").get("event").str(), "gameRestart");
    ASSERT_TRUE(r.until([&] { return r.adopted() && network().state == "gameRunning"; }));
    EXPECT_EQ(r.playerOf("peer-1"), nullptr);
    r.peer.send(Value::record({{"cmd", "sync-request"}, {"from", "peer-1"}}));
    ASSERT_TRUE(r.until([&] { return r.playerOf("peer-1") != nullptr; }));
    EXPECT_EQ(r.playerOf("peer-1")->holdings().kills, 0);
    EXPECT_EQ(r.playerOf("peer-1")->holdings().outfit.get("slotHead").str(), "spaceHelmet") << "outfits stay";
}

TEST(CoopRelayRun, TheGameJoinsAPeersRunAndTakesItsField) {
    RelayRun r;
    ASSERT_TRUE(r.peer.connect("127.0.0.1", r.relay.port()));
    r.peer.send(Value::record({{"cmd", "join"}, {"clientId", "peer-host"}}));
    EXPECT_EQ(r.take("welcome").get("hostId").str(), "peer-host");
    NetConnectRelay("127.0.0.1", r.relay.port());
    ASSERT_TRUE(r.until([&] { return r.adopted(); }));
    EXPECT_FALSE(IsHost());
    const std::string me = network().ID;
    Value req = r.take("sync-request");
    EXPECT_EQ(req.get("from").str(), me);
    EXPECT_EQ(req.get("sender").str(), me);
    EXPECT_EQ(r.take("cosmetics").get("clientId").str(), me);
    int local = 0;
    r.h->world().each<Enemy>([&](Enemy& e) { local += !e.dead; });
    EXPECT_EQ(local, 0) << "the client's field waits for the host's enemies";

    // The host's snapshot brings its player and an enemy.
    const double cx = game::game().x, cy = game::game().y;
    auto rec = [&](const char* uid, int sync, const char* id, double x) {
        return Value::record({{"UID", uid}, {"index", 0}, {"sync", sync}, {"ID", id}, {"x", x}, {"y", cy},
                              {"dir", 1}, {"hp", 10}, {"hS", 0}, {"vS", 0}, {"g", true}, {"kb", false}});
    };
    auto sync = [&](double enemyX) {
        Value list = Value::array({rec("peer-host", 1, "PLAYER", cx - 100), rec("h1", 2, "enemyZombie", enemyX)});
        r.peer.send(Value::record({{"cmd", "sync"}, {"game", Value::record({{"state", "gameRunning"}, {"rand", 0}, {"list", list}})}}));
    };
    sync(cx + 600);
    ASSERT_TRUE(r.until([&] { return r.h->dump().get("session").get("syncedEnemies").num() == 1; }, 300));
    ASSERT_TRUE(r.playerOf("peer-host"));
    EXPECT_TRUE(r.playerOf("peer-host")->isHost);
    // The host's statistics for this peer show on its player.
    r.peer.send(Value::record(
        {{"cmd", "stats"}, {"clientId", me}, {"stats", Value::record({{"ammo", 7}, {"enemiesKilled", 3}})}}));
    Player* mine = r.playerOf(me);
    ASSERT_TRUE(r.until([&] { return mine->holdings().kills == 3; }, 300));
    EXPECT_EQ(mine->armoury().ammo, 7);
    // The host's input moves its player here too.
    Player* hostPlayer = r.playerOf("peer-host");
    r.peer.send(Value::record({{"cmd", "input"}, {"input", 2}, {"index", "peer-host"}, {"from", "peer-host"}}));
    ASSERT_TRUE(r.until([&] { return hostPlayer->rightCheck; }, 300));
    // The host ends the run.
    r.peer.send(Value::record({{"cmd", "game-event"}, {"event", "gameOver"}}));
    ASSERT_TRUE(r.until([&] { return GameState("gameOver"); }, 300));
    EXPECT_EQ(network().state, "gameOver");
    // The host leaves: the relay names the game host.
    r.peer.close();
    ASSERT_TRUE(r.until([&] { return IsHost(); }, 300));
}

TEST(CoopRelayRun, NoRelayListeningFailsTheConnection) {
    RelayRun r;
    const int closed = r.relay.port();
    NetConnectRelay("127.0.0.1", closed + 1 == 65536 ? 1 : closed + 1);
    EXPECT_TRUE(r.until([&] { return ServerById("local")->isFailed; }, 300));
    EXPECT_FALSE(IsOnlineGame());
    EXPECT_EQ(ServerById("local")->socket, -1);
}

}  // namespace
