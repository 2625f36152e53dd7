#include "core/save.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config.h"
#include "core/log.h"
#include "core/records.h"
#include "core/upcalls.h"
#include "engine/files.h"
#include "platform/analytics.h"

namespace game {

using eng::Value;

namespace {

// Settings that have a default, in the order DefaultsInit sets them.
struct CfgDefault {
    const char* key;
    Value value;
    bool unitRange;  // a level: kept within 0..1
};
const std::array<CfgDefault, 8>& CfgDefaults() {
    static const std::array<CfgDefault, 8> kDefaults{{
        {"cfgFirstRun", true, false},
        {"cfgGpsLogin", true, false},
        {"cfgLanguage", "en", false},
        {"cfgMusicLevel", 0.3, true},
        {"cfgSoundLevel", 0.6, true},
        {"cfgMusicPrevious", 0, true},
        {"cfgSoundPrevious", 0, true},
        {"cfgLastAdTime", 0, false},
    }};
    return kDefaults;
}

// Settings without a default that the screens write; they are taken back at
// the next start so a choice made there outlives the launch.
constexpr const char* kCfgOptional[] = {
    "cfgScreenShake", "cfgShowBlood",     "cfgPerformance",         "cfgFullscreen",  "cfgVsync",
    "cfgHighQuality", "cfgGooglePlay",    "cfgFirstReward",         "cfgLastXp",      "cfgWorkWeapon",
    "cfgWorkWiggle",  "CFG_GROUND_FILL",  "CFG_CAMERA_VERT_OFFSET", "CFG_PITCH_MODE", "CFG_RATE_CLICKED",
    "CFG_CHRISTMAS_REWARD", "CFG_SPECIAL_USED",
};

constexpr size_t kMaxTextSetting = 64;
constexpr size_t kMaxIdLength = 128;

// What a load found wrong; the file is kept aside when this is not empty.
struct LoadReport {
    std::vector<std::string> problems;
    void add(std::string p) { problems.push_back(std::move(p)); }
};

bool ScalarSetting(const Value& v) {
    return v.isBool() || v.isNumber() || (v.isString() && v.str().size() <= kMaxTextSetting);
}

// A saved setting of the default's type; a level is clamped into 0..1.
bool TakeDefaulted(const CfgDefault& d, const Value& saved, Value& out) {
    const Value& def = d.value;
    if (def.isBool()) {
        if (saved.isBool()) out = saved;
        else if (saved.isNumber()) out = saved.num() != 0;
        else return false;
        return true;
    }
    if (def.isNumber()) {
        if (!saved.isNumber() || !std::isfinite(saved.num())) return false;
        double n = saved.num();
        if (d.unitRange) n = std::clamp(n, 0.0, 1.0);
        out = n;
        return true;
    }
    if (def.isString()) {
        if (!saved.isString() || saved.str().empty() || saved.str().size() > kMaxTextSetting) return false;
        out = saved;
        return true;
    }
    return false;
}

void LoadCfg(const Value& data, LoadReport& report) {
    const Value& saved = data.get("cfg");
    if (saved.isUndefined()) return;
    if (!saved.isRecord()) {
        report.add("cfg is " + std::string(saved.typeName()));
        return;
    }
    Value& cfg = config().cfg;
    for (const auto& d : CfgDefaults()) {
        const Value& v = saved.get(d.key);
        if (v.isUndefined() || v.isNull()) continue;
        Value taken;
        if (TakeDefaulted(d, v, taken)) cfg[d.key] = taken;
        else report.add(std::string("cfg.") + d.key + " is " + v.typeName());
    }
    for (const char* key : kCfgOptional) {
        const Value& v = saved.get(key);
        if (v.isUndefined() || v.isNull()) continue;
        if (ScalarSetting(v) && (!v.isNumber() || std::isfinite(v.num()))) cfg[key] = v;
        else report.add(std::string("cfg.") + key + " is " + v.typeName());
    }
}

// A store from key to number; other values are left out.
Value CleanNumbers(const Value& src, const std::string& where, LoadReport& report) {
    Value out = Value::record();
    for (const auto& [k, v] : src.rec()) {
        if (v.isNumber() && std::isfinite(v.num()) && k.size() <= kMaxIdLength) out[k] = v.num();
        else report.add(where + "." + k + " is " + v.typeName());
    }
    return out;
}

void LoadStats(const Value& data, LoadReport& report) {
    const Value& saved = data.get("stats");
    if (saved.isUndefined()) return;
    if (!saved.isRecord()) {
        report.add("stats is " + std::string(saved.typeName()));
        return;
    }
    Value clean = Value::record();
    for (const char* part : {"total", "best"}) {
        const Value& store = saved.get(part);
        if (store.isUndefined()) continue;
        if (!store.isRecord()) {
            report.add(std::string("stats.") + part + " is " + store.typeName());
            continue;
        }
        clean[part] = CleanNumbers(store, std::string("stats.") + part, report);
    }
    Up().statsLoad(clean);
}

void LoadInventories(const Value& data, LoadReport& report) {
    const Value& saved = data.get("inventories");
    Value clean = Value::array();
    if (!saved.isUndefined() && !saved.isArray()) {
        report.add("inventories is " + std::string(saved.typeName()));
    } else if (saved.isArray()) {
        const size_t n = std::min<size_t>(saved.size(), config().inventories.size());
        if (saved.size() > n) report.add("inventories holds " + std::to_string(saved.size()) + " entries");
        for (size_t i = 0; i < n; ++i) {
            const Value& entry = saved.at(i);
            Value inv = Value::record();
            if (!entry.isRecord()) {
                report.add("inventories[" + std::to_string(i) + "] is " + entry.typeName());
            } else {
                for (const auto& slot : config().invSlots) {
                    const Value& id = entry.get(slot);
                    if (id.isUndefined()) continue;
                    if (id.isString() && !id.str().empty() && id.str().size() <= kMaxIdLength) inv[slot] = id;
                    else report.add("inventories[" + std::to_string(i) + "]." + slot + " is " + id.typeName());
                }
            }
            clean.push(inv);
        }
    }
    Up().inventoryLoad(clean);
}

void LoadUnlocks(const Value& data, LoadReport& report) {
    const Value& saved = data.get("unlocks");
    Value clean = Value::record();
    if (saved.isRecord()) clean = CleanNumbers(saved, "unlocks", report);
    else if (!saved.isUndefined()) report.add("unlocks is " + std::string(saved.typeName()));
    config().unlocks = clean;
}

// Keeps the damaged save beside the original so the next save cannot lose it.
void KeepBadCopy(const std::string& file, const LoadReport& report) {
    FileKeepBadCopy(file, report.problems, "DataLoad");
}

// Deepest bracket nesting outside strings; the JSON conversion recurses, so
// hostile nesting is refused before parsing.
int JsonDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (ch == '\\') escaped = true;
            else if (ch == '"') inString = false;
            continue;
        }
        if (ch == '"') inString = true;
        else if (ch == '[' || ch == '{') deepest = std::max(deepest, ++depth);
        else if (ch == ']' || ch == '}') --depth;
    }
    return deepest;
}

