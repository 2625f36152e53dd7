#pragma once
// The ground layer: one persistent entity drawn just above the background. It
// steps the ground drops and blood decals, the pay zones and the end-of-frame
// character pass, watches the frame rate, and draws what lies flat on the
// ground (pay zones, blood, the destination mark, drops, shadows, crate marks,
// saws).
#include <array>
#include <vector>

#include "engine/entity.h"
#include "engine/handle.h"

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

// What a ground drop credits when it arrives.
enum class DropKind : unsigned char { Coin, Xp };
// "coin" or "xp".
const char* DropKindName(DropKind k);

// One coin or experience piece on the ground. Plain data: the economy makes,
// steps, picks and credits them; the ground layer only holds the list.
struct DropStruct {
    DropKind ID = DropKind::Coin;
    double value = 1;
    double x = 0, y = 0;
    double angle = 0;
    double scale = 0, scaleTarget = 1;
    bool isScaling = true;
    bool draw = true;     // set by the draw budget
    bool inView = true;
    bool hide = false;    // shrinking away, or flying to its picker
    bool visible = true;
    bool bumped = false;  // the arrival bump has happened
    int freeze = 0;
    bool isFrozen = false;
    eng::SpriteId sprite = -1;
    const char* sfx = "";  // played when credited
    double speed = 0;      // flight toward the picker, px per update
    bool picked = false;
    eng::Handle picker{};
    double pickDist = 0;
    int timeout = 0;  // updates left lying; 0 lies until picked
};

class Shadows : public eng::Entity {
    SURVIVOR_KIND(Shadows, eng::Entity)
public:
    double vLeft = 0, vRight = 0, vTop = 0, vBottom = 0;
    int step = 0;
    // Ground drops, oldest first, never more than maxDrops - 1 (the economy's
    // drop code adds, steps and removes them).
    std::vector<DropStruct> drops;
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
