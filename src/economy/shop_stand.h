#pragma once
// The in-run shop stand a paid shop zone becomes, and its offer cells.
#include <string>
#include <vector>

#include "engine/entity.h"
#include "engine/handle.h"
#include "engine/value.h"

namespace game {

class Character;

class Shop : public eng::Entity {
    SURVIVOR_KIND(Shop, eng::Entity)
public:
    std::string targetType = "targetShop";
    double range = 128;
    double basex = 0, basey = 0;
    double ySpeed = 25;
    bool ready = false;   // landed
    int openIn = 120;     // frames in view after landing before it opens
    bool active = false;  // open
    bool used = false;    // its wardrobe visit has happened
    double zRadius = 110, zyOff = 50;
    bool itemsDisplayed = false;
    std::vector<eng::Handle> items;  // offers, then the close cell
    int selected = 0;
    bool hide = false;
    double scale = 0.1, squish = 0, bounce = 0;
    double viewPadd = 100;
    bool inView = true;
    bool hitable = false;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

class ShopItem : public eng::Entity {
    SURVIVOR_KIND(ShopItem, eng::Entity)
public:
    std::string type = "shopButton";
    eng::Value item;  // the offered record (a copy); undefined on the close cell
    bool close = false;  // the close cell, told apart by what it is, not by its icon
    eng::Handle owner{};
    int index = 0;
    double price = 0;
    bool available = true;
    bool active = true;
    int selected = 0;
    int hold = 0, holdMax = 60;
    int ignore = 0;
    int shake = 0;
    double scale = 0.75;
    int icon = 0, bg = 0;
    double level = 0;
    std::string slot, title;
    int typeIcon = 0;
    std::vector<std::string> strings{""};
    double levelChange = 0;
    int levelBubble = 0;
    bool popup = false;
    double popupScale = 0;
    bool filled = false;  // content taken one frame after creation
    double jx = 0, jy = 0, turn = 0;
    int iconSprite = -1;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// Up to five offers: copies of catalogue records with their rolled `itemLevel`
// (the catalogue itself is never written).
void ShopSmartItemList(eng::Value& bag);
// A random id among the pool's items of the slot, or "itemNone".
std::string ShopPoolForSlot(const eng::Value& pool, const std::string& slot);
// The base price of an item at a level; the record is only read.
double ItemPrice(const eng::Value& item, double level);
// What the player pays for an offer: the base price less its discount, rounded up.
double ShopOfferPrice(const Character& player, const eng::Value& item);
// The offer's comparison lines against the worn item of its slot (undefined
// when the slot is empty): "+3 prop", "= prop", "-2 prop" and the like.
std::vector<std::string> ShopCompareLines(const eng::Value& offer, const eng::Value& worn);
// Lays out the offers and the close cell above the stand.
void ShopActivate(Shop& stand);
void ShopButtonHold(ShopItem& cell);
void ShopButtonRelease(ShopItem& cell);
// Tests and charges the wallet (the total "coins", never below zero), records
// the item as owned, equips it and closes the stand; false when unaffordable.
bool ShopBuyItem(ShopItem& cell);
void ShopClose(ShopItem& cell);
// The wardrobe the stand opened was closed: the stand shuts until it has been
// in view for 600 more frames.
void ShopWardrobeClosed(Shop& stand);

}  // namespace game
