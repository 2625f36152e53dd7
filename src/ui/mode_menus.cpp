// The game-mode, training and custom-training screens.
#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "online/online.h"
#include "ui/hub_menus.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace {

// Sets up a panel whose Back handling comes from two fields: hideWithBack and prev, the function
// that shows the screen to return to. The caller adds the rows afterwards.
Menu& RowPanel(const char* id, void (*prev)()) {
    Menu& m = MenuCreate();
    m.ID = id;
    m.hideWithBack = true;
    m.prevMenuCall = prev;
    return m;
}

// Creates a row, places it and appends it to m, then hands back the reference so callers can still
// set value, a lock or onSelect. The press action is moved into the button, and an empty one is
// accepted. It leaves onSelect alone, so a row that must react to selection sets that itself.
Button& RowButton(Menu& m, const std::string& id, const std::string& text, int icon, UiElement::Action press) {
    const ui::View v = ui::ViewRect();
    Button& b = MenuCreateButton(m, id, text, icon, std::move(press));
    b.x = v.centerX() - 92;
    b.toggler = true;
    b.on = true;
    b.hookedPos = false;
    MenuAddItem(m, b);
    return b;
}

// A RowButton that carries a mode id in value, which GameModeItemClicked reads back on a press.
// Selecting the row runs MenuShowStats for it, so rows that are not modes have to hide those stats
// themselves.
Button& ModeButton(Menu& m, const std::string& id, const std::string& text, int icon, const char* mode,
                   UiElement::Action press) {
    Button& b = RowButton(m, id, text, icon, std::move(press));
    b.value = mode;
    b.selectBefore = true;
    b.ignoreRelease = true;
    b.selectOnFocus = false;
    b.onSelect = [](UiElement& e) { MenuShowStats(e); };
    return b;
}

// Fills the first '%' of the translated text with n: a text such as "Kill % enemies" with 50
// becomes "Kill 50 enemies". Later '%' signs stay, and a text without one comes back unchanged.
std::string WithNumber(const char* key, int n) {
    std::string t = _s(key);
    if (auto p = t.find('%'); p != std::string::npos) t.replace(p, 1, std::to_string(n));
    return t;
}

// Adds a slider whose ID is the settings key that ModWidgetValueChanged writes to. The value and
// its range are in displayed units; a caller whose units differ from the stored ones sets valueMod
// on the result. An empty label skips the text lookup.
WidgetSlider& ModSlider(MenuCustomTraining& p, const char* key, const char* label, double value, double lo, double hi,
                        double st, const std::string& unit) {
    // Only a parking position: MenuCustomTraining::layoutItems places the rows through
    // SidePanelColumn.
    auto* w = eng::W().create<WidgetSlider>(p.x - 999, p.y);
    w->ID = key;
    w->label = *label ? _s(label) : std::string();
    w->menu = p.id();
    // Taken before the push below, so it equals the row's position in items.
    w->index = static_cast<int>(p.items.size());
    w->callback = [](UiElement& e) { ModWidgetValueChanged(e); };
    w->value = value;
    w->valueMin = lo;
    w->valueMax = hi;
    w->valueStep = st;
    w->valueUnit = unit;
    p.items.push_back(w->id());
    return *w;
}

// Every catalogue enemy but the bosses, ticked when in the custom set.
void EnemyGrid(MenuCustomTraining& p, const eng::Value& set) {
    auto* g = eng::W().create<WidgetGrid>(p.x - 999, p.y);
    g->ID = std::to_string(SettingWidgetId::EnemyGrid);
    g->label = _s("label_enemies");
    // Cells are sized on the first frame, before the panel lays its rows out.
    g->width = p.width - 2 * p.wpadd;
    g->menu = p.id();
    g->index = static_cast<int>(p.items.size());
    g->callback = [](UiElement& e) { ModWidgetValueChanged(e); };
    const eng::SpriteId portraits = eng::SpriteFind("sprite_enemy_portraits");
    for (const eng::Value& r : config().enemies.arr()) {
        if (r.get("enemyType").str() == "enemyTypeBoss") continue;
        const std::string& id = r.get("enemyID").str();
        bool ticked = false;
        // A set that is not an array leaves every cell unticked.
        if (set.isArray())
            for (const eng::Value& v : set.arr()) ticked = ticked || (v.isString() && v.str() == id);
        WidgetGridAddItem(*g, id, r.get("enemyName").str(), portraits, static_cast<int>(r.get("enemyKeyPortrait").num()),
                          ticked);
    }
    p.items.push_back(g->id());
}

}  // namespace

