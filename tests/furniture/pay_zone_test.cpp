// Paying into a pay zone frame by frame: the 25-frame wait and the 10-frame
// beat, an empty wallet, stepping out, the level-up float, the cap of `cost`
// coins, the landing that lowers the price, the turret 30 frames after the
// last coin, and the coins still in the air when the run ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/arena.h"
#include "arena/pay_zones.h"
#include "core/back_key.h"
#include "core/game.h"
#include "economy/economy.h"
#include "flow/flow.h"
#include "furniture/furniture_support.h"

namespace {

using furniture_test::kCx;
using furniture_test::kCy;
using furniture_test::Yard;

// The frames (counted from 1, the first frame inside) on which a coin left
// the wallet, over `frames` frames in the zone.
std::vector<int> CoinFrames(Yard& y, game::PayZone& z, int frames) {
    std::vector<int> at;
    for (int i = 1; i <= frames; ++i) {
        const int before = z.paid;
        y.step();
        if (z.paid > before) at.push_back(i);
    }
    return at;
}

TEST(PayZone, TheSetUpPlacesFourTurretZonesAtTheCorners) {
    Yard y;
    const double at[4][2] = {{-1500, -1500}, {1500, 1500}, {1500, -1500}, {-1500, 1500}};
    std::vector<game::PayZone*> zones;
    y.world().each<game::PayZone>([&](game::PayZone& z) { zones.push_back(&z); });
    ASSERT_EQ(zones.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(zones[i]->x, kCx + at[i][0]);
        EXPECT_DOUBLE_EQ(zones[i]->y, kCy + at[i][1]);
        EXPECT_EQ(zones[i]->ID, game::PayZoneId::Turret);
        EXPECT_EQ(zones[i]->cost, 5);
        EXPECT_EQ(zones[i]->price, 5);
        EXPECT_EQ(zones[i]->priceStr, "5");
        EXPECT_EQ(zones[i]->icon, game::FurnitureSprites().zoneTurret);
    }
}

TEST(PayZone, TheFirstCoinLeavesOnThe25thFrameInsideThenEveryTenth) {
    Yard y;
    game::PayZone& z = *y.corner();
    y.setWallet(3);
    y.standIn(z);
    const std::vector<int> at = CoinFrames(y, z, 80);
    EXPECT_EQ(at, (std::vector<int>{25, 35, 45})) << "three coins, then the wallet is empty";
    EXPECT_TRUE(z.active);
    EXPECT_TRUE(y.hero->inTheZone);
    EXPECT_EQ(y.wallet(), 0);
    EXPECT_EQ(game::StatRun("coins"), 0) << "paying takes from the wallet only";
    EXPECT_EQ(game::StatRun("payzoneSpent"), 3);
    EXPECT_EQ(game::StatTotal("payzoneSpent"), 3);
    // The coins land: the price stops at 2 and the zone stays open.
    y.step(120);
    EXPECT_EQ(z.price, 2);
    EXPECT_EQ(z.priceStr, "2");
    EXPECT_FALSE(z.purchased);
    EXPECT_TRUE(z.drops.empty());
    // A coin picked up later goes in on the running beat.
    game::CoinsChange(1, false);
    const std::vector<int> later = CoinFrames(y, z, 10);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(z.paid, 4);
}

TEST(PayZone, NothingIsPaidWithoutCoinsOrDuringTheFloatAndLeavingStartsOver) {
    struct Case {
        const char* what;
        int interruptAt;  // frame inside at which the interruption starts
        int wallet;
        bool floatUp;  // the level-up float instead of stepping out
    };
    const Case cases[] = {
        {"an empty wallet", 0, 0, false},
        {"stepping out after 20 frames", 20, 5, false},
        {"the level-up float after 20 frames", 20, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Yard y;
        game::PayZone& z = *y.corner();
        y.setWallet(c.wallet);
        y.standIn(z);
        if (c.interruptAt == 0) {
            EXPECT_TRUE(CoinFrames(y, z, 100).empty());
            EXPECT_EQ(z.price, 5);
            continue;
        }
        EXPECT_TRUE(CoinFrames(y, z, c.interruptAt).empty());
        if (c.floatUp) {
            y.hero->levelUp = 100;
            for (int i = 0; i < 5; ++i) {
                y.step();
                EXPECT_EQ(z.payTimer, z.payFirstTime);
            }
            EXPECT_EQ(z.paid, 0);
            // The float over, the hero is back at the same place.
            y.hero->levelUp = 0;
            y.teleport(z.x, z.y);
        } else {
            y.walkAway();
            y.step(5);
            EXPECT_FALSE(z.active);
            EXPECT_EQ(z.payTimer, z.payFirstTime);
            y.standIn(z);
        }
        // The whole wait again.
        EXPECT_EQ(CoinFrames(y, z, 25), (std::vector<int>{25}));
    }
}

TEST(PayZone, AZoneTakesNoMoreThanItsCostAndTurnsIntoATurret) {
    Yard y;
    game::PayZone& z = *y.corner();
    const double zx = z.x, zy = z.y;
    const eng::Handle zh = z.id();
    y.setWallet(20);
    y.standIn(z);
    EXPECT_EQ(CoinFrames(y, z, 65), (std::vector<int>{25, 35, 45, 55, 65}));
    EXPECT_EQ(z.paid, 5);
    EXPECT_FALSE(z.drops.empty()) << "coins still in the air";
    EXPECT_TRUE(CoinFrames(y, z, 30).empty()) << "paid in full: no sixth coin";
    EXPECT_EQ(y.wallet(), 15);
    // The last coin lands, then 30 frames to the turret.
    int landed = y.h->stepUntil([&] { return z.purchased; }, 200);
    ASSERT_GE(landed, 0);
    EXPECT_EQ(z.price, 0);
    EXPECT_TRUE(z.drops.empty());
    y.step(29);
    ASSERT_TRUE(y.world().exists(zh));
    EXPECT_EQ(y.turrets(), 0);
    y.step(1);
    EXPECT_FALSE(y.world().exists(zh));
    ASSERT_EQ(y.turrets(), 1);
    game::Turret* t = y.world().first<game::Turret>();
    EXPECT_DOUBLE_EQ(t->x, zx);
    EXPECT_DOUBLE_EQ(t->y, zy);
    EXPECT_EQ(t->shots, 100);
    EXPECT_EQ(y.world().count<game::PayZone>(), 3);
}

TEST(PayZone, ACoinRisesFromTheHeroAndLowersThePriceWhenItReachesTheBottom) {
    Yard y;
    game::PayZone& z = *y.corner();
    y.setWallet(1);
    y.standIn(z);
    y.step(25);
    ASSERT_EQ(z.drops.size(), 1u);
    // Made in the ground layer's end-frame, it has flown once in the zone's late draw.
    const game::CoinDropAnim c = z.drops[0];
    const double startSpeed = c.speed - 0.6;
    EXPECT_GE(startSpeed, -12);
    EXPECT_LE(startSpeed, -10);
    EXPECT_DOUBLE_EQ(c.y, y.hero->basey + startSpeed);
    EXPECT_DOUBLE_EQ(c.x, z.x);  // thrown from the centre: already where it heads
    EXPECT_NEAR(c.scale, 0.3, 1e-9);
    // Its flight: y by its speed, the speed +0.6 a frame, until the zone's bottom.
    double cy = c.y, v = c.speed;
    int frames = 0;
    while (true) {
        cy += v;
        v += 0.6;
        ++frames;
        if (cy >= z.bottom) break;
    }
    y.step(frames - 1);
    EXPECT_EQ(z.price, 5);
    ASSERT_EQ(z.drops.size(), 1u);
    y.step(1);
    EXPECT_TRUE(z.drops.empty());
    EXPECT_EQ(z.price, 4);
    EXPECT_DOUBLE_EQ(z.priceBump, 0.5);
}

TEST(PayZone, PayingGoesOnWhileThePauseMenuIsUp) {
    Yard y;
    game::PayZone& z = *y.corner();
    y.setWallet(2);
    y.standIn(z);
    game::GameSetState("gamePaused", true);
    EXPECT_EQ(CoinFrames(y, z, 35), (std::vector<int>{25, 35}));
}

TEST(PayZone, ADeadHeroLyingInAZonePaysNothing) {
    Yard y;
    game::PayZone& z = *y.corner();
    y.setWallet(5);
    y.standIn(z);
    y.hero->dead = true;
    EXPECT_TRUE(CoinFrames(y, z, 60).empty());
    EXPECT_FALSE(z.active);
    EXPECT_EQ(y.wallet(), 5);
}

// The camera leaves the zone while two coins are in the air: they wait there;
// the end of the run hands them back to the wallet and to the zone's count.
TEST(PayZone, CoinsInTheAirOfAZoneOutOfViewWaitAndGoBackAtTheRunsEnd) {
    Yard y;
    game::PayZone& z = *y.corner();
    y.setWallet(10);
    y.standIn(z);
    y.step(35);
    ASSERT_EQ(z.paid, 2);
    ASSERT_EQ(z.drops.size(), 2u);
    y.walkAway();
    y.step(3);
    EXPECT_FALSE(z.inView);
    const double waitingY = z.drops[0].y;
    y.step(200);
    ASSERT_EQ(z.drops.size(), 2u) << "coins of a zone out of view wait";
    EXPECT_DOUBLE_EQ(z.drops[0].y, waitingY);
    EXPECT_EQ(z.price, 5);
    EXPECT_EQ(y.wallet(), 8);

    game::GameEnd("gameOver", true);
    EXPECT_TRUE(z.drops.empty());
    EXPECT_EQ(z.paid, 0);
    EXPECT_EQ(z.price, 5);
    EXPECT_EQ(y.wallet(), 10);
    EXPECT_EQ(game::StatRun("payzoneSpent"), 0);
    EXPECT_EQ(game::StatTotal("payzoneSpent"), 0);
    // Nothing lands later, not even once the zone is in view again.
    y.teleport(z.x, z.bottom + 200);
    y.step(100);
    EXPECT_TRUE(z.inView);
    EXPECT_EQ(z.price, 5);
}

TEST(PayZone, LeavingTheRunWithCoinsInTheAirHandsThemBack) {
    Yard y;
    game::PayZone& z = *y.corner();
    y.setWallet(10);
    y.standIn(z);
    y.step(45);
    ASSERT_EQ(z.drops.size(), 3u);
    EXPECT_EQ(y.wallet(), 7);
    const eng::Handle zh = z.id();
    game::GameExitPressed();
    ASSERT_GE(y.h->stepUntil([&] { return !y.world().exists(zh); }, 600), 0);
    EXPECT_EQ(y.wallet(), 10);
}

TEST(PayZone, TheHintHandComesOnceTheRunHasCollectedMoreThanThreeCoins) {
    Yard y;
    y.world().each<game::PayZone>([](game::PayZone& z) { EXPECT_FALSE(z.point); });
    game::StatChange("coins", 3);
    y.world().each<game::PayZone>([](game::PayZone& z) { EXPECT_FALSE(z.point); });
    game::StatChange("coins", 1);
    y.world().each<game::PayZone>([](game::PayZone& z) { EXPECT_TRUE(z.point); });
}

TEST(PayZone, TheDumpShowsEachZonesPriceAndState) {
    Yard y;
    game::PayZone& z = *y.corner();
    y.setWallet(1);
    y.standIn(z);
    y.step(26);
    eng::Value d = y.h->dump();
    const eng::Value& zones = d.get("payZones");
    ASSERT_EQ(zones.size(), 4u);
    const eng::Value& first = zones.at(0);
    EXPECT_EQ(first.get("ID").num(), 1);
    EXPECT_EQ(first.get("price").num(), 5);
    EXPECT_EQ(first.get("paid").num(), 1);
    EXPECT_EQ(first.get("inFlight").num(), 1);
    EXPECT_EQ(first.get("state").str(), "paying");
    EXPECT_TRUE(first.get("active").truthy());
    EXPECT_EQ(zones.at(1).get("state").str(), "open");
    EXPECT_EQ(d.get("planeCrash").get("state").str(), "landed");
    EXPECT_EQ(d.get("planeCrash").get("flames").num(), 3);
    EXPECT_TRUE(d.get("turrets").isArray());
}

}  // namespace
