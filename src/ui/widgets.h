#pragma once
// The settings controls the settings popup and panels stack: sliders,
// checkboxes, option selects and spacer rows. The panel that holds them sets
// x, y, width, group, row and col every frame; a widget draws and hit-tests
// from its top-left corner (valign 0) or its left middle (valign 1).
//
// ID is what the widget sets: a setting number (SettingWidgetId, as text) for
// WidgetValueChanged, or a custom-training key for ModWidgetValueChanged.
#include <string>
#include <vector>

#include "engine/value.h"
#include "ui/element.h"
#include "ui/menus.h"

namespace game {

// The numbers of the settings widgets (the ID text of the widget).
namespace SettingWidgetId {
inline constexpr int ScreenShake = 0, Empty = 1, HighQuality = 2, GooglePlay = 3, Blood = 4, Performance = 5,
                     GroundFill = 6, Music = 7, Sound = 8, CameraVertOffset = 12, Language = 13, PitchMode = 14,
                     Vsync = 15, Fullscreen = 16, EnemyGrid = 17, StartCustom = 18, WorkWiggle = 21, WorkWeapon = 22,
                     Separator = 23;
}

// A stored value and the text shown for it.
struct Pair {
    eng::Value key;
    std::string value;
};

class Widget : public UiElement {
    SURVIVOR_KIND(Widget, UiElement)
public:
    std::string label;
    double labelHeight = 74;
    double value = 0;
    int valign = 0;
    double targetScale = 1;

    void onCreate() override;
    void onEndStep() override;
    std::string_view uiText() const override { return label; }
    // The setting number of the ID; -1 when the ID is a custom-training key.
    int settingId() const;

protected:
    void bounds();
    // Under checkbox, select and slider: the focus frame.
    void drawFocusBg() const;
    // Reports a change to the callback (the settings handler).
    void report();
};

class WidgetButton : public Widget {
    SURVIVOR_KIND(WidgetButton, Widget)
public:
    int iconIndex = 20;
    double iconScale = 0.8, labelScale = 0.8;
    int textColor = eng::RgbHex(0xA02C2C);
    double iconWidth = 0;  // 0: no icon

    void onCreate() override;
    void onStep() override;
    void onDrawLate() override;

protected:
    void drawButton() const;
};

class WidgetCheckbox : public WidgetButton {
    SURVIVOR_KIND(WidgetCheckbox, WidgetButton)
public:
    bool checked = false;

    void onCreate() override;
    void onStep() override;
    void onUser(int n) override;
    void onDrawLate() override;
};

class WidgetSelect : public Widget {
    SURVIVOR_KIND(WidgetSelect, Widget)
public:
    std::vector<Pair> options;
    const Pair* option = nullptr;  // the option shown; none when the stored key matched nothing
    double btnWidth = 64, ctrlHeight = 92;
    double scales[2] = {1, 1};

    void onCreate() override;
    void onStep() override;
    void onDrawLate() override;
    bool uiValueKey(int step) override;
};

class WidgetSlider : public Widget {
    SURVIVOR_KIND(WidgetSlider, Widget)
public:
    double valueMin = 0, valueMax = 100, valueStep = 10;
    bool addMin = false;
    double valueMod = 1;
    bool showValue = true;
    std::string valueUnit = "%", titleMax;
    double steps = 10, step = 0;
    int dots = 11;
    double stepsInDot = 1;
    double btnWidth = 64, padding = 24, stepWidth = 0;
    int ctrlDelay = 5, mDelay = 0;
    double ctrlHeight = 92;
    double scales[3] = {1, 1, 1};

    void onCreate() override;
    void onBeginStep() override;
    void onUser(int n) override;
    void onDrawLate() override;
    bool uiValueKey(int step) override;
    // The caption with the value ("Sound (60%)").
    std::string caption() const;
    // A whole number of steps, cut toward zero.
    double snap(double v) const;

private:
    int age_ = 0;
};

// A grid of toggle cells (the custom-training enemy set): one entry per
// cell, pressed cells flip their keySelected and report through callback.
class WidgetGrid : public Widget {
    SURVIVOR_KIND(WidgetGrid, Widget)
public:
    struct Entry {
        std::string itemId, itemTitle;  // the title in upper case
        eng::SpriteId itemSprite = -1;
        int itemIcon = 0;
        bool keySelected = false;
    };
    int cols = 4, rows = 1, count = 0;
    std::vector<Entry> items;
    std::vector<int> scales;  // one pop counter per entry
    double colWidth = 64, rowHeight = 64, vPad = 5;

