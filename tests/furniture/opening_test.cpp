// The plane-crash opening frame by frame: the field it furnishes, the flight
// with the hero riding on top, taps that speed it up, and the landing with
// its coins, experience, fires, crate timer and touch stick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "arena/arena.h"
#include "arena/level_control.h"
#include "arena/plane_crash.h"
#include "characters/gamepad.h"
#include "combat/weapon.h"
#include "core/config.h"
#include "core/utils.h"
#include "engine/input.h"
#include "furniture/furniture_support.h"
#include "support/harness.h"
#include "view/camera.h"
#include "view/shadows.h"

namespace {

using furniture_test::kCx;
using furniture_test::kCy;

constexpr double kPi = 3.14159265358979323846;

// A booted run stopped at the end of the frame that made the plane (its
// first flight step has run in that frame's late draw).
struct Opening {
    std::unique_ptr<test::Harness> h;
    game::PlaneCrash* plane = nullptr;
    game::PlayerFighter* hero = nullptr;

    explicit Opening(uint64_t seed = 1) {
        test::HarnessOptions o;
        o.seed = seed;
        h = std::make_unique<test::Harness>(o);
        EXPECT_GE(h->stepUntil([] { return game::PlaneCrashFind() != nullptr; }, 600), 0);
        plane = game::PlaneCrashFind();
        hero = h->world().first<game::PlayerFighter>();
    }
    // Flight steps until the landing, counting the one of the creation frame.
    int flightSteps(int limit = 400) {
        int n = 1;
        while (plane->animate && n < limit) {
            h->step();
            ++n;
        }
        return n;
    }
};

// Steps a speed-up from `spd` toward `top` by 0.5 and straight flight until
// the remaining distance fits in one step; the number of steps.
int StepsToCover(double dist, double spd, double top) {
    int n = 0;
    while (true) {
        spd = std::min(spd + 0.5, top);
        ++n;
        if (dist <= spd) return n;
        dist -= spd;
    }
}

TEST(PlaneCrash, TheFlightTakesOneHundredNineteenStepsAndLandsOnThePoint) {
    Opening o;
    ASSERT_NE(o.plane, nullptr);
    game::PlaneCrash& p = *o.plane;
    EXPECT_DOUBLE_EQ(p.tx, kCx);
    EXPECT_DOUBLE_EQ(p.ty, kCy - 300);
    // One step from the start (tx - 1000, ty - 600) at 5.5 px.
    const double flown = std::hypot(p.x - (p.tx - 1000), p.y - (p.ty - 600));
    EXPECT_NEAR(flown, 5.5, 1e-9);
    EXPECT_DOUBLE_EQ(p.spd, 5.5);
    EXPECT_DOUBLE_EQ(p.spdMax, 10);
    EXPECT_TRUE(p.animate);
    EXPECT_EQ(StepsToCover(std::hypot(1000, 600), 5, 10), 119);

    EXPECT_EQ(o.flightSteps(), 119);
    EXPECT_FALSE(p.animate);
    EXPECT_DOUBLE_EQ(p.x, p.tx);
    EXPECT_DOUBLE_EQ(p.y, p.ty);
    EXPECT_DOUBLE_EQ(p.imageAngle, 0);
    EXPECT_DOUBLE_EQ(p.depth, -10000 - p.ty);
    EXPECT_TRUE(game::levelControl()->firstLevelHold) << "only an input after the landing ends the hold";
}

TEST(PlaneCrash, TheHeroRidesOnTopWithItsGunHidden) {
    Opening o;
    o.h->step(30);
    game::PlaneCrash& p = *o.plane;
    game::PlayerFighter& hero = *o.hero;
    ASSERT_TRUE(p.animate);
    // Each step first seats the riders from where the plane was and how it leant.
    const double px = p.x, py = p.y, angle = p.imageAngle;
    o.h->step();
    const double a = (angle + 90) * kPi / 180;
    EXPECT_TRUE(hero.inVehicle);
    EXPECT_NEAR(hero.basex, px + 50 * std::cos(a), 1e-9);
    EXPECT_NEAR(hero.basey, py - 50 * std::sin(a), 1e-9);
    EXPECT_DOUBLE_EQ(hero.imageAngle, angle + 25);
    EXPECT_LT(hero.basey, py) << "the rider sits above the plane";
    EXPECT_FALSE(o.h->world().find(hero.weapon)->visible);
    EXPECT_DOUBLE_EQ(hero.depth, -100000 - hero.y);
    EXPECT_EQ(game::JoystickFind(), nullptr) << "the stick comes with the landing";
    // The heading points 10 degrees above the landing point; the drawn angle
    // wobbles by at most 10 about it.
    EXPECT_NEAR(p.heading, game::PointDirection(p.x, p.y, p.tx, p.ty) + 10, 1e-9);
    EXPECT_LE(std::abs(p.imageAngle - p.heading), 10 + 1e-9);
    // The rider's own controls are off: a key does not end the hold.
    eng::input_feed::KeyDown(eng::KeyRight);
    o.h->step(2);
    eng::input_feed::KeyUp(eng::KeyRight);
    EXPECT_TRUE(game::levelControl()->firstLevelHold);
    EXPECT_DOUBLE_EQ(hero.steer().mSpeed, 0);
}

// Steps of a flight with taps on the given steps (each adds 2 to the speed
// and the top speed after that step's move).
int StepsWithTaps(double dist, std::initializer_list<int> taps) {
    double spd = 5, top = 10;
    for (int n = 1;; ++n) {
        spd = std::min(spd + 0.5, top);
        if (dist <= spd) return n;
        dist -= spd;
        for (int t : taps)
            if (t == n) top += 2, spd += 2;
    }
}

TEST(PlaneCrash, TapsSpeedTheFlightUpButNeverEndTheHold) {
    Opening o;
    for (int i = 0; i < 3; ++i) {
        eng::input_feed::MouseDown(eng::MouseButton::Left);
        o.h->step();  // flight steps 2, 4, 6
        if (i == 0) EXPECT_EQ(game::config().timer[1], 30) << "the sound levels come back half a second later";
        eng::input_feed::MouseUp(eng::MouseButton::Left);
        o.h->step();
    }
    game::PlaneCrash& p = *o.plane;
    EXPECT_DOUBLE_EQ(p.spdMax, 16);
    const int expected = StepsWithTaps(std::hypot(1000, 600), {2, 4, 6});
    EXPECT_LT(expected, 119);
    EXPECT_EQ(7 + o.flightSteps() - 1, expected);
    EXPECT_FALSE(p.animate);
    EXPECT_TRUE(game::levelControl()->firstLevelHold);
    EXPECT_FALSE(o.hero->isPlaying);
}

TEST(PlaneCrash, TheFieldGetsTwoRoamersAndTwelveCacti) {
    Opening o;
    eng::World& w = o.h->world();
    int cacti = 0, roamers = 0;
    bool besideTheWreck = false;
    const double ax = 0.2 * 5120, ay = 0.3 * 4096;
    w.each<game::Enemy>([&](game::Enemy& e) {
        if (e.ID == "enemyCactus") {
            ++cacti;
            besideTheWreck |= e.basex == kCx + 130 && e.basey == kCy - 300 - 5;
        } else if ((e.ID == "enemyShark" && e.basex == ax + 800 && e.basey == ay + 700) ||
                   (e.ID == "enemyWoodie" && e.basex == ax + 1100 && e.basey == ay - 300)) {
            ++roamers;
            EXPECT_EQ(e.state, game::CharState::Asleep) << e.ID;
        }
    });
    EXPECT_EQ(cacti, 12);
    EXPECT_EQ(roamers, 2);
    EXPECT_TRUE(besideTheWreck);
    EXPECT_EQ(w.count<game::Enemy>(), 5 + 2 + 12);
}

TEST(PlaneCrash, TheLandingThrowsTheHeroOutWithTheFirstPickUps) {
    Opening o;
    o.h->world().first<game::Shadows>()->drops.clear();
    o.flightSteps();
    game::PlayerFighter& hero = *o.hero;
    eng::World& w = o.h->world();

    EXPECT_FALSE(hero.inVehicle);
    EXPECT_TRUE(hero.holdings().justUnhooked);
    EXPECT_DOUBLE_EQ(hero.basex, kCx);
    EXPECT_DOUBLE_EQ(hero.basey, kCy);
    EXPECT_DOUBLE_EQ(hero.altitude, 300);
    EXPECT_DOUBLE_EQ(hero.altSpeed, 5);
    EXPECT_DOUBLE_EQ(hero.imageAngle, 0);
    EXPECT_TRUE(w.find(hero.weapon)->visible);
    EXPECT_EQ(hero.timer[1], 60) << "the clothing crate a second later";
    EXPECT_EQ(hero.levelUp, 0) << "a first run has no bonus point";
    auto* tb = w.get<game::TrackBall>(hero.tracker);
    ASSERT_NE(tb, nullptr);
    EXPECT_EQ(tb->type, game::TrackMode::Eased);
    EXPECT_EQ(tb->wait, 5);
    EXPECT_NE(game::JoystickFind(), nullptr) << "the phone flavour gets its stick";

    // Two experience pieces and two coins at fixed places, then the ring.
    const auto& drops = w.first<game::Shadows>()->drops;
    ASSERT_GE(drops.size(), 4u);
    struct Fixed {
        game::DropKind kind;
        double dx, dy;
    };
    const Fixed fixed[] = {{game::DropKind::Xp, -250, 60},
                           {game::DropKind::Xp, 270, -70},
                           {game::DropKind::Coin, 500, 500},
                           {game::DropKind::Coin, -450, -500}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drops[i].ID, fixed[i].kind);
        EXPECT_DOUBLE_EQ(drops[i].x, kCx + fixed[i].dx);
        EXPECT_DOUBLE_EQ(drops[i].y, kCy + fixed[i].dy);
        EXPECT_GT(drops[i].timeout, 0);
    }
    const size_t ring = drops.size() - 4;
    EXPECT_LE(ring, 12u);
    double firstAngle = -1;
    for (size_t i = 4; i < drops.size(); ++i) {
        const game::DropStruct& d = drops[i];
        EXPECT_EQ(d.ID, game::DropKind::Coin);
        EXPECT_EQ(d.timeout, 0) << "ring coins never time out";
        const double dist = std::hypot(d.x - kCx, d.y - kCy);
        EXPECT_GE(dist, 1000 - 1e-6);
        EXPECT_LE(dist, 1500 + 1e-6);
        EXPECT_NEAR(std::fmod(dist - 1000 + 1e-6, 50), 0, 1e-5);
        const double a = game::PointDirection(kCx, kCy, d.x, d.y);
        if (firstAngle < 0) firstAngle = a;
        const double apart = std::fmod(a - firstAngle + 720 + 1e-6, 30);
        EXPECT_NEAR(apart, 0, 1e-5) << "slots 30 degrees apart";
    }

