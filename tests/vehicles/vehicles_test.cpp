// The rideable plane and bike in the side-view scene: mounting by touch, the
// rider's input delay, climbing, diving and ejecting, the last shot, the
// touch-device eject, the bike's ram and nobody left riding a wreck.
#include <gtest/gtest.h>

#include "arena/arena.h"
#include "brawler/brawler_support.h"
#include "core/core.h"
#include "economy/economy.h"

namespace {

using game::Vehicle;
using game::VehicleBike;

struct Vehicles : brawler_test::Fixture {
    template <class V>
    V* Place(double dx, double height = 0) {
        auto* v = h.world().create<V>(p->x + dx, p->y);
        v->ground = p->ground;
        v->basex = p->basex + dx;
        v->basey = p->ground - height;
        return v;
    }
    // Hands a rider input code to the vehicle, as the rider's controls do.
    void Input(Vehicle& v, int code) {
        v.booksMut().input = code;
        v.holdingsMut().controller = p->id();
        v.onUser(0);
    }
};

TEST_F(Vehicles, TouchingAFreePlaneMountsItAndInputWaitsThirtyFrames) {
    const double stolen = game::StatTotal("vehiclesStolen");
    Vehicle* v = Place<Vehicle>(0);
    v->state = 11;  // holds still where the hero stands
    h.stepUntil([&] { return v->holdings().owner == p->id(); }, 5);
    ASSERT_EQ(v->holdings().owner, p->id()) << "touch mounts";
    EXPECT_EQ(p->hookedTo, v->id());
    EXPECT_FALSE(v->defence().hitable);
    EXPECT_TRUE(v->holdings().playerControlled);
    EXPECT_TRUE(v->holdings().hijacked);
    EXPECT_DOUBLE_EQ(v->hSpeedMax, 8);
    EXPECT_DOUBLE_EQ(game::StatTotal("vehiclesStolen"), stolen + 1);
    EXPECT_EQ(v->inputDelay, 30);
    v->state = 0;

    const double t = v->holdings().targetAltitude;
    for (int f = 0; f < 30; ++f) {
        Input(*v, 3);
        EXPECT_DOUBLE_EQ(v->holdings().targetAltitude, t) << "input waits 30 frames after mounting, frame " << f;
        h.step();
    }
    EXPECT_EQ(v->inputDelay, 0);
    Input(*v, 3);
    EXPECT_GT(v->holdings().targetAltitude, t);
}

TEST_F(Vehicles, ThreeDownPressesAtTheLowestHeightEjectAndAnUpResetsTheCount) {
    Vehicle* v = Place<Vehicle>(0);
    game::VehicleEnter(*p, *v);
    v->inputDelay = 0;
    v->holdingsMut().targetAltitude = v->minAltitude;
    Input(*v, 4);
    Input(*v, 4);
    EXPECT_EQ(v->ejectTrigger, 2);
    h.step();
    EXPECT_TRUE(v->ejectIcon) << "one more press ejects";
    Input(*v, 3);  // climbs: the count starts again
    EXPECT_EQ(v->ejectTrigger, 0);
    v->holdingsMut().targetAltitude = v->minAltitude;
    for (int i = 0; i < 2; ++i) Input(*v, 4);
    EXPECT_EQ(v->holdings().owner, p->id());
    Input(*v, 4);
    EXPECT_EQ(v->state, 13);
    EXPECT_TRUE(v->used);
    EXPECT_FALSE(v->holdings().owner);
    EXPECT_FALSE(p->hookedTo);
    EXPECT_TRUE(p->defence().hitable);
    EXPECT_EQ(v->holdings().ignorePlayer, 60);
}

TEST_F(Vehicles, ARiddenPlaneHoldsItsHeight) {
    Vehicle* v = Place<Vehicle>(0);
    game::VehicleEnter(*p, *v);
    v->state = 0;
    h.step(200);
    const double y = v->y;
    h.step(400);
    EXPECT_NEAR(v->y, y, 10) << "it keeps the height it climbed to (give or take its bob)";
    EXPECT_LT(v->y, p->lineY);
}

TEST_F(Vehicles, TheLastRoundEjectsAndADownDiveAboveTheFloorDoesNot) {
    Vehicle* v = Place<Vehicle>(0);
    game::VehicleEnter(*p, *v);
    v->inputDelay = 0;
    v->holdingsMut().targetAltitude = 292;
    Input(*v, 4);
    EXPECT_DOUBLE_EQ(v->holdings().targetAltitude, 142) << "a dive, not an eject";
    EXPECT_EQ(v->ejectTrigger, 0);

    v->shots = 2;
    Input(*v, 11);
    EXPECT_EQ(v->shots, 1);
    EXPECT_EQ(v->shotDelay, 10);
    Input(*v, 11);
    EXPECT_EQ(v->shots, 1) << "the gun waits 10 frames";
    v->shotDelay = 0;
    Input(*v, 11);
    EXPECT_EQ(v->state, 13) << "the 80th shot ejects";
    EXPECT_FALSE(p->hookedTo);
}

TEST_F(Vehicles, OnATouchDeviceAPressAgainstTheHeadingEjects) {
    Vehicle* v = Place<Vehicle>(0);
    game::VehicleEnter(*p, *v);
    v->inputDelay = 0;
    game::config().mobile = true;
    v->steerMut().targetDir = 0;
    Input(*v, 2);  // the way it heads: a bomb
    EXPECT_EQ(v->bombDelay, 30);
    EXPECT_EQ(v->state, 0);
    Input(*v, 1);
    EXPECT_EQ(v->state, 13);
}

TEST_F(Vehicles, AWreckNeverKeepsItsRiderAndAFreeOneLeavesAtTheSide) {
    // A rider that never steered is let go when the plane is thrown away.
    auto* rider = h.world().create<game::Character>(p->x + 400, p->y);
    Vehicle* v = Place<Vehicle>(400);
    game::VehicleEnter(*rider, *v);
    ASSERT_EQ(rider->hookedTo, v->id());
    game::VehicleEject(*v);
    EXPECT_FALSE(rider->hookedTo);
    // A ridden plane that goes for any reason frees whoever hangs on it.
    Vehicle* w = Place<Vehicle>(-400);
    game::VehicleEnter(*rider, *w);
    h.world().destroy(w);
    h.step();
    EXPECT_FALSE(rider->hookedTo);
    EXPECT_TRUE(rider->defence().hitable);

    // Riderless beyond the view's side: removed.
    Vehicle* free = Place<Vehicle>(-5000, 200);
    free->steerMut().targetDir = free->direction = 180;
    const eng::Handle id = free->id();
    h.step(2);
    EXPECT_EQ(h.world().find(id), nullptr);
}

TEST_F(Vehicles, TheBikeRamsEnemiesAheadEveryThirdFrameForOneDamage) {
    VehicleBike* b = Place<VehicleBike>(0);
    game::VehicleEnter(*p, *b);
    b->state = 11;
    const eng::Handle ahead = game::SpawnEnemyAtPos(b->x + 200, p->y, "enemyZombie", true);
    const eng::Handle behind = game::SpawnEnemyAtPos(b->x - 200, p->y, "enemyZombie", true);
    auto* ea = h.world().get<game::Character>(ahead);
    auto* eb = h.world().get<game::Character>(behind);
    ASSERT_TRUE(ea && eb);
    h.step();
    auto* wheel = h.world().get<game::BikeWheel>(b->frontWheel);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->target, game::Enemy::StaticKind());
    int rams = 0;
    double hp = ea->hp;
    const double hpBehind = eb->hp;
    for (int f = 0; f < 9; ++f) {
        // Keep both at the wheel so only the ram rule decides.
        for (auto* e : {ea, eb}) {
            e->defenceMut().hitable = true;
            e->god = 0;
            e->dmgCooldown = 0;
            e->rolling = false;
        }
        // Standing on the wheel (the box is last frame's, as the ram reads it).
        const double half = (ea->bbRight - ea->bbLeft) / 2;
        ea->bbLeft = wheel->x - half;
        ea->bbRight = wheel->x + half;
        ea->bbTop = wheel->y - 20;
        ea->bbBottom = wheel->y + 20;
        h.step();
        if (ea->hp < hp) {
            ++rams;
            EXPECT_DOUBLE_EQ(hp - ea->hp, 1);
            hp = ea->hp;
        }
    }
    EXPECT_EQ(rams, 3) << "every third frame";
    EXPECT_DOUBLE_EQ(eb->hp, hpBehind) << "only what lies ahead";
}