    void onCreate() override;
    void onStep() override;
    void onDrawLate() override;
    // The entry under a point, or -1 (the label and the space right of the
    // last column hold none).
    int entryAt(double px, double py) const;
};

// Appends an entry to a grid, its title in upper case.
void WidgetGridAddItem(WidgetGrid& g, const std::string& itemId, const std::string& title, eng::SpriteId sprite,
                       int icon, bool selected);

class WidgetSeparator : public Widget {
    SURVIVOR_KIND(WidgetSeparator, Widget)
public:
    void onCreate() override;
    void onDrawLate() override {}
};

void WidgetAddOption(WidgetSelect& s, Pair p);
// The first option with that key becomes current; nothing when none matches.
void WidgetSelectOptionByKey(WidgetSelect& s, const eng::Value& key);
// Moves the option by delta, wrapping, and reports it (WidgetValueChanged).
void WidgetOptionChange(WidgetSelect& s, int delta);

// Every settings slider of that setting number (popup and side panel) shows value.
void WidgetSliderSet(int settingId, double value);

// Applies a settings widget's value: stores the setting (saved next frame) and
// applies it at once.
void WidgetValueChanged(UiElement& w);

}  // namespace game

namespace game {

// The settings popup of the main menu: two columns of widgets over the
// dimmed view, sliding in from above and out again.
class MenuPopupSettings : public UiElement {
    SURVIVOR_KIND(MenuPopupSettings, UiElement)
public:
    double bgAlpha = 0, yOff = 0, yOffHide = 0;
    bool inPosition = false;
    std::vector<eng::Handle> items;
    eng::Handle closeBtn{};
    // The levels the sliders last showed: the N and M keys change them behind
    // the popup's back, and the sliders follow.
    double soundSeen = -1, musicSeen = -1;

    void onCreate() override;
    void onEndStep() override;
    void onDrawLate() override;
    void onDestroy() override;

private:
    void FollowLevel(const char* key, int id, double& seen);
};

}  // namespace game

namespace game {

// The experience bar over the main menu: counts the experience earned since
// it was last shown and pays each level reached (10 coins and the level's
// item). A bar taken away mid-count pays the rest at once.
class WidgetXpBar : public eng::Entity {
    SURVIVOR_KIND(WidgetXpBar, eng::Entity)
public:
    double a = 0, b = 0;
    int lvlStart = 0, lvlNext = 1, lvlEnd = 1, lvl = 1;
    double step = 0, stepEnd = 0, spd = 2;
    bool wait = true;
    int mDelay = 15;
    double yoff = -128, targetOffset = 48;
    int freeze = 0, shake = 0;
    double width = 512, height = 54, bord = 6, stepPx = 5;
    double left = 0, right = 0, top = 0, bottom = 0;
    std::string title;
    double barAlpha = 0.4;
    bool barFlash = false;
    bool hasUnlock = false;
    std::string unlockId;  // empty: none

    void onCreate() override;
    void onUser(int n) override;
    void onEndStep() override;
    void onDraw() override {}
    void onDrawLate() override;
    void onDestroy() override;
    // Pays the level `lvl` and moves to the next one.
    void payLevel(bool quiet);
};

// The fractional level of an experience total (whole level plus the way to the next).
double XpFractionalLevel(double xp);
// The first catalogue item that the experience level unlocks; undefined when none.
eng::Value ItemFindByXpLevel(int level);
void WidgetSetUnlockItem(WidgetXpBar& bar, int level);
// Shows the experience bar (made once; it then only recentres).
void ShowXpWidget();

}  // namespace game

namespace game {

// The level select: three zone cards and an exit, rising from below.
class MenuLevels : public Menu {
    SURVIVOR_KIND(MenuLevels, Menu)
public:
    double yOffset = 1024, yTarget = 0;
    int levelItemCount = 0;

    void onStep() override;
    void onEndStep() override;
};

class LevelSelectItem : public UiElement {
    SURVIVOR_KIND(LevelSelectItem, UiElement)
public:
    std::string value;  // the biome
    std::string unlockStr;
    int color = 0;      // the zone picture's ground colour

    void onCreate() override;
    void onDrawLate() override;
    std::string_view uiText() const override { return value; }
};

// Starts a survival run in the card's biome from its start level.
void CallbackLevelSelect(UiElement& card);
void CallbackLeaveLevelSelect();

}  // namespace game
