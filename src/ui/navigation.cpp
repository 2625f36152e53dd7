// Focus navigation: one step in a direction within the focused element's
// group (list, column grid or two-dimensional grid), grid stepping, and the
// move to another group.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/world.h"
#include "ui/element.h"
#include "ui/ui_internal.h"

namespace game {

namespace {

// Largest col and row over every element, at least 0.
void GridExtents(int& maxCols, int& maxRows) {
    maxCols = 0;
    maxRows = 0;
    eng::W().each<UiElement>([&](UiElement& e) {
        maxCols = std::max(maxCols, e.col);
        maxRows = std::max(maxRows, e.row);
    });
}

// The explicit Up or Down target: the element itself while it exists, else
// the element bearing its ID.
UiElement* NavTargetOf(const UiNavTarget& t) {
    if (t.empty()) return nullptr;
    // The handle wins over the ID, so the ID matters only once the element it pointed to is gone.
    if (UiElement* e = eng::W().get<UiElement>(t.element)) return e;
    return t.id.empty() ? nullptr : ElementById(t.id);
}

// Bottom row of a column in the group's column grid (0 when it has none).
int ColumnRowCount(int group, int col) {
    int n = 0;
    eng::W().each<UiElement>([&](UiElement& e) {
        if (e.group == group && e.navGrid && e.navCol == col) n = std::max(n, e.navRow);
    });
    return n;
}

// Orders by tabIndex first, and within one tabIndex the smaller tabId ranks higher: tabIndex 2
// with tabId 5 gives 1999995, tabId 6 gives 1999994. This holds while tabIds stay below a million.
// Widening before the multiplication prevents int overflow.
int64_t Priority(const UiElement& e) { return int64_t(e.tabIndex) * 1000000 - e.tabId; }

}  // namespace

// Tries the two-dimensional grid first, then an explicit or column-grid target, then the tab
// order. True means the step was handled, even if the focus stayed put; false means the focused
// element holds on to its focus or the group has no candidates.
bool UiMoveToElement(int dir) {
    UiElement* f = UiFindFocused();
    int group = 0;
    if (f) {
        group = f->group;
        if (f->keepFocused) return false;
    }

    if (f && f->groupDir == UiLayout::Grid) {
        int maxCols, maxRows;
        GridExtents(maxCols, maxRows);
        const int dCol = dir == UiDir::Right ? 1 : dir == UiDir::Left ? -1 : 0;
        const int dRow = dir == UiDir::Down ? 1 : dir == UiDir::Up ? -1 : 0;
        const int tc = f->col + dCol, tr = f->row + dRow;
        // The extents span every group, so this tests the edge of the whole grid. Stepping over it
        // leaves the group only if navBreak names this direction or Any.
        if (tc > maxCols || tc < 0 || tr > maxRows || tr < 0) {
            if (dir == f->navBreak || f->navBreak == UiDir::Any) UiChangeGroup(f);
        } else {
            UiMoveToGridPos(group, f->col, f->row, dCol, dRow);
        }
        return true;
    }

    UiElement* choice = nullptr;
    if (f) {
        if (!f->navGrid) {
            if (dir == UiDir::Up) {
                choice = NavTargetOf(f->navUp);
                // Without an explicit target, Up and Down become Prev and Next and follow the tab
                // order in the switch below.
                if (!choice) dir = UiDir::Prev;
            } else if (dir == UiDir::Down) {
                choice = NavTargetOf(f->navDown);
                if (!choice) dir = UiDir::Next;
            }
        } else {
            const int c = f->navCol;
            int r = f->navRow;
            if (dir == UiDir::Up) {
                // Wraps within the column: with rows 0 to 3, Up from 0 goes to 3 and Down from 3
                // goes to 0. Left and Right leave r alone, and the switch below replaces their
                // choice with a tab-order one.
                r = r - 1 < 0 ? ColumnRowCount(group, c) : r - 1;
            } else if (dir == UiDir::Down) {
                r = r + 1 > ColumnRowCount(group, c) ? 0 : r + 1;
            }
            choice = ui::FirstElement([&](UiElement& e) { return e.group == group && e.navCol == c && e.navRow == r; });
        }
    }

    // Candidates of the focus group and their priorities.
    bool anyCandidate = false, focusedIsCandidate = false;
    // Opposite extremes, so the first candidate sets both low and high.
    int64_t low = INT64_MAX, high = INT64_MIN, fp = 0;
    auto candidate = [&](const UiElement& e) { return e.focusable && e.group == group && !e.navSkip; };
    eng::W().each<UiElement>([&](UiElement& e) {
        if (!candidate(e)) return;
        anyCandidate = true;
        const int64_t p = Priority(e);
        low = std::min(low, p);
        high = std::max(high, p);
        if (&e == f) {
            focusedIsCandidate = true;
            fp = p;
        }
    });
    // This also drops an explicit or column-grid choice made above.
    if (!anyCandidate) return false;

    // The candidate whose priority is the given one.
    auto withPriority = [&](int64_t p) {
        // Elements of equal priority cannot be told apart here: the first one found is taken.
        return ui::FirstElement([&](UiElement& e) { return candidate(e) && Priority(e) == p; });
    };
    // The nearest priority above (up) or below the focused one.
    auto nearest = [&](bool up) {
        int64_t best = up ? INT64_MAX : INT64_MIN;
        eng::W().each<UiElement>([&](UiElement& e) {
            if (!candidate(e)) return;
            const int64_t p = Priority(e);
            if (up && p > fp && p < best) best = p;
            if (!up && p < fp && p > best) best = p;
        });
        return withPriority(best);
    };

    // Prev climbs to the next higher priority and wraps from the highest to the lowest; Next does
    // the reverse. With priorities 30, 20 and 10, Next from 20 gives 10 and Next from 10 gives 30.
    // When the focused element is no candidate, both start at the lowest.
    switch (dir) {
        case UiDir::Prev:
        case UiDir::Left:
            if (!focusedIsCandidate) choice = withPriority(low);
            else if (fp < high) choice = nearest(true);
            else choice = withPriority(low);
            break;
        case UiDir::Next:
        case UiDir::Right:
            if (!focusedIsCandidate) choice = withPriority(low);
            else if (fp > low) choice = nearest(false);
            else choice = withPriority(high);
            break;
        case UiDir::Up:
        case UiDir::Down:
            break;  // the explicit or column-grid choice stands
        default:
            choice = nullptr;
            break;
    }
    if (choice) UiFocusItem(choice);
    return true;
}

// Walks from the given cell in steps of (dCol, dRow) to the first usable element of the group,
// jumping over holes and navSkip elements. If it finds none, the focus is left as it was.
void UiMoveToGridPos(int group, int col, int row, int dCol, int dRow) {
    // A zero step would never leave the starting cell, so the loop below might not end.
    if (dCol == 0 && dRow == 0) return;
    int maxCols, maxRows;
    GridExtents(maxCols, maxRows);
    UiElement* target = nullptr;
    for (;;) {
        col += dCol;
        row += dRow;
        target = ui::FirstElement(
            [&](UiElement& e) { return e.group == group && e.col == col && e.row == row && !e.navSkip; });
        if (target) break;
        if (col < 0 || col > maxCols || row < 0 || row > maxRows) break;
    }
    if (!target) return;
    // Clears every focus flag only once a target is certain, so a failed search does not lose the
    // focus.
    eng::W().each<UiElement>([](UiElement& e) { e.focused = false; });
    UiFocusItem(target);
}

// Moves the focus to another group, preferring an element already selected there and otherwise
// taking the interactive one with the lowest elementIndex. Elements in group -1 belong to no group
// and are passed over.
bool UiChangeGroup(UiElement* e) {
    if (!e) return false;
    const int from = e->group;
    auto candidate = [&](const UiElement& u) { return u.group != -1 && u.group != from; };
    UiElement* to = ui::FirstElement([&](UiElement& u) { return candidate(u) && u.selected; });
    if (!to) {
        int lowest = INT_MAX;
        eng::W().each<UiElement>([&](UiElement& u) {
            if (candidate(u) && u.interactive && u.elementIndex < lowest) {
                lowest = u.elementIndex;
                to = &u;
            }
        });
    }
    if (!to) return false;
    UiFocusItem(to);
    return true;
}

}  // namespace game
