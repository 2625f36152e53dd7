// Panels and their builders: the row layout, the slides, the delay, hiding
// with the previous screen, statistics rows and the dress-up hint.
#include <gtest/gtest.h>

#include <string>

#include "economy/economy.h"
#include "view/view.h"
#include "ui/ui_support.h"

namespace {

using game::Button;
using game::Menu;

// Each test gets its own harness, booted until the hero has landed, and puts its panels into the
// world that harness drives. Nothing slides, lays out or reacts to a key until the harness steps a
// frame, so a test sets a panel's fields first, steps, then reads the result back.
class Menus : public ::testing::Test {
protected:
    void SetUp() override { ui_test::BootToRun(h); }
    // Builds a panel of n icon buttons with the IDs b0, b1 and so on, added in that order. When
    // `out` is given it must have room for n pointers. The world owns the buttons, so those
    // pointers are good only until the button or its panel is destroyed.
    Menu& PanelOf(int n, Button** out = nullptr) {
        Menu& m = game::MenuCreate();
        for (int i = 0; i < n; ++i) {
            Button& b = game::MenuCreateButton(m, "b" + std::to_string(i), "", 0);
            game::MenuAddItem(m, b);
            if (out) out[i] = &b;
        }
        return m;
    }
    test::Harness h;
};

TEST_F(Menus, FourButtonsSit188PxApartAroundThePanel) {
    Button* b[4];
    Menu& m = PanelOf(4, b);
    h.step(3);
    // Slot i sits at (i - 1.5) * 188 from the panel's x: -1.5 * 188 = -282 for the first, 0.5 *
    // 188 = 94 for the third.
    const double offsets[] = {-282, -94, 94, 282};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(b[i]->x, m.x + offsets[i]) << i;
        EXPECT_DOUBLE_EQ(b[i]->y, m.y) << i;
        EXPECT_EQ(b[i]->menu, m.id());
    }
    // A gone entry takes no slot but still counts: the rest close up from the left.
    eng::W().destroy(b[0]);
    h.step();
    // The row still starts where a row of four starts. Centring the three that are left would put
    // b[1] at -188 and b[3] at +188; instead they take slots 0 and 2.
    EXPECT_DOUBLE_EQ(b[1]->x, m.x - 282);
    EXPECT_DOUBLE_EQ(b[3]->x, m.x + 94);
}

TEST_F(Menus, APanelRisesToItsPlaceAndSlidesOutWithItsElements) {
    Button* b[2];
    Menu& m = PanelOf(2, b);
    // Handles are taken while both objects live, because the references cannot be used once the
    // slide-out has destroyed them.
    const eng::Handle panel = m.id(), first = b[0]->id();
    // The lower bound of ten frames shows that the panel travels to its place and is not simply
    // put there.
    ASSERT_GE(h.stepUntil([&] { return m.didAppear; }, 120), 10);
    EXPECT_TRUE(m.justAppear);
    const double bottom = game::camera().camera.y + game::camera().camera.h;
    // The resting place is measured from the view's lower edge as it is now: with a bottom of 820
    // the panel stops near 680.
    EXPECT_NEAR(m.y, bottom - 140, 2);  // padd in landscape
    EXPECT_TRUE(b[0]->visible);
    m.hide = true;
    const int frames = h.stepUntil([&] { return !h.world().exists(panel); }, 200);
    EXPECT_GT(frames, 5);
    // Only the panel was told to hide; its button has to go with it.
    EXPECT_FALSE(h.world().exists(first));
}

TEST_F(Menus, ADelayedPanelStandsStillFirst) {
    Menu& m = PanelOf(1);
    m.mDelay = 30;
    // Read before the first step, so it is the starting height. Thirty frames must leave it
    // exactly as it was and the 31st must already move the panel up, as y grows downwards.
    const double y0 = m.y;
    h.step(30);
    EXPECT_DOUBLE_EQ(m.y, y0);
    h.step();
    EXPECT_LT(m.y, y0);
}

TEST_F(Menus, SideSlidesGoToTheirEdges) {
    Menu& right = PanelOf(1);
    right.animation = game::MenuSlide::Right;
    Menu& top = PanelOf(1);
    top.animation = game::MenuSlide::Top;
    // Both panels slide during the same wait, which is long enough for either to settle within the
    // 3 px allowed below.
    h.step(150);
    const eng::ViewSpace& v = game::camera().camera;
    EXPECT_NEAR(right.x, v.x + v.w - right.width, 3);
    EXPECT_NEAR(top.y, v.y + top.padd, 3);
}

TEST_F(Menus, FocusAtAPositionAndHideWithThePreviousScreen) {
    Button* b[3];
    Menu& m = PanelOf(3, b);
    // Positions count from 0, so three buttons fill 0 to 2 and 3 is the first one past the end.
    game::MenuFocusItemAtPos(m, 3);  // past the end: nothing
    EXPECT_EQ(game::UiFindFocused(), nullptr);
    game::MenuFocusItemAtPos(m, 1);
    EXPECT_TRUE(b[1]->focused);

    game::MenuHide(m);  // no previous screen: only hides
    EXPECT_TRUE(m.hide);
    Menu& n = PanelOf(1);
    int rebuilt = 0;
    // Counts the calls, so a back key that rebuilt the previous screen twice would fail as surely
    // as one that never did.
    n.prevMenuCall = [&] { ++rebuilt; };
    n.hideWithBack = true;
    ui_test::Tap(h, eng::KeyEscape);  // the back key hides it through MenuHide
    EXPECT_TRUE(n.hide);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(game::GameRunning());  // the key stopped there
}

