#pragma once
// Pay zones and turrets: a square on the ground that takes coins while the
// hero stands in it and, once paid, turns into what it sells (a turret, or
// the in-run shop stand); a turret fires at the nearest enemy until its shots
// run out and then becomes a one-coin turret zone again. The paying itself
// is the economy's (the ground layer runs it every end-frame).
#include <string>
#include <vector>

#include "characters/characters.h"
#include "economy/economy.h"
#include "engine/entity.h"
#include "engine/handle.h"

namespace game {

namespace PayZoneId {
inline constexpr int Shop = 0, Turret = 1;
}

class PayZone : public eng::Entity {
    SURVIVOR_KIND(PayZone, eng::Entity)
public:
    int ID = PayZoneId::Turret;
    int cost = 5;
    int price = 5;  // coins still to land
    int paid = 0;   // coins sent so far
    bool purchased = false;
    bool active = false;  // hides Entity::active(): the hero stands inside
    bool inView = false;
    bool point = false;  // the hint hand
    double width = 250, height = 250, halfWidth = 125, halfHeight = 125;
    double left = 0, right = 0, top = 0, bottom = 0;
    double padd = 10;
    int payFirstTime = 25, payFreq = 10, payTimer = 25;
    int triggerIn = 30;
    std::vector<CoinDropAnim> drops;  // coins on their way in
    eng::SpriteId icon = -1, cornerSprite = -1;
    double priceScale = 0.75, priceBump = 0;
    std::string priceStr = "5";
    double priceWidth = 0;
    double scaleWiggle = 0;

    void onCreate() override;
    void onTimer(int n) override;
    void onDraw() override {}  // the ground layer draws the zone
    void onDrawLate() override;
    void onSceneEnd() override;
};

class Turret : public GameObject {
    SURVIVOR_KIND(Turret, GameObject)
public:
    double aimAngle = 0, aimAngleSpd = 5, targetAngle = 0;
    eng::Handle target{};  // the last choice; it may have died since
    int shotFreq = 45, shotTimer = 30;
    bool isFriend = true;
    int shots = 100;
    int wait = 0;

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override;
};

// A zone selling `id` for `cost` coins, centred on the point (the price is
// taken up in the zone's first frame timer, as a creator may set it).
eng::Handle PayZoneCreate(double x, double y, int id = PayZoneId::Turret, int cost = 5);
eng::Handle TurretCreate(double x, double y);
// Every turret goes, at the end of a run.
void TurretsRemoveAll();
// The coin's landing animation of every zone (late world draw of the zone).
void PayZoneCoinsStep(PayZone& zone);

}  // namespace game
