/*
 * Simulates an ad network with frame counters, and draws the placeholder card that stands for an
 * advertisement. load() only records a due frame; runFrame() later answers it according to the
 * fill option, and show() uses up the loaded flag and starts the single advertisement that can be
 * on screen. runFrame() then ends it by time or by the player's close, both through finish(). It
 * has to run every frame, since nothing else answers a load or counts an advertisement down. The
 * card's layout, drawing and close test are free functions that work from an AdCard and a size,
 * without touching LocalAds.
 */
#include "platform/local_ads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/draw.h"
#include "engine/input.h"
#include "platform/services.h"

namespace platform {

namespace {

// Without a running world time stands at 0, so a delay above zero does not come due until a world
// runs.
int64_t Now() {
    eng::World* w = RunningWorld();
    return w ? w->frame() : 0;
}

struct FillName {
    LocalAdFill fill;
    std::string_view name;
};
constexpr FillName kFillNames[] = {{LocalAdFill::Fills, "fills"},
                                   {LocalAdFill::NoFill, "nofill"},
                                   {LocalAdFill::Offline, "offline"},
                                   {LocalAdFill::LoadFails, "loadfail"},
                                   {LocalAdFill::ShowFails, "showfail"}};

bool Rewarded(AdKind kind) { return kind != AdKind::Interstitial; }

// Rounds up at 60 frames to the second and never shows less than 1: 61 frames give 120 / 60 = 2,
// 60 give 119 / 60 = 1, and 0 gives 0, raised to 1.
int SecondsLeft(int64_t frames) { return int(std::max<int64_t>(1, (frames + 59) / 60)); }

}  // namespace

// An unknown name leaves out untouched, so a caller can put its default there beforehand.
bool LocalAdFillFromName(std::string_view name, LocalAdFill& out) {
    for (const auto& f : kFillNames)
        if (f.name == name) {
            out = f.fill;
            return true;
        }
    return false;
}

std::string_view LocalAdFillName(LocalAdFill fill) {
    for (const auto& f : kFillNames)
        if (f.fill == fill) return f.name;
    return "fills";
}

LocalAds::LocalAds(LocalAdOptions options) : options_(options) {}

void LocalAds::initialise() {
    if (started_) return;
    // Set at once, not when the event goes out, so loads are accepted from here on, even before
    // "AdMob_OnInitialized" is posted. A second call changes nothing.
    started_ = true;
    initDue_ = Now() + std::max(0, options_.initFrames);
}

void LocalAds::load(AdKind kind) {
    const size_t k = size_t(kind);
    // Already there or on its way: one request is enough.
    if (!started_ || loaded_[k] || loadDue_[k] >= 0) return;
    // A due frame of -1 means no load is pending. With the default 90, a load asked in frame 10 is
    // answered by the first runFrame() at frame 100 or later. A negative delay counts as 0, which
    // keeps the due frame from falling before the current one.
    loadDue_[k] = Now() + std::max(0, options_.loadFrames);
}

bool LocalAds::isLoaded(AdKind kind) const { return loaded_[size_t(kind)]; }

void LocalAds::show(AdKind kind) {
    const size_t k = size_t(kind);
    // One advertisement shows at a time, whatever its kind. A show refused because another is on
    // screen keeps its loaded advertisement for a later try.
    const bool canShow = started_ && options_.fill != LocalAdFill::Offline && loaded_[k] && !showing_;
    if (!canShow || options_.fill == LocalAdFill::ShowFails) {
        // A failed show still uses up what was loaded, as a real network does.
        if (canShow) loaded_[k] = false;
        PostAdEvent(AdEventType(kind, "OnShowFailed"));
        return;
    }
    // Cleared when the show starts, so the game can already load the next one of this kind while
    // this one plays.
    loaded_[k] = false;
    showing_ = Showing{kind, Now()};
    // Only rewarded video sends this event, and it goes out as the card opens, ahead of any reward
    // or dismissal.
    if (kind == AdKind::RewardedVideo) PostAdEvent(AdEventType(kind, "OnFullyShown"));
}

void LocalAds::consentRequestInfoUpdate(int) {
    PostAdEvent(options_.fill == LocalAdFill::Offline ? "AdMob_Consent_OnRequestInfoUpdateFailed"
                                                       : "AdMob_Consent_OnRequestInfoUpdated");
}

void LocalAds::consentLoadForm() {
    PostAdEvent(options_.fill == LocalAdFill::Offline ? "AdMob_Consent_OnLoadFailed" : "AdMob_Consent_OnLoaded");
}

void LocalAds::consentShowForm() {
    PostAdEvent(options_.fill == LocalAdFill::Offline ? "AdMob_Consent_OnShowFailed" : "AdMob_Consent_OnShown");
}

void LocalAds::runFrame() {
    const int64_t now = Now();
    if (initDue_ >= 0 && now >= initDue_) {
        initDue_ = -1;
        PostAdEvent("AdMob_OnInitialized");
    }
    for (AdKind kind : kAdKinds) {
        int64_t& due = loadDue_[size_t(kind)];
        if (due < 0 || now < due) continue;
        // Cleared before answering, so each request gets one answer and load() accepts this kind
        // again after a failure.
        due = -1;
        switch (options_.fill) {
            case LocalAdFill::Fills:
            case LocalAdFill::ShowFails:
                loaded_[size_t(kind)] = true;
                PostAdEvent(AdEventType(kind, "OnLoaded"));
                break;
            case LocalAdFill::NoFill:
                PostAdEvent(AdEventType(kind, "OnLoadFailed"),
                            eng::Value::record({{"error", kAdErrorNoFill}, {"errorMessage", "No fill."}}));
                break;
            case LocalAdFill::Offline:
                PostAdEvent(AdEventType(kind, "OnLoadFailed"),
                            eng::Value::record({{"error", kAdErrorNetwork}, {"errorMessage", "Network error."}}));
                break;
            case LocalAdFill::LoadFails:
                PostAdEvent(AdEventType(kind, "OnLoadFailed"),
                            eng::Value::record({{"error", kAdErrorInternal}, {"errorMessage", "Internal error."}}));
                break;
        }
    }
    if (!showing_) return;
    // Time is tested before the close, so a press on the very last frame still counts as watched.
    // With the defaults the player can close from frame 120 to frame 299, and frame 300 ends the
    // advertisement by itself.
    if (shownFrames() >= options_.showFrames) {
        finish(true);
    } else if (closable() && AdCardClosePressed()) {
        finish(false);
    }
}

void LocalAds::close() {
    // Unlike the player's press in runFrame(), this does not wait for the card to become closable.
    if (showing_) finish(false);
}

// Needs an advertisement on screen, since it reads showing_ unchecked. The kind is copied out
// before the reset destroys it. The reward is posted ahead of the dismissal, so a game that
// resumes on "OnDismissed" has already been sent its reward.
void LocalAds::finish(bool watched) {
    const AdKind kind = showing_->kind;
    showing_.reset();
    if (watched && Rewarded(kind)) PostAdEvent(AdEventType(kind, "OnReward"));
    PostAdEvent(AdEventType(kind, "OnDismissed"));
}

bool LocalAds::closable() const { return showing_ && shownFrames() >= options_.closableAfter; }

std::optional<AdKind> LocalAds::showingKind() const {
    if (!showing_) return std::nullopt;
    return showing_->kind;
}

int64_t LocalAds::shownFrames() const { return showing_ ? Now() - showing_->start : 0; }

void LocalAds::drawOverlay(double width, double height) const {
    if (!showing_) return;
    const int64_t shown = shownFrames();
    const int64_t left = std::max<int64_t>(0, options_.showFrames - shown);
    AdCard card;
    card.rewarded = Rewarded(showing_->kind);
    card.kind = showing_->kind == AdKind::Interstitial    ? "Interstitial"
                : showing_->kind == AdKind::RewardedVideo ? "Rewarded video"
                                                          : "Rewarded interstitial";
    // The cast keeps the division from truncating: 150 of 300 frames give 0.5. A duration of zero
    // or less would make the division meaningless, so it counts as fully played.
    card.progress = options_.showFrames > 0 ? std::clamp(double(shown) / options_.showFrames, 0.0, 1.0) : 1;
    card.closable = closable();
    card.until = card.rewarded ? "Reward in" : "Closes in";
    card.secondsLeft = SecondsLeft(left);
    DrawAdCard(width, height, card);
}

// ---------------------------------------------------------------- the card

namespace {

constexpr int kBackdrop = eng::MakeColor(22, 26, 40);
constexpr int kPaper = eng::MakeColor(255, 250, 240);
constexpr int kBand = eng::MakeColor(255, 204, 0);
constexpr int kInk = eng::MakeColor(44, 40, 52);
constexpr int kMuted = eng::MakeColor(118, 112, 124);
constexpr int kAccent = eng::MakeColor(211, 95, 95);
constexpr int kReward = eng::MakeColor(118, 147, 34);
constexpr int kTrack = eng::MakeColor(226, 219, 206);

eng::FontId CardFont(std::string_view name, int size, bool bold) {
    // Looked up by name first, because the card is drawn every frame and would otherwise add the
    // font each time. Size and weight therefore matter only on the first call for a name; a
    // different size needs a different name.
    eng::FontId f = eng::FontFind(name);
    return f >= 0 ? f : eng::FontAdd(name, size, bold);
}

// Keeps the caller's drawing state as it found it.
struct DrawState {
    int color = eng::draw::GetColor();
    double alpha = eng::draw::GetAlpha();
    eng::FontId font = eng::draw::GetFont();
    // Colour, alpha and font return to the values captured at construction. Alignment is not
    // captured: it ends at Left and Top whatever it was before.
    ~DrawState() {
        eng::draw::SetColor(color);
        eng::draw::SetAlpha(alpha);
        eng::draw::SetFont(font);
        eng::draw::SetHAlign(eng::HAlign::Left);
        eng::draw::SetVAlign(eng::VAlign::Top);
    }
};

// The default alpha matters: it makes the next shape opaque again after a translucent one such as
// the shadow.
void Fill(int color, double alpha = 1) {
    eng::draw::SetColor(color);
    eng::draw::SetAlpha(alpha);
}

void TextAt(double x, double y, std::string_view text, eng::FontId font, int color, eng::HAlign h = eng::HAlign::Center) {
    eng::draw::SetFont(font);
    eng::draw::SetHAlign(h);
    eng::draw::SetVAlign(eng::VAlign::Middle);
    Fill(color);
    eng::draw::Text(x, y, text);
}

}  // namespace

// Drawing and the close test both take their positions from here, so the button is pressed where
// it is seen. At 1280 by 720 the width is min(819.2, 820) = 819.2 and the height min(532.8, 500) =
// 500. That puts the card from (230, 110) to (1049, 610) and the close button at (1013, 144).
AdCardLayout AdCardLayoutFor(double width, double height) {
    const double w = std::min(width * 0.64, 820.0), h = std::min(height * 0.74, 500.0);
    AdCardLayout l{};
    l.cardLeft = std::round((width - w) / 2);
    l.cardTop = std::round((height - h) / 2);
    l.cardRight = l.cardLeft + std::round(w);
    l.cardBottom = l.cardTop + std::round(h);
    l.closeRadius = 20;
    l.closeX = l.cardRight - 36;
    l.closeY = l.cardTop + 34;
    return l;
}

void DrawAdCard(double width, double height, const AdCard& card) {
    namespace d = eng::draw;
    DrawState keep;
    const AdCardLayout l = AdCardLayoutFor(width, height);
    const double cx = (l.cardLeft + l.cardRight) / 2;
    const eng::FontId title = CardFont("adCardTitle", 34, true);
    const eng::FontId text = CardFont("adCardText", 22, false);
    const eng::FontId small = CardFont("adCardSmall", 18, true);

    // The game behind is hidden: an advertisement takes the whole screen.
    Fill(kBackdrop, 0.94);
    d::Rect(0, 0, width, height);

    // Card with a soft shadow.
    Fill(eng::c_black, 0.35);
    d::RoundRect(l.cardLeft + 6, l.cardTop + 10, l.cardRight + 6, l.cardBottom + 10, 26);
    Fill(kPaper);
    d::RoundRect(l.cardLeft, l.cardTop, l.cardRight, l.cardBottom, 26);

    // Header band: what this is, plainly.
    const double bandBottom = l.cardTop + 68;
    Fill(kBand);
    d::RoundRect(l.cardLeft, l.cardTop, l.cardRight, bandBottom, 26);
    // Squares off the band's lower corners, so that only the top ones follow the card's rounding.
    d::Rect(l.cardLeft, bandBottom - 26, l.cardRight, bandBottom);
    Fill(kInk);
    d::RoundRect(l.cardLeft + 24, l.cardTop + 20, l.cardLeft + 70, l.cardTop + 48, 8);
    TextAt(l.cardLeft + 47, l.cardTop + 34, "AD", small, kBand);
    TextAt(l.cardLeft + 86, l.cardTop + 34, "ADVERTISEMENT", small, kInk, eng::HAlign::Left);
    // Once the close button shows, the label's right end moves in from 28 to 76 units off the
    // card's edge. The button reaches 56 units in, which leaves a gap of 20.
    TextAt(card.closable ? l.closeX - 40 : l.cardRight - 28, l.cardTop + 34, card.kind, text, kInk,
           eng::HAlign::Right);

    // A play button as the picture: the placeholder of the video a network would show.
    const double body = bandBottom + (l.cardBottom - bandBottom) * 0.28;
    Fill(card.rewarded ? kReward : kAccent, 0.16);
    d::Circle(cx, body, 64);
    Fill(card.rewarded ? kReward : kAccent);
    d::Circle(cx, body, 48);
    Fill(eng::c_white);
    d::Triangle(cx - 15, body - 24, cx - 15, body + 24, cx + 26, body);

    const double titleY = body + 96;
    TextAt(cx, titleY, "Your advertisement here", title, kInk);
    TextAt(cx, titleY + 44,
           card.rewarded ? "Watch to the end and the game pays your reward."
                         : "This placeholder stands in for a real advertisement.",
           text, kMuted);

    // How far it has played, and when it ends.
    const double barLeft = l.cardLeft + 48, barRight = l.cardRight - 48, barY = l.cardBottom - 64;
    Fill(kTrack);
    d::RoundRect(barLeft, barY - 6, barRight, barY + 6, 6);
    // Clamped here as well, because other callers fill in AdCard themselves and a larger value
    // would run past the track.
    const double fill = barLeft + (barRight - barLeft) * std::clamp(card.progress, 0.0, 1.0);
    // With corners of radius 6, a bar needs more than 12 units of width to keep its shape. On a
    // 1280 by 720 screen the track is 723 wide, so with 300 frames frame 4 (9.64) draws nothing
    // and frame 5 (12.05) is the first to show.
    if (fill > barLeft + 12) {
        Fill(card.rewarded ? kReward : kAccent);
        d::RoundRect(barLeft, barY - 6, fill, barY + 6, 6);
    }
    // Formatted on the stack: the card is drawn every frame it shows.
    char footer[96];
    // The precision argument bounds the read, as a string_view need not end in a null. The warning
    // appears only while closing would really cost a reward.
    std::snprintf(footer, sizeof footer, "%.*s %d s%s", int(card.until.size()), card.until.data(), card.secondsLeft,
                  card.rewarded && card.closable ? "  ·  close now and it is lost" : "");
    TextAt(cx, barY + 28, footer, small, kMuted);

    if (card.closable) {
        Fill(kInk);
        d::Circle(l.closeX, l.closeY, l.closeRadius);
        Fill(eng::c_white);
        const double r = l.closeRadius * 0.42;
        d::Line(l.closeX - r, l.closeY - r, l.closeX + r, l.closeY + r, 3);
        d::Line(l.closeX - r, l.closeY + r, l.closeX + r, l.closeY - r, 3);
    }
}

// Does not know whether a card is showing or may be closed yet, so callers test that first. The
// layout is rebuilt from the overlay size and compared with pointer positions in overlay
// coordinates, so it matches the drawing only when DrawAdCard gets that same size.
bool AdCardClosePressed() {
    namespace in = eng::input;
    if (in::KeyPressed(eng::KeyEscape) || in::KeyPressed(eng::KeyBackspace)) return true;
    const AdCardLayout l = AdCardLayoutFor(eng::OverlayWidth(), eng::OverlayHeight());
    auto onButton = [&](double x, double y) {
        // Accepts 6 units beyond the drawn circle: with radius 20, a press 25 units from the
        // centre still counts.
        return std::hypot(x - l.closeX, y - l.closeY) <= l.closeRadius + 6;
    };
    if (in::MousePressed(eng::MouseButton::Left) && onButton(in::MouseOverlayX(), in::MouseOverlayY())) return true;
    return in::TouchPressed(0) && onButton(in::TouchOverlayX(0), in::TouchOverlayY(0));
}

}  // namespace platform
