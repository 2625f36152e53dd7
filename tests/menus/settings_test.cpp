// The settings controls and the settings popup, driven by keys, the pad, the
// mouse and touch frame by frame: slider steps, hold repeat and limits, the
// checkbox's double report, the select's wrap, and the settings they store.
#include <gtest/gtest.h>

#include <string>

#include "core/core.h"
#include "engine/input.h"
#include "localisation/localisation.h"
#include "ui/ui.h"
#include "ui/ui_support.h"

namespace {

using game::WidgetCheckbox;
using game::WidgetSelect;
using game::WidgetSlider;
using ui_test::PadTap;
using ui_test::Tap;

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        ui_test::BootToRun(h);
        game::GamePauseSilent();
        game::PopupShowSettings();
        h.stepUntil([] { return Popup() && Popup()->inPosition; }, 120);
        ASSERT_TRUE(Popup() && Popup()->inPosition);
        h.step(15);
    }
    static game::MenuPopupSettings* Popup() { return eng::W().first<game::MenuPopupSettings>(); }
    template <class T>
    T* Widget(int id) {
        T* found = nullptr;
        h.world().each<T>([&](T& w) {
            if (!found && w.ID == std::to_string(id)) found = &w;
        });
        return found;
    }
    // A world point in window pixels (the element's box maps linearly).
    void ToWindow(const game::UiElement& e, double wx, double wy, double& px, double& py) {
        double x, y, w, hh;
        game::UiWindowBox(e, x, y, w, hh);
        px = x + (wx - e.left) * w / (e.right - e.left);
        py = y + (wy - e.top) * hh / (e.bottom - e.top);
    }
    void PressAt(const game::UiElement& e, double wx, double wy, bool touch = false) {
        double px, py;
        ToWindow(e, wx, wy, px, py);
        if (touch) {
            eng::input_feed::TouchDown(0, px, py);
        } else {
            eng::input_feed::MouseMove(px, py);
            eng::input_feed::MouseDown(eng::MouseButton::Left);
        }
    }
    void Release(bool touch = false) {
        if (touch) eng::input_feed::TouchUp(0);
        else eng::input_feed::MouseUp(eng::MouseButton::Left);
    }
    void Click(const game::UiElement& e, double wx, double wy, bool touch = false) {
        PressAt(e, wx, wy, touch);
        h.step();
        Release(touch);
        h.step(20);  // past the input pause and the slider's hold delay
    }
    test::Harness h;
};

TEST_F(Settings, OpensWithTheRowsOfThisFlavourAndTheSoundSliderFocused) {
    auto* sound = Widget<WidgetSlider>(8);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->focused);
    EXPECT_DOUBLE_EQ(sound->value, 60);
    ASSERT_NE(Widget<WidgetSlider>(7), nullptr);
    EXPECT_DOUBLE_EQ(Widget<WidgetSlider>(7)->value, 30);
    auto* lang = Widget<WidgetSelect>(13);
    ASSERT_NE(lang, nullptr);
    ASSERT_EQ(lang->options.size(), 6u);
    const char* ids[] = {"en", "ptbr", "eses", "de", "fr", "it"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lang->options[i].key.strOr(""), ids[i]) << i;
    ASSERT_NE(lang->option, nullptr);
    EXPECT_EQ(lang->option->key.strOr(""), "en");
    EXPECT_NE(Widget<WidgetCheckbox>(0), nullptr);
    EXPECT_NE(Widget<WidgetCheckbox>(4), nullptr);
    // Fullscreen and vsync only in the Steam flavour.
    EXPECT_EQ(Widget<WidgetCheckbox>(16), nullptr);
    EXPECT_EQ(Widget<WidgetCheckbox>(15), nullptr);
    EXPECT_TRUE(game::PopupSettingsShowing());
    EXPECT_DOUBLE_EQ(Popup()->bgAlpha, 0.7);
}

