// The item-info record (Config.itemInfo, saved as "items.json"): how many
// outfits and weapons exist and are owned, the unlocks not looked at yet, the
// catalogue ids the player has been shown and those new since, the granted
// achievements and the daily reward table.
#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/files.h"

namespace game {

namespace {

constexpr const char* kInfoFile = "items.json";
constexpr size_t kMaxIdLength = 128;

Value& Info() {
    static Value bare = ItemInfoCreate();
    return ConfigExists() ? config().itemInfo : bare;
}

const std::vector<std::string>& SlotNames() {
    static const std::vector<std::string> kSlots = {"slotHead",    "slotGlasses", "slotNeck",   "slotPants",
                                                    "slotWeapon",  "invSlotWeaponAlt", "invSlotNade", "invSkill1",
                                                    "invPassive1", "invPassive2", "invPassive3"};
    return ConfigExists() && !config().invSlots.empty() ? config().invSlots : kSlots;
}

// The five days of the daily chain: an item, coins, a set, coins, a set.
Value DailyRewardTable() {
    auto reward = [](int type, Value value) { return Value::record({{"type", type}, {"value", std::move(value)}}); };
    return Value::array({reward(2, "weaponSausage"), reward(1, 100), reward(3, "vampireSet"), reward(1, 100),
                         reward(3, "spaceSet")});
}

std::string SlotOf(const std::string& id) { return ItemGetById(id).get(ItemKey::Slot).str(); }

bool Contains(const Value& list, const std::string& id) {
    for (const Value& v : list.arr())
        if (v.isString() && v.str() == id) return true;
    return false;
}

void Bump(Value& record, const std::string& key, double by = 1) { record[key] = record.get(key).num() + by; }

// ---- Reading the file back ----

struct InfoReport {
    std::vector<std::string> problems;
    void add(std::string p) { problems.push_back(std::move(p)); }
};

// An array of ids: anything but a reasonable text is left out.
Value CleanIds(const Value& list, const std::string& field, InfoReport& report) {
    Value out = Value::array();
    for (const Value& v : list.arr()) {
        if (v.isString() && !v.str().empty() && v.str().size() <= kMaxIdLength) out.push(v);
        else report.add(field + " holds a " + v.typeName());
    }
    return out;
}

bool FiniteNumber(const Value& v) { return v.isNumber() && std::isfinite(v.num()); }

Value CleanGroups(const Value& groups, InfoReport& report) {
    Value out = Value::record({{"clothes", 0}, {"weapons", 0}});
    for (const auto& slot : SlotNames()) out[slot] = 0;
    for (const auto& [k, v] : groups.rec()) {
        if (FiniteNumber(v) && v.num() >= 0 && k.size() <= kMaxIdLength) out[k] = v.num();
        else report.add("unlockGroups." + k + " is " + v.typeName());
    }
    return out;
}

bool DailyRewardsSound(const Value& list) {
    if (!list.isArray()) return false;
    for (const Value& r : list.arr()) {
        if (!r.isRecord() || !FiniteNumber(r.get("type"))) return false;
        const Value& v = r.get("value");
        if (!FiniteNumber(v) && !(v.isString() && v.str().size() <= kMaxIdLength)) return false;
    }
    return true;
}

// The parsed record made sound field by field against a fresh one.
Value ValidateInfo(Value parsed, InfoReport& report) {
    const Value fresh = ItemInfoCreate();
    for (const auto& [k, v] : fresh.rec()) {
        const Value& had = parsed.get(k);
        if (!had.isUndefined() && !dumb_compare(had, v)) report.add(k + " is " + had.typeName());
    }
    parsed = StructValidate(parsed, fresh);
    for (const char* field : {"unlocks", "stash", "items", "unseen", "achieves"})
        parsed[field] = CleanIds(parsed.get(field), field, report);
    for (const char* count : {"outfitsUnlocked", "outfitsTotal", "weaponsUnlocked", "weaponsTotal"}) {
        if (!std::isfinite(parsed.get(count).num())) {
            report.add(std::string(count) + " is not finite");
            parsed[count] = 0;
        }
    }
    parsed["unlockGroups"] = CleanGroups(parsed.get("unlockGroups"), report);
    if (!DailyRewardsSound(parsed.get("dailyRewards"))) {
        report.add("dailyRewards is damaged");
        parsed["dailyRewards"] = DailyRewardTable();
    }
    return parsed;
}

}  // namespace

bool SlotIsWeapon(std::string_view slot) {
    return slot == "slotWeapon" || slot == "invSlotWeaponAlt" || slot == "invSlotNade";
}

bool SlotIsClothing(std::string_view slot) {
    return slot == "slotHead" || slot == "slotNeck" || slot == "slotGlasses" || slot == "slotPants";
}

Value ItemInfoCreate() {
    Value r = Value::record();
    r["unlocks"] = Value::array();
    r["stash"] = Value::array();
    r["items"] = Value::array();
    r["unseen"] = Value::array();
    r["achieves"] = Value::array();
    r["dailyRewards"] = DailyRewardTable();
    r["outfitsUnlocked"] = 0;
    r["outfitsTotal"] = 0;
    r["weaponsUnlocked"] = 0;
    r["weaponsTotal"] = 0;
    Value groups = Value::record({{"clothes", 0}, {"weapons", 0}});
    for (const auto& slot : SlotNames()) groups[slot] = 0;
    r["unlockGroups"] = groups;
    return r;
}

void ItemMarkUnreadUnlock(const std::string& id) {
    const std::string slot = SlotOf(id);
    if (slot.empty()) return;  // no such item
    Value& info = Info();
    if (!info.get("unlocks").isArray()) info["unlocks"] = Value::array();
    info["unlocks"].push(id);
    Value& groups = info["unlockGroups"];
    if (!groups.isRecord()) groups = Value::record();
    Bump(groups, slot);
    if (SlotIsWeapon(slot)) {
        Bump(groups, "weapons");
    } else if (SlotIsClothing(slot)) {
        Bump(groups, "clothes");
        Bump(info, "outfitsUnlocked");
    }
    ItemsSaveInfo();
}

void ItemInfoGroupsReset() {
    Value& groups = Info()["unlockGroups"];
    if (!groups.isRecord()) groups = Value::record();
    groups["clothes"] = 0;
    groups["weapons"] = 0;
    for (const auto& slot : SlotNames()) groups[slot] = 0;
}

void ItemInfoCountItems() {
    Value& info = Info();
    double outfits = 0, outfitsOwned = 0, weapons = 0, weaponsOwned = 0;
    if (ConfigExists()) {
        for (const Value& r : config().items.arr()) {
            if (r.get(ItemKey::Biome).str() == "none") continue;
            const std::string& slot = r.get(ItemKey::Slot).str();
            if (SlotIsClothing(slot)) {
                ++outfits;
                outfitsOwned += ItemIsOwned(r);
            } else if (SlotIsWeapon(slot)) {
                ++weapons;
                weaponsOwned += ItemIsOwned(r);
            }
        }
    }
    info["outfitsTotal"] = outfits;
    info["outfitsUnlocked"] = outfitsOwned;
    info["weaponsTotal"] = weapons;
    info["weaponsUnlocked"] = weaponsOwned;
}

void ItemInfoRecount() {
    ItemInfoGroupsReset();
    Value& info = Info();
    Value& groups = info["unlockGroups"];
    for (const Value& id : info.get("unlocks").arr()) {
        const std::string slot = SlotOf(id.str());
        if (slot.empty()) continue;
        Bump(groups, slot);
        if (SlotIsWeapon(slot)) Bump(groups, "weapons");
        else if (SlotIsClothing(slot)) Bump(groups, "clothes");
    }
}

void ItemsClearUnreadSlot(const std::string& slot) {
    Value& info = Info();
    info["unlockGroups"][slot] = 0;
    for (const char* field : {"unlocks", "unseen"}) {
        Value kept = Value::array();
        for (const Value& id : info.get(field).arr())
            if (SlotOf(id.str()) != slot) kept.push(id);
        info[field] = kept;
    }
    ItemInfoRecount();
    ItemsSaveInfo();
}

bool ItemWasRecentlyUnlocked(const std::string& id) { return Contains(Info().get("unlocks"), id); }

bool ItemIsUnseen(const std::string& id) { return Contains(Info().get("unseen"), id); }

int ItemGetUnseenCount(std::string_view filter) {
    int n = 0;
    for (const Value& id : Info().get("unseen").arr()) {
        const std::string slot = SlotOf(id.str());
        if (slot.empty()) continue;
        if (slot == filter || (filter == "allClothes" && SlotIsClothing(slot)) ||
            (filter == "allWeapons" && SlotIsWeapon(slot)))
            ++n;
    }
    return n;
}

int ItemsGetUnreadUnlockCount(std::string_view filter) {
    const Value& groups = Info().get("unlockGroups");
    if (filter == "allClothes") return groups.get("clothes").integer();
    if (filter == "allWeapons") return groups.get("weapons").integer();
    return groups.get(filter).integer();
}

bool ItemShowBubble(ItemBubble& cell, int colourSet, const Value& count, int mode) {
    const double n = count.isUndefined() ? 1 : count.num();
    if (n > 0) {
        cell.showBubble = true;
        cell.bubbleText = mode == 3 ? StrArg::NumberText(n) : "";
        if (colourSet == 1) {
            cell.bubbleColor = eng::RgbHex(0xFF9B00);
            cell.bubbleBorder = eng::RgbHex(0xD45500);
        } else if (colourSet == 0) {
            cell.bubbleColor = eng::RgbHex(0x88AA00);
            cell.bubbleBorder = eng::RgbHex(0x677821);
        }
        return true;
    }
    cell.showBubble = false;
    return false;
}

void ItemShowItemBubbles(ItemBubble& cell, const std::string& id) {
    if (ItemWasRecentlyUnlocked(id)) {
        ItemShowBubble(cell, 1, 1, 2);
        cell.bubbleText = "!";
        cell.bubbleStroke = eng::RgbHex(0xDE8787);
        cell.isFreshUnlock = true;
    } else if (ItemIsUnseen(id)) {
        ItemShowBubble(cell, 0, 1, 2);
        cell.bubbleText = "N";
        cell.bubbleStroke = eng::RgbHex(0x677821);
        cell.isUnseen = true;
    } else {
        cell.showBubble = false;
    }
}

void ItemsReadInfo() {
    if (!ConfigExists()) return;
    Value info = ItemInfoCreate();
    const PlayerFile file = PlayerFileLoad(kInfoFile, "ItemsReadInfo");
    if (file.state == PlayerFile::State::Read && !file.text.empty()) {
        Value parsed = JsonParseBounded(file.text);
        InfoReport report;
        if (!parsed.isRecord()) {
            Log("Error: failed to parse items.json");
            report.add(parsed.isUndefined() ? "the text does not parse" : std::string("the top is ") + parsed.typeName());
        } else {
            info = ValidateInfo(parsed, report);
        }
        if (!report.problems.empty()) PlayerFileDamaged(kInfoFile, report.problems, "ItemsReadInfo");
    }
    config().itemInfo = info;
    ItemsAcknowledge();
}

void ItemsAcknowledge() {
    if (!ConfigExists()) return;
    Value& info = Info();
    if (!info.get("items").isArray()) info["items"] = Value::array();
    if (!info.get("unseen").isArray()) info["unseen"] = Value::array();
    Value& known = info["items"];
    Value& unseen = info["unseen"];
    const bool learned = known.size() > 0;
    // A set of the known ids keeps the pass linear over a long catalogue.
    std::vector<std::string> have;
    for (const Value& v : known.arr()) have.push_back(v.str());
    std::sort(have.begin(), have.end());
    for (const Value& id : config().itemIds.arr()) {
        if (std::binary_search(have.begin(), have.end(), id.str())) continue;
        known.push(id);
        if (learned && !Contains(unseen, id.str())) unseen.push(id);
    }
    ItemsSaveInfo();
}

void ItemsSaveInfo() {
    if (!ConfigExists()) return;
    // A held file was refused and logged once by the write itself.
    if (!JsonSave(kInfoFile, config().itemInfo) && !FileHeld(kInfoFile))
        Log(std::string("ItemsSaveInfo: unable to write ") + kInfoFile);
}

}  // namespace game
