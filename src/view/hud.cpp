// The HUD record's life: set-up, the counters others write, the per-frame
// refresh from the game, the corner buttons and the experience bar's easing.
// The drawing is in hud_draw.cpp.
#include "view/hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "engine/input.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "view/camera.h"
#include "view/hud_sprites.h"
#include "view/view.h"

namespace game {

namespace {
namespace in = eng::input;

double Approach(double v, double target, double step) {
    if (v < target) return std::min(v + step, target);
    return std::max(v - step, target);
}

bool ShopContext() { return GameExists() && game().context == 3; }

// Has the plain void() shape that Clickable::Action needs.
void Pause() { GamePause(); }

// The pointer in overlay pixels: the first touch while it is down, else the mouse.
void PointerOverlay(double& x, double& y) {
    // The release frame still counts as touch, so the position does not jump to the mouse as the
    // finger lifts.
    if (in::TouchHeld(0) || in::TouchPressed(0) || in::TouchReleased(0)) {
        x = in::TouchOverlayX(0);
        y = in::TouchOverlayY(0);
    } else {
        x = in::MouseOverlayX();
        y = in::MouseOverlayY();
    }
}
bool PointerPressed() { return in::MousePressed(eng::MouseButton::Left) || in::TouchPressed(0); }
bool PointerHeld() { return in::MouseHeld(eng::MouseButton::Left) || in::TouchHeld(0); }

bool InSquare(const Clickable& c, double px, double py) {
    return std::fabs(px - c.x) <= c.width / 2 && std::fabs(py - c.y) <= c.height / 2;
}

// Needs width, topPush and cfgBtnOffset to be current. With topPush 64 the four rows sit at 112,
// 182, 252 and 322. At cfgBtnOffset 100 the two toggles are centred 64 pixels beyond the right
// edge, out of the pointer's reach.
void PlaceClickables(GuiState& g) {
    const double w = g.width, y0 = 48 + g.topPush;
    const bool on = !ShopContext();
    Clickable* c = g.clicks.data();
    c[GuiClick::Pause].x = w - 36;
    c[GuiClick::Pause].y = y0;
    c[GuiClick::Outfits].x = w - 36;
    c[GuiClick::Outfits].y = y0 + 70;
    c[GuiClick::Music].x = w - 36 + g.cfgBtnOffset;
    c[GuiClick::Music].y = y0 + 140;
    c[GuiClick::Sound].x = w - 36 + g.cfgBtnOffset;
    c[GuiClick::Sound].y = y0 + 210;
    for (Clickable& b : g.clicks) b.active = on;
}

Player* HudPlayer() { return eng::W().first<Player>(); }

// The taken upgrades as the HUD shows them. Reads the run's records in
// place; strings are copied only when they changed.
void ReadUpgrades(GuiState& g) {
    size_t n = 0;
    if (GameExists()) {
        const Game& gm = game();
        n = gm.upgraded.size();
        // The vector only grows, so slots past n may hold entries from earlier; readers must stop
        // at upgradeCount.
        if (g.upgraded.size() < n) g.upgraded.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const int row = gm.upgraded[i];
            if (row < 0 || size_t(row) >= gm.upgrades.size()) continue;
            const Upgrade& u = gm.upgrades[size_t(row)];
            GuiUpgrade& out = g.upgraded[i];
            out.tier = u.tier;
            out.icon = u.icon;
            if (out.note != u.note) out.note = u.note;
        }
    }
    g.upgradeCount = int(n);
    g.hasUpgrades = n > 0;
}
}  // namespace

void SetupClickables(GuiState& g) {
    const HudSprites& s = Hs();
    g.clicks[GuiClick::Pause] = Clickable(s.btnPause, 0, 0.85, Pause);
    g.clicks[GuiClick::Outfits] = Clickable(s.btnClothing, 0, 0.5, OutfitButtonClicked);
    g.clicks[GuiClick::Music] = Clickable(s.btnMusic, 0, 0.85, SoundMusicToggle);
    g.clicks[GuiClick::Sound] = Clickable(s.btnSound, 0, 0.85, SoundToggle);
}

