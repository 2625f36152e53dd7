/*
 * Slides two advertisements in from the left edge of the view, an icon for another game and a coin
 * offer for a rewarded ad. In both, a step eases `xOff`, rebuilds the position from the current
 * view and tests a press; drawing only reads the result. The hide functions just set `hide`, and
 * the entity destroys itself in a later step. Which game comes next and whether the double deal is
 * spent are kept in the config, so they outlast the entities.
 */
#include "ui/promo.h"

#include <cmath>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/input.h"
#include "engine/world.h"
#include "online/online.h"
#include "platform/services.h"
#include "platform/store.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"

namespace game {

namespace d = eng::draw;

namespace {
const char* const kStoreDetails = "https://play.google.com/store/apps/details?id=";
// Set once the first (double) reward deal was taken; saved with the settings.
const char* const kCfgSpecialUsed = "cfgSpecialUsed";

// Opens a store page; no browser is reached here, the store service decides.
void OpenStoreLink(const std::string& package, const std::string& url) {
    Log("open url: " + url);
    platform::Store().openStorePage(package);
}
}  // namespace

// ---------------------------------------------------------------- promo icon

void PromoIcon::onCreate() {
    Config& c = config();
    // The second remainder keeps a negative counter in range: -1 gives 2, where a single % would
    // leave -1 and index before the arrays. After 2 the turn goes back to 0.
    const int i = ((c.prIndex % 3) + 3) % 3;
    c.prIndex = (i + 1) % 3;
    game = kGames[i];
    package = platform::ServiceSettings().promoPackages[i];
    url = std::string(kStoreDetails) + package;
    depth = -999;
    const ui::View v = ui::ViewRect();
    x = v.left + xOff;
    // With size 200 and scale 0.9 the centre sits 90 + 40 = 130 above the view's bottom, leaving
    // 40 clear below the icon.
    y = v.bottom() - (size * 0.5 * scale + 40);
}

void PromoIcon::onStep() {
    const double shown = size * 0.5 * scale + 40;
    // The wait comes before `hide` is looked at, so an icon hidden during its first 30 steps still
    // counts them down first.
    if (wait > 0) {
        --wait;
    } else if (!hide) {
        xOff += (shown - xOff) * 0.1;
    } else {
        xOff += (-256 - xOff) * 0.15;
        if (xOff < 200) {
            eng::W().destroy(this);
            return;
        }
    }
    const ui::View v = ui::ViewRect();
    // The press tests the place drawn last frame: that is what the player saw.
    using namespace eng::input;
    if (MousePressed(eng::MouseButton::Left)) {
        const double half = size * 0.5 * scale;
        if (std::abs(MouseWorldX() - x) <= half && std::abs(MouseWorldY() - y) <= half) OpenStoreLink(package, url);
    }
    x = v.left + xOff;
    y = v.bottom() - shown;
}

void PromoIcon::onDrawLate() {
    const double half = size * 0.5 * scale;
    static const int kColors[3] = {eng::RgbHex(0xCC9933), eng::RgbHex(0xCC6699), eng::RgbHex(0x993333)};
    int k = 0;
    for (int i = 0; i < 3; ++i)
        if (game == kGames[i]) k = i;
    d::SetAlpha(1);
    d::SetColor(eng::c_white);
    d::RoundRect(x - half - 4, y - half - 4, x + half + 4, y + half + 4, 28);
    d::SetColor(kColors[k]);
    d::RoundRect(x - half, y - half, x + half, y + half, 24);
    ui::TextStyle t;
    t.scale = ui::FitScale(game, 0.7, 2 * half - 16);
    t.outline = 0;
    ui::Text(x, y - 10, game, t);
    // The "ad" tag at the top-right corner.
    const double tx = x + size * 0.35 * scale, ty = y - size * 0.5 * scale;
    d::SetColor(eng::RgbHex(0xFF9B00));
    d::RoundRect(tx - 26, ty - 16, tx + 26, ty + 16, 8);
    ui::TextStyle ad;
    ad.scale = 0.5;
    ui::Text(tx, ty, "AD", ad);
    // The download button, pulsing.
    const double s = 1.05 + 0.05 * misc().sin01;
    d::SetColor(eng::RgbHex(0x88AA00));
    d::Circle(x, y + half, 30 * s);
    d::SetColor(eng::c_white);
    d::Rect(x - 5 * s, y + half - 16 * s, x + 5 * s, y + half + 2 * s);
    d::Triangle(x - 14 * s, y + half, x + 14 * s, y + half, x, y + half + 16 * s);
    d::SetColor(eng::c_white);
}

// Does not look for an icon already there: each call that gets past the test adds one and moves
// the turn on to the next game.
void ShowPromoIcon() {
    if (!AdsAreEnabled() || IsWeb()) return;
    eng::W().create<PromoIcon>(0, 0);
}

void HidePromoIcon() {
    eng::W().each<PromoIcon>([](PromoIcon& p) { p.hide = true; });
}

bool PromoShouldShow() { return (StatTotal("enemiesKilled") > 10 && AdsAreEnabled()) || config().debug; }

// The store knows the device: the system prompt, the store page or the web page.
void RequestReview() {
    Log("review requested");
    platform::Store().requestReview();
}

// ---------------------------------------------------------------- reward offer

void SpecialRewardButton::onCreate() {
    depth = -9999;
    // The flag is written only when the offer is pressed, so an offer that was shown and ignored
    // comes back as the double deal, 100 instead of 50.
    if (!Cfg(kCfgSpecialUsed).truthy()) {
        adValue = 100;
        isSpecial = true;
    }
    PlaySound("snd_fu");
}

void SpecialRewardButton::onStep() {
    const double step = misc().step;
    if (!hide) {
        xOff += (-64 - xOff) * 0.1;
        angle = 2 * std::sin(0.05 * step);
        if (bunDelay > 0) --bunDelay;
        else bunLen += (bunLenMax - bunLen) * 0.2;
    } else {
        xOff += (-512 - xOff) * 0.15;
        // The easing closes 15% of the gap a step and never lands exactly, hence the rounding:
        // from -64 it takes about 42 steps to come within half a pixel of -512.
        if (std::round(xOff) == -512) {
            eng::W().destroy(this);
            return;
        }
    }
    const ui::View v = ui::ViewRect();
    // The mascot hangs on last step's position, so it trails the card by one step. Fully out, at
    // 10 degrees, it stands about 282 right of and 94 above that point.
    const double px = x, py = y;
    x = v.left + xOff;
    y = v.centerY() + 64;
    const double a = (angle + 10) * M_PI / 180;
    bunX = px + bunLen * std::cos(a) + 30;
    bunY = py - bunLen * std::sin(a) - 50;
    const double swing = camLenMax * std::sin(0.05 * step), b = (angle + 90) * M_PI / 180;
    camX = bunX + swing * std::cos(b) + 10;
    camY = bunY - swing * std::sin(b) - 30;
    left = x;
    right = x + 372;
    top = y - 200;
    bot = y + 100;
    using namespace eng::input;
    // Testing `hide` keeps a second press during the slide-out from asking for another
    // advertisement.
    if (!hide && MousePressed(eng::MouseButton::Left)) {
        const double mx = MouseWorldX(), my = MouseWorldY();
        if (mx >= left && mx <= right && my >= top && my <= bot) {
            hide = true;
            AdsShowRewarded(adIntent, adValue);
            if (isSpecial) {
                isSpecial = false;
                // The deal is spent at the press, whatever becomes of the advertisement. `adValue`
                // stays at 100, so the label still reads +100 while the card leaves.
                CfgSet(kCfgSpecialUsed, true, true);
            }
        }
    }
}

void SpecialRewardButton::onDrawLate() {
    d::SetAlpha(1);
    // The mascot peeking out behind the offer.
    d::SetColor(eng::RgbHex(0xCCCCFF));
    d::Circle(bunX, bunY, 40);
    d::Circle(bunX - 18, bunY - 52, 12);
    d::Circle(bunX + 18, bunY - 52, 12);
    // The offer.
    d::SetColor(eng::c_white);
    d::RoundRect(left, top + 60, right, bot, 24);
    d::SetColor(eng::RgbHex(0x808000));
    d::RoundRect(left + 6, top + 66, right - 6, bot - 6, 20);
    ui::TextStyle t;
    t.outline = 0;
    const std::string label = "+" + std::to_string(adValue);
    t.scale = 1.2;
    ui::Text(left + 240, y - 40, label, t);
    std::string ad = _s("info_earn_coins_ad");
    if (const size_t at = ad.find('%'); at != std::string::npos) ad.replace(at, 1, std::to_string(adValue));
    const ui::Fit fit = ui::FitLines(ad, 0.45, 220, 3);
    t.scale = fit.scale;
    t.wrap = fit.wrap;
    ui::Text(left + 240, y + 40, ad, t);
    if (isSpecial) {
        d::SetColor(eng::RgbHex(0xFF0000));
        d::RoundRect(left + 150, top + 40, right - 20, top + 90, 12);
        ui::TextStyle deal;
        deal.scale = ui::FitScale("x2", 0.6, 180);
        ui::Text((left + 150 + right - 20) / 2, top + 65, "x2", deal);
    }
    // The coin pile, swinging.
    d::SetColor(eng::RgbHex(0xFFD700));  // gold
    for (int i = 0; i < 3; ++i) d::Circle(camX + 30 + 18 * i, camY + 60 - 10 * (i % 2), 16);
    d::SetColor(eng::c_white);
}

void SpecialRewardShow() {
    // An offer still sliding out counts too, so a call during those steps shows nothing new.
    if (eng::W().first<SpecialRewardButton>()) return;
    eng::W().create<SpecialRewardButton>(0, 0);
}

void SpecialRewardHide() {
    eng::W().each<SpecialRewardButton>([](SpecialRewardButton& b) { b.hide = true; });
}

}  // namespace game
