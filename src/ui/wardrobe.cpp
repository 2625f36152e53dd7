// The item browser panel, its cells and their choose-buy-equip flow, and the
// openers and closer of the wardrobe and weapon panels.
#include "ui/wardrobe.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "missions/missions.h"
#include "online/online.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace d = eng::draw;

namespace {

// Both the cell layout and the scroll range of WidgetItems::onEndStep count in this pitch, so the
// two must keep using the same value.
constexpr double kStep = 158;  // cell pitch: itemSize + spacing

// A square view counts as landscape, since the height must be strictly greater.
bool Portrait() {
    const ui::View v = ui::ViewRect();
    return v.height > v.width;
}

// The four outfit slots, the same as the tabs of AddSlotTabs; WidgetShowItems offers its
// rewarded-video cell in these alone.
bool IsCosmeticSlot(const std::string& s) {
    return s == "slotHead" || s == "slotGlasses" || s == "slotNeck" || s == "slotPants";
}

ItemItem* Cell(eng::Handle h) { return eng::W().get<ItemItem>(h); }

// Rounds to a whole number, halves away from zero: 99.5 reads "100". The unlock percentage goes
// through here too, already floored by then.
std::string PriceText(double price) {
    const double r = std::round(price);
    return std::to_string(static_cast<long long>(r));
}

// The ID is looked up once and kept; while the lookup gives a negative ID, each call tries again.
eng::SpriteId TypeIcons() {
    static eng::SpriteId s = -1;
    if (s < 0) s = eng::SpriteFind("sprite_item_type_icons");
    return s;
}

// The tab made for a slot (or the close tab) at the panel.
template <class T>
T& AddTab(WidgetItems& p, const std::string& id, const std::string& slot, const std::string& title,
          UiElement::Action act) {
    T* t = eng::W().create<T>(p.x, p.y);
    t->ID = id;
    t->groupDir = UiLayout::Column;
    t->callback = act;
    // A slot tab acts as soon as it is selected, not just when pressed. The close tab passes no
    // slot and so gets no onSelect; otherwise moving the focus onto it would shut the panel.
    if (!slot.empty()) t->onSelect = act;
    // The close tab carries a number, not a string. The loops over the tabs test isString() to
    // pick out slot tabs, so this value is what keeps them off the close tab.
    t->value = slot.empty() ? eng::Value(-1) : eng::Value(slot);
    t->title = title;
    t->menu = p.id();
    t->group = 0;
    t->focusable = true;
    // The order of the calls is the order on screen, as onEndStep places each tab by its index
    // here; onDestroy also finds the tabs through this list.
    p.groups.push_back(t->id());
    return *t;
}

// Fills the current panel, whichever menu the tab names, and does nothing for a tab whose value is
// not a slot string.
void ItemGroupClicked(UiElement& e) {
    auto* tab = dynamic_cast<Button*>(&e);
    WidgetItems* p = WidgetGetCurrent();
    if (!tab || !p || !tab->value.isString()) return;
    WidgetShowItems(*p, tab->value.str());
}

// Enter on a tab first fills the panel, so that the cells exist by the time the focus is asked to
// change group.
void GroupItemEnter(UiElement& e) {
    ItemGroupClicked(e);
    if (e.focused) UiChangeGroup(&e);
}

void AddSlotTabs(WidgetItems& p, bool closeTab) {
    static const char* const kTabs[4][2] = {
        {"slot_head", "slotHead"}, {"slot_eyes", "slotGlasses"}, {"slot_neck", "slotNeck"}, {"slot_body", "slotPants"}};
    for (const auto& t : kTabs) {
        GroupItem& g = AddTab<GroupItem>(p, "btnGroupItem", t[1], _s(t[0]), ItemGroupClicked);
        g.onEnter = GroupItemEnter;
    }
    if (closeTab) {
        CloseButton& c = AddTab<CloseButton>(p, "btnClose", "", _s("label_close"), [](UiElement& e) {
            WidgetHideItems(e.id());
        });
        (void)c;
    }
}

// The IDs listed are opening tabs. The loop does not stop at a match, so a panel holding two of
// them would focus the later one; the tab sets built here each hold just one.
void GroupFocusFirst() {
    WidgetItems* p = WidgetGetCurrent();
    if (!p) return;
    for (eng::Handle h : p->groups) {
        auto* b = eng::W().get<Button>(h);
        if (!b || !b->value.isString()) continue;
        const std::string s = b->value.str();
        if (s == "slotHead" || s == "invSkill1" || s == "slotWeapon") UiFocusItem(b);
    }
}

// A plain press does nothing by itself: choosing runs from the release, select, confirm and enter
// handlers that NewCell sets.
void ItemItemClicked(UiElement&) {}

ItemItem& NewCell(WidgetItems& p) {
    ItemItem* c = eng::W().create<ItemItem>(p.x, p.y);
    c->menu = p.id();
    c->callback = ItemItemClicked;
    c->onRelease = [](UiElement& e, bool confirmed) { ItemItemSelected(e, confirmed); };
    // Selecting passes false, so moving over the cells can equip an owned item or raise a
    // question, but cannot answer one; an answer needs confirmed to be true.
    c->onSelect = [](UiElement& e) { ItemItemSelected(e, false); };
    c->onConfirm = [](UiElement& e, bool confirmed) { ItemItemSelected(e, confirmed); };
    c->onEnter = ItemItemEnter;
    c->navBreak = UiDir::Left;
    c->groupDir = UiLayout::Grid;
    // The order of creation is the order in the grid, which onEndStep lays out from this list.
    p.items.push_back(c->id());
    return *c;
}

void ShowUnlockPop(UiElement& cell, const std::string& text) {
    ConfirmPop& c = ConfirmPopCreate(cell, text, 1);
    c.bgColor = c.hoverColor = eng::RgbHex(0x808080);
    c.textColor = eng::c_white;
    // A note is not a question, so the cell falls back to the unasked state and the next choice
    // starts again with asking.
    cell.confirm = false;
}
void ShowAdPop(UiElement& cell, const std::string& text) { ConfirmPopCreate(cell, text, 2); }
// The network could not show the advertisement after all: the cell's note
// says so (in place of "Getting you coins..."), as when none was loaded.
std::function<void()> NoAdNote(UiElement& cell) {
    // Holds the handle and not the cell, because the answer may come after a tab change has
    // destroyed the cell; the note is then dropped.
    return [h = cell.id()] {
        if (ItemItem* c = Cell(h)) ShowUnlockPop(*c, _s("info_no_ads_available"));
    };
}
// The question stays on one line inside the bubble in every language.
void PopConfirm(UiElement& cell, const std::string& text) {
    ConfirmPop& c = ConfirmPopCreate(cell, text, 0);
    // Shrinks the text where needed to leave 16 units of the bubble's width free.
    c.tScale = ui::FitScale(text, c.tScale, c.width - 16);
}

// Brings a cell in line with the item's record and the player's coins. A cell whose ID yields no
// record keeps the values it was made with.
void RefreshCell(ItemItem& c) {
    eng::Value rec = ItemGetById(c.itemId);
    if (!rec.isRecord()) return;
    const eng::Value& pv = rec.get(ItemKey::Price);
    c.itemPrice = pv.isNumber() ? pv.num() : 0;
    c.priceStr = PriceText(c.itemPrice);
    c.itemLocked = rec.get(ItemKey::Locked).truthy();
    // An unlocked item with price 0 counts as owned without being in the stash; a locked one at
    // price 0 does not. A price that is not a number was read as 0 above.
    c.itemOwned = GlobalShopItemInStash(rec) || (!c.itemLocked && c.itemPrice == 0);
    // Rounded down, so 99.7 shows as 99 and 100 appears only when it is reached.
    c.itemPercent = std::floor(ItemCountUnlockPercent(rec));
    c.itemAffordable = c.itemPrice == 0 || ShopHasCoins(c.itemPrice);
    if (c.itemOwned) c.isSecret = false;
}

}  // namespace

