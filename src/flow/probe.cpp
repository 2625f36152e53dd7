// --open-screen: a screen opened once the run has begun, so that every
// screen can be looked at and driven by a script. The run pauses under it.
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/world.h"
#include "flow/flow.h"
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
        GamePauseSilent();
        if (screen == "settings") PopupShowSettings();
        else if (screen == "levels") MenuShowLevelSelect();
        eng::W().destroy(this);
    }
    void onDraw() override {}
};

}  // namespace

bool ProbeScreenKnown(const std::string& name) { return name == "settings" || name == "levels"; }

void ProbeOpenScreen(eng::World& world, const std::string& name) {
    auto* p = world.create<ScreenProbe>(0, 0);
    p->persistent = true;
    p->visible = false;
    p->screen = name;
}

}  // namespace game
