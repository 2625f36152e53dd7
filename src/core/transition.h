#pragma once
// The scene transition: a persistent entity that covers the screen with rings
// of dark dots, optionally shows the splash logo, changes the scene under the
// cover and uncovers it again from the centre. Drawn over everything.
#include <string>
#include <vector>

#include "engine/entity.h"

namespace game {

// One dot of the cover.
struct TransDotCircle {
    int index = 0;
    int circle = 0;     // ring number 1..20
    double value = 0;   // countdown before the dot changes
    double angle = 0, dist = 0;
    double scale = 0.5;
    int color = 0x404040;
    double x = 0, y = 0;
};

class Transition : public eng::Entity {
    SURVIVOR_KIND(Transition, eng::Entity)
public:
    std::string roomFrom, roomTo;
    int delayFfs = 0;
    bool showLogo = true;
    bool enter = false;
    std::vector<TransDotCircle> dots;
    int dotCount = 0;
    int circleCount = 20;
    int dotWait = 99999;
    double logoScale = 0, logoScaleMax = 1.5;
    double logoAngle = 260;
    double scaleBounce = 0.1;
    double alpha = 1;
    int freezeFor = 0;
    bool hide = false;
    bool canTransition = false, transitioned = false;
    bool canDestroy = false;
    int drawn = 0;

    void onCreate() override;
    void onBeginStep() override;
    void onEndStep() override;
    void onDraw() override {}
    // Drawn by the world's overlay hook, after every overlay draw.
    void drawCover();
};

void RoomTransition(const std::string& scene, int delay = 0, bool showLogo = true, bool enter = false);
// Places every dot of every transition around the overlay centre.
void TransitionUpdate();
// True while a transition drew more than 100 dots in its last overlay draw.
bool TransitionIsActive();
// The overlay hook: every transition's cover and logo.
void TransitionDrawAll();
// Registers the dot and logo sprites when nobody has yet.
void TransitionSpritesInit();

}  // namespace game