// Shared press action of the mode rows. An element that is not a button, or whose value is no
// string, is ignored rather than started as a mode.
void GameModeItemClicked(UiElement& e) {
    auto* b = eng::W().get<Button>(e.id());
    if (!b || !b->value.isString()) return;
    GameStartMode(b->value.str());
}

void MenuShowGameModes() {
    MenuSetCurrent(MenuShowGameModes);
    // Must run before RowPanel, since it hides every menu standing at that moment and would take
    // the new panel with it.
    MenuHideAll();
    Menu& m = RowPanel("gameModes", MenuShowMainMenu);
    // Unlike the other mode rows, this one opens the level select instead of starting the mode
    // held in its value.
    Button& survival = ModeButton(m, "btnPlayDemo", _s("mode_survival"), 0, "zun_survival",
                                  [](UiElement&) { MenuShowLevelSelect(); });
    if (config().coop) ModeButton(m, "btnPlayCoop", "2 PLAYERS", 0, "zun_survival_coop", GameModeItemClicked);
    Button& sd = ModeButton(m, "btnPlayDemo", _s("mode_sudden_death"), 28, "zun_survival_1hp", GameModeItemClicked);
    MenuItemLock(sd, "featSuddenDeath", WithNumber("lock_kill_x_enemies", 50));
    Button& blast = ModeButton(m, "btnPlayMod", _s("mode_blast"), 31, "zun_blast", GameModeItemClicked);
    MenuItemLock(blast, "featBlastMode", WithNumber("lock_reach_x_combo", 50));
    if (ReleaseIs(10)) {
        Button& host = RowButton(m, "", _s("label_host_a_game"), 34,
                                 [](UiElement& b) {
                                     // The type check guards the static_cast, because the action
                                     // receives a plain UiElement.
                                     if (b.is<Button>()) ExecServerConnect(static_cast<Button&>(b).value.str());
                                 });
        host.value = "steam";
        ChatSilent(host.id(), _s("label_online"));
    }
    // The training and back rows have no mode to describe, so selecting them removes the stats
    // left by a mode row.
    auto hideStats = [](UiElement&) { MenuHideStats(); };
    if (!config().browser) {
        Button& t = RowButton(m, "btnTraining", _s("mode_training"), 7, [](UiElement&) { MenuShowTrainingMenu(); });
        t.onSelect = hideStats;
    }
    Button& back = RowButton(m, "", _s("label_back"), 2, [](UiElement&) { MenuShowMainMenu(); });
    back.onSelect = hideStats;
    // The first row starts out focused and selected, with its stats already shown, so the screen
    // opens in the same state as after selecting it.
    UiFocusItem(&survival);
    MenuShowStats(survival);
    survival.selected = true;
}

