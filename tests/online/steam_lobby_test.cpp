// The co-op session through Steam lobbies, over the loopback hub: the game
// signed in as one hub user, the other users driven by the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "engine/world.h"
#include "online/coop_internal.h"
#include "online/online.h"
#include "platform/services.h"
#include "platform/steam_hub.h"
#include "platform/wire.h"
#include "support/harness.h"

namespace {

using eng::Value;
using namespace game;
using platform::SteamId;

// Runs the game as one user of an in-memory hub while the test speaks for the others. Member order
// matters: hub comes first because the three ids are initialised by calls to it, and it is
// destroyed last, after the destructor body has taken its client out of service.
struct SteamRun {
    platform::SteamHub hub;
    SteamId me = hub.addUser("Game");
    SteamId friendId = hub.addUser("Friend");
    SteamId stranger = hub.addUser("Stranger");
    platform::Services previous;
    std::unique_ptr<test::Harness> h;

    // The Steam client is installed before the harness is built, so the game starts with it
    // already in place. The wait uses EXPECT because gtest's ASSERT macros return from the
    // function, which a constructor does not allow.
    SteamRun() {
        platform::Services s;
        s.steam = hub.client(me);
        previous = platform::Install(std::move(s));
        h = std::make_unique<test::Harness>();
        LogSetEcho(false);
        EXPECT_GE(h->stepUntil([&] { return h->world().sceneName() == "RoomGame" && GameRunning(); }, 400), 0);
    }
    // The game is torn down while its Steam client is still installed; only then do the earlier
    // services return, so later tests don't inherit this hub.
    ~SteamRun() {
        h.reset();
        platform::Install(std::move(previous));
    }
    static std::string Id(SteamId u) { return std::to_string(u); }
    // The packet's sender is the `from` argument, separate from any "from" field inside the
    // message, so a test can set the two independently.
    void send(SteamId from, const Value& msg) {
        std::vector<uint8_t> bytes;
        platform::wire::Encode(msg, bytes);
        hub.send(from, me, bytes);
    }
    // The next message of that cmd the user got, reading until `frames` pass.
    Value take(SteamId user, const std::string& cmd, int frames = 300) {
        // Reading comes before stepping, so a packet already queued is found without advancing the
        // game. With frames = 300 a failed search reads 301 times and steps 301 times.
        for (int i = 0; i <= frames; ++i) {
            platform::SteamHub::Packet p;
            // Packets that don't match are consumed and lost, so takes for one user must follow
            // the order in which the messages arrive.
            while (hub.read(user, p)) {
                Value v;
                std::string err;
                if (platform::wire::Decode(p.bytes, v, err) && v.get("cmd").str() == cmd && p.from == me) return v;
            }
            h->step();
        }
        // An empty Value means nothing came in time; callers detect it with isRecord().
        return {};
    }
    // Being online is not enough: the local fighter must also carry the network's ID, and the
    // scene transition must have ended.
    bool adopted() {
        auto* p = h->world().first<PlayerFighter>();
        return IsOnlineGame() && p && p->clientId == network().ID && !h->world().first<Transition>();
    }
    // Null when no player has that client id. The pointer belongs to the world, so look it up
    // again once the player may have left.
    Player* playerOf(const std::string& id) {
        Player* found = nullptr;
        h->world().each<Player>([&](Player& p) {
            if (p.clientId == id) found = &p;
        });
        return found;
    }
};

TEST(CoopSteam, HostAGameWithoutSteamShowsTheNetworkError) {
    test::Harness h;
    ASSERT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame" && GameRunning(); }, 400), 0);
    ExecServerConnect("steam");
    h.step(3);
    EXPECT_TRUE(ServerById("steam")->isFailed);
    EXPECT_FALSE(IsOnlineGame());
    // Either sign of the error will do, the text in the state dump or the line in the log.
    EXPECT_EQ(h.dump().dump().find("Unable to connect...") != std::string::npos || h.logHas("Unable"), true);
}

TEST(CoopSteam, TheGameHostsALobbyAndAFriendPlaysInIt) {
    SteamRun r;
    ExecServerConnect("steam");
    EXPECT_TRUE(IsOnlineGame()) << "connected at once, before the lobby exists";
    ASSERT_TRUE(r.h->stepUntil([&] { return r.adopted(); }, 600) >= 0);
    EXPECT_TRUE(IsHost());
    const SteamId lobby = r.hub.lobbyOf(r.me);
    ASSERT_NE(lobby, 0u);
    EXPECT_EQ(r.hub.lobby(lobby)->data.at("title"), "Roruravi dado zav");
    EXPECT_EQ(r.hub.lobby(lobby)->data.at("game"), Str("game_title"));
    EXPECT_EQ(network().hostId, SteamRun::Id(r.me));

    // Joining has to precede the first message, since packets from users outside the lobby are
    // refused, as the stranger's is below.
    ASSERT_TRUE(r.hub.joinLobby(r.friendId, lobby));
    const std::string f = SteamRun::Id(r.friendId);
    r.send(r.friendId, Value::record({{"cmd", "sync-request"}, {"from", f}}));
    EXPECT_TRUE(r.take(r.friendId, "rand").isRecord());
    ASSERT_TRUE(r.playerOf(f));
    Value sync;
    // A snapshot queued before the friend's player existed may lack it, so up to five are examined
    // until one lists a record whose UID is the friend's id.
    for (int i = 0; i < 5 && !sync.isRecord(); ++i) {
        Value s = r.take(r.friendId, "sync");
        for (const Value& rec : s.get("game").get("list").arr())
            if (rec.get("UID").str() == f) sync = s;
    }
    EXPECT_TRUE(sync.isRecord()) << "the friend's player is in the host's snapshots";

    Player* mate = r.playerOf(f);
    const double x0 = mate->basex;
    r.send(r.friendId, Value::record({{"cmd", "input"}, {"input", 2}, {"index", f}, {"from", f}}));
    EXPECT_GE(r.h->stepUntil([&] { return mate->basex > x0 + 30; }, 300), 0);

    // Only lobby members count, and only the host sends snapshots.
    const int refused = network().refused;
    // Three messages, three refusals: a goodbye from outside the lobby, then a snapshot and a
    // welcome from a member who isn't the host. Counting from the saved value keeps earlier
    // refusals out of the sum.
    r.send(r.stranger, Value::record({{"cmd", "bye"}, {"from", SteamRun::Id(r.stranger)}}));
    r.send(r.friendId, Value::record({{"cmd", "sync"}, {"game", Value::record({{"state", "gameOver"}, {"list", Value::array()}})}}));
    r.send(r.friendId, Value::record({{"cmd", "welcome"}, {"hostId", f}}));
    r.h->step(2);
    EXPECT_EQ(network().refused, refused + 3);
    EXPECT_TRUE(r.h->logHas("the sender is not in the lobby"));
    EXPECT_TRUE(IsHost());
    // The friend says goodbye: its player goes.
    r.send(r.friendId, Value::record({{"cmd", "bye"}, {"from", f}}));
    r.h->step(2);
    EXPECT_EQ(r.playerOf(f), nullptr);
}

TEST(CoopSteam, AnInvitationJoinsAFriendsLobby) {
    SteamRun r;
    const SteamId lobby = r.hub.createLobby(r.friendId, 10);
    // Drops the events that creating the lobby queued for the friend.
    r.hub.events(r.friendId).clear();
    // No ExecServerConnect here: the invitation alone must bring the game into the lobby, as a
    // guest.
    r.hub.invite(r.me, lobby);
    ASSERT_TRUE(r.h->stepUntil([&] { return r.adopted(); }, 600) >= 0);
    EXPECT_FALSE(IsHost());
    EXPECT_TRUE(IsInSteamLobby());
    const std::string f = SteamRun::Id(r.friendId);
    EXPECT_EQ(network().hostId, f);
    Value req = r.take(r.friendId, "sync-request");
    EXPECT_EQ(req.get("from").str(), SteamRun::Id(r.me));

    const double cx = game::game().x, cy = game::game().y;
    Value list = Value::array({Value::record({{"UID", "e1"}, {"index", 0}, {"sync", 2}, {"ID", "enemyZombie"},
                                              {"x", cx + 500}, {"y", cy}, {"dir", 1}, {"hp", 10}, {"hS", 0},
                                              {"vS", 0}, {"g", true}, {"kb", false}})});
    // The same kind of message that was refused from a guest is accepted here, because this sender
    // is the host. Its single enemy record must raise syncedEnemies to 1.
    r.send(r.friendId, Value::record({{"cmd", "sync"}, {"game", Value::record({{"state", "gameRunning"}, {"rand", 0}, {"list", list}})}}));
    EXPECT_GE(r.h->stepUntil([&] { return r.h->dump().get("session").get("syncedEnemies").num() == 1; }, 60), 0);
    r.send(r.friendId, Value::record({{"cmd", "game-event"}, {"event", "gameOver"}}));
    EXPECT_GE(r.h->stepUntil([&] { return GameState("gameOver"); }, 60), 0);
}

}  // namespace
