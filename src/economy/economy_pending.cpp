// Stand-ins until items and upgrades land (the statistics live in stats.cpp).
#include <algorithm>

#include "combat/combat_hooks.h"
#include "core/config.h"
#include "core/standin.h"
#include "economy/economy_hooks.h"
#include "characters/character.h"

namespace game {

// The catalogue so far: the weapon rows lead it (the cosmetics come with the items).
SURVIVOR_STANDIN void ItemsInit() { WeaponsCreate(); }
SURVIVOR_STANDIN void FeaturesInit() {}
SURVIVOR_STANDIN void SkillsInit() {}
SURVIVOR_STANDIN void UpgradesInit() {}
SURVIVOR_STANDIN void GrantUpgradePoint(int) {}
SURVIVOR_STANDIN void UnlocksCheckAll() {}

SURVIVOR_STANDIN std::string ItemIdInSlotOfChar(const Character&, const std::string&) { return "itemNone"; }
SURVIVOR_STANDIN eng::Value SkillById(const std::string&) { return {}; }
SURVIVOR_STANDIN void DropsUpdate(bool) {}
SURVIVOR_STANDIN void DrawDrops() {}
SURVIVOR_STANDIN void PayZonesUpdate() {}
SURVIVOR_STANDIN void DrawPayZones() {}
SURVIVOR_STANDIN void ShopStandsUpdate() {}
SURVIVOR_STANDIN void DrawShopStands() {}
SURVIVOR_STANDIN void DrawCratesGround(bool) {}

}  // namespace game

// Stand-ins for the item catalogue, upgrades and statistics that the weapons
// and hits use. The catalogue and the stores live in Config (a process-wide
// record in bare worlds without one).
#include <cmath>

#include "combat/combat_hooks.h"
#include "combat/weapon.h"
#include "core/log.h"
#include "core/utils.h"
#include "engine/draw.h"
#include "engine/world.h"

namespace game {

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

SURVIVOR_STANDIN eng::Value ItemCreate(const std::string& id, const std::string& sprite, int iconIndex,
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
SURVIVOR_STANDIN eng::Value ItemGetById(const std::string& id) { return PendingStore("struct").get(id); }
SURVIVOR_STANDIN double ItemProp(const eng::Value& item, int property) {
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
SURVIVOR_STANDIN void ItemAddProperty(eng::Value& item, int property, eng::Value value) {
    if (item.get("itemProps").isRecord()) item["itemProps"][std::to_string(property)] = std::move(value);
}
SURVIVOR_STANDIN void ItemAddBuff(eng::Value& item, const std::string& buffKey, double value) {
    eng::Value b = eng::Value::record();
    b["itemProp"] = buffKey;
    b["itemPropBaseValue"] = value;
    item["itemBuffs"].push(b);
    item["buffStr"] = item.get("buffStr").str() + buffKey + ": " + ValueText(value) + "#";
}
SURVIVOR_STANDIN void ItemSetLevels(eng::Value& item, double minLevel, double maxLevel, double boost) {
    item["itemMinLevel"] = minLevel;
    item["itemMaxLevel"] = maxLevel;
    item["itemLevelBoost"] = boost;
}
SURVIVOR_STANDIN eng::Value ItemSetIcon(eng::Value& item, const std::string& sprite, int frame, double scale) {
    item["itemIconSet"] = sprite;
    item["itemIcon"] = frame;
    item["itemIconScale"] = scale;
    return item;
}
SURVIVOR_STANDIN eng::Value ItemCreateUnlockCondition(const std::string& stat, double value, int source) {
    eng::Value c = eng::Value::record();
    c["stat"] = stat == "shares" ? std::string("coinsSpent") : stat;
    c["value"] = stat == "shares" ? value * 100 : value;
    c["source"] = source;
    return c;
}
SURVIVOR_STANDIN eng::Value ItemSetUnlockCondition(eng::Value& item, const eng::Value& condition, int lockStats) {
    if (ConfigExists() && config().rec) return false;
    item["itemUnlock"] = condition;
    item["lockStats"] = lockStats;
    item["itemLockable"] = true;
    item["itemLocked"] = true;
    return item;
}
SURVIVOR_STANDIN bool ItemEquip(Character& c, const eng::Value& item, bool preview, bool) {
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
SURVIVOR_STANDIN double UpgradeGetValue(std::string_view id, bool) {
    if (id == "evenMoreBullets") return 1;
    if (id == "critChance") return 5;
    if (id == "critDamage") return 100;
    return 0;
}
SURVIVOR_STANDIN double UpgradeApply(double v, std::string_view, double, bool) { return v; }

SURVIVOR_STANDIN void Achieve(const std::string&) {}
SURVIVOR_STANDIN void StatXpAdd(Player&, double) {}
SURVIVOR_STANDIN void DropOnDeath(Character&) {}

}  // namespace game

// Stand-ins for what the player entity asks, until the catalogue, crates,
// drops and upgrades land.
#include "characters/rig.h"
#include "core/game.h"
#include "engine/world.h"

namespace game {

// No saved items can be equipped yet: the hero wears the placeholder outfit.
SURVIVOR_STANDIN void ItemsUpdate(Player& p) {
    RigDressPlaceholderOutfit(p);
    if (p.is<PlayerFighter>()) static_cast<PlayerFighter&>(p).equipped = true;
}
// The upgrade table is empty: base values, and the gun time of a special gun.
SURVIVOR_STANDIN void UpgradesUpdate(Player& p, bool, double factor) {
    p.mSpeedMax = p.mSpeedMaxBase;
    p.pickupRange = p.pickupRangeBase;
    if (!p.is<PlayerFighter>()) return;
    auto& f = static_cast<PlayerFighter&>(p);
    f.sAttackRange = f.sAttackRangeBase;
    f.sWeaponTime = f.weaponId == "weaponPistol" ? 0 : int(600 * factor);
    if (f.weaponId == "weaponPistol") f.wpnTimeIndCount = 0;
}
SURVIVOR_STANDIN void UpgradeTriggersUpdate(Player&) {}
SURVIVOR_STANDIN double XpForLevel(int level) {
    if (!GameExists() || level < 0 || size_t(level) >= game().xpLevels.size()) return 0;
    return game().xpLevels[size_t(level)];
}
SURVIVOR_STANDIN void PlayerPickUps(Player&) {}
SURVIVOR_STANDIN void DropBox(const eng::Value&) {}
SURVIVOR_STANDIN bool PlayerNeedsHelp() {
    auto* p = eng::W().first<PlayerFighter>();
    return p && p->pistolShots > 10 && ConfigExists() && config().statsRun.get("enemiesKilled").num() < 50;
}
SURVIVOR_STANDIN void CratesSetPoint(bool, std::string_view) {}
SURVIVOR_STANDIN void RigUpdateOutfit(Character& c) {
    c.hasHat = c.hatSprite != -1;
    c.drawEars = c.earSprite != -1;
    c.drawGorpel = c.glassDepth != -2 && c.hatDepth != -3 && c.hatDepth != 2 && c.hatDepth != -5;
    c.drawEyes = c.eyeSprite != -1 && c.glassDepth != -1 && c.hatDepth != 2;
}

}  // namespace game