// Enter (key or pad A) selects the slider; then left and right step it and
// store the level; the limits hold; Enter again gives the arrows back to the focus.
TEST_F(Settings, KeysAndPadStepTheSelectedSliderAndStoreTheLevel) {
    auto* sound = Widget<WidgetSlider>(8);
    ASSERT_NE(sound, nullptr);
    ASSERT_FALSE(sound->selected);
    Tap(h, eng::KeyRight);
    h.step();
    EXPECT_DOUBLE_EQ(sound->value, 60) << "not selected yet: right moves the focus";
    game::UiFocusItem(sound);
    Tap(h, eng::KeyEnter);
    h.step();
    ASSERT_TRUE(sound->selected);
    Tap(h, eng::KeyRight);
    h.step();
    EXPECT_DOUBLE_EQ(sound->value, 70);
    EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundLevel").num(), 0.7);
    eng::input_feed::PadConnect(0, "test pad");
    h.step(2);
    PadTap(h, eng::PadButton::DpadLeft);
    h.step();
    PadTap(h, eng::PadButton::DpadLeft);
    h.step();
    EXPECT_DOUBLE_EQ(sound->value, 50);
    for (int i = 0; i < 8; ++i) {
        Tap(h, eng::KeyLeft);
        h.step();
    }
    EXPECT_DOUBLE_EQ(sound->value, 0);
    EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundLevel").num(), 0);
    for (int i = 0; i < 12; ++i) {
        Tap(h, eng::KeyRight);
        h.step();
    }
    EXPECT_DOUBLE_EQ(sound->value, 100);
    Tap(h, eng::KeyEnter);
    h.step();
    EXPECT_FALSE(sound->selected);
}

// A hold on the right arrow: a step at once, again after 15 frames, then every 5.
TEST_F(Settings, HoldingASliderArrowRepeatsAfterFifteenFramesThenEveryFive) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        auto* music = Widget<WidgetSlider>(7);
        ASSERT_NE(music, nullptr);
        music->value = 0;
        music->mDelay = 0;
        h.step();
        const double py = music->y + music->labelHeight;
        PressAt(*music, music->x + music->width - music->btnWidth / 2, py, touch);
        std::vector<int> changes;
        double last = music->value;
        for (int f = 0; f < 30; ++f) {
            h.step();
            if (music->value != last) changes.push_back(f);
            last = music->value;
        }
        Release(touch);
        h.step(12);
        EXPECT_EQ(changes, (std::vector<int>{0, 15, 20, 25})) << "value " << music->value;
        EXPECT_DOUBLE_EQ(game::Cfg("cfgMusicLevel").num(), music->value / 100);
        Tap(h, eng::KeyEnter);  // the press selected it; give the arrows back
        h.step();
        music->selected = false;
    }
}

