// The settings side panel and the corner icon buttons of the main menu.
#include "core/core.h"
#include "engine/draw.h"
#include "engine/world.h"
#include "ui/hub_menus.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "view/view.h"

namespace game {

namespace {

template <class T>
T& SideWidget(MenuSettings& p, int id, const char* labelKey) {
    // Made far to the left of the panel, where it stays out of sight until layoutItems puts it in
    // the column.
    T* w = eng::W().create<T>(p.x - 999, p.y);
    w->ID = std::to_string(id);
    w->label = _s(labelKey);
    w->menu = p.id();
    w->index = static_cast<int>(p.items.size());
    if (!dynamic_cast<WidgetSelect*>(w)) w->callback = [](UiElement& e) { WidgetValueChanged(e); };
    p.items.push_back(w->id());
    return *w;
}

void FillSettings(MenuSettings& p) {
    auto& sound = SideWidget<WidgetSlider>(p, SettingWidgetId::Sound, "settings_sound");
    sound.value = Cfg("cfgSoundLevel").num() * 100;
    sound.onUser(0);
    auto& music = SideWidget<WidgetSlider>(p, SettingWidgetId::Music, "settings_music");
    music.value = Cfg("cfgMusicLevel").num() * 100;
    music.onUser(0);
    auto& lang = SideWidget<WidgetSelect>(p, SettingWidgetId::Language, "settings_language");
    // SideWidget gives a select no callback, so it gets one here that does nothing.
    lang.callback = [](UiElement&) {};
    WidgetAddOption(lang, Pair{"en", "English"});
    WidgetAddOption(lang, Pair{"lt", "Lithuanian"});
    WidgetSelectOptionByKey(lang, Cfg("cfgLanguage"));
    auto box = [&](int id, const char* label, bool on) {
        auto& c = SideWidget<WidgetCheckbox>(p, id, label);
        // `checked` is what the change handler reads; `value` is set with it so that both agree
        // from the start.
        c.checked = on;
        c.value = on ? 1 : 0;
    };
    box(SettingWidgetId::ScreenShake, "settings_screenshake", Cfg("cfgScreenShake").num() == 1);
    box(SettingWidgetId::Blood, "settings_blood", Cfg("cfgShowBlood").num() == 1);
    if (ReleaseIs(10)) {
        box(SettingWidgetId::Fullscreen, "settings_fullscreen", Cfg("cfgFullscreen").truthy());
        box(SettingWidgetId::Vsync, "settings_vsync", Cfg("cfgVsync").num() == 1);
    }
    UiFocusItem(&sound);
}

void CornerButton(const char* id, int icon, int tint, bool on, double cx, double cy) {
    const ui::View v = ui::ViewRect();
    auto* b = eng::W().create<Button>(v.left + cx, v.top + cy);
    b->ID = id;
    b->icon = icon;
    b->iconBlend = tint;
    // MenuSettingsAreVisible recognises the corner buttons by this mark.
    b->settingBtn = true;
    b->bg = -1;
    b->toggler = true;
    b->on = on;
    b->focusable = false;
    b->drawOutline = true;
    b->group = -1;
    b->active = true;
}

}  // namespace

void MenuSettings::onCreate() {
    Menu::onCreate();
    ID = "settingsMenu";
    hideWithBack = true;
    prevMenuCall = MenuRunCurrent;
    depth = -999;
    width = 512;
    padd = 0;
    valign = 0;
    animation = MenuSlide::Left;
}

// Stacks the elements downwards and returns the height used, including the gap of 30 after the
// last one: heights 60 and 80 land at top and top + 90, and the result is 200. Handles that no
// longer resolve take neither space nor a row.
double SidePanelColumn(eng::Handle panel, const std::vector<eng::Handle>& items, double x, double top,
                       double rowW) {
    double sum = 0;
    int i = 0;
    for (eng::Handle h : items) {
        auto* w = eng::W().get<UiElement>(h);
        if (!w) continue;
        w->menu = panel;
        w->x = x;
        w->y = top + sum;
        w->width = rowW;
        // One column for the direction keys and the gamepad.
        w->group = 1;
        w->groupDir = UiLayout::Grid;
        w->col = 0;
        w->row = i;
        w->navBreak = UiDir::Down;
        // `i` is raised here, after `row` has used it, so the rows count from 0 while each depth
        // is one lower than the one before.
        w->depth = -9999 - i++;
        sum += w->height + 30;
    }
    return sum;
}

void MenuSettings::layoutItems() {
    if (items.empty()) return;
    const ui::View v = ui::ViewRect();
    SidePanelColumn(id(), items, x + wpadd, v.top + 128, width - 2 * wpadd);
    justAppear = false;
}

void MenuSettings::onEndStep() {
    Menu::onEndStep();
    // The daily card stays out of the way while the panel is in.
    const bool in = !hide;
    // Written both ways on every step, so a card created while the panel is in is hidden as well,
    // and it comes back once the panel starts to hide.
    eng::W().each<UiElement>([in](UiElement& e) {
        if (e.ID != "btnCurrentDaily") return;
        e.visible = !in;
        e.active = !in;
    });
}

void MenuSettings::onDrawLate() {
    const ui::View v = ui::ViewRect();
    eng::draw::SetColor(config().colorDarkerPink);
    eng::draw::SetAlpha(0.92);
    eng::draw::Rect(x, y, x + width, y + v.height);
    eng::draw::SetAlpha(1);
    eng::draw::SetColor(eng::RgbHex(0x404040));
    eng::draw::Rect(x + width, y, x + width + 24, y + v.height);
    // The base draws last, so that its content lies over the panel's background.
    Menu::onDrawLate();
}

void MenuShowSettingsMenu() {
    PlaySound("snd_fu");
    ChatHide();
    // Works as a toggle: a panel that is showing is put away and nothing else changes.
    if (auto* shown = ui::First<MenuSettings>([](MenuSettings& p) { return !p.hide; })) {
        MenuHide(*shown);
        return;
    }
    eng::W().each<Menu>([](Menu& p) {
        if (!p.is<MenuStats>() && !p.is<MenuSettings>()) p.hide = true;
    });
    // Only a panel on its way out can be found here. It is turned round with its widgets intact,
    // which avoids a second panel and a second set of widgets.
    if (auto* old = eng::W().first<MenuSettings>()) {
        old->hide = false;
        old->prevMenuCall = MenuRunCurrent;
        return;
    }
    const ui::View v = ui::ViewRect();
    // Starts 512 left of the view, exactly the panel's width, so that it slides in from just
    // outside the edge.
    auto* p = eng::W().create<MenuSettings>(v.left - 512, v.top);
    FillSettings(*p);
}

// Asks about the corner buttons and not about the side panel; buttons that are hiding don't count.
bool MenuSettingsAreVisible() {
    return ui::First<Button>([](Button& b) { return b.settingBtn && !b.hide; }) != nullptr;
}

// Returns true only when it made the buttons, and false when they were already there, so repeated
// calls don't stack them.
bool MenuShowSettingsButtons() {
    if (MenuSettingsAreVisible()) return false;
    // In a mobile browser the row moves 120 to the right: the settings button then sits at 210
    // instead of 90, and the other two follow at steps of 110.
    const double dx = IsMobile() && IsWeb() ? 120 : 0;
    CornerButton("btnSettings", 22, eng::RgbHex(0x00AAD4), true, 90 + dx, 70);
    if (auto* s = ButtonById("btnSettings")) {
        s->onAlpha = 0.5;
        s->offAlpha = 0.7;
    }
    CornerButton("btnSound", 6, eng::RgbHex(0xA05A2C), Cfg("cfgSoundLevel").num() > 0, 200 + dx, 70);
    CornerButton("btnMusic", 5, eng::RgbHex(0xA05A2C), SoundMusicOn(),
                 310 + dx, 70);
    return true;
}

void MenuHideSettingsButtons() {
    eng::W().each<Button>([](Button& b) { b.hide = true; });
}

}  // namespace game
