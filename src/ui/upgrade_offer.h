#pragma once
// The level-up offer: upgrade cards, either one standalone card sliding in at
// the bottom right while play goes on, or two or three cards in the
// "POWER UP!" popup over the paused run (DialogShowUpgrades in ui.h opens it).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/buttons.h"
#include "ui/element.h"

namespace game {

struct Upgrade;

class UpgradeItem : public UiElement {
    SURVIVOR_KIND(UpgradeItem, UiElement)
public:
    Upgrade* upgrade = nullptr;  // a row of Game.upgrades, good for the run
    int startTier = 0;           // the tier when the card was made
    int autoclick = 0;           // frames before a standalone card takes itself
    bool pointer = false;        // a pointing hand (the first two picks ever)
    bool chosen = false;         // picked: a check mark
    double yOff = 0;             // slide of a standalone card
    double beamAngle = 0;

    void onCreate() override;
    void onEndStep() override;
    void onDrawLate() override;
    std::string_view uiText() const override;
    // The offered upgrade's ID, or "" before one is set.
    std::string_view upgradeId() const;
};

// A card of the upgrade (start tier = its tier now) that can be neither
// hovered nor activated in its first 30 frames.
UpgradeItem& UpgradeItemCreate(Upgrade& upgrade, double width, double height);
// The pick of a card: one tier more, a point spent, counted and saved, the
// offer closing and, while points remain, the next one opening.
void UpgradeClickTest(UpgradeItem& card);

}  // namespace game

namespace game {

// The older road, which nothing in the live game creates: a corner button
// that pauses the run and opens a bottom panel of up to three cards.
class UpgradeBtn : public Button {
    SURVIVOR_KIND(UpgradeBtn, Button)
public:
    void onCreate() override;
    void onEndStep() override;
    void onDrawLate() override;
};

class UpgradeWidget : public UiElement {
    SURVIVOR_KIND(UpgradeWidget, UiElement)
public:
    std::vector<eng::Handle> items, subItems;
    int itemCount = 0;
    std::string info;
    double itemWidth = 128, itemSpacing = 30, itemHeight = 128;
    double yOffHide = 512, yOff = 512;
    bool inPosition = false;
    std::function<void(UpgradeWidget&)> onHide;
    bool canBeSkipped = false;
    double yItemOff = 0;
    int closeIn = 0;
    double bgAlpha = 0;
    double bottomPadd = 40;

    void onCreate() override;
    void onEndStep() override;
    void onDrawLate() override;
    void onDestroy() override;
};

// The corner button's press: it pops, hides, the run pauses silently and the panel opens.
void UpgradeButtonPress(Button& button);
// The panel of the available upgrades (any, not only the interesting ones); none when nothing can gain a tier.
UpgradeWidget* UpgradeWidgetShow();

}  // namespace game
