// The side-view test scene: a ground line, the hero under the brawler
// controls with a melee weapon, and a training dummy to hit. Tests drive it
// through the headless harness; a developer opens it with
// `--open-screen sideview`. Whatever else the scene should hold (enemies,
// followers, level objects) is placed in SideViewScenePlace.
#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "missions/missions.h"
#include "view/view.h"

namespace game {

namespace {

constexpr int kSky = eng::MakeColor(0x9F, 0xD8, 0xF5);
constexpr int kSkyLow = eng::MakeColor(0xE2, 0xF4, 0xFB);
constexpr int kHills = eng::MakeColor(0x8C, 0xC8, 0x6E);
constexpr int kGrass = eng::MakeColor(0x5D, 0xB3, 0x4A);
constexpr int kSoil = eng::MakeColor(0x8A, 0x5A, 0x36);
constexpr int kSoilDark = eng::MakeColor(0x6B, 0x43, 0x27);
constexpr int kStraw = eng::MakeColor(0xE8, 0xC5, 0x6A);
constexpr int kSack = eng::MakeColor(0xC9, 0x9A, 0x5B);
constexpr int kOutline = eng::MakeColor(0x3B, 0x2A, 0x1E);

// Runs the end-of-frame character pass (the arena's ground layer does it only
// in the arena) and draws the backdrop behind everyone.
class SideViewStage : public eng::Entity {
    SURVIVOR_KIND(SideViewStage, eng::Entity)
public:
    void onCreate() override { depth = 900; }
    void onEndStep() override { CharsEndStep(); }
    // A slow motion under way must not follow the player out of the scene.
    void onSceneEnd() override {
        if (!MiscExists()) return;
        misc().spd = 1;
        misc().spdStay = 0;
    }
    void onDraw() override {
        const double w = kSideViewWidth, line = kSideViewLineY;
        namespace d = eng::draw;
        d::RectColor(0, 0, w, line, kSky, kSky, kSkyLow, kSkyLow, false);
        d::SetColor(kHills);
        for (int i = 0; i < 9; ++i) d::Ellipse(i * 320.0 - 120, line - 150, i * 320.0 + 300, line + 90);
        d::SetColor(kSoil);
        d::Rect(0, line, w, kSideViewHeight);
        d::SetColor(kSoilDark);
        for (int i = 0; i < 40; ++i) d::Circle(i * 67.0 + 20, line + 70 + (i % 3) * 45, 6 + (i % 4) * 2);
        d::SetColor(kGrass);
        d::Rect(0, line - 6, w, line + 18);
        d::SetColor(eng::c_white);
    }
};

bool g_withNpc = false;

// Without the story's quests the scene's offer only says it was taken.
bool SceneQuestTaken(Npc& npc, const eng::Value& questId) {
    Log("Quest taken: " + questId.strOr(""));
    npc.wasUsed = true;
    return true;
}

void PlaceNpc(eng::World& w) {
    Npc* n = NpcCreate(kSideViewHeroX + kSideViewNpcDx, kSideViewLineY);
    (void)w;
    n->trigger = 5;
    n->bdir = -1;
    n->infoMsg = NpcInfoMsg(NpcOffer::Talk);
    NpcDressDistinct(*n, 0);
    NpcAddAction(*n, "actionChat", "this", _s("chat_npc_hello"));
    NpcAddAction(*n, "actionQuest", "this", "sceneQuest");
    NpcAddAction(*n, "actionChat", "other", _s("chat_woohoo"));
    if (!NpcStory().questAction) NpcStory().questAction = SceneQuestTaken;
}

}  // namespace

void SideViewSceneWithNpc(bool on) { g_withNpc = on; }

void TrainingDummy::onCreate() {
    Character::onCreate();
    ID = "trainingDummy";
    isEnemy = true;
    state = CharState::Plain;
    hp = 1000000;
    canBeKnocked = false;
    onGround = true;
    ground = basey + bodyHeight;
    rig = false;
}

void TrainingDummy::onStep() {}

void TrainingDummy::onDraw() {
    namespace d = eng::draw;
    const double px = x, foot = ground;
    d::SetColor(kOutline);
    d::Rect(px - 7, foot - 150, px + 7, foot);
    d::Rect(px - 44, foot - 118, px + 44, foot - 106);
    d::SetColor(kSack);
    d::Ellipse(px - 36, foot - 150, px + 36, foot - 60);
    d::SetColor(kStraw);
    d::Circle(px, foot - 172, 26);
    d::SetColor(kOutline);
    d::Circle(px - 9, foot - 176, 3);
    d::Circle(px + 9, foot - 176, 3);
    d::Line(px - 10, foot - 162, px + 10, foot - 162, 3);
    d::SetColor(eng::c_white);
}

void SideViewScenePlace(eng::World& w) {
    GameSetState("gameRunning");
    if (MiscExists()) {
        misc().spd = 1;
        misc().spdStay = 0;
    }
    if (CameraExists()) {
        Camera& cam = camera();
        cam.gameLeft = 0;
        cam.gameTop = 0;
        cam.gameRight = kSideViewWidth;
        cam.gameBottom = kSideViewHeight;
    }
    w.create<SideViewStage>(0, 0);
    // Characters stand with their feet (basey + bodyHeight) on the line.
    auto* hero = w.create<PlayerBrawler>(kSideViewHeroX, kSideViewLineY - 60);
    hero->lineY = hero->basey = kSideViewLineY - hero->bodyHeight;
    hero->ground = kSideViewLineY;
    // The held-side style, as the Steam flavour has it: scripts can cast with it.
    hero->spellControl = "holdSides";
    auto* dummy = w.create<TrainingDummy>(kSideViewHeroX + 320, kSideViewLineY - 60);
    dummy->bdir = -1;
    if (g_withNpc) PlaceNpc(w);
    if (CameraExists()) camera().track = hero->tracker;
}

void SideViewSceneStart(eng::World& world) { world.gotoSceneNow("RoomSideView"); }

void SideViewSceneRegister(eng::World& world) {
    world.addScene({"RoomSideView", int(kSideViewWidth), int(kSideViewHeight), SideViewScenePlace});
}

}  // namespace game
