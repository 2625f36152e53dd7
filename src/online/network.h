#pragma once
// The co-op session entity: persistent, made by Config's start-up.
#include "engine/entity.h"

namespace game {

class Network : public eng::Entity {
    SURVIVOR_KIND(Network, eng::Entity)
public:
    int stepDelay = 0;
    bool online = false;
    void onCreate() override;
    void onBeginStep() override;
    void onDraw() override;
    void onDrawOverlay() override;
};

bool NetworkExists();
Network& network();

}  // namespace game
