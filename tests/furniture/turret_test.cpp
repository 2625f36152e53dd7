// Turrets frame by frame: the first choice 30 frames after it is made, the
// turn at 5 degrees a frame without wrapping, a shot every 55 frames with a
// target at hand, the shot at a dead target's old place, no shot without a
// target, the hundred-shot budget, and what stops it (the hero's death, not
// a pause) and removes it (the end of the run).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "arena/arena.h"
#include "arena/pay_zones.h"
#include "combat/combat.h"
#include "combat/projectile.h"
#include "core/game.h"
#include "core/utils.h"
#include "furniture/furniture_support.h"

namespace {

using furniture_test::Yard;

// A turret on open ground north of the hero, and targets that never die.
struct Range : Yard {
    game::Turret* t = nullptr;
    double tx = 0, ty = 0;
    Range() {
        tx = hero->basex;
        ty = hero->basey - 600;
        t = world().get<game::Turret>(game::TurretCreate(tx, ty));
    }
    // A cactus (it never moves) whose aim point lies `dx`, `dy` from the turret.
    game::Enemy* target(double dx, double dy) {
        eng::Handle h = game::SpawnEnemyAtPos(tx + dx - 20, ty + dy - 30, "enemyCactus", true);
        auto* e = world().get<game::Enemy>(h);
        if (e) {
            e->bdir = 1;
            e->hp = e->hpMax = 1e9;
        }
        return e;
    }
    // The frames (counted from 1, the next frame) on which a shot left.
    std::vector<int> shotFrames(int frames) {
        std::vector<int> at;
        for (int i = 1; i <= frames && world().exists(t->id()); ++i) {
            const int before = t->shots;
            step();
            if (world().exists(t->id()) && t->shots < before) at.push_back(i);
        }
        return at;
    }
    int bullets() {
        int n = 0;
        world().each<game::Projectile>([&](game::Projectile& p) { n += p.owner == t->id(); });
        return n;
    }
};

TEST(Turret, ChoosesAfterThirtyFramesThenFiresEveryFiftyFive) {
    Range r;
    ASSERT_NE(r.t, nullptr);
    ASSERT_NE(r.target(400, 0), nullptr);  // straight ahead: no turn
    r.step(29);
    EXPECT_TRUE(r.t->target.none());
    r.step(1);
    EXPECT_FALSE(r.t->target.none()) << "the first choice on the 30th frame";
    EXPECT_NEAR(r.t->targetAngle, 0, 1e-9);
    EXPECT_EQ(r.t->shotTimer, 45);
    const std::vector<int> at = r.shotFrames(200);
    EXPECT_EQ(at, (std::vector<int>{45, 100, 155})) << "frames after the choice";
    EXPECT_EQ(r.t->shots, 97);
}

TEST(Turret, TheShotLeavesTheMuzzleAlongTheAimWithAFixedDamageOfFive) {
    Range r;
    r.target(0, -400);  // straight up: 90 degrees, 18 frames of turning
    r.step(30);
    EXPECT_NEAR(r.t->targetAngle, 90, 1e-9);
    r.step(44);
    EXPECT_EQ(r.bullets(), 0);
    r.step(1);
    ASSERT_EQ(r.bullets(), 1);
    EXPECT_EQ(r.t->wait, 10);
    game::Projectile* p = r.world().first<game::Projectile>();
    EXPECT_EQ(p->ID, "projectileBullet");
    EXPECT_DOUBLE_EQ(p->fixedDamage, 5);
    EXPECT_FALSE(p->hitsPlayers) << "a turret's bullets spare the players";
    EXPECT_DOUBLE_EQ(p->range, 500);
    EXPECT_NEAR(p->direction, 90, 1e-9);
    EXPECT_EQ(p->sprite, game::CombatSprite("sprite_projectile_bullet_nice"));
    // Made this frame: where it was made is still its previous position.
    EXPECT_NEAR(p->xprevious, r.tx, 1e-9);
    EXPECT_NEAR(p->yprevious, r.ty - 64, 1e-9);
}

TEST(Turret, ATurnLongerThanTheTimerDelaysTheShot) {
    Range r;
    r.target(-400, 0);  // behind
    r.step(30);
    ASSERT_FALSE(r.t->target.none());
    // The long way round: from 10 to 350 without wrapping.
    r.t->targetAngle = 350;
    r.t->aimAngle = 10;
    bool passedTheBack = false;
    double aimAtTheShot = -1;
    int frames = 0;
    while (r.t->shots == 100 && frames < 200) {
        r.step();
        ++frames;
        passedTheBack |= r.t->aimAngle == 180;
        aimAtTheShot = r.t->aimAngle;
    }
    EXPECT_EQ(frames, 68) << "340 degrees at 5 a frame; the timer ran out at 45 and the shot waited for the aim";
    EXPECT_TRUE(passedTheBack);
    EXPECT_DOUBLE_EQ(aimAtTheShot, 350);
    EXPECT_NEAR(r.world().first<game::Projectile>()->direction, 350, 1e-9);
}

TEST(Turret, WithoutATargetItLooksAgainEveryFortyFiveFramesAndNeverFires) {
    Range r;
    r.step(30 + 45 * 4);
    EXPECT_TRUE(r.t->target.none());
    EXPECT_EQ(r.t->shots, 100);
    EXPECT_EQ(r.bullets(), 0);
    // An enemy turning up is taken at the next look.
    r.target(300, 0);
    r.step(44);
    EXPECT_TRUE(r.t->target.none());
    r.step(1);
    EXPECT_FALSE(r.t->target.none());
}

TEST(Turret, ATargetThatDiedStillGetsItsShotAtTheOldPlace) {
    Range r;
    game::Enemy* e = r.target(300, -300);  // up and right: 45 degrees, 9 frames of turning
    r.step(30);
    ASSERT_FALSE(r.t->target.none());
    EXPECT_NEAR(r.t->targetAngle, 45, 1e-9);
    r.world().destroy(e);
    r.step(45);
    EXPECT_EQ(r.t->shots, 99);
    ASSERT_EQ(r.bullets(), 1);
    EXPECT_NEAR(r.world().first<game::Projectile>()->direction, 45, 1e-9);
    EXPECT_TRUE(r.t->target.none()) << "nothing left to choose";
    EXPECT_EQ(r.shotFrames(120), (std::vector<int>{}));
}

TEST(Turret, AfterAHundredShotsAOneCoinZoneTakesItsPlace) {
    Range r;
    r.target(400, 0);
    r.step(30 + 45);
    ASSERT_EQ(r.t->shots, 99);
    r.t->shots = 1;
    const eng::Handle th = r.t->id();
    const int zones = r.world().count<game::PayZone>();
    r.step(55);
    EXPECT_FALSE(r.world().exists(th));
    r.step(1);
    ASSERT_EQ(r.world().count<game::PayZone>(), zones + 1);
    game::PayZone* z = r.zoneAt(r.tx, r.ty);
    ASSERT_NE(z, nullptr);
    EXPECT_DOUBLE_EQ(z->x, r.tx);
    EXPECT_DOUBLE_EQ(z->y, r.ty);
    EXPECT_EQ(z->ID, game::PayZoneId::Turret);
    EXPECT_EQ(z->cost, 1);
    EXPECT_EQ(z->price, 1) << "taken up by the zone's first timer";
    EXPECT_EQ(z->priceStr, "1");
    // One coin buys the turret again.
    r.setWallet(1);
    r.standIn(*z);
    ASSERT_GE(r.h->stepUntil([&] { return r.turrets() == 1; }, 300), 0);
    EXPECT_EQ(r.wallet(), 0);
}

TEST(Turret, ThePauseDoesNotStopItTheHerosDeathDoesAndTheRunsEndRemovesIt) {
    Range r;
    r.target(400, 0);
    game::GameSetState("gamePaused", true);
    EXPECT_EQ(r.shotFrames(80), (std::vector<int>{75})) << "it fires through the pause menu";
    game::GameSetState("gameRunning");
    game::PlayerDie(*r.hero);
    EXPECT_FALSE(r.t->active);
    const double aim = r.t->aimAngle;
    r.target(0, 400);
    EXPECT_EQ(r.shotFrames(100), (std::vector<int>{}));  // within the 150 frames before the run ends
    EXPECT_DOUBLE_EQ(r.t->aimAngle, aim);
    game::GameEnd("gameOver", true);
    EXPECT_EQ(r.turrets(), 0);
    // A revive does not bring it back.
    game::PlayerRevive(*r.hero);
    r.step(10);
    EXPECT_EQ(r.turrets(), 0);
}

TEST(Turret, TheDumpShowsTheShotsLeft) {
    Range r;
    r.target(400, 0);
    r.step(75);
    const eng::Value d = r.h->dump();
    const eng::Value& list = d.get("turrets");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0).get("shots").num(), 99);
    EXPECT_TRUE(list.at(0).get("active").truthy());
}

}  // namespace
