#pragma once
// An ad network that lives on this device: no SDK, no server. It "loads" an
// advertisement a set number of frames after it is asked, "shows" it as a
// full-screen placeholder card for a few seconds, and answers with the same
// events a real network sends, always between frames. How it fills is a
// switch, so a player or a test can try every road of the game's ad code.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads.h"

namespace platform {

enum class LocalAdFill {
    Fills,      // every load succeeds and every show plays to the end
    NoFill,     // loads fail: the network has nothing to offer
    Offline,    // the device has no network: consent and loads fail, nothing is due
    LoadFails,  // loads fail with an internal error
    ShowFails,  // loads succeed, every show fails
};

// "fills", "nofill", "offline", "loadfail", "showfail".
bool LocalAdFillFromName(std::string_view name, LocalAdFill& out);
std::string_view LocalAdFillName(LocalAdFill fill);

// Error codes of failed loads, as ad networks number them.
inline constexpr int kAdErrorInternal = 0;
inline constexpr int kAdErrorNoFill = 3;

struct LocalAdOptions {
    LocalAdFill fill = LocalAdFill::Fills;
    int initFrames = 1;       // the SDK reports itself up this many frames after initialise
    int loadFrames = 90;      // a load is answered this many frames after it was asked
    int showFrames = 300;     // an advertisement covers the screen this long
    int closableAfter = 120;  // the close button shows from this frame of the advertisement on
};

// Times are frames of the running world: a request made in frame t is
// answered in frame t + its delay, and the game sees the event one frame
// later. Requests before initialise() are ignored, as by an absent SDK.
class LocalAds final : public AdNetwork {
public:
    explicit LocalAds(LocalAdOptions options = {});

    void initialise() override;
    void load(AdKind kind) override;
    bool isLoaded(AdKind kind) const override;
    void show(AdKind kind) override;
    void setNonPersonalised() override { nonPersonalised_ = true; }
    bool nonPersonalised() const override { return nonPersonalised_; }
    void consentRequestInfoUpdate(int mode) override;
    int consentStatus() const override { return 0; }
    void consentLoadForm() override;
    void consentShowForm() override;
    bool deviceOnline() const override { return options_.fill != LocalAdFill::Offline; }

    // Counts time, answers what is due and takes the player's close (Escape,
    // Backspace or a press on the card's close button once it shows).
    void runFrame() override;
    bool covering() const override { return showing_.has_value(); }
    void drawOverlay(double width, double height) const override;

    // The player closes the advertisement on screen: a rewarded one pays nothing.
    void close();
    // The kind on screen, and how many frames it has been there.
    std::optional<AdKind> showingKind() const;
    int64_t shownFrames() const;
    bool loading(AdKind kind) const { return loadDue_[size_t(kind)] >= 0; }
    const LocalAdOptions& options() const { return options_; }

private:
    struct Showing {
        AdKind kind;
        int64_t start;
    };
    void finish(bool watched);
    bool closable() const;

    LocalAdOptions options_;
    bool started_ = false;
    int64_t initDue_ = -1;
    std::array<int64_t, 3> loadDue_{-1, -1, -1};
    std::array<bool, 3> loaded_{};
    std::optional<Showing> showing_;
    bool nonPersonalised_ = false;
};

// The placeholder card both local stand-ins draw over the game.
struct AdCard {
    std::string_view kind;    // "Interstitial", "Rewarded video", "Ad break", ...
    std::string_view until;   // what the countdown leads to: "Closes in", "Reward in", ...
    int secondsLeft = 0;
    double progress = 0;      // 0 to 1: how much of the advertisement has played
    bool closable = false;    // the close button shows
    bool rewarded = false;    // a reward waits at the end
};
struct AdCardLayout {
    double cardLeft, cardTop, cardRight, cardBottom;
    double closeX, closeY, closeRadius;
};
AdCardLayout AdCardLayoutFor(double width, double height);
void DrawAdCard(double width, double height, const AdCard& card);
// A press (mouse or first finger) on the close button, or Escape or Backspace, this frame.
bool AdCardClosePressed();

}  // namespace platform
