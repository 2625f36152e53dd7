#pragma once
// The mobile store: the review request and links to a game's store page.
// Neither answers with an event: the store takes over the screen or not.
#include <string_view>

namespace platform {

class StoreService {
public:
    virtual ~StoreService() = default;
    // Asks the player to rate the game; where the system prompt is not
    // shown, the store opens the game's page instead.
    virtual void requestReview() = 0;
    // Opens the store page of the app with that id; false when it cannot.
    virtual bool openStorePage(std::string_view appId) = 0;
};

// No store on this device: the review request does nothing and no page opens.
class OfflineStore final : public StoreService {
public:
    void requestReview() override {}
    bool openStorePage(std::string_view) override { return false; }
};

}  // namespace platform
