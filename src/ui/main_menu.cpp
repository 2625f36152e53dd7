// The main menu: the hub's button row, the corner icons, the experience bar
// and the total-statistics panel.
#include <cmath>

#include "characters/characters.h"
#include "core/core.h"
#include "economy/economy.h"
#include "engine/world.h"
#include "ui/hub_menus.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace {

// One function value per builder, made once: the ids live for the process.
struct Builder {
    // The address serves as the lookup key, so a builder has to be a plain function and not a
    // capturing lambda.
    void (*fn)();
    eng::Value value;
};
// The list is a local static that only grows, by one entry per different builder.
std::vector<Builder>& Builders() {
    static std::vector<Builder> b;
    return b;
}

}  // namespace

// Records which screen to rebuild later. A builder seen before gets its stored value back, so
// opening a screen again and again makes no new function values; without a config nothing is
// recorded.
void MenuSetCurrent(void (*builder)()) {
    if (!ConfigExists()) return;
    for (const Builder& b : Builders()) {
        if (b.fn == builder) {
            config().currentMenu = b.value;
            return;
        }
    }
    // The wrapper holds the bare function pointer, ignores its arguments and returns an empty
    // value, which lets MenuRunCurrent call any builder in the same way.
    eng::Value v = FunctionMake([builder](std::span<const eng::Value>) {
        builder();
        return eng::Value();
    });
    Builders().push_back({builder, v});
    config().currentMenu = v;
}

void MenuRunCurrent() {
    // Falls back to the main menu when there is no config or the stored value is not a callable
    // function.
    if (ConfigExists() && function_exists(config().currentMenu)) function_execute_list(config().currentMenu, {});
    else MenuShowMainMenu();
}

// Old panels are told to hide first, and the statistics panel is exempt by its ID so it stays in
// place between hub screens. The screen then records itself as current before it builds anything.
void MenuShowMainMenu() {
    HidePromoIcon();
    WidgetItemsDestroyAll();
    MenuHideAll("MAIN_STATS");
    MouseCursorUpdate(!IsMobile());
    GameSetContext(1);
    MenuSetCurrent(MenuShowMainMenu);

    // This must come before the new row is built: on desktop that row is made of MenuItems too,
    // and a later sweep would destroy them.
    eng::W().each<MenuItem>([](MenuItem& m) { eng::W().destroy(&m); });
    ShowPromoIcon();
    MenuShowSettingsButtons();
    const ui::View v = ui::ViewRect();
    // The current day of the daily chain, at the top left under the experience bar.
    DailyShowCurrent(v.left + 120, v.top + 220);
    // The main scene frames its menus around its stand-in; the first time the
    // camera jumps to the wide zoom, then eases back in.
    eng::W().each<MainScreenUI>([](MainScreenUI& u) {
        u.cameraFixX = 5;
        u.cameraFixY = 128;
        if (!CameraExists()) return;
        Camera& c = camera();
        if (!u.zoomDone) {
            c.zoom = 1;
            u.zoomDone = true;
        }
        c.track = u.id();
        c.zoomTo = 1.2;
    });
    ShowXpWidget();

    Menu* m = nullptr;
    // The panel is created outside the edge it slides in from: 256 px left of the view on desktop,
    // 128 px below it otherwise.
    if (Desktop()) {
        m = eng::W().create<Menu>(v.left - 256, v.centerY());
        m->valign = 1;
        m->animation = MenuSlide::Left;
    } else {
        m = eng::W().create<Menu>(v.centerX(), v.bottom() + 128);
        m->animation = MenuSlide::Bottom;
    }
    m->ID = "mainMenu";
    auto start = [](UiElement& e) { MenuShowFirstRewardOrModes(e); };
    auto outfits = [](UiElement&) { OutfitButtonClicked(); };
    if (Desktop()) {
        MenuAddItem(*m, MenuCreateItem(*m, "btnCallback", _s("label_start_game"), start));
        MenuAddItem(*m, MenuCreateItem(*m, "btnItemSelectMenu", _s("label_outfits"), outfits));
        MenuAddItem(*m, MenuCreateItem(*m, "btnPlayTutorial", _s("mode_tutorial")));
    } else {
        MenuAddItem(*m, MenuCreateButton(*m, "btnCallback", _s("label_start_game"), 0, start));
        Button& o = MenuCreateButton(*m, "btnItemSelectMenu", _s("label_outfits"), 16, outfits);
        ItemBubble bub;
        const int unread = ItemsGetUnreadUnlockCount("allClothes");
        const int unseen = ItemGetUnseenCount("allClothes");
        // One bubble at most: unread unlocks win over unseen items. With 3 unread and 5 unseen it
        // is made from the 3, and with none of either the bubble keeps its defaults.
        if (unread > 0) ItemShowBubble(bub, 1, eng::Value(unread));
        else if (unseen > 0) ItemShowBubble(bub, 0, eng::Value(unseen));
        o.showBubble = bub.showBubble;
        o.bubbleText = bub.bubbleText;
        o.bubbleColor = bub.bubbleColor;
        o.bubbleBorder = bub.bubbleBorder;
        o.bubbleStroke = bub.bubbleStroke;
        MenuAddItem(*m, o);
        if (ReleaseIs(6)) MenuAddItem(*m, MenuCreateButton(*m, "btnAchievements", _s("label_achievements"), 36));
    }
    MenuFocusItemAtPos(*m, 0);

    // A panel kept from the previous screen is reused, so its rows are not added twice. The totals
    // are read into the rows here, when the panel is built.
    if (!MenuById("MAIN_STATS")) {
        auto* stats = eng::W().create<MenuStats>(v.right() + 512, v.top);
        stats->ID = "MAIN_STATS";
        stats->width = 424;
        stats->title = _s("label_statistics");
        stats->valign = 0;
        stats->animation = MenuSlide::Right;
        const eng::Value& total = config().statsTotal;
        for (const char* key : {"timePlayed", "enemiesKilled", "dmgDealt", "coinsCollected", "meleeKills", "rangedKills"})
            MenuAddStatsItem(*stats, total, key);
    }
}

void MenuShowFirstRewardOrModes(UiElement&) {
    if (!Cfg("cfgFirstReward").truthy()) {
        // The flag is set before the game starts, so the first press goes straight into a survival
        // run and later ones open the mode list.
        CfgSet("cfgFirstReward", true, true);
        GameStartMode("zun_survival");
        return;
    }
    MenuShowGameModes();
}

// The first option is fixed and the other two are each drawn from a pair, so four different sets
// can come out.
std::array<std::string, 3> FirstUnlockOptions() {
    return {"itemHoboHat", ChooseRand<std::string>("tophat", "itemPrisonHat"),
            ChooseRand<std::string>("militaryHelmet", "asianHat")};
}

// Hidden panels are skipped because they live on while they slide out. Settings come first, then
// custom training, then the listed IDs in order: "gameModes" is reported as "modes", "mainMenu" as
// "main", "training" unchanged. The result is empty when none of them is open.
std::string MenuHubScreenName() {
    if (ui::First<MenuSettings>([](MenuSettings& p) { return !p.hide; })) return "settingsMenu";
    if (ui::First<MenuCustomTraining>([](MenuCustomTraining& p) { return !p.hide; })) return "custom";
    for (const char* id : {"gameModes", "training", "mainMenu"}) {
        if (ui::First<Menu>([id](Menu& m) { return !m.hide && m.ID == id; })) {
            const std::string s = id;
            return s == "gameModes" ? "modes" : s == "mainMenu" ? "main" : s;
        }
    }
    return {};
}

}  // namespace game
