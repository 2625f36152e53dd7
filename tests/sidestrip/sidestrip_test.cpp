// The side-view scene on the level strip, played through the headless
// harness: the spawn check filling the stage from the enemy pool, the hero
// riding the plane and the bike until each throws it off, the stage fought
// clear, a door into the next level, and one seed giving one run.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/input.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "support/harness.h"

namespace {

using eng::Value;
using game::LevelControl;
using game::PlayerBrawler;
using game::Vehicle;
using game::VehicleBike;

// The level-0 pool: the first difficulty's fixed list.
const std::vector<std::string> kFirstPool = {"enemyZombie", "enemyZombieBomber", "enemyZombie", "enemyZombie",
                                             "enemyBazooka"};

struct Strip {
    test::Harness h;
    PlayerBrawler* p = nullptr;
    LevelControl* lc = nullptr;

    explicit Strip(uint64_t seed = 1) : h(Options(seed)) {
        EXPECT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame"; }, 400), 0);
        h.step();
        game::SideStripSceneStart(h.world());
        p = h.world().first<PlayerBrawler>();
        lc = game::levelControl();
    }
    static test::HarnessOptions Options(uint64_t seed) {
        test::HarnessOptions o;
        o.seed = seed;
        return o;
    }
    eng::World& w() { return h.world(); }
    void step(int n = 1) { h.step(n); }
    void tap(int key) {
        eng::input_feed::KeyDown(key);
        step();
        eng::input_feed::KeyUp(key);
        step();
    }
    template <class T>
    T* first() {
        return w().first<T>();
    }
    int liveEnemies() {
        int n = 0;
        w().each<game::Enemy>([&](game::Enemy& e) { n += !e.dead; });
        return n;
    }
    std::vector<std::string> pool() const {
        std::vector<std::string> ids;
        for (const Value& v : lc->enemyPool.arr()) ids.push_back(v.str());
        return ids;
    }
    double slotOf(double x) const { return game::LevelSpotFromDist(*lc, x); }