bool FileTooLarge(std::string_view path) {
    const std::string full = eng::files::FullPath(path);
    if (full.empty()) return true;
    std::error_code ec;
    auto size = std::filesystem::file_size(full, ec);
    return !ec && size > kMaxFileBytes;
}

}  // namespace

// --- Settings ---

const Value& Cfg(std::string_view key) {
    static const Value kNone;
    return ConfigExists() ? config().cfg.get(key) : kNone;
}

const Value& Cfg(std::string_view key, const Value& value) {
    if (!value.isUndefined()) CfgSet(key, value, false);
    return Cfg(key);
}

void CfgSet(std::string_view key, Value value, bool save) {
    if (!ConfigExists()) return;
    config().cfg[key] = std::move(value);
    if (save) CfgSave();
}

void CfgSave() {
    if (ConfigExists()) config().saveNeeded = true;
}

void IniSaveSettings() { CfgSave(); }

void SettingsUpdate() {
    if (!ConfigExists()) return;
    Up().particlesBloodStyle(Cfg("cfgShowBlood").truthy());
    config().performance = Cfg("cfgPerformance").truthy();
    // A saved language the game does not know must not leave it without texts.
    if (!Up().translationLoad(Cfg("cfgLanguage").strOr("en")) && ConfigExists() && config().strings.empty())
        Up().translationLoad("en");
}

// --- Save data ---

void DefaultsInit() {
    for (const auto& d : CfgDefaults()) CfgSet(d.key, d.value, false);
    Up().enemiesInit();
}

