#pragma once
// The run's opening: the plane that flies the hero in and crashes north of
// the field's centre, becoming the crash site, and the fires that burn there.
#include "characters/characters.h"
#include "engine/handle.h"

namespace game {

class Player;

// Flies while `animate` holds (one step per drawn frame, in the late world
// draw), then lies as the wreck at its landing point for the rest of the run.
class PlaneCrash : public GameObject {
    SURVIVOR_KIND(PlaneCrash, GameObject)
public:
    bool animate = true;
    double tx = 0, ty = 0;  // the landing point
    double spd = 5, spdMax = 10;
    double heading = 0;   // the flight's direction; the drawn angle wobbles about it
    int landedFor = 0;    // frames since the landing (the browser's control hint fades)

    void onCreate() override;
    void onDraw() override;
    void onDrawLate() override;
};

// A fire that grows to its top size, burns for `life` frames and shrinks away.
class Flame : public GameObject {
    SURVIVOR_KIND(Flame, GameObject)
public:
    double scale = 0.2, scaleMax = 1;
    bool scaled = false;
    int life = 9999;

    void onCreate() override;
    void onEndStep() override;
};

PlaneCrash* PlaneCrashFind();  // nullptr before the opening or outside a run
// One step of the flight; `tap` is a primary-button press this frame.
void PlaneCrashFlightStep(PlaneCrash& plane, bool tap);
// Lands the player at the centre with the opening's coins, experience, fires,
// the first crate and the touch stick; run once, by the plane on arrival.
void PlayerPlaceFromCrash(Player& player);
// Only the player's part of the landing (further co-op riders).
void PlayerUnhookFromCrash(Player& player);
eng::Handle FlameCreate(double x, double y);

// Art of the opening and of the pay zones and turrets.
struct FurnitureSpriteIds {
    eng::SpriteId plane = -1, wreck = -1, flame = -1;
    eng::SpriteId zoneCorners = -1, zoneTurret = -1, zoneShop = -1;
    eng::SpriteId turretStand = -1, turretTop = -1, muzzleFlash = -1;
};
const FurnitureSpriteIds& FurnitureSprites();

}  // namespace game
