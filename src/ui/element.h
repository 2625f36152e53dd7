#pragma once
// UiElement: the base of every focusable or clickable thing on screen (buttons,
// popups, cards, widgets, menu cells), and the focus operations over them.
//
// Positions are world coordinates: elements draw in the late world draw and
// place themselves from the camera view every frame. The bounds are a
// width x height rectangle centred on the position, recomputed at the start
// of every end-frame update. "Creation order" is the order the world visits
// them in; every finder returns the first match in that order.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "characters/characters.h"
#include "engine/entity.h"
#include "engine/handle.h"

namespace game {

// Directions of navigation (UiMoveToElement) and of a navBreak.
namespace UiDir {
inline constexpr int Next = 26, Prev = 27, Left = 28, Right = 29, Up = 30, Down = 31, Any = 32;
}

// Layouts of a group (groupDir); the focused element's layout counts.
//   Free: Up/Down follow navUp/navDown, else previous/next; Left/Right previous/next.
//   Grid: the cell (col, row) moves by one in each direction.
//   Row: Left/Right previous/next; Up/Down change group.
//   Column: Up/Down as Free; Left/Right change group.
namespace UiLayout {
inline constexpr int Free = 32, Grid = 33, Row = 34, Column = 35;
}

// Config.lastInput: what the player touched last.
namespace UiInputKind {
inline constexpr int None = 0, Pointer = 36, Keyboard = 37;
}

// The direction keys that an element may take as activation (activateWith)
// instead of a focus move: the game's action codes, one type with InputKey.
using UiKey = InputKey;

// An explicit Up or Down target: an element, or the ID of one (looked up at
// the moment of the move).
struct UiNavTarget {
    eng::Handle element{};
    std::string id;
    bool empty() const { return element.none() && id.empty(); }
};

class UiElement : public eng::Entity {
    SURVIVOR_KIND(UiElement, eng::Entity)
public:
    // Callbacks are empty when there is none.
    using Action = std::function<void(UiElement&)>;
    using Notify = std::function<void()>;
    using Choice = std::function<void(UiElement&, bool confirmed)>;

    // Identity
    std::string ID = "btnNone";  // the dispatcher's action id (ButtonActivated)
    std::string type = "btnNone";
    std::string title;
    int level = 0;

    // Order and navigation
    int elementIndex = 0;  // UI elements existing just before this one (not unique)
    int tabIndex = 1;      // coarse tab order, weighted 1,000,000
    int tabId = 0;         // serial from Config.uiElementCount
    int group = 0;         // -1: outside every group
    int groupDir = UiLayout::Row;
    UiNavTarget navUp, navDown;
    bool navGrid = false;  // member of a column grid (at most ten columns)
    int navCol = 0, navRow = 0;
    int col = -1, row = -1;  // cell of a two-dimensional grid
    int navBreak = 0;        // grid edge that leaves the group: a UiDir, Any, or 0
    bool navSkip = false;
    int page = 0;
    bool paged = false;

    // Focus and selection
    bool focusable = true;  // false on mobile (set at creation)
    bool focused = false;
    bool keepFocused = false;
    bool selectOnFocus = true;
    bool keepSelected = false;
    bool keepSelectGroup = false;
    bool selectable = false;
    bool selectBefore = false;
    bool selected = false;
    bool confirmed = false;
    bool escUnselect = false;
    bool bounce = false;
    bool depthOnFocus = false;
    double baseDepth = -99999;
    double focusPadd = 0;

    // Activation
    bool interactive = true;
    bool active = true;  // enabled; an inactive element takes no Enter and is drawn faded
    bool locked = false;
    std::optional<std::string> lockedMsg;  // none: a locked element says nothing
    Action callback, onSelect, onEnter;
    Notify onFocus;
    Choice onRelease;  // scrolling cards: called on a release with (card, confirmed)
    Choice onConfirm;  // a cell's confirm bubble was pressed: (cell, true)
    UiKey activateWith = UiKey::None;  // a direction key that activates instead of moving the focus
    bool isScrollable = false;
    bool ignoreRelease = false;
    bool userAction = false;  // Enter activated it
    bool standalone = false;
    int ignore = 0;  // frames in which it can be neither hovered nor activated
    bool hovered = false;
    bool canBeHovered = true;

    // Display and timers
    double scale = 1, scaleMax = 1;
    double bump = 0;
    int shake = 0;
    double xShake = 0, yShake = 0;
    double width = 128, height = 128;
    double left = 0, right = 0, top = 0, bottom = 0;
    int wait = 0;
    int step = 0;
    int appearIn = 0, hideIn = 0;
    bool hide = false;

    // Badge (DrawBubble)
    bool showBubble = false;
    std::string bubbleText;
    int bubbleColor = eng::RgbHex(0xFF9B00), bubbleBorder = eng::RgbHex(0xD45500), bubbleStroke = -1;
    double bubbleScale = 0.3;

    // Set by the panel or popup that lays the element out.
    eng::Handle menu{};
    int index = 0;  // position in its popup row
    // A cell's confirm bubble is up (the bubble clears it when it goes).
    bool confirm = false;

    void onCreate() override;
    void onEndStep() override;
    void onDraw() override {}  // elements draw in the late world draw only

    // The text the state dump shows for the element.
    virtual std::string_view uiText() const { return title; }
    // A selected slider or option widget takes Left and Right (step -1 or +1)
    // as a value change; true when it did (the input road then ends).
    virtual bool uiValueKey(int step) { return false; }
    // Item cells pop in one after another when their popup arrives.
    virtual bool uiIsItemCell() const { return false; }

    // Whether the point lies inside the bounds.
    bool contains(double px, double py) const { return px >= left && px <= right && py >= top && py <= bottom; }
};

// Finders: the first match in creation order, or null.
UiElement* UiFind(std::string_view id);
UiElement* ElementById(std::string_view id);
// The first focused element (of `group` when given).
UiElement* UiFindFocused(std::optional<int> group = std::nullopt);
// Focuses the first focusable element of that elementIndex; with `fallback`
// and none found, tries the lowest elementIndex present (without fallback).
UiElement* UiFocusByIndex(int index, bool fallback);
// Focuses the element (clearing the others' focus, and selections as its
// selectOnFocus says); false for none.
bool UiFocusItem(UiElement* e);
// One focus step in a UiDir; false when the focused element keeps its focus
// or there is no candidate.
bool UiMoveToElement(int dir);
// Steps through the group's grid cells from (col, row) by (dCol, dRow) and
// focuses the first occupied cell.
void UiMoveToGridPos(int group, int col, int row, int dCol, int dRow);
// Moves the focus out of the element's group: to a selected element of
// another group, else the interactive one of lowest elementIndex.
bool UiChangeGroup(UiElement* e);

}  // namespace game
