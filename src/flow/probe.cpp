// --open-screen: a screen opened once the run has begun, so that every
// screen can be looked at and driven by a script. The run pauses under it.
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "missions/missions.h"
#include "ui/ui.h"

namespace game {

namespace {

class ScreenProbe : public eng::Entity {
    SURVIVOR_KIND(ScreenProbe, eng::Entity)
public:
    std::string screen;
    int wait = -1;

    void onStep() override {
        if (wait < 0) {
            auto* p = eng::W().first<PlayerFighter>();
            auto* plane = eng::W().first<PlaneCrash>();
            if (p && plane && !plane->animate && p->altitude <= 0 && !p->justUnhooked) wait = 60;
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
        eng::W().destroy(this);
    }
    void onDraw() override {}
};

// The side-view scene (or the one on the strip) replaces the arena as soon as the arena starts.
class SideViewProbe : public eng::Entity {
    SURVIVOR_KIND(SideViewProbe, eng::Entity)
public:
    std::string room = "RoomSideView";

    void onStep() override {
        if (eng::W().sceneName() != "RoomGame") return;
        eng::W().destroy(this);
        eng::W().gotoScene(room);
    }
    void onDraw() override {}
};

}  // namespace

bool ProbeScreenKnown(const std::string& name) {
    for (const char* s : {"settings", "levels", "main", "modes", "training", "custom", "settingsMenu", "freeItem",
                          "skills", "tutorial", "arrowkeys", "gesture", "sideview", "sidestrip"})
        if (name == s) return true;
    return false;
}

void ProbeOpenScreen(eng::World& world, const std::string& name) {
    if (name == "sideview" || name == "sidestrip") {
        auto* p = world.create<SideViewProbe>(0, 0);
        if (name == "sidestrip") p->room = "RoomSideStrip";
        p->persistent = true;
        p->visible = false;
        return;
    }
    auto* p = world.create<ScreenProbe>(0, 0);
    p->persistent = true;
    p->visible = false;
    p->screen = name;
}

}  // namespace game