    // Runs on until the hero sits on the plane (or the bike); the frames it took, -1 if never.
    int rideUntilMounted(bool bike, int limit) {
        return h.stepUntil(
            [&] {
                auto* v = w().get<Vehicle>(p->hookedTo);
                return v && v->is<VehicleBike>() == bike;
            },
            limit);
    }
    // Strikes at the nearest enemy until none is left standing.
    int fightStage(int limit) {
        for (int f = 0; f < limit; f += 2) {
            if (liveEnemies() == 0) return f;
            game::Enemy* near = nullptr;
            w().each<game::Enemy>([&](game::Enemy& e) {
                if (!e.dead && (!near || std::abs(e.x - p->x) < std::abs(near->x - p->x))) near = &e;
            });
            const double dx = near->x - p->x;
            // A strike turns the hero; one every 16 frames stays clear of the dash.
            if (std::abs(dx) < 220 || (dx > 0) != (p->bdir > 0)) {
                tap(dx < 0 ? eng::KeyLeft : eng::KeyRight);
                step(14);
                f += 14;
            } else {
                step(2);
            }
        }
        return -1;
    }
};

TEST(SideStrip, TheSceneStandsTheHeroOnALevelWithItsSignDoorPoolAndVehicles) {
    Strip s;
    ASSERT_NE(s.p, nullptr);
    ASSERT_NE(s.lc, nullptr);
    EXPECT_EQ(s.w().sceneName(), "RoomSideStrip");
    EXPECT_TRUE(game::LevelStripActive(*s.lc));
    EXPECT_EQ(s.lc->level, 0);
    EXPECT_EQ(s.lc->biome, "forest");
    EXPECT_EQ(game::LevelSpawnCount(), 36);
    EXPECT_DOUBLE_EQ(s.lc->leftBound, 0);
    EXPECT_DOUBLE_EQ(s.lc->rightBound, 10230);
    EXPECT_DOUBLE_EQ(game::camera().gameLeft, -64);
    EXPECT_DOUBLE_EQ(game::camera().gameRight, 10294);
    EXPECT_EQ(s.pool(), kFirstPool);
    EXPECT_DOUBLE_EQ(s.p->x, game::SpotToDistance(game::kSideStripHeroSlot));
    EXPECT_DOUBLE_EQ(s.p->ground, 690) << "feet on the map's floor";

    s.step();  // the stage furnishes the level in its first frame
    auto* door = s.first<game::Door>();
    auto* sign = s.first<game::Sign>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(sign, nullptr);
    EXPECT_DOUBLE_EQ(door->x, game::SpotToDistance(game::kSideStripDoorSlot));
    EXPECT_EQ(door->value.str(), "forest");
    EXPECT_DOUBLE_EQ(sign->x, game::SpotToDistance(game::kSideStripSignSlot));
    int planes = 0, bikes = 0;
    s.w().each<Vehicle>([&](Vehicle& v) {
        const bool bike = v.is<VehicleBike>();
        (bike ? bikes : planes) += 1;
        EXPECT_EQ(v.state, 11) << "parked";
        EXPECT_FALSE(v.holdings().owner) << "nobody sits on a vehicle the frame it is made";
        EXPECT_DOUBLE_EQ(v.x, game::SpotToDistance(bike ? game::kSideStripBikeSlot : game::kSideStripPlaneSlot));
        EXPECT_EQ(v.bdir, 1);
    });
    EXPECT_EQ(planes, 1);
    EXPECT_EQ(bikes, 1);
}

TEST(SideStrip, TheSpawnCheckFillsTheStageFromThePoolEverySixtyFramesAndAClearStageRefillsIt) {
    Strip s;
    s.step(59);
    EXPECT_EQ(s.liveEnemies(), 0);
    s.step();
    ASSERT_EQ(s.liveEnemies(), 1) << "the first check, 60 frames in";
    EXPECT_EQ(s.first<game::Enemy>()->ID, kFirstPool[0]);
    EXPECT_EQ(s.pool(), std::vector<std::string>(kFirstPool.begin() + 1, kFirstPool.end()));
    s.step(59);
    EXPECT_EQ(s.liveEnemies(), 1);
    s.step();
    ASSERT_EQ(s.liveEnemies(), 2);
    EXPECT_EQ(s.lc->lastZid.str(), kFirstPool[1]);
    EXPECT_EQ(s.pool().size(), 3u);
    EXPECT_EQ(s.lc->stageEnemyCount, 0) << "level 0's stage is two enemies";
    s.step(180);
    EXPECT_EQ(s.liveEnemies(), 2) << "no more come this stage";
    EXPECT_EQ(s.lc->spawned, 2);
    EXPECT_FALSE(s.lc->stageClear);
    auto* door = s.first<game::Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->canBeTriggered);

    const int waves = s.lc->waves;
    s.w().each<game::Enemy>([](game::Enemy& e) { game::EnemyDestroy(e, {}, false); });
    // 300 frames in, a check just ran: the next one, 60 frames on, sees the
    // stage clear and ends the wave.
    EXPECT_EQ(s.h.stepUntil([&] { return s.lc->stageClear; }, 61), 60);
    EXPECT_EQ(s.lc->waves, waves + 1);
    EXPECT_EQ(s.pool(), kFirstPool) << "the wave end refilled the pool";
    s.step();
    EXPECT_TRUE(door->canBeTriggered);
}

TEST(SideStrip, ThePlateTurnsOnAPressRightInReachOrByItself120FramesAfterTheHeroPassed) {
    {
        Strip s;
        s.step();
        auto* sign = s.first<game::Sign>();
        ASSERT_NE(sign, nullptr);
        // In reach, it offers its icon (from its own step, the frame after).
        ASSERT_GE(s.h.stepUntil([&] { return sign->showIcon; }, 300), 0);
        EXPECT_LE(std::abs(sign->x - s.p->x), sign->triggerRange + s.p->hSpeedMax);
        EXPECT_DOUBLE_EQ(sign->rotate, 0);
        // A key press counts as a side press on a desktop (a phone reads taps).
        game::config().mobile = game::config().fakeMobile = false;
        s.tap(eng::KeyRight);
        EXPECT_GT(sign->rotate, 0) << "the hero's press right reaches the sign";
    }
    {
        Strip s;
        s.step();
        auto* sign = s.first<game::Sign>();
        ASSERT_NE(sign, nullptr);
        ASSERT_GE(s.h.stepUntil([&] { return s.p->x >= sign->x; }, 300), 0);
        // Counted down from the first frame nobody stands left of it.
        EXPECT_EQ(s.h.stepUntil([&] { return sign->rotate > 0; }, 200), 120);
    }
}

