#pragma once
// The level-up offer: upgrade cards, either one standalone card sliding in at
// the bottom right while play goes on, or two or three cards in the
// "POWER UP!" popup over the paused run (DialogShowUpgrades in ui.h opens it).
#include <string_view>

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
