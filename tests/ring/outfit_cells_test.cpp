// The outfit editor's slot cells and the outfit panel's hold on the back key.
#include <gtest/gtest.h>

#include "core/core.h"
#include "engine/world.h"
#include "ui/outfit_cells.h"
#include "ui/ui.h"
#include "ui/ui_support.h"

namespace {

// Checks when an outfit cell shows its plus sign, how a cell sizes itself and places its remove
// cell, and when an outfit panel counts as open. The plus sign is asked of bare cells, while
// layout and panel state need objects in the booted, paused world and frames to run.
class OutfitCells : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::BootToRun(h);
        game::GamePauseSilent();
    }
    test::Harness h;
};

TEST_F(OutfitCells, PlusSignOnlyOnAHoveredEmptySlotCell) {
    struct Case {
        const char* id;
        bool hovered;
        eng::SpriteId sprite;
        bool plus;
    } cases[] = {
        {"outfitItem", true, -1, true},  {"outfitItem", false, -1, false},
        {"outfitItem", true, 3, false},  {"removeItem", true, -1, false},
    };
    // A sprite of -1 marks an empty cell. Each of the last three cases breaks one condition: not
    // hovered, filled, or not an outfitItem.
    for (const Case& c : cases) {
        game::OutfitItem cell;
        cell.ID = c.id;
        cell.hovered = c.hovered;
        cell.sprite = c.sprite;
        EXPECT_EQ(cell.showsPlus(), c.plus) << c.id << " " << c.hovered << " " << c.sprite;
    }
}

TEST_F(OutfitCells, CellSizesFollowItsScaleAndItsRemoveCellSitsBelowAtHalfScale) {
    auto* cell = h.world().create<game::OutfitItem>(600, 300);
    auto* remove = h.world().create<game::OutfitItem>(0, 0);
    remove->ID = "removeItem";
    cell->scale = 0.75;
    cell->sprite = game::UiShopItemBackgrounds();
    // This link is what lets the cell drive its remove cell, which starts at 0,0 and must be
    // moved. Sizes are 128 times the scale: 0.75 gives 96 and 0.5 gives 64.
    cell->subButton = remove->id();
    h.step(2);
    EXPECT_DOUBLE_EQ(cell->width, 96);
    EXPECT_DOUBLE_EQ(cell->height, 96);
    EXPECT_DOUBLE_EQ(remove->scale, 0.5);
    EXPECT_DOUBLE_EQ(remove->x, cell->x);
    EXPECT_DOUBLE_EQ(remove->y, cell->y + 96);
    EXPECT_DOUBLE_EQ(remove->width, 64);
}

TEST_F(OutfitCells, AnOutfitPanelIsReportedOpenWhileItStands) {
    EXPECT_FALSE(game::MenuOutfitOpen());
    auto* m = h.world().create<game::MenuOutfit>(640, 360);
    EXPECT_TRUE(game::MenuOutfitOpen());
    // The select panel is made before the outfit panel goes, so the last check runs with another
    // panel still standing.
    h.world().create<game::MenuSelect>(640, 360);
    h.world().destroy(m);
    h.step();
    EXPECT_FALSE(game::MenuOutfitOpen()) << "a select panel does not count";
}

}  // namespace
