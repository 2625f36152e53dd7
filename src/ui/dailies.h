#pragma once
// The dailies dialog: the five day cards of the daily chain, and the main
// menu's card of the current day.
#include <string>

#include "engine/value.h"
#include "ui/element.h"

namespace game {

// One day card. A waiting card counts its seconds down once a second by
// itself; the mission opens only at the next mission check.
class DailyItem : public UiElement {
    SURVIVOR_KIND(DailyItem, UiElement)
public:
    int day = 1;  // 1 ... 5
    bool isCompleted = false;
    bool isCurrent = false;
    bool isWaiting = false;
    double secondSpan = 0;
    int rewardType = 2;  // a RewardTest's type and value
    eng::Value rewardValue = "weaponSausage";
    double beamAngle = 0;

    void onCreate() override;
    void onTimer(int n) override;
    void onEndStep() override;
    void onDrawLate() override;
};

// The main menu's current-day card ("btnCurrentDaily") at (x, y); null
// without a daily mission.
DailyItem* DailyShowCurrent(double x, double y);

}  // namespace game