TEST_F(Menus, StatisticsRowsCompareWithTheBestAndWriteTimes) {
    Menu& m = game::MenuCreate();
    // The bests the rows compare with. The run below beats the first (100 against 120) and ties
    // the second (50 against 50).
    game::config().statsBest["wave10time"] = 120;
    game::config().statsBest["enemiesKilled"] = 50;
    eng::Value run = eng::Value::record();
    run["wave10time"] = 100;
    run["enemiesKilled"] = 50;
    run["timePlayed"] = 0;
    game::LogClear();
    // The last argument makes the lower value the better one, as suits a time. 100 seconds is 1 *
    // 60 + 40, written 01:40, and the given label is put in capitals.
    auto& faster = game::MenuAddStatsItem(m, run, "wave10time", true, std::string("wave 10"), true);
    EXPECT_TRUE(faster.better);
    EXPECT_EQ(faster.value.str(), "01:40");
    EXPECT_EQ(faster.label, "WAVE 10");
    EXPECT_TRUE(h.logHas("BEST: wave10time 120 100"));
    run["wave10time"] = 120;
    EXPECT_FALSE(game::MenuAddStatsItem(m, run, "wave10time", true, std::nullopt, true).better);  // equal: not lower
    // Without that last argument a higher value wins and a tie counts as better, the reverse of
    // the equal time above. With no label given, the translated key is used.
    auto& kills = game::MenuAddStatsItem(m, run, "enemiesKilled", true);
    EXPECT_TRUE(kills.better);  // not lower than the best
    EXPECT_EQ(kills.label, game::TextUpper(game::_s("enemiesKilled")));
    // A time of zero is written as question marks and is never better, rather than showing as
    // 00:00.
    auto& time = game::MenuAddStatsItem(m, run, "timePlayed", true);
    EXPECT_FALSE(time.better);
    EXPECT_EQ(time.value.str(), "???");
    // An empty run record still gives a row, with the value 0, so a missing statistic does not
    // break the panel.
    auto& missing = game::MenuAddStatsItem(m, eng::Value(), "coins");
    EXPECT_EQ(missing.value.num(), 0);
    EXPECT_EQ(m.items.size(), 5u);
}

TEST_F(Menus, AFeatureLockCarriesItsMessage) {
    Button& b = ui_test::MakeButton("btnCallback");
    game::MenuItemLock(b, "featSpells", "Locked for now");
    EXPECT_FALSE(b.locked);  // every feature is open
    // Stops the test here if there is no message, since the next line reads the optional's
    // content.
    ASSERT_TRUE(b.lockedMsg.has_value());
    EXPECT_EQ(*b.lockedMsg, "Locked for now");
}

// A panel kind of its own: its arrival shows no hint.
class TestPanel : public Menu {
    SURVIVOR_KIND(TestPanel, Menu)
};

TEST_F(Menus, TheDressUpHintShowsOnceOnAPlainPanelsArrival) {
    auto* hero = h.world().first<game::PlayerFighter>();
    for (const char* slot : {"slotHead", "slotNeck", "slotPants", "slotGlasses"}) hero->inventory[slot] = "itemNone";
    game::StatTotalSet("coins", 40);
    // The flag can be spent only once, so the test proves something only if it starts out unset.
    ASSERT_FALSE(game::game().shownDressUp);

    // The panel of another kind has to come first: a plain panel's arrival sets the flag, and
    // after that a silent arrival would show nothing about the kind.
    auto* child = eng::W().create<TestPanel>(0, 0);
    game::MenuAddItem(*child, game::MenuCreateButton(*child, "btnItemSelectMenu", "Outfits", 16));
    h.stepUntil([&] { return child->didAppear; }, 150);
    EXPECT_FALSE(game::game().shownDressUp);

    Menu& m = game::MenuCreate();
    game::MenuAddItem(m, game::MenuCreateButton(m, "btnItemSelectMenu", "Outfits", 16));
    game::LogClear();
    h.stepUntil([&] { return m.didAppear; }, 150);
    EXPECT_TRUE(game::game().shownDressUp);
    EXPECT_TRUE(ui_test::Said(h, "Dress up your pig!"));

    // Drops the first hint's log lines so that only the third panel can write a new one. The log
    // is searched here because the first bubble may still be on the field.
    game::LogClear();
    Menu& again = game::MenuCreate();
    game::MenuAddItem(again, game::MenuCreateButton(again, "btnItemSelectMenu", "Outfits", 16));
    h.stepUntil([&] { return again.didAppear; }, 150);
    EXPECT_FALSE(h.logHas("Dress up"));
}

TEST_F(Menus, FewCoinsUseTheHintUpWithoutShowingIt) {
    game::StatTotalSet("coins", 30);
    Menu& m = PanelOf(1);
    h.stepUntil([&] { return m.didAppear; }, 150);
    // The flag is set although nothing was said, so the chance is spent by the arrival itself and
    // not by the bubble.
    EXPECT_TRUE(game::game().shownDressUp);
    EXPECT_FALSE(h.logHas("Dress up"));
}

}  // namespace
