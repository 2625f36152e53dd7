#pragma once
// The ground layer: one persistent entity drawn just above the background.
// Minimal for now: the view copy and the step count. Drops, blood, pay zones,
// the character pass and the frame-rate watch land with the field work.
#include "engine/entity.h"

namespace game {

class Shadows : public eng::Entity {
    SURVIVOR_KIND(Shadows, eng::Entity)
public:
    double vLeft = 0, vRight = 0, vTop = 0, vBottom = 0;
    int step = 0;
    bool drawBlood = true, drawShadows = true, perfMode = false;

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override {}
};

Shadows& shadows();
bool ShadowsExists();

}  // namespace game
