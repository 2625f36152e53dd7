// The relay server in-process on an ephemeral port, driven from one thread:
// each round steps the relay once and lets every peer read what came.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/relay_server.h"
#include "platform/wire_peer.h"

namespace {

using eng::Value;
using platform::RelayServer;
using platform::WirePeer;

struct Relay {
    RelayServer server;
    std::vector<std::unique_ptr<WirePeer>> peers;

    explicit Relay(platform::RelayOptions o = {}) : server([&] {
                                                        o.port = 0;
                                                        return o;
                                                    }()) {
        std::string err;
        EXPECT_TRUE(server.start(err)) << err;
    }
    WirePeer& peer() {
        peers.push_back(std::make_unique<WirePeer>());
        EXPECT_TRUE(peers.back()->connect("127.0.0.1", server.port()));
        return *peers.back();
    }
    // Rounds until `done` holds (or 2 seconds pass).
    bool until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            server.step(1);
            for (auto& p : peers) p->pump(0);
            if (done()) return true;
        }
        return false;
    }
    // A few rounds with nothing expected.
    void settle(int rounds = 20) {
        for (int i = 0; i < rounds; ++i) {
            server.step(1);
            for (auto& p : peers) p->pump(0);
        }
    }
    Value take(WirePeer& p, const std::string& cmd) {
        Value got;
        until([&] {
            for (auto it = p.inbox().begin(); it != p.inbox().end(); ++it)
                if (it->get("cmd").str() == cmd) {
                    got = *it;
                    p.inbox().erase(it);
                    return true;
                }
            return false;
        });
        return got;
    }
    bool has(WirePeer& p, const std::string& cmd) {
        for (const Value& v : p.inbox())
            if (v.get("cmd").str() == cmd) return true;
        return false;
    }
};

Value Join(const std::string& id, const std::string& room = "") {
    Value m = Value::record({{"cmd", "join"}, {"clientId", id}});
    if (!room.empty()) m.set("room", room);
    return m;
}

TEST(Relay, AnswersServerInfoAndPing) {
    Relay r;
    WirePeer& a = r.peer();
    a.send(Value::record({{"cmd", "server-info"}}));
    Value info = r.take(a, "server-info");
    ASSERT_TRUE(info.isRecord());
    EXPECT_TRUE(info.get("lobbies").isArray());
    EXPECT_EQ(info.get("count").num(), 1);
    a.send(Value::record({{"cmd", "ping"}, {"t", 12345}, {"s", 7}}));
    Value pong = r.take(a, "pong");
    EXPECT_EQ(pong.get("t").num(), 12345);
    EXPECT_EQ(pong.get("s").num(), 7);
    EXPECT_FALSE(pong.has("sender"));
}

TEST(Relay, TheFirstJoinerHostsAndTheNextHostsWhenItLeaves) {
    Relay r;
    WirePeer& a = r.peer();
    WirePeer& b = r.peer();
    WirePeer& c = r.peer();
    a.send(Join("aaaa"));
    EXPECT_EQ(r.take(a, "welcome").get("hostId").str(), "aaaa");
    EXPECT_TRUE(r.take(a, "room-ready").isRecord());
    b.send(Join("bbbb"));
    EXPECT_EQ(r.take(b, "welcome").get("hostId").str(), "aaaa");
    c.send(Join("cccc"));
    EXPECT_EQ(r.take(c, "welcome").get("hostId").str(), "aaaa");
    EXPECT_EQ(r.server.membersOf("lobby"), (std::vector<std::string>{"aaaa", "bbbb", "cccc"}));
    // The host's connection goes: the earliest joiner left hosts.
    a.close();
    EXPECT_EQ(r.take(b, "host").get("hostId").str(), "bbbb");
    EXPECT_EQ(r.take(c, "host").get("hostId").str(), "bbbb");
    EXPECT_EQ(r.server.hostOf("lobby"), "bbbb");
    // "bye" leaves as well; the last one out closes the room.
    b.send(Value::record({{"cmd", "bye"}, {"from", "bbbb"}}));
    EXPECT_EQ(r.take(c, "host").get("hostId").str(), "cccc");
    c.close();
    EXPECT_TRUE(r.until([&] { return r.server.roomCount() == 0; }));
}

TEST(Relay, LobbyInfoNamesTheRoomsMembersInJoiningOrder) {
    Relay r;
    WirePeer& a = r.peer();
    WirePeer& b = r.peer();
    a.send(Join("aaaa", "one"));
    r.take(a, "welcome");
    b.send(Join("bbbb", "one"));
    r.take(b, "welcome");
    // The joiner hears it after its welcome, so it knows the room before any
    // member's message comes.
    EXPECT_EQ(r.take(b, "lobby-info").get("members"), Value::array({"aaaa", "bbbb"}));
    r.settle();
    Value seen;
    for (const Value& v : a.inbox())
        if (v.get("cmd").str() == "lobby-info") seen = v;
    EXPECT_EQ(seen.get("members"), Value::array({"aaaa", "bbbb"}));
    a.close();
    Value left = r.take(b, "lobby-info");
    EXPECT_EQ(left.get("members"), Value::array({"bbbb"}));
    EXPECT_EQ(left.get("count").num(), 1);
}

