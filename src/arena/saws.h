#pragma once
// The ring of spinning saws the saws upgrade sets around the hero: it opens
// to 255 px, turns, and cuts the enemies on the ground it touches until its
// damage budget is spent.
#include <vector>

#include "engine/entity.h"
#include "engine/handle.h"

namespace game {

struct SawStruct {
    double x = 0, y = 0;
    double scale = 1;
    double angle = 0;  // its own spin, for drawing
    int cooldown = 0;  // frames before it can cut again
};

class Saws : public eng::Entity {
    SURVIVOR_KIND(Saws, eng::Entity)
public:
    eng::Handle owner{};
    std::vector<SawStruct> saws;
    double radius = 0, radiusTarget = 255;
    double damage = 100;  // what the ring may still deal
    double angle = 0;
    double hitboxSize = 80;  // cutting radius of each saw
    bool isGameRunning = true;
    int count = 0;

    void onEndStep() override;
    void onDraw() override {}
};

// A ring of `count` saws (at least one) around the owner.
eng::Handle SawsCreate(eng::Handle owner, int count);

}  // namespace game