// The order matters: the reset wipes the whole record, the sprites must be loaded before
// SetupClickables reads them, and the size and topPush must be set before the buttons are placed.
void GuiSetup(GuiState& g) {
    g = GuiState{};
    TextFontInit();
    HudSpritesInit();
    SetupClickables(g);
    g.width = eng::OverlayWidth();
    g.height = eng::OverlayHeight();
    g.topPush = CameraExists() && camera().isPortrait ? 64 : 0;
    g.upgraded.reserve(32);
    PlaceClickables(g);
}

// Lifts the hidden flag for the new scene and looks the icon sheet up again only while its id is
// still negative.
void GuiSceneStart() {
    if (!CameraExists()) return;
    GuiState& g = camera().gui;
    g.hidden = false;
    // The item sheet is made with the catalogue, after the camera.
    if (g.wpnIconSprite < 0) g.wpnIconSprite = eng::SpriteFind("sprite_item_icons");
}

void GuiUpdate() {
    if (!CameraExists()) return;
    Camera& cam = camera();
    GuiState& g = cam.gui;
    g.isGameRunning = cam.gameRunning;
    g.isPortrait = cam.isPortrait;
    g.topPush = g.isPortrait ? 64 : 0;
    ReadUpgrades(g);
    g.inShopContext = ShopContext();
    g.isPopupActive = false;
    g.xPopup = g.topPopup = 0;
    if (g.inShopContext) {
        eng::Handle popup = PopupHandleById("popupUpgrades");
        if (eng::Entity* e = eng::W().find(popup)) {
            g.isPopupActive = true;
            g.xPopup = e->x;
            g.topPopup = PopupTop(popup);
        }
    }
    // Upgrade icons react to the mouse only within 250 world units of the view's right edge, or
    // anywhere while the popup is up.
    g.testHover = in::MouseWorldX() > cam.vRight - 250 || g.isPopupActive;
    Player* p = HudPlayer();
    g.playerExists = p != nullptr;
    g.isPlayerDead = p && p->dead;
    if (p) {
        // The kind is checked before the static_cast; another kind of player gets a count of 0.
        const auto* pf = p->is<PlayerFighter>() ? static_cast<const PlayerFighter*>(p) : nullptr;
        // One bullet for each full 60 of weapon time: 150 shows 2.
        g.wpnTimeIndCount = pf ? int(pf->sWeaponTime / 60) : 0;
    }
    // Set afresh because GuiDrawHealth moves top and left while drawing.
    g.top = 48 + g.topPush;
    g.left = 48;
    g.width = eng::OverlayWidth();
    g.height = eng::OverlayHeight();
    g.right = g.width - 10;
    g.bottom = g.height - 10;
    g.clothBounce = g.pointToClothes && MiscExists() ? 0.02 * misc().sin01abs : 0;
    g.drawWeaponInfo = !g.inShopContext && g.isGameRunning;
    LevelControl* lc = levelControl();
    g.wave = lc ? lc->wave + 1 : 0;
}

// Reads hasUpgrades, inShopContext and width as GuiUpdate left them, so it belongs after that
// call.
void GuiUpdateClickables() {
    if (!CameraExists()) return;
    GuiState& g = camera().gui;
    Player* p = HudPlayer();
    g.showXpBar = p && !p->dead && (p->xpCount > 0 || g.hasUpgrades) && (!g.inShopContext || g.isPortrait);
    // 0 is fully in and 100 fully out, so a slide takes 20 calls. The music and sound toggles use
    // the opposite offset and leave as the bar arrives.
    g.xpBarOffset = Approach(g.xpBarOffset, g.showXpBar ? 0 : 100, 5);
    g.cfgBtnOffset = 100 - g.xpBarOffset;
    PlaceClickables(g);
    // Must follow PlaceClickables, which sets active again on every button.
    if (g.hidden)
        for (Clickable& c : g.clicks) c.active = false;

    double px, py;
    PointerOverlay(px, py);
    const bool pressed = PointerPressed();
    g.uiHovered = false;
    for (Clickable& c : g.clicks) {
        c.hovered = InSquare(c, px, py);
        c.scale = c.scaleBase + (c.hovered ? 0.05 : 0) + c.scaleBump;
        if (c.scaleBump > 0) c.scaleBump = std::max(0.0, c.scaleBump - 0.05);
        // Hover is recorded for inactive buttons too; only the click below asks for active.
        if (c.hovered) g.uiHovered = true;
        if (c.hovered && pressed && c.callback && c.active) {
            c.callback();
            // Takes effect in the next call's scale and then fades by 0.05 a call, so the button
            // swells for about four frames.
            c.scaleBump = 0.2;
        }
    }
}

