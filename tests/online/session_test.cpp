// The co-op session over a scripted relay socket: the connection test,
// joining, keep-alive and idle disconnect, host election, the latency probe,
// who may send what, snapshots and buffered input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/world.h"
#include "online/coop_internal.h"
#include "online/online.h"
#include "platform/wire.h"
#include "support/harness.h"
#include "support/scripted_platform.h"

namespace {

using eng::Value;
using namespace game;

// The game with its network replaced by a scripted one. A test puts bytes in as the relay would,
// steps the game, and reads back what the game sent. The platform is declared first, so it exists
// before the harness and outlives it.
struct Session {
    test::ScriptedPlatform p;
    test::Harness h;
    int sock = -1;
    size_t read = 0;  // bytes of the socket's sent stream already looked at
    // Kept between looks together with `read`, because both move along the same byte stream. A
    // fresh cutter each time would have no memory of where the last look ended.
    platform::wire::FrameCutter cut;

    Session() {
        // A running game is needed before any test can connect. The wait gives up after 400 frames
        // with a negative result, which the check reports.
        EXPECT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame" && GameRunning(); }, 400), 0);
        LogSetEcho(false);
    }
    Server& local() { return *ServerById("local"); }
    void connect() {
        // The socket number exists only after this call, so it is read next and then told that the
        // connect succeeded. The step lets the game act on that, which starts the connection test.
        NetConnectRelay("127.0.0.1", 1338);
        sock = local().socket;
        p.sockets.emitConnectResult(sock, true);
        h.step();
    }
    // What the game sent since the last look, decoded.
    std::vector<Value> sent() {
        // The stream holds everything sent so far, so only the part after `read` is decoded and a
        // message is returned once. Tests also call this just to throw away earlier traffic before
        // counting. Frames that do not decode are left out without a failure.
        const auto& bytes = p.sockets.sentBytes(sock);
        std::vector<Value> out;
        cut.feed(std::span(bytes).subspan(read), [&](std::span<const uint8_t> f) {
            Value v;
            std::string err;
            if (platform::wire::Decode(f, v, err)) out.push_back(v);
        });
        read = bytes.size();
        return out;
    }
    static int Count(const std::vector<Value>& msgs, const std::string& cmd) {
        return int(std::count_if(msgs.begin(), msgs.end(), [&](const Value& v) { return v.get("cmd").str() == cmd; }));
    }
    // Only queues the framed message on the socket. The game has to be stepped before its effects
    // can be checked.
    void deliver(const Value& msg) {
        std::vector<uint8_t> f = platform::wire::Frame(msg);
        p.sockets.emitData(sock, f);
    }
    // Answers every ping with a pong until `answers` have been given, then
    // stays silent, until the connection test ends.
    void runTest(int answers, std::vector<Value> already = {}) {
        // `already` holds messages the caller has taken out of the stream. They are looked at in
        // the first round alone; without them the first ping would go unanswered and the count of
        // answers would be off by one.
        int given = 0;
        for (int i = 0; i < 200 && local().isTesting; ++i) {
            std::vector<Value> msgs = already;
            already.clear();
            for (const Value& m : sent()) msgs.push_back(m);
            for (const Value& m : msgs)
                if (m.get("cmd").str() == "ping" && given < answers) {
                    // The pong gives back the ping's own "t" and "s", as the relay does.
                    deliver(Value::record({{"cmd", "pong"}, {"t", m.get("t")}, {"s", m.get("s")}}));
                    ++given;
                }
            h.step();
        }
    }
    // Joined, welcomed with `host` as the host, the room ready.
    void join(const std::string& host = "") {
        connect();
        // Five answers are more than the three the test asks for, so joining does not hang on the
        // limit.
        runTest(5);
        const std::string me = network().ID;
        // With no host given, this peer is named as its own host. That is how a test picks between
        // playing the host and playing a client.
        deliver(Value::record({{"cmd", "welcome"}, {"hostId", host.empty() ? me : host}}));
        deliver(Value::record({{"cmd", "room-ready"}}));
        // The relay names the room's members; the peers these tests speak for are in it.
        Value members = Value::array({me, "peer-b"});
        // For "the-host" the room is this peer, "peer-b" and "the-host". A sender outside this
        // list is refused, so a test that speaks for anyone else gets a refusal.
        if (!host.empty()) members.push(host);
        deliver(Value::record({{"cmd", "lobby-info"}, {"room", "lobby"}, {"count", members.size()}, {"members", members}}));
        // Joining starts a new run, so the wait is for a hero that carries this peer's id and not
        // for the one from before the connection.
        EXPECT_GE(h.stepUntil([&] {
            return h.world().sceneName() == "RoomGame" && h.world().first<PlayerFighter>() &&
                   h.world().first<PlayerFighter>()->clientId == me;
        }, 600), 0);
        // Drops the handshake traffic, so tests that count messages start from nothing.
        sent();
    }
    // Adds the stamp the relay would put on a peer's message. Messages from the relay itself are
    // delivered without it. `msg` is a copy, so the caller's value stays unstamped.
    Value fromPeer(Value msg, const std::string& sender) {
        msg.set("sender", sender);
        return msg;
    }
};

TEST(CoopSession, ARefusedConnectFailsWithTheNetworkError) {
    Session s;
    // Before any socket: connects give up after 4 seconds.
    ASSERT_TRUE(s.p.sockets.calls.last("setConnectTimeout"));
    EXPECT_EQ(s.p.sockets.calls.last("setConnectTimeout")->args, Value::array({4000}));
    NetConnectRelay("127.0.0.1", 1338);
    // Done by hand here because connect() always reports success.
    s.sock = s.local().socket;
    s.p.sockets.emitConnectResult(s.sock, false);
    s.h.step(3);
    EXPECT_TRUE(s.local().isFailed);
    EXPECT_FALSE(IsOnlineGame());
    EXPECT_EQ(s.local().socket, -1);
    // The text may be in the log or on screen in the dump; either is enough.
    EXPECT_TRUE(s.h.logHas("Network Error") || s.h.dump().dump().find("Network Error") != std::string::npos);
}

TEST(CoopSession, TheConnectionTestJoinsWithThreeAnswersAndFailsWithTwo) {
    // Three and two sit on either side of the limit, five and zero at the ends. Each gets a new
    // session, since a finished test leaves its result in the server entry.
    for (int answers : {5, 3, 2, 0}) {
        SCOPED_TRACE(answers);
        Session s;
        s.connect();
        // Taking these messages removes them from later looks, so they are handed to runTest
        // below, which still has to answer the ping among them.
        std::vector<Value> first = s.sent();
        EXPECT_EQ(Session::Count(first, "server-info"), 1);
        EXPECT_EQ(Session::Count(first, "ping"), 1);
        s.runTest(answers, first);
        const bool joined = answers >= 3;
        EXPECT_EQ(IsOnlineGame(), joined);
        EXPECT_EQ(s.local().isFailed, !joined);
        EXPECT_EQ(Session::Count(s.sent(), "join"), joined ? 1 : 0);
        if (joined) EXPECT_EQ(s.local().received, answers);
        // A failed test says so (the player saw "Connecting..." before).
        if (!joined) EXPECT_NE(s.h.dump().dump().find("Unable to connect..."), std::string::npos);
        if (joined) EXPECT_GE(s.local().ping, 0);
    }
}

TEST(CoopSession, ASilentRelayIsPingedEveryFrameAndLeftAfterThreeHundred) {
    Session s;
    s.join();
    Server& srv = s.local();
    // The moment of the last message is kept as a frame number, so silence is counted in frames
    // and not in seconds.
    const int64_t last = srv.lastReceived;
    // Up to 60 frames of silence: no keep-alive ping.
    while (network().step - last <= 60) s.h.step();
    EXPECT_EQ(Session::Count(s.sent(), "ping"), 0);
    // The loop above stops with 61 frames of silence. From there every frame sends a ping, so ten
    // frames give exactly ten.
    s.h.step(10);
    EXPECT_EQ(Session::Count(s.sent(), "ping"), 10);
    // Any message resets the silence.
    s.deliver(Value::record({{"cmd", "pong"}, {"t", 0}, {"s", 0}}));
    // Two frames let the pong be taken in, and the look after them throws away pings sent before
    // it counted. The 30 frames that follow stay well under the limit of 60.
    s.h.step(2);
    s.sent();
    s.h.step(30);
    EXPECT_EQ(Session::Count(s.sent(), "ping"), 0);
    // Past 300 frames the game leaves the relay and goes back to the main scene.
    s.h.step(300);
    // Nothing has come since the pong, and 2 + 30 + 300 = 332 frames have passed, which is over
    // 300.
    EXPECT_FALSE(IsOnlineGame());
    EXPECT_EQ(NetGetServer(), nullptr);
    EXPECT_GE(s.h.stepUntil([&] { return s.h.world().sceneName() == "RoomMain"; }, 300), 0);
}

TEST(CoopSession, ADisconnectSaysSoAndLeavesTheRun) {
    Session s;
    s.join();
    // The socket reports the loss itself, so the game must leave without waiting for the idle
    // limit.
    s.p.sockets.emitDisconnected(s.sock);
    s.h.step(2);
    EXPECT_FALSE(IsOnlineGame());
    EXPECT_EQ(NetGetServer(), nullptr) << "no stale current server";
    // The lobby list is emptied but stays an array, so code that walks it needs no special case
    // after a disconnect.
    EXPECT_TRUE(s.local().info.lobbies.isArray() && s.local().info.count == 0);
    EXPECT_GE(s.h.stepUntil([&] { return s.h.world().sceneName() == "RoomMain"; }, 300), 0);
}

TEST(CoopSession, TheHostIsElectedAndReElectedByTheRelay) {
    Session s;
    s.join("someone-else");
    EXPECT_FALSE(IsHost());
    EXPECT_EQ(network().hostId, "someone-else");
    EXPECT_FALSE(levelControl()->spawnEnemies) << "a client's enemies come from the host";
    const std::string me = network().ID;
    // A host change comes from the relay and so has no sender stamp. The same message stamped by a
    // peer is refused, as a later test shows.
    s.deliver(Value::record({{"cmd", "host"}, {"hostId", me}}));
    s.h.step();
    EXPECT_TRUE(IsHost());
    EXPECT_TRUE(levelControl()->spawnEnemies) << "the new host runs the waves";
    // Without an argument the question is about this peer; with one it is about the id given. Both
    // must agree once this peer hosts.
    EXPECT_TRUE(IsHost(me));
    EXPECT_TRUE(s.h.world().first<PlayerFighter>()->isHost);
    // This id is not in the member list, yet the change still takes effect here: the relay's word
    // on the host is enough to end this peer's role.
    s.deliver(Value::record({{"cmd", "host"}, {"hostId", "third"}}));
    s.h.step();
    EXPECT_FALSE(IsHost());
    EXPECT_FALSE(s.h.world().first<PlayerFighter>()->isHost);
}

TEST(CoopSession, TheLatencyProbeGoesEvery101FramesAndTakesOnlyItsOwnEcho) {
    Session s;
    s.join("the-host");
    s.sent();
    std::vector<Value> hings;
    // 303 frames are three intervals of 101, enough for two probes wherever the count stood at the
    // start. A pong every 50 frames stays below the 60 at which keep-alive pings begin.
    for (int f = 0; f < 303; ++f) {
        // The relay's pongs keep the connection from going idle.
        if (f % 50 == 0) s.deliver(Value::record({{"cmd", "pong"}, {"t", 0}, {"s", 0}}));
        s.h.step();
        for (const Value& m : s.sent())
            if (m.get("cmd").str() == "hing") hings.push_back(m);
    }
    ASSERT_GE(hings.size(), 2u);
    // "s" is the frame in which the probe was sent, so the difference between two of them is the
    // interval itself.
    EXPECT_EQ(hings[1].get("s").num() - hings[0].get("s").num(), 101);
    EXPECT_EQ(hings[0].get("f").str(), network().ID);
    // Another peer's echo changes nothing; our own gives ping and frame delay.
    const Value& h = hings.back();
    // "f" names the peer that asked. This echo repeats our own times under another name, so a game
    // that looked only at the times would wrongly take it.
    s.deliver(s.fromPeer(Value::record({{"cmd", "hong"}, {"t", h.get("t")}, {"s", h.get("s")}, {"f", "other"}}),
                         "the-host"));
    s.h.step();
    EXPECT_EQ(network().stepDelay, 0);
    // Read before the step, because the echo is handled before the frame number moves on. A probe
    // sent in frame 500 and answered when the counter shows 520 gives a delay of 20 frames, which
    // buffered input then waits.
    const int64_t step = network().step;
    s.deliver(s.fromPeer(
        Value::record({{"cmd", "hong"}, {"t", h.get("t")}, {"s", h.get("s")}, {"f", network().ID}}), "the-host"));
    s.h.step();
    EXPECT_EQ(network().stepDelay, step - int64_t(h.get("s").num()));
    EXPECT_GE(network().ping, 0);
}

TEST(CoopSession, MessagesFromTheWrongSenderAreRefusedAndLogged) {
    Session s;
    s.join("the-host");
    const std::string me = network().ID;
    // A remote player to aim at.
    PlayerSpawn("peer-b", 5);
    s.h.step();
    struct Case {
        const char* what;
        Value msg;
    };
    // The snapshot is well formed and says "gameOver", so if it were accepted from a client the
    // state check after the loop would catch it.
    const Value snap = Value::record({{"state", "gameOver"}, {"rand", 0}, {"list", Value::array()}});
    // In most rows the message is well formed and only the sender is wrong; the last two come from
    // an allowed sender and carry a bad value. All of them have to be refused before they change
    // anything.
    const std::vector<Case> cases = {
        {"a snapshot from a client", s.fromPeer(Value::record({{"cmd", "sync"}, {"game", snap}}), "peer-b")},
        {"a host change from a peer", s.fromPeer(Value::record({{"cmd", "host"}, {"hostId", "peer-b"}}), "peer-b")},
        {"input in another's name", s.fromPeer(Value::record({{"cmd", "input"}, {"input", 2}, {"from", "peer-c"}}), "peer-b")},
        {"a bye in another's name", s.fromPeer(Value::record({{"cmd", "bye"}, {"from", "peer-b"}}), "peer-x")},
        {"a peer message with no stamp", Value::record({{"cmd", "input"}, {"input", 2}, {"from", "peer-b"}})},
        {"a game event from a client", s.fromPeer(Value::record({{"cmd", "game-event"}, {"event", "gameOver"}}), "peer-b")},
        {"an input code out of range", s.fromPeer(Value::record({{"cmd", "input"}, {"input", 5}, {"from", "peer-b"}}), "peer-b")},
        {"stats that are not numbers", s.fromPeer(Value::record({{"cmd", "stats"}, {"clientId", "peer-b"}, {"stats", Value::record({{"ammo", "x"}})}}), "the-host")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted per message, so a message refused twice, or ignored without being counted, fails
        // as well.
        const int before = network().refused;
        s.deliver(c.msg);
        s.h.step();
        EXPECT_EQ(network().refused, before + 1);
        EXPECT_TRUE(s.h.logHas("Refused \"" + c.msg.get("cmd").str() + "\""));
    }
    EXPECT_EQ(network().hostId, "the-host");
    EXPECT_NE(network().state, "gameOver");
    int remote = 0;
    s.h.world().each<Player>([&](Player& p) {
        if (p.clientId == "peer-b") {
            ++remote;
            // Three of the rows tried to give this player input. An empty buffer shows that none
            // of it was queued before the refusal.
            EXPECT_TRUE(static_cast<PlayerFighter&>(p).inputBuffer.empty());
        }
    });
    EXPECT_EQ(remote, 1) << "the spoofed bye removed nobody";
    // The same messages from the right senders act.
    s.deliver(s.fromPeer(Value::record({{"cmd", "bye"}, {"from", "peer-b"}}), "peer-b"));
    s.h.step();
    remote = 0;
    s.h.world().each<Player>([&](Player& p) { remote += p.clientId == "peer-b"; });
    EXPECT_EQ(remote, 0);
    (void)me;
}

// What a relay that let a stamp be forged would hand on: bytes after the map,
// a second "sender", a sender from outside the room. Each is refused.
TEST(CoopSession, AStampThatCouldBeForgedIsRefused) {
    Session s;
    s.join("the-host");
    PlayerSpawn("peer-b", 5);
    s.h.step();
    // Encodes one value with no length in front, so pieces can be joined by hand.
    auto enc = [](const Value& v) {
        std::vector<uint8_t> out;
        platform::wire::Encode(v, out);
        return out;
    };
    // Builds a frame byte by byte, so that a key can occur twice and extra bytes can follow the
    // map, which the ordinary encoder is not asked to do.
    auto map = [&](const std::vector<std::pair<std::string, Value>>& pairs, std::vector<uint8_t> after = {}) {
        // In MessagePack a map of up to 15 pairs starts with 0x80 plus the number of pairs, so
        // three pairs give 0x83. Bytes in `after` are not part of that number but do count in the
        // frame's length, which is what leaves them outside the map.
        std::vector<uint8_t> out{uint8_t(0x80 | pairs.size())};
        for (const auto& [k, v] : pairs) {
            for (uint8_t b : enc(Value(k))) out.push_back(b);
            for (uint8_t b : enc(v)) out.push_back(b);
        }
        for (uint8_t b : after) out.push_back(b);
        std::vector<uint8_t> f(4);
        platform::wire::WriteLength(f.data(), uint32_t(out.size()));
        for (uint8_t b : out) f.push_back(b);
        return f;
    };
    // A whole "sender" pair as bare bytes. Placed after the map it looks like a stamp added at the
    // end of a message whose pair count was not raised.
    std::vector<uint8_t> stampB = enc(Value("sender"));
    for (uint8_t b : enc(Value("peer-b"))) stampB.push_back(b);
    struct Case {
        const char* what;
        std::vector<uint8_t> frame;
    };
    const std::vector<Case> cases = {
        {"the host's stamp, the real one after the map",
         map({{"cmd", "bye"}, {"from", "the-host"}, {"sender", "the-host"}}, stampB)},
        {"two stamps", map({{"cmd", "bye"}, {"from", "peer-b"}, {"sender", "peer-b"}, {"sender", "peer-b"}})},
        {"a relay message, the stamp pushed out", map({{"cmd", "host"}, {"hostId", "peer-b"}}, stampB)},
        {"a game over, the stamp pushed out",
         map({{"cmd", "game-event"}, {"event", "gameOver"}, {"sender", "the-host"}}, stampB)},
        {"a sender from outside the room", map({{"cmd", "bye"}, {"from", "outsider"}, {"sender", "outsider"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = network().refused;
        // Goes straight to the socket, because deliver() would encode a value again and lose the
        // hand-made layout.
        s.p.sockets.emitData(s.sock, c.frame);
        s.h.step();
        EXPECT_EQ(network().refused, before + 1);
    }
    EXPECT_TRUE(s.h.logHas("bytes after the map"));
    EXPECT_TRUE(s.h.logHas("more than one \"sender\""));
    EXPECT_TRUE(s.h.logHas("the sender is not in the room"));
    EXPECT_EQ(network().hostId, "the-host");
    EXPECT_NE(network().state, "gameOver");
    int remote = 0;
    s.h.world().each<Player>([&](Player& p) { remote += p.clientId == "peer-b"; });
    // The frame with two stamps named "peer-b" both times, so its claims agree with each other.
    // The player is still there, so the repeated key alone was enough to refuse it.
    EXPECT_EQ(remote, 1);
    // The member list follows the relay: one who left no longer speaks.
    s.deliver(Value::record({{"cmd", "lobby-info"}, {"room", "lobby"}, {"count", 2},
                             {"members", Value::array({network().ID, "the-host"})}}));
    s.h.step();
    const int before = network().refused;
    s.deliver(s.fromPeer(Value::record({{"cmd", "bye"}, {"from", "peer-b"}}), "peer-b"));
    s.h.step();
    EXPECT_EQ(network().refused, before + 1);
}

TEST(CoopSession, AFrameAboveOneMebibyteDropsTheConnection) {
    Session s;
    s.join();
    // Only the four length bytes are sent and no payload follows. The game has to give up on the
    // length alone instead of waiting for a frame that large.
    std::vector<uint8_t> head(4);
    platform::wire::WriteLength(head.data(), uint32_t(platform::wire::kMaxFrame + 1));
    s.p.sockets.emitData(s.sock, head);
    s.h.step();
    EXPECT_FALSE(IsOnlineGame());
    // No disconnect was scripted, so the game must have closed the socket itself.
    EXPECT_FALSE(s.p.sockets.connected(s.sock));
}

TEST(CoopSnapshots, AClientSpawnsPullsHalfwayAndKillsWithoutCounting) {
    Session s;
    s.join("the-host");
    ASSERT_FALSE(IsHost());
    // Positions are given relative to this point of the running game, which keeps the spawned
    // characters near the action.
    const double cx = game::game().x, cy = game::game().y;
    // One character as the host describes it. Only what the test varies is a parameter; the speeds
    // are zero, so movement seen below comes from the pull towards the record's position.
    auto record = [&](const char* uid, int sync, const char* id, double x, double y, double hp) {
        return Value::record({{"UID", uid}, {"index", 1}, {"sync", sync}, {"ID", id}, {"x", x}, {"y", y}, {"dir", -1},
                              {"hp", hp}, {"hS", 0}, {"vS", 0}, {"g", true}, {"kb", false}});
    };
    auto snapshot = [&](std::vector<Value> recs) {
        Value list = Value::array();
        for (auto& r : recs) list.push(r);
        return Value::record({{"state", "gameRunning"}, {"rand", 3}, {"list", list}});
    };
    // Calls the snapshot code directly, past the relay and the sender checks, and without stepping
    // the game, so each call's effect can be measured alone. The three records are a player, an
    // enemy and an enemy id that does not exist.
    SyncGame(snapshot({record("the-host", 1, "PLAYER", cx + 200, cy, 10),
                       record("c7", 2, "enemyZombie", cx + 400, cy + 100, 20),
                       record("c8", 2, "noSuchEnemy", cx, cy, 20)}));
    Character* enemy = nullptr;
    Player* host = nullptr;
    int withId = 0;
    // Characters are found by the "UID" of their record. The pointers stay in use for the rest of
    // the test, which is why the later snapshots must update the same enemy and not make a new
    // one.
    s.h.world().each<Character>([&](Character& c) {
        if (c.uuid == "c7") enemy = &c;
        if (c.uuid == "c8") ++withId;
        if (c.uuid == "the-host" && c.is<Player>()) host = static_cast<Player*>(&c);
    });
    ASSERT_TRUE(enemy);
    ASSERT_TRUE(host);
    EXPECT_EQ(withId, 0) << "an enemy id the table lacks spawns nothing";
    EXPECT_TRUE(host->remote);
    EXPECT_EQ(host->controls, 11);
    // The client takes over the host's place in the random sequence, given as "rand" in the
    // snapshot.
    EXPECT_EQ(config().rando.index, 3);
    // 100 px away: 50 after one snapshot, 25 after the next.
    enemy->basex = cx + 300;
    SyncGame(snapshot({record("c7", 2, "enemyZombie", cx + 400, cy + 100, 20)}));
    EXPECT_DOUBLE_EQ(enemy->basex, cx + 350);
    SyncGame(snapshot({record("c7", 2, "enemyZombie", cx + 400, cy + 100, 20)}));
    EXPECT_DOUBLE_EQ(enemy->basex, cx + 375);
    EXPECT_EQ(enemy->hp, 20);
    // The own player is never moved by a snapshot.
    PlayerFighter* me = s.h.world().first<PlayerFighter>();
    const double myX = me->basex;
    // The record puts this peer's own hero 500 px away. Even half of that would show at once if it
    // were pulled like the others.
    SyncGame(snapshot({record(network().ID.c_str(), 1, "PLAYER", myX + 500, cy, 10)}));
    EXPECT_EQ(me->basex, myX);
    // Zero hit points: dead on the client, no kill counted.
    const double kills = StatRun("enemiesKilled");
    SyncGame(snapshot({record("c7", 2, "enemyZombie", cx + 400, cy + 100, 0)}));
    // The enemy is already marked dead when the call returns, while the kill total stays as read
    // before it. Kills are not this client's to count.
    EXPECT_TRUE(enemy->dead);
    EXPECT_EQ(StatRun("enemiesKilled"), kills);
    // A state that differs is forced on the client.
    Value over = snapshot({});
    over.set("state", "gameOver");
    SyncGame(over);
    EXPECT_EQ(network().state, "gameOver");
}

TEST(CoopSnapshots, WhatASnapshotMayBringIsBounded) {
    Session s;
    s.join("the-host");
    Value list = Value::array();
    // A hundred players with different ids, far more than a room should give. The limit of 16
    // checked below includes this peer's own hero.
    for (int i = 0; i < 100; ++i)
        list.push(Value::record({{"UID", "p" + std::to_string(i)}, {"index", i}, {"sync", 1}, {"ID", "PLAYER"},
                                 {"x", 100 * i}, {"y", 100}, {"dir", 1}, {"hp", 10}, {"hS", 0}, {"vS", 0},
                                 {"g", true}, {"kb", false}}));
    // A record with a number out of range or of the wrong kind is skipped.
    list.push(Value::record({{"UID", "bad"}, {"index", 0}, {"sync", 2}, {"ID", "enemyZombie"}, {"x", 1e300},
                             {"y", 0}, {"dir", 1}, {"hp", 10}, {"hS", 0}, {"vS", 0}}));
    // The text "0" would read as a number but is not one, so it must not be converted. Both bad
    // records name a real enemy, which leaves the position as the reason for skipping them.
    list.push(Value::record({{"UID", "bad2"}, {"index", 0}, {"sync", 2}, {"ID", "enemyZombie"}, {"x", "0"},
                             {"y", 0}, {"dir", 1}, {"hp", 10}, {"hS", 0}, {"vS", 0}}));
    SyncGame(Value::record({{"state", "gameRunning"}, {"rand", 0}, {"list", list}}));
    EXPECT_LE(s.h.world().count<Player>(), 16);
    int bad = 0;
    // A match at position 0 covers both "bad" and "bad2".
    s.h.world().each<Character>([&](Character& c) { bad += c.uuid.rfind("bad", 0) == 0; });
    EXPECT_EQ(bad, 0);
}

TEST(CoopSnapshots, TheHostGivesEverySyncedCharacterItsOwnId) {
    Session s;
    s.join();
    ASSERT_TRUE(IsHost());
    std::vector<uint8_t> out;
    int records = 0;
    // Writes the message without the length in front, so it can be decoded as it stands. The
    // number of records comes back through the second argument and must match the list.
    EncodeSyncMessage(out, records);
    Value msg;
    std::string err;
    ASSERT_TRUE(platform::wire::Decode(out, msg, err)) << err;
    EXPECT_EQ(msg.get("cmd").str(), "sync");
    const Value& list = msg.get("game").get("list");
    ASSERT_EQ(int(list.size()), records);
    ASSERT_GE(records, 2) << "the hero and the sleepers";
    std::set<std::string> ids;
    for (const Value& r : list.arr()) {
        EXPECT_FALSE(r.get("UID").str().empty());
        ids.insert(r.get("UID").str());
        // A receiver skips records with a value of the wrong kind, so a field that is not a number
        // here would make the character missing on clients.
        for (const char* k : {"x", "y", "dir", "hp", "hS", "vS", "index", "sync"}) EXPECT_TRUE(r.get(k).isNumber()) << k;
    }
    // A set drops repeats, so equal sizes mean that no two characters share an id. Clients match
    // records to characters by it.
    EXPECT_EQ(int(ids.size()), records);
    EXPECT_TRUE(ids.count(network().ID)) << "the host's own player goes by its peer id";
    EXPECT_EQ(msg.get("game").get("state").str(), "gameRunning");
}

TEST(CoopInput, TheLocalPressWaitsTheStepDelayAndARemoteOneActsNextFrame) {
    Session s;
    s.join("the-host");
    PlayerFighter* me = s.h.world().first<PlayerFighter>();
    ASSERT_TRUE(me);
    // A delay of 0 is the edge case: the press must act in the very first frame and not be lost.
    for (int delay : {3, 0}) {
        SCOPED_TRACE(delay);
        me->inputBuffer.clear();
        network().stepDelay = delay;
        BufferInput(*me, me->clientId, NetInputCode::RightPress);
        std::vector<int> frames;
        // The buffer is read directly, once for each pretend frame, and the game itself is not
        // stepped. With a delay of 3 the press must show at f = 3 and at no other, so it neither
        // comes early nor repeats.
        for (int f = 0; f < 6; ++f) {
            PlayerInputFromBuffer(*me);
            if (me->rightPress) frames.push_back(f);
        }
        EXPECT_EQ(frames, std::vector<int>{delay});
        const std::vector<Value> out = s.sent();
        // The press goes out once and without waiting, whatever the local delay is; the delay
        // gives it time to reach the others.
        ASSERT_EQ(Session::Count(out, "input"), 1);
        for (const Value& m : out)
            if (m.get("cmd").str() == "input") {
                EXPECT_EQ(m.get("input").num(), NetInputCode::RightPress);
                EXPECT_EQ(m.get("from").str(), network().ID);
            }
    }
    // Two presses due together set the flag once and leave the queue.
    PlayerAddInput(*me, NetInputCode::UpPress);
    PlayerAddInput(*me, NetInputCode::UpPress);
    PlayerInputFromBuffer(*me);
    EXPECT_TRUE(me->upPress);
    EXPECT_TRUE(me->inputBuffer.empty());
    // A remote player's press arrives between frames and acts in the next.
    Player* other = PlayerSpawn("peer-b", 5);
    ASSERT_TRUE(other);
    s.deliver(s.fromPeer(Value::record({{"cmd", "input"}, {"input", 2}, {"index", "peer-b"}, {"from", "peer-b"}}),
                         "peer-b"));
    s.h.step();
    // Input 2 is a press to the right. It sets both the one-time press and the held state, though
    // no delay was waited for on this side.
    EXPECT_TRUE(other->rightPress);
    EXPECT_TRUE(other->rightCheck);
    // An "input" from this peer itself is not queued again.
    s.deliver(s.fromPeer(Value::record({{"cmd", "input"}, {"input", 1}, {"from", network().ID}}), network().ID));
    s.h.step();
    // The sender is a member and uses its own name, so the message passes those checks. It is left
    // out because the press was already buffered locally, and taking it again would make it act
    // twice.
    EXPECT_FALSE(me->leftPress);
}

TEST(CoopIds, PeerIdsAreRandom36CharacterTexts) {
    const std::string a = uuidv4_generate(), b = uuidv4_generate();
    EXPECT_NE(a, b);
    ASSERT_EQ(a.size(), 36u);
    for (size_t i = 0; i < a.size(); ++i) {
        // Dashes split the text into groups of 8, 4, 4, 4 and 12, which puts them at 8, 13, 18 and
        // 23. The cast is needed because isxdigit is undefined for negative characters.
        if (i == 8 || i == 13 || i == 18 || i == 23) EXPECT_EQ(a[i], '-') << i;
        else EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(a[i]))) << i;
    }
    // No character at all gives an empty id instead of a crash.
    EXPECT_EQ(NetworkId(nullptr), "");
}

}  // namespace
