#pragma once
// The web-games portal's SDK: the game reports gameplay starting, pausing,
// resuming and ending, and asks for ad breaks and rewarded breaks. The
// portal answers through the callback the game registered; each call of it
// arrives as a Social async event {"type": kPortalEventType, "event": the
// portal's text (e.g. "zubrix.break.started"), "value": what came with it}.
#include <string_view>

#include "engine/value.h"

namespace platform {

inline constexpr const char* kPortalEventType = "Zubrix_Callback";

class PortalService {
public:
    virtual ~PortalService() = default;

    // The game runs inside the portal's page.
    virtual bool present() const = 0;

    // Registers the game's callback under `name`, taking `argCount` values.
    virtual void registerCallback(std::string_view name, int argCount) = 0;
    // The portal's own check before a callback goes on: is `name`
    // registered with that many values?
    virtual bool callbackReady(std::string_view name, int argCount) const = 0;

    virtual void gameplayStart() = 0;
    virtual void gameplayPause() = 0;
    virtual void gameplayResume() = 0;
    virtual void gameplayOver() = 0;
    virtual void adBreak() = 0;
    // `intent` names what the break pays for ("revive", "coins", ...).
    virtual void rewardedBreak(std::string_view intent) = 0;

    // As for the ad network: a portal that lives in the game's own loop
    // counts its time here, and paints the break that covers the game.
    virtual void runFrame() {}
    virtual bool covering() const { return false; }
    virtual void drawOverlay(double width, double height) const {}
};

// Queues a portal callback as the registered callback receives it.
void PostPortalEvent(std::string_view event, eng::Value value = {});

// Not inside the portal: every call does nothing and nothing calls back.
class OfflinePortal final : public PortalService {
public:
    bool present() const override { return false; }
    void registerCallback(std::string_view, int) override {}
    bool callbackReady(std::string_view, int) const override { return false; }
    void gameplayStart() override {}
    void gameplayPause() override {}
    void gameplayResume() override {}
    void gameplayOver() override {}
    void adBreak() override {}
    void rewardedBreak(std::string_view) override {}
};

}  // namespace platform