void GuiAnimate() {
    if (!CameraExists()) return;
    GuiState& g = camera().gui;
    // A target below the shown progress means the bar has started over, so it empties at once and
    // then refills by 0.02 a call.
    if (g.xpProgressTarget < g.xpProgress) g.xpProgress = 0;
    else g.xpProgress = Approach(g.xpProgress, g.xpProgressTarget, 0.02);
    g.xpStarBounce = Approach(g.xpStarBounce, 0, 0.025);
    g.xpStarAngle -= 0.5;
    g.xpStarScale = 0.75 + g.xpStarBounce;
}

// Sets only the target; GuiAnimate moves the bar. Each gain adds 0.15 of bounce, capped at 1, so
// quick gains cannot swell the star beyond scale 1.75.
void GuiUpdateXp(double progress) {
    if (!CameraExists()) return;
    GuiState& g = camera().gui;
    g.xpProgressTarget = progress;
    g.xpStarBounce = std::clamp(g.xpStarBounce + 0.15, 0.0, 1.0);
    g.xpStarAngle -= 10;
}

// Ownership is decided on the press alone. A press that starts elsewhere and slides onto a button
// is not taken, and one that starts on a button stays taken after sliding off.
void GuiPointerTake() {
    if (!CameraExists()) return;
    GuiState& g = camera().gui;
    if (PointerPressed()) {
        double px, py;
        PointerOverlay(px, py);
        g.pointerTaken = false;
        for (const Clickable& c : g.clicks)
            if (c.active && c.callback && InSquare(c, px, py)) g.pointerTaken = true;
    } else if (!PointerHeld()) {
        g.pointerTaken = false;
    }
    camera().uiHovered = g.pointerTaken;
}

bool GuiHoldsPointer() { return CameraExists() && camera().gui.pointerTaken; }

namespace {
// Whole numbers print without a decimal point; the 1e15 limit keeps the cast in range. Others lose
// their trailing zeros: 2.5 goes from "2.500000" to "2.5".
std::string NumberText(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string((long long)v);
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

void GuiStringUpdate(int index, double value, int lead) {
    if (!CameraExists() || index < 0 || index >= 5) return;
    GuiString& e = camera().gui.elements[size_t(index)];
    e.lead = lead;
    e.value = value;
    e.text = NumberText(value);
    e.width = DrawNumberFasterWidth(value, lead);
    e.draw = value > 0;
}

// Changes the value alone; text, width and draw keep what GuiStringUpdate last gave them. The
// hearts are drawn straight from the value.
void GuiValueUpdate(int index, double value) {
    if (!CameraExists() || index < 0 || index >= 5) return;
    camera().gui.elements[size_t(index)].value = value;
}

// Starts the hand 500 pixels left of the outfits button; GuiDrawButtons brings it in.
void PointToClothes() {
    if (!CameraExists()) return;
    GuiState& g = camera().gui;
    g.pointToClothes = true;
    g.pointOffset = 500;
    g.pointTime = 0;
}

// ---- The coin backdrop's blink ----

void CoinBgFlash(int colour, int times, int frames) {
    if (!CameraExists()) return;
    Camera& c = camera();
    c.coinBgFlash = colour;
    c.flashTimes = times;
    c.flashDur = frames;
    c.flashStep = 0;
    c.coinBgColor = colour;
}

// The colour toggles every flashDur calls, and flashTimes drops on each return to the flash
// colour. With 2 times and 5 frames it is lit for calls 0 to 5 and 10 to 15, then ends at call 20
// without lighting again.
void CoinFlashing() {
    if (!CameraExists()) return;
    Camera& c = camera();
    if (c.flashTimes <= 0) {
        c.coinBgColor = c.coinBgDef;
        return;
    }
    c.flashStep += 1;
    // The first test also keeps a zero duration from reaching the modulo.
    if (c.flashDur > 0 && c.flashStep % c.flashDur == 0) {
        if (c.coinBgColor == c.coinBgDef) {
            c.coinBgColor = c.coinBgFlash;
            if (--c.flashTimes == 0) c.coinBgColor = c.coinBgDef;
        } else {
            c.coinBgColor = c.coinBgDef;
        }
    }
}

}  // namespace game
