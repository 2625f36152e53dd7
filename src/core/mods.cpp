/*
 * Builds the keyed parameter map of a run in layers: the defaults, then a mode's overrides, then,
 * for the custom mode, values accepted from its saved file. Code that needs a parameter of the
 * current run reads it through Mod from the map held by Game. Saving and loading both get their
 * file name from ModFileName, whose empty result stops them before they touch storage. Loading
 * accepts only keys the map already holds, so the defaults plus the mode's row also decide what a
 * file may set.
 */
#include "core/mods.h"

#include "core/config.h"
#include "core/game.h"
#include "core/log.h"
#include "core/save.h"
#include "core/strings.h"

namespace game {

using eng::Value;

namespace {
// The save-file name of a mode; nothing in the arena game reads it.
std::string ModeSaveFile(const std::string& id) { return "save_" + id + ".json"; }

// Bounds on what a mods file can bring into a run: bytes per text and elements per list, both
// inclusive, so a text of 256 bytes passes and one of 257 is refused.
constexpr size_t kMaxModText = 256;
constexpr size_t kMaxModList = 256;

bool ModScalar(const Value& v) {
    return v.isBool() || v.isNumber() || (v.isString() && v.str().size() <= kMaxModText);
}

// Elements must be scalars, so a list inside a list is refused; an empty list passes.
bool ModList(const Value& v) {
    if (!v.isArray() || v.size() > kMaxModList) return false;
    for (const auto& e : v.arr())
        if (!ModScalar(e)) return false;
    return true;
}

// Keys whose value is a list or -1 for none.
bool ListKey(std::string_view key) { return key == "mEnemySet" || key == "mBiomeList" || key == "mSpawnPool"; }

// Whether a value read from a mods file may replace the map's value.
bool ModValueFits(std::string_view key, const Value& current, const Value& v) {
    if (key == "mId") return v.isString() && ModIdValid(v.str());
    // Judged before the scalar and kind checks below, because the default of these keys is the
    // number -1 and a comparison of kinds would refuse a saved list.
    if (ListKey(key)) return ModList(v) || v.isNumber();
    if (!ModScalar(v)) return false;
    // The value is false for a mode without a save file and a name for one with it, so its kind
    // may change.
    if (key == "mSaveFile") return v.isString() || v.isBool();
    // mSpellsEnabled shows why: it is 1 in the defaults and true in the co-op row.
    if (current.isNumeric() && v.isNumeric()) return true;  // a flag may be stored as 0/1
    return current.type() == v.type();
}
}  // namespace

// Accepts 1 to 64 ASCII characters. Dots and slashes fail, so an id can neither lead to another
// folder nor bring its own extension; the explicit ranges keep the answer independent of the
// locale.
bool ModIdValid(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char ch : id) {
        bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        if (!ok) return false;
    }
    return true;
}

std::string ModFileName(std::string_view id) {
    // "zun_custom" gives "mods_zun_custom.ini", while "a/b" gives an empty name.
    if (!ModIdValid(id)) return "";
    return "mods_" + std::string(id) + ".ini";
}

