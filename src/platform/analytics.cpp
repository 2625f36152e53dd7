#include "platform/analytics.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/files.h"

namespace platform {

namespace {
std::string g_build;
bool g_initialized = false;
std::vector<AnalyticsEvent> g_events;
constexpr size_t kMemoryMax = 256;            // events kept for inspection
constexpr size_t kFileMax = 256 * 1024;       // the local file never grows past this

bool IsLowerHex(std::string_view s, size_t len) {
    if (s.size() != len) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Cut at a byte limit without splitting a UTF-8 sequence.
std::string Cut(std::string_view s, size_t max) {
    if (s.size() <= max) return std::string(s);
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n));
}

void AppendToFile(const AnalyticsEvent& e) {
    nlohmann::json j = {{"time", eng::clock::UnixNow()},
                        {"category", e.category},
                        {"severity", e.severity},
                        {"build", e.build},
                        {"message", e.message}};
    std::string line = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string text = eng::files::ReadText(kAnalyticsFile).value_or("");
    if (text.size() + line.size() > kFileMax) {
        // Drop the oldest lines so the newest half stays.
        size_t cut = text.size() > kFileMax / 2 ? text.size() - kFileMax / 2 : 0;
        size_t nl = text.find('\n', cut);
        text = nl == std::string::npos ? std::string() : text.substr(nl + 1);
    }
    text += line;
    eng::files::WriteText(kAnalyticsFile, text);
}
}  // namespace

void AnalyticsConfigureBuild(std::string_view build) { g_build = Cut(build, 128); }
const std::string& AnalyticsBuild() { return g_build; }

bool AnalyticsInitialize(std::string_view gameKey, std::string_view secretKey) {
    g_initialized = IsLowerHex(gameKey, 32) && IsLowerHex(secretKey, 40);
    return g_initialized;
}

bool AnalyticsInitialized() { return g_initialized; }

void AnalyticsAddErrorEvent(int severity, std::string_view message) {
    AnalyticsEvent e{"error", std::clamp(severity, 1, 5), Cut(message, kAnalyticsMessageMax), g_build};
    AppendToFile(e);
    if (g_events.size() >= kMemoryMax) g_events.erase(g_events.begin(), g_events.begin() + kMemoryMax / 2);
    g_events.push_back(std::move(e));
}

const std::vector<AnalyticsEvent>& AnalyticsEvents() { return g_events; }

void AnalyticsReset() {
    g_events.clear();
    g_build.clear();
    g_initialized = false;
}

}  // namespace platform
