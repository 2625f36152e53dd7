// The side-view test scene: a ground line, the hero under the brawler
// controls with a melee weapon, a cactus to hit and a pet beside the hero.
// Tests drive it through the headless harness; a developer opens it with
// `--open-screen sideview`. Whatever else the scene should hold (enemies,
// followers, level objects) is placed in SideViewScenePlace.
#include <cmath>

#include "arena/arena.h"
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
    hero->lineY = hero->basey = kSideViewLineY - hero->traits().bodyHeight;
    hero->ground = kSideViewLineY;
    // The held-side style, as the Steam flavour has it: scripts can cast with it.
    hero->spellMut().spellControl = "holdSides";
    if (g_withNpc) PlaceNpc(w);
    if (CameraExists()) camera().track = hero->tracker;
    SideViewPlaceFighters(w, *hero);
    SideViewArmHero(*hero);
    // The brawler's controls count the first mission's tasks: its card stands here.
    MissionControlPlace();
    MissionsStartTraining();
}

// The ten side-view enemy kinds in a row ahead of the hero,
// where it runs, for a scripted run to fight (`--open-screen sideview-enemies`).
void SideViewPlaceEnemies(eng::World&) {
    const double line = kSideViewLineY, x0 = kSideViewHeroX + 440, step = 108;
    EnemyKindPlace<EnemyBlob>(x0, line);
    EnemyKindPlace<EnemyBlobWeapon>(x0 + step * 1.5, line);
    EnemyKindPlace<EnemySlimey>(x0 + step * 2.8, line);
    EnemyKindPlace<EnemyShroom>(x0 + step * 3.7, line);
    EnemyKindPlace<EnemyPenguin>(x0 + step * 4.5, line);
    EnemyKindPlace<EnemyGhost>(x0 + step * 5.4, line);
    EnemyKindPlace<EnemyFlyer>(x0 + step * 6.3, line);
    EnemyKindPlace<EnemyDummy>(x0 + step * 7.6, line);
    EnemyKindPlace<EnemySnowThing>(x0 + step * 8.6, line);
    EnemyKindPlace<EnemyTurret>(x0 + step * 9.7, line);
}

// A cactus to hit (a catalogue enemy that stands its ground) ahead of the
// hero, and a pet behind it that follows the hero and fights the cactus.
void SideViewPlaceFighters(eng::World& w, PlayerBrawler& hero) {
    if (auto* e = w.get<Enemy>(SpawnEnemyAtPos(kSideViewHeroX + 320, kSideViewLineY, "enemyCactus", true))) {
        e->hp = e->hpMax = kSideViewTargetHp;
        e->bdir = -1;
        // Feet on the line, as the hero's: its proxy carries it there.
        const double lift = e->traits().bodyHeight;
        e->basey -= lift;
        e->ground -= lift;
        if (eng::Entity* m = w.find(e->mover)) m->y -= lift;
    }
    FollowerSpawn("petChicken", hero.x - 220, kSideViewLineY);
}

// Nothing else fills the run's ammunition count that a hero without local
// ammo spends: it starts as the hero's own full load.
void SideViewArmHero(PlayerBrawler& hero) { AmmoGain(hero, 0); }

void SideViewSceneStart(eng::World& world) { world.gotoSceneNow("RoomSideView"); }

void SideViewSceneRegister(eng::World& world) {
    world.addScene({"RoomSideView", int(kSideViewWidth), int(kSideViewHeight), SideViewScenePlace});
}

}  // namespace game