// ---------------------------------------------------------------- queries

WidgetItems* WidgetGetCurrent() {
    return ui::First<WidgetItems>([](WidgetItems&) { return true; });
}

// The first player with upToNpc set, else the first player found, else null; the callers here
// check for null before they equip anything.
Character* PlayerGetEngaged() {
    Player* first = nullptr;
    Player* engaged = nullptr;
    eng::W().each<Player>([&](Player& p) {
        if (!first) first = &p;
        if (!engaged && p.upToNpc) engaged = &p;
    });
    return engaged ? engaged : first;
}

bool ItemPanelOpen() { return WidgetGetCurrent() != nullptr; }

bool ItemHasPop(const UiElement& cell) {
    bool has = false;
    eng::W().each<ConfirmPop>([&](ConfirmPop& c) {
        if (c.owner == cell.id()) has = true;
    });
    return has;
}

// Marks the bubbles to hide, leaving alone the one owned by the excepted cell. ItemItemSelected
// relies on this: the question of the chosen cell must outlast the press that answers it.
void PopsHide(const UiElement* except) {
    eng::W().each<ConfirmPop>([&](ConfirmPop& c) {
        if (!c.hide && (!except || c.owner != except->id())) c.hide = true;
    });
}

// Clears the mark on all other cells in the same pass, so one ID at a time is shown as worn.
void ItemWasEquipped(const std::string& itemId) {
    eng::W().each<ItemItem>([&](ItemItem& c) { c.equipped = c.itemId == itemId; });
}

void WidgetItemsUpdate() {
    eng::W().each<ItemItem>([](ItemItem& c) { RefreshCell(c); });
}

// Shows a purchase on the item's cell if one is on screen; open bubbles are hidden either way.
void WidgetItemsShowBought(const eng::Value& item) {
    const std::string id = item.get(ItemKey::Id).strOr("");
    ItemItem* c = ui::First<ItemItem>([&](ItemItem& i) { return i.itemId == id; });
    if (c) {
        c->itemOwned = true;
        c->isSecret = false;
        c->shake = 20;
    }
    PopsHide();
}

// Sets the flag alone, so the panel slides out but the weapon, context and game state are not put
// back; that is the work of WidgetHideItems.
void WidgetItemsHideAll() {
    eng::W().each<WidgetItems>([](WidgetItems& p) { p.hide = true; });
}

// Removes the panels at once with no slide, and restores nothing of the game state either.
void WidgetItemsDestroyAll() {
    eng::W().each<WidgetItems>([](WidgetItems& p) { eng::W().destroy(&p); });
}

// Each slot tab first gets the general icon of its slot, then the icon of what the character wears
// there. Without a character, an item record or a sprite that can be found, the general icon
// stays.
void GroupItemsUpdateSprites(const Character* c) {
    WidgetItems* p = WidgetGetCurrent();
    if (!p) return;
    for (eng::Handle h : p->groups) {
        auto* g = eng::W().get<GroupItem>(h);
        if (!g || !g->value.isString()) continue;
        const std::string slot = g->value.str();
        g->iconSprite = TypeIcons();
        g->iconIndex = ItemGetSlotIcon(slot);
        g->iconScaleMod = 1;
        if (!c) continue;
        const eng::Value rec = ItemGetById(ItemIdInSlotOfChar(*c, slot));
        if (rec.isRecord()) {
            const eng::SpriteId s = eng::SpriteFind(rec.get(ItemKey::IconSet).strOr(""));
            if (s >= 0) {
                g->iconSprite = s;
                g->iconIndex = static_cast<int>(rec.get(ItemKey::Icon).num(0));
                g->iconScaleMod = rec.get(ItemKey::IconScale).num(1);
            }
        }
    }
}

