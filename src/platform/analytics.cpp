#include "platform/analytics.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/files.h"
#include "platform/services.h"

namespace platform {

namespace {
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

bool AnalyticsKeysWellFormed(std::string_view gameKey, std::string_view secretKey) {
    return IsLowerHex(gameKey, 32) && IsLowerHex(secretKey, 40);
}

void OfflineAnalytics::configureBuild(std::string_view build) { build_ = Cut(build, 128); }

bool OfflineAnalytics::initialize(std::string_view gameKey, std::string_view secretKey) {
    initialized_ = AnalyticsKeysWellFormed(gameKey, secretKey);
    return initialized_;
}

void OfflineAnalytics::addErrorEvent(int severity, std::string_view message) {
    AnalyticsEvent e{"error", std::clamp(severity, 1, 5), Cut(message, kAnalyticsMessageMax), build_};
    AppendToFile(e);
    if (events_.size() >= kMemoryMax) events_.erase(events_.begin(), events_.begin() + kMemoryMax / 2);
    events_.push_back(std::move(e));
}

void OfflineAnalytics::reset() {
    events_.clear();
    build_.clear();
    initialized_ = false;
}

void AnalyticsConfigureBuild(std::string_view build) { Analytics().configureBuild(build); }
const std::string& AnalyticsBuild() { return Analytics().build(); }
bool AnalyticsInitialize(std::string_view gameKey, std::string_view secretKey) {
    return Analytics().initialize(gameKey, secretKey);
}
bool AnalyticsInitialized() { return Analytics().initialized(); }
void AnalyticsAddErrorEvent(int severity, std::string_view message) { Analytics().addErrorEvent(severity, message); }
const std::vector<AnalyticsEvent>& AnalyticsEvents() { return Analytics().events(); }
void AnalyticsReset() { Analytics().reset(); }

}  // namespace platform
