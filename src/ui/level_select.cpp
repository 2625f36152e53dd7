// The level select: the biome cards of a survival run.
#include <cmath>

#include "core/core.h"
#include "economy/economy.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "ui/widgets.h"
#include "view/view.h"

namespace game {

// Builds and runs the biome choice that comes before a survival run. MenuShowLevelSelect clears
// the other screens, makes a card per entry of its zone table plus an exit button, and hands them
// to one panel, which places them again at the end of its step. A picked card's biome and start
// level go into the survival mode's settings and the game starts. The exit marks the panel hidden
// and opens the game modes instead.
void LevelSelectItem::onCreate() {
    UiElement::onCreate();
    ID = "levelItem";
    width = 300;
    height = 400;
    scale = 0.8;
    focusable = !IsMobile();
    callback = [](UiElement& e) { CallbackLevelSelect(e); };
}

void LevelSelectItem::onDrawLate() {
    if (!visible) return;
    // The pointer takes the focus over: the hovered card sets its own flag and clears that of the
    // other cards, so two cards are not highlighted at once.
    if (hovered && !focused) {
        eng::W().each<LevelSelectItem>([this](LevelSelectItem& c) { c.focused = &c == this; });
    }
    const double target = (focused || hovered) ? 0.95 : 0.8;
    // The scale moves 0.05 a draw, from 0.8 to 0.95 in about three draws; min and max stop it at
    // the target so it does not swing around it.
    if (scale < target) scale = std::min(target, scale + 0.05);
    else scale = std::max(target, scale - 0.05);
    const double hw = width / 2 * scale, hh = height / 2 * scale;
    ui::RoundBox(x - hw, y - hh, x + hw, y + hh, color, focused ? eng::RgbHex(0xFFCC00) : 0xFFFFFF, scale, 1, focused ? 8 : 4);
    ui::TextStyle t;
    t.scale = ui::FitScale(title, 0.9 * scale, width * scale - 24);
    t.outline = eng::RgbHex(0x404040);
    ui::Text(x, y - hh + 48 * scale, title, t);
    if (!locked) return;
    eng::draw::SetColor(eng::c_black);
    eng::draw::SetAlpha(0.45);
    eng::draw::Rect(x - hw, y - hh, x + hw, y + hh);
    eng::draw::SetAlpha(1);
    // The padlock follows the card's size: at scale 0.8 it sits 0.4 * 300 * 0.8 = 96 px right of
    // the centre and 128 px above it.
    const double lx = x + 0.4 * width * scale, ly = y - 0.4 * height * scale;
    ui::RoundBox(lx - 22, ly - 12, lx + 22, ly + 24, eng::RgbHex(0xFFCC00), eng::RgbHex(0x404040), 0.3);
    eng::draw::SetColor(eng::RgbHex(0x404040));
    eng::draw::Circle(lx, ly - 12, 14, true);
    if (!unlockStr.empty()) {
        // At scale 0.8 the box centre is (200 + 60) * 0.8 = 208 px below the card's centre. The
        // card ends at 160 and the box starts at 168, so they do not touch.
        const double by = y + (height / 2 + 60) * scale;
        ui::RoundBox(x - 128, by - 40, x + 128, by + 40, 0xFFFFFF, -1, 0.5);
        ui::TextStyle s;
        s.color = eng::RgbHex(0x404040);
        s.scale = 0.7;
        s.wrap = 512;
        s.sep = 42;
        // The fit decides the final scale and wrap; its width of 240 stays inside the 256 px box.
        const ui::Fit f = ui::FitLines(unlockStr, 0.7, 240, 2);
        s.scale = f.scale;
        s.wrap = f.wrap;
        ui::Text(x, by, unlockStr, s);
    }
}

void MenuLevels::onStep() {
    // Each step covers a tenth of the remaining way, so the panel slows down as it arrives.
    yOffset += (yTarget - yOffset) * 0.1;
    const ui::View v = ui::ViewRect();
    x = v.centerX();
    y = v.centerY() + yOffset;
}

void MenuLevels::onEndStep() {
    // There is no slide out here: a hidden panel is destroyed at the end of the same step and
    // places nothing more.
    if (hide) {
        eng::W().destroy(this);
        return;
    }
    const ui::View v = ui::ViewRect();
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        auto* e = eng::W().get<UiElement>(items[i]);
        if (!e) continue;
        // Cards are 320 px apart and centred by levelItemCount, not by the number of items. With 3
        // cards they stand at -320, 0 and 320 from the view's centre, and the exit, at index 3, at
        // 640 - 64 = 576.
        e->x = v.centerX() - levelItemCount * 320 / 2.0 + 160 + 320 * static_cast<double>(i);
        if (i + 1 == n) e->x -= 64;
        e->y = y;
        e->visible = true;
    }
}

