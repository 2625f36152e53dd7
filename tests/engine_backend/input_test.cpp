/*
 * Feeds key, mouse, touch and pad events through input_feed and checks what the input queries
 * report. Key, button and position changes wait until BeginFrame turns them into the state of that
 * frame; pressed and released then last for one frame, held until the release. Pad connections
 * differ: the pad count and the connect events can be read without a new frame. The state is
 * global, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/draw.h"
#include "engine/input.h"

using namespace eng;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { input_feed::Reset(); }
    void TearDown() override { input_feed::Reset(); }
};

TEST_F(InputTest, KeyPressedHeldReleasedAcrossFrames) {
    // Letter and digit keys use their character codes, capitals for letters, which is why 'A' can
    // be passed as a key.
    input_feed::KeyDown('A');
    EXPECT_FALSE(input::KeyHeld('A'));  // nothing until the frame starts
    input_feed::BeginFrame();
    EXPECT_TRUE(input::KeyPressed('A'));
    EXPECT_TRUE(input::KeyHeld('A'));
    EXPECT_TRUE(input::AnyKeyPressed());
    EXPECT_EQ(input::LastKey(), 'A');

    // Systems send further key-down events while a key is kept down; only the change from up to
    // down counts as a press.
    input_feed::KeyDown('A');  // repeat while held is not a new press
    input_feed::BeginFrame();
    EXPECT_FALSE(input::KeyPressed('A'));
    EXPECT_TRUE(input::KeyHeld('A'));
    EXPECT_TRUE(input::AnyKeyHeld());
    EXPECT_FALSE(input::AnyKeyPressed());

    input_feed::KeyUp('A');
    input_feed::BeginFrame();
    EXPECT_TRUE(input::KeyReleased('A'));
    EXPECT_FALSE(input::KeyHeld('A'));

    input_feed::BeginFrame();
    EXPECT_FALSE(input::KeyReleased('A'));
    EXPECT_FALSE(input::AnyKeyHeld());
}

TEST_F(InputTest, PressAndReleaseInsideOneFrameStillCounts) {
    input_feed::KeyDown(KeySpace);
    input_feed::KeyUp(KeySpace);
    // Both events arrive before the frame starts. Looking only at the final state would lose a
    // quick tap, so pressed and released are both reported while held stays false.
    input_feed::BeginFrame();
    EXPECT_TRUE(input::KeyPressed(KeySpace));
    EXPECT_TRUE(input::KeyReleased(KeySpace));
    EXPECT_FALSE(input::KeyHeld(KeySpace));
    input_feed::BeginFrame();
    EXPECT_FALSE(input::KeyPressed(KeySpace));
    EXPECT_FALSE(input::KeyReleased(KeySpace));
}

TEST_F(InputTest, OutOfRangeKeysAreIgnored) {
    input_feed::KeyDown(-5);
    // KeyCount is the first code past the end; the valid ones run from 0 to KeyCount - 1.
    input_feed::KeyDown(KeyCount);
    input_feed::KeyDown(100000);
    input_feed::BeginFrame();
    EXPECT_FALSE(input::AnyKeyPressed());
    EXPECT_FALSE(input::KeyHeld(KeyCount));
    EXPECT_FALSE(input::KeyHeld(-1));
}

TEST_F(InputTest, KeyNames) {
    // Case does not matter, for single letters or for long names. A string that names no key, such
    // as "MM" or an empty one, gives KeyNone.
    struct Case {
        const char* name;
        int key;
    } cases[] = {{"Right", KeyRight}, {"Escape", KeyEscape}, {"M", 'M'}, {"m", 'M'}, {"7", '7'},
                 {"Space", KeySpace}, {"Keypad 4", KeyNum4}, {"Return", KeyEnter}, {"Left Shift", KeyShift},
                 {"F12", KeyF12}, {"Keypad +", KeyNumPlus}, {"keypad enter", KeyNumEnter}, {"Nope", KeyNone},
                 {"", KeyNone}, {"MM", KeyNone}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyFromName(c.name), c.key);
    }
    // Turning a key into its name and back has to give the same key, or a binding stored by name
    // would come back as another one.
    for (int k : {int(KeyRight), int(KeyNum4), int('Q'), int(KeyF1), int(KeyEnter), int(KeyShift)})
        EXPECT_EQ(KeyFromName(KeyName(Key(k))), k) << KeyName(Key(k));
}

TEST_F(InputTest, MouseButtonsAndWheel) {
    input_feed::MouseMove(100, 50);
    input_feed::MouseDown(MouseButton::Right);
    input_feed::Wheel(3);
    input_feed::BeginFrame();
    EXPECT_TRUE(input::MousePressed(MouseButton::Right));
    EXPECT_FALSE(input::MouseHeld(MouseButton::Left));
    EXPECT_EQ(input::MouseWindowX(), 100);
    // Only the direction of the wheel is reported: 3 becomes 1, and -1 stays -1. It falls back to
    // 0 in the next frame without wheel events.
    EXPECT_EQ(input::MouseWheel(), 1);
    input_feed::MouseUp(MouseButton::Right);
    input_feed::Wheel(-1);
    input_feed::BeginFrame();
    EXPECT_TRUE(input::MouseReleased(MouseButton::Right));
    EXPECT_EQ(input::MouseWheel(), -1);
    input_feed::BeginFrame();
    EXPECT_EQ(input::MouseWheel(), 0);
}

TEST_F(InputTest, MouseThroughWorldViewAndOverlay) {
    // Headless frame is 1280x720.
    ViewSpace saved = GetWorldView();
    // The view and the overlay size are not part of the input state, so Reset does not restore
    // them and the test has to do it.
    double ow = OverlayWidth(), oh = OverlayHeight();
    SetWorldView({100, 200, 640, 360, 0});
    SetOverlaySize(640, 360);
    input_feed::MouseMove(640, 360);
    input_feed::BeginFrame();
    // The view shows 640 units across 1280 pixels, so pixel 640 is 320 units from its left edge at
    // 100, giving 420. The overlay has the same scale but starts at 0.
    EXPECT_DOUBLE_EQ(input::MouseWorldX(), 100 + 320);
    EXPECT_DOUBLE_EQ(input::MouseWorldY(), 200 + 180);
    EXPECT_DOUBLE_EQ(input::MouseOverlayX(), 320);
    EXPECT_DOUBLE_EQ(input::MouseOverlayY(), 180);
    SetWorldView(saved);
    SetOverlaySize(ow, oh);
}

TEST_F(InputTest, TouchFingersAndMouseStandIn) {
    // The tracked fingers are 0 and 1; events for finger 2 are dropped.
    input_feed::TouchDown(1, 10, 20);
    input_feed::TouchDown(2, 10, 20);  // only two fingers are tracked
    input_feed::BeginFrame();
    EXPECT_TRUE(input::TouchPressed(1));
    EXPECT_FALSE(input::TouchHeld(0));
    EXPECT_FALSE(input::TouchHeld(2));
    EXPECT_EQ(input::TouchWindowX(1), 10);
    input_feed::TouchMove(1, 30, 40);
    input_feed::TouchUp(1);
    input_feed::BeginFrame();
    EXPECT_TRUE(input::TouchReleased(1));
    // The move came in the same frame as the release, and the last position can still be read on
    // the frame that reports it.
    EXPECT_EQ(input::TouchWindowY(1), 40);

    // The left button is touch 0 only when asked for.
    input_feed::MouseMove(5, 6);
    input_feed::MouseDown(MouseButton::Left);
    input_feed::BeginFrame();
    EXPECT_FALSE(input::TouchHeld(0));
    input_feed::MouseUp(MouseButton::Left);
    input_feed::BeginFrame();
    // Switched on with the button up and a frame passed, so the next press begins a new touch.
    input_feed::SetMouseIsTouch(true);
    input_feed::MouseDown(MouseButton::Left);
    input_feed::BeginFrame();
    EXPECT_TRUE(input::TouchPressed(0));
    EXPECT_EQ(input::TouchWindowX(0), 5);
    EXPECT_FALSE(input::TouchHeld(1));
}

TEST_F(InputTest, PadConnectButtonsAxesAndEvents) {
    EXPECT_FALSE(input::PadConnected(0));
    input_feed::PadButtonDown(0, PadButton::A);  // no pad yet: ignored by queries
    input_feed::BeginFrame();
    EXPECT_FALSE(input::PadHeld(0, PadButton::A));

    // Slot 2 is used with 0 and 1 empty, so PadCount has to count connected pads and not return
    // the highest slot.
    input_feed::PadConnect(2, "Test pad");
    input_feed::PadConnect(2, "Test pad");  // already there: no second event
    auto ev = input_feed::TakePadEvents();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_TRUE(ev[0].discovered);
    EXPECT_EQ(ev[0].pad, 2);
    // Taking the events also empties the list, so each one is delivered once.
    EXPECT_TRUE(input_feed::TakePadEvents().empty());
    EXPECT_EQ(input::PadCount(), 1);
    EXPECT_EQ(input::PadDescription(2), "Test pad");

    input_feed::PadButtonDown(2, PadButton::Start);
    input_feed::PadAxisSet(2, PadAxis::LeftX, -0.5);
    // Values are clamped to the range of their axis: a stick runs from -1 to 1, so 7 becomes 1,
    // and a trigger from 0 to 1, so -1 becomes 0.
    input_feed::PadAxisSet(2, PadAxis::LeftY, 7);
    input_feed::PadAxisSet(2, PadAxis::TriggerLeft, -1);
    input_feed::BeginFrame();
    EXPECT_TRUE(input::PadPressed(2, PadButton::Start));
    EXPECT_TRUE(input::PadHeld(2, PadButton::Start));
    EXPECT_DOUBLE_EQ(input::PadAxisValue(2, PadAxis::LeftX), -0.5);
    EXPECT_DOUBLE_EQ(input::PadAxisValue(2, PadAxis::LeftY), 1);
    EXPECT_DOUBLE_EQ(input::PadAxisValue(2, PadAxis::TriggerLeft), 0);
    input_feed::BeginFrame();
    EXPECT_FALSE(input::PadPressed(2, PadButton::Start));
    EXPECT_TRUE(input::PadHeld(2, PadButton::Start));

    // The pad goes away with Start held and the stick at -0.5. Both must clear, or the game would
    // see a button stuck down; the second disconnect adds no event.
    input_feed::PadDisconnect(2);
    input_feed::PadDisconnect(2);
    ev = input_feed::TakePadEvents();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_FALSE(ev[0].discovered);
    input_feed::BeginFrame();
    EXPECT_FALSE(input::PadConnected(2));
    EXPECT_FALSE(input::PadHeld(2, PadButton::Start));
    EXPECT_EQ(input::PadAxisValue(2, PadAxis::LeftX), 0);
    EXPECT_EQ(input::PadCount(), 0);
}

TEST_F(InputTest, PadNames) {
    PadButton b;
    PadAxis a;
    // The return value tells whether the name is known, and the result goes into the second
    // argument, so use that only after true. The names are those of SDL controller mappings.
    EXPECT_TRUE(PadButtonFromName("dpup", b));
    EXPECT_EQ(b, PadButton::DpadUp);
    EXPECT_TRUE(PadButtonFromName("leftshoulder", b));
    EXPECT_EQ(b, PadButton::LeftShoulder);
    EXPECT_FALSE(PadButtonFromName("z", b));
    EXPECT_TRUE(PadAxisFromName("lefty", a));
    EXPECT_EQ(a, PadAxis::LeftY);
    EXPECT_FALSE(PadAxisFromName("up", a));
}

}  // namespace
