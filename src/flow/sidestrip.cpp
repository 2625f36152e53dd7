// The side-view scene on the level strip: the brawler hero runs a forest
// strip whose spawn check fills the slots from the enemy pool, past a sign, a
// parked plane and a parked bike, to a door into the next level. Each level
// the hero reaches gets its own sign and door. A developer opens it with
// `--open-screen sidestrip`; tests with SideStripSceneStart.
#include <cmath>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "missions/missions.h"
#include "view/view.h"

namespace game {

namespace {

constexpr int kSky = eng::MakeColor(0x8F, 0xCF, 0xF2);
constexpr int kSkyLow = eng::MakeColor(0xDD, 0xF1, 0xF8);
constexpr int kHillsFar = eng::MakeColor(0xA8, 0xD6, 0x8E);
constexpr int kTrees = eng::MakeColor(0x4E, 0x8F, 0x45);
constexpr int kTrunk = eng::MakeColor(0x6B, 0x4A, 0x2E);
constexpr int kGrass = eng::MakeColor(0x5D, 0xB3, 0x4A);
constexpr int kSoil = eng::MakeColor(0x8A, 0x5A, 0x36);
constexpr int kSoilDark = eng::MakeColor(0x6B, 0x43, 0x27);
constexpr int kSlotMark = eng::MakeColor(0x7A, 0x4E, 0x2E);

// Runs the end-of-frame character pass, keeps the view's game area on the
// level being played, furnishes each new level and sends a taken vehicle off.
class SideStripStage : public eng::Entity {
    SURVIVOR_KIND(SideStripStage, eng::Entity)
public:
    int furnished = -1;  // the last level given its sign and door