// A frame that is not exactly one map goes nowhere and is counted; the
// sender stays and its next message goes on.
TEST(Relay, RefusesAndCountsFramesThatAreNotOneWholeMap) {
    Relay r;
    WirePeer& a = r.peer();
    WirePeer& b = r.peer();
    a.send(Join("aaaa"));
    r.take(a, "welcome");
    b.send(Join("bbbb"));
    r.take(b, "welcome");
    const std::vector<std::vector<uint8_t>> bad = {
        {0xc0},                                  // not a map
        {0x91, 0x00},                            // an array
        {0x81, 0xa3, 'c', 'm', 'd', 0xa5, 'i', 'n', 'p', 'u', 't', 0xc0},  // a byte after the map
        {0x82, 0xa3, 'c', 'm', 'd', 0xa5, 'i', 'n', 'p', 'u', 't'},        // a map short of a pair
    };
    for (const auto& payload : bad) {
        std::vector<uint8_t> f(4);
        platform::wire::WriteLength(f.data(), uint32_t(payload.size()));
        for (uint8_t x : payload) f.push_back(x);
        a.sendRaw(f);
    }
    a.send(Value::record({{"cmd", "stats"}, {"clientId", "aaaa"}}));
    EXPECT_TRUE(r.take(b, "stats").isRecord());
    EXPECT_FALSE(r.has(b, "input"));
    EXPECT_EQ(r.server.counts().notOneMap, bad.size());
    EXPECT_TRUE(a.connected());
}

TEST(Relay, PeerMessagesGoToTheRestOfTheRoomStampedWithTheSender) {
    Relay r;
    WirePeer& a = r.peer();
    WirePeer& b = r.peer();
    WirePeer& other = r.peer();
    a.send(Join("aaaa", "one"));
    b.send(Join("bbbb", "one"));
    other.send(Join("zzzz", "two"));
    r.take(b, "welcome");
    r.take(other, "welcome");
    // A forged stamp is overwritten by the relay's own.
    a.send(Value::record({{"cmd", "input"}, {"input", 2}, {"from", "aaaa"}, {"sender", "bbbb"}}));
    Value in = r.take(b, "input");
    EXPECT_EQ(in.get("sender").str(), "aaaa");
    EXPECT_EQ(in.get("input").num(), 2);
    r.settle();
    EXPECT_FALSE(r.has(a, "input")) << "not echoed to the sender";
    EXPECT_FALSE(r.has(other, "input")) << "not passed to another room";
    // A relay message sent by a peer is not passed on, nor is anything
    // before a join.
    a.send(Value::record({{"cmd", "host"}, {"hostId", "aaaa"}}));
    WirePeer& stranger = r.peer();
    stranger.send(Value::record({{"cmd", "sync"}, {"game", Value::record()}}));
    r.settle();
    EXPECT_FALSE(r.has(b, "host"));
    EXPECT_FALSE(r.has(b, "sync"));
}

TEST(Relay, RefusesBadJoinsAndDropsOversizedFrames) {
    Relay r;
    WirePeer& a = r.peer();
    a.send(Join("same"));
    r.take(a, "welcome");
    WirePeer& twin = r.peer();
    twin.send(Join("same"));
    EXPECT_TRUE(r.take(twin, "message").isRecord());
    EXPECT_TRUE(r.until([&] { return !twin.connected() || !twin.pump(0); }));
    for (const char* bad : {"", "../etc", "<b>x</b>", "a b"}) {
        WirePeer& p = r.peer();
        p.send(Join(bad));
        EXPECT_TRUE(r.take(p, "message").isRecord()) << bad;
    }
    // A length field above 1 MiB: the relay hangs up.
    WirePeer& big = r.peer();
    std::vector<uint8_t> head(4);
    platform::wire::WriteLength(head.data(), uint32_t(platform::wire::kMaxFrame + 1));
    big.sendRaw(head);
    EXPECT_TRUE(r.until([&] { return !big.pump(0); }));
    // Junk inside a well-formed frame is dropped and the stream stays in step.
    WirePeer& junk = r.peer();
    junk.sendRaw({2, 0, 0, 0, 0xc1, 0xc1});
    junk.send(Value::record({{"cmd", "ping"}, {"t", 1}, {"s", 1}}));
    EXPECT_TRUE(r.take(junk, "pong").isRecord());
    EXPECT_EQ(r.server.membersOf("lobby"), std::vector<std::string>{"same"});
}

}  // namespace