void GroupBubblesUpdate() {
    eng::W().each<GroupItem>([](GroupItem& g) {
        if (!g.value.isString()) return;
        // A new bubble for each tab: one with neither count takes the defaults, which replaces
        // whatever it showed before.
        ItemBubble b;
        const std::string slot = g.value.str();
        const int unread = ItemsGetUnreadUnlockCount(slot);
        const int unseen = ItemGetUnseenCount(slot);
        // Unread unlocks go before unseen items: with 2 unread and 5 unseen the tab shows 2.
        if (unread > 0) ItemShowBubble(b, 1, eng::Value(unread));
        else if (unseen > 0) ItemShowBubble(b, 0, eng::Value(unseen));
        g.showBubble = b.showBubble;
        g.bubbleText = b.bubbleText;
        g.bubbleColor = b.bubbleColor;
        g.bubbleBorder = b.bubbleBorder;
        g.bubbleStroke = b.bubbleStroke;
    });
}

// ---------------------------------------------------------------- filling

bool WidgetShowItems(WidgetItems& p, const std::string& slot) {
    // The tab bumps even when its slot is already on show, so a repeated press still gets a
    // response.
    for (eng::Handle h : p.groups)
        if (auto* b = eng::W().get<Button>(h); b && b->value.isString() && b->value.str() == slot) b->bump = 0.3;
    // The same slot again changes nothing, which keeps the scroll position and any open question.
    if (p.filter == slot) return false;
    GroupBubblesUpdate();
    // Clears the cells of the former slot; p.items must be emptied as well, since it still holds
    // their handles.
    eng::W().each<ItemItem>([](ItemItem& c) { eng::W().destroy(&c); });
    PopsHide();
    p.scroll = p.scrollTarget = p.itemBottom = 0;
    p.items.clear();
    p.filter = slot;
    Character* who = PlayerGetEngaged();
    const std::string equippedId = who ? ItemIdInSlotOfChar(*who, slot) : "itemNone";
    // Neither weapon slot gets an empty cell, so the panel can swap these weapons but not take
    // them off.
    if (slot != "slotWeapon" && slot != "invSlotWeaponAlt") {
        ItemItem& e = NewCell(p);
        e.itemId = "itemNone";
        e.slot = slot;
        e.itemName = "Name?";
        e.itemOwned = true;
        e.iconSprite = TypeIcons();
        e.iconIndex = ItemGetSlotIcon(slot);
    }
    if (IsCosmeticSlot(slot) && AdsHasRewardedVideo()) {
        ItemItem& a = NewCell(p);
        a.itemId = "";
        // This cell stands for no item: ItemItemSelected knows it by this ID and tests for it
        // before any ownership or price.
        a.ID = "rewardedAd";
        a.value = 50;
        a.iconSprite = ui::Spr().iconItemAd;
        a.forceBgIndex = 3;
        a.advertised = a.rewarded = true;
        a.iconScaleMod = 1.2;
        a.itemPrice = 50;
        a.priceStr = "+50";
        a.itemAffordable = true;
    }
    // The three weapon panel tabs each set their own text; the outfit slots leave infoText as it
    // is.
    if (slot == "slotWeapon") p.infoText = _s("info_shop_melee");
    else if (slot == "invSlotNade") p.infoText = _s(IsMobile() ? "info_shop_grenades_mobile" : "info_shop_grenades");
    else if (slot == "invSlotWeaponAlt") p.infoText = _s("info_shop_ranged");
    for (const eng::Value& rec : ItemArrayBySlot(slot)) {
        ItemItem& c = NewCell(p);
        c.item = rec;
        c.slot = slot;
        c.showCheckMark = true;
        c.iconScaleMod = rec.get(ItemKey::IconScale).num(1);
        c.itemPercent = std::floor(ItemCountUnlockPercent(rec));
        c.isSecret = rec.get(ItemKey::Secret).truthy();
        c.itemId = rec.get(ItemKey::Id).strOr("");
        c.itemName = rec.get(ItemKey::Title).strOr(c.itemId);
        // Also a new bubble for each item, so that no mark carries over from the cell before.
        ItemBubble b;
        ItemShowItemBubbles(b, c.itemId);
        c.showBubble = b.showBubble;
        c.bubbleText = b.bubbleText;
        c.bubbleColor = b.bubbleColor;
        c.bubbleBorder = b.bubbleBorder;
        c.bubbleStroke = b.bubbleStroke;
        c.isFreshUnlock = b.isFreshUnlock;
        c.isUnseen = b.isUnseen;
    }
    for (eng::Handle h : p.items)
        if (ItemItem* c = Cell(h)) c->selected = c->equipped = c->itemId == equippedId;
    ItemWasEquipped(equippedId);
    // Price, lock, ownership and affordability are filled in here, not in the loop above, which
    // sets only what comes straight from the record.
    WidgetItemsUpdate();
    // Comes last, after the tabs and cells have taken their bubbles; clearing the marks earlier
    // would leave nothing to show on this visit.
    ItemsClearUnreadSlot(slot);
    return true;
}

// ---------------------------------------------------------------- the choose operation

