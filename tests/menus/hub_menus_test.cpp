// The hub screens: the main menu's buttons and bar, the mode buttons' runs,
// the custom-training map and its file, and the settings side panel's return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core.h"
#include "economy/economy.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "ui/ui_support.h"

namespace {

// Each test gets a fresh harness, booted into a run that is then paused, so the hub screens open
// over a halted game. The helpers return plain pointers into that world; fetch them again after a
// screen is rebuilt.
class Hub : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::BootToRun(h);
        game::GamePauseSilent();
    }
    // Lists the IDs in the panel's own item order, so a test can compare layout as well as
    // content. Handles that no longer resolve to an element are skipped, and a missing panel gives
    // an empty list.
    std::vector<std::string> RowIds(const char* panel) {
        std::vector<std::string> ids;
        game::Menu* m = game::MenuById(panel);
        if (!m) return ids;
        for (eng::Handle e : m->items)
            if (auto* u = h.world().get<game::UiElement>(e)) ids.push_back(u->ID);
        return ids;
    }
    // Matches on the button's value, not its ID. isString() guards str(), the first match wins,
    // and a missing panel or value gives null.
    game::Button* RowButton(const char* panel, const std::string& value) {
        game::Menu* m = game::MenuById(panel);
        if (!m) return nullptr;
        for (eng::Handle e : m->items)
            if (auto* b = h.world().get<game::Button>(e); b && b->value.isString() && b->value.str() == value) return b;
        return nullptr;
    }
    // The shown panel of that ID (an older one may still be sliding out).
    game::Menu* Shown(const char* panel) {
        // Skips panels already marked hide, so an old panel on its way out cannot pass for the new
        // one.
        return game::ui::First<game::Menu>([&](game::Menu& m) { return !m.hide && m.ID == panel; });
    }
    test::Harness h;
};

TEST_F(Hub, MainMenuBuildsItsRowCornerButtonsBarAndStatistics) {
    game::MenuShowMainMenu();
    h.step(2);
    // The expected row depends on the flavour: desktop adds the tutorial, release 6 the
    // achievements, and the rest have two buttons.
    const std::vector<std::string> want = game::Desktop()
        ? std::vector<std::string>{"btnCallback", "btnItemSelectMenu", "btnPlayTutorial"}
        : game::ReleaseIs(6) ? std::vector<std::string>{"btnCallback", "btnItemSelectMenu", "btnAchievements"}
                             : std::vector<std::string>{"btnCallback", "btnItemSelectMenu"};
    EXPECT_EQ(RowIds("mainMenu"), want);
    for (const char* id : {"btnSettings", "btnSound", "btnMusic"}) {
        game::Button* b = game::ButtonById(id);
        ASSERT_NE(b, nullptr) << id;
        EXPECT_TRUE(b->settingBtn);
        EXPECT_FALSE(b->focusable);
    }
    EXPECT_NE(h.world().first<game::WidgetXpBar>(), nullptr);
    game::Menu* stats = game::MenuById("MAIN_STATS");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->items.size(), 6u);
    EXPECT_EQ(game::MenuHubScreenName(), "main");

    // A rebuild keeps the statistics panel and the corner buttons, one of each.
    const eng::Handle kept = stats->id();
    game::MenuShowMainMenu();
    h.step(2);
    ASSERT_NE(game::MenuById("MAIN_STATS"), nullptr);
    EXPECT_EQ(game::MenuById("MAIN_STATS")->id(), kept);
    EXPECT_FALSE(game::MenuShowSettingsButtons()) << "already shown";
    int corner = 0;
    // Hidden buttons are left out of the count, so one that is on its way out does not push it
    // past three.
    h.world().each<game::Button>([&](game::Button& b) { corner += b.settingBtn && !b.hide; });
    EXPECT_EQ(corner, 3);
    EXPECT_EQ(h.world().count<game::WidgetXpBar>(), 1);
}

