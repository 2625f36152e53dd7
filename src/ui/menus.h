#pragma once
// Menu: the sliding panel that holds one row of UI elements (the pause panel,
// the game-over buttons, the menu screens). It is not a UI element itself: it
// slides in from an edge of the camera view, lays its elements out 188 px
// apart every frame, slides out once `hide` is set and destroys its elements
// with itself. The builders below fill a new panel.
//
//   Menu& m = MenuCreate();                 // 128 px below the view, sliding up
//   Button& b = MenuCreateButton(m, "btnResume", _s("label_resume"), 0);
//   MenuAddItem(m, b);
//   UiFocusItem(&b);
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/entity.h"
#include "engine/value.h"
#include "ui/buttons.h"

namespace game {

namespace MenuSlide {
inline constexpr int Bottom = 0, Right = 1, Left = 2, Top = 3;
}

class Menu : public eng::Entity {
    SURVIVOR_KIND(Menu, eng::Entity)
public:
    std::string ID;  // matched by MenuById and kept by MenuHideAll; empty for none
    std::string title;
    bool showTitle = false;
    double titleHeight = 58;
    std::string info;  // outlined line at the top of the view while the panel lives
    std::vector<eng::Handle> items;  // display order; destroyed with the panel
    double width = 386;
    double padd = 140;  // distance from the view's edge in place: 200 portrait, 140 landscape
    double wpadd = 32, topPadd = 128;
    int animation = MenuSlide::Bottom;
    int valign = 2;  // 1: pinned to the view's middle; 0: target the view's top; 2: as animation says
    double tx = 0, ty = 0;
    int mDelay = 0;
    bool hide = false;
    bool didAppear = false, justAppear = false;
    bool hideWithBack = false;
    std::function<void()> prevMenuCall;  // the previous screen's builder (MenuHide runs it)
    bool scrollable = false;
    double listOffset = 0, targetOffset = 0, maxOff = 0, minOff = 0;
    bool touching = false;

    void onCreate() override;
    void onStep() override;
    void onEndStep() override;
    void onDraw() override {}
    void onDrawLate() override;
    void onDestroy() override;

protected:
    // The row layout (child kinds lay their lists out in their own way).
    virtual void layoutItems();

private:
    std::string fittedInfo_;
    double fittedWidth_ = 0, infoScale_ = 0.9;
};

// One statistics row of a statistics panel (drawn by the statistics screens).
class MenuStatsItem : public eng::Entity {
    SURVIVOR_KIND(MenuStatsItem, eng::Entity)
public:
    eng::Value value = 0;  // a number, or its duration text ("???" for none)
    std::string label;
    double height = 70, width = 300, scale = 0.8;
    bool compared = false, better = false;
    bool star = false;
    double starBounce = 0;
    int starDelay = 0;
    eng::Handle menu{};
    void onDraw() override {}
    void onDrawLate() override;

private:
    std::string fittedValue_;
    double fittedWidth_ = -1, fittedNum_ = 0, labelScale_ = 0.76, labelWrap_ = -1;
};

// The statistics panel: a Menu whose rows stack downward under a title bar.
class MenuStats : public Menu {
    SURVIVOR_KIND(MenuStats, Menu)
public:
    void onCreate() override;
    void onEndStep() override;
    void onDrawLate() override;

protected:
    void layoutItems() override {}

private:
    double drawTop_ = 0;
};

// The kill counter of the game-over screen: slides down, counts up to its
// target and marks the best once it gets there.
class MenuScore : public eng::Entity {
    SURVIVOR_KIND(MenuScore, eng::Entity)
public:
    double countTarget = 0, bestCount = 0, countSpeed = 2, count = 0;
    bool bestReached = false;
    int freeze = 30, step = 0;
    double bump = 0, angle = 0, angleSpd = -3;
    bool inPosition = false;
    double offset = -256, hOffset = -512;
    bool hide = false;
    // Shown as text instead of a counting number (the online screen).
    std::string text;

    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

// A plain panel at the view's centre, 128 px below the view's bottom edge.
Menu& MenuCreate();
// Appends the element to the panel's row; returns it.
UiElement& MenuAddItem(Menu& m, UiElement& e);
// A Button at the holder's position (not added to any row).
Button& MenuCreateButton(const eng::Entity& at, const std::string& id, const std::string& text, int icon,
                         UiElement::Action callback = {});
// A MenuItem at the holder's position (not added to any row).
MenuItem& MenuCreateItem(const eng::Entity& at, const std::string& id, const std::string& text,
                         UiElement::Action callback = {});
// A statistics row from the record's `key` (0 when missing), compared with the
// best store when asked; appended to the panel's row.
MenuStatsItem& MenuAddStatsItem(Menu& m, const eng::Value& stats, const std::string& key, bool compared = false,
                                std::optional<std::string> label = std::nullopt, bool lowerIsBetter = false);
// The element is locked while the feature is, and says `message` when pressed.
void MenuItemLock(UiElement& e, const std::string& featureId, const std::string& message);
// Focuses the panel's element at that row position, when there is one.
void MenuFocusItemAtPos(Menu& m, int index);
// Hides the panel and runs its prevMenuCall.
void MenuHide(Menu& m);

}  // namespace game