    // Three fires at the wreck, the third one smaller.
    std::vector<game::Flame*> flames;
    w.each<game::Flame>([&](game::Flame& f) { flames.push_back(&f); });
    ASSERT_EQ(flames.size(), 3u);
    const double at[3][2] = {{-90, -230}, {60, -350}, {100, -240}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(flames[i]->x, kCx + at[i][0]);
        EXPECT_DOUBLE_EQ(flames[i]->y, kCy + at[i][1]);
        EXPECT_DOUBLE_EQ(flames[i]->depth, -10000 - flames[i]->y + 50);
    }
    EXPECT_DOUBLE_EQ(flames[2]->scaleMax, 0.5);
}

TEST(PlaneCrash, ARingOfCoinsAveragesEightOverSeeds) {
    int total = 0;
    const int seeds = 12;
    for (int s = 1; s <= seeds; ++s) {
        Opening o(uint64_t(s) * 7 + 1);
        auto& drops = o.h->world().first<game::Shadows>()->drops;
        drops.clear();
        o.flightSteps();
        int ring = 0;
        for (const auto& d : drops) ring += d.timeout == 0;
        EXPECT_LE(ring, 12);
        total += ring;
    }
    EXPECT_GT(total, seeds * 6);
    EXPECT_LT(total, seeds * 10);
}

