#pragma once
// The ground layer: one persistent entity drawn just above the background. It
// steps the ground drops and blood decals, the pay zones and the end-of-frame
// character pass, watches the frame rate, and draws what lies flat on the
// ground (pay zones, blood, the destination mark, drops, shadows, crate marks,
// saws).
#include <array>
#include <vector>

#include "engine/entity.h"

namespace game {

// A blood decal on the ground.
struct Blood {
    double x = 0, y = 0;
    int life = 0;
    double scale = 0.1, scaleTarget = 1.6;
    bool scaled = false;
    int index = 0;
    bool hide = false;
};

// Makes a decal record: random target size and splatter frame.
Blood BloodCreate(double x, double y, int life);

class Shadows : public eng::Entity {
    SURVIVOR_KIND(Shadows, eng::Entity)
public:
    double vLeft = 0, vRight = 0, vTop = 0, vBottom = 0;
    int step = 0;
    // The drop list itself is kept by the drop code; these are its bounds.
    int dropCount = 0, maxDrops = 250, drawDropsMax = 250;
    bool dropFlip = false;
    std::vector<Blood> bloods;
    int bloodCount = 0, drawBloodMax = 25;
    bool drawBlood = true, drawShadows = true, perfMode = false;
    bool drawDest = false;
    double xDest = 0, yDest = 0, scaleDest = 0;
    std::array<double, 5> fpsLog{60, 60, 60, 60, 60};
    double fpsAvg = 0;
    int fpsFails = 0;

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override;
    void onSceneEnd() override;
};

Shadows& shadows();
bool ShadowsExists();

void BloodSplat(double x = 0, double y = 0);
void BloodUpdate();
void DrawBlood();
void PerformanceModeSet(bool on);
void PerformanceModeToggle();
void DestMarkerShow();
void DestMarkerHide();

}  // namespace game
