#pragma once
// The HUD record the camera carries: the counters others write, the corner
// buttons, the experience bar and the state the HUD refreshes each frame.
// Plain fields: the HUD reads and draws it every frame.
#include <array>
#include <string>
#include <vector>

#include "engine/draw.h"

namespace game {

// One counter of the top row (coins, kills, crates) or the hearts' value.
struct GuiString {
    bool draw = true;  // afterwards: value > 0
    bool invalid = false;
    int lead = 0;
    double value = 0;
    std::string text = "0";
    double width = 0;  // unscaled width in the digit font with `lead` digits
};

// A HUD corner button: a 64 x 64 click square centred on (x, y) in overlay pixels.
struct Clickable {
    using Action = void (*)();
    double x = 0, y = 0;
    eng::SpriteId sprite = -1;
    int icon = 0;
    double scaleBase = 1, scaleBump = 0, scale = 1;
    bool hovered = false;
    double width = 64, height = 64;
    bool active = true, visible = true;
    Action callback = nullptr;

    Clickable() = default;
    Clickable(eng::SpriteId s, int i = 0, double base = 1, Action action = nullptr)
        : sprite(s), icon(i), scaleBase(base), scale(base), callback(action) {}
};

// A taken upgrade as the HUD shows it.
struct GuiUpgrade {
    eng::SpriteId icon = -1;
    int tier = 0;
    std::string note;
};

// What the last HUD draw put where, in overlay pixels (for layout checks).
enum class GuiPart { XpBar, Upgrade, Button, Coins, Crates, Heart, Kills, Wave, Bullet, Gun };
struct GuiBox {
    GuiPart part = GuiPart::XpBar;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Indexes of the corner buttons and the element slots.
namespace GuiClick {
inline constexpr int Pause = 0, Outfits = 1, Music = 2, Sound = 3;
}
namespace GuiElement {
inline constexpr int Coins = 0, Kills = 1, Crates = 2, Hearts = 4;
}

struct GuiState {
    std::array<GuiString, 5> elements{};
    GuiString& coins() { return elements[GuiElement::Coins]; }
    GuiString& kills() { return elements[GuiElement::Kills]; }
    GuiString& boxes() { return elements[GuiElement::Crates]; }
    const GuiString& coins() const { return elements[GuiElement::Coins]; }
    const GuiString& kills() const { return elements[GuiElement::Kills]; }
    const GuiString& boxes() const { return elements[GuiElement::Crates]; }
    std::array<Clickable, 4> clicks{};

    bool isGameRunning = true;
    bool isPortrait = false;
    double topPush = 0;
    double top = 48, left = 48;
    double right = 0, bottom = 0;
    double width = 1280, height = 720;
    double xpBarSize = 50;
    double xpProgress = 0, xpProgressTarget = 0;
    double xpStarBounce = 0, xpStarAngle = 0, xpStarScale = 0;
    bool showXpBar = false;
    double xpBarOffset = 100;
    double cfgBtnOffset = 0;
    double rightSize = 0;
    double xUpg = 0;
    std::vector<GuiUpgrade> upgraded;
    int upgradeCount = 0;
    bool hasUpgrades = false;
    bool inShopContext = false;
    bool isPopupActive = false;
    double xPopup = 0, topPopup = 0;
    bool testHover = false;
    bool playerExists = false, isPlayerDead = false;
    bool pointToClothes = false;
    double pointOffset = 0;
    int pointTime = 0;
    double clothBounce = 0;
    bool drawWeaponInfo = false;
    int wpnTimeIndCount = 0;
    eng::SpriteId wpnIconSprite = -1;
    int wpnIconIndex = 47;
    double wpnDamage = 0;
    bool uiHovered = false;  // the pointer is over a corner button this frame
    // A press that began on an active corner button, held until its release:
    // the arena controls and the touch stick leave it alone.
    bool pointerTaken = false;
    // Neither drawn nor pressed: the probe's menu screens stand in for the
    // menu scene, which has no run HUD. Until the next scene starts.
    bool hidden = false;
    // The wave the HUD shows (0 outside a run).
    int wave = 0;
    // Boxes of the last draw.
    static constexpr int kMaxDrawn = 96;
    std::array<GuiBox, kMaxDrawn> drawn{};
    int drawnCount = 0;
};

}  // namespace game