void ItemItemSelected(UiElement& e, bool confirmed) {
    // The order of the branches matters: the video cell, the empty cell, owned, locked, price 1,
    // then a coin price. Each paid branch takes two calls, one that asks and a later one with
    // confirmed true that acts.
    auto* cell = dynamic_cast<ItemItem*>(&e);
    if (!cell) return;
    PopsHide(cell);
    ChatHide();
    cell->bump = 0.3;
    Character* who = PlayerGetEngaged();
    if (cell->ID == "rewardedAd") {
        if (!cell->confirm) {
            cell->confirm = true;
            cell->shake = 10;
            ShowAdPop(*cell, _s("info_ad_to_coins"));
        } else if (confirmed) {
            // Reset before the video is requested, so a further press asks again and does not
            // start a second video.
            cell->confirm = false;
            if (AdsHasRewardedVideo()) {
                ShowUnlockPop(*cell, _s("info_getting_coins"));
                AdsShowRewarded("coins", eng::Value(50), NoAdNote(*cell));
            } else {
                ShowUnlockPop(*cell, _s("info_no_ads_available"));
                AdsReload();
            }
        }
    } else if (cell->itemId == "itemNone") {
        // With no player nothing is taken off, yet the cells are still marked.
        if (who) InventoryUnequipSlot(*who, cell->slot);
        ItemWasEquipped("itemNone");
    } else if (cell->itemOwned) {
        cell->iconScale = 1.4;
        if (who) ItemEquip(*who, ItemGetById(cell->itemId));
        ItemWasEquipped(cell->itemId);
        StatInc("outfitsChanged");
    } else if (cell->itemLocked) {
        // Repeated presses shake the cell but do not stack a second bubble on it.
        if (!ItemHasPop(*cell)) ShowUnlockPop(*cell, ItemGetLockString(ItemGetById(cell->itemId)));
        cell->shake = 20;
    } else if (cell->itemPrice == 1) {
        // A price of exactly 1 means that the item is unlocked by a rewarded video; the cell draws
        // it as "AD" and no coins are checked.
        eng::Value rec = ItemGetById(cell->itemId);
        if (!cell->confirm) {
            cell->confirm = true;
            cell->shake = 10;
            ShowAdPop(*cell, _s("info_ad_to_unlock"));
        } else if (confirmed) {
            if (AdsHasRewardedVideo()) {
                AdsShowRewarded("item", rec, NoAdNote(*cell));
            } else {
                ShowUnlockPop(*cell, _s("info_no_ads_available"));
                AdsReload();
            }
        }
    } else if (cell->itemPrice > 1) {
        if (!cell->confirm) {
            // Too few coins raise no question: the coin background flashes, the cell shakes, and
            // nothing is left to confirm.
            if (CanAfford(cell->itemPrice)) {
                PopConfirm(*cell, _s("label_purchase") + "?");
            } else {
                CoinBgFlash(eng::RgbHex(0xC83737), 2, 10);
                cell->shake = 20;
            }
        } else if (confirmed) {
            // All bubbles swell and go, this cell's question among them, whether or not the
            // purchase then succeeds.
            eng::W().each<ConfirmPop>([](ConfirmPop& c) {
                c.scale += 0.8;
                c.hide = true;
            });
            eng::Value rec = ItemGetById(cell->itemId);
            if (rec.isRecord() && GlobalShopBuyItem(rec)) {
                cell->itemOwned = true;
                cell->isSecret = false;
                cell->confirm = false;
                // Runs the choice again to equip the item. itemOwned must already be true here, or
                // the call would land in the price branch and not in the owned one.
                ItemItemSelected(*cell, false);
                cell->shake = 20;
                // Starts the farewell of the price: purchaseBump keeps it drawn although the item
                // is now owned, and onEndStep shrinks it from 2 until it drops below 0.5.
                cell->priceScale = 2;
                cell->purchaseBump = true;
                cell->yPrice = 0;
                if (who) {
                    RigJump(*who, -6, 0);
                    RigRoll(*who, 360, ChooseRand(16.0, -16.0));
                }
            } else {
                CoinBgFlash(eng::RgbHex(0xC83737), 2, 10);
                PlaySoundAtGain("snd_buzz", 0.3);
                cell->shake = 10;
            }
        }
    }
    // Done after every choice, as the tabs show what is worn; who may be null, and the tabs then
    // show the slot icons.
    GroupItemsUpdateSprites(who);
    if (WidgetItems* p = WidgetGetCurrent()) p->scrollTo = cell->id();
}

// Enter on a focused cell that is already worn changes group instead of choosing. Otherwise it
// passes confirmed as true, but the first press on a priced item still only asks, because the
// cell's confirm is not set yet.
void ItemItemEnter(UiElement& e) {
    auto* cell = dynamic_cast<ItemItem*>(&e);
    e.bump = 0.3;
    if (cell && cell->focused && !cell->locked && cell->equipped) {
        UiChangeGroup(cell);
        return;
    }
    ItemItemSelected(e, true);
}

// ---------------------------------------------------------------- the cell

void ItemItem::onCreate() {
    // The base setup goes first, so that the values below override it.
    Button::onCreate();
    ID = "btnNone";
    isScrollable = true;
    focusable = true;
    selectOnFocus = true;
    keepSelectGroup = true;
    group = 1;
    // NewCell replaces this with Grid for the cells of the panel.
    groupDir = UiLayout::Row;
    width = height = 128;
    scale = 0.5;
    scaleMax = 0.9;
    depth = -999999;
    appearIn = 0;
    bubbleScale = 0.18;
    ignore = 0;
}

