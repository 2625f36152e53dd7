/*
 * Assembles log lines, echoes them to standard error and keeps them in one list shared by the
 * whole process. Log is the point where lines enter that list; trace, debug_log, InstancesPrint
 * and the map and list dumps format their text and pass it on to it. DebugLog and DebugPrint go
 * another way: they keep a note in Config, so without a Config there is nothing to keep or print.
 */
#include "core/log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>

#include "core/config.h"
#include "core/utils.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/world.h"

namespace game {

namespace {
std::vector<std::string> g_lines;
bool g_echo = true;
constexpr size_t kMaxLines = 20000;  // a long session must not grow without bound

// "void game::Foo::bar(int)" -> "Foo::bar"
std::string ShortFunctionName(const char* signature) {
    // The cut at "(" has to come first: parameter types may contain blanks, and the search for the
    // last blank would otherwise land among them instead of after the return type.
    std::string_view s(signature);
    size_t paren = s.find('(');
    if (paren != std::string_view::npos) s = s.substr(0, paren);
    size_t space = s.rfind(' ');
    if (space != std::string_view::npos) s = s.substr(space + 1);
    if (s.substr(0, 6) == "game::") s.remove_prefix(6);
    return std::string(s);
}
}  // namespace

// With both prefixes the line reads "Kind: Caller -> text". The default `where` is evaluated at
// the call site, so a wrapper that calls Log shows up under its own name.
void Log(std::string_view text, bool withFrames, const eng::Entity* self, std::source_location where) {
    std::string line;
    if (self) {
        line += self->kindName();
        line += ": ";
    }
    if (withFrames) {
        line += ShortFunctionName(where.function_name());
        line += " -> ";
    }
    line += text;
    if (g_echo) std::fprintf(stderr, "%s\n", line.c_str());
    // Dropping half at once keeps the shifting rare: at 20000 lines the oldest 10000 go, and the
    // next trim is 10000 calls away.
    if (g_lines.size() >= kMaxLines) g_lines.erase(g_lines.begin(), g_lines.begin() + kMaxLines / 2);
    g_lines.push_back(std::move(line));
}

// This is the live list, so iterators and element references may not survive the next Log or
// LogClear.
const std::vector<std::string>& LogLines() { return g_lines; }
void LogClear() { g_lines.clear(); }
void LogSetEcho(bool on) { g_echo = on; }

// With `blank` set, "a % b %" and values whose texts are 1, 2 and 3 give "a 1 b 2 3".
std::string TraceText(const eng::Value& value, std::span<const eng::Value> more, bool blank) {
    std::string text = ValueText(value);
    size_t from = 0;  // a "%" inside a filled-in value is not filled again
    for (const auto& v : more) {
        std::string part = ValueText(v);
        size_t at = text.find('%', from);
        if (at != std::string::npos) {
            text.replace(at, 1, part);
            from = at + part.size();
        } else {
            if (blank) text += ' ';
            text += part;
            from = text.size();
        }
    }
    return text;
}

void debug_log(std::string_view text, std::string_view file) {
    double now = eng::clock::UnixNow();
    std::time_t t = std::time_t(std::floor(now));
    std::tm local{};
    char when[32] = "";
    if (localtime_r(&t, &local)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    std::string line = "[survivor][" + std::string(when) + "]" + std::string(text) + "\n";
    // An unreadable or missing file counts as empty, and the whole text is rewritten for each
    // added line.
    std::string all = eng::files::ReadText(file).value_or("");
    eng::files::WriteText(file, all + line);
    Log("logging: " + line);
}

void DebugLog(std::string_view text) {
    if (!ConfigExists()) return;
    auto& d = config().debugs;
    if (d.empty()) d.emplace_back();
    // Slot 0 is overwritten, so the latest note replaces the one before it.
    d[0] = std::string(text);
}

std::string DebugPrint() {
    std::string out;
    if (!ConfigExists()) return out;
    for (auto& s : config().debugs) out += s + "\n";
    if (!out.empty()) std::fprintf(stderr, "%s", out.c_str());
    return out;
}

void InstancesPrint() {
    std::map<std::string, int> counts;
    for (eng::Entity* e : eng::W().all())
        if (e->alive() && e->active()) ++counts[e->kindName()];
    std::vector<std::pair<int, std::string>> rows;
    for (auto& [name, n] : counts) rows.emplace_back(n, name);
    // The map yields names in order and the sort is stable, so kinds with equal counts stay
    // alphabetical.
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [n, name] : rows) Log(std::to_string(n) + " " + name);
}

int LiveDebug() { return ConfigExists() ? config().live : 0; }

std::string buffer_visualize(std::span<const uint8_t> buffer) {
    std::string out = "Buffer <";
    // Room for two digits, a blank and the terminator; bytes 1 and 255 give "Buffer <01 ff >".
    char hex[4];
    for (uint8_t b : buffer) {
        std::snprintf(hex, sizeof hex, "%02x ", b);
        out += hex;
    }
    return out + ">";
}

void MapPrint(const eng::Value& map) {
    for (auto& [k, v] : map.rec()) Log(k + ": " + ValueText(v));
}

std::string MapString(const eng::Value& map) {
    std::string out;
    for (auto& [k, v] : map.rec()) out += k + " : " + ValueText(v) + "#";
    return out;
}

std::string MapDump(const eng::Value& map) {
    for (auto& [k, v] : map.rec()) Log(k + " : " + ValueText(v));
    return MapString(map);
}

void ListPrint(const eng::Value& list) {
    const auto& a = list.arr();
    for (size_t i = 0; i < a.size(); ++i) Log(std::to_string(i) + ": " + ValueText(a[i]));
}

}  // namespace game