// The dump's entry for the vehicle of that kind.
Value VehicleInDump(Strip& s, const std::string& kind) {
    const Value dump = game::DumpState(s.w());
    for (const Value& v : dump.get("vehicles").arr())
        if (v.get("kind").str() == kind) return v;
    return Value();
}

// The whole run: ride the plane and the bike until each throws the hero off,
// fight the stage clear, take the door into level 1.
void PlayTheRun(Strip& s) {
    // The hero runs into the parked plane and takes it.
    ASSERT_GE(s.rideUntilMounted(false, 600), 0) << "the hero reaches the plane at x " << s.p->x;
    auto* plane = s.w().get<Vehicle>(s.p->hookedTo);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->holdings().owner, s.p->id());
    EXPECT_EQ(plane->inputDelay, 30);
    s.step();
    EXPECT_EQ(plane->state, 0) << "a taken plane flies off";
    {
        const Value d = VehicleInDump(s, "Vehicle");
        EXPECT_EQ(d.get("rider").str(), "BRAWLER");
        EXPECT_EQ(d.get("shots").integer(), 80);
        EXPECT_FALSE(d.get("used").truthy());
    }
    const double aim = plane->holdings().targetAltitude;
    s.tap(eng::KeyDown);
    EXPECT_DOUBLE_EQ(plane->holdings().targetAltitude, aim) << "the rider's input waits 30 frames";
    s.step(30);
    // Two dives to the lowest height, then three presses there throw the rider off.
    for (int i = 0; i < 4; ++i) {
        s.tap(eng::KeyDown);
        EXPECT_EQ(plane->holdings().owner, s.p->id()) << "press " << i;
    }
    EXPECT_EQ(plane->ejectTrigger, 2);
    EXPECT_DOUBLE_EQ(plane->holdings().targetAltitude, plane->minAltitude);
    EXPECT_GT(plane->height(), 0);
    s.tap(eng::KeyDown);
    EXPECT_EQ(plane->state, 13);
    EXPECT_TRUE(plane->used);
    EXPECT_FALSE(s.p->hookedTo);
    {
        const Value d = VehicleInDump(s, "Vehicle");
        EXPECT_EQ(d.get("rider").str(), "none");
        EXPECT_EQ(d.get("state").integer(), 13);
        EXPECT_TRUE(d.get("used").truthy());
    }
    const eng::Handle planeId = plane->id();
    ASSERT_GE(s.h.stepUntil([&] { return !s.w().exists(planeId); }, 600), 0) << "the empty plane crashes";
    EXPECT_FALSE(s.p->hookedTo);

    // Down again, the hero runs on into the bike.
    ASSERT_GE(s.h.stepUntil([&] { return s.p->altitude <= 0 && s.p->onGround; }, 300), 0);
    if (s.p->bdir < 0) s.tap(eng::KeyRight);
    ASSERT_GE(s.rideUntilMounted(true, 900), 0) << "the hero reaches the bike at x " << s.p->x;
    auto* bike = s.w().get<VehicleBike>(s.p->hookedTo);
    ASSERT_NE(bike, nullptr);
    s.step(31);
    EXPECT_EQ(bike->state, 0);
    EXPECT_GT(bike->hSpeed, 0) << "the ridden bike drives into the level";
    EXPECT_EQ(VehicleInDump(s, "VehicleBike").get("rider").str(), "BRAWLER");
    s.tap(eng::KeyDown);
    s.tap(eng::KeyDown);
    EXPECT_EQ(bike->holdings().owner, s.p->id());
    s.tap(eng::KeyDown);
    EXPECT_EQ(bike->state, 13) << "the third press down throws the rider off";
    EXPECT_FALSE(s.p->hookedTo);
    const eng::Handle bikeId = bike->id();
    ASSERT_GE(s.h.stepUntil([&] { return !s.w().exists(bikeId); }, 600), 0) << "the empty bike crashes";

    // The stage's two enemies, fought down.
    ASSERT_GE(s.h.stepUntil([&] { return s.p->onGround; }, 300), 0);
    ASSERT_GE(s.fightStage(4000), 0) << "enemies left " << s.liveEnemies();
    ASSERT_GE(s.h.stepUntil([&] { return s.lc->stageClear; }, 61), 0);

    // On to the door; a press up takes it.
    auto* door = s.first<game::Door>();
    ASSERT_NE(door, nullptr);
    if (s.p->bdir < 0) s.tap(eng::KeyRight);
    ASSERT_GE(s.h.stepUntil([&] { return std::abs(door->x - s.p->x) < 200; }, 3000), 0) << "hero at " << s.p->x;
    EXPECT_TRUE(door->canBeTriggered);
    EXPECT_TRUE(door->showIcon);
    s.tap(eng::KeyUp);
}