void MenuShowTrainingMenu() {
    // Hides menus only, leaving popups alone, and does so before the new panel exists so that the
    // panel stays visible.
    eng::W().each<Menu>([](Menu& p) { p.hide = true; });
    Menu& m = RowPanel("training", MenuShowMainMenu);
    Button& tut = RowButton(m, "", _s("mode_tutorial"), 29, GameModeItemClicked);
    tut.value = "zun_tutorial";
    MenuItemLock(tut, "featTutorial", _s("info_play_more_to_unlock"));
    // Each pair holds the boss id, used both as text key and as the button's value, and then the
    // key of the feature that unlocks the row.
    const char* bosses[][2] = {{"bossStomper", "trainingStomper"}, {"bossPumpkin", "trainingPumpkin"}};
    for (int i = 0; i < 2; ++i) {
        // No boss portrait sheet yet: the training icon stands in.
        Button& b = RowButton(m, "btnBossFight", _s(bosses[i][0]), 7, {});
        b.value = bosses[i][0];
        MenuItemLock(b, bosses[i][1], _s("info_defeat_boss_first"));
    }
    if (!config().mobile) RowButton(m, "btnEnemyFight", _s("label_custom"), 15, [](UiElement&) {
        MenuShowCustomTrainingMenu();
    });
    RowButton(m, "", _s("label_back"), 2, [](UiElement&) { MenuShowGameModes(); });
    UiFocusItem(&tut);
}

// Shared callback of the custom-training widgets: it writes the changed setting into the game's
// custom record and saves the record at once. Without a game there is nowhere to keep the value,
// so the change is dropped.
void ModWidgetValueChanged(UiElement& e) {
    if (!GameExists()) return;
    eng::Value& custom = game().custom;
    // Starts from GameModsCustom when no record is held yet, so one changed setting does not
    // become the whole record.
    if (!custom.isRecord()) custom = GameModsCustom();
    if (auto* g = dynamic_cast<WidgetGrid*>(&e)) {
        // The set is rebuilt from the ticked cells on each change, so unticking removes an enemy,
        // and with no ticks an empty array is stored.
        eng::Value set = eng::Value::array();
        for (const WidgetGrid::Entry& it : g->items)
            if (it.keySelected) set.push(it.itemId);
        custom["mEnemySet"] = std::move(set);
    } else if (auto* s = dynamic_cast<WidgetSlider*>(&e)) {
        // Converts displayed units to stored ones: a damage slider at 150 with valueMod 0.01
        // stores 1.5. The slider case stands before the plain Widget case, which writes its value
        // unscaled.
        ModSet(custom, s->ID, s->value * s->valueMod);
    } else if (auto* w = dynamic_cast<Widget*>(&e)) {
        ModSet(custom, w->ID, w->value);
    }
    // The file is named after the custom mode, never after what the map says.
    custom["mId"] = "zun_custom";
    GameModSave(custom);
}

