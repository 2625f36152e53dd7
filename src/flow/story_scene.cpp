// The story scene "RoomStory": the level strip of the current story block,
// the brawler hero on its ground line and the story controller that plays
// the block's zones. Travel between blocks restarts this scene; the story
// itself stays in the process. A developer opens it with `--open-screen story`.
#include <algorithm>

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

struct Palette {
    int skyTop, skyLow, hills, grass, soil, soilDark;
};

Palette PaletteOf(const std::string& biome) {
    using eng::MakeColor;
    if (biome == "dungeon")
        return {MakeColor(0x3A, 0x33, 0x4A), MakeColor(0x5C, 0x52, 0x70), MakeColor(0x4A, 0x41, 0x5C),
                MakeColor(0x7A, 0x6E, 0x86), MakeColor(0x52, 0x46, 0x5E), MakeColor(0x3B, 0x31, 0x45)};
    if (biome == "snow")
        return {MakeColor(0xA9, 0xC8, 0xE0), MakeColor(0xE6, 0xF1, 0xF8), MakeColor(0xC9, 0xDD, 0xEA),
                MakeColor(0xF4, 0xF9, 0xFC), MakeColor(0x9C, 0xB3, 0xC4), MakeColor(0x7F, 0x98, 0xAB)};
    return {MakeColor(0x9F, 0xD8, 0xF5), MakeColor(0xE2, 0xF4, 0xFB), MakeColor(0x8C, 0xC8, 0x6E),
            MakeColor(0x5D, 0xB3, 0x4A), MakeColor(0x8A, 0x5A, 0x36), MakeColor(0x6B, 0x43, 0x27)};
}

// Runs the end-of-frame character pass and draws the block's backdrop behind everyone.
class StoryStage : public eng::Entity {
    SURVIVOR_KIND(StoryStage, eng::Entity)
public:
    Palette pal{};
    double floor = 690;

    void onCreate() override { depth = 900; }
    void onEndStep() override { CharsEndStep(); }
    void onSceneEnd() override {
        if (!MiscExists()) return;
        misc().spd = 1;
        misc().spdStay = 0;
    }
    void onDraw() override {
        namespace d = eng::draw;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        eng::WorldVisibleRect(x1, y1, x2, y2);
        d::RectColor(x1, y1, x2, floor, pal.skyTop, pal.skyTop, pal.skyLow, pal.skyLow, false);
        d::SetColor(pal.hills);
        const int first = int(x1 / 320) - 1, last = int(x2 / 320) + 1;
        for (int i = first; i <= last; ++i) d::Ellipse(i * 320.0 - 120, floor - 150, i * 320.0 + 300, floor + 90);
        d::SetColor(pal.soil);
        d::Rect(x1, floor, x2, y2 + 10);
        d::SetColor(pal.soilDark);
        for (int i = int(x1 / 67) - 1; i <= int(x2 / 67) + 1; ++i)
            d::Circle(i * 67.0 + 20, floor + 70 + (((i % 3) + 3) % 3) * 45, 6 + (((i % 4) + 4) % 4) * 2);
        d::SetColor(pal.grass);
        d::Rect(x1, floor - 6, x2, floor + 18);
        d::SetColor(eng::c_white);
    }
};

}  // namespace

void StoryScenePlace(eng::World& w) {
    GameSetState("gameRunning");
    if (MiscExists()) {
        misc().spd = 1;
        misc().spdStay = 0;
    }
    StoryRef story = StoryCurrent();
    if (!story || story->blocks.empty()) story = StoryCreateFirst();
    const int last = int(story->blocks.size()) - 1;
    const int index = std::clamp(ConfigExists() ? int(config().tempLastBlock) : 0, 0, last);
    const BlockRecord& block = *story->blocks[size_t(index)];

    LevelControl& lc = LevelStripStart(block.biome, 0);
    // Only the story's fills bring enemies.
    lc.spawnHold = true;
    lc.stageEnemyCount = 0;
    const double floor = LevelDataCurrent().get("floor").num(690);
    // The strip set the game area's sides to its stops, which hold the hero
    // on the level with the zone's enemies; only the height is the scene's.
    if (CameraExists()) {
        Camera& cam = camera();
        cam.gameTop = 0;
        cam.gameBottom = kStoryHeight;
    }
    auto* stage = w.create<StoryStage>(0, 0);
    stage->pal = PaletteOf(block.biome);
    stage->floor = floor;
    auto* hero = w.create<PlayerBrawler>(SpotToDistance(1), floor - 60);
    hero->lineY = hero->basey = floor - hero->traits().bodyHeight;
    hero->ground = floor;
    if (CameraExists()) camera().track = hero->tracker;

    auto* sc = w.create<StoryControl>(0, 0);
    StoryControlStart(*sc, story, index);
    // The brawler's controls count the first mission's tasks: its card stands here.
    MissionControlPlace();
    MissionsStartTraining();
}

void StoryBegin(eng::World& world) {
    StoryCreateFirst();
    if (ConfigExists()) config().tempLastBlock = 0;
    world.gotoScene("RoomStory");
}

void StorySceneRegister(eng::World& world) {
    world.addScene({"RoomStory", int(kStoryWidth), int(kStoryHeight), StoryScenePlace});
}

}  // namespace game
