#pragma once
// Misc: the persistent frame clock. Its counter drives periodic work and strike
// ids; its oscillators drive every wobble, bounce and pulse; its world speed
// slows motion down.
#include "engine/entity.h"

namespace game {

class Misc : public eng::Entity {
    SURVIVOR_KIND(Misc, eng::Entity)
public:
    int step = 0;           // +1 each begin-frame, 0 at every scene start
    double sin01 = 0;       // sin(step * 0.1)
    double sin03 = 0;       // sin(step * 0.3 * spd): the one that slows with the world speed
    double sin01abs = 0;    // |sin01|
    double boxBounce = 0;   // sin01 * 0.05: crates' scale bounce
    double spd = 1;         // world speed: 1 normal, lower in slow motion
    double spdMin = 0.2;
    double spdChange = 0.05;
    int spdStay = 0;        // frames a lowered speed is held before it recovers
    int sndLastPunch = 0;   // step of the last punch sound

    void onCreate() override;
    void onBeginStep() override;
    void onSceneStart() override;
};

// The one Misc of the current world (throws when none was created).
Misc& misc();
bool MiscExists();

}  // namespace game
