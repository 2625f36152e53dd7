/*
 * Plays the web portal's part by logging what the game sends and answering break requests with
 * portal events. break_ holds the one break that can run at a time; adBreak() and rewardedBreak()
 * start it, and runFrame() ends it through finish() by time or by the player's close. The card and
 * its close test come from the local ads code.
 */
#include "platform/local_portal.h"

#include <algorithm>

#include "platform/local_ads.h"
#include "platform/services.h"

namespace platform {

namespace {
int64_t Now() {
    eng::World* w = RunningWorld();
    return w ? w->frame() : 0;
}
}  // namespace

LocalPortal::LocalPortal(LocalPortalOptions options) : options_(options) {}

void LocalPortal::registerCallback(std::string_view name, int argCount) {
    // Name and argument count together identify a callback. Repeating a pair returns early, so its
    // ad-block report is not sent again.
    for (const auto& [n, c] : callbacks_)
        if (n == name && c == argCount) return;
    callbacks_.emplace_back(std::string(name), argCount);
    // The portal tells a newly registered game at once whether ads are blocked.
    PostPortalEvent("zubrix.adblock", options_.adBlock);
}

bool LocalPortal::callbackReady(std::string_view name, int argCount) const {
    for (const auto& [n, c] : callbacks_)
        if (n == name && c == argCount) return true;
    return false;
}

void LocalPortal::adBreak() {
    // Logged before the check, so refused requests appear in sent() too.
    sent_.push_back("adBreak");
    if (break_) {
        PostPortalEvent("zubrixAdsError");
        return;
    }
    break_ = Break{false, Now()};
    PostPortalEvent("zubrix.break.started");
}

void LocalPortal::rewardedBreak(std::string_view intent) {
    sent_.emplace_back(intent);
    if (break_ || !options_.rewardedFills) {
        PostPortalEvent("zubrix.rewarded.failed");
        return;
    }
    break_ = Break{true, Now()};
    PostPortalEvent("zubrix.rewarded.started");
}

void LocalPortal::runFrame() {
    if (!break_) return;
    // With the default 180, a break begun in frame 100 completes in frame 280. Closing is possible
    // from the start.
    if (Now() - break_->start >= options_.breakFrames) {
        finish(true);
    } else if (AdCardClosePressed()) {
        finish(false);
    }
}

void LocalPortal::close() {
    if (break_) finish(false);
}

void LocalPortal::finish(bool watched) {
    const bool rewarded = break_->rewarded;
    break_.reset();
    // An ordinary break reports completion even when closed early; only a rewarded one depends on
    // watched.
    if (rewarded) PostPortalEvent(watched ? "zubrix.rewarded.completed" : "zubrix.rewarded.failed");
    else PostPortalEvent("zubrix.break.completed");
}

void LocalPortal::drawOverlay(double width, double height) const {
    if (!break_) return;
    const int64_t shown = Now() - break_->start;
    const int64_t left = std::max<int64_t>(0, options_.breakFrames - shown);
    AdCard card;
    card.rewarded = break_->rewarded;
    card.kind = card.rewarded ? "Rewarded break" : "Ad break";
    card.progress = options_.breakFrames > 0 ? std::clamp(double(shown) / options_.breakFrames, 0.0, 1.0) : 1;
    card.closable = true;
    card.until = card.rewarded ? "Reward in" : "Back to the game in";
    card.secondsLeft = int(std::max<int64_t>(1, (left + 59) / 60));
    DrawAdCard(width, height, card);
}

}  // namespace platform
