#pragma once
// The item catalogue and everything that hangs on it: the records and their
// registry, the cosmetic table, locks and ownership, coin purchases, the
// item-info record with its unread marks ("items.json"), the saved and live
// inventories, the features, and the catalogue queries the item panels use.
// Other folders reach this through economy/economy.h.
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw.h"
#include "engine/value.h"

namespace game {

class Character;
class Player;

// ---- Catalogue records ----

// A new record, registered under its id (weapon rows first, then the cosmetic
// table). A second record with an id already taken replaces the first in place.
eng::Value ItemCreate(const std::string& id, const std::string& sprite, int iconIndex, const std::string& slot,
                      const std::string& biome, double price, double depth);
// The catalogue's own record (not a copy); undefined for an id no item has.
eng::Value ItemGetById(const std::string& id);
// A workshop outfit: a record of the slot showing the sprite, worn like the
// slot's own items and found by ItemGetById, but kept out of the catalogue's
// lists, counts and unseen marks, and never taken back from a saved
// inventory (its image lives in a folder the player may change). Its
// "source" is "workshop". Undefined when the id is a catalogue item's or the
// slot is not a cosmetic one; a second call for the id replaces the first.
eng::Value ItemCreateOutfit(const std::string& id, const std::string& sprite, const std::string& slot);
// Forgets a workshop outfit (a catalogue item of the id is left alone).
void ItemRemoveOutfit(const std::string& id);
bool ItemIsOutfit(const eng::Value& item);
inline eng::Value ItemById(const std::string& id) { return ItemGetById(id); }
// A numbered property; 0 with a log line when the record is missing (−1,
// undefined or not a record) or lacks the property.
double ItemProp(const eng::Value& item, int property);
inline double ItemGetPropertyFromMap(const eng::Value& item, int property) { return ItemProp(item, property); }
void ItemAddProperty(eng::Value& item, int property, eng::Value value);
void ItemAddBuff(eng::Value& item, const std::string& buffKey, double value);
// A power: a buff whose value is the text "ability".
void ItemAddPower(eng::Value& item, const std::string& power);
void ItemSetLevels(eng::Value& item, double minLevel, double maxLevel = 999999, double boost = 0);
eng::Value ItemSetIcon(eng::Value& item, const std::string& sprite, int frame = 0, double scale = 1);

// Buff prices: the price per buff id, and the ids whose value does not grow with the item level.
void ItemBuffSetup(const std::string& buff, const std::string& name, double price, bool noScale = false);
bool CanScale(const std::string& buff);
// A buff record's value at an item level (0 for a power).
double ItemBuffValue(const eng::Value& buff, double level);
// The buff's entry in the price table (-1 without one); `noScale` for the
// buffs whose price grows at half the pace.
double ItemBuffPriceOf(const std::string& prop, bool& noScale);

// Placeholder records for item lists (not registered).
int ItemGetSlotIcon(std::string_view slot);
eng::Value ItemCreateEmpty(const std::string& slot);
eng::Value ItemCreateSteamWorkshop();
eng::Value ItemCreateWorkshop();
eng::Value ItemCreateAd();
inline double PriceAd(double price) { return price; }
inline std::string SlotLevelKey(const std::string& slot) { return slot + "_level"; }

// The start-up build: the weapon rows, the 140 cosmetics, the lock sweep and
// the price update (ItemsInit also reads "items.json" and counts the items).
void ItemsListCreateVormhold();

// ---- Catalogue queries (item lists walk the catalogue order) ----

// Records of a slot in catalogue order.
std::vector<eng::Value> ItemArrayBySlot(std::string_view slot);
// The same, only those not owned.
std::vector<eng::Value> ItemsBySlotLocked(std::string_view slot);
// Ids of the owned items of a slot, without "weaponPistol".
std::vector<std::string> ItemIdsBySlotUnlocked(std::string_view slot);

// ---- The cosmetic table ----

// One row of the wardrobe: the record ItemCreate is given and its extras.
struct CosmeticRow {
    const char* id;
    const char* slot;
    double price;
    int depth;
    int icon;                // −1: the item's own sprite; else a frame of sprite_item_icons
    const char* iconSprite;  // an icon override (with iconFrame and iconScale), or nullptr
    int iconFrame;
    double iconScale;
    const char* lockStat;  // nullptr: no lock
    double lockValue;
    bool stayPut;      // hat wiggle 0
    double animation;  // frames advanced per draw
    const char* sprite;
};
// The 140 rows in creation order.
const std::vector<CosmeticRow>& CosmeticRows();

// Cosmetic art: every row's sprite, the item-icon sheet, the slot-type icons.
void CosmeticSpritesInit();
// The origin that puts a picture of w x h pixels where the slot's items are
// worn: a hat's bottom edge on the crown, a neck piece centred under the chin,
// pants on the belly, glasses between the eyes. False for a slot that is not
// a cosmetic one.
bool CosmeticSlotAnchor(std::string_view slot, double w, double h, double& ox, double& oy);
// Draws an item's list icon centred at (x, y): its icon sheet and frame at
// its icon scale times `scale` (own-sprite icons are centred on their art).
void ItemIconDraw(const eng::Value& item, double x, double y, double scale = 1, double alpha = 1);

// ---- Locks, unlocks and ownership ----

// A lock: "shares" n is stored as n × 100 coins spent.
eng::Value ItemCreateUnlockCondition(const std::string& stat, double value, int source = 0);
inline eng::Value LockCreate(const std::string& stat, double value, int source = 0) {
    return ItemCreateUnlockCondition(stat, value, source);
}
// Attaches the lock (false and nothing attached while recording).
eng::Value ItemSetUnlockCondition(eng::Value& item, const eng::Value& condition, int lockStats = 0);
// The store of a lock source: 1 best, 2 run, anything else total.
eng::Value& StatMapBySrc(int source);
bool IsThisLockActive(const eng::Value& lock, const eng::Value& store);
bool ItemIsLocked(const eng::Value& item);
// Opens every met lock (mark 1, banners), refreshes the texts of the others.
void ItemsCheckUnlocks();
void ItemUpdateUnlockStr(eng::Value& item);
std::string ItemGetLockString(const eng::Value& item);
double ItemCountUnlockPercent(const eng::Value& item);
// Lockable items with their lock flag set, each with its progress (0..100) in the total store.
struct LockedItem {
    std::string id;
    double priority;
};
std::vector<LockedItem> ItemsGetLocked();
bool ItemIsOwned(const eng::Value& item);
bool ItemIsUnlockedById(const std::string& id);
// The unlock mark of an id (0 when none).
double ItemUnlockMark(const std::string& id);
// Owned from now on (a higher mark already there is kept); `pop` queues the
// banner, `markUnread` records an unread unlock.
void ItemUnlock(const std::string& id, bool pop = false, bool markUnread = false);
void ItemMarkUnlock(const std::string& id, double mark = 1);
// "vampireSet" and "spaceSet" (with banners), "winter" (without).
void ItemUnlockSet(const std::string& set);
// A random not-owned item of the slot; undefined when every one is owned.
eng::Value ItemFindReward(std::string_view slot);
// Item unlock banners waiting or showing, oldest first.
std::vector<std::string> ItemBannersPending();

// ---- Coin purchases ----

// Takes the price from the wallet (unless `free`) and records the purchase
// with mark 3. False when the wallet is short, the price is not a sound
// number, or the item carries an unlock mark already.
bool GlobalShopBuyItem(eng::Value& item, bool free = false);
bool GlobalShopItemInStash(const eng::Value& item);

// ---- Item info and unread marks ("items.json") ----

bool SlotIsWeapon(std::string_view slot);
bool SlotIsClothing(std::string_view slot);
// A fresh record: empty lists, the daily reward table, zero counts.
eng::Value ItemInfoCreate();
void ItemMarkUnreadUnlock(const std::string& id);
void ItemInfoGroupsReset();
void ItemInfoCountItems();
void ItemInfoRecount();
void ItemsClearUnreadSlot(const std::string& slot);
bool ItemWasRecentlyUnlocked(const std::string& id);
bool ItemIsUnseen(const std::string& id);
// Filters: a slot name, "allClothes" or "allWeapons".
int ItemGetUnseenCount(std::string_view filter);
int ItemsGetUnreadUnlockCount(std::string_view filter);
// The badge a cell or group button shows.
struct ItemBubble {
    bool showBubble = false;
    std::string bubbleText;
    int bubbleColor = 0, bubbleBorder = 0, bubbleStroke = 0;
    bool isFreshUnlock = false, isUnseen = false;
};
// Colour set 1 unread unlock, 0 unseen; mode 3 shows the count as text.
// An undefined count counts as 1.
bool ItemShowBubble(ItemBubble& cell, int colourSet, const eng::Value& count, int mode = 3);
void ItemShowItemBubbles(ItemBubble& cell, const std::string& id);
// Reads "items.json" (type-checked, loaded and held as the save is: see
// PlayerFileLoad) and acknowledges the catalogue.
void ItemsReadInfo();
void ItemsAcknowledge();
void ItemsSaveInfo();

// ---- Inventories and equipping ----

// Puts the record into its slot on the character: the look, the weapon, the
// grenade, the HUD gun icon; a player's live copy and saved choice (unless
// `preview`). False when nothing was equipped.
bool ItemEquip(Character& c, const eng::Value& item, bool preview = false, bool save = true);
void ItemEquipById(Character& c, const std::string& slot, const std::string& id);
void InventoryUnequipSlot(Character& c, const std::string& slot);
// The look only, without saving; `level` −1 keeps the item's level.
void ItemEquipDummy(Character& c, eng::Value item, double level = -1);
void ItemClearSlot(Character& c, const std::string& slot);
// The slot's content (a record copy or a skill id), or "itemNone".
eng::Value ItemInSlot(const Character& c, const std::string& slot);
// The same, undefined when empty.
eng::Value ItemInSlotForPlayer(const Character& c, const std::string& slot);
bool ItemIsNoneInSlot(const Character& c, const std::string& slot);
double ItemLevelAtSlot(const eng::Value& inventory, const std::string& slot);
eng::Value& InventoryForPlayerIndex(int index);
void InventorySetForPlayerIndex(int index, const eng::Value& record);
std::string InvItemId(int index, const std::string& slot);
void InvSaveItem(int index, const std::string& slot, const std::string& id);
void InventorySave(int index);
void InventoryLoadForMod();
std::string ModsGetItemForSlot(const std::string& slot);
eng::Value InventoryLoadCosmetics(const eng::Value& source);
// In the winter event: the winter set unlocked, and a bare head, bare legs
// and the bat swapped for the Santa outfit.
void ChristmasEquip(Character& c);

// ---- Features (FeaturesInit builds the table) ----

eng::Value FeatureCreate(const std::string& id);
eng::Value FeatureById(const std::string& id);
bool FeatureIsLocked(const std::string& id);
void FeatureCheckUnlocks();
void FeatureUnlock(const std::string& id);

}  // namespace game