void CallbackLevelSelect(UiElement& card) {
    auto* c = eng::W().get<LevelSelectItem>(card.id());
    if (!c) return;
    // Earlier modifiers are reset before the survival set is made, and the card's biome and level
    // are then written over it.
    GameModsReset();
    eng::Value mods = GameModsForMode("zun_survival");
    ModSet(mods, "mBiome", c->value);
    ModSet(mods, "mStartLevel", c->level);
    GameStart(mods);
}

void CallbackLeaveLevelSelect() {
    eng::W().each<MenuLevels>([](MenuLevels& m) { m.hide = true; });
    MenuShowGameModes();
}

void MenuShowLevelSelect() {
    MenuHideAll();
    eng::W().each<Button>([](Button& b) { b.hide = true; });
    MainScreenLogoHide();
    eng::W().each<DailyItem>([](DailyItem& d) { eng::W().destroy(&d); });
    const ui::View v = ui::ViewRect();
    auto* m = eng::W().create<MenuLevels>(v.centerX(), v.centerY() + 1024);
    m->ID = "levelSelect";
    const bool halloween = EventIs("halloween"), winter = IsChristmas();
    struct Zone {
        const char* biome;
        const char* key;
        int level;
        const char* feature;
        bool open;
        int color;
    } zones[] = {
        {"forest", "biome_forest", 0, "", true, eng::RgbHex(0x449844)},
        {"dungeon", "biome_dungeon", StatTotal("levelsCompleted") > 10 ? 5 : 0, "shortcutDungeon", halloween, eng::RgbHex(0x606060)},
        {"snow", "biome_snow", 10, "shortcutSnow", winter, eng::RgbHex(0xF0F0F0)},
    };
    LevelSelectItem* focus = nullptr;
    for (const Zone& z : zones) {
        auto* c = eng::W().create<LevelSelectItem>(m->x, m->y);
        c->value = z.biome;
        c->level = z.level;
        c->color = z.color;
        const std::string t = _s(z.key);
        // A label text containing " (!)" is not shown; the biome's own id in capitals, such as
        // "SNOW", stands in for it.
        c->title = t.find(" (!)") == std::string::npos ? TextUpper(t) : TextUpper(z.biome);
        // A running event opens its biome whatever the feature's state. The forest has an empty
        // feature name and is never locked.
        if (*z.feature && !z.open && FeatureIsLocked(z.feature)) {
            c->locked = true;
            eng::Value f = FeatureById(z.feature);
            ItemUpdateUnlockStr(f);
            c->unlockStr = TextUpper(ItemGetLockString(f));
        }
        c->lockedMsg.reset();
        c->menu = m->id();
        MenuAddItem(*m, *c);
        // One card takes the focus whatever the season: Halloween wins over winter, and the forest
        // has it when neither is on.
        const bool takes = (halloween && std::string(z.biome) == "dungeon") ||
                           (winter && !halloween && std::string(z.biome) == "snow") ||
                           (!halloween && !winter && std::string(z.biome) == "forest");
        if (takes) focus = c;
    }
    m->levelItemCount = 3;
    MenuItem& exit = MenuCreateItem(*m, "btnCallback", _s("label_exit"), [](UiElement&) { CallbackLeaveLevelSelect(); });
    exit.width = exit.height = 128;
    exit.drawTitle = false;
    exit.menu = m->id();  // placed by the panel, not by the view
    // The exit has to be added last, because onEndStep shifts the last item of the row.
    MenuAddItem(*m, exit);
    if (focus) UiFocusItem(focus);
}

}  // namespace game