void ItemItem::onEndStep() {
    Button::onEndStep();
    if (itemOwned) isSecret = false;
    // The resting value 0.5 hides the circle, since onDrawLate draws it only above 0.5; losing
    // focus shrinks it at a slower rate than gaining focus grows it.
    circleScale = focused ? reach(circleScale, 1, 0.1) : reach(circleScale, 0.5, 0.025);
    scaleMax = (equipped || focused || advertised) ? 1 : 0.9;
    iconScale = reach(iconScale, 1, 0.05);
    checkScale = reach(checkScale, equipped ? 1 : 0.2, 0.1);
    if (purchaseBump) {
        // Loses a fifth per frame: from 2 it is about 0.52 after six frames and 0.42 after the
        // seventh, which ends the bump and with it the drawing of the price.
        priceScale += (0 - priceScale) * 0.2;
        if (priceScale < 0.5) purchaseBump = false;
    } else {
        // While the question is open, the price moves from the lower edge to the middle and grows:
        // at scale 1 it is drawn 54 * 0.7 = 37.8 below the centre at rest, and 6 * 0.7 = 4.2 when
        // asking.
        yPrice += ((confirm ? 6 : 54) - yPrice) * 0.2;
        priceScale += ((confirm ? 1.3 : 1) - priceScale) * 0.1;
    }
}

void ItemItem::onDrawLate() {
    if (!visible) return;
    const ui::Sprites& sp = ui::Spr();
    const double sin01 = MiscExists() ? misc().sin01 : 0;
    const double s = scale + bump;
    drawScale = s;
    const double sx = x + ui::Jitter(shake / 2.0), sy = y + ui::Jitter(shake / 2.0);
    if (circleScale > 0.5) d::SpriteExt(sp.selectedCircle, 0, sx, sy, s * circleScale, s * circleScale, 0, eng::c_white, 1);
    // Worn goes before freshly unlocked, and a forced index of 0 or more, as on the video cell,
    // goes before both.
    int bg = equipped ? 0 : (isFreshUnlock ? 3 : 2);
    if (forceBgIndex >= 0) bg = forceBgIndex;
    d::SpriteExt(sp.shopItemBgs, bg, sx, sy, s, s, 0, eng::c_white, 1);
    // Worn and advertised icons pulse. With sin01 at 1 the scale gains 0.08, and a plain sprite
    // also turns by 30 * 0.08 = 2.4 degrees; an item drawn from its record only changes size.
    const double w = (equipped || advertised) ? sin01 * 0.08 : 0;
    const double is = s * iconScale * iconScaleMod + w;
    const eng::Value rec = item;
    if (rec.isRecord()) {
        ItemIconDraw(rec, sx, sy, is * 0.9, isSecret ? 0.35 : 1);
    } else if (iconSprite >= 0) {
        draw_sprite_origin_ext(iconSprite, iconIndex, eng::SpriteWidth(iconSprite) / 2.0,
                                    eng::SpriteHeight(iconSprite) / 2.0, sx, sy, is, is, 30 * w, eng::c_white, 1);
    } else {
        // With neither a record nor a sprite the name stands in for the icon.
        ui::TextStyle t;
        t.scale = 0.6 * s;
        t.outline = eng::RgbHex(0xA02C2C);
        t.wrap = 90;
        ui::Text(sx, sy - 8, itemName, t);
    }
    // Locked: a small padlock, and the progress toward the lock.
    if (itemLocked && !itemOwned) {
        d::SpriteExt(sp.lock, 0, sx + 36 * s, sy - 36 * s, 0.5 * s, 0.5 * s, 0, eng::c_white, 1);
        // No figure at 0 percent, only the padlock.
        if (itemPercent > 0) {
            ui::TextStyle t;
            t.scale = 0.45 * s;
            t.outline = eng::RgbHex(0x404040);
            ui::Text(sx, sy + 44 * s, PriceText(itemPercent) + "%", t);
        }
    } else if (rewarded || (!itemOwned && itemPrice > 0) || purchaseBump) {
        // The price is drawn for the video cell, for an unlocked item still to be had, and for one
        // just bought while its bump lasts. Grey marks a price beyond the player's coins.
        ui::TextStyle t;
        t.scale = s * 0.9 * priceScale * 0.6 + (confirm ? std::abs(sin01 * 0.1) : 0);
        t.outline = rewarded ? eng::RgbHex(0xD45500) : (itemAffordable ? eng::RgbHex(0x89A02C) : eng::RgbHex(0x808080));
        if (rewarded) t.color = eng::RgbHex(0xFFD42A);
        ui::Text(sx, sy + yPrice * s * 0.7, itemPrice == 1 ? "AD" : priceStr, t);
    }
    if (showCheckMark && equipped) {
        // The tick hangs on the radius, so disc and strokes grow together as checkScale rises
        // after equipping.
        const double cx = sx + 40 * s, cy = sy + 40 * s, r = 16 * s * checkScale;
        d::SetColor(eng::RgbHex(0x44AA44));
        d::Circle(cx, cy, r);
        d::SetColor(eng::c_white);
        d::Line(cx - r * 0.5, cy, cx - r * 0.1, cy + r * 0.4, 4 * s);
        d::Line(cx - r * 0.1, cy + r * 0.4, cx + r * 0.55, cy - r * 0.4, 4 * s);
    }
    DrawBubble(*this, sx - 45 * s, sy - 45 * s);
}

// ---------------------------------------------------------------- the panel

void WidgetItems::onCreate() {
    groupSpacing = IsMobile() ? 15 : 30;
    dragSpdMod = IsMobile() ? 1.5 : 1;
    StatUpdateStrings();
    // Taken before the context changes below, and before an opener pauses the game, so that
    // WidgetHideItems can go back to what was there when the panel opened.
    prevState = GameState();
    prevContext = game().context;
    GameSetContext(3);
    TrackBallsSetType(TrackMode::Shop);
    // Only landscape gets the back button, and the choice is made once: turning the view later
    // does not add one.
    if (!Portrait()) eng::W().create<OutfitBackButton>(x, y);
    depth = -99999;
}

