#pragma once
// The item-select ring's pages: the grid cells of a slot, sixteen to a page,
// and the switcher under them.
#include <string>

#include "engine/entity.h"
#include "ui/element.h"

namespace game {

// A ring button: a slot button or a cell of the paged grid.
class ItemSelectButton : public UiElement {
    SURVIVOR_KIND(ItemSelectButton, UiElement)
public:
    ItemSelectButton() {
        type = "btnTypeItemSlot";
        selectOnFocus = false;
        scale = 0;
        scaleMax = 0.8;
    }
    eng::Value item;  // an item record, "itemNone", or none
    eng::Handle owner{};
    std::string slot;
    double price = 0;
    bool available = true;
    int bg = 0, icon = 0, typeIcon = 0;
    int lookIn = 0;  // frames until the look is refreshed from the item
    void refreshLook();
    void onStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

// The ring's controller: builds the four slot buttons two frames after it is
// placed and takes them away again once hidden.
class ItemSelectUI : public eng::Entity {
    SURVIVOR_KIND(ItemSelectUI, eng::Entity)
public:
    bool hide = false;
    int buildIn = 2;
    void onCreate() override;
    void onStep() override;
    void onDestroy() override;
};

// The page switcher under the grid.
class ItemSelectPager : public eng::Entity {
    SURVIVOR_KIND(ItemSelectPager, eng::Entity)
public:
    int page = 0, pageCount = 0;
    std::string pageStr;
    double btnScale[2] = {1, 1};
    void onBeginStep() override;
    void onDraw() override {}
    void onDrawLate() override;
};

// The grid's geometry: 128 px cells, 4 to a row, 4 rows to a page.
inline constexpr int kRingCellsPerPage = 16;
struct RingCell {
    int page, col, row;  // row counts from the top of its page
    double x, y;
};
// Where cell k (the special cells counted) stands for the grid origin (bx, by).
RingCell ItemSelectCellAt(int k, double bx, double by);
// Pages needed for that many cells (special cells included).
int ItemSelectPageCount(int cells);

}  // namespace game
