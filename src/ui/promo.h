#pragma once
// The cross-promotion icon of the main menu and the reward offer that slides
// in beside the item panel.
#include <string>

#include "engine/entity.h"
#include "engine/value.h"

namespace game {

// Advertises one of the studio's other games; a press opens its store page.
class PromoIcon : public eng::Entity {
    SURVIVOR_KIND(PromoIcon, eng::Entity)
public:
    static constexpr const char* kGames[3] = {"Kelvaran", "Plimsey", "Durnhollow"};
    std::string game, package, url;
    double scale = 0.9, size = 200, xOff = -256;
    int wait = 30;
    bool hide = false;
    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

// Coins for a rewarded advertisement; the first one ever is a double deal.
class SpecialRewardButton : public eng::Entity {
    SURVIVOR_KIND(SpecialRewardButton, eng::Entity)
public:
    std::string adIntent = "coins";
    int adValue = 50;
    bool isSpecial = false, hide = false;
    double xOff = -400;
    double bunLen = -256, bunLenMax = 256;
    int bunDelay = 10;
    double bunX = 0, bunY = 0;
    double camLenMax = 10, camX = 0, camY = 0;
    double left = 0, top = 0, right = 0, bot = 0;
    double angle = 0;
    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

}  // namespace game