    void onCreate() override { depth = 900; }
    void onBeginStep() override {
        LevelControl* lc = levelControl();
        if (!lc || !LevelStripActive(*lc)) return;
        if (lc->level != furnished) {
            furnished = lc->level;
            SideStripFurnish(lc->level);
        }
        // Parked vehicles wait for the hero; once it sits on one they go.
        eng::W().each<Vehicle>([](Vehicle& v) {
            if (v.state == 11 && v.holdings().owner) v.state = 0;
        });
    }
    void onEndStep() override { CharsEndStep(); }
    void onSceneEnd() override {
        if (!MiscExists()) return;
        misc().spd = 1;
        misc().spdStay = 0;
    }
    void onDraw() override {
        namespace d = eng::draw;
        const LevelControl* lc = levelControl();
        const double floor = lc && lc->current.isRecord() ? lc->current.get("floor").num(690) : 690;
        // Only the part under the view is painted: the strip is far wider.
        double vl = 0, vt = 0, vw = 1280, vh = 720;
        if (CameraExists()) {
            vl = camera().camera.x;
            vt = camera().camera.y;
            vw = camera().camera.w;
            vh = camera().camera.h;
        }
        const double l = vl - 64, r = vl + vw + 64, b = vt + vh + 64;
        d::RectColor(l, vt - 64, r, floor, kSky, kSky, kSkyLow, kSkyLow, false);
        // Far hills drift at half the view's pace, the tree line at its own.
        d::SetColor(kHillsFar);
        const double hillStep = 420, hillShift = vl * 0.5;
        for (double i = std::floor((l - hillShift) / hillStep) - 1; i * hillStep + hillShift < r + hillStep; ++i) {
            const double cx = i * hillStep + hillShift;
            d::Ellipse(cx - 300, floor - 210, cx + 300, floor + 120);
        }
        const double treeStep = 180;
        for (double i = std::floor(l / treeStep) - 1; i * treeStep < r + treeStep; ++i) {
            const double tx = i * treeStep + 40 * std::fmod(std::abs(i) * 7, 3);
            const double hgt = 120 + 30 * std::fmod(std::abs(i) * 5, 4);
            d::SetColor(kTrunk);
            d::Rect(tx - 8, floor - hgt * 0.5, tx + 8, floor);
            d::SetColor(kTrees);
            d::Circle(tx, floor - hgt * 0.6, hgt * 0.32);
            d::Circle(tx - hgt * 0.2, floor - hgt * 0.45, hgt * 0.22);
            d::Circle(tx + hgt * 0.2, floor - hgt * 0.45, hgt * 0.22);
        }
        d::SetColor(kSoil);
        d::Rect(l, floor, r, b);
        d::SetColor(kSoilDark);
        for (double i = std::floor(l / 67) - 1; i * 67 < r; ++i) {
            const int k = int(std::fmod(std::abs(i), 12));
            d::Circle(i * 67 + 20, floor + 60 + (k % 3) * 45, 6 + (k % 4) * 2);
        }
        d::SetColor(kGrass);
        d::Rect(l, floor - 6, r, floor + 18);
        // A small peg at every slot, so a run can be read against the strip.
        if (lc && lc->spawnDist > 0) {
            d::SetColor(kSlotMark);
            const double startx = lc->current.isRecord() ? lc->current.get("startx").num() : 0;
            for (double s = std::floor((l - startx) / lc->spawnDist); startx + s * lc->spawnDist < r; ++s) {
                const double px = startx + s * lc->spawnDist;
                d::Rect(px - 3, floor + 18, px + 3, floor + 30);
            }
        }
        d::SetColor(eng::c_white);
    }
};

template <class V>
V* ParkVehicle(double slot, double floor) {
    const double x = SpotToDistance(slot);
    auto* v = eng::W().create<V>(x, floor);
    v->basex = x;
    v->ground = v->basey = floor;
    v->state = 11;  // holds still until someone takes it
    v->bdir = 1;    // facing into the level
    v->direction = v->steerMut().targetDir = 0;
    return v;
}

}  // namespace

void SideStripFurnish(int level) {
    const eng::Value map = LevelDataCurrent();
    LevelControl* lc = levelControl();
    if (!map.isRecord() || !lc) return;
    // What stood on the level left behind goes with it.
    eng::W().each<LevelObject>([&](LevelObject& o) {
        if (o.x < lc->leftBound) eng::W().destroy(&o);
    });
    SignCreate(kSideStripSignSlot, 0);
    DoorCreate(kSideStripDoorSlot, map.get("biome").strOr("forest"), 1);
    if (level != 0) return;
    const double floor = map.get("floor").num(690);
    ParkVehicle<Vehicle>(kSideStripPlaneSlot, floor);
    ParkVehicle<VehicleBike>(kSideStripBikeSlot, floor);
}

void SideStripScenePlace(eng::World& w) {
    GameSetState("gameRunning");
    if (MiscExists()) {
        misc().spd = 1;
        misc().spdStay = 0;
    }
    // The spawn check takes its enemies from the pool, which starts at its first difficulty.
    game().mods["mSpawnPool"] = 1;
    LevelControl& lc = LevelStripStart("forest", 0);
    EnemyPoolUpdate(lc);
    const double floor = lc.current.get("floor").num(690);
    if (CameraExists()) {
        Camera& cam = camera();
        cam.gameTop = 0;
        cam.gameBottom = kSideViewHeight;
    }
    w.create<SideStripStage>(0, 0);
    auto* hero = w.create<PlayerBrawler>(SpotToDistance(kSideStripHeroSlot), floor - 60);
    hero->lineY = hero->basey = floor - hero->traits().bodyHeight;
    hero->ground = floor;
    hero->spellMut().spellControl = "holdSides";
    if (CameraExists()) camera().track = hero->tracker;
    // The brawler's controls count the first mission's tasks: its card stands here.
    MissionControlPlace();
    MissionsStartTraining();
}

void SideStripSceneStart(eng::World& world) { world.gotoSceneNow("RoomSideStrip"); }

void SideStripSceneRegister(eng::World& world) {
    world.addScene({"RoomSideStrip", int(kSideStripWidth), int(kSideViewHeight), SideStripScenePlace});
}

}  // namespace game
