/*
 * Checks the two keys and holds error events in a bounded in-memory list, each stamped with the
 * build string current at that moment. The free functions pass straight through to whatever
 * Analytics() returns. Adding an event does not depend on initialisation, but the build string
 * must be configured first to appear on it.
 */
#include "platform/analytics.h"

#include <algorithm>

#include "platform/services.h"

namespace platform {

namespace {
constexpr size_t kMemoryMax = 256;  // events kept for inspection

bool IsLowerHex(std::string_view s, size_t len) {
    if (s.size() != len) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Cut at a byte limit without splitting a UTF-8 sequence.
std::string Cut(std::string_view s, size_t max) {
    if (s.size() <= max) return std::string(s);
    // s[n] is the first byte dropped; while it is a continuation byte, the cut moves back to that
    // character's start. "aé" (61 C3 A9) cut at 2 gives "a".
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n));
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
    // At 256 events the oldest 128 go in one step, leaving 129 after the push, so not every later
    // event pays for shifting the vector.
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
