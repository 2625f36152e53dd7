// Hostile peers against a real `coop-relay` process on loopback: forged
// sender stamps, a frame that outgrows the limit once stamped, floods, idle
// and half-sent connections, many connections from one address, buffers
// past their bound, and running out of file descriptors. Each raw peer
// writes its own bytes; the game hosts in this process over real sockets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/characters.h"
#include "core/core.h"
#include "engine/world.h"
#include "online/coop_internal.h"
#include "online/online.h"
#include "online/relay_process.h"
#include "platform/services.h"
#include "platform/sockets.h"
#include "platform/wire.h"
#include "platform/wire_peer.h"
#include "support/harness.h"

namespace {

using eng::Value;
using namespace game;
using relay_test::Clock;
using relay_test::RawConn;
using relay_test::RelayProcess;
namespace wire = platform::wire;

std::vector<uint8_t> Enc(const Value& v) {
    std::vector<uint8_t> out;
    wire::Encode(v, out);
    return out;
}

// A map written pair by pair, so that a key may come twice.
std::vector<uint8_t> Map(const std::vector<std::pair<std::string, Value>>& pairs) {
    std::vector<uint8_t> out{uint8_t(0x80 | pairs.size())};
    for (const auto& [k, v] : pairs) {
        for (uint8_t b : Enc(Value(k))) out.push_back(b);
        for (uint8_t b : Enc(v)) out.push_back(b);
    }
    return out;
}

std::vector<uint8_t> Cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<uint8_t> Framed(const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> f(4);
    wire::WriteLength(f.data(), uint32_t(payload.size()));
    return Cat(f, payload);
}

std::vector<uint8_t> Frame(const Value& msg) { return wire::Frame(msg); }

// A map of exactly `size` bytes: {cmd, pad: [texts]}.
std::vector<uint8_t> PayloadOf(const std::string& cmd, size_t size) {
    size_t last = 60000;
    for (int tries = 0; tries < 8; ++tries) {
        Value pad = Value::array();
        size_t left = size;
        while (left > 61000) {
            pad.push(std::string(60000, 'p'));
            left -= 60000;
        }
        pad.push(std::string(last, 'q'));
        const std::vector<uint8_t> b = Enc(Value::record({{"cmd", cmd}, {"pad", pad}}));
        if (b.size() == size) return b;
        last = last + size - b.size();
    }
    return {};
}

int LogCount(const std::string& text) {
    int n = 0;
    for (const auto& l : LogLines()) n += l.find(text) != std::string::npos;
    return n;
}

platform::Services RealSockets() {
    platform::Services s;
    s.sockets = std::make_unique<platform::TcpSockets>();
    return s;
}

// The game hosting a room on a relay process, with honest raw peers beside it.
struct HostedRoom {
    RelayProcess relay;
    platform::Services previous = platform::Install(RealSockets());
    std::unique_ptr<test::Harness> h;
    std::vector<std::unique_ptr<platform::WirePeer>> peers;
    std::string host;

