// --open-screen: a screen opened once the run has begun, so that every
// screen can be looked at and driven by a script. The run pauses under it.
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/files.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "missions/missions.h"
#include "online/online.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

namespace {

// The leaderboard's look without a Steam client: 25 made-up rows, the
// player's on the second page.
eng::Value LeaderboardSampleRows() {
    static const char* const kNames[] = {"Bacon Baron", "Snoutlaw", "Trufflehunter", "Hamlet", "Oinkzilla",
                                         "Sir Squeals", "Mudpuddle", "Porkchop Pete", "Curly", "Hogwild"};
    eng::Value rows = eng::Value::array();
    for (int i = 0; i < 25; ++i) {
        const bool me = i == 12;
        eng::Value s = Score(i + 1, me ? std::string("You") : std::string(kNames[i % 10]), 98000 - i * 3170);
        s["isPlayer"] = me;
        rows.push(std::move(s));
    }
    return rows;
}

// A sample outfit folder with images in the head and neck slots (images
// already there are kept, so the folder can be dressed by hand).
std::string WorkshopSampleFolder() {
    static const unsigned char kPng[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
        0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
        0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    const std::string dir = "Sample Outfit";
    const std::string png(reinterpret_cast<const char*>(kPng), sizeof kPng);
    for (const char* slot : {"slotHead", "slotNeck"})
        if (!eng::files::Exists(OutfitPath(dir, slot))) eng::files::WriteText(OutfitPath(dir, slot), png);
    eng::files::WriteText(OutfitInfoPath(dir), "");
    return dir;
}

class ScreenProbe : public eng::Entity {
    SURVIVOR_KIND(ScreenProbe, eng::Entity)
public:
    std::string screen;
    int wait = -1;

    void onStep() override {
        if (wait < 0) {
            auto* p = eng::W().first<PlayerFighter>();
            auto* plane = eng::W().first<PlaneCrash>();
            if (p && plane && !plane->animate && p->altitude <= 0 && !p->holdings().justUnhooked) wait = 60;
            return;
        }
        // The camera eases back from the landing first; screens place themselves from it.
        if (--wait > 0) return;
        // The teaching overlays draw nothing over a paused run: they open over the running one.
        if (TutorialOpenForLook(screen)) {
            eng::W().destroy(this);
            return;
        }
        GamePauseSilent();
        // The menu scene's screens and the desktop ones have no run HUD around them.
        if (screen == "main" || screen == "settingsMenu" || screen == "leaderboard" || screen == "workshop")
            camera().gui.hidden = true;
        if (screen == "settings") PopupShowSettings();
        else if (screen == "levels") MenuShowLevelSelect();
        else if (screen == "main") MenuShowMainMenu();
        else if (screen == "modes") MenuShowGameModes();
        else if (screen == "training") MenuShowTrainingMenu();
        else if (screen == "custom") MenuShowCustomTrainingMenu();
        else if (screen == "settingsMenu") MenuShowSettingsMenu();
        else if (screen == "freeItem") {
            const auto hats = FirstUnlockOptions();
            PopupShowFreeUnlock({hats.begin(), hats.end()});
        }
        else if (screen == "skills") MenuShowSkills();
        else if (screen == "leaderboard") {
            LeaderboardLoad();
            // No client here: the view shows sample rows, the player's among them.
            if (config().steamScores.size() == 0) config().steamScores = LeaderboardSampleRows();
            LeaderboardShow();
        } else if (screen == "workshop") {
            MenuShowOutfitWorkshop(WorkshopSampleFolder());
        }
        eng::W().destroy(this);
    }
    void onDraw() override {}
};

// The side-view scene (or the one on the strip) replaces the arena as soon as the arena starts.
class SideViewProbe : public eng::Entity {
    SURVIVOR_KIND(SideViewProbe, eng::Entity)
public:
    bool enemies = false;  // also the ten side-view enemy kinds, once the scene runs
    std::string room = "RoomSideView";
    void onStep() override {
        eng::World& w = eng::W();
        if (enemies && w.sceneName() == room) {
            SideViewPlaceEnemies(w);
            w.destroy(this);
            return;
        }
        if (w.sceneName() != "RoomGame") return;
        if (!enemies) w.destroy(this);
        w.gotoScene(room);
    }
    void onDraw() override {}
};

class ConnectProbe : public eng::Entity {
    SURVIVOR_KIND(ConnectProbe, eng::Entity)
public:
    std::string host;
    int port = 0;

    void onStep() override {
        if (eng::W().sceneName() != "RoomGame" || !eng::W().first<PlayerFighter>()) return;
        NetConnectRelay(host, port);
        eng::W().destroy(this);
    }
    void onDraw() override {}
};

// The story replaces the arena as soon as the arena starts; "storymap" then
// stands a map stand by the hero and opens the map over it.
class StoryProbe : public eng::Entity {
    SURVIVOR_KIND(StoryProbe, eng::Entity)
public:
    bool withMap = false;
    int wait = -1;

    void onStep() override {
        eng::World& w = eng::W();
        if (wait < 0) {
            if (w.sceneName() != "RoomGame") return;
            wait = 0;
            StoryBegin(w);
            if (!withMap) w.destroy(this);
            return;
        }
        if (w.sceneName() != "RoomStory" || ++wait < 30) return;
        auto* hero = w.first<Player>();
        if (hero) {
            auto* stand = w.create<Map>(hero->x + 200, hero->ground);
            stand->ground = stand->basey = hero->ground;
            stand->canBeTriggered = true;
            LevelObjectTrigger(*stand, hero);
        }
        w.destroy(this);
    }
    void onDraw() override {}
};

}  // namespace

void ProbeConnect(eng::World& world, const std::string& host, int port) {
    auto* p = world.create<ConnectProbe>(0, 0);
    p->persistent = true;
    p->visible = false;
    p->host = host;
    p->port = port;
}

bool ProbeScreenKnown(const std::string& name) {
    for (const char* s : {"settings", "levels", "main", "modes", "training", "custom", "settingsMenu", "freeItem",
                          "skills", "tutorial", "arrowkeys", "gesture", "sideview", "sideview-enemies", "npc",
                          "sidestrip", "story", "storymap", "leaderboard", "workshop"})
        if (name == s) return true;
    return false;
}

void ProbeOpenScreen(eng::World& world, const std::string& name) {
    if (name == "sideview" || name == "sideview-enemies" || name == "npc" || name == "sidestrip") {
        SideViewSceneWithNpc(name == "npc");
        auto* p = world.create<SideViewProbe>(0, 0);
        p->enemies = name == "sideview-enemies";
        if (name == "sidestrip") p->room = "RoomSideStrip";
        p->persistent = true;
        p->visible = false;
        return;
    }
    if (name == "story" || name == "storymap") {
        auto* p = world.create<StoryProbe>(0, 0);
        p->persistent = true;
        p->visible = false;
        p->withMap = name == "storymap";
        return;
    }
    auto* p = world.create<ScreenProbe>(0, 0);
    p->persistent = true;
    p->visible = false;
    p->screen = name;
}

}  // namespace game
