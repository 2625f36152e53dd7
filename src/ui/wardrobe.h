#pragma once
// The item browser: the panel (WidgetItems) that shows one inventory slot as a
// scrolling grid of cells (ItemItem) with a strip of slot tabs, the cells'
// choose-buy-equip flow, the wardrobe and weapon openers, and the weapon-unlock
// offer shown at the end of a run.
//
// Road of one purchase: the first choice of a priced cell raises a confirm
// bubble (nothing is bought); a second choice of the same cell, or a press on
// the bubble, buys it (GlobalShopBuyItem) and puts it on (ItemEquip). Both ask
// for the coalesced save, so the next frame writes it.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/value.h"
#include "ui/buttons.h"

namespace game {

class Character;

class ItemItem : public Button {
    SURVIVOR_KIND(ItemItem, Button)
public:
    std::string itemId = "item", itemName = "test", slot = "none";
    double itemPrice = 0;
    std::string priceStr;
    bool itemOwned = false, itemLocked = false, itemAffordable = true;
    double itemPercent = 0;
    bool equipped = false;
    eng::SpriteId iconSprite = -1;
    int iconIndex = 0;
    double iconScale = 1, iconScaleMod = 1;
    int forceBgIndex = -1;
    bool advertised = false, rewarded = false, isSecret = false;
    bool isUnseen = false, isFreshUnlock = false;
    bool showCheckMark = false;
    double checkScale = 0.2, yPrice = 54, priceScale = 1;
    bool purchaseBump = false;
    double circleScale = 0;
    double value = 0;

    void onCreate() override;
    void onEndStep() override;
    void onDrawLate() override;
    bool uiIsItemCell() const override { return true; }
    std::string_view uiText() const override { return itemId; }
};

class WidgetItems : public eng::Entity {
    SURVIVOR_KIND(WidgetItems, eng::Entity)
public:
    std::string ID = "outfits";
    eng::Handle owner{}, hookTo{};
    int playerIndex = 0;
    std::vector<eng::Handle> items, groups;
    std::string filter;
    bool hide = false;
    int hideDelay = 5;
    double offset = 1024, hideOffset = 0;
    double itemSize = 128, spacing = 30, groupSpacing = 30;
    double scroll = 0, scrollTarget = 0, scrollMax = 0;
    double dragSpdMod = 1, wheelScrollSpd = 79;
    bool isScrolling = false;
    double xMousePrev = 0, yMousePrev = 0;
    bool isVertical = false;
    int xDir = 0, yDir = 1;
    double left = 0, top = 0, right = 0, bottom = 0;
    double topOffsetItems = 0, leftOffsetItems = 0, contentSize = 0, itemBottom = -9999;
    bool showInfo = false;
    std::string infoText;
    // The skills title's count: passive slots in use out of those open.
    int count = 0, maxCount = 1;
    bool showCount = false;
    std::string prevState;
    int prevContext = 0;
    eng::Handle scrollTo{};

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override {}
    void onDrawLate() override;
    void onDestroy() override;
};

// Its own back arrow at the lower left of a landscape view.
class OutfitBackButton : public eng::Entity {
    SURVIVOR_KIND(OutfitBackButton, eng::Entity)
public:
    bool hide = false;
    double xOff = -400, scaleBounce = 0, scale = 1;
    int closeIn = 0;
    void onEndStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

// One gun card of the weapon-unlock offer.
class WeaponItem : public UiElement {
    SURVIVOR_KIND(WeaponItem, UiElement)
public:
    eng::Value weapon = -1;
    double price = 0;
    bool affordable = false, wpnLocked = true;
    double beamAngle = 0;
    void onCreate() override;
    void onEndStep() override;
    void onDrawLate() override;
    std::string_view uiText() const override { return wpnLocked ? std::string_view("locked") : "unlocked"; }
};

// The open item panel, or null.
WidgetItems* WidgetGetCurrent();
// Fills the panel with the cells of the slot; false when it shows it already.
bool WidgetShowItems(WidgetItems& panel, const std::string& slot);
void ItemWasEquipped(const std::string& itemId);
// The choose operation of a cell (see above).
void ItemItemSelected(UiElement& cell, bool confirmed = false);
void ItemItemEnter(UiElement& cell);
bool ItemHasPop(const UiElement& cell);
// Every bubble not already hiding starts hiding, except the cell's own.
void PopsHide(const UiElement* except = nullptr);
// The first player talking to or standing at an NPC, else the first player.
Character* PlayerGetEngaged();
// Opens the wardrobe; false (nothing opened) while a popup is active.
bool WidgetShowClothingSelect(eng::Handle hookTo, Character* c);
// The outfit screen's four-slot chooser for the engaged player: no pause, the weapon stays.
void WidgetShowItemSelect();
// The weapon chooser (melee, ranged, grenade).
bool WidgetShowWeaponSelect(eng::Handle hookTo, Character* c);
void GroupItemsUpdateSprites(const Character* c);
void GroupBubblesUpdate();
// The weapon-unlock offer: true when it opened (some gun is not owned).
bool DialogShowWeapons();
void WeaponClickTest(WeaponItem& card);

}  // namespace game
