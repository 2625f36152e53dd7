// The settings values (one handler for every settings widget) and the settings
// popup of the main menu.
#include <cmath>

#include "characters/characters.h"
#include "core/core.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/world.h"
#include "localisation/localisation.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "ui/widgets.h"
#include "view/view.h"

namespace game {

namespace {

bool Checked(const UiElement& w) {
    // The typed lookup yields null for a widget of another kind, which then reads as unchecked;
    // ValueOf gives 0 in the same way.
    const auto* c = eng::W().get<WidgetCheckbox>(w.id());
    return c && c->checked;
}

double ValueOf(const UiElement& w) {
    const auto* x = eng::W().get<Widget>(w.id());
    return x ? x->value : 0;
}

void ApplyLanguage(UiElement& w) {
    auto* s = eng::W().get<WidgetSelect>(w.id());
    if (!s) return;
    // `value` is an index into the options, and -1 means that none was picked by index: the option
    // already set is then used. An index outside the list changes nothing.
    if (s->value != -1) {
        const int i = static_cast<int>(s->value);
        if (i < 0 || i >= static_cast<int>(s->options.size())) return;
        s->option = &s->options[i];
    }
    if (!s->option) return;
    const std::string lang = s->option->key.strOr("en");
    // Loading comes before saving, so a language that fails to load is neither stored nor shown.
    // Labels are plain strings translated at creation, so they don't follow a new language by
    // themselves; here the select's label and the popup's title are read again.
    if (!TranslationLoad(lang)) return;
    CfgSet("cfgLanguage", lang, true);
    s->label = _s("settings_language");
    eng::W().each<MenuPopupSettings>([](MenuPopupSettings& p) { p.title = _s("label_settings"); });
}

}  // namespace

void WidgetValueChanged(UiElement& w) {
    w.focusPadd += 5;
    // The lookup guards the cast: an element that is not a Widget gets -1 instead of being read as
    // one.
    const int id = eng::W().get<Widget>(w.id()) ? static_cast<Widget&>(w).settingId() : -1;
    switch (id) {
        case SettingWidgetId::ScreenShake: CfgSet("cfgScreenShake", Checked(w), true); break;
        case SettingWidgetId::Empty: Log("EMPTY"); break;
        case SettingWidgetId::HighQuality: CfgSet("cfgHighQuality", Checked(w), true); break;
        case SettingWidgetId::GooglePlay: CfgSet("cfgGooglePlay", Checked(w), true); break;
        case SettingWidgetId::Blood:
            CfgSet("cfgShowBlood", Checked(w), true);
            // Must follow CfgSet, so that the update finds the new value already stored; the same
            // holds for the next two cases.
            SettingsUpdate();
            break;
        case SettingWidgetId::Performance:
            CfgSet("cfgPerformance", Checked(w), true);
            SettingsUpdate();
            break;
        case SettingWidgetId::GroundFill:
            CfgSet("CFG_GROUND_FILL", Checked(w), true);
            SettingsUpdate();
            break;
        case SettingWidgetId::Music: {
            // Sliders run in percent while the config holds a fraction: 75 is stored as 0.75. The
            // popup multiplies by 100 when it fills the sliders.
            const double level = ValueOf(w) / 100;
            CfgSet("cfgMusicLevel", level, true);
            ChangeMusicLevel(level);
            break;
        }
        case SettingWidgetId::Sound: {
            const double level = ValueOf(w) / 100;
            CfgSet("cfgSoundLevel", level, true);
            ChangeSoundLevel(level);
            PlaySoundAtGain("snd_click", 1);
            break;
        }
        case SettingWidgetId::CameraVertOffset:
            CfgSet("CFG_CAMERA_VERT_OFFSET", ValueOf(w), true);
            Log("camera offset " + StrArg::NumberText(ValueOf(w)));
            break;
        case SettingWidgetId::Language: ApplyLanguage(w); break;
        case SettingWidgetId::PitchMode: CfgSet("CFG_PITCH_MODE", Checked(w), true); break;
        case SettingWidgetId::Vsync:
            CfgSet("cfgVsync", Checked(w), true);
            if (ConfigExists()) config().centered = false;
            break;
        case SettingWidgetId::Fullscreen:
            CfgSet("cfgFullscreen", Checked(w), true);
            eng::WindowSetFullscreen(Checked(w));
            break;
        case SettingWidgetId::WorkWiggle: {
            const bool on = Checked(w);
            CfgSet("cfgWorkWiggle", on, true);
            // Storing the flag does not touch players already in the world, so their wiggle limit
            // and current wiggle are set here as well.
            eng::W().each<Player>([on](Player& p) {
                p.traitsMut().bodyWiggleMax = on ? 3 : 0;
                p.bodyWiggle = p.traits().bodyWiggleMax;
            });
            break;
        }
        case SettingWidgetId::WorkWeapon: {
            const bool on = Checked(w);
            CfgSet("cfgWorkWeapon", on, true);
            eng::W().each<Player>([on](Player& p) {
                // The handle is looked up each time, and a player whose weapon is not found is
                // skipped.
                if (eng::Entity* wpn = eng::W().find(p.weapon)) wpn->visible = on;
            });
            break;
        }
        // A separator gets the common callback like the other widgets; its own case keeps it out
        // of the invalid ID log.
        case SettingWidgetId::Separator: break;
        default: Log("Invalid widget ID"); break;
    }
}

// ---- The settings popup ----

void MenuPopupSettings::onCreate() {
    UiElement::onCreate();
    ID = "popupSettings";
    title = _s("label_settings");
    width = 1200;
    height = 500;
    depth = -9999;
    interactive = false;
    focusable = false;
    const ui::View v = ui::ViewRect();
    // Half the view plus 500 clears the popup's own half height of 250 with 250 to spare. In a
    // view 1080 high, `yOff` runs from -1040 to 0 on opening and on to +1040 on closing, so the
    // box enters at the top and leaves at the bottom.
    yOffHide = v.height / 2 + 500;
    yOff = -yOffHide;  // far above: it slides down into place
}

// Moves a slider when its level was changed elsewhere. `seen` is the caller's memory of the last
// level, so the widgets are searched only after a change. The value is written directly, without
// the callback, so nothing is saved again. The tolerance absorbs rounding: 0.07 * 100 is not
// exactly 7.
void MenuPopupSettings::FollowLevel(const char* key, int id, double& seen) {
    const double level = Cfg(key).num();
    if (level == seen) return;
    seen = level;
    for (eng::Handle h : items) {
        auto* s = eng::W().get<WidgetSlider>(h);
        if (s && s->settingId() == id && std::fabs(s->value - level * 100) > 1e-6) s->value = level * 100;
    }
}

void MenuPopupSettings::onEndStep() {
    UiElement::onEndStep();
    const ui::View v = ui::ViewRect();
    x = v.centerX() + ui::Jitter(shake / 2.0);
    y = v.centerY() + yOff + ui::Jitter(shake / 2.0);
    if (hide) {
        bgAlpha = std::max(0.0, bgAlpha - 0.05);
        yOff += (yOffHide - yOff) * 0.15;
        // The widgets and the close button take their depth from this one, so the whole popup
        // moves back together as it leaves.
        depth += 0.1;
        // The easing only approaches its target, so the last 4 pixels are cut off; without that
        // margin the popup would linger. The return matters, as the rest of the step would lay out
        // a destroyed popup.
        if (yOff > yOffHide - 4) {
            eng::W().destroy(this);
            return;
        }
    } else {
        bgAlpha = std::min(0.7, bgAlpha + 0.05);
        // `inPosition` makes the landing shake happen once; without it the shake would restart on
        // every step at rest.
        if (!inPosition && std::fabs(yOff) < 2) {
            inPosition = true;
            shake = 25;
        }
        yOff += (0 - yOff) * 0.15;
    }
    left = x - width / 2;
    right = x + width / 2;
    top = y - height / 2;
    bottom = y + height / 2;

    // Two columns of 472; each row as low as its tallest widget, plus 48.
    const double colW = (1200 - 256) / 2.0;
    double rowTop = top + 64, rowH = 0;
    int row = 0, col = 0;
    for (eng::Handle h : items) {
        auto* wd = eng::W().get<Widget>(h);
        // A widget that is gone takes no cell, and the later ones move up.
        if (!wd) continue;
        wd->x = left + 64 + col * 600;
        wd->y = rowTop;
        wd->width = colW;
        wd->group = 1;
        wd->row = row;
        wd->col = col;
        wd->groupDir = UiLayout::Grid;
        wd->navBreak = UiDir::Down;
        wd->depth = depth - 1;
        wd->active = !hide;
        rowH = std::max(rowH, wd->height);
        if (++col == 2) {
            col = 0;
            ++row;
            rowTop += rowH + 48;
            rowH = 0;
        }
    }
    // Levels change only on a key or a press (the sound keys and buttons).
    if (eng::input::AnyKeyPressed() || eng::input::MousePressed(eng::MouseButton::Left) || eng::input::TouchPressed(0)) {
        FollowLevel("cfgSoundLevel", SettingWidgetId::Sound, soundSeen);
        FollowLevel("cfgMusicLevel", SettingWidgetId::Music, musicSeen);
    }
    if (auto* c = eng::W().get<CloseButton>(closeBtn)) {
        c->x = x;
        c->y = bottom;
        c->depth = depth - 2;
        if (hide) c->active = false;
    }
}

void MenuPopupSettings::onDrawLate() {
    const ui::View v = ui::ViewRect();
    if (bgAlpha > 0) {
        eng::draw::SetColor(eng::c_black);
        eng::draw::SetAlpha(bgAlpha);
        eng::draw::Rect(v.left - 10, v.top - 10, v.right() + 10, v.bottom() + 10);
        eng::draw::SetAlpha(1);
    }
    ui::RoundBox(left, top, right, bottom, 0xFFFFFF, eng::RgbHex(0xFFCC00), 1, 1, 6);
    ui::RoundBox(left + 300, top - 32, right - 300, top + 40, eng::RgbHex(0xFFCC00), -1, 0.6);
    ui::TextStyle t;
    t.color = eng::RgbHex(0xA02C2C);
    // The tab is 600 wide, so fitting the title to 560 keeps 20 free on each side.
    t.scale = ui::FitScale(title, 1, width - 640);
    ui::Text(x, top - 26 + 20, title, t);
}

// The popup owns its widgets and close button, which would otherwise stay in the world. The main
// menu, hidden by PopupShowSettings, returns here, after the slide-out and not when `hide` is set.
void MenuPopupSettings::onDestroy() {
    for (eng::Handle h : items)
        if (eng::Entity* e = eng::W().find(h)) eng::W().destroy(e);
    if (eng::Entity* c = eng::W().find(closeBtn)) eng::W().destroy(c);
    items.clear();
    MenuShowMainMenu();
}

namespace {

template <class T>
T& AddWidget(MenuPopupSettings& p, int id, const char* labelKey) {
    T* w = eng::W().create<T>(p.x, p.y);
    w->ID = std::to_string(id);
    w->label = *labelKey ? _s(labelKey) : std::string();
    w->menu = p.id();
    w->index = static_cast<int>(p.items.size());
    // A select is left without a callback, so the caller has to give it one. `index` is taken
    // before the push, which makes it the position in `items`.
    if (!dynamic_cast<WidgetSelect*>(w)) w->callback = [](UiElement& e) { WidgetValueChanged(e); };
    p.items.push_back(w->id());
    return *w;
}

}  // namespace

void PopupShowSettings() {
    const ui::View v = ui::ViewRect();
    MenuHideAll();
    auto* p = eng::W().create<MenuPopupSettings>(v.centerX(), v.top - v.height);
    auto* close = eng::W().create<CloseButton>(v.centerX(), v.top - v.height);
    close->menu = p->id();
    close->group = 2;
    close->activateWith = UiKey::None;
    close->groupDir = UiLayout::Grid;
    close->navBreak = UiDir::Any;
    close->showHint = false;
    p->closeBtn = close->id();

    // The order of these calls is the layout, two to a row: sound and music, language and
    // separator, shake and blood, then fullscreen and vsync where offered.
    auto& sound = AddWidget<WidgetSlider>(*p, SettingWidgetId::Sound, "settings_sound");
    sound.value = Cfg("cfgSoundLevel").num() * 100;
    sound.onUser(0);
    sound.focused = true;
    auto& music = AddWidget<WidgetSlider>(*p, SettingWidgetId::Music, "settings_music");
    music.value = Cfg("cfgMusicLevel").num() * 100;
    music.onUser(0);

    auto& lang = AddWidget<WidgetSelect>(*p, SettingWidgetId::Language, "settings_language");
    // The press is the select's own (its arrows); the road's activation does nothing more.
    lang.callback = [](UiElement&) {};
    if (ConfigExists() && config().languages.isArray()) {
        for (const eng::Value& l : config().languages.arr())
            if (l.get("full").truthy()) WidgetAddOption(lang, Pair{l.get("ID"), l.get("name").strOr("")});
    }
    // Has to come after the options are added, since it picks among them by key.
    WidgetSelectOptionByKey(lang, Cfg("cfgLanguage"));

    // Fills the cell beside the language, so the checkboxes start on a row of their own.
    AddWidget<WidgetSeparator>(*p, SettingWidgetId::Separator, "");
    auto& shake = AddWidget<WidgetCheckbox>(*p, SettingWidgetId::ScreenShake, "settings_screenshake");
    shake.checked = Cfg("cfgScreenShake").num() == 1;
    auto& blood = AddWidget<WidgetCheckbox>(*p, SettingWidgetId::Blood, "settings_blood");
    blood.checked = Cfg("cfgShowBlood").truthy();
    if (ReleaseIs(10)) {
        auto& fs = AddWidget<WidgetCheckbox>(*p, SettingWidgetId::Fullscreen, "settings_fullscreen");
        fs.checked = Cfg("cfgFullscreen").truthy();
        auto& vs = AddWidget<WidgetCheckbox>(*p, SettingWidgetId::Vsync, "settings_vsync");
        vs.checked = Cfg("cfgVsync").truthy();
    }
    // Starting from the current levels keeps the first key press from being taken for a change.
    p->soundSeen = Cfg("cfgSoundLevel").num();
    p->musicSeen = Cfg("cfgMusicLevel").num();
    for (eng::Handle h : p->items)
        if (auto* c = eng::W().get<WidgetCheckbox>(h)) c->value = c->checked ? 1 : 0;
}

bool PopupSettingsShowing() {
    return ui::First<MenuPopupSettings>([](MenuPopupSettings& p) { return !p.hide; }) != nullptr;
}

void PopupSettingsHide() {
    eng::W().each<MenuPopupSettings>([](MenuPopupSettings& p) { p.hide = true; });
}

}  // namespace game
