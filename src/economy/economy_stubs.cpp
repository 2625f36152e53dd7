// Not built yet: the item catalogue, inventories, upgrades, crates,
// shop stands, skills and achievements. The catalogue so far holds
// the weapon rows; its records live in Config (a process-wide record in bare
// worlds without one).
#include <algorithm>
#include <cmath>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace game {

// ---- Start-up, saves, the ground layer's share ----

// The catalogue so far: the weapon rows lead it (the cosmetics come with the items).
void ItemsInit() { WeaponsCreate(); }
void FeaturesInit() {}
void SkillsInit() {}
void UpgradesInit() {}
void UnlocksCheckAll() {}

std::string ItemIdInSlotOfChar(const Character&, const std::string&) { return "itemNone"; }
eng::Value SkillById(const std::string&) { return {}; }
void ShopStandsUpdate() {}
void ShopStandCreate(double, double) {}
void DrawShopStands() {}
void DrawCratesGround(bool) {}

void AchievementSetup() {}

void InventoryLoad(const Value& inventories) {
    for (size_t i = 0; i < 2; ++i) {
        const Value& saved = inventories.at(i);
        Value inv = saved.isRecord() ? saved : Value::record();
        for (const auto& slot : config().invSlots) {
            const Value& id = inv.get(slot);
            inv[slot] = id.isString() ? id : Value("itemNone");
        }
        config().inventories[i] = inv;
    }
}

// ---- The catalogue, upgrades and statistics the weapons and hits use ----

namespace {
eng::Value& PendingStore(const char* which) {
    static eng::Value bare = eng::Value::record();
    if (ConfigExists()) {
        Config& c = config();
        std::string_view w = which;
        if (w == "run") return c.statsRun;
        if (w == "total") return c.statsTotal;
        if (w == "struct") return c.itemStruct;
        if (w == "ids") return c.itemIds;
        return c.items;
    }
    eng::Value& v = bare[which];
    if (v.isUndefined()) v = (std::string_view(which) == "run" || std::string_view(which) == "total" ||
                              std::string_view(which) == "struct")
                                 ? eng::Value::record()
                                 : eng::Value::array();
    return v;
}
}  // namespace

eng::Value ItemCreate(const std::string& id, const std::string& sprite, int iconIndex,
                                       const std::string& slot, const std::string& biome, double price,
                                       double depth) {
    eng::Value r = eng::Value::record();
    r["itemId"] = id;
    r["itemSprite"] = sprite;
    r["itemFrame"] = 0;
    r["itemIconSet"] = iconIndex == -1 ? sprite : std::string("sprite_item_icons");
    r["itemIcon"] = iconIndex == -1 ? 0 : iconIndex;
    r["itemIconScale"] = 1;
    r["itemTitle"] = id;
    r["itemBiome"] = biome;
    r["itemSLot"] = slot;
    r["itemLevel"] = 1;
    r["itemPrice"] = price;
    r["itemDepth"] = depth;
    r["itemLocked"] = false;
    r["itemLockable"] = false;
    eng::Value props = eng::Value::record();
    props["0"] = 3; props["1"] = 6; props["2"] = 6; props["3"] = 6;
    props["7"] = 16777215; props["8"] = 58; props["9"] = true;
    props["12"] = 1; props["14"] = 0; props["15"] = 1;
    r["itemProps"] = props;
    r["itemBuffs"] = eng::Value::array();
    r["buffStr"] = "";
    if (slot == "slotWeapon" || slot == "invSlotWeaponAlt") {
        r["wpnSpriteMelee"] = sprite;
        r["wpnSpriteRanged"] = sprite;
        r["wpnSpriteMeleeEnemy"] = sprite;
        r["wpnSpriteRangedEnemy"] = sprite;
        r["wpnRanged"] = false;
        r["wpnComboSet"] = "comboDefault";
        eng::SpriteId s = eng::SpriteFind(sprite);
        r["wpnLenght"] = s >= 0 ? eng::SpriteWidth(s) - eng::SpriteXOrigin(s) : 0;
        r["wpnWeight"] = 1;
        r["wpnAngleFix"] = 0;
        r["wpnProjectile"] = "projectileBullet";
    }
    PendingStore("struct")[id] = r;
    PendingStore("ids").push(id);
    PendingStore("items").push(r);
    return r;
}
eng::Value ItemGetById(const std::string& id) { return PendingStore("struct").get(id); }
double ItemProp(const eng::Value& item, int property) {
    if (!item.isRecord()) {
        Log("ERROR: item property map is not set");
        return 0;
    }
    const eng::Value& v = item.get("itemProps").get(std::to_string(property));
    if (v.isUndefined()) {
        Log("ERROR: can't find property ( " + std::to_string(property) + " ) in this item map " +
            item.get("itemId").str());
        return 0;
    }
    return v.num();
}
void ItemAddProperty(eng::Value& item, int property, eng::Value value) {
    if (item.get("itemProps").isRecord()) item["itemProps"][std::to_string(property)] = std::move(value);
}
void ItemAddBuff(eng::Value& item, const std::string& buffKey, double value) {
    eng::Value b = eng::Value::record();
    b["itemProp"] = buffKey;
    b["itemPropBaseValue"] = value;
    item["itemBuffs"].push(b);
    item["buffStr"] = item.get("buffStr").str() + buffKey + ": " + ValueText(value) + "#";
}
void ItemSetLevels(eng::Value& item, double minLevel, double maxLevel, double boost) {
    item["itemMinLevel"] = minLevel;
    item["itemMaxLevel"] = maxLevel;
    item["itemLevelBoost"] = boost;
}
eng::Value ItemSetIcon(eng::Value& item, const std::string& sprite, int frame, double scale) {
    item["itemIconSet"] = sprite;
    item["itemIcon"] = frame;
    item["itemIconScale"] = scale;
    return item;
}
eng::Value ItemCreateUnlockCondition(const std::string& stat, double value, int source) {
    eng::Value c = eng::Value::record();
    c["stat"] = stat == "shares" ? std::string("coinsSpent") : stat;
    c["value"] = stat == "shares" ? value * 100 : value;
    c["source"] = source;
    return c;
}
eng::Value ItemSetUnlockCondition(eng::Value& item, const eng::Value& condition, int lockStats) {
    if (ConfigExists() && config().rec) return false;
    item["itemUnlock"] = condition;
    item["lockStats"] = lockStats;
    item["itemLockable"] = true;
    item["itemLocked"] = true;
    return item;
}
bool ItemEquip(Character& c, const eng::Value& item, bool preview, bool) {
    if (!item.isRecord()) return false;
    const std::string& slot = item.get("itemSLot").str();
    Weapon* w = eng::W().get<Weapon>(c.weapon);
    if (slot == "slotWeapon" && w) {
        w->lvl = item.get("itemLevel").num();
        w->title = item.get("itemTitle").str();
        w->data = item;
        WeaponSetup(*w);
    } else if (slot == "invSlotWeaponAlt" && w) {
        w->alt = item;
        WeaponSetup(*w);
    } else if (slot == "invSlotNade") {
        c.nadeId = item.get("itemId").str();
        c.nadeProjectile = item.get("wpnProjectile").strOr("projectileGrenade");
        c.hasNades = true;
    }
    if (!preview && c.isPlayer) static_cast<Player&>(c).inventory[slot] = item.clone();
    return true;
}

