// Inventories and equipping. Each player has a saved inventory (slot → id, in
// Config.inventories, written as "inventories") and a live one on its entity
// (slot → a copy of the record, or a skill id). Equipping fills both and sets
// what the character shows and uses: the rig's outfit, the weapon's records,
// the grenade and the HUD's gun icon.
#include <algorithm>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "online/online.h"
#include "view/view.h"

namespace game {

namespace {

bool IsItemSlot(std::string_view slot) {
    for (const char* s : {"slotHead", "slotGlasses", "slotNeck", "slotPants", "slotWeapon", "invSlotWeaponAlt",
                          "invSlotNade"})
        if (slot == s) return true;
    return false;
}

bool IsSkillSlot(std::string_view slot) {
    return slot == "invSkill1" || slot == "invPassive1" || slot == "invPassive2" || slot == "invPassive3";
}

Player* AsPlayer(Character& c) { return c.isPlayer && c.is<Player>() ? static_cast<Player*>(&c) : nullptr; }
const Player* AsPlayer(const Character& c) {
    return c.isPlayer && c.is<Player>() ? static_cast<const Player*>(&c) : nullptr;
}

eng::SpriteId SpriteOf(const Value& item, const char* key = ItemKey::Sprite) {
    const Value& s = item.get(key);
    return s.isString() ? eng::SpriteFind(s.str()) : eng::SpriteId(-1);
}

double DepthOf(const Value& item) {
    const Value& d = item.get(ItemKey::Depth);
    return d.isNumber() ? d.num() : 0;
}

eng::SpriteId DefaultEar() { return RigSprites().ear; }

void ReleaseLiveSlot(Character& c, const std::string& slot) {
    if (Player* p = AsPlayer(c)) p->inventory.erase(slot);
}

// The character's look and hands for one slot.
void ApplySlot(Character& c, const std::string& slot, const Value& item) {
    if (slot == "slotHead") {
        const double depth = DepthOf(item);
        c.appearanceMut().earSprite = depth <= -2 ? eng::SpriteId(-1) : DefaultEar();
        c.partsMut().hatSprite = SpriteOf(item);
        c.partsMut().hatWiggle = ItemProp(item, 15);
        c.partsMut().hatAnim = item.get(ItemKey::Animation).num();
        c.partsMut().hatDepth = depth;
        c.partsMut().hatHasAnim = c.parts().hatAnim > 0;
        c.partsMut().hasHat = true;
    } else if (slot == "slotNeck") {
        c.partsMut().neckSprite = SpriteOf(item);
        c.partsMut().neckAnim = item.get(ItemKey::Animation).num();
        c.partsMut().neckDepth = DepthOf(item);
        c.partsMut().hasNeck = true;
    } else if (slot == "slotPants") {
        c.partsMut().pantsSprite = SpriteOf(item);
        c.partsMut().hasPants = true;
    } else if (slot == "slotGlasses") {
        c.partsMut().glassDepth = DepthOf(item);
        c.partsMut().glassSprite = SpriteOf(item);
        c.partsMut().hasGlasses = true;
    } else if (slot == "slotWeapon") {
        if (Weapon* w = eng::W().get<Weapon>(c.weapon)) {
            w->sprite = SpriteOf(item);
            w->imageIndex = item.get(ItemKey::Frame).num();
            w->lvl = item.get(ItemKey::Level).num();
            w->title = item.get(ItemKey::Title).str();
            w->data = item;
            WeaponSetup(*w);
        }
    } else if (slot == "invSlotWeaponAlt") {
        if (Player* p = AsPlayer(c)) {
            const std::string sheet = item.get(ItemKey::IconSet).str();
            p->wpnIconSprite = eng::SpriteFind(sheet);
            p->wpnIconIndex = item.get(ItemKey::Icon).num();
            p->wpnDamage = ItemProp(item, 0);
            if (CameraExists()) {
                GuiState& gui = camera().gui;
                gui.wpnIconSprite = p->wpnIconSprite;
                gui.wpnIconIndex = int(p->wpnIconIndex);
                gui.wpnDamage = p->wpnDamage;
            }
        }
        if (Weapon* w = eng::W().get<Weapon>(c.weapon)) {
            w->alt = item;
            WeaponSetup(*w);
        }
    } else if (slot == "invSlotNade") {
        c.kitMut().hasNades = true;
        c.kitMut().nadeId = item.get(ItemKey::Id).str();
        c.kitMut().nadeProjectile = item.get(ItemKey::WpnProjectile).strOr("projectileGrenade");
    }
}

// A saved id for a slot is kept only when it can go into that slot. A
// workshop outfit is not kept: its image may be gone by the next launch.
bool FitsSlot(const std::string& slot, const std::string& id) {
    if (id == "itemNone" || IsSkillSlot(slot)) return true;
    const Value item = ItemGetById(id);
    return item.isRecord() && item.get(ItemKey::Slot).str() == slot && !ItemIsOutfit(item);
}

}  // namespace

bool ItemEquip(Character& c, const Value& item, bool preview, bool save) {
    if (!item.isRecord() || !item.get(ItemKey::Slot).isString()) return false;
    const std::string slot = item.get(ItemKey::Slot).str();
    const std::string id = item.get(ItemKey::Id).str();
    // A record that names no slot of the inventory cannot be worn or saved.
    if (!IsItemSlot(slot) && !IsSkillSlot(slot)) return false;
    if (id == "itemNone") {
        InventoryUnequipSlot(c, slot);
        return false;
    }
    if (!IsItemSlot(slot)) return false;
    Player* p = AsPlayer(c);
    if (!preview && p) {
        p->inventory[slot] = item.clone();
        if (p->index == 0) RunStats()[slot] = id;
    }
    ApplySlot(c, slot, item);
    if (!preview && p && !IsOnlineGame()) {
        InvSaveItem(p->index, slot, id);
        if (save) InventorySave(p->index);
    }
    RigUpdateOutfit(c);
    return true;
}

void ItemEquipById(Character& c, const std::string& slot, const std::string& id) {
    if (!IsSkillSlot(slot)) return;
    Value skill = SkillById(id);
    if (skill.isRecord()) SkillEquip(c, slot, skill);
}

void RigUpdateOutfit(Character& c) {
    c.partsMut().hasHat = c.parts().hatSprite != -1;
    c.appearanceMut().drawEars = c.appearance().earSprite != -1;
    c.appearanceMut().drawGorpel = c.parts().glassDepth != -2 && c.parts().hatDepth != -3 &&
                                c.parts().hatDepth != 2 && c.parts().hatDepth != -5;
    c.appearanceMut().drawEyes =
        c.appearance().eyeSprite != -1 && c.parts().glassDepth != -1 && c.parts().hatDepth != 2;
}

void InventoryUnequipSlot(Character& c, const std::string& slot) {
    ReleaseLiveSlot(c, slot);
    Player* p = AsPlayer(c);
    if (p && p->index == 0) RunStats()[slot] = "itemNone";
    if (slot == "slotHead") {
        c.partsMut().hatSprite = -1;
        c.partsMut().hatDepth = 0;
        c.appearanceMut().earSprite = DefaultEar();
        c.partsMut().hasHat = false;
    } else if (slot == "slotNeck") {
        c.partsMut().neckSprite = -1;
        c.partsMut().neckDepth = 0;
        c.partsMut().hasNeck = false;
    } else if (slot == "slotPants") {
        c.partsMut().pantsSprite = -1;
        c.partsMut().hasPants = false;
    } else if (slot == "slotGlasses") {
        c.partsMut().glassDepth = 0;
        c.partsMut().glassSprite = -1;
        c.partsMut().hasGlasses = false;
    } else if (slot == "invSlotNade") {
        c.kitMut().hasNades = false;
        c.kitMut().nadeProjectile = "itemNone";
        c.kitMut().nadeId = "itemNone";
    }
    // Only a player's choice is saved: another character's index is not a player's.
    if (p) {
        InvSaveItem(p->index, slot, "itemNone");
        InventorySave(p->index);
    }
    RigUpdateOutfit(c);
}

void ItemEquipDummy(Character& c, Value item, double level) {
    if (!item.isRecord() || !item.get(ItemKey::Slot).isString()) return;
    const std::string slot = item.get(ItemKey::Slot).str();
    ReleaseLiveSlot(c, slot);
    if (level != -1) item[ItemKey::Level] = level;
    if (Player* p = AsPlayer(c)) p->inventory[slot] = item.clone();
    if (slot == "slotHead") {
        c.partsMut().hatSprite = SpriteOf(item);
        if (item.get(ItemKey::Depth).isNumber()) c.partsMut().hatDepth = item.get(ItemKey::Depth).num();
    } else if (slot == "slotNeck") {
        c.partsMut().neckSprite = SpriteOf(item);
    } else if (slot == "slotPants") {
        c.partsMut().pantsSprite = SpriteOf(item);
    } else if (slot == "slotGlasses") {
        c.partsMut().glassSprite = SpriteOf(item);
    } else if (slot == "slotWeapon") {
        if (Weapon* w = eng::W().get<Weapon>(c.weapon)) {
            w->sprite = SpriteOf(item);
            w->lvl = item.get(ItemKey::Level).num();
            w->title = item.get(ItemKey::Title).str();
        }
    }
}

void ItemClearSlot(Character& c, const std::string& slot) { ReleaseLiveSlot(c, slot); }

Value ItemInSlotForPlayer(const Character& c, const std::string& slot) {
    const Player* p = AsPlayer(c);
    if (!p) return Value();
    return p->inventory.get(slot);
}

Value ItemInSlot(const Character& c, const std::string& slot) {
    Value v = ItemInSlotForPlayer(c, slot);
    return v.isUndefined() ? Value("itemNone") : v;
}

bool ItemIsNoneInSlot(const Character& c, const std::string& slot) {
    const Value v = ItemInSlotForPlayer(c, slot);
    if (v.isUndefined()) return true;
    Log(v.isString() ? v.str() : v.get(ItemKey::Id).str());
    return v.isString() && v.str() == "itemNone";
}

std::string ItemIdInSlotOfChar(const Character& c, const std::string& slot) {
    const Value v = ItemInSlotForPlayer(c, slot);
    if (v.isString()) return v.str();
    if (v.isRecord()) return v.get(ItemKey::Id).str();
    return "itemNone";
}

double ItemLevelAtSlot(const Value& inventory, const std::string& slot) {
    const Value& v = inventory.get(slot);
    return v.isRecord() ? v.get(ItemKey::Level).num() : 0;
}

Value& InventoryForPlayerIndex(int index) {
    static Value none = Value::record();
    if (!ConfigExists() || index < 0 || size_t(index) >= config().inventories.size()) {
        none = Value::record();
        return none;
    }
    return config().inventories[size_t(index)];
}

void InventorySetForPlayerIndex(int index, const Value& record) {
    if (!ConfigExists() || index < 0 || size_t(index) >= config().inventories.size() || !record.isRecord()) return;
    config().inventories[size_t(index)] = record;
}

std::string InvItemId(int index, const std::string& slot) {
    if (!ConfigExists() || index < 0 || size_t(index) >= config().inventories.size() ||
        !config().inventories[size_t(index)].isRecord()) {
        Log("NO ITEM IN INVENTORY " + std::to_string(index) + " " + slot);
        return "itemNone";
    }
    const Value& v = config().inventories[size_t(index)].get(slot);
    return v.isString() ? v.str() : std::string("itemNone");
}

void InvSaveItem(int index, const std::string& slot, const std::string& id) {
    if (!ConfigExists() || index < 0 || size_t(index) >= config().inventories.size()) return;
    config().inventories[size_t(index)][slot] = id;
}

void InventorySave(int) {
    if (ConfigExists()) config().saveNeeded = true;
}

void InventoryLoad(const Value& saved) {
    if (!ConfigExists()) return;
    for (size_t i = 0; i < 2; ++i) {
        const Value& entry = saved.at(i);
        Value inv = Value::record();
        for (const auto& slot : config().invSlots) {
            const Value& v = entry.get(slot);
            std::string id = v.isString() ? v.str() : std::string("itemNone");
            if (!FitsSlot(slot, id)) {
                // Never put on as something else: an id from another catalogue or slot is dropped.
                Log("InventoryLoad: player " + std::to_string(i) + " " + slot + " holds the unknown item " + id +
                    "; dropped");
                id = "itemNone";
            }
            inv[slot] = id;
        }
        config().inventories[i] = inv;
    }
}

void ItemsUpdate(Player& p) {
    if (ConfigExists()) {
        for (const auto& slot : config().invSlots) {
            const std::string id = InvItemId(p.index, slot);
            const Value item = ItemGetById(id);
            if (item.isRecord()) {
                if (item.get(ItemKey::Slot).str() == slot) ItemEquip(p, item);
                else Log("ItemsUpdate: " + id + " does not go into " + slot);
            } else {
                ItemEquipById(p, slot, id);
            }
        }
    }
    if (p.is<PlayerFighter>()) static_cast<PlayerFighter&>(p).equipped = true;
}

std::string ModsGetItemForSlot(const std::string& slot) {
    const Value& v = Mod(slot);
    if (v.isUndefined() || (v.isNumber() && v.num() == -1) || !v.isString()) return "itemNone";
    return v.str();
}

void InventoryLoadForMod() {
    if (!ConfigExists()) return;
    for (const auto& slot : config().invSlots) RunStats()[slot] = ModsGetItemForSlot(slot);
}

Value InventoryLoadCosmetics(const Value&) {
    Log("DEPRCATED LOAD COSMETICS FROM INI");
    return Value::record();
}

void ChristmasEquip(Character& c) {
    if (!IsChristmas()) return;
    auto worn = [](const char* slot) {
        const Value& v = RunStats().get(slot);
        return v.isString() && !v.str().empty() ? v.str() : std::string("itemNone");
    };
    std::string head = worn("slotHead"), pants = worn("slotPants"), melee = worn("slotWeapon");
    if (head == "itemNone") head = "santaHat";
    if (pants == "itemNone") pants = "santaCoat";
    if (melee == "weaponBat") melee = "weaponSantaBag";
    ItemUnlockSet("winter");
    for (const std::string& id : {head, pants, melee}) ItemEquip(c, ItemGetById(id));
    CfgSet("CFG_CHRISTMAS_REWARD", true, true);
}

}  // namespace game
