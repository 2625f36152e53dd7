// The item registry: every record the hero can own, wear or wield, built once
// at the first scene start (weapon rows first, then the cosmetics) and kept for
// the whole process. Records are keyed maps; only their ids are ever saved.
#include <cmath>

#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "online/online.h"

namespace game {

namespace {

// Worlds without a Config (unit tests of single routines) keep a catalogue of their own.
struct Registry {
    Value& items;
    Value& ids;
    Value& byId;
};
Registry Reg() {
    if (ConfigExists()) {
        Config& c = config();
        return {c.items, c.itemIds, c.itemStruct};
    }
    static Value items = Value::array(), ids = Value::array(), byId = Value::record();
    return {items, ids, byId};
}

// Buff prices and the buffs that do not grow with the item level.
Value& BuffPrices() {
    static Value v = Value::record();
    return v;
}
Value& DontScale() {
    static Value v = Value::record();
    return v;
}

std::string PropKey(int n) { return std::to_string(n); }

Value Placeholder(const std::string& id, const std::string& iconSet, int icon) {
    Value r = Value::record();
    r[ItemKey::Id] = id;
    r[ItemKey::Title] = id;
    r[ItemKey::IconSet] = iconSet;
    r[ItemKey::Icon] = icon;
    r[ItemKey::IconScale] = 1;
    r[ItemKey::Owned] = true;
    r[ItemKey::Affordable] = true;
    r[ItemKey::Price] = 0;
    r[ItemKey::Locked] = false;
    r[ItemKey::Properties] = Value::record();
    return r;
}

// A catalogue record with every field its slot reads, registered nowhere.
Value NewRecord(const std::string& id, const std::string& sprite, int iconIndex, const std::string& slot,
                const std::string& biome, double price, double depth);

void CosmeticRowsCreate() {
    for (const CosmeticRow& row : CosmeticRows()) {
        Value r = ItemCreate(row.id, row.sprite, row.icon, row.slot, "levelAll", row.price, row.depth);
        if (row.lockStat) ItemSetUnlockCondition(r, ItemCreateUnlockCondition(row.lockStat, row.lockValue));
        if (row.stayPut) ItemAddProperty(r, 15, 0);
        if (row.animation > 0) r[ItemKey::Animation] = row.animation;
        if (row.iconSprite) {
            const std::string sheet = std::string(row.iconSprite) == "own" ? row.sprite : row.iconSprite;
            ItemSetIcon(r, sheet, row.iconFrame, row.iconScale);
        }
    }
}

}  // namespace

Value ItemCreate(const std::string& id, const std::string& sprite, int iconIndex, const std::string& slot,
                 const std::string& biome, double price, double depth) {
    Value r = NewRecord(id, sprite, iconIndex, slot, biome, price, depth);
    Registry reg = Reg();
    if (reg.byId.has(id)) {
        // Ids are unique: a second row of the same id takes the first one's place.
        Log("ItemCreate: the id " + id + " is taken; the new record replaces it");
        for (Value& old : reg.items.arr())
            if (old.get(ItemKey::Id).str() == id) old = r;
    } else {
        reg.ids.push(id);
        reg.items.push(r);
    }
    reg.byId[id] = r;
    return r;
}

namespace {

Value NewRecord(const std::string& id, const std::string& sprite, int iconIndex, const std::string& slot,
                const std::string& biome, double price, double depth) {
    Value r = Value::record();
    r[ItemKey::Id] = id;
    r[ItemKey::Sprite] = sprite;
    r[ItemKey::Frame] = 0;
    r[ItemKey::IconSet] = iconIndex == -1 ? sprite : std::string("sprite_item_icons");
    r[ItemKey::Icon] = iconIndex == -1 ? 0 : iconIndex;
    r[ItemKey::IconScale] = 1;
    r[ItemKey::Source] = "game";
    r[ItemKey::Title] = id;
    r[ItemKey::Biome] = biome;
    r[ItemKey::Slot] = slot;
    r[ItemKey::Level] = 1;
    r[ItemKey::Animation] = 0;
    r[ItemKey::Available] = false;
    r[ItemKey::Owned] = false;
    r[ItemKey::Affordable] = false;
    r[ItemKey::Locked] = false;
    r[ItemKey::Secret] = false;
    r[ItemKey::BasePrice] = price;
    r[ItemKey::Price] = price;
    r[ItemKey::Depth] = depth;
    r[ItemKey::Lockable] = false;
    r[ItemKey::LockString] = "";
    r[ItemKey::MinLevel] = 0;
    r[ItemKey::MaxLevel] = 999999;
    r[ItemKey::Properties] = Value::record();
    r[ItemKey::Buffs] = Value::array();
    r[ItemKey::BuffStr] = "";
    if (slot == "slotWeapon" || slot == "invSlotWeaponAlt") {
        r[ItemKey::WpnSpriteMeleeEnemy] = sprite;
        r[ItemKey::WpnSpriteRangedEnemy] = sprite;
        r[ItemKey::WpnSpriteMelee] = sprite;
        r[ItemKey::WpnSpriteRanged] = sprite;
        r[ItemKey::WpnRanged] = false;
        r[ItemKey::WpnComboSet] = "comboDefault";
        eng::SpriteId s = eng::SpriteFind(sprite);
        r[ItemKey::WpnLength] = s >= 0 ? eng::SpriteWidth(s) - eng::SpriteXOrigin(s) : 0;
        r[ItemKey::WpnWeight] = 1;
        r[ItemKey::WpnAngleFix] = 0;
        r[ItemKey::WpnProjectile] = "projectileBullet";
    }
    Value& props = r[ItemKey::Properties];
    props[PropKey(0)] = 3;
    props[PropKey(2)] = 6;
    props[PropKey(3)] = 6;
    props[PropKey(1)] = 6;
    props[PropKey(12)] = 1;
    props[PropKey(14)] = 0;
    props[PropKey(15)] = 1;
    props[PropKey(7)] = 16777215;
    props[PropKey(8)] = 58;
    props[PropKey(9)] = true;
    return r;
}

}  // namespace

Value ItemGetById(const std::string& id) { return Reg().byId.get(id); }

bool ItemIsOutfit(const Value& item) { return item.isRecord() && item.get(ItemKey::Source).str() == "workshop"; }

Value ItemCreateOutfit(const std::string& id, const std::string& sprite, const std::string& slot) {
    if (id.empty() || !SlotIsClothing(slot)) return Value();
    Registry reg = Reg();
    const Value& have = reg.byId.get(id);
    if (have.isRecord() && !ItemIsOutfit(have)) return Value();
    // Built as the slot's catalogue items are, at their usual depth, but only
    // registered for look-ups: no list, count or unseen mark walks it.
    Value r = NewRecord(id, sprite, -1, slot, "none", 0, 0);
    r[ItemKey::Source] = "workshop";
    r[ItemKey::Owned] = true;
    r[ItemKey::Available] = true;
    r[ItemKey::Affordable] = true;
    reg.byId[id] = r;
    return r;
}

void ItemRemoveOutfit(const std::string& id) {
    Registry reg = Reg();
    if (ItemIsOutfit(reg.byId.get(id))) reg.byId.rec().erase(id);
}

double ItemProp(const Value& item, int property) {
    if (!item.isRecord()) {
        Log("ERROR: item property map is not set");
        return 0;
    }
    const Value& v = item.get(ItemKey::Properties).get(PropKey(property));
    if (v.isUndefined()) {
        Log("ERROR: can't find property ( " + std::to_string(property) + " ) in this item map " +
            item.get(ItemKey::Id).str());
        return 0;
    }
    return v.num();
}

void ItemAddProperty(Value& item, int property, Value value) {
    if (item.get(ItemKey::Properties).isRecord()) item[ItemKey::Properties][PropKey(property)] = std::move(value);
}

void ItemAddBuff(Value& item, const std::string& buffKey, double value) {
    if (!item.isRecord()) return;
    Value b = Value::record();
    b[ItemKey::Prop] = buffKey;
    b[ItemKey::PropBaseValue] = value;
    item[ItemKey::Buffs].push(b);
    item[ItemKey::BuffStr] = item.get(ItemKey::BuffStr).str() + buffKey + ": " + ValueText(value) + "#";
}

void ItemAddPower(Value& item, const std::string& power) {
    if (!item.isRecord()) return;
    Value b = Value::record();
    b[ItemKey::Prop] = power;
    b[ItemKey::PropBaseValue] = "ability";
    item[ItemKey::Buffs].push(b);
    item[ItemKey::BuffStr] = item.get(ItemKey::BuffStr).str() + power + ": ability#";
}

void ItemSetLevels(Value& item, double minLevel, double maxLevel, double boost) {
    item[ItemKey::MinLevel] = minLevel;
    item[ItemKey::MaxLevel] = maxLevel;
    item[ItemKey::LevelBoost] = boost;
}

Value ItemSetIcon(Value& item, const std::string& sprite, int frame, double scale) {
    item[ItemKey::IconSet] = sprite;
    item[ItemKey::Icon] = frame;
    item[ItemKey::IconScale] = scale;
    return item;
}

void ItemBuffSetup(const std::string& buff, const std::string&, double price, bool noScale) {
    BuffPrices()[buff] = price;
    if (noScale) DontScale()[buff] = 1;
}

double ItemBuffPriceOf(const std::string& prop, bool& noScale) {
    noScale = DontScale().has(prop);
    const Value& p = BuffPrices().get(prop);
    return p.isNumber() ? p.num() : -1;
}

bool CanScale(const std::string& buff) { return buff != "ability" && !DontScale().has(buff); }

double ItemBuffValue(const Value& buff, double level) {
    const Value& base = buff.get(ItemKey::PropBaseValue);
    if (!base.isNumber()) return 0;  // a power ("ability") has no value
    const double v = base.num();
    if (!CanScale(buff.get(ItemKey::Prop).str())) return v;
    return std::ceil(v + v * 0.15 * level);
}

int ItemGetSlotIcon(std::string_view slot) {
    if (slot == "slotPants") return 0;
    if (slot == "slotHead") return 1;
    if (slot == "slotNeck") return 2;
    if (slot == "slotGlasses") return 3;
    if (slot == "slotWeapon" || slot == "invSlotWeaponAlt") return 4;
    if (slot == "invSlotNade") return 5;
    return -1;
}

Value ItemCreateEmpty(const std::string& slot) {
    Value r = Placeholder("itemNone", "sprite_item_type_icons", ItemGetSlotIcon(slot));
    r[ItemKey::Slot] = slot;
    return r;
}
Value ItemCreateSteamWorkshop() { return Placeholder("itemNone", "sprite_button_icons", 34); }
Value ItemCreateWorkshop() { return Placeholder("itemNone", "sprite_button_icons", 0); }
Value ItemCreateAd() {
    Value r = Placeholder("btnAdRewardVideo", "sprite_button_icons", 17);
    r[ItemKey::Price] = 50;
    return r;
}

void ItemsListCreateVormhold() {
    WeaponsCreate();
    CosmeticSpritesInit();
    CosmeticRowsCreate();
    ItemsCheckUnlocks();
    ItemPriceUpdate();
}

void ItemsInit() {
    if (ConfigExists()) config().itemInfo = ItemInfoCreate();
    ItemsListCreateVormhold();
    SpellsInit();
    // The marks and badges of earlier sessions come back before anything counts them.
    ItemsReadInfo();
    ItemInfoCountItems();
}

std::vector<Value> ItemArrayBySlot(std::string_view slot) {
    std::vector<Value> out;
    Registry reg = Reg();
    for (const Value& id : reg.ids.arr()) {
        const Value& r = reg.byId.get(id.str());
        if (r.isRecord() && r.get(ItemKey::Slot).str() == slot) out.push_back(r);
    }
    return out;
}

std::vector<Value> ItemsBySlotLocked(std::string_view slot) {
    std::vector<Value> out;
    for (Value& r : ItemArrayBySlot(slot))
        if (!ItemIsOwned(r)) out.push_back(r);
    return out;
}

std::vector<std::string> ItemIdsBySlotUnlocked(std::string_view slot) {
    std::vector<std::string> out;
    for (const Value& r : ItemArrayBySlot(slot)) {
        const std::string& id = r.get(ItemKey::Id).str();
        if (id != "weaponPistol" && ItemIsOwned(r)) out.push_back(id);
    }
    return out;
}

}  // namespace game