// Tier 0 of every upgrade: the bases the upgrade table gives.
double UpgradeGetValue(std::string_view id, bool) {
    if (id == "evenMoreBullets") return 1;
    if (id == "critChance") return 5;
    if (id == "critDamage") return 100;
    return 0;
}
double UpgradeApply(double v, std::string_view, double, bool) { return v; }

void Achieve(const std::string&) {}

// ---- What the player entity asks ----

// No saved items can be equipped yet: the hero wears the placeholder outfit.
void ItemsUpdate(Player& p) {
    RigDressPlaceholderOutfit(p);
    if (p.is<PlayerFighter>()) static_cast<PlayerFighter&>(p).equipped = true;
}
// The upgrade table is empty: base values, and the gun time of a special gun.
void UpgradesUpdate(Player& p, bool, double factor) {
    p.mSpeedMax = p.mSpeedMaxBase;
    p.pickupRange = p.pickupRangeBase;
    if (!p.is<PlayerFighter>()) return;
    auto& f = static_cast<PlayerFighter&>(p);
    f.sAttackRange = f.sAttackRangeBase;
    f.sWeaponTime = f.weaponId == "weaponPistol" ? 0 : int(600 * factor);
    if (f.weaponId == "weaponPistol") f.wpnTimeIndCount = 0;
}
void UpgradeTriggersUpdate(Player&) {}
// No crates yet.
void PlayerPickUpCrates(Player&) {}
void DropBox(const eng::Value&) {}
bool PlayerNeedsHelp() {
    auto* p = eng::W().first<PlayerFighter>();
    return p && p->pistolShots > 10 && ConfigExists() && config().statsRun.get("enemiesKilled").num() < 50;
}
void CratesSetPoint(bool, std::string_view) {}
void RigUpdateOutfit(Character& c) {
    c.hasHat = c.hatSprite != -1;
    c.drawEars = c.earSprite != -1;
    c.drawGorpel = c.glassDepth != -2 && c.hatDepth != -3 && c.hatDepth != 2 && c.hatDepth != -5;
    c.drawEyes = c.eyeSprite != -1 && c.glassDepth != -1 && c.hatDepth != 2;
}

}  // namespace game
