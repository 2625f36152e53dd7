#pragma once
// A stand-in for the web-games portal, for the portal build run outside the
// portal's page. It keeps every text the game sends, answers ad breaks and
// rewarded breaks after a few seconds of a placeholder card, and lets a
// test or a tool inject any callback the real portal could make.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/portal.h"

namespace platform {

struct LocalPortalOptions {
    int breakFrames = 180;      // an ad break or a rewarded break covers the game this long
    bool rewardedFills = true;  // false: every rewarded break fails at once
    bool adBlock = false;       // what the ad-block report says after registration
};

class LocalPortal final : public PortalService {
public:
    explicit LocalPortal(LocalPortalOptions options = {});

    bool present() const override { return true; }
    void registerCallback(std::string_view name, int argCount) override;
    bool callbackReady(std::string_view name, int argCount) const override;
    void gameplayStart() override { sent_.push_back("start"); }
    void gameplayPause() override { sent_.push_back("pause"); }
    void gameplayResume() override { sent_.push_back("resume"); }
    void gameplayOver() override { sent_.push_back("over"); }
    void adBreak() override;
    void rewardedBreak(std::string_view intent) override;

    void runFrame() override;
    bool covering() const override { return break_.has_value(); }
    void drawOverlay(double width, double height) const override;

    // Every text sent, in order: "start", "pause", "resume", "over", "adBreak",
    // and the intent of each rewarded break.
    const std::vector<std::string>& sent() const { return sent_; }
    // A callback as the portal makes it ("zubrix.break.started", ...).
    void inject(std::string_view event, eng::Value value = {}) { PostPortalEvent(event, std::move(value)); }
    // The player leaves the break early: a rewarded one fails.
    void close();

private:
    struct Break {
        bool rewarded;
        int64_t start;
    };
    void finish(bool watched);

    LocalPortalOptions options_;
    std::vector<std::pair<std::string, int>> callbacks_;
    std::vector<std::string> sent_;
    std::optional<Break> break_;
};

}  // namespace platform