Value GameModsDefault() {
    // A new record on every call, so a caller may change its map without altering the defaults.
    Value m = Value::record();
    // Works before Config exists too; the biome is then "forest".
    bool halloween = ConfigExists() && config().event == "halloween";
    m["mId"] = "default";
    m["mTitle"] = "Default";
    m["mGameMode"] = "modeGeneral";
    m["mRoom"] = "RoomGame";
    m["mController"] = -4;
    m["mStartLevel"] = 0;
    m["mOnline"] = false;
    m["mPlayerMaxHp"] = 100;
    m["mAmmoMax"] = 100;
    m["mReviveEnabled"] = false;
    m["mInvOverride"] = false;
    m["mBiome"] = halloween ? "dungeon" : "forest";
    m["mAutosave"] = true;
    m["mSaveFile"] = false;
    m["mSpawnStart"] = true;
    m["mLoadStats"] = true;
    m["mMissions"] = false;
    m["mPlayerCount"] = 1;
    m["slotWeapon"] = -1;
    m["invSlotWeaponAlt"] = -1;
    m["invSlotNade"] = -1;
    m["invSkill1"] = -1;
    m["mPlayerInvulnerable"] = false;
    m["mPlayerMaxAmmo"] = 100;
    m["mPlayerDmgMod"] = 1;
    m["mPlayerSpeedMax"] = 5.5;
    m["mNpcHealer"] = false;
    m["mNpcTransfer"] = false;
    m["mTutorialControls"] = false;
    m["mEnemyDmgMod"] = 1;
    m["mLoopLevel"] = false;
    m["mEnemySet"] = -1;
    m["mSpawnSetup"] = "spawnDefault";
    m["mBiomeList"] = -1;
    m["mBiomeSelect"] = 2;
    m["mDifficultyIncrease"] = 3;
    m["mDifficultyLevels"] = 3;
    m["mWavesInLevel"] = 2;
    m["mSpawnPool"] = -1;
    m["mSpawnCheckFreq"] = 60;
    m["mSpawnValueBase"] = 3;
    m["mSpawnValuePerStage"] = 0.4;
    m["mSpawnCountBase"] = 2;
    m["mSpawnCountPerStage"] = 1.5;
    m["mSpawnCountUnlimited"] = false;
    // ModStatName treats this text as "no key". The test, tutorial, co-op and custom rows leave it
    // in place, so no statistic name is formed for them.
    m["mKey"] = "DEFAULT";
    m["mSpellsEnabled"] = 1;
    m["mRangedSlowmo"] = true;
    return m;
}

Value GameModsForMode(const std::string& id) {
    // Each row writes over a fresh default map, and what it does not mention stays: survival
    // raises mSpawnCountBase to 3, while sudden death keeps the default 2.
    Value m = GameModsDefault();
    Log("GameMods: " + id);
    if (id == "zun_test_mode") {
        m["mId"] = id;
        m["mTitle"] = _s("mode_test");
        m["mSaveFile"] = false;
        m["mGameMode"] = "modeGeneral";
        m["mBiome"] = "dungeon";
    } else if (id == "zun_survival") {
        m["mMissions"] = true;
        m["mId"] = id;
        m["mTitle"] = _s("mode_survival");
        m["mSaveFile"] = ModeSaveFile(id);
        m["mGameMode"] = "modeZombieSurvival";
        m["mNpcHealer"] = true;
        m["mNpcTransfer"] = true;
        m["mTutorialControls"] = true;
        m["mReviveEnabled"] = true;
        m["mKey"] = _s("mode_survival");
        m["mBiome"] = "forest";
        m["mSpawnCountBase"] = 3;
    } else if (id == "zun_tutorial") {
        m["mId"] = id;
        m["mTitle"] = _s("mode_tutorial");
        m["mSaveFile"] = false;
        m["mGameMode"] = "modeGeneral";
    } else if (id == "zun_survival_1hp") {
        m["mId"] = id;
        m["mTitle"] = _s("mode_sudden_death");
        m["mSaveFile"] = ModeSaveFile(id);
        m["mGameMode"] = "modeZombieSurvival";
        m["mPlayerMaxHp"] = 1;
        m["mKey"] = _s("mode_sudden_death");
    } else if (id == "zun_survival_coop") {
        m["mId"] = id;
        m["mTitle"] = _s("mode_coop");
        m["mSaveFile"] = ModeSaveFile(id);
        m["mGameMode"] = "modeZombieSurvival";
        m["mPlayerCount"] = 2;
        m["mEnemyDmgMod"] = 1.5;
        m["mSpellsEnabled"] = true;
        m["mRangedSlowmo"] = false;
        m["mSpawnValuePerStage"] = 15;
        m["mSpawnValueBase"] = 5;
        m["mSpawnCountBase"] = 4;
    } else if (id == "zun_custom") {
        m["mId"] = id;
        m["mTitle"] = _s("mode_custom");
        m["mGameMode"] = "modeGeneral";
        m["mSaveFile"] = false;
        m["mAutosave"] = false;
        m["mLoadStats"] = false;
        // The defaults have no such key, so of the maps built here only the custom mode's can take
        // it from a file.
        m["mMaxLevels"] = 1;
        m["mLoopLevel"] = true;
        m["mSpawnCountBase"] = 1;
    } else {
        // The map keeps mId "default", so saving it would write mods_default.ini and not a file
        // named after the unknown id.
        Log("Unable to find a mode: " + id);
    }
    return m;
}