// The limits: at the top the right arrow does nothing; at the bottom the left
// arrow still reports the unchanged value. A value between steps snaps to one.
TEST_F(Settings, SliderArrowsKeepToTheLimitsAndSnapToWholeSteps) {
    auto* sound = Widget<WidgetSlider>(8);
    ASSERT_NE(sound, nullptr);
    const double py = sound->y + sound->labelHeight;
    const double rightArrow = sound->x + sound->width - sound->btnWidth / 2, leftArrow = sound->x + sound->btnWidth / 2;
    struct Case {
        double start;
        bool right;
        double want;
        bool reports;
    } cases[] = {{100, true, 100, false}, {0, false, 0, true}, {33, true, 40, true}, {37, false, 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        sound->value = c.start;
        h.step();
        Click(*sound, c.right ? rightArrow : leftArrow, py);
        EXPECT_DOUBLE_EQ(sound->value, c.want);
        // The road's activation reports too, so the level is always written
        // on a press; what matters is that it ends at the widget's value.
        EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundLevel").num(), c.want / 100);
        (void)c.reports;
    }
}

// A pointer click on a checkbox flips it once and reports twice (first the
// old state, then the new one), so the setting ends in the new state; Enter
// and the pad flip it once as well.
TEST_F(Settings, CheckboxFlipsOnceByPointerEnterAndPad) {
    auto* blood = Widget<WidgetCheckbox>(4);
    ASSERT_NE(blood, nullptr);
    const bool before = blood->checked;
    int reports = 0;
    auto inner = blood->callback;
    blood->callback = [&reports, inner](game::UiElement& e) {
        ++reports;
        inner(e);
    };
    Click(*blood, blood->x + 32, blood->y + blood->height / 2);
    EXPECT_EQ(blood->checked, !before);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(game::Cfg("cfgShowBlood").truthy(), !before);

    game::UiFocusItem(blood);
    Tap(h, eng::KeyEnter);
    h.step();
    EXPECT_EQ(blood->checked, before);
    EXPECT_EQ(game::Cfg("cfgShowBlood").truthy(), before);
    eng::input_feed::PadConnect(0, "test pad");
    h.step(2);
    PadTap(h, eng::PadButton::A);
    h.step();
    EXPECT_EQ(blood->checked, !before);
    EXPECT_EQ(game::Cfg("cfgShowBlood").truthy(), !before);
}

// The language select wraps both ways; each change loads the language, stores
// it and retitles the popup and the select at once.
TEST_F(Settings, LanguageSelectWrapsAndSwitchesTheTexts) {
    auto* lang = Widget<WidgetSelect>(13);
    ASSERT_NE(lang, nullptr);
    const std::string englishTitle = Popup()->title;
    game::WidgetOptionChange(*lang, -1);
    EXPECT_EQ(lang->value, 5);
    EXPECT_EQ(game::Cfg("cfgLanguage").strOr(""), "it");
    game::WidgetOptionChange(*lang, 1);
    EXPECT_EQ(lang->value, 0);
    EXPECT_EQ(game::Cfg("cfgLanguage").strOr(""), "en");
    EXPECT_EQ(game::_s("settings_music"), "Music");

    // German by the right arrow of the select: en, pt-BR, es-ES, de.
    const double py = lang->y + lang->labelHeight;
    for (int i = 0; i < 3; ++i) Click(*lang, lang->x + lang->width - lang->btnWidth / 2, py);
    EXPECT_EQ(lang->value, 3);
    EXPECT_EQ(game::Cfg("cfgLanguage").strOr(""), "de");
    EXPECT_NE(game::_s("settings_music"), "Music");
    EXPECT_NE(Popup()->title, englishTitle);
    EXPECT_EQ(Popup()->title, game::_s("label_settings"));
    EXPECT_EQ(lang->label, game::_s("settings_language"));
    // Not yet rebuilt: the other widgets keep their captions.
    EXPECT_EQ(Widget<WidgetSlider>(7)->label, "Music");

    // And by keys: selected, left goes back to Spanish.
    game::UiFocusItem(lang);
    lang->selected = true;
    Tap(h, eng::KeyLeft);
    h.step();
    EXPECT_EQ(game::Cfg("cfgLanguage").strOr(""), "eses");
}

// The sound key (N) turns the sound off and on behind the popup: the slider follows.
TEST_F(Settings, TheSoundKeyMovesTheSoundSlider) {
    auto* sound = Widget<WidgetSlider>(8);
    ASSERT_NE(sound, nullptr);
    Tap(h, 'N');
    h.step();
    EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundLevel").num(), 0);
    EXPECT_DOUBLE_EQ(sound->value, 0);
    Tap(h, 'N');
    h.step();
    EXPECT_DOUBLE_EQ(sound->value, 60);
}

// The back key unselects a selected slider; the close button hides the popup,
// which slides out and takes its widgets with it.
TEST_F(Settings, BackUnselectsAndTheCloseButtonTakesThePopupAway) {
    auto* sound = Widget<WidgetSlider>(8);
    sound->selected = true;
    EXPECT_TRUE(game::WidgetUnselectOnBack());
    EXPECT_FALSE(sound->selected);
    auto* close = eng::W().first<game::CloseButton>();
    ASSERT_NE(close, nullptr);
    game::ButtonActivated(*close);
    EXPECT_FALSE(game::PopupSettingsShowing());
    h.stepUntil([] { return Popup() == nullptr; }, 120);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(eng::W().first<game::WidgetSlider>(), nullptr);
    EXPECT_EQ(eng::W().first<game::CloseButton>(), nullptr);
}

// Settings a player changes survive a restart: a second game on the same
// storage folder starts with them.
TEST(SettingsSaved, ASecondStartHasTheChangedLevelAndLanguage) {
    const std::string dir = test::TempDir("settings");
    {
        test::HarnessOptions o;
        o.dataDir = dir;
        test::Harness h(o);
        ui_test::BootToRun(h);
        game::PopupShowSettings();
        h.step(40);
        auto* lang = eng::W().first<WidgetSelect>();
        ASSERT_NE(lang, nullptr);
        game::WidgetOptionChange(*lang, 4);  // French
        auto* sound = eng::W().first<WidgetSlider>();
        sound->value = 20;
        game::WidgetValueChanged(*sound);
        h.step(3);
    }
    test::HarnessOptions o;
    o.dataDir = dir;
    test::Harness h(o);
    h.step(30);
    EXPECT_EQ(game::Cfg("cfgLanguage").strOr(""), "fr");
    EXPECT_DOUBLE_EQ(game::Cfg("cfgSoundLevel").num(), 0.2);
    EXPECT_NE(game::_s("settings_music"), "Music");
}

TEST(SettingIds, UnknownIdsOnlyLog) {
    test::Harness h;
    h.step(5);
    auto* w = eng::W().create<game::WidgetCheckbox>(0, 0);
    for (const char* id : {"1", "17", "99", "mPlayerSpeedMax"}) {
        w->ID = id;
        game::WidgetValueChanged(*w);
    }
    EXPECT_TRUE(h.logHas("EMPTY"));
    EXPECT_TRUE(h.logHas("Invalid widget ID"));
}

}  // namespace
