// Focus and navigation over elements made in a running game: list order and
// wrapping, explicit Up/Down targets, column grids, two-dimensional grids,
// group changes and what focusing does to selections.
#include <gtest/gtest.h>

#include "ui/ui_support.h"

namespace {

namespace UiDir = game::UiDir;
using game::UiElement;
namespace UiLayout = game::UiLayout;
using ui_test::Element;
using ui_test::FocusedId;

class Focus : public ::testing::Test {
protected:
    void SetUp() override { ui_test::BootToRun(h); }
    test::Harness h;
};

// Three elements of one tab index, created a, b, c.
struct Row {
    UiElement *a, *b, *c;
};
Row MakeRow(int layout = UiLayout::Row) {
    Row r{&Element(0, "a"), &Element(0, "b"), &Element(0, "c")};
    for (UiElement* e : {r.a, r.b, r.c}) e->groupDir = layout;
    return r;
}

TEST_F(Focus, LeftAndRightFollowCreationOrderAndWrapAtTheEnds) {
    const Row r = MakeRow();
    struct Case {
        UiElement* from;
        int dir;
        const char* to;
    } cases[] = {
        {r.a, UiDir::Right, "b"}, {r.b, UiDir::Right, "c"}, {r.c, UiDir::Right, "a"},
        {r.c, UiDir::Left, "b"},  {r.a, UiDir::Left, "c"},  {r.b, UiDir::Next, "c"},
        {r.a, UiDir::Prev, "c"},
    };
    for (const Case& c : cases) {
        game::UiFocusItem(c.from);
        EXPECT_TRUE(game::UiMoveToElement(c.dir));
        EXPECT_EQ(FocusedId(), c.to) << c.from->ID << " dir " << c.dir;
        EXPECT_EQ(ui_test::FocusedIds().size(), 1u);
    }
}

TEST_F(Focus, ATabIndexOutweighsCreationOrder) {
    const Row r = MakeRow();
    r.a->tabIndex = 2;  // a comes after b and c now
    game::UiFocusItem(r.c);
    game::UiMoveToElement(UiDir::Right);
    EXPECT_EQ(FocusedId(), "a");
    game::UiMoveToElement(UiDir::Right);
    EXPECT_EQ(FocusedId(), "b");
}

TEST_F(Focus, FromAFocusThatIsNoCandidateBothSidesGoToTheLastCreated) {
    for (int dir : {UiDir::Left, UiDir::Right}) {
        const Row r = MakeRow();
        game::UiFocusItem(r.b);
        r.b->navSkip = true;
        game::UiMoveToElement(dir);
        EXPECT_EQ(game::UiFindFocused(), r.c) << dir;
        for (UiElement* e : {r.a, r.b, r.c}) eng::W().destroy(e);
    }
}

TEST_F(Focus, UpAndDownInAFreeGroupUseTheTargetsOrFallBackToTabOrder) {
    const Row r = MakeRow(UiLayout::Free);
    game::UiFocusItem(r.b);
    game::UiMoveToElement(UiDir::Up);
    EXPECT_EQ(FocusedId(), "a");
    game::UiMoveToElement(UiDir::Down);
    EXPECT_EQ(FocusedId(), "b");

    r.b->navUp.id = "nobody";  // an ID no element bears: previous
    game::UiFocusItem(r.b);
    game::UiMoveToElement(UiDir::Up);
    EXPECT_EQ(FocusedId(), "a");

    r.b->navUp.id = "c";  // by ID
    r.b->navDown.element = r.a->id();  // by element
    game::UiFocusItem(r.b);
    game::UiMoveToElement(UiDir::Up);
    EXPECT_EQ(FocusedId(), "c");
    game::UiFocusItem(r.b);
    game::UiMoveToElement(UiDir::Down);
    EXPECT_EQ(FocusedId(), "a");
}

TEST_F(Focus, AColumnGridWrapsWithinItsColumnAndStaysWithoutACell) {
    // Column 0 has rows 0..2, column 1 only rows 0 and 2.
    UiElement* cell[2][3] = {};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r) {
            if (c == 1 && r == 1) continue;
            UiElement& e = Element(0, "c" + std::to_string(c) + "r" + std::to_string(r));
            e.groupDir = UiLayout::Column;
            e.navGrid = true;
            e.navCol = c;
            e.navRow = r;
            cell[c][r] = &e;
        }
    struct Case {
        UiElement* from;
        int dir;
        const char* to;
    } cases[] = {
        {cell[0][0], UiDir::Up, "c0r2"},   {cell[0][2], UiDir::Down, "c0r0"},
        {cell[0][1], UiDir::Down, "c0r2"}, {cell[1][0], UiDir::Up, "c1r2"},
        {cell[1][0], UiDir::Down, "c1r0"},  // no cell at (1, 1): the focus stays
        {cell[0][0], UiDir::Right, "c0r1"},  // Left and Right keep tab order
    };
    for (const Case& c : cases) {
        game::UiFocusItem(c.from);
        game::UiMoveToElement(c.dir);
        EXPECT_EQ(FocusedId(), c.to) << c.from->ID << " dir " << c.dir;
    }
}