TEST_F(Vehicles, APlaneMadeWithTheSoundOffHasNoPropeller) {
    game::CfgSet("cfgSoundLevel", 0);
    Vehicle* quiet = Place<Vehicle>(0, 200);
    EXPECT_LT(quiet->sound, 0);
    game::CfgSet("cfgSoundLevel", 0.5);
    Vehicle* loud = Place<Vehicle>(0, 200);
    EXPECT_GE(loud->sound, 0);
}

}  // namespace

namespace {

// A ridden plane and a free bike in the side-view scene, for a look
// (VEHICLE_SHOTS=folder).
TEST(Look, ARiddenPlaneAndABike) {
    const char* dir = std::getenv("VEHICLE_SHOTS");
    if (!dir) GTEST_SKIP() << "set VEHICLE_SHOTS to a folder to save the picture";
    test::HarnessOptions o;
    o.screenshots.emplace_back(130, std::string(dir) + "/vehicles.png");
    test::Harness h(o);
    game::PlayerBrawler* p = brawler_test::OpenReady(h);
    auto* v = h.world().create<Vehicle>(p->x, p->y);
    v->ground = p->ground;
    v->basex = p->basex;
    game::VehicleEnter(*p, *v);
    v->myAltitude = v->holdingsMut().targetAltitude = 250;
    auto* b = h.world().create<VehicleBike>(p->x + 420, p->y);
    b->ground = p->ground;
    b->basex = p->basex + 420;
    b->state = 11;
    b->bikeAngle = b->tBikeAngle = 20;
    h.step(int(131 - h.frames()));
}

}  // namespace