// One frame of the panel: pointer and wheel move scrollTarget, scroll eases after it, then the
// panel, its tabs and its cells are placed, and last the new scroll limit is found for the next
// frame.
void WidgetItems::onEndStep() {
    MissionCardsTempHide();
    const ui::View v = ui::ViewRect();
    isVertical = Portrait();
    if (isVertical) {
        // Portrait slides up from below and scrolls sideways; landscape slides in from the right
        // and scrolls up and down.
        xDir = 1, yDir = 0;
        hideOffset = 0.6 * v.height;
    } else {
        xDir = 0, yDir = 1;
        hideOffset = 0.6 * v.width;
    }
    // Drag along the scroll axis.
    using namespace eng::input;
    const bool held = MouseHeld(eng::MouseButton::Left) || TouchHeld(0);
    const double mx = MouseWorldX(), my = MouseWorldY();
    // Previous minus current, and later subtracted, so the cells follow the pointer: moving up 20
    // in landscape gives 20 and lowers scrollTarget by 20, or by 30 on mobile with its factor of
    // 1.5.
    const double dd = isVertical ? xMousePrev - mx : yMousePrev - my;
    // Tests the edges set by the last frame, as this frame's are worked out further down.
    const bool inside = mx >= left && mx <= right && my >= top && my <= bottom;
    if (held && inside) {
        if (!isScrolling) {
            // A drag starts only with a move of more than 5 within one frame, so a slightly shaky
            // press neither scrolls nor hides a question.
            if (std::abs(dd) > 5) isScrolling = true;
        } else {
            scrollTarget -= dd * dragSpdMod;
            if (std::abs(dd) > 5) PopsHide();
        }
    } else if (!held) {
        // Only letting go ends a drag; leaving the panel with the button held merely pauses it.
        isScrolling = false;
    }
    // Scrolling runs from 0 at the start down to scrollMax at the end. clamp needs its lower bound
    // not above the upper, so scrollMax must never be positive.
    scrollTarget = std::clamp(scrollTarget, scrollMax, 0.0);
    if (const int wheel = MouseWheel(); wheel != 0) {
        PopsHide();
        // Added after the clamp, so a notch at either end pulls the list slightly past it for one
        // frame before the next clamp brings it back.
        scrollTarget += wheel > 0 ? wheelScrollSpd : -wheelScrollSpd;
    }
    scroll += (scrollTarget - scroll) * 0.15;
    // Slide in and out.
    if (!hide) {
        offset += (0 - offset) * 0.2;
    } else if (hideDelay > 0) {
        --hideDelay;
    } else {
        offset += (hideOffset - offset) * 0.2;
        // The easing never quite arrives, hence the 95 percent mark: from rest, 0.8 to the 14th is
        // about 0.044, so the panel goes after 14 frames. The return keeps the layout below from
        // running on a destroyed panel.
        if (offset > 0.95 * hideOffset) {
            eng::W().destroy(this);
            return;
        }
    }
    const double G = itemSize + groupSpacing;
    // Landscape covers the right half, with x as its left edge; portrait covers the lower half,
    // with y as its top edge. Both move with offset, and the tabs and cells follow since they are
    // placed from these values.
    if (!isVertical) {
        x = v.centerX() + offset;
        y = v.centerY();
        left = x, right = v.right(), top = v.top, bottom = v.bottom();
        topOffsetItems = kStep + 32;
        leftOffsetItems = kStep / 2 + 128;
        // The skills title stands above the cells.
        if (ID == "skills") topOffsetItems += 72;
    } else {
        x = v.centerX();
        y = v.centerY() + offset;
        left = v.left, right = v.right(), top = y, bottom = v.bottom();
        topOffsetItems = kStep;
        leftOffsetItems = kStep / 2 + 32;
    }
    const double n = static_cast<double>(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        auto* t = eng::W().get<Button>(groups[i]);
        if (!t) continue;
        const double k = static_cast<double>(i);
        if (!isVertical) {
            t->x = x;
            // Four tabs start 1.5 G above the middle and end 1.5 G below, so they are centred.
            // With a fifth, the close tab, they run from 1.75 G above to 2.25 G below.
            t->y = y - G * (n + 2) / 4 + G * k;
        } else {
            t->x = x - G * (n + 2) / 4 + G * k;
            t->y = y;
        }
    }
    const double ox = left + leftOffsetItems + scroll * xDir, oy = top + topOffsetItems + scroll * yDir;
    int col = 0, row = 0, idx = 0;
    // The lowest cell of this frame's layout (the view may have moved since the last).
    itemBottom = -9999;
    for (eng::Handle h : items) {
        // Item cells and skill cells alike.
        UiElement* c = eng::W().get<UiElement>(h);
        // A cell that is gone takes no place: the next one moves up into its column, row and
        // index.
        if (!c) continue;
        c->x = ox + col * kStep;
        c->y = oy + row * kStep;
        c->col = col;
        c->row = row;
        c->index = idx++;
        // Can only hide: a cell that was hidden stays so when the panel shows again.
        c->visible = c->visible && visible;
        itemBottom = std::max(itemBottom, c->y + c->height + 32);
        if (!isVertical) {
            // Wraps when the next cell, half a pitch to each side of its centre, would cross the
            // right edge.
            if (ox + (col + 1) * kStep + kStep / 2 > v.right()) col = 0, ++row;
            else ++col;
            // Counts the row that the next cell would take: with three to a row, five cells give
            // 158 and six give 316.
            contentSize = kStep * row;
        } else {
            // Portrait fills each column downward before starting the next, so the list grows
            // along its scroll axis.
            if (oy + (row + 1) * kStep + kStep / 2 > bottom) row = 0, ++col;
            else ++row;
            contentSize = kStep * col;
        }
    }
    xMousePrev = mx;
    yMousePrev = my;
    if (isVertical) {
        // Two extra pitches leave room past the last column: 632 of content in a view 720 wide
        // gives -(632 - 720 + 316) = -228. The min keeps short lists at 0.
        scrollMax = std::min(0.0, -(contentSize - v.width + 2 * kStep));
    } else if (contentSize > v.height - 512) {
        // Whole pitches: 790 of content in a view 1080 high gives ceil(-34 / 158) + 1 = 1, so
        // -158. The condition above keeps the quotient over -256 / 158, so ceil gives at least -1
        // and the limit cannot turn positive.
        scrollMax = -(std::ceil((contentSize + 256 - v.height) / kStep) + 1) * kStep;
    } else {
        scrollMax = 0;
    }
}