TEST_F(Focus, AGridStepPassesEmptyCellsAndLeavesOnlyThroughItsBreak) {
    // Cells (0,0), (2,0) and (0,1) of group 1; a selected element in group 0.
    auto cell = [](const char* id, int col, int row) -> UiElement& {
        UiElement& e = Element(1, id);
        e.groupDir = UiLayout::Grid;
        e.col = col;
        e.row = row;
        return e;
    };
    UiElement& a = cell("a", 0, 0);
    cell("b", 2, 0);
    UiElement& c = cell("c", 0, 1);
    UiElement& out = Element(0, "out");
    out.selected = true;

    game::UiFocusItem(&a);
    game::UiMoveToElement(UiDir::Right);  // over the empty (1, 0)
    EXPECT_EQ(FocusedId(), "b");
    game::UiMoveToElement(UiDir::Right);  // past the right edge, no break: stays
    EXPECT_EQ(FocusedId(), "b");

    c.navBreak = UiDir::Down;
    game::UiFocusItem(&c);
    game::UiMoveToElement(UiDir::Left);  // not the break direction
    EXPECT_EQ(FocusedId(), "c");
    game::UiMoveToElement(UiDir::Down);
    EXPECT_EQ(FocusedId(), "out");

    a.navBreak = UiDir::Any;
    game::UiFocusItem(&a);
    game::UiMoveToElement(UiDir::Up);
    EXPECT_EQ(FocusedId(), "out");
}

TEST_F(Focus, KeepFocusedHoldsTheFocus) {
    const Row r = MakeRow();
    game::UiFocusItem(r.a);
    r.a->keepFocused = true;
    EXPECT_FALSE(game::UiMoveToElement(UiDir::Right));
    EXPECT_EQ(FocusedId(), "a");
}

TEST_F(Focus, FocusingClearsSelectionsAsTheNewElementSays) {
    UiElement& tab = Element(0, "tab");
    tab.keepSelectGroup = true;
    UiElement& cellSame = Element(0, "cellSame");
    cellSame.keepSelectGroup = true;
    UiElement& kept = Element(2, "kept");
    kept.keepSelected = true;
    UiElement& cell = Element(1, "cell");
    UiElement& widget = Element(1, "widget");
    widget.selectOnFocus = false;
    UiElement& button = Element(1, "button");

    auto selectAll = [&] {
        for (UiElement* e : {&tab, &cellSame, &kept, &cell}) e->selected = true;
    };
    selectAll();
    game::UiFocusItem(&widget);  // selects nothing, clears nothing
    EXPECT_TRUE(tab.selected && cellSame.selected && kept.selected && cell.selected);
    EXPECT_FALSE(widget.selected);

    selectAll();
    game::UiFocusItem(&button);
    EXPECT_TRUE(tab.selected);       // keeps its group's choice: group 0 is another group
    EXPECT_TRUE(cellSame.selected);  // likewise
    EXPECT_TRUE(kept.selected);
    EXPECT_FALSE(cell.selected);
    EXPECT_TRUE(button.selected && button.focused);

    // Focusing an element of group 0 clears a keep-group element of group 0.
    selectAll();
    game::UiFocusItem(&tab);
    EXPECT_FALSE(cellSame.selected);
    EXPECT_TRUE(tab.selected);
}

TEST_F(Focus, AGroupChangePrefersASelectedElementAndNeverGroupMinusOne) {
    UiElement& from = Element(0, "from");
    UiElement& popup = Element(-1, "popup");
    UiElement& first = Element(1, "first");
    UiElement& chosen = Element(2, "chosen");
    chosen.selected = true;
    (void)popup;
    (void)first;
    game::UiFocusItem(&from);
    chosen.selected = true;  // focusing `from` cleared it
    EXPECT_TRUE(game::UiChangeGroup(&from));
    EXPECT_EQ(FocusedId(), "chosen");

    chosen.selected = false;
    game::UiFocusItem(&from);
    game::UiChangeGroup(&from);
    EXPECT_EQ(FocusedId(), "first");  // the interactive one of lowest elementIndex

    EXPECT_FALSE(game::UiChangeGroup(nullptr));
}

TEST_F(Focus, FocusByIndexFallsBackToTheLowestIndexOnce) {
    UiElement& a = Element(0, "a");
    UiElement& b = Element(0, "b");
    a.focusable = false;
    // a has index 0 and cannot take the focus; the lowest index is a again.
    EXPECT_EQ(game::UiFocusByIndex(a.elementIndex, true), nullptr);
    EXPECT_EQ(FocusedId(), "");
    EXPECT_EQ(game::UiFocusByIndex(b.elementIndex, false), &b);
    a.focusable = true;
    b.focused = false;
    EXPECT_EQ(game::UiFocusByIndex(99, true), &a);
}

TEST_F(Focus, ElementIndexCountsTheElementsAlive) {
    UiElement& a = Element();
    Element();
    Element();
    UiElement& d = Element();
    EXPECT_EQ(a.elementIndex, 0);
    EXPECT_EQ(d.elementIndex, 3);
    EXPECT_EQ(d.tabId, a.tabId + 3);
    eng::W().destroy(&a);
    h.step();
    UiElement& e = Element();
    EXPECT_EQ(e.elementIndex, 3);
    EXPECT_EQ(e.tabId, d.tabId + 1);  // the serial only grows
}

TEST_F(Focus, FocusRunsTheCallbacksAndBounces) {
    UiElement& e = Element();
    int focused = 0, selected = 0;
    e.onFocus = [&] { ++focused; };
    e.onSelect = [&](UiElement&) { ++selected; };
    game::UiFocusItem(&e);
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(e.bounce);
    EXPECT_EQ(e.focusPadd, -5);
    game::UiFocusItem(&e);  // focusing clears every selection first, its own too
    EXPECT_EQ(selected, 2);
    e.active = false;
    game::UiFocusItem(&e);
    EXPECT_FALSE(e.bounce);
}

}  // namespace
