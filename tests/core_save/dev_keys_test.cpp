// The developer keys, polled directly (the game polls them only in developer builds).
#include <gtest/gtest.h>

#include <unordered_set>

#include "arena/level_control.h"
#include "characters/character.h"
#include "combat/combat.h"
#include "flow/flow.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "support/harness.h"

namespace {

using test::Harness;

// Drives the developer keys through the real input feed against a booted game and checks what each
// press changes in the world, the stats and the upgrades. SetUp runs the game until the arena
// room, a player and the level control all exist, since the tests use them at once. Hold then
// feeds a key and polls DevControls after each step, while two tests call the game code directly
// instead.
class DevKeys : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<Harness>();
        ASSERT_GE(h->stepUntil([&] {
            return h->world().sceneName() == "RoomGame" && h->world().count<game::Player>() > 0 &&
                   game::levelControl() != nullptr;
        }),
                  0);
        h->step(5);
    }
    void TearDown() override {
        // The input feed is reached through free functions, not through the harness, so a key
        // still down, such as the U one below, is cleared here before the next test.
        eng::input_feed::Reset();
        h.reset();
    }
    // Holds the key for `frames` frames, polling the keys once in each.
    void Hold(int key, int frames = 1) {
        eng::input_feed::KeyDown(key);
        for (int i = 0; i < frames; ++i) {
            h->step();
            game::DevControls();
        }
        eng::input_feed::KeyUp(key);
        // This step with the key up lets the release register, so that a following Hold of the
        // same key counts as a new press.
        h->step();
    }
    std::unique_ptr<Harness> h;
};

TEST_F(DevKeys, CAddsOneHundredCoinsOncePerPress) {
    const double before = game::StatTotal("coins");
    // Four polled frames of one press must pay 100 once, not 400.
    Hold('C', 4);
    EXPECT_EQ(game::StatTotal("coins"), before + 100);
    Hold('C');
    EXPECT_EQ(game::StatTotal("coins"), before + 200);
}

TEST_F(DevKeys, USpawnsAThousandBatsEvenWithSpawningOff) {
    game::levelControl()->spawnEnemies = false;
    const int before = h->world().count<game::Enemy>();
    // The enemies already present are remembered by handle, so that the position check below
    // covers the new bats alone.
    std::unordered_set<eng::Handle> old;
    h->world().each<game::Enemy>([&](game::Enemy& e) { old.insert(e.id()); });
    // Hold is not used here: its closing step would let bats and player move before their
    // distances are measured.
    eng::input_feed::KeyDown('U');
    h->step();
    const game::Player* p = h->world().first<game::Player>();
    ASSERT_NE(p, nullptr);
    const double px = p->x, py = p->y;
    game::DevControls();
    EXPECT_EQ(h->world().count<game::Enemy>(), before + 1000);
    // Every bat stands 256 x one of -2, -1, 1, 2 away from the player on each axis.
    int bats = 0;
    h->world().each<game::Enemy>([&](game::Enemy& e) {
        if (old.count(e.id())) return;
        // A bat 512 to the left of the player gives dx = -2; zero is refused, so none shares the
        // player's column or row.
        const double dx = (e.x - px) / 256, dy = (e.y - py) / 256;
        for (double d : {dx, dy}) EXPECT_TRUE(d == -2 || d == -1 || d == 1 || d == 2) << d;
        ++bats;
    });
    EXPECT_EQ(bats, 1000);
}

TEST_F(DevKeys, OSkipsFiveWavesAndRDiesThenRevives) {
    game::LevelControl* lc = game::levelControl();
    const int wave = lc->wave;
    Hold('O');
    EXPECT_EQ(lc->wave, wave + 5);
    EXPECT_EQ(lc->waveInfo.index, wave + 5);

    game::Player* p = h->world().first<game::Player>();
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(game::CharIsDead(p));
    Hold('R');
    // The player is looked up afresh after each press, so the test holds no pointer across the
    // steps.
    p = h->world().first<game::Player>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(game::CharIsDead(p));
    Hold('R');
    p = h->world().first<game::Player>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(game::CharIsDead(p));
}

TEST_F(DevKeys, PageUpRaisesEveryUpgradeOneTierUntilItsLast) {
    const auto& rows = game::game().upgrades;
    ASSERT_EQ(rows.size(), 21u);
    Hold(eng::KeyPageUp, 3);  // held: one press
    for (const auto& u : rows) EXPECT_EQ(u.tier, 1) << u.ID;
    EXPECT_EQ(game::game().upgraded.size(), 21u);
    const game::PlayerFighter* p = h->world().first<game::PlayerFighter>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pickupRange, 220);  // re-applied to the hero
    for (int i = 0; i < 8; ++i) Hold(eng::KeyPageUp);
    for (const auto& u : rows) EXPECT_EQ(u.tier, u.maxTiers) << u.ID;
    // Nine presses in all still leave 21 entries: an upgrade is listed once, not once per tier.
    EXPECT_EQ(game::game().upgraded.size(), 21u);
}

TEST_F(DevKeys, ThePerformanceTestLoadsWaveThirtyAndTopsEveryUpgrade) {
    game::LevelControl* lc = game::levelControl();
    game::PerformanceTest();
    EXPECT_EQ(lc->wave, 30);
    EXPECT_EQ(lc->maxEnemiesInArena, 999);
    EXPECT_EQ(lc->nextWaveSpawns, 300);
    EXPECT_EQ(lc->waveInfo.index, 30);
    for (const auto& u : game::game().upgrades) EXPECT_EQ(u.tier, u.maxTiers) << u.ID;
    // Set directly: nothing listed as taken.
    EXPECT_TRUE(game::game().upgraded.empty());
}

}  // namespace
