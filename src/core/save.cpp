#include "core/save.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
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

// What a refused value is, for the log: a number past the double range reads
// back as an infinity (see ParseSave) and is named so.
std::string Kind(const Value& v) {
    if (v.isNumber() && !std::isfinite(v.num())) return "out of range";
    return v.typeName();
}

bool ScalarSetting(const Value& v) {
    return v.isBool() || v.isNumber() || (v.isString() && v.str().size() <= kMaxTextSetting);
}

// A saved setting of the default's type; a level is clamped into 0..1.
bool TakeDefaulted(const CfgDefault& d, const Value& saved, Value& out) {
    const Value& def = d.value;
    if (def.isBool()) {
        if (saved.isBool()) out = saved;
        else if (saved.isNumber() && std::isfinite(saved.num())) out = saved.num() != 0;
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
        report.add("cfg is " + Kind(saved));
        return;
    }
    Value& cfg = config().cfg;
    for (const auto& d : CfgDefaults()) {
        const Value& v = saved.get(d.key);
        if (v.isUndefined() || v.isNull()) continue;
        Value taken;
        if (TakeDefaulted(d, v, taken)) cfg[d.key] = taken;
        else report.add(std::string("cfg.") + d.key + " is " + Kind(v));
    }
    for (const char* key : kCfgOptional) {
        const Value& v = saved.get(key);
        if (v.isUndefined() || v.isNull()) continue;
        if (ScalarSetting(v) && (!v.isNumber() || std::isfinite(v.num()))) cfg[key] = v;
        else report.add(std::string("cfg.") + key + " is " + Kind(v));
    }
}

// A store from key to number; other values are left out.
Value CleanNumbers(const Value& src, const std::string& where, LoadReport& report) {
    Value out = Value::record();
    for (const auto& [k, v] : src.rec()) {
        if (v.isNumber() && std::isfinite(v.num()) && k.size() <= kMaxIdLength) out[k] = v.num();
        else report.add(where + "." + k + " is " + Kind(v));
    }
    return out;
}

