// Locks, unlocks and ownership: a lock is a statistic that must reach a
// value; the sweep opens every met lock, the marks in Config.unlocks (saved
// as "unlocks") say what is owned for good, and the view's unlock banners
// announce the news one after another.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/random.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "view/view.h"

namespace game {

namespace {

// Marks are numbers by item id, and above 0 means unlocked. Without a Config they live in one
// static record that lasts as long as the process.
Value& Marks() {
    static Value bare = Value::record();
    return ConfigExists() ? config().unlocks : bare;
}

const char* const kVampireSet[] = {"itemVampTeeth", "vampDress", "vampHair"};
const char* const kSpaceSet[] = {"spaceHelmet", "spaceSuit"};
const char* const kWinterSet[] = {"santaCoat", "santaHat", "weaponSantaBag"};

}  // namespace

// "shares" is turned into coins spent at 100 per share: a value of 5 becomes "coinsSpent" with
// 500. Later code therefore needs no case for it.
Value ItemCreateUnlockCondition(const std::string& stat, double value, int source) {
    Value c = Value::record();
    const bool shares = stat == "shares";
    c["stat"] = shares ? std::string("coinsSpent") : stat;
    c["value"] = shares ? value * 100 : value;
    c["source"] = source;
    return c;
}

Value ItemSetUnlockCondition(Value& item, const Value& condition, int lockStats) {
    // With config().rec set the item is left as it was and the result is false instead of the
    // item.
    if (ConfigExists() && config().rec) return false;
    item[ItemKey::Unlock] = condition;
    // The checks below pick their store by this field of the item, not by the "source" inside the
    // condition.
    item["lockStats"] = lockStats;
    item[ItemKey::Lockable] = true;
    item[ItemKey::Locked] = true;
    return item;
}

// Every number besides 1 and 2 falls through to the all-time totals.
Value& StatMapBySrc(int source) {
    if (source == 1) return BestStats();
    if (source == 2) return RunStats();
    return TotalStats();
}

// True means still closed. With a value of 10, a count of 9 keeps the lock and exactly 10 opens
// it; a missing statistic counts as 0.
bool IsThisLockActive(const Value& lock, const Value& store) {
    if (!lock.isRecord()) return false;
    const Value& have = store.get(lock.get("stat").str());
    const double current = have.isNumeric() ? have.num() : 0;
    return current < lock.get("value").num();
}

bool ItemIsLocked(const Value& item) {
    if (!item.get(ItemKey::Lockable).truthy() || !item.get(ItemKey::Locked).truthy()) return false;
    const Value& lock = item.get(ItemKey::Unlock);
    if (!lock.isRecord()) return false;
    // Compares the live statistic too, so an item whose target is met stops being locked even
    // before the sweep clears its flag.
    return IsThisLockActive(lock, StatMapBySrc(item.get("lockStats").integer()));
}

void ItemUpdateUnlockStr(Value& item) {
    const Value& lock = item.get(ItemKey::Unlock);
    // Without a numeric target the item keeps the text it had.
    if (!lock.isRecord() || !lock.get("value").isNumber()) return;
    const int source = item.get("lockStats").integer();
    const std::string suffix = source == 1 || source == 2 ? " (IN ONE RUN)" : "";
    const std::string& stat = lock.get("stat").str();
    const Value& have = StatMapBySrc(source).get(stat);
    const double current = have.isNumeric() ? have.num() : 0;
    std::string label = Str(stat);
    // A statistic named after an enemy counts its kills, so the label says so.
    if (GameExists() && game().enemies.has(stat)) label += " KILLS";
    item[ItemKey::LockString] = label + ":\n" + StrArg::NumberText(current) + "/" +
                             StrArg::NumberText(lock.get("value").num()) + suffix;
}

std::string ItemGetLockString(const Value& item) { return item.get(ItemKey::LockString).strOr(""); }

// Not capped: 150 of 100 gives 150, while ItemsGetLocked stops at 100.
double ItemCountUnlockPercent(const Value& item) {
    const Value& lock = item.get(ItemKey::Unlock);
    if (!lock.isRecord()) return 0;
    const double need = lock.get("value").num();
    const Value& have = StatMapBySrc(item.get("lockStats").integer()).get(lock.get("stat").str());
    const double current = have.isNumeric() ? have.num() : 0;
    // A target of 0 or less counts as met, which also keeps the division below away from zero.
    if (need <= 0) return 100;
    return current / need * 100;
}

std::vector<LockedItem> ItemsGetLocked() {
    std::vector<LockedItem> out;
    if (!ConfigExists()) return out;
    for (const Value& r : config().items.arr()) {
        if (!r.get(ItemKey::Lockable).truthy() || !r.get(ItemKey::Locked).truthy()) continue;
        const Value& lock = r.get(ItemKey::Unlock);
        const double need = lock.get("value").num();
        const double have = StatTotal(lock.get("stat").str());
        out.push_back({r.get(ItemKey::Id).str(), need > 0 ? std::min(have / need * 100, 100.0) : 100});
    }
    return out;
}

// A mark that is not a finite number reads as 0, so a damaged entry counts as not unlocked and
// cannot upset the comparisons built on it.
double ItemUnlockMark(const std::string& id) {
    const Value& m = Marks().get(id);
    return m.isNumber() && std::isfinite(m.num()) ? m.num() : 0;
}

bool ItemIsUnlockedById(const std::string& id) { return ItemUnlockMark(id) > 0; }

// There are two ways to own an item: a mark above 0, or a price of exactly 0 with no active lock.
// An item without a numeric price is not taken as free.
bool ItemIsOwned(const Value& item) {
    if (!item.isRecord()) return false;
    if (ItemIsUnlockedById(item.get(ItemKey::Id).str())) return true;
    return item.get(ItemKey::Price).isNumber() && item.get(ItemKey::Price).num() == 0 && !ItemIsLocked(item);
}

void ItemMarkUnlock(const std::string& id, double mark) {
    Marks()[id] = mark;
    if (ConfigExists()) config().saveNeeded = true;
}

void ItemUnlock(const std::string& id, bool pop, bool markUnread) {
    Value item = ItemGetById(id);
    if (!item.isRecord()) return;
    item[ItemKey::Owned] = true;
    if (markUnread) ItemMarkUnreadUnlock(id);
    if (pop) PopUnlockItem(id);
    // Unlocking never takes a purchase back to a plain unlock.
    ItemMarkUnlock(id, std::max(1.0, ItemUnlockMark(id)));
}

// An unknown set name unlocks nothing. The winter set is the one opened without a popup.
void ItemUnlockSet(const std::string& set) {
    auto unlock = [](const auto& ids, bool pop) {
        for (const char* id : ids) ItemUnlock(id, pop);
    };
    if (set == "vampireSet") unlock(kVampireSet, true);
    else if (set == "spaceSet") unlock(kSpaceSet, true);
    else if (set == "winter") unlock(kWinterSet, false);
}

// Each locked item goes one of three ways: target not met, its progress text is refreshed; met and
// already marked, just the flags are set; met for the first time, it is unlocked and perhaps
// announced.
void ItemsCheckUnlocks() {
    if (!ConfigExists()) return;
    std::vector<std::string> fresh;
    for (Value& r : config().items.arr()) {
        if (!r.get(ItemKey::Lockable).truthy() || !r.get(ItemKey::Locked).truthy()) continue;
        const Value& lock = r.get(ItemKey::Unlock);
        if (!lock.isRecord()) continue;
        if (IsThisLockActive(lock, StatMapBySrc(r.get("lockStats").integer()))) {
            ItemUpdateUnlockStr(r);
            continue;
        }
        // Once cleared, later sweeps skip this item at the top of the loop until the flags are
        // rebuilt.
        r[ItemKey::Locked] = false;
        const std::string id = r.get(ItemKey::Id).str();
        // The lock flags are rebuilt at every start, so an item met in an
        // earlier session comes through here again: its mark (perhaps a
        // purchase) stays, and it is not announced a second time.
        if (ItemIsUnlockedById(id)) {
            r[ItemKey::Owned] = true;
            continue;
        }
        ItemUnlock(id);
        const std::string& stat = lock.get("stat").str();
        // Items tied to these two statistics are unlocked like the rest but left out of the banner
        // list.
        if (stat != "statXpLevel" && stat != "dailies") fresh.push_back(id);
    }
    // One banner per newly opened item, 90 frames apart.
    Value banners = Value::array();
    for (const std::string& id : fresh) banners.push(ItemGetById(id));
    PopUnlocks(banners);
    WidgetItemsUpdate();
}

// Picks at random among the items of the slot that are not owned, and returns an empty Value when
// none is left.
Value ItemFindReward(std::string_view slot) {
    std::vector<Value> open;
    for (Value& r : ItemArrayBySlot(slot))
        if (!ItemIsOwned(r)) open.push_back(r);
    if (open.empty()) return Value();
    // The bound passed is the last index, so three open items ask for integer(2). The empty case
    // has to return earlier, or the bound would be -1.
    return open[size_t(eng::GlobalRng().integer(int64_t(open.size()) - 1))];
}

std::vector<std::string> ItemBannersPending() {
    std::vector<std::string> ids;
    // A pointer, because a reference could not be bound inside the try block and used after it.
    eng::World* w = nullptr;
    try {
        w = &eng::W();
    } catch (const std::logic_error&) {
        return ids;  // a bare unit test without a world shows no banners
    }
    w->each<PopupUnlock>([&](PopupUnlock& b) {
        if (b.data.isRecord() && !b.hide) ids.push_back(b.data.get(ItemKey::Id).str());
    });
    return ids;
}

// The start-up sweep after the save is loaded; the counts then follow the loaded marks.
void UnlocksCheckAll() {
    // Runs first because it can add marks, which the count should include.
    ItemsCheckUnlocks();
    ItemInfoCountItems();
}

}  // namespace game