TEST_F(Hub, TheMainMenusBarPaysEachLevelReached) {
    // With the last seen xp at 0 and the total at the threshold of level 2, the bar has a stretch
    // to fill. Both must be set before the menu opens.
    game::CfgSet("cfgLastXp", 0);
    game::StatTotalSet("xp", game::XpForLevel(2));
    // Read before the menu opens, so that the difference below holds only what the bar pays.
    const double before = game::StatTotal("coins");
    game::MenuShowMainMenu();
    auto* bar = h.world().first<game::WidgetXpBar>();
    ASSERT_NE(bar, nullptr);
    // The bar has finished only when speed, wait and freeze are all clear. The limit of 2000 ends
    // the loop if it never settles, and the coin check then decides.
    h.stepUntil([&] { return bar->spd == 0 && !bar->wait && bar->freeze == 0; }, 2000);
    EXPECT_DOUBLE_EQ(game::StatTotal("coins") - before, 20);
}

TEST_F(Hub, StartRunsSurvivalTheFirstTimeAndOpensTheModesAfter) {
    // A false flag makes the next start count as the first; the call below sets it, which is what
    // sends the second call to the mode list.
    game::CfgSet("cfgFirstReward", false);
    game::MenuShowMainMenu();
    h.step(2);
    game::Button* start = game::ButtonById("btnCallback");
    ASSERT_NE(start, nullptr);
    game::MenuShowFirstRewardOrModes(*start);
    EXPECT_EQ(game::game().MID, "zun_survival");
    EXPECT_TRUE(game::Cfg("cfgFirstReward").truthy());
    EXPECT_EQ(game::MenuById("gameModes"), nullptr);

    // Emptied because it still holds zun_survival from the first call, which would hide whether
    // the second call started a run.
    game::game().MID = "";
    game::MenuShowFirstRewardOrModes(*start);
    EXPECT_NE(game::MenuById("gameModes"), nullptr);
    EXPECT_EQ(game::game().MID, "");
}

TEST_F(Hub, ModeButtonsStartTheirRunsAndSurvivalOpensTheLevels) {
    game::MenuShowGameModes();
    h.step(2);
    game::Button* survival = RowButton("gameModes", "zun_survival");
    ASSERT_NE(survival, nullptr);
    EXPECT_TRUE(survival->focused);
    EXPECT_TRUE(survival->selected) << "its first press already acts";
    EXPECT_NE(h.world().first<game::MenuStats>(), nullptr);
    EXPECT_EQ(game::MenuHubScreenName(), "modes");

    // Blast has no row in the mode table: its run takes the defaults.
    game::Button* blast = RowButton("gameModes", "zun_blast");
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->selectBefore);
    // Cleared so that the id checked next can only come from this click.
    game::game().MID = "";
    game::GameModeItemClicked(*blast);
    EXPECT_EQ(game::game().MID, game::GameModsDefault().get("mId").strOr("default"));
    // Sudden death through the input road: the first press selects it and
    // slides in its statistics, the second starts its run (when it is open).
    game::MenuShowGameModes();
    // The panel was shown anew, so its buttons are looked up again below instead of reusing
    // earlier pointers.
    h.step(30);
    game::Button* sd = RowButton("gameModes", "zun_survival_1hp");
    ASSERT_NE(sd, nullptr);
    game::game().MID = "";
    game::ButtonActivated(*sd);
    EXPECT_TRUE(sd->selected);
    EXPECT_EQ(game::game().MID, "");
    h.step(30);
    game::ButtonActivated(*sd);
    // A locked button leaves the id empty on the second press; an open one starts its mode.
    EXPECT_EQ(game::game().MID, sd->locked ? "" : "zun_survival_1hp");
    if (sd->locked) {
        // The click handler does not look at the lock itself: called directly it starts the run
        // even for a locked button. The lock is kept on the ButtonActivated road.
        game::GameModeItemClicked(*sd);
        EXPECT_EQ(game::game().MID, "zun_survival_1hp");
    }

    game::MenuShowGameModes();
    h.step(2);
    survival = RowButton("gameModes", "zun_survival");
    // Survival's callback opens the level select instead of starting a run, since the run needs a
    // level first.
    survival->callback(*survival);
    EXPECT_NE(game::MenuById("levelSelect"), nullptr);
    // The level select's exit comes back here.
    game::CallbackLeaveLevelSelect();
    EXPECT_NE(game::MenuById("gameModes"), nullptr);
}