void WidgetItems::onDrawLate() {
    const ui::View v = ui::ViewRect();
    d::SetAlpha(1);
    d::SetColor(eng::RgbHex(0xEDDFC5));
    d::Rect(left, top, right, bottom);
    d::SetColor(eng::RgbHex(0xD6C6A2));
    d::Rect(left + 10, top + 10, right - 10, bottom - 10);
    // No bar when there is nothing to scroll, which also keeps the division below from meeting a
    // zero.
    if (scrollMax != 0) {
        // The share of the way scrolled, 0 to 1; a scroll pulled past the start reads as 0.
        const double p = scroll <= 0 ? std::clamp(std::abs(scroll / scrollMax), 0.0, 1.0) : 0;
        d::SetColor(eng::c_white);
        if (isVertical) {
            const double len = 0.6 * v.width, bx = v.centerX() - len / 2;
            d::Rect(bx, v.bottom() - 22, bx + len, v.bottom() - 15);
            d::SetColor(eng::RgbHex(0x808000));
            d::Circle(bx + p * len, v.bottom() - 20, 10);
        } else {
            const double len = 0.6 * v.height, by = v.centerY() - len / 2;
            d::Rect(v.right() - 18, by, v.right() - 11, by + len);
            d::SetColor(eng::RgbHex(0x808000));
            d::Circle(v.right() - 16, by + p * len, 10);
        }
    }
    d::SetColor(eng::c_white);
    if (ID == "skills") {
        std::string title = _s("label_skills");
        if (showCount) title += " (" + std::to_string(count) + "/" + std::to_string(maxCount) + ")";
        ui::TextStyle t;
        t.scale = 0.8;
        t.outline = eng::RgbHex(0xA02C2C);
        t.halign = eng::HAlign::Left;
        t.sep = 32;
        t.wrap = 512;
        ui::Text(x + 160, v.top + 128, title, t);
    }
    if (showInfo && !infoText.empty()) {
        // The note stays 128 above the bottom edge until the cells reach lower, then sits under
        // the lowest one and scrolls along with it.
        const double bx = x + 128, by = std::max(itemBottom, v.bottom() - 128), W = v.width / 2 - 192;
        ui::TextStyle t;
        t.scale = 0.6;
        t.color = eng::RgbHex(0x2C89A0);
        t.halign = eng::HAlign::Left;
        t.wrap = (W - 120) / 0.6;
        t.bold = false;
        // Never lower than 100, so that the round "i" mark of radius 26 fits beside a single line.
        const double h = std::max(ui::TextHeight(infoText, t) + 16, 100.0);
        DrawRoundedCorners(bx, by - h / 2, bx + W, by + h / 2, eng::c_white, -1, 1);
        const double sin01 = MiscExists() ? misc().sin01 : 0;
        d::SetColor(eng::RgbHex(0x2C89A0));
        d::Circle(bx + 48, by, 26);
        ui::TextStyle i;
        i.scale = 0.9;
        i.angle = sin01 * 5 + 3;
        ui::Text(bx + 48, by, "i", i);
        ui::Text(bx + 94, by, infoText, t);
        d::SetColor(eng::c_white);
    }
}

void WidgetItems::onDestroy() {
    // The panel owns its cells and tabs, and they go with it. They are looked up by handle because
    // a cell may have been destroyed before the panel.
    for (eng::Handle h : items) eng::W().destroy(eng::W().find(h));
    for (eng::Handle h : groups) eng::W().destroy(eng::W().find(h));
    PopsHide();
    eng::W().each<OutfitBackButton>([](OutfitBackButton& b) { b.hide = true; });
    SpecialRewardHide();
}

// ---------------------------------------------------------------- back button

void OutfitBackButton::onEndStep() {
    scale = 0.9;
    scaleBounce = reach(scaleBounce, 0, 0.02);
    // Eases toward 100 inside the left edge, or toward -512 when hiding.
    xOff += ((hide ? -512 : 100) - xOff) * (hide ? 0.15 : 0.1);
    // The easing only nears -512, so the rounded value is tested; an exact comparison would leave
    // the button alive off screen.
    if (hide && std::round(xOff) <= -511) {
        eng::W().destroy(this);
        return;
    }
    const ui::View v = ui::ViewRect();
    x = v.left + xOff;
    y = v.bottom() - 100;
    // The press sets 5 and the closing comes five frames later, which leaves time for the bounce
    // to be seen.
    if (closeIn > 0 && --closeIn == 0) {
        WidgetHideItems();
        hide = true;
        xOff += 10;
        return;
    }
    using namespace eng::input;
    // A square of 64 to each side of the centre, slightly larger than the disc drawn. The closeIn
    // test ignores further presses during the countdown.
    if (!hide && closeIn == 0 && MousePressed(eng::MouseButton::Left)) {
        const double mx = MouseWorldX(), my = MouseWorldY();
        if (std::abs(mx - x) < 64 && std::abs(my - y) < 64) {
            scaleBounce = 0.2;
            closeIn = 5;
        }
    }
}