// Works as a toggle: if the panel is already visible it is hidden and the training menu returns.
// Otherwise the play and back buttons and the settings panel are built anew from the current
// custom record.
void MenuShowCustomTrainingMenu() {
    PlaySound("snd_fu");
    if (auto* shown = ui::First<MenuCustomTraining>([](MenuCustomTraining& p) { return !p.hide; })) {
        shown->hide = true;
        MenuShowTrainingMenu();
        return;
    }
    // Only hidden panels can be left here, because a visible one returned above. They are
    // destroyed so that old panels do not pile up.
    eng::W().each<MenuCustomTraining>([](MenuCustomTraining& p) { eng::W().destroy(&p); });
    eng::W().each<Menu>([](Menu& p) {
        if (!p.is<MenuStats>()) p.hide = true;
    });
    Menu& m = RowPanel("customButtons", MenuShowTrainingMenu);
    Button& play = RowButton(m, "", _s("label_play"), 0, [](UiElement&) {
        if (GameExists()) {
            // Set again here because the record may come straight from GameModsCustom, with no
            // widget ever changed.
            game().custom["mId"] = "zun_custom";
            GameStartCustom();
        }
    });
    RowButton(m, "", _s("label_back"), 2, [](UiElement&) { MenuShowTrainingMenu(); });
    UiFocusItem(&play);

    // Seeds the game's record first, so the values shown and the values later edited start out the
    // same. Without a game the panel shows the defaults.
    if (GameExists() && !game().custom.isRecord()) game().custom = GameModsCustom();
    const eng::Value custom = GameExists() ? game().custom : GameModsCustom();
    auto num = [&](const char* k, double d) { return custom.get(k).num(d); };
    const ui::View v = ui::ViewRect();
    // Created beyond the right edge of the view, on the side its slide animation is set to.
    auto* p = eng::W().create<MenuCustomTraining>(v.right() + 512, v.top);
    auto& pc = ModSlider(*p, "mPlayerCount", "", num("mPlayerCount", 1), 1, 3, 1, " " + _s("label_player_count"));
    pc.addMin = true;
    pc.dots = 3;
    EnemyGrid(*p, custom.get("mEnemySet"));
    auto& hp = ModSlider(*p, "mPlayerMaxHp", "label_player_hp_max", num("mPlayerMaxHp", 100), 1, 210, 10, "HP");
    hp.titleMax = _s("label_unlimited");
    // Stored as a factor but shown in percent: 1.5 appears as 150. The valueMod below has to stay
    // the inverse of this 100, or each change would save a wrongly scaled factor.
    auto& pd = ModSlider(*p, "mPlayerDmgMod", "label_player_damage", num("mPlayerDmgMod", 1) * 100, 0, 300, 10, "%");
    pd.valueMod = 0.01;
    auto& ed = ModSlider(*p, "mEnemyDmgMod", "label_enemy_damage", num("mEnemyDmgMod", 1) * 100, 0, 200, 10, "%");
    ed.valueMod = 0.01;
    auto& sc = ModSlider(*p, "mSpawnCountBase", "label_enemies_in_wave", num("mSpawnCountBase", 0), 0, 105, 5, "");
    sc.titleMax = _s("label_unlimited");
    ModSlider(*p, "mSpawnValueBase", "label_wave_power_limit", num("mSpawnValueBase", 0), 0, 100, 5, "");
    ModSlider(*p, "mPlayerSpeedMax", "label_player_speed", num("mPlayerSpeedMax", 0), 0, 10, 0.5, "");
    // Runs after all sliders have their titleMax, dots and valueMod, so onUser sees the finished
    // setup. The lookup by type passes over the enemy grid, which is also in items.
    for (eng::Handle h : p->items) {
        if (auto* s = eng::W().get<WidgetSlider>(h)) {
            s->showValue = true;
            s->onUser(0);
        }
    }
}

void MenuCustomTraining::onCreate() {
    // The base setup goes first, so that the values below override whatever it sets.
    Menu::onCreate();
    ID = "customTraining";
    hideWithBack = true;
    prevMenuCall = MenuShowTrainingMenu;
    depth = -9999;
    scrollable = true;
    width = 664;
    padd = 0;
    valign = 0;
    animation = MenuSlide::Right;
}

void MenuCustomTraining::layoutItems() {
    if (items.empty()) return;
    const ui::View v = ui::ViewRect();
    const double sum = SidePanelColumn(id(), items, x + wpadd, v.top + 128 + listOffset, width - 2 * wpadd);
    // The scroll limit grows with the column but never drops below 128. With a view 1080 high, a
    // column of 900 gives 1024 + 900 - 1080 = 844, while one of 100 gives 44 and is raised to 128.
    maxOff = std::max(128.0, 1024 + sum - v.height);
    justAppear = false;
}

void MenuCustomTraining::onDrawLate() {
    const ui::View v = ui::ViewRect();
    eng::draw::SetColor(config().colorDarkerPink);
    // The backdrop is slightly see-through, and alpha goes back to 1 before the solid 24-wide
    // strip along the left edge. The base call comes last, so the menu's own drawing lies on top
    // of both.
    eng::draw::SetAlpha(0.92);
    eng::draw::Rect(x, y, x + width, y + v.height);
    eng::draw::SetAlpha(1);
    eng::draw::SetColor(eng::RgbHex(0x404040));
    eng::draw::Rect(x - 24, y, x, y + v.height);
    Menu::onDrawLate();
}

}  // namespace game