TEST_F(Hub, BackGoesUpTheScreenChain) {
    // Each case opens a screen and names the one that back must lead to. Back climbs one step
    // only: custom training goes to training, not straight to the main menu.
    struct Case {
        void (*open)();
        const char* panel;
        const char* after;
    } cases[] = {
        {game::MenuShowGameModes, "gameModes", "mainMenu"},
        {game::MenuShowTrainingMenu, "training", "mainMenu"},
        {game::MenuShowCustomTrainingMenu, "customButtons", "training"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        c.open();
        h.step(2);
        ASSERT_NE(game::MenuById(c.panel), nullptr);
        // True means that back found a screen to close.
        EXPECT_TRUE(game::MenuHideWithBack());
        h.step(2);
        EXPECT_NE(Shown(c.after), nullptr);
    }
}

TEST_F(Hub, CustomTrainingEditsItsOwnMapAndFileOnly) {
    // A file that claims another mode: its values count, its id never does.
    game::FileWrite("mods_zun_custom.ini", eng::Value(std::string(R"({"mId":"zun_survival","mPlayerMaxHp":50})")));
    // The file was written after boot, so the map is built again here to take its values in.
    game::game().custom = game::GameModsCustom();
    EXPECT_EQ(game::game().custom.get("mId").strOr(""), "zun_custom");
    EXPECT_DOUBLE_EQ(game::game().custom.get("mPlayerMaxHp").num(), 50);

    game::MenuShowCustomTrainingMenu();
    h.step(2);
    EXPECT_EQ(game::MenuHubScreenName(), "custom");
    game::WidgetSlider* dmg = nullptr;
    game::WidgetSlider* hp = nullptr;
    // The sliders carry the mod's key as their ID, which is how each is tied to its entry in the
    // map.
    h.world().each<game::WidgetSlider>([&](game::WidgetSlider& s) {
        if (s.ID == "mPlayerDmgMod") dmg = &s;
        if (s.ID == "mPlayerMaxHp") hp = &s;
    });
    ASSERT_NE(dmg, nullptr);
    ASSERT_NE(hp, nullptr);
    EXPECT_DOUBLE_EQ(hp->value, 50) << "opens on the saved value";
    // The damage slider works in percent: 150 is stored as 150 / 100 = 1.5. The health slider
    // above shows its stored 50 unscaled.
    dmg->value = 150;
    game::ModWidgetValueChanged(*dmg);
    EXPECT_DOUBLE_EQ(game::game().custom.get("mPlayerDmgMod").num(), 1.5);
    // The change must reach the custom mode's file at once, and the survival file must not pick it
    // up.
    EXPECT_NE(game::FileRead("mods_zun_custom.ini").find("1.5"), std::string::npos);
    EXPECT_EQ(game::FileRead("mods_zun_survival.ini").find("1.5"), std::string::npos);

    // A second call toggles back to the training screen.
    game::MenuShowCustomTrainingMenu();
    h.step(2);
    EXPECT_NE(game::MenuById("training"), nullptr);
    EXPECT_EQ(game::MenuHubScreenName(), "training");
}

TEST_F(Hub, TheSidePanelReturnsToTheScreenItWasOpenedOver) {
    struct Case {
        void (*open)();
        const char* panel;
    } cases[] = {{game::MenuShowMainMenu, "mainMenu"}, {game::MenuShowGameModes, "gameModes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        c.open();
        h.step(2);
        game::MenuShowSettingsMenu();
        h.step(2);
        EXPECT_EQ(game::MenuHubScreenName(), "settingsMenu");
        // Shown is used instead of MenuById because the covered screen may still exist while it
        // slides out.
        EXPECT_EQ(Shown(c.panel), nullptr) << "the screen below hides";
        std::vector<std::string> ids;
        h.world().each<game::MenuSettings>([&](game::MenuSettings& p) {
            for (eng::Handle e : p.items)
                if (auto* u = h.world().get<game::UiElement>(e)) ids.push_back(u->ID);
        });
        // The order matters as well as the set: rows 16 and 15 come last, and only in release 10.
        const std::vector<std::string> want = game::ReleaseIs(10)
            ? std::vector<std::string>{"8", "7", "13", "0", "4", "16", "15"}
            : std::vector<std::string>{"8", "7", "13", "0", "4"};
        EXPECT_EQ(ids, want);
        // The same call closes the panel when it is open. The screen below is back two frames
        // later, before the panel itself has gone.
        game::MenuShowSettingsMenu();
        h.step(2);
        EXPECT_NE(Shown(c.panel), nullptr);
        h.step(120);  // the panel slides out and goes
        EXPECT_EQ(h.world().count<game::MenuSettings>(), 0);
    }
}

TEST_F(Hub, TheSidePanelsLanguageChooserOffersEnglishAndLithuanian) {
    // Set before the panel is built, so that the chooser has to open on the stored language and
    // not on its first entry.
    game::CfgSet("cfgLanguage", "lt");
    game::MenuShowSettingsMenu();
    h.step(2);
    game::WidgetSelect* lang = h.world().first<game::WidgetSelect>();
    ASSERT_NE(lang, nullptr);
    // Only two languages are offered here, while the select in the settings popup has six.
    ASSERT_EQ(lang->options.size(), 2u);
    EXPECT_EQ(lang->options[0].key.strOr(""), "en");
    EXPECT_EQ(lang->options[1].key.strOr(""), "lt");
    ASSERT_NE(lang->option, nullptr);
    EXPECT_EQ(lang->option->key.strOr(""), "lt");
}

}  // namespace

namespace {

// The side panel is a column for the keys: down walks it, Enter and right
// step the selected slider and store the level.
TEST_F(Hub, KeysWalkTheSidePanelAndStepItsSliders) {
    game::MenuShowMainMenu();
    h.step(2);
    game::MenuShowSettingsMenu();
    h.step(60);
    // Returns the ID of the focused widget, or an empty string when none has the focus. If several
    // had it, the last one visited would win.
    auto focusedId = [&] {
        std::string id;
        h.world().each<game::Widget>([&](game::Widget& w) {
            if (w.focused) id = w.ID;
        });
        return id;
    };
    // An assertion, because the step down to 7 only means something when the walk starts on 8.
    ASSERT_EQ(focusedId(), "8");
    ui_test::Tap(h, eng::KeyDown);
    h.step();
    EXPECT_EQ(focusedId(), "7");
    game::WidgetSlider* music = nullptr;
    h.world().each<game::WidgetSlider>([&](game::WidgetSlider& s) {
        if (s.ID == "7") music = &s;
    });
    ASSERT_NE(music, nullptr);
    // Enter has to come first: until the slider is selected, an arrow key moves the focus instead
    // of the value.
    ui_test::Tap(h, eng::KeyEnter);
    h.step();
    ui_test::Tap(h, eng::KeyRight);
    h.step();
    // One step is 10, so the starting level of 30 becomes 40 and is stored as 40 / 100 = 0.4.
    EXPECT_DOUBLE_EQ(music->value, 40);
    EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicLevel").num(), 0.4);
}

TEST_F(Hub, TheMainMenuFramesTheMainScreenAndZoomsInOnce) {
    // The two title elements are made by hand, before the menu opens, so that it finds one to
    // frame and the logo can be followed.
    auto* ui = h.world().create<game::MainScreenUI>(800, 600);
    auto* logo = h.world().create<game::MainScreenLogo>(800, 300);
    game::Camera& cam = game::camera();
    // Starts away from both 1 and 1.2, so the jump to 1 and the new target can be told apart from
    // an untouched camera.
    cam.zoom = 1.4;
    game::MenuShowMainMenu();
    EXPECT_EQ(cam.track, ui->id());
    EXPECT_DOUBLE_EQ(cam.zoom, 1) << "the first time jumps to the wide zoom";
    EXPECT_DOUBLE_EQ(cam.zoomTo, 1.2);
    EXPECT_TRUE(ui->zoomDone);
    EXPECT_DOUBLE_EQ(ui->cameraFixX, 5);
    EXPECT_DOUBLE_EQ(ui->cameraFixY, 128);
    h.step(30);
    EXPECT_GT(cam.zoom, 1);
    // By now the zoom has left 1. A second jump would put it back there, so an unchanged value
    // proves that the menu jumps only once.
    const double eased = cam.zoom;
    game::MenuShowMainMenu();
    EXPECT_DOUBLE_EQ(cam.zoom, eased) << "later menus only ease";

    // The level select takes the title logo away.
    EXPECT_TRUE(logo->visible);
    game::MenuShowLevelSelect();
    EXPECT_FALSE(logo->visible);
}

TEST_F(Hub, TheSoundToggleMovesTheSidePanelsSoundSlider) {
    // A level between the slider's steps of 10: after off and on again it must be exactly 45, not
    // rounded to 40 or 50. It is stored before the panel is built, so the slider opens on it.
    game::CfgSet("cfgSoundLevel", 0.45);
    game::MenuShowMainMenu();
    h.step(2);
    game::MenuShowSettingsMenu();
    h.step(60);
    game::WidgetSlider* sound = nullptr;
    h.world().each<game::WidgetSlider>([&](game::WidgetSlider& s) {
        if (s.ID == "8") sound = &s;
    });
    ASSERT_NE(sound, nullptr);
    EXPECT_DOUBLE_EQ(sound->value, 45);
    game::SoundToggle();
    // The slider is read after a frame, which gives it time to follow the changed level.
    h.step();
    EXPECT_DOUBLE_EQ(sound->value, 0);
    game::SoundToggle();
    h.step();
    EXPECT_DOUBLE_EQ(sound->value, 45);
    EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundLevel").num(), 0.45);
}

}  // namespace

namespace {

// A world point inside an element, in window pixels (its box maps linearly).
void PressAt(const game::UiElement& e, double wx, double wy) {
    double x, y, w, hh;
    game::UiWindowBox(e, x, y, w, hh);
    // Scales the offset from the element's corner to its window box: with an element 200 wide and
    // a box 100 wide, a point 50 in lands 25 in. The element needs a width and height above zero,
    // as both are divisors. The pointer moves first because the press carries no position.
    eng::input_feed::MouseMove(x + (wx - e.left) * w / (e.right - e.left), y + (wy - e.top) * hh / (e.bottom - e.top));
    eng::input_feed::MouseDown(eng::MouseButton::Left);
}

TEST_F(Hub, TheEnemyGridTicksTheCustomSetCellByCell) {
    game::game().custom = game::GameModsCustom();
    // Replaces the set with a single enemy before the menu opens, so exactly one cell should start
    // ticked.
    game::game().custom["mEnemySet"] = eng::Value::array();
    game::game().custom["mEnemySet"].push("enemyBat");
    game::MenuShowCustomTrainingMenu();
    game::WidgetGrid* g = h.world().first<game::WidgetGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->visible) << "laid out on its first frame, shown from the next";
    h.step(1);
    EXPECT_FALSE(g->visible);
    h.step(1);
    ASSERT_TRUE(g->visible);

    // Every catalogue row, in order: the table has no bosses, so all 24.
    ASSERT_EQ(g->count, static_cast<int>(game::config().enemies.arr().size()));
    // Rounds up to whole rows of four: 24 entries give 27 / 4 = 6, and a 25th would open a
    // seventh.
    EXPECT_EQ(g->rows, (g->count + 3) / 4);
    // 64 of the width is kept out of the columns, which leaves a strip on the right that belongs
    // to no cell.
    EXPECT_DOUBLE_EQ(g->colWidth, (g->width - 64) / 4);
    // Each row takes its height plus the padding; the label and 16 more are added once.
    EXPECT_DOUBLE_EQ(g->height, g->rows * (g->rowHeight + g->vPad) + g->labelHeight + 16);
    for (int i = 0; i < g->count; ++i) {
        const auto& e = g->items[i];
        EXPECT_EQ(e.itemId, game::config().enemies.arr()[i].get("enemyID").str());
        EXPECT_EQ(e.keySelected, e.itemId == "enemyBat") << e.itemId;
    }

    // Presses on the label and right of the last column hit nothing.
    struct Case {
        double x, y;
        int entry;
    };
    // Cells start at the grid's left edge and directly below the label, so points are measured
    // from there.
    const double cell = g->colWidth, top = g->y + g->labelHeight;
    const Case cases[] = {
        {g->x + cell / 2, g->y + g->labelHeight / 2, -1},
        {g->x + 4 * cell + 8, top + cell / 2, -1},
        {g->x + cell / 2, top + cell / 2, 0},
        {g->x + 2.5 * cell, top + g->rowHeight + g->vPad + cell / 2, 6},
    };
    // The last case lies 2.5 cells across, in column 2, and one row pitch down, in row 1, so it is
    // entry 1 * 4 + 2 = 6. The second lies 8 past the fourth column, inside the spare strip, and
    // gives -1.
    for (const Case& c : cases) EXPECT_EQ(g->entryAt(c.x, c.y), c.entry) << c.x << "," << c.y;

    // A click on the first cell ticks it, pops it and writes the set in entry order.
    const std::string first = g->items[0].itemId;
    PressAt(*g, g->x + cell / 2, top + cell / 2);
    // A frame between press and release lets the grid see the button go down before it comes up.
    h.step(1);
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step(1);
    EXPECT_TRUE(g->items[0].keySelected);
    const eng::Value& set = game::game().custom.get("mEnemySet");
    ASSERT_TRUE(set.isArray());
    std::vector<std::string> ids;
    for (const eng::Value& v : set.arr()) ids.push_back(v.str());
    std::vector<std::string> want;
    // The expected list is built by walking the cells, so the comparison also fails when the ids
    // are right but stored in click order.
    for (const auto& e : g->items)
        if (e.keySelected) want.push_back(e.itemId);
    EXPECT_EQ(ids, want);
    // The bat from the start plus the cell just ticked. If the first cell were the bat, the click
    // would have cleared it and left none.
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_NE(game::FileRead("mods_zun_custom.ini").find(first), std::string::npos);

    // A label press leaves the set alone.
    PressAt(*g, g->x + cell / 2, g->y + 4);
    h.step(1);
    eng::input_feed::MouseUp(eng::MouseButton::Left);
    h.step(1);
    // The click on the first cell left two ids; a label press that reached a cell would make it
    // one or three.
    EXPECT_EQ(game::game().custom.get("mEnemySet").arr().size(), 2u);
}

}  // namespace