TEST(PlaneCrash, ARestartedRunsBonusPointFloatsTheHeroAfterTheLanding) {
    Opening o;
    game::levelControl()->points = 1;
    o.flightSteps();
    EXPECT_EQ(o.hero->levelUp, 60);
}

TEST(PlaneCrash, TheHeroFallsToTheCentreAndTakesTheLandingGun) {
    Opening o;
    o.flightSteps();
    game::PlayerFighter& hero = *o.hero;
    // Up by 5 a frame less 0.4 each frame, from 300 until it touches down.
    double alt = 300, v = 5;
    int frames = 0;
    while (alt > 0) {
        alt += v;
        v -= 0.4;
        ++frames;
    }
    o.h->step(frames - 1);
    EXPECT_GT(hero.altitude, 0);
    o.h->step();
    EXPECT_LE(hero.altitude, 0);
    EXPECT_EQ(hero.weaponId, "weaponPistol");
    o.h->step();
    EXPECT_NE(hero.weaponId, "weaponPistol") << "a landing gun for a while";
    EXPECT_FALSE(hero.holdings().justUnhooked);
    EXPECT_DOUBLE_EQ(hero.basex, kCx);
    EXPECT_DOUBLE_EQ(hero.basey, kCy);
}

TEST(Flame, GrowsToItsTopSizeBurnsAndShrinksAway) {
    Opening o;
    eng::World& w = o.h->world();
    auto* f = w.get<game::Flame>(game::FlameCreate(100, 100));
    ASSERT_NE(f, nullptr);
    f->scale = 0.2;
    f->scaleMax = 0.5;
    f->life = 10;
    o.h->step(3);
    EXPECT_NEAR(f->scale, 0.5, 1e-9);
    EXPECT_TRUE(f->scaled);
    o.h->step(7);
    EXPECT_EQ(f->life, 0);
    EXPECT_NEAR(f->scale, 0.5, 1e-9);
    o.h->step(4);
    EXPECT_NEAR(f->scale, 0.1, 1e-9);
    EXPECT_TRUE(w.find(f->id()) != nullptr);
    o.h->step(1);
    EXPECT_EQ(w.count<game::Flame>(), 0);
}

}  // namespace
