// The ground drop list frame by frame: growing in, lying, timing out, the
// pick-up radius on check frames, the flight, the bump and the credit on
// arrival, the magnet, the cap of a full list, the draw budget, and the
// guards for a run whose player is not there yet or is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/combat.h"
#include "combat/projectile.h"
#include "core/config.h"
#include "core/game.h"
#include "economy/economy_support.h"
#include "flow/flow.h"

namespace {

using economy_test::Play;
using economy_test::UpdatesToVanish;
using game::DropStruct;

TEST(Drops, ATakenDropIsCreditedOnlyWhenItHasFlownInAndVanished) {
    struct Case {
        const char* what;
        bool coin;
        double value;
        double runCoins, runXp, totalXp;
    };
    const Case cases[] = {
        {"a coin of 3", true, 3, 3, 0, 0},
        {"an experience piece", false, 1, 0, 1.6, 0.8},  // the wave's ratio 0.8, counted twice in the run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play r;
        c.coin ? r.coinAt(100, 0, c.value) : r.xpAt(100, 0, c.value);
        r.check(true);
        r.step();  // grows to 0.1 and is taken: within 200 px on a check frame
        ASSERT_EQ(r.drops().size(), 1u);
        EXPECT_TRUE(r.newest().picked);
        EXPECT_TRUE(r.newest().hide);
        EXPECT_EQ(r.newest().picker, r.hero->id());
        r.step();  // within 150 px: the arrival bump
        EXPECT_TRUE(r.newest().bumped);
        EXPECT_NEAR(r.newest().scale, 0.6, 1e-9);
        r.step();  // held one update
        EXPECT_NEAR(r.newest().scale, 0.6, 1e-9);
        const int shrink = UpdatesToVanish(r.newest().scale);
        r.step(shrink - 1);
        ASSERT_EQ(r.drops().size(), 1u) << "nothing arrives before the drop has vanished";
        EXPECT_EQ(game::StatRun("coins"), 0);
        EXPECT_EQ(game::StatRun("xp"), 0);
        r.step();
        EXPECT_TRUE(r.drops().empty());
        EXPECT_EQ(game::shadows().dropCount, 0);
        EXPECT_DOUBLE_EQ(game::StatRun("coins"), c.runCoins);
        EXPECT_DOUBLE_EQ(game::StatTotal("coins"), c.runCoins);
        EXPECT_DOUBLE_EQ(game::StatRun("coinsCollected"), c.runCoins);
        EXPECT_DOUBLE_EQ(game::StatTotal("coinsCollected"), c.runCoins);
        EXPECT_NEAR(game::StatRun("xp"), c.runXp, 1e-9);
        EXPECT_NEAR(game::StatTotal("xp"), c.totalXp, 1e-9);
    }
}

TEST(Drops, OnlyCheckFramesTakeAndOnlyWithinThePickUpRadius) {
    Play r;
    ASSERT_EQ(r.hero->pickupRange, 200);
    r.coinAt(150, 0);   // inside
    r.coinAt(0, -210);  // outside
    r.check(false);
    r.step();
    EXPECT_EQ(r.flying(), 0) << "a plain update takes nothing";
    r.step();  // the flag has turned: a check frame
    ASSERT_EQ(r.flying(), 1);
    EXPECT_TRUE(r.drops()[0].picked);
    EXPECT_FALSE(r.drops()[1].picked);
    r.step(200);
    ASSERT_EQ(r.drops().size(), 1u);
    EXPECT_FALSE(r.drops()[0].hide) << "the far coin lies on";
}

TEST(Drops, GrowsInWhileInViewAndShowsFullSizeWhenFirstSeenOutOfIt) {
    Play r;
    DropStruct& near = *r.coinAt(400, 0);
    const double target = near.scaleTarget;
    r.check(true);
    r.step(3);
    EXPECT_NEAR(r.drops()[0].scale, 0.3, 1e-9);
    EXPECT_TRUE(r.drops()[0].isScaling);
    r.step(20);
    EXPECT_FALSE(r.drops()[0].isScaling);
    EXPECT_GE(r.drops()[0].scale, target);
    EXPECT_LT(r.drops()[0].scale, target + 0.1 + 1e-9);

    // Far out of view: the first check frame sets its full size.
    DropStruct* far = r.coinAt(4000, 0);
    const double farTarget = far->scaleTarget;
    r.check(true);
    r.step();
    DropStruct& f = r.newest();
    EXPECT_FALSE(f.inView);
    EXPECT_DOUBLE_EQ(f.scale, farTarget);
    EXPECT_FALSE(f.draw);
    // Brought next to the hero: seen at the next update, taken only on a check frame.
    f.x = r.hero->basex + 50;
    f.y = r.hero->basey;
    r.check(false);
    r.step();
    EXPECT_TRUE(r.newest().inView);
    EXPECT_FALSE(r.newest().picked);
    r.step();
    EXPECT_TRUE(r.newest().picked);
}

TEST(Drops, ATimedOutDropShrinksAwayUncreditedAndTimeoutZeroLiesForever) {
    Play r;
    r.coinAt(400, 0)->timeout = 3;
    r.coinAt(-400, 0)->timeout = 0;
    r.check(true);
    r.step(2);
    EXPECT_FALSE(r.drops()[0].hide);
    r.step();
    ASSERT_TRUE(r.drops()[0].hide);
    const int shrink = UpdatesToVanish(r.drops()[0].scale);
    r.step(shrink - 1);
    EXPECT_EQ(r.drops().size(), 2u);
    r.step();
    ASSERT_EQ(r.drops().size(), 1u);
    EXPECT_EQ(game::StatTotal("coins"), 0);
    r.step(3000);
    ASSERT_EQ(r.drops().size(), 1u);
    EXPECT_FALSE(r.drops()[0].hide);
}

TEST(Drops, APickedDropOutrunByItsPlayerStopsShrinkingUntilItCatchesUp) {
    Play r;
    r.coinAt(100, 0);
    r.check(true);
    r.step(3);  // taken, bumped, held
    DropStruct& d = r.newest();
    ASSERT_TRUE(d.bumped);
    r.step(2);
    const double scale = r.newest().scale;
    ASSERT_GT(scale, 0.3);
    r.hero->basex += 700;  // the hero is suddenly far ahead
    r.step();              // (the drop sees it move at the next update)
    const double held = r.newest().scale;
    ASSERT_LT(held, scale);
    for (int i = 0; i < 5; ++i) {
        r.step();
        ASSERT_GT(r.newest().pickDist, 150);
        EXPECT_DOUBLE_EQ(r.newest().scale, held) << "no shrinking beyond 150 px";
    }
    const int caught = r.h->stepUntil([&] { return r.newest().pickDist < 150; }, 100);
    ASSERT_GT(caught, 0);
    r.step();
    EXPECT_LT(r.newest().scale, held);
}

TEST(Drops, TheMagnetTakesEveryDropFarFlyingShrinkingOrNewAndAllAreCredited) {
    Play r;
    r.coinAt(3000, 2000, 5);  // far outside the view
    r.coinAt(400, 0, 7)->timeout = 2;
    r.coinAt(100, 0, 11);
    r.check(true);
    r.step(3);  // the near coin is flying, the timed-out one shrinking
    ASSERT_TRUE(r.drops()[1].hide);
    ASSERT_FALSE(r.drops()[1].picked);
    ASSERT_TRUE(r.drops()[2].picked);
    r.coinAt(300, 300, 13);  // made this frame, still at scale 0
    game::PlayerMagnetDrops(*r.hero);
    ASSERT_EQ(r.flying(), 4);
    for (const DropStruct& d : r.drops()) {
        EXPECT_GE(d.speed, 0);
        EXPECT_LT(d.speed, 4);
        EXPECT_EQ(d.picker, r.hero->id());
    }
    r.step();
    EXPECT_EQ(r.drops().size(), 3u) << "the new one had not grown in: credited at once";
    EXPECT_EQ(game::StatRun("coins"), 13);
    const int frames = r.h->stepUntil([&] { return r.drops().empty(); }, 1000);
    ASSERT_GE(frames, 0);
    EXPECT_EQ(game::StatRun("coins"), 5 + 7 + 11 + 13);
    EXPECT_EQ(game::StatTotal("coinsCollected"), 5 + 7 + 11 + 13);
}

TEST(Drops, AFullListMakesRoomWithoutLosingAFlyingDrop) {
    Play r;
    auto& list = r.drops();
    for (int i = 0; i < 249; ++i) r.coinAt(500 + i, 0, i == 0 ? 2 : 1);
    ASSERT_EQ(list.size(), 249u);
    // The oldest is already flying in: the oldest lying one makes room instead.
    game::PlayerPickUpDrop(*r.hero, list[0]);
    const double secondX = list[1].x;
    r.coinAt(0, 600);
    ASSERT_EQ(list.size(), 249u);
    EXPECT_EQ(game::shadows().dropCount, 249);
    EXPECT_TRUE(list[0].picked);
    EXPECT_DOUBLE_EQ(list[0].value, 2);
    EXPECT_NE(list[1].x, secondX);
    // Each addition removes one: the list stays at 249.
    for (int i = 0; i < 10; ++i) r.xpAt(0, 700);
    EXPECT_EQ(list.size(), 249u);
    EXPECT_EQ(list.back().ID, game::DropKind::Xp);
    // Every drop flying: the oldest is credited as it makes room.
    game::PlayerMagnetDrops(*r.hero);
    r.coinAt(0, 800);
    EXPECT_EQ(list.size(), 249u);
    EXPECT_EQ(game::StatRun("coins"), 2);
    EXPECT_EQ(game::StatTotal("coins"), 2);
    EXPECT_FALSE(list.back().picked);
}

TEST(Drops, TheDrawBudgetDrawsTheNewestInView) {
    Play r;
    game::shadows().drawDropsMax = 5;
    for (int i = 0; i < 8; ++i) r.coinAt(300 + 10 * i, 0);
    r.coinAt(5000, 0);  // out of view: neither drawn nor counted
    r.check(true);
    r.step();
    const auto& list = r.drops();
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(list[i].draw, i >= 4) << i;  // the newest 4 = budget - 1
    EXPECT_FALSE(list[8].draw);
}

TEST(Drops, TheListWaitsWithoutAPlayerAndForgetsAPickerFromAnEarlierRun) {
    Play r;
    r.coinAt(3000, 0, 4);
    r.check(true);
    r.step();                          // out of view: at full size at once
    game::PlayerMagnetDrops(*r.hero);  // a long flight to this run's hero
    r.coinAt(400, 0, 9);              // lying out of reach as the run ends
    const eng::Handle oldHero = r.hero->id();
    const double coinsBefore = game::StatTotal("coins");
    game::GameRestart();
    // Until the new run's set-up has placed its hero the list has no player:
    // it must neither fault nor hand anything to the old one.
    bool sawNoPlayer = false;
    const int n = r.h->stepUntil(
        [&] {
            auto* p = r.world().first<game::PlayerFighter>();
            if (r.world().sceneName() == "RoomGame" && !p) sawNoPlayer = true;
            return p && p->id() != oldHero;
        },
        600);
    ASSERT_GE(n, 0);
    EXPECT_TRUE(sawNoPlayer);
    // The flying coin has lost its picker with the old run: it shrinks away
    // uncredited. The lying coin stays where it was.
    ASSERT_EQ(r.drops().size(), 2u);
    EXPECT_FALSE(r.drops()[0].picked);
    EXPECT_TRUE(r.drops()[0].hide);
    EXPECT_GT(r.h->stepUntil([&] { return r.drops().size() == 1; }, 100), 0);
    EXPECT_EQ(game::StatTotal("coins"), coinsBefore);
    ASSERT_EQ(r.drops().size(), 1u);
    EXPECT_DOUBLE_EQ(r.drops()[0].value, 9);
    EXPECT_FALSE(r.drops()[0].hide);
    r.step(100);
    EXPECT_EQ(r.drops().size(), 1u);
}

TEST(Drops, TheOlderDropEntitiesAreTakenOnceReadyAndCreditNothing) {
    Play r;
    auto* near = r.world().create<game::Drop>(r.hero->basex + 120, r.hero->basey);
    auto* far = r.world().create<game::Drop>(r.hero->basex + 260, r.hero->basey);
    const eng::Handle nearH = near->id();
    r.step(6);
    EXPECT_TRUE(near->ready) << "ready after its fifth frame";
    EXPECT_FALSE(near->picked) << "the hero looked before it was ready";
    r.step();
    EXPECT_TRUE(near->picked);
    EXPECT_FALSE(near->active);
    EXPECT_EQ(near->picker, r.hero->id());
    EXPECT_FALSE(far->picked);
    EXPECT_GT(r.h->stepUntil([&] { return !r.world().exists(nearH); }, 60), 0);
    EXPECT_EQ(game::StatTotal("coins"), 0);
    EXPECT_TRUE(r.drops().empty());
}

TEST(Drops, CoinBurstsCreditAtOnceAndThrowUpToTenPieces) {
    struct Case {
        double amount;
        int pieces;
    };
    for (const Case& c : {Case{0, 1}, Case{3, 3}, Case{30, 10}}) {
        SCOPED_TRACE(c.amount);
        Play r;
        const double x = r.hero->basex, y = r.hero->basey - 200;
        game::DropCoins(x, y, c.amount);
        EXPECT_EQ(r.world().count<game::Coin>(), c.pieces);
        EXPECT_EQ(game::StatRun("coins"), c.amount);
        EXPECT_EQ(game::StatTotal("coins"), c.amount);
        EXPECT_EQ(game::StatTotal("coinsCollected"), c.amount);
        if (c.amount == 30) {
            // All on the left half: the halfway test reads the total, not the pieces.
            r.world().each<game::Coin>([&](game::Coin& k) { EXPECT_LE(k.x, x); });
        }
        // Each bounces twice and bursts on its third contact with the ground.
        const int gone = r.h->stepUntil([&] { return r.world().count<game::Coin>() == 0; }, 600);
        EXPECT_GT(gone, 0);
        EXPECT_TRUE(r.drops().empty()) << "a burst leaves nothing to pick up";
    }
}

TEST(Drops, AKillLeavesACoinByChanceAndARingOfExperience) {
    Play r;
    for (double coinChance : {0.0, 101.0}) {
        SCOPED_TRACE(coinChance);
        for (int k = 0; k < 5; ++k) {
            r.drops().clear();
            game::Enemy* e = r.spawn("enemyShark", 500, 0);
            e->traitsMut().coinChance = coinChance;
            e->traitsMut().boxBonusChance = 1000;  // no crate before the second wave whatever the odds
            const double ex = e->x, ey = e->y;
            game::EnemyDestroy(*e, r.hero->id(), true, 2);
            int coins = 0, pieces = 0;
            for (const DropStruct& d : r.drops()) {
                if (d.ID == game::DropKind::Coin) {
                    ++coins;
                    EXPECT_DOUBLE_EQ(d.x, ex);
                    EXPECT_DOUBLE_EQ(d.y, ey);
                    continue;
                }
                ++pieces;
                const double dist = std::hypot(d.x - ex, d.y - ey);
                EXPECT_GE(dist, 35 - 1e-9);
                EXPECT_LE(dist, 95 + 1e-9);
            }
            EXPECT_EQ(coins, coinChance > 100 ? 1 : 0);
            EXPECT_GE(pieces, e->traits().xpDrops);  // the kind's own, and up to two more
            EXPECT_LE(pieces, e->traits().xpDrops + 2);
        }
    }
}

TEST(Drops, AGunKillNextToTheHeroEndsInItsExperienceAndCoins) {
    Play r;
    game::Enemy* e = r.spawn("enemyShark", 60, 0);  // its whole ring falls within reach
    e->traitsMut().coinChance = 101;
    r.step();
    game::Projectile* p = game::SpawnProjectile("projectileBullet", r.hero->id(), e->x - 40, e->y, 300, 0.0);
    ASSERT_TRUE(game::CharGetsHitByWeapon(r.hero->id(), e->id(), p->id(), 1000));
    int pieces = 0;
    for (const DropStruct& d : r.drops()) pieces += d.ID == game::DropKind::Xp;
    EXPECT_NEAR(game::StatRun("xp"), 0.8, 1e-9) << "the kill itself: 0.5 x 0.8, twice";
    const int frames = r.h->stepUntil([&] { return r.drops().empty(); }, 300);
    ASSERT_GE(frames, 0);
    EXPECT_NEAR(game::StatRun("xp"), 0.8 + 1.6 * pieces, 1e-9);
    EXPECT_NEAR(game::StatTotal("xp"), 0.4 + 0.8 * pieces, 1e-9);
    EXPECT_EQ(game::StatRun("coins"), 1);
    EXPECT_DOUBLE_EQ(r.hero->xpCount, game::StatRun("xp"));
}

TEST(Drops, TheDumpCountsTheDropsByKindAndTheFlyingOnes) {
    Play r;
    r.coinAt(100, 0);
    r.coinAt(600, 0);
    r.xpAt(-100, 0);
    r.xpAt(-600, 0);
    r.xpAt(0, -600);
    r.check(true);
    r.step();
    eng::Value d = r.h->dump();
    const eng::Value& drops = d.get("drops");
    EXPECT_EQ(drops.get("count").num(), 5);
    EXPECT_EQ(drops.get("byId").get("coin").num(), 2);
    EXPECT_EQ(drops.get("byId").get("xp").num(), 3);
    EXPECT_EQ(drops.get("flying").num(), 2);
    const eng::Value& p = d.get("players").at(0);
    EXPECT_EQ(p.get("pickupRange").num(), 200);
    EXPECT_EQ(p.get("xpLevel").num(), 0);
    EXPECT_EQ(p.get("xpNextLevel").num(), 50);
    EXPECT_EQ(p.get("xp").num(), 0);
    EXPECT_EQ(p.get("levelUp").num(), 0);
}

}  // namespace