void GameModsReset() {
    if (!GameExists()) return;
    Value& mods = game().mods;
    // With no record yet there is no shared map to preserve, so a plain assignment will do.
    if (!mods.isRecord()) {
        mods = GameModsDefault();
        return;
    }
    // Refilled in place: holders of the same map see the reset.
    mods.rec().clear();
    const Value defaults = GameModsDefault();
    for (const auto& [k, v] : defaults.rec()) mods[k] = v;
}

const Value& Mod(std::string_view key) {
    // Static, so that the returned reference stays valid after the call when there is no Game.
    static const Value kNone;
    if (!GameExists()) return kNone;
    return game().mods.get(key);
}

const Value& Mod(const Value& map, std::string_view key) { return map.get(key); }

bool ModIs(std::string_view modeId) {
    const Value& id = Mod("mId");
    // Without a Game the id is undefined and the answer is false.
    return id.isString() && id.str() == modeId;
}

void ModSet(Value& map, std::string_view key, Value value, bool save) {
    map[key] = std::move(value);
    // The whole map is written, not just this key; a refused mode id leaves the change in memory
    // only.
    if (save) GameModSave(map);
}

Value ModStatName(const Value& stat) {
    const Value& key = Mod("mKey");
    // Also covers a missing Game or key, where Mod gives undefined. The result is then a boolean
    // instead of text, so callers have to check its kind.
    if (!key.isString() || key.str() == "DEFAULT") {
        Log("Mod key missing for stats");
        return false;
    }
    return "BEST_" + key.str() + "_" + stat.get("external").str();
}

void GameModSave(const Value& map) {
    const std::string file = ModFileName(map.get("mId").str());
    if (file.empty()) {
        Log("GameModSave: refused mode id " + map.get("mId").dump());
        return;
    }
    JsonSave(file, map);
}

Value GameModLoad(Value map) {
    Log("GameModLoad");
    const std::string file = ModFileName(map.get("mId").str());
    if (file.empty()) {
        Log("GameModLoad: refused mode id " + map.get("mId").dump());
        return map;
    }
    file_ensure(file);
    std::string text = FileRead(file);
    // Only the first line is parsed; anything after the first line break is ignored.
    if (auto nl = text.find('\n'); nl != std::string::npos) text.resize(nl);
    Value saved = JsonParseBounded(text);
    if (!saved.isRecord()) {
        // Empty text just means nothing has been stored, so it is not worth a log line.
        if (!text.empty()) Log("GameModLoad: " + file + " does not hold a map");
        return map;
    }
    for (auto& [key, v] : saved.rec()) {
        // The file belongs to the map's mode; it never renames it.
        if (key == "mId" || !map.has(key)) continue;
        // Values are judged one by one, so a refused entry does not cost the others: a text for
        // mPlayerMaxHp is dropped while a text for mBiome in the same file is taken.
        if (ModValueFits(key, map.get(key), v)) map[key] = v;
        else Log("GameModLoad: refused " + key + " (" + v.typeName() + ")");
    }
    return map;
}

Value GameModsCustom() {
    Value map = GameModLoad(GameModsForMode("zun_custom"));
    // Has to follow the load: the default is -1, and a file may hold a number here as well.
    // Callers of this function can therefore count on an array.
    if (!map.get("mEnemySet").isArray()) map["mEnemySet"] = Value::array();
    return map;
}

}  // namespace game
