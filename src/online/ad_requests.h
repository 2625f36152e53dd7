#pragma once
// The advertising road's own bookkeeping, shared inside this folder by the ad
// controller, the portal callbacks and the session entity that runs the
// local services. A request is one show handed to a network; it keeps its
// intent and parameter until that network answers it, so a later request can
// never be paid by an earlier one's result. Networks answer shows of one
// kind one at a time, so at most one request is out per channel.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/value.h"

namespace game {

enum class AdChannel { Interstitial, RewardedVideo, RewardedInterstitial, Portal };
inline constexpr int kAdChannelCount = 4;

struct AdRequest {
    int id = 0;
    std::string intent = "none";
    eng::Value arg;
    AdChannel channel = AdChannel::Interstitial;
    bool paid = false;  // its reward came (it no longer holds the audio)
    int64_t frame = 0;  // the frame it went out
    // The pressed control's own answer when the network could not show it.
    std::function<void()> onShowFailed;
};

// A new request on the channel, or nullptr when one is out there already.
AdRequest* AdRequestOpen(AdChannel channel, const std::string& intent, const eng::Value& arg);
AdRequest* AdRequestOn(AdChannel channel);
// Takes the channel's request off the books (the network has finished with it).
std::optional<AdRequest> AdRequestClose(AdChannel channel);
// Remembers a network's result for the state dump.
void AdResultNote(const std::string& event, const AdRequest* request, bool paid);
// Audio comes back once no unpaid request is on screen.
void AdsAudioRelease();
// The portal's rewarded break ended: paid, or not.
void AdsPortalRewardEnded(const std::string& event, bool completed);
// A text that reached the portal.
void ZubrixNoteSent(const std::string& text);

// Run by the session entity: the local services count their frames, and
// paint what covers the screen over everything.
void AdsServicesStep();
void AdsServicesDraw();

}  // namespace game
