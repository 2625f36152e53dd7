#pragma once
// The analytics service: the game configures it with a build string and two
// keys and reports error events with a severity. Offline, nothing leaves the
// machine and nothing is written: events are kept in memory only (the crash
// log stays the one file the game logs to).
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

// Longer messages are cut to this many bytes, as the real service does.
inline constexpr size_t kAnalyticsMessageMax = 8192;

// Keys: a 32-digit game key and a 40-digit secret key, lower-case hexadecimal.
bool AnalyticsKeysWellFormed(std::string_view gameKey, std::string_view secretKey);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void configureBuild(std::string_view build) = 0;
    virtual const std::string& build() const = 0;
    // False (and uninitialised) when either key is malformed or empty. The
    // keys are checked, never stored in the clear or logged.
    virtual bool initialize(std::string_view gameKey, std::string_view secretKey) = 0;
    virtual bool initialized() const = 0;
    virtual void addErrorEvent(int severity, std::string_view message) = 0;
    // For tests: what was reported since the last reset.
    virtual const std::vector<AnalyticsEvent>& events() const = 0;
    virtual void reset() = 0;
};

// Keeps events in memory, the newest few hundred.
class OfflineAnalytics final : public AnalyticsService {
public:
    void configureBuild(std::string_view build) override;
    const std::string& build() const override { return build_; }
    bool initialize(std::string_view gameKey, std::string_view secretKey) override;
    bool initialized() const override { return initialized_; }
    void addErrorEvent(int severity, std::string_view message) override;
    const std::vector<AnalyticsEvent>& events() const override { return events_; }
    void reset() override;

private:
    std::string build_;
    bool initialized_ = false;
    std::vector<AnalyticsEvent> events_;
};

// Front doors onto the installed service.
void AnalyticsConfigureBuild(std::string_view build);
const std::string& AnalyticsBuild();
bool AnalyticsInitialize(std::string_view gameKey, std::string_view secretKey);
bool AnalyticsInitialized();
void AnalyticsAddErrorEvent(int severity, std::string_view message);
const std::vector<AnalyticsEvent>& AnalyticsEvents();
void AnalyticsReset();

}  // namespace platform
