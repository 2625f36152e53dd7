#include "core/log.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/config.h"
#include "engine/world.h"

namespace game {

namespace {
std::vector<std::string> g_lines;
bool g_echo = true;
constexpr size_t kMaxLines = 20000;  // a long session must not grow without bound
}  // namespace

void Log(std::string_view text, bool withFrames, const eng::Entity* self) {
    std::string line;
    if (withFrames) line += "(frame) -> ";
    if (self) {
        line += self->kindName();
        line += ": ";
    }
    line += text;
    if (g_echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (g_lines.size() >= kMaxLines) g_lines.erase(g_lines.begin(), g_lines.begin() + kMaxLines / 2);
    g_lines.push_back(std::move(line));
}

const std::vector<std::string>& LogLines() { return g_lines; }
void LogClear() { g_lines.clear(); }
void LogSetEcho(bool on) { g_echo = on; }

void DebugLog(std::string_view text) {
    if (!ConfigExists()) return;
    auto& d = config().debugs;
    if (d.empty()) d.emplace_back();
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
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [n, name] : rows) Log(std::to_string(n) + " " + name);
}

}  // namespace game