    explicit HostedRoom(std::vector<std::string> args = {}) : relay(std::move(args)) {
        h = std::make_unique<test::Harness>();
        LogSetEcho(false);
        EXPECT_GE(h->stepUntil([&] { return h->world().sceneName() == "RoomGame" && GameRunning(); }, 400), 0);
        EXPECT_GT(relay.port(), 0) << relay.log();
        NetConnectRelay("127.0.0.1", relay.port());
        EXPECT_TRUE(until([&] {
            auto* p = h->world().first<PlayerFighter>();
            return IsOnlineGame() && p && p->clientId == network().ID && !h->world().first<Transition>();
        })) << "the game joins the relay and hosts";
        host = network().ID;
    }
    ~HostedRoom() {
        peers.clear();
        h.reset();
        platform::Install(std::move(previous));
    }
    // One game frame, the peers read, a short wait for the relay.
    void round() {
        h->step();
        for (auto& p : peers) p->pump(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool until(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            round();
        }
        return done();
    }
    platform::WirePeer& join(const std::string& id) {
        peers.push_back(std::make_unique<platform::WirePeer>());
        platform::WirePeer& p = *peers.back();
        EXPECT_TRUE(p.connect("127.0.0.1", relay.port()));
        p.send(Value::record({{"cmd", "join"}, {"clientId", id}}));
        EXPECT_TRUE(until([&] { return has(p, "welcome"); }));
        return p;
    }
    static bool has(platform::WirePeer& p, const std::string& cmd) {
        for (const Value& v : p.inbox())
            if (v.get("cmd").str() == cmd) return true;
        return false;
    }
    Player* playerOf(const std::string& id) {
        Player* found = nullptr;
        h->world().each<Player>([&](Player& p) {
            if (p.clientId == id) found = &p;
        });
        return found;
    }
    // What a forged message would change on the host.
    Value hostView() {
        Value s = h->dump().get("session");
        Value peerIds = Value::array();
        for (const Value& p : s.get("peers").arr())
            peerIds.push(Value::record({{"id", p.get("id")}, {"host", p.get("host")}}));
        return Value::record({{"isHost", s.get("isHost")}, {"host", s.get("host")}, {"state", s.get("state")},
                              {"refused", s.get("refused")}, {"peers", peerIds}, {"connected", s.get("connected")},
                              {"gameState", game::game().state}});
    }
};

TEST(HostileRelayPeer, ForgedStampsReachNoPeerAndChangeNothingOnTheHost) {
    HostedRoom r;
    platform::WirePeer& watcher = r.join("watcher");
    platform::WirePeer& mallory = r.join("mallory");
    mallory.send(Value::record({{"cmd", "sync-request"}, {"from", "mallory"}}));
    ASSERT_TRUE(r.until([&] { return r.playerOf("mallory") != nullptr; }));
    r.until([] { return false; }, 30);
    watcher.inbox().clear();
    const Value before = r.hostView();
    const int welcomes = LogCount("WELCOME AND SET HOST!"), hosts = LogCount("NEW HOST ID"),
              texts = LogCount("Relay message"), events = LogCount("Got game event");

    // The relay reads the first "cmd", a game the last: a peer message on the
    // way in, a relay message on the way out, once the stamp is pushed out.
    const std::vector<uint8_t> dummy = Cat(Enc(Value("x")), Enc(Value(0)));
    const std::vector<uint8_t> asHost = Cat(Enc(Value("sender")), Enc(Value(r.host)));
    struct Forged {
        const char* what;
        std::vector<uint8_t> payload;
    };
    // A "bye" the relay read as one would also take mallory out of the room,
    // so those go last.
    const std::vector<Forged> forged = {
        {"a game over with the host's stamp appended",
         Cat(Map({{"cmd", "game-event"}, {"event", "gameOver"}}), asHost)},
        {"a host change, the stamp pushed out by a dummy pair",
         Cat(Map({{"cmd", "input"}, {"input", 2}, {"from", "mallory"}, {"cmd", "host"}, {"hostId", "mallory"}}), dummy)},
        {"a welcome, the stamp pushed out",
         Cat(Map({{"cmd", "input"}, {"input", 2}, {"from", "mallory"}, {"cmd", "welcome"}, {"hostId", "mallory"}}), dummy)},
        {"a relay text, the stamp pushed out",
         Cat(Map({{"cmd", "input"}, {"input", 2}, {"from", "mallory"}, {"cmd", "message"}, {"msg", "forged"}}), dummy)},
        {"a bye with the host's stamp appended", Cat(Map({{"cmd", "bye"}, {"from", r.host}}), asHost)},
        {"one stray byte after the map", Cat(Map({{"cmd", "bye"}, {"from", "mallory"}}), {0xc0})},
    };
    // After each batch an honest message: once it has come, everything
    // before it was dealt with.
    for (size_t i = 0; i < forged.size(); ++i) {
        SCOPED_TRACE(forged[i].what);
        mallory.sendRaw(Framed(forged[i].payload));
        const int code = i % 2 ? 2 : 7;
        mallory.send(Value::record({{"cmd", "input"}, {"input", code}, {"index", "mallory"}, {"from", "mallory"}}));
        ASSERT_TRUE(r.until([&] {
            Player* m = r.playerOf("mallory");
            return r.has(watcher, "input") && m && m->rightCheck == (code == 2);
        }))
            << "honest messages still flow";
        for (const Value& v : watcher.inbox()) {
            const std::string cmd = v.get("cmd").str();
            EXPECT_TRUE(cmd != "bye" && cmd != "game-event" && cmd != "host" && cmd != "welcome" && cmd != "message")
                << "reached a peer: " << v.dump();
            if (cmd == "input") EXPECT_EQ(v.get("sender").str(), "mallory");
        }
        watcher.inbox().clear();
    }
    r.until([] { return false; }, 30);

    EXPECT_EQ(r.hostView(), before);
    EXPECT_TRUE(r.playerOf(r.host)) << "the host's own player stays";
    EXPECT_EQ(LogCount("WELCOME AND SET HOST!"), welcomes);
    EXPECT_EQ(LogCount("NEW HOST ID"), hosts);
    EXPECT_EQ(LogCount("Relay message"), texts);
    EXPECT_EQ(LogCount("Got game event"), events);
    EXPECT_TRUE(mallory.connected()) << "a refused frame does not drop its sender";

    r.relay.stop();
    EXPECT_EQ(r.relay.counted("not-one-map"), long(forged.size())) << r.relay.log();
    EXPECT_NE(r.relay.log().find("refused a frame that is not one whole map"), std::string::npos);
}

TEST(HostileRelayPeer, AFrameTooLargeOnceStampedIsRefusedAndTheRoomStays) {
    HostedRoom r;
    platform::WirePeer& watcher = r.join("watcher");
    platform::WirePeer& mallory = r.join("mallory");
    r.until([] { return false; }, 20);
    // The stamp adds "sender" and the id: 7 + 1 + 7 bytes, and the map's
    // count stays in its one-byte form.
    const size_t stamp = 7 + 1 + std::string("mallory").size();
    const size_t fits = wire::kMaxFrame - stamp;
    for (size_t size : {wire::kMaxFrame, fits + 1, fits}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> payload = PayloadOf("outfits", size);
        ASSERT_EQ(payload.size(), size);
        watcher.inbox().clear();
        mallory.sendRaw(Framed(payload));
        mallory.send(Value::record({{"cmd", "input"}, {"input", 7}, {"index", "mallory"}, {"from", "mallory"}}));
        ASSERT_TRUE(r.until([&] { return r.has(watcher, "input"); })) << "the room still hears the sender";
        EXPECT_EQ(r.has(watcher, "outfits"), size == fits) << "only a frame that fits once stamped goes out";
        EXPECT_TRUE(watcher.connected());
        EXPECT_TRUE(IsOnlineGame()) << "the hosting game keeps its link";
        EXPECT_TRUE(mallory.connected());
    }
    r.relay.stop();
    EXPECT_EQ(r.relay.counted("oversize"), 2) << r.relay.log();
}

// A peer that writes valid frames as fast as the relay takes them, while the
// room's reader reads nothing: the flooder goes, the reader stays.
TEST(HostileRelayPeer, AFloodDropsTheFlooderAndNeverTheReaderItFloods) {
    struct Case {
        const char* what;
        Value msg;
    };
    const std::vector<Case> cases = {
        {"many small inputs", Value::record({{"cmd", "input"}, {"input", 2}, {"index", 0}, {"from", "flooder"}})},
        {"fewer large messages",
         Value::record({{"cmd", "outfits"}, {"pad", Value::array({std::string(60000, 'x')})}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The budget's second is shortened to a fifth, its amounts kept.
        RelayProcess relay({"--budget-ms", "200"});
        ASSERT_GT(relay.port(), 0);
        platform::WirePeer reader, bystander;
        ASSERT_TRUE(reader.connect("127.0.0.1", relay.port()));
        ASSERT_TRUE(bystander.connect("127.0.0.1", relay.port()));
        reader.send(Value::record({{"cmd", "join"}, {"clientId", "reader"}}));
        ASSERT_TRUE(reader.waitFor("welcome").isRecord());
        bystander.send(Value::record({{"cmd", "join"}, {"clientId", "bystander"}}));
        ASSERT_TRUE(bystander.waitFor("welcome").isRecord());
        RawConn flooder(relay.port());
        ASSERT_TRUE(flooder.send(Frame(Value::record({{"cmd", "join"}, {"clientId", "flooder"}}))));
        std::vector<uint8_t> block;
        Value msg = c.msg;
        while (block.size() < 256 * 1024) wire::AppendFrame(msg, block);
        const auto end = Clock::now() + std::chrono::seconds(10);
        bool dropped = false;
        while (!dropped && Clock::now() < end) {
            dropped = !flooder.sendSome(block) || flooder.closedWithin(0);
            if (!dropped) flooder.waitWritable(5);
        }
        EXPECT_TRUE(dropped) << "the flooder is dropped";
        // The reader, behind all along, reads its backlog and is still there.
        bystander.send(Value::record({{"cmd", "input"}, {"input", 1}, {"index", 0}, {"from", "bystander"}}));
        Value honest;
        const auto readEnd = Clock::now() + std::chrono::seconds(10);
        while (!honest.isRecord() && reader.connected() && Clock::now() < readEnd) {
            reader.pump(20);
            for (const Value& v : reader.inbox())
                if (v.get("sender").str() == "bystander") honest = v;
            reader.inbox().clear();
        }
        EXPECT_TRUE(reader.connected()) << "the flooded reader is never dropped";
        EXPECT_TRUE(honest.isRecord()) << "and still hears the room";
        EXPECT_TRUE(bystander.pump(0));
        relay.stop();
        EXPECT_GT(relay.counted("over-budget"), 0) << relay.log();
        EXPECT_EQ(relay.counted("past-budget"), 1);
        EXPECT_NE(relay.log().find("dropped a peer past its budget two seconds running: flooder"), std::string::npos)
            << relay.log();
        EXPECT_EQ(relay.counted("slow-reader"), 0);
    }
}

TEST(HostileRelayPeer, IdleAndHalfSentConnectionsAreClosed) {
    // Shortened from 10 seconds; the join timeout the longer, so that each
    // rule is seen on its own.
    RelayProcess relay({"--join-timeout-ms", "1500", "--stall-timeout-ms", "300"});
    ASSERT_GT(relay.port(), 0);
    RawConn idle(relay.port()), asker(relay.port()), half(relay.port()), joinedHalf(relay.port());
    platform::WirePeer joined;
    ASSERT_TRUE(joined.connect("127.0.0.1", relay.port()));
    joined.send(Value::record({{"cmd", "join"}, {"clientId", "stays"}}));
    ASSERT_TRUE(joined.waitFor("welcome").isRecord());
    // Asks and pings but never joins.
    ASSERT_TRUE(asker.send(Frame(Value::record({{"cmd", "server-info"}}))));
    // A frame of 1000 bytes of which 10 come.
    std::vector<uint8_t> part(4);
    wire::WriteLength(part.data(), 1000);
    part.resize(14, 0x90);
    ASSERT_TRUE(half.send(part));
    ASSERT_TRUE(joinedHalf.send(Frame(Value::record({{"cmd", "join"}, {"clientId", "halfway"}}))));
    ASSERT_TRUE(joinedHalf.send(part));
    EXPECT_TRUE(idle.closedWithin(3000)) << "never joined";
    EXPECT_TRUE(asker.closedWithin(3000)) << "asked but never joined";
    EXPECT_TRUE(half.closedWithin(3000)) << "a frame left half sent";
    EXPECT_TRUE(joinedHalf.closedWithin(3000)) << "a joined peer's frame left half sent";
    // A joined peer that is quiet, or whose frames come whole, stays.
    for (int i = 0; i < 8; ++i) {
        joined.send(Value::record({{"cmd", "ping"}, {"t", i}, {"s", i}}));
        EXPECT_TRUE(joined.waitFor("pong", 2000).isRecord()) << i;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(joined.connected());
    relay.stop();
    EXPECT_EQ(relay.counted("no-join"), 2) << relay.log();
    EXPECT_EQ(relay.counted("stalled"), 2) << relay.log();
}

TEST(HostileRelayPeer, ConnectionsFromOneAddressAreCapped) {
    RelayProcess relay({"--max-per-address", "3"});
    ASSERT_GT(relay.port(), 0);
    std::vector<std::unique_ptr<platform::WirePeer>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<platform::WirePeer>());
        ASSERT_TRUE(held.back()->connect("127.0.0.1", relay.port()));
        held.back()->send(Value::record({{"cmd", "join"}, {"clientId", "p" + std::to_string(i)}}));
        ASSERT_TRUE(held.back()->waitFor("welcome").isRecord()) << i;
    }
    RawConn fourth(relay.port());
    ASSERT_TRUE(fourth.ok());
    EXPECT_TRUE(fourth.closedWithin(3000)) << "past the cap";
    // One goes: another may come.
    held[0]->close();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    platform::WirePeer again;
    ASSERT_TRUE(again.connect("127.0.0.1", relay.port()));
    again.send(Value::record({{"cmd", "join"}, {"clientId", "again"}}));
    EXPECT_TRUE(again.waitFor("welcome").isRecord());
    for (int i = 1; i < 3; ++i) EXPECT_TRUE(held[size_t(i)]->pump(0));
    relay.stop();
    EXPECT_EQ(relay.counted("per-address"), 1) << relay.log();
}

TEST(HostileRelayPeer, PastTheBufferBoundTheConnectionHoldingTheMostIsDropped) {
    RelayProcess relay({"--max-buffered", "1000000", "--stall-timeout-ms", "60000"});
    ASSERT_GT(relay.port(), 0);
    auto partial = [](size_t have) {
        std::vector<uint8_t> f(4);
        wire::WriteLength(f.data(), 1000000);
        f.resize(4 + have, 0x90);
        return f;
    };
    // Buffers count what they hold, up to twice what is in them: the small
    // one holds 300 kB at most, the large one passes the bound with the two.
    RawConn small(relay.port()), large(relay.port());
    ASSERT_TRUE(small.send(partial(150000)));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(large.send(partial(950000)));
    EXPECT_TRUE(large.closedWithin(3000)) << "the largest buffer goes";
    EXPECT_FALSE(small.closedWithin(300)) << "the rest stay";
    relay.stop();
    EXPECT_GE(relay.counted("memory"), 1) << relay.log();
}

TEST(HostileRelayPeer, OutOfDescriptorsTheRelayRestsAndTakesClientsAgain) {
    RelayProcess relay({}, 24);
    ASSERT_GT(relay.port(), 0);
    std::vector<std::unique_ptr<RawConn>> conns;
    for (int i = 0; i < 40; ++i) {
        conns.push_back(std::make_unique<RawConn>(relay.port()));
        ASSERT_TRUE(conns.back()->ok()) << i;
    }
    ASSERT_TRUE(relay.waitLog("out of file descriptors", 3000)) << relay.log();
    // Resting, not spinning: a second of waiting connections costs little.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double cpu0 = relay.cpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double used = relay.cpuSeconds() - cpu0;
    EXPECT_LT(used, 0.3) << "processor seconds in one second out of descriptors";
    EXPECT_EQ(relay.count("out of file descriptors"), 1) << "said once";
    // Descriptors come free: a new client is taken and joins.
    conns.clear();
    platform::WirePeer late;
    ASSERT_TRUE(late.connect("127.0.0.1", relay.port()));
    late.send(Value::record({{"cmd", "join"}, {"clientId", "late"}}));
    EXPECT_TRUE(late.waitFor("welcome", 5000).isRecord());
    EXPECT_TRUE(relay.waitLog("taking connections again", 1000));
}

}  // namespace
