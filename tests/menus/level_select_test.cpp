// The level select: the cards' start levels, locks and focus, the run a card
// starts, and the pointer moving the focus.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "economy/economy.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "ui/ui_support.h"

namespace {

using game::LevelSelectItem;

// Boots into a run for each test without pausing it. Card finds the first card by its biome and
// gives null when there is none, so look it up again after the screen is reopened.
class Levels : public ::testing::Test {
protected:
    void SetUp() override { ui_test::BootToRun(h); }
    LevelSelectItem* Card(const std::string& biome) {
        LevelSelectItem* found = nullptr;
        h.world().each<LevelSelectItem>([&](LevelSelectItem& c) {
            if (!found && c.value == biome) found = &c;
        });
        return found;
    }
    test::Harness h;
};

TEST_F(Levels, StartLevelsFollowTheCompletedLevels) {
    // The cases sit on both sides of the edge: 10 completed levels still start the dungeon at 0,
    // and 11 start it at 5. Forest stays at 0 and snow at 10 throughout.
    struct Case {
        double completed;
        int dungeon;
    } cases[] = {{0, 0}, {10, 0}, {11, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        game::StatTotalSet("levelsCompleted", c.completed);
        game::MenuShowLevelSelect();
        h.step(2);
        ASSERT_NE(Card("forest"), nullptr);
        EXPECT_EQ(Card("forest")->level, 0);
        EXPECT_EQ(Card("dungeon")->level, c.dungeon);
        EXPECT_EQ(Card("snow")->level, 10);
        EXPECT_FALSE(Card("forest")->locked);
        EXPECT_EQ(Card("dungeon")->locked, game::FeatureIsLocked("shortcutDungeon"));
        EXPECT_EQ(Card("snow")->locked, game::FeatureIsLocked("shortcutSnow"));
        // An event may put the focus on another card, so the forest's focus is checked only
        // outside both.
        if (!game::EventIs("halloween") && !game::IsChristmas()) EXPECT_TRUE(Card("forest")->focused);
        // Opening it again replaces the old cards at once.
        game::MenuHideAll();
        h.step(2);
        EXPECT_EQ(Card("forest"), nullptr);
    }
}

TEST_F(Levels, TheRowStandsCentredWithTheExitToTheRight) {
    game::MenuShowLevelSelect();
    h.step(80);
    const game::ui::View v = game::ui::ViewRect();
    // The three cards stand 320 apart around the centre, and the exit is the fourth item, another
    // 256 past snow: 320 + 256 = 576.
    EXPECT_NEAR(Card("forest")->x, v.centerX() - 320, 1e-6);
    EXPECT_NEAR(Card("snow")->x, v.centerX() + 320, 1e-6);
    auto* menu = eng::W().first<game::MenuLevels>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 4u);
    auto* exit = eng::W().get<game::MenuItem>(menu->items.back());
    ASSERT_NE(exit, nullptr);
    EXPECT_NEAR(exit->x, v.centerX() + 576, 1e-6);
}

TEST_F(Levels, AnOpenCardStartsASurvivalRunInItsBiome) {
    game::MenuShowLevelSelect();
    h.step(80);
    LevelSelectItem* forest = Card("forest");
    ASSERT_NE(forest, nullptr);
    forest->value = "forest";
    // Called directly, so neither the card's selection nor its lock plays a part.
    game::CallbackLevelSelect(*forest);
    EXPECT_EQ(game::game().mods.get("mBiome").strOr(""), "forest");
    // The fallback of -1 keeps a missing key from passing as start level 0.
    EXPECT_EQ(game::game().mods.get("mStartLevel").num(-1), 0);
}

}  // namespace
