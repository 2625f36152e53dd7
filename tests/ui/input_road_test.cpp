// The input road, driven by real key, pad, mouse and touch input frame by
// frame: focus moves, group changes, Enter, the input pause, pointer presses
// at the boxes the state dump gives, confirm bubbles and scrolling cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ui_support.h"

namespace {

using game::Button;
using game::UiElement;
namespace UiLayout = game::UiLayout;
using ui_test::FocusedId;
using ui_test::MakeButton;
using ui_test::Tap;

class Road : public ::testing::Test {
protected:
    void SetUp() override { ui_test::BootToRun(h); }

    // Three focusable buttons on a row in group 0, the middle one focused.
    void MakeRow() {
        game::Menu& m = game::MenuCreate();
        for (const char* id : {"one", "two", "three"}) game::MenuAddItem(m, MakeButton(id));
        h.step(8);  // shown and past their first input frames
        game::UiFocusItem(game::ButtonById("two"));
    }
    int activations(const std::string& id) {
        int n = 0;
        for (const auto& l : game::LogLines()) n += l.find("ButtonActivated / " + id) != std::string::npos;
        return n;
    }
    test::Harness h;
};

TEST_F(Road, ArrowKeysAndTheDpadMoveTheFocusAlongTheRow) {
    MakeRow();
    Tap(h, eng::KeyRight);
    EXPECT_EQ(FocusedId(), "three");
    Tap(h, eng::KeyRight);
    EXPECT_EQ(FocusedId(), "one");
    Tap(h, 'A');  // the any-scheme Left
    EXPECT_EQ(FocusedId(), "three");
    // Buttons lay out freely: Up and Down move within the group too.
    Tap(h, eng::KeyUp);
    EXPECT_EQ(FocusedId(), "two");
    Tap(h, eng::KeyDown);
    EXPECT_EQ(FocusedId(), "three");

    eng::input_feed::PadConnect(0, "test pad");
    h.step();
    ui_test::PadTap(h, eng::PadButton::DpadLeft);
    EXPECT_EQ(FocusedId(), "two");
    ui_test::PadTap(h, eng::PadButton::DpadRight);
    EXPECT_EQ(FocusedId(), "three");
}

TEST_F(Road, EnterAndThePadsFirstButtonActivateTheFocusedElement) {
    MakeRow();
    Tap(h, eng::KeyEnter);
    EXPECT_EQ(activations("two"), 1);
    EXPECT_EQ(game::config().inputDelay, 10);
    ui_test::WaitInputPause(h);
    eng::input_feed::PadConnect(0, "test pad");
    h.step();
    ui_test::PadTap(h, eng::PadButton::A);
    EXPECT_EQ(activations("two"), 2);
}

TEST_F(Road, AcrossARowsAxisTheFocusChangesGroup) {
    UiElement& a = ui_test::Element(0, "a");
    ui_test::Element(0, "b");
    UiElement& other = ui_test::Element(1, "other");
    other.selected = true;
    h.step();
    game::UiFocusItem(&a);
    other.selected = true;  // focusing a cleared it; the other group's choice stands again
    Tap(h, eng::KeyDown);  // a horizontal list: Down changes group
    EXPECT_EQ(FocusedId(), "other");
    Tap(h, eng::KeyRight);  // a list of one: Right wraps onto itself
    EXPECT_EQ(FocusedId(), "other");

    // keepFocused holds the focus along the axis but not across it.
    a.selected = true;
    other.keepFocused = true;
    Tap(h, eng::KeyLeft);
    EXPECT_EQ(FocusedId(), "other");
    Tap(h, eng::KeyUp);
    EXPECT_EQ(FocusedId(), "a");
}

TEST_F(Road, DownOnAFocusedCloseButtonClosesInsteadOfMoving) {
    MakeRow();
    auto* close = eng::W().create<game::CloseButton>(0, 0);
    close->focusable = true;
    h.step(8);
    game::UiFocusItem(close);
    Tap(h, eng::KeyDown);
    EXPECT_EQ(activations("btnWidgetClose"), 1);
    EXPECT_EQ(FocusedId(), "btnWidgetClose");
}

TEST_F(Road, EnterInTheFrameOfAMoveActsOnTheElementFocusedBefore) {
    MakeRow();
    eng::input_feed::KeyDown(eng::KeyRight);
    Tap(h, eng::KeyEnter);
    eng::input_feed::KeyUp(eng::KeyRight);
    EXPECT_EQ(activations("two"), 1);
    EXPECT_EQ(activations("three"), 0);
    EXPECT_EQ(FocusedId(), "three");
}

TEST_F(Road, EnterDoesNothingOnInactiveOrSilentlyLockedElementsAndSpeaksForLockedOnes) {
    MakeRow();
    Button* two = game::ButtonById("two");
    two->active = false;
    Tap(h, eng::KeyEnter);
    two->active = true;
    two->locked = true;
    Tap(h, eng::KeyEnter);
    EXPECT_EQ(activations("two"), 0);
    EXPECT_FALSE(ui_test::Said(h, ""));

    two->lockedMsg = "Win a run first";
    Tap(h, eng::KeyEnter);
    EXPECT_EQ(activations("two"), 0);
    EXPECT_TRUE(ui_test::Said(h, "Win a run first"));
    EXPECT_GE(two->shake, 8);
}

TEST_F(Road, EnterPrefersSelectableThenEnterThenCallbackHandlers) {
    UiElement& e = ui_test::Element(0, "e");
    h.step();
    game::UiFocusItem(&e);
    int entered = 0, called = 0;
    e.selectable = true;
    e.selected = false;
    e.onEnter = [&](UiElement&) { ++entered; };
    e.callback = [&](UiElement&) { ++called; };
    Tap(h, eng::KeyEnter);
    EXPECT_TRUE(e.selected);
    EXPECT_TRUE(e.userAction);
    EXPECT_EQ(entered + called, 0);
    e.selectable = false;
    Tap(h, eng::KeyEnter);
    EXPECT_EQ(entered, 1);
    e.onEnter = nullptr;
    Tap(h, eng::KeyEnter);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(activations("e"), 0);  // none of them goes through the dispatcher
}

TEST_F(Road, AfterAnActivationTheRoadRestsTenFramesAndKeepsItsHovering) {
    MakeRow();
    Tap(h, eng::KeyEnter);
    ASSERT_EQ(activations("two"), 1);
    Button* three = game::ButtonById("three");
    three->hovered = true;  // as the last run left it
    for (int i = 0; i < 10; ++i) {
        Tap(h, eng::KeyRight);
        EXPECT_EQ(FocusedId(), "two") << "frame " << i;
    }
    EXPECT_TRUE(three->hovered);
    // The hero's own pause ran out with it.
    EXPECT_EQ(h.world().first<game::PlayerFighter>()->inputDelay, 0);
    Tap(h, eng::KeyRight);
    EXPECT_EQ(FocusedId(), "three");
}

TEST_F(Road, ActivationPausesTheHerosPointerInputToo) {
    MakeRow();
    game::UiInputDelay(7);
    EXPECT_EQ(game::config().inputDelay, 7);
    EXPECT_EQ(h.world().first<game::PlayerFighter>()->inputDelay, 7);
}

TEST(RoadStart, TheFirstTenFramesOfASceneTakeNoUiInput) {
    test::Harness h;
    ASSERT_GE(h.stepUntil([&] { return h.world().sceneName() == "RoomGame"; }, 400), 0);
    EXPECT_EQ(game::config().inputDelay, 10);
    UiElement& a = ui_test::Element(0, "a");
    ui_test::Element(0, "b");
    game::UiFocusItem(&a);
    for (int i = 0; i < 10; ++i) {
        Tap(h, eng::KeyRight);
        ASSERT_EQ(FocusedId(), "a") << "frame " << i;
    }
    Tap(h, eng::KeyRight);
    EXPECT_EQ(FocusedId(), "b");
}

// A press at the centre of the box the dump gives, in window pixels.
void PressAtDumpedBox(test::Harness& h, const std::string& id, bool touch) {
    eng::Value d = h.dump();
    const eng::Value* box = nullptr;
    for (const auto& e : d.get("ui").get("elements").arr())
        if (e.get("ID").strOr("") == id) box = &e;
    ASSERT_NE(box, nullptr) << id << " is not in the dump";
    const double x = box->get("x").num() + box->get("w").num() / 2;
    const double y = box->get("y").num() + box->get("h").num() / 2;
    if (touch) {
        eng::input_feed::TouchDown(0, x, y);
        h.step();
        eng::input_feed::TouchUp(0);
    } else {
        eng::input_feed::MouseMove(x, y);
        eng::input_feed::MouseDown(eng::MouseButton::Left);
        h.step();
        eng::input_feed::MouseUp(eng::MouseButton::Left);
    }
}

TEST_F(Road, APressAtTheDumpedBoxActivatesThatButton) {
    for (bool touch : {false, true}) {
        MakeRow();
        h.step(2);
        PressAtDumpedBox(h, "three", touch);
        EXPECT_EQ(activations("three"), 1) << (touch ? "touch" : "mouse");
        EXPECT_EQ(activations("one") + activations("two"), 0);
        EXPECT_TRUE(game::UiElementHovered());
        game::ButtonsRemove();
        game::LogClear();
        ui_test::WaitInputPause(h);
    }
}

// A big card at the view's centre.
UiElement& MakeCard(test::Harness& h) {
    const eng::ViewSpace& v = eng::GetWorldView();
    UiElement& e = ui_test::Element(1, "card");
    e.x = v.x + v.w / 2;
    e.y = v.y + v.h / 2;
    e.width = e.height = 400;
    h.step();
    return e;
}

// A mouse press at a point given in world pixels from the element's centre.
void Press(test::Harness& h, const UiElement& e, double dx, double dy) {
    double x, y, w, hh;
    game::UiWindowBox(e, x, y, w, hh);
    const double k = w / e.width;
    eng::input_feed::MouseMove(x + w / 2 + dx * k, y + hh / 2 + dy * k);
    eng::input_feed::MouseDown(eng::MouseButton::Left);
    h.step();
    eng::input_feed::MouseUp(eng::MouseButton::Left);
}

// The same through an input script, as the command line feeds it: one run
// reads the box from the dump, a second run of the same seed clicks there.
TEST(RoadScript, AScriptedClickAtTheDumpedBoxCentreActivatesTheButton) {
    auto build = [](test::Harness& h) {
        ui_test::BootToRun(h);
        game::Menu& m = game::MenuCreate();
        for (const char* id : {"one", "two", "three"}) game::MenuAddItem(m, game::MenuCreateButton(m, id, id, 0));
        const int64_t made = h.frames();
        h.step(20);
        return made;
    };
    int64_t made = 0, at = 0;
    double x = 0, y = 0;
    {
        test::Harness first;  // one game at a time in a process
        made = build(first);
        at = first.frames();
        const eng::Value d = first.dump();
        for (const auto& e : d.get("ui").get("elements").arr())
            if (e.get("ID").strOr("") == "three") {
                x = e.get("x").num() + e.get("w").num() / 2;
                y = e.get("y").num() + e.get("h").num() / 2;
            }
    }
    ASSERT_GT(x, 0);

    test::HarnessOptions opt;
    opt.script = std::to_string(at) + " mouse down " + std::to_string(x) + " " + std::to_string(y) + " left\n" +
                 std::to_string(at + 1) + " mouse up " + std::to_string(x) + " " + std::to_string(y) + " left\n";
    test::Harness second(opt);
    EXPECT_EQ(build(second), made);
    game::LogClear();
    second.step();
    EXPECT_TRUE(second.logHas("ButtonActivated / three"));
    EXPECT_FALSE(second.logHas("ButtonActivated / two"));
}

TEST_F(Road, APressOnAConfirmBubbleIsNotAPressOnTheCardUnderIt) {
    UiElement& card = MakeCard(h);
    int confirmed = 0;
    game::ConfirmPopCreate(card, "Buy?");
    h.step(30);  // the bubble grows to its size under the card
    Press(h, card, 0, 64);
    EXPECT_EQ(confirmed, 0);  // no onConfirm: nothing at all
    EXPECT_EQ(activations("card"), 0);

    card.onConfirm = [&](UiElement&, bool yes) { confirmed += yes; };
    h.step();
    Press(h, card, 0, 64);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(activations("card"), 0);

    h.step();
    Press(h, card, 0, -150);  // on the card, away from the bubble
    EXPECT_EQ(activations("card"), 1);
}

TEST_F(Road, AScrollingCardActsOnAReleaseWithoutADrag) {
    UiElement& card = MakeCard(h);
    card.isScrollable = true;
    game::UiFocusItem(&ui_test::Element(2, "elsewhere"));
    std::vector<bool> releases;
    card.onRelease = [&](UiElement&, bool confirmed) { releases.push_back(confirmed); };
    auto click = [&](double drag) {
        double x, y, w, hh;
        game::UiWindowBox(card, x, y, w, hh);
        const double cx = x + w / 2, cy = y + hh / 2, k = w / card.width;
        eng::input_feed::MouseMove(cx, cy);
        eng::input_feed::MouseDown(eng::MouseButton::Left);
        h.step();
        eng::input_feed::MouseMove(cx + drag * k, cy);
        h.step();
        eng::input_feed::MouseUp(eng::MouseButton::Left);
        h.step();
    };
    click(0);
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_FALSE(releases[0]);  // the first release only focused it
    EXPECT_TRUE(card.focused);
    click(0);
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_TRUE(releases[1]);
    click(40);  // a drag of 40 px
    EXPECT_EQ(releases.size(), 2u);
    EXPECT_EQ(activations("card"), 0);
}

TEST_F(Road, CtrlWTogglesTheWeaponAndMovesTheFocusUp) {
    MakeRow();
    auto* hero = h.world().first<game::PlayerFighter>();
    const bool drawn = hero->traits().drawWeapon;
    eng::input_feed::KeyDown(eng::KeyCtrl);
    Tap(h, 'W');
    eng::input_feed::KeyUp(eng::KeyCtrl);
    EXPECT_NE(hero->traits().drawWeapon, drawn);
    EXPECT_EQ(FocusedId(), "one");
}

TEST_F(Road, WithoutFocusableElementsKeysDoNothing) {
    // The phone flavour's buttons cannot take the focus.
    game::Menu& m = game::MenuCreate();
    for (const char* id : {"one", "two"}) {
        Button& b = game::MenuCreateButton(m, id, "", 0);
        b.focusable = false;
        game::MenuAddItem(m, b);
    }
    h.step(8);
    Tap(h, eng::KeyRight);
    Tap(h, eng::KeyEnter);
    EXPECT_EQ(FocusedId(), "");
    EXPECT_EQ(activations("one") + activations("two"), 0);
}

TEST_F(Road, WithNothingActiveTheRoadTakesNoInput) {
    MakeRow();
    eng::W().each<UiElement>([](UiElement& e) { e.active = false; });
    game::config().lastInput = game::UiInputKind::None;
    Tap(h, eng::KeyRight);
    EXPECT_EQ(game::config().lastInput, game::UiInputKind::None);
    EXPECT_EQ(FocusedId(), "two");
    eng::W().each<UiElement>([](UiElement& e) { e.active = true; });
    Tap(h, eng::KeyRight);
    EXPECT_EQ(game::config().lastInput, game::UiInputKind::Keyboard);
    EXPECT_EQ(FocusedId(), "three");
}

// A widget that takes Left and Right as a value while selected.
class TestSlider : public UiElement {
    SURVIVOR_KIND(TestSlider, UiElement)
public:
    int value = 5;
    bool uiValueKey(int step) override {
        value += step;
        return true;
    }
};

TEST_F(Road, ASelectedSliderTakesLeftAndRightButNotUpAndDown) {
    auto* slider = eng::W().create<TestSlider>(0, 0);
    slider->focusable = true;
    slider->groupDir = UiLayout::Column;
    slider->selectOnFocus = false;
    ui_test::Element(0, "below").groupDir = UiLayout::Column;
    h.step();
    game::UiFocusItem(slider);
    Tap(h, eng::KeyRight);  // not selected: a vertical list changes group on Right (there is none)
    EXPECT_EQ(slider->value, 5);
    slider->selected = true;
    Tap(h, eng::KeyRight);
    Tap(h, eng::KeyRight);
    Tap(h, eng::KeyLeft);
    EXPECT_EQ(slider->value, 6);
    Tap(h, eng::KeyDown);
    EXPECT_EQ(FocusedId(), "below");
}

}  // namespace