TEST(SideStrip, TheHeroRidesBothVehiclesFightsTheStageClearAndTakesTheDoorIntoTheNextLevel) {
    Strip s;
    PlayTheRun(s);
    if (HasFatalFailure()) return;
    EXPECT_EQ(s.lc->level, 1);
    EXPECT_DOUBLE_EQ(s.lc->leftBound, 10240);
    EXPECT_DOUBLE_EQ(s.lc->rightBound, 20470);
    EXPECT_NEAR(s.slotOf(s.p->basex), 1, 0.1) << "stood at the new level's first slot";
    EXPECT_FALSE(s.lc->stageClear);
    EXPECT_EQ(s.lc->stageEnemyCount, 2) << "the stage counted afresh";
    s.step();
    // The new level has its own sign and door; nothing of the old one stays.
    int doors = 0, signs = 0;
    s.w().each<game::LevelObject>([&](game::LevelObject& o) {
        EXPECT_GE(o.x, s.lc->leftBound) << o.kindName();
        doors += o.is<game::Door>();
        signs += o.is<game::Sign>();
    });
    EXPECT_EQ(doors, 1);
    EXPECT_EQ(signs, 1);
    // Its spawn check fills the new stage from the pool too.
    const std::string next = s.pool().front();
    ASSERT_GE(s.h.stepUntil([&] { return s.liveEnemies() > 0; }, 61), 0);
    EXPECT_EQ(s.lc->lastZid.str(), next);
    s.w().each<game::Enemy>([&](game::Enemy& e) { EXPECT_GE(e.x, s.lc->leftBound - 5 * s.lc->spawnDist); });

    const Value dump = game::DumpState(s.w());
    const Value& st = dump.get("levelStrip");
    EXPECT_EQ(st.get("level").integer(), 1);
    EXPECT_EQ(st.get("slot").integer(), 1);
    EXPECT_EQ(st.get("spawns").integer(), 36);
    EXPECT_EQ(st.get("stageEnemyCount").integer(), 1);
    EXPECT_TRUE(st.get("enemyPool").isArray());
    EXPECT_EQ(dump.get("levelObjects").size(), 2u);
    EXPECT_TRUE(dump.get("vehicles").isArray());
    EXPECT_EQ(dump.get("sideView").get("lineY").num(), 690);
}

TEST(SideStrip, OneSeedGivesOneRun) {
    std::string dumps[2];
    for (auto& d : dumps) {
        Strip s(7);
        PlayTheRun(s);
        if (HasFatalFailure()) return;
        s.step(120);
        Value dump = game::DumpState(s.w());
        d = dump.toJson().dump();
    }
    EXPECT_EQ(dumps[0], dumps[1]);
}

}  // namespace
