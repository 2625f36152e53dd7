#pragma once
// Offline stand-in for the analytics service: the game configures it with a
// build string and two keys and reports error events with a severity. Nothing
// leaves the machine; events are kept in memory and appended to a local file
// in the storage folder so they can be looked at after a run.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AnalyticsEvent {
    std::string category;  // "error"
    int severity = 0;      // 1 debug .. 5 critical
    std::string message;
    std::string build;     // the build string in force when it was added
};

// The local file the events are appended to (one JSON object a line).
inline constexpr const char* kAnalyticsFile = "analytics_events.log";
// Longer messages are cut to this many bytes, as the real service does.
inline constexpr size_t kAnalyticsMessageMax = 8192;

void AnalyticsConfigureBuild(std::string_view build);
const std::string& AnalyticsBuild();
// Keys: a 32-digit game key and a 40-digit secret key, lower-case hexadecimal.
// Returns false (and stays uninitialised) when either is malformed or empty.
// The keys are checked, never stored in the clear or logged.
bool AnalyticsInitialize(std::string_view gameKey, std::string_view secretKey);
bool AnalyticsInitialized();
void AnalyticsAddErrorEvent(int severity, std::string_view message);

// For tests: what was reported since the last reset.
const std::vector<AnalyticsEvent>& AnalyticsEvents();
void AnalyticsReset();

}  // namespace platform