void LoadStats(const Value& data, LoadReport& report) {
    const Value& saved = data.get("stats");
    if (saved.isUndefined()) return;
    if (!saved.isRecord()) {
        report.add("stats is " + Kind(saved));
        return;
    }
    Value clean = Value::record();
    for (const char* part : {"total", "best"}) {
        const Value& store = saved.get(part);
        if (store.isUndefined()) continue;
        if (!store.isRecord()) {
            report.add(std::string("stats.") + part + " is " + Kind(store));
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
        report.add("inventories is " + Kind(saved));
    } else if (saved.isArray()) {
        const size_t n = std::min<size_t>(saved.size(), config().inventories.size());
        if (saved.size() > n) report.add("inventories holds " + std::to_string(saved.size()) + " entries");
        for (size_t i = 0; i < n; ++i) {
            const Value& entry = saved.at(i);
            Value inv = Value::record();
            if (!entry.isRecord()) {
                report.add("inventories[" + std::to_string(i) + "] is " + Kind(entry));
            } else {
                for (const auto& slot : config().invSlots) {
                    const Value& id = entry.get(slot);
                    if (id.isUndefined()) continue;
                    if (id.isString() && !id.str().empty() && id.str().size() <= kMaxIdLength) inv[slot] = id;
                    else report.add("inventories[" + std::to_string(i) + "]." + slot + " is " + Kind(id));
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
    else if (!saved.isUndefined()) report.add("unlocks is " + Kind(saved));
    config().unlocks = clean;
}

// Damaged saves are kept aside as FILE.YYYYMMDD-HHMMSS.NN.bad (the game's
// clock, NN the first free number), each launch under its own name; only
// this many stay.
constexpr size_t kKeptBadCopies = 5;
constexpr int kBadCopyTries = 99;

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The folder part of a storage name ("" at the top) and the rest.
std::pair<std::string, std::string> SplitName(const std::string& file) {
    size_t slash = file.rfind('/');
    if (slash == std::string::npos) return {"", file};
    return {file.substr(0, slash), file.substr(slash + 1)};
}

// Whether `name` (in the save's folder) is one of the save's bad copies:
// base + ".YYYYMMDD-HHMMSS.NN.bad".
bool IsBadCopy(const std::string& base, const std::string& name) {
    constexpr size_t kTail = std::string_view(".20260101-000000.01.bad").size();
    if (name.size() != base.size() + kTail || name.compare(0, base.size(), base) != 0) return false;
    std::string_view t = std::string_view(name).substr(base.size());
    return t[0] == '.' && AllDigits(t.substr(1, 8)) && t[9] == '-' && AllDigits(t.substr(10, 6)) && t[16] == '.' &&
           AllDigits(t.substr(17, 2)) && t.substr(19) == ".bad";
}

// The save's bad copies, oldest written first. The write time orders them even
// where the game's clock does not move (headless runs) or went back.
std::vector<std::string> BadCopies(const std::string& file) {
    auto [dir, base] = SplitName(file);
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> found;
    for (auto& n : eng::files::List(dir)) {
        if (!IsBadCopy(base, n)) continue;
        std::string name = dir.empty() ? n : dir + "/" + n;
        std::error_code ec;
        auto written = std::filesystem::last_write_time(eng::files::FullPath(name), ec);
        found.emplace_back(ec ? std::filesystem::file_time_type::min() : written, std::move(name));
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

std::string BadCopyStamp() {
    std::time_t t = std::time_t(unix_timestamp());
    std::tm tm{};
    char stamp[32] = "00000000-000000";
    if (gmtime_r(&t, &tm)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    return stamp;
}

// Copies the damaged save under a new name, then drops the oldest copies past
// the bound (never the one just made). The name kept, or "" when no copy
// could be made.
std::string KeepBadCopy(const std::string& file, std::string_view who) {
    const std::string stamp = BadCopyStamp();
    std::string kept;
    for (int n = 1; n <= kBadCopyTries && kept.empty(); ++n) {
        char seq[4];
        std::snprintf(seq, sizeof seq, "%02d", n);
        std::string name = file + "." + stamp + "." + seq + ".bad";
        if (eng::files::Probe(name) != eng::files::Presence::Missing) continue;  // taken, by anything
        if (!eng::files::Copy(file, name)) break;  // a full disk fails the next name too
        kept = name;
    }
    if (kept.empty()) return kept;
    std::vector<std::string> copies = BadCopies(file);
    size_t excess = copies.size() > kKeptBadCopies ? copies.size() - kKeptBadCopies : 0;
    for (const auto& old : copies) {
        if (excess == 0) break;
        if (old == kept) continue;
        if (eng::files::Remove(old)) Log(std::string(who) + ": removed the oldest damaged copy " + old);
        --excess;
    }
    return kept;
}

// The file on disk is not written over for the rest of the launch.
void HoldFile(const std::string& file, const std::string& why, std::string_view who) {
    Config& c = config();
    const bool save = file == c.dataFile;
    if (save) c.saveHeld = true;
    if (std::find(c.heldFiles.begin(), c.heldFiles.end(), file) == c.heldFiles.end()) c.heldFiles.push_back(file);
    Log(std::string(who) + ": " + why + "; it is not written over this launch" + (save ? " (saves stay pending)" : ""));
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

// A JSON number token as the grammar has it.
bool JsonNumberToken(std::string_view t) {
    size_t i = 0;
    auto digits = [&] {
        size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i > from;
    };
    if (i < t.size() && t[i] == '-') ++i;
    if (i < t.size() && t[i] == '0') ++i;
    else if (i >= t.size() || t[i] < '1' || t[i] > '9' || !digits()) return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

// Stand-ins for numbers past the double range: as JSON text, and parsed.
constexpr std::string_view kHugeMarkJson[2] = {"\"\\u0000huge+\"", "\"\\u0000huge-\""};
constexpr std::string_view kHugeMark[2] = {std::string_view("\0huge+", 6), std::string_view("\0huge-", 6)};

// A number past the double range is valid JSON that fails the whole parse.
// Copies `text` with each such value replaced by a stand-in text and gives
// how many were replaced. Object keys and broken tokens stay as they are, so
// text that is not JSON stays not JSON.
size_t MarkHugeNumbers(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    size_t marked = 0;
    bool inString = false, escaped = false, expectKey = false;
    std::vector<char> nest;
    for (size_t i = 0; i < text.size();) {
        const char ch = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (ch == '\\') escaped = true;
            else if (ch == '"') inString = false;
            out += ch;
            ++i;
            continue;
        }
        if (ch == '-' || (ch >= '0' && ch <= '9')) {
            size_t j = i;
            while (j < text.size() && std::string_view("0123456789+-.eE").find(text[j]) != std::string_view::npos) ++j;
            const std::string_view token = text.substr(i, j - i);
            if (!expectKey && JsonNumberToken(token) && std::isinf(std::strtod(std::string(token).c_str(), nullptr))) {
                out += kHugeMarkJson[token[0] == '-' ? 1 : 0];
                ++marked;
            } else {
                out += token;
            }
            i = j;
            continue;
        }
        switch (ch) {
            case '"': inString = true; break;
            case '{': nest.push_back('{'); expectKey = true; break;
            case '[': nest.push_back('['); expectKey = false; break;
            case '}':
            case ']':
                if (!nest.empty()) nest.pop_back();
                expectKey = false;
                break;
            case ',': expectKey = !nest.empty() && nest.back() == '{'; break;
            case ':': expectKey = false; break;
            default: break;
        }
        out += ch;
        ++i;
    }
    return marked;
}

// The stand-ins back as infinities, which every loader refuses for its key.
void UnmarkHugeNumbers(Value& v) {
    if (v.isString()) {
        if (v.str() == kHugeMark[0]) v = std::numeric_limits<double>::infinity();
        else if (v.str() == kHugeMark[1]) v = -std::numeric_limits<double>::infinity();
    } else if (v.isArray()) {
        for (Value& e : v.arr()) UnmarkHugeNumbers(e);
    } else if (v.isRecord()) {
        for (auto& [k, e] : v.rec()) UnmarkHugeNumbers(e);
    }
}

bool FileTooLarge(std::string_view path) {
    const std::string full = eng::files::FullPath(path);
    if (full.empty()) return true;
    std::error_code ec;
    auto size = std::filesystem::file_size(full, ec);
    return !ec && size > kMaxFileBytes;
}

// The save's text as a value (the number -1 when it does not parse). A number
// past the double range comes back as an infinity instead of failing the file.
Value ParseSave(std::string text) {
    // Read as StringFromFile reads: up to the first zero byte, but in browsers.
    if (!(ConfigExists() && config().browser)) {
        auto zero = text.find('\0');
        if (zero != std::string::npos) text.resize(zero);
    }
    Value data = JsonParseBounded(text);
    if (data.isUndefined()) data = -1;
    if (data != Value(-1)) return data;
    if (JsonDepth(text) > kMaxJsonDepth) return data;
    std::string marked;
    if (MarkHugeNumbers(text, marked) == 0) return data;
    Value rescued = JsonParseBounded(marked);
    if (rescued.isUndefined()) return data;
    UnmarkHugeNumbers(rescued);
    return rescued;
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
    Config& c = config();
    const std::string file = c.dataFile;
    c.saveHeld = c.saveHeldSaid = false;
    for (const auto& n : eng::files::RemoveStaleTemps())
        Log("DataLoad: removed " + n + ", left by a save that never finished");
    PlayerFile read = PlayerFileLoad(file, "DataLoad");
    if (read.state == PlayerFile::State::Held && read.unreadable)
        platform::AnalyticsAddErrorEvent(5, "unable to load the file\n" + file);
    if (read.state == PlayerFile::State::Read) {
        LoadReport report;
        Value data = ParseSave(std::move(read.text));
        if (!data.isRecord()) {
            report.add(data == Value(-1) ? "the text does not parse" : "the top is " + Kind(data));
        } else {
            LoadCfg(data, report);
            LoadStats(data, report);
            LoadInventories(data, report);
            LoadUnlocks(data, report);
        }
        if (!report.problems.empty()) PlayerFileDamaged(file, report.problems, "DataLoad");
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
    Config& c = config();
    if (c.saveHeld) {
        c.saveNeeded = true;  // pending: nothing replaces a file that was not loaded
        if (!c.saveHeldSaid) Log("DataSave: " + c.dataFile + " was not loaded and stays as it is; nothing saved");
        c.saveHeldSaid = true;
        return;
    }
    if (!JsonSave(c.dataFile, SaveDataRecord())) Log("DataSave: unable to write " + c.dataFile);
}

// --- Files ---

PlayerFile PlayerFileLoad(const std::string& file, std::string_view who) {
    PlayerFile out;
    if (!ConfigExists()) return out;
    Config& c = config();
    c.heldFiles.erase(std::remove(c.heldFiles.begin(), c.heldFiles.end(), file), c.heldFiles.end());
    c.heldSaid.erase(std::remove(c.heldSaid.begin(), c.heldSaid.end(), file), c.heldSaid.end());
    std::string why;
    switch (eng::files::Probe(file, &why)) {
        case eng::files::Presence::Missing: return out;
        case eng::files::Presence::Unreadable:
            // Not damaged, out of reach (permissions, a folder in its place):
            // nothing about it is known, so nothing may replace it.
            out.state = PlayerFile::State::Held;
            out.unreadable = true;
            HoldFile(file, file + " cannot be read (" + why + ")", who);
            return out;
        case eng::files::Presence::Readable: break;
    }
    if (FileTooLarge(file)) {
        out.state = PlayerFile::State::Held;
        HoldFile(file, file + " is larger than the " + std::to_string(kMaxFileBytes >> 20) + " MiB the game reads",
                 who);
        return out;
    }
    std::optional<std::string> text = eng::files::ReadText(file);
    if (!text) {
        out.state = PlayerFile::State::Held;
        out.unreadable = true;
        HoldFile(file, file + " cannot be read", who);
        return out;
    }
    out.state = PlayerFile::State::Read;
    out.text = std::move(*text);
    return out;
}

bool PlayerFileDamaged(const std::string& file, const std::vector<std::string>& problems, std::string_view who) {
    const std::string lead = std::string(who) + ": ";
    const std::string kept = ConfigExists() ? KeepBadCopy(file, who) : std::string();
    if (!kept.empty()) Log(lead + file + " is damaged; a copy is kept as " + kept);
    else if (ConfigExists()) HoldFile(file, file + " is damaged and no copy could be kept", who);
    size_t shown = 0;
    for (const auto& p : problems) {
        if (++shown > 10) {
            Log(lead + "... and " + std::to_string(problems.size() - 10) + " more");
            break;
        }
        Log(lead + p);
    }
    return !kept.empty();
}

bool FileHeld(std::string_view path) {
    if (!ConfigExists()) return false;
    const auto& held = config().heldFiles;
    return std::find(held.begin(), held.end(), path) != held.end();
}

bool FileWrite(std::string_view path, const Value& text) {
    if (path.empty()) return false;
    if (FileHeld(path)) {
        auto& said = config().heldSaid;
        if (std::find(said.begin(), said.end(), path) == said.end()) {
            said.emplace_back(path);
            Log("FileWrite: " + std::string(path) + " was not loaded and stays as it is; nothing written");
        }
        return false;
    }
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
