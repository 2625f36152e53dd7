// Features: named parts of the game a menu may show as locked (the spells and
// two level-select shortcuts). They carry the lock fields of items; the three
// rows have no lock, so every feature is open.
#include "core/core.h"
#include "economy/economy.h"
#include "view/view.h"

namespace game {

namespace {

Value& FeatureTable() {
    static Value table = Value::record();
    return table;
}

Value& FeatureList() {
    static Value bare = Value::array();
    return ConfigExists() ? config().features : bare;
}

}  // namespace

Value FeatureCreate(const std::string& id) {
    Value r = Value::record();
    r[ItemKey::Id] = id;
    r[ItemKey::Title] = Str(id);
    r[ItemKey::Lockable] = false;
    FeatureTable()[id] = r;
    FeatureList().push(r);
    return r;
}

void FeaturesInit() {
    FeatureTable() = Value::record();
    FeatureList() = Value::array();
    for (const char* id : {"featSpells", "shortcutDungeon", "shortcutSnow"}) FeatureCreate(id);
}

Value FeatureById(const std::string& id) { return FeatureTable().get(id); }

bool FeatureIsLocked(const std::string& id) {
    const Value& f = FeatureTable().get(id);
    return f.isRecord() && f.get(ItemKey::Lockable).truthy() && f.get(ItemKey::Locked).truthy();
}

void FeatureUnlock(const std::string&) {}

void FeatureCheckUnlocks() {
    std::string opened;
    for (Value& f : FeatureList().arr()) {
        if (!f.get(ItemKey::Lockable).truthy() || !f.get(ItemKey::Locked).truthy()) continue;
        const std::string id = f.get(ItemKey::Id).str();
        const Value& lock = f.get(ItemKey::Unlock);
        if (StatTotal(lock.get("stat").str()) < lock.get("value").num()) continue;
        f[ItemKey::Locked] = false;
        Log("UNLOCKS: " + id);
        FeatureUnlock(id);
        opened += "\n" + f.get(ItemKey::Title).str();
    }
    if (!opened.empty()) PopUnlock(Str("info_unlocked_features") + opened);
}

}  // namespace game