namespace {

TEST_F(Hub, TheFreeItemPopupGivesOneHatThenOpensTheLevels) {
    const std::vector<std::string> hats = {"itemHoboHat", "tophat", "asianHat"};
    // All three must start locked, or the later unlock checks could not show which hat was given.
    for (const auto& id : hats) ASSERT_FALSE(game::ItemIsUnlockedById(id)) << id;
    game::PopupShowFreeUnlock(hats);
    game::MenuPopup* p = game::PopupById(game::PopupId::FreeItem);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->items.size(), 3u);
    std::vector<game::ItemItem*> cells;
    for (eng::Handle c : p->items) cells.push_back(h.world().get<game::ItemItem>(c));
    // The cells exist from the start but stay hidden while the popup slides in.
    for (auto* c : cells) EXPECT_FALSE(c->visible);
    h.stepUntil([&] { return p->inPosition; }, 200);
    ASSERT_TRUE(p->inPosition);
    // Revealed one after another, 8 frames apart.
    int shown[3] = {-1, -1, -1};
    // Notes the first frame in which each cell is visible; -1 means not yet. Only the gaps are
    // compared, so the frame of the first reveal does not matter. Cells that never appear give a
    // gap of 0 and fail.
    for (int f = 1; f <= 30; ++f) {
        h.step();
        for (int i = 0; i < 3; ++i)
            if (shown[i] < 0 && cells[i]->visible) shown[i] = f;
    }
    EXPECT_EQ(shown[1] - shown[0], 8);
    EXPECT_EQ(shown[2] - shown[1], 8);