void DataLoad() {
    if (!ConfigExists()) return;
    const std::string file = config().dataFile;
    LoadReport report;
    if (eng::files::Exists(file)) {
        Value data = JsonLoad(file);
        if (!data.isRecord()) {
            report.add(data == Value(-1) ? "the text does not parse" : std::string("the top is ") + data.typeName());
        } else {
            LoadCfg(data, report);
            LoadStats(data, report);
            LoadInventories(data, report);
            LoadUnlocks(data, report);
        }
        if (!report.problems.empty()) KeepBadCopy(file, report);
    }
    SettingsUpdate();
    Up().unlocksCheckAll();
    // After the language is applied: a mission made now takes its titles from it.
    Up().missionsLoad();
}

Value SaveDataRecord() {
    auto& c = config();
    Value inventories = Value::array();
    for (const auto& inv : c.inventories) inventories.push(inv);
    return Value::record({
        {"time", unix_timestamp()},
        {"version", c.dataVersion},
        {"cfg", c.cfg},
        {"inventories", inventories},
        {"stats", Value::record({{"best", c.statsBest}, {"total", c.statsTotal}})},
        {"unlocks", c.unlocks},
    });
}

void DataSave() {
    if (!ConfigExists()) return;
    if (!JsonSave(config().dataFile, SaveDataRecord())) Log("DataSave: unable to write " + config().dataFile);
}

// --- Files ---

void FileKeepBadCopy(const std::string& file, const std::vector<std::string>& problems, std::string_view who) {
    const std::string bad = file + ".bad";
    const std::string lead = std::string(who) + ": ";
    bool kept = eng::files::Copy(file, bad);
    if (!kept) {
        if (auto text = eng::files::ReadText(file)) kept = eng::files::WriteText(bad, *text);
    }
    Log(lead + file + " is damaged; " + (kept ? "a copy is kept as " + bad : "no copy could be kept"));
    size_t shown = 0;
    for (const auto& p : problems) {
        if (++shown > 10) {
            Log(lead + "... and " + std::to_string(problems.size() - 10) + " more");
            break;
        }
        Log(lead + p);
    }
}

bool FileWrite(std::string_view path, const Value& text) {
    if (path.empty()) return false;
    if (!text.isString()) {
        Log("FileWrite: unsupported data");
        return false;
    }
    if (!eng::files::WriteText(path, text.str())) {
        Log("FileWrite: unable to write " + std::string(path));
        return false;
    }
    return true;
}

std::string FileRead(std::string_view path) {
    if (path.empty() || FileTooLarge(path)) return "";
    auto text = eng::files::ReadText(path);
    return text ? std::move(*text) : std::string();
}

std::string FileReadBuffer(std::string_view path) {
    if (path.empty() || FileTooLarge(path)) return "";
    std::optional<std::string> bytes = eng::files::ReadText(path);
    if (!bytes) {
        // A file that is there but cannot be loaded is worth hearing about; a
        // missing one is not an error.
        if (eng::files::Exists(path))
            platform::AnalyticsAddErrorEvent(5, "unable to load the file\n" + std::string(path));
        return FileRead(path);
    }
    std::string text = std::move(*bytes);
    auto zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

std::string StringFromFile(std::string_view path) {
    return ConfigExists() && config().browser ? FileRead(path) : FileReadBuffer(path);
}

Value JsonLoad(std::string_view path) {
    if (path.empty() || !eng::files::Exists(path)) return -1;
    if (FileTooLarge(path)) {
        Log("JsonLoad: " + std::string(path) + " is too large");
        return -1;
    }
    Value v = JsonParseBounded(StringFromFile(path));
    if (v.isUndefined()) return -1;
    return v;
}

Value JsonParseBounded(std::string_view text) {
    if (text.size() > kMaxFileBytes) return Value();
    if (JsonDepth(text) > kMaxJsonDepth) {
        Log("JSON nested too deeply");
        return Value();
    }
    return Value::parse(text);
}

bool JsonSave(std::string_view path, const Value& value) {
    // Invalid UTF-8 in a string must not stop the save.
    std::string text = value.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return FileWrite(path, text);
}

bool file_ensure(std::string_view path, std::optional<std::string_view> text) {
    if (path.empty() || eng::files::Exists(path)) return false;
    return eng::files::WriteText(path, text ? *text : std::string_view());
}

}  // namespace game