void OutfitBackButton::onDrawLate() {
    const double s = scale + scaleBounce;
    d::SetColor(eng::RgbHex(0x404040));
    d::SetAlpha(0.85);
    d::Circle(x, y, 56 * s);
    d::SetAlpha(1);
    d::SetColor(eng::c_white);
    d::Triangle(x - 30 * s, y, x + 4 * s, y - 30 * s, x + 4 * s, y + 30 * s);
    d::Rect(x, y - 11 * s, x + 30 * s, y + 11 * s);
}

// ---------------------------------------------------------------- openers and closer

bool WidgetShowClothingSelect(eng::Handle hookTo, Character* c) {
    // Refused while a popup is up, before anything is changed or counted.
    if (PopupIsActive()) return false;
    MenuHideAll();
    StatInc("shopOpens");
    const ui::View v = ui::ViewRect();
    WidgetItems* p = eng::W().create<WidgetItems>(v.centerX(), v.centerY());
    p->playerIndex = c ? c->index : 0;
    p->hookTo = hookTo;
    // Lets WidgetHideItems find the character whose weapon is put away below and bring it out
    // again.
    p->owner = c ? c->id() : eng::Handle{};
    if (c) {
        if (auto* pl = dynamic_cast<Player*>(c)) pl->mSpeedTarget = 0;
        c->traitsMut().weaponDrawOnChar = false;
        c->traitsMut().drawWeapon = false;
        if (eng::Entity* w = eng::W().find(c->weapon)) w->visible = false;
        c->steerMut().mSpeed = 0;
        c->altSpeed = 5;
    }
    AddSlotTabs(*p, true);
    GroupItemsUpdateSprites(c);
    GroupFocusFirst();
    if (CameraExists()) camera().gui.pointToClothes = false;
    // Must follow the creation of the panel, whose onCreate stores the state to return to; pausing
    // first would store the paused state.
    GamePauseSilent();
    return true;
}

// Opens the outfit tabs without pausing or putting a weapon away. The owner is left unset, so
// closing has no weapon to bring back.
void WidgetShowItemSelect() {
    Character* c = PlayerGetEngaged();
    const ui::View v = ui::ViewRect();
    WidgetItems* p = eng::W().create<WidgetItems>(v.centerX(), v.centerY());
    p->playerIndex = c ? c->index : 0;
    p->hookTo = c ? c->id() : eng::Handle{};
    AddSlotTabs(*p, !IsMobile() && !IsMobileWeb());
    GroupFocusFirst();
    GroupItemsUpdateSprites(c);
    GroupBubblesUpdate();
}

bool WidgetShowWeaponSelect(eng::Handle hookTo, Character* c) {
    // Done before any cell is filled, so that the locks shown are current.
    ItemsCheckUnlocks();
    const ui::View v = ui::ViewRect();
    WidgetItems* p = eng::W().create<WidgetItems>(v.centerX(), v.centerY());
    p->ID = "weapons";
    p->playerIndex = c ? c->index : 0;
    p->hookTo = hookTo;
    static const char* const kTabs[3][2] = {
        {"label_melee", "slotWeapon"}, {"label_ranged", "invSlotWeaponAlt"}, {"label_grenade", "invSlotNade"}};
    for (const auto& t : kTabs) {
        GroupItem& g = AddTab<GroupItem>(*p, "btnGroupItem", t[1], _s(t[0]), ItemGroupClicked);
        g.onEnter = GroupItemEnter;
    }
    if (!IsMobile() && !IsMobileWeb())
        AddTab<CloseButton>(*p, "btnClose", "", _s("label_close"), [](UiElement& e) { WidgetHideItems(e.id()); });
    GroupFocusFirst();
    GroupItemsUpdateSprites(c);
    return true;
}

// Prefers the first PlayerFighter and falls back on the engaged player, which may be null. The
// empty hook means that no stand or NPC is resumed on closing.
void OutfitButtonClicked() {
    Character* c = nullptr;
    eng::W().each<PlayerFighter>([&](PlayerFighter& p) {
        if (!c) c = &p;
    });
    if (!c) c = PlayerGetEngaged();
    WidgetShowClothingSelect({}, c);
}

// Undoes what the openers did, then lets the panel slide out by itself; onEndStep destroys it at
// the end of the slide.
void WidgetHideItems(eng::Handle focus) {
    if (!focus.none()) UiFocusItem(eng::W().get<UiElement>(focus));
    // The test of hide makes the restoring run once per panel, even if closing is asked for again
    // during the slide.
    if (WidgetItems* p = WidgetGetCurrent(); p && !p->hide) {
        p->hide = true;
        if (auto* o = eng::W().get<Character>(p->owner)) {
            o->traitsMut().weaponDrawOnChar = true;
            o->traitsMut().drawWeapon = true;
            if (eng::Entity* w = eng::W().find(o->weapon)) w->visible = true;
        }
        // A shop stand that opened it stays shut for 600 frames in view.
        if (auto* stand = eng::W().get<Shop>(p->hookTo)) {
            ShopWardrobeClosed(*stand);
            stand->used = false;
        }
        // An NPC that opened it goes on with its talk.
        if (auto* npc = eng::W().get<Npc>(p->hookTo)) {
            // The hook is cleared before the talk goes on, so the panel still sliding out no
            // longer points at the NPC.
            p->hookTo = {};
            npc->waiting = false;
            NpcInteraction(*npc);
        }
        const std::string state = p->prevState;
        GameSetContext(p->prevContext);
        GameSetState(state);
        // Opening the clothing panel hid the menus, so the game over menu has to be shown anew.
        if (state == "gameOver") MenuShowGameOver();
    }
    // This and the track type are set even when there was no panel left to close.
    eng::W().each<PlayerFighter>([](PlayerFighter& pl) { pl.inputDelay = 20; });
    TrackBallsSetType(TrackMode::Fighter);
}

}  // namespace game