    // Two quick taps: only the first is given.
    game::FreeUnlockChosen(*cells[1]);
    // No frame passes between the two calls, so the popup has to remember the first choice itself
    // and cannot count on being hidden already.
    game::FreeUnlockChosen(*cells[2]);
    EXPECT_TRUE(game::ItemIsUnlockedById("tophat"));
    EXPECT_FALSE(game::ItemIsUnlockedById("asianHat"));
    EXPECT_FALSE(game::ItemIsUnlockedById("itemHoboHat"));
    game::PlayerFighter* hero = h.world().first<game::PlayerFighter>();
    ASSERT_NE(hero, nullptr);
    // The chosen hat is put on the hero as well as unlocked.
    EXPECT_EQ(game::ItemIdInSlotOfChar(*hero, "slotHead"), "tophat");

    h.step(5);
    EXPECT_TRUE(p->hide) << "hides 5 frames after the choice";
    // The level select opens some frames after the popup hides. From here the popup is looked up
    // by its id, as p may no longer be valid.
    h.stepUntil([] { return game::MenuById("levelSelect") != nullptr; }, 200);
    EXPECT_NE(game::MenuById("levelSelect"), nullptr);
    EXPECT_EQ(game::PopupById(game::PopupId::FreeItem), nullptr);
}

}  // namespace
