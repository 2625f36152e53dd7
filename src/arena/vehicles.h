#pragma once
// The rideable vehicles of the side-view game: a bomber plane and a
// motorbike with a ramming front wheel. Free ones drive themselves (the plane
// bombs every 90 frames); a player who touches one mounts it and hands it
// its input codes (1 left press, 2 right press, 3 up, 4 down, 10 left held,
// 11 right held) through user event 0. An ejected vehicle crashes and blows
// up; whatever still hangs on a vehicle that goes is set free.
#include "characters/characters.h"
#include "engine/audio.h"
#include "engine/handle.h"

namespace game {

class Vehicle : public Character {
    SURVIVOR_KIND(Vehicle, Character)
public:
    bool canBeGrabbed = true, canBeUsed = true;
    bool used = false;  // ejected once: never mounted again
    int shots = 80;
    int shotDelay = 0, bombDelay = 0;
    int inputDelay = 0;  // frames of rider input ignored (30 after mounting)
    double myAltitude = 0, minAltitude = 92, maxAltitude = 364;
    double vHookAngle = 90, vHookLen = 64;
    int ejectTrigger = 0, ejectTriggerMax = 2;
    bool ejectIcon = false;
    eng::VoiceId sound = -1;  // the propeller loop

    void onCreate() override;
    void onTimer(int n) override;
    void onStep() override;
    void onUser(int n) override;
    void onDraw() override;
    void onDestroy() override;

    // Height above the ground line.
    double height() const { return ground - basey; }
    // The view's sides have passed this vehicle: it turns, or goes when riderless.
    bool turnAtSides(double margin);

protected:
    void freeRiders();
    void mountCheck();
    void frameStart();
    void frameEnd();
};

class VehicleBike : public Vehicle {
    SURVIVOR_KIND(VehicleBike, Vehicle)
public:
    double bikeAngle = 0, tBikeAngle = 0, speedBonus = 0, yAngleAdjust = 0, wheelAngle = 0;
    bool buttonHeld = false;
    eng::Handle frontWheel{};
    int wheelAtkDelay = 0, wheelAtkFreq = 2;
    bool canShoot = true;
    double backX = 0, backY = 0, frontX = 0, frontY = 0;  // the wheels' centres

    void onCreate() override;
    void onBeginStep() override;
    void onStep() override;
    void onEndStep() override;
    void onUser(int n) override;
    void onDraw() override;
    void onDestroy() override;
};

// The bike's ramming probe at its front wheel; it draws nothing.
class BikeWheel : public eng::Entity {
    SURVIVOR_KIND(BikeWheel, eng::Entity)
public:
    eng::Handle body{};
    eng::KindId target = eng::kNoKind;  // the kind it rams
    void onDraw() override {}
};

// Art of the vehicles, painted once.
struct VehicleSprites {
    eng::SpriteId bomber = -1, bike = -1, wheelBack = -1, wheelFront = -1, moveArrow = -1;
};
const VehicleSprites& VehicleArt();

// Mounts c on the vehicle (input is taken 30 frames later).
void VehicleEnter(Character& c, Vehicle& vehicle);
// Every player's vehicle throws its rider off; every player's target goes.
void VehicleEjectAll();

}  // namespace game
