// Gamepads by slot, and the floating touch joystick.
#include "characters/gamepad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "arena/arena.h"
#include "characters/input_schemes.h"
#include "characters/rig.h"
#include "core/core.h"
#include "engine/world.h"
#include "view/view.h"

namespace game {

namespace {

using eng::PadAxis;
using eng::PadButton;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTriggerDown = 0.5;

// Axis dead zone per device, set by discovery.
std::array<double, eng::kMaxPads> g_deadzone{};

// Triggers are axes: their up and down edges are tracked once a frame.
struct TriggerState {
    // Index 0 is the left trigger and 1 the right. The frame of -1 marks a device not sampled yet.
    int64_t frame = -1;
    std::array<bool, 2> prev{}, cur{};
};
std::array<TriggerState, eng::kMaxPads> g_triggers{};

// Turns a slot into a device index, or -1, which the queries below take as "no input" and answer
// with false.
int DeviceOf(int pad) {
    if (!CanGamepad(pad)) return -1;
    return config().gamepad[size_t(pad)];
}

// Samples the device on the first call of a frame, and later calls in that frame get the same
// pair, so pressed and released queries agree whatever their order.
TriggerState& Triggers(int dev) {
    TriggerState& t = g_triggers[size_t(dev)];
    const int64_t f = eng::W().frame();
    if (t.frame != f) {
        // The old reading has to move to prev before cur is overwritten. It counts only if it
        // comes from the frame just before: sampled in frame 10 and next in frame 12, prev starts
        // as up for both triggers.
        t.prev = t.frame == f - 1 ? t.cur : std::array<bool, 2>{};
        t.cur = {eng::input::PadAxisValue(dev, PadAxis::TriggerLeft) > kTriggerDown,
                 eng::input::PadAxisValue(dev, PadAxis::TriggerRight) > kTriggerDown};
        t.frame = f;
    }
    return t;
}

// The triggers have no PadButton and land in the default case. On false, out is left unset, which
// is why callers test the result before they use the button.
bool MapButton(int button, PadButton& out) {
    switch (button) {
        case PadKey::FaceBottom: out = PadButton::A; return true;
        case PadKey::FaceRight: out = PadButton::B; return true;
        case PadKey::FaceLeft: out = PadButton::X; return true;
        case PadKey::FaceTop: out = PadButton::Y; return true;
        case PadKey::ShoulderLeft: out = PadButton::LeftShoulder; return true;
        case PadKey::ShoulderRight: out = PadButton::RightShoulder; return true;
        case PadKey::Select: out = PadButton::Back; return true;
        case PadKey::Start: out = PadButton::Start; return true;
        case PadKey::PadUp: out = PadButton::DpadUp; return true;
        case PadKey::PadDown: out = PadButton::DpadDown; return true;
        case PadKey::PadLeft: out = PadButton::DpadLeft; return true;
        case PadKey::PadRight: out = PadButton::DpadRight; return true;
        default: return false;
    }
}

// The stick's axes, with readings inside the dead zone as 0.
void Stick(int dev, double& h, double& v) {
    // Each axis is cut separately: with a dead zone of 0.2, a reading of (0.15, -0.9) becomes (0,
    // -0.9). Callers rely on the exact 0 to recognise a centred stick.
    const double dz = g_deadzone[size_t(dev)];
    h = eng::input::PadAxisValue(dev, PadAxis::LeftX);
    v = eng::input::PadAxisValue(dev, PadAxis::LeftY);
    if (std::abs(h) <= dz) h = 0;
    if (std::abs(v) <= dz) v = 0;
}

// Packs the connected devices into the slots in ascending order: with devices 1 and 3 connected,
// slot 0 holds 1 and slot 1 holds 3. Without a config nothing is scanned.
int Discover(bool logEach) {
    if (!ConfigExists()) return -1;
    Config& c = config();
    const int previous = c.gamepadCount;
    int found = 0;
    for (int dev = 0; dev < eng::kMaxPads; ++dev) {
        if (!eng::input::PadConnected(dev)) continue;
        // Pads beyond the last slot are still counted, so gamepadCount can be larger than the
        // number of slots.
        if (size_t(found) < c.gamepad.size()) c.gamepad[size_t(found)] = dev;
        g_deadzone[size_t(dev)] = 0.2;
        if (logEach) Log("Gamepad connected: " + std::to_string(dev));
        ++found;
    }
    c.gamepadCount = found;
    if (!logEach) Log("Controllers: " + std::to_string(found) + " Previously: " + std::to_string(previous));
    return found > 0 ? 0 : -1;
}

}  // namespace

int GamepadCheck() { return Discover(false); }

void GamepadInit() {
    if (ConfigExists()) config().gamepadCount = 0;
    Discover(true);
}

// The two questions use different data: -1 looks at the count from the last discovery, while a
// slot number looks at the slot table, where -1 means empty.
bool CanGamepad(int pad) {
    if (!ConfigExists()) return false;
    const Config& c = config();
    if (pad == -1) return c.gamepadCount > 0;
    return pad >= 0 && size_t(pad) < c.gamepad.size() && c.gamepad[size_t(pad)] != -1;
}

bool GamepadPressed(int pad, int button) {
    const int dev = DeviceOf(pad);
    if (dev < 0) return false;
    if (GameExists() && eng::W().sceneName() == "RoomMain") game().mainScheme = ControlScheme::Gamepad;
    if (button == PadKey::TriggerLeft || button == PadKey::TriggerRight) {
        const TriggerState& t = Triggers(dev);
        const size_t i = button == PadKey::TriggerLeft ? 0 : 1;
        // An edge, not a state: true only in the frame in which the axis is first seen above the
        // threshold.
        return t.cur[i] && !t.prev[i];
    }
    PadButton b;
    return MapButton(button, b) && eng::input::PadPressed(dev, b);
}

bool GamepadReleased(int pad, int button) {
    const int dev = DeviceOf(pad);
    if (dev < 0) return false;
    if (button == PadKey::TriggerLeft || button == PadKey::TriggerRight) {
        const TriggerState& t = Triggers(dev);
        const size_t i = button == PadKey::TriggerLeft ? 0 : 1;
        return !t.cur[i] && t.prev[i];
    }
    PadButton b;
    return MapButton(button, b) && eng::input::PadReleased(dev, b);
}

bool GamepadHeld(int pad, int button) {
    const int dev = DeviceOf(pad);
    if (dev < 0) return false;
    if (button == PadKey::TriggerLeft || button == PadKey::TriggerRight)
        return Triggers(dev).cur[button == PadKey::TriggerLeft ? 0 : 1];
    PadButton b;
    return MapButton(button, b) && eng::input::PadHeld(dev, b);
}

// Vertical readings are negative upward, hence the sign for Up. The axes are judged apart, so a
// diagonal of h 0.6 and v -0.7 with a dead zone of 0.2 answers true for both Right and Up.
bool GamepadAxisInputResult(InputKey key, double h, double v, double deadzone) {
    switch (key) {
        case InputKey::Up: return v < -deadzone;
        case InputKey::Down: return v > deadzone;
        case InputKey::Left: return h < -deadzone;
        case InputKey::Right: return h > deadzone;
        default: return false;
    }
}

bool GamepadDirectionCheck(int pad, InputKey key) {
    const int dev = DeviceOf(pad);
    if (dev < 0) return false;
    double h, v;
    Stick(dev, h, v);
    // The latch is kept per slot and holds the step of the push being reported, or 0 when the
    // stick is ready for a new one.
    double& latch = config().gamepadAxis[size_t(pad)];
    const int step = MiscExists() ? misc().step : 0;
    // A push at step 500 sets the latch to 500. Further calls in step 500 still answer, so both
    // halves of a diagonal and repeated queries get through; from step 501 on the same push is
    // silent.
    if ((h != 0 || v != 0) && (latch == 0 || latch == step)) {
        if (GamepadAxisInputResult(key, h, v, g_deadzone[size_t(dev)])) {
            if (latch == 0) latch = step;
            return true;
        }
    } else if (h == 0 && v == 0) {
        // Only a centred stick rearms the latch, and only when this method is called. Moving from
        // one direction straight to another gives no new press.
        latch = 0;
    }
    return false;
}

// Leaves the latch alone, so asking whether the stick is held never uses up or rearms a press.
bool GamepadDirectionHeld(int pad, InputKey key) {
    const int dev = DeviceOf(pad);
    if (dev < 0) return false;
    double h, v;
    Stick(dev, h, v);
    return GamepadAxisInputResult(key, h, v, g_deadzone[size_t(dev)]);
}

// ---- Touch joystick ----

void Joystick::onCreate() {
    x = eng::OverlayWidth() / 2;
    y = eng::OverlayHeight() * 0.8;
    overlayW = eng::OverlayWidth();
    overlayH = eng::OverlayHeight();
    depth = -9999;
    sprite = RigSprites().joystick;
}

void Joystick::onStep() {
    // A window turned or resized changes the overlay's shape: the centre keeps
    // its place in proportion, so it stays on screen until the next touch.
    const double ow = eng::OverlayWidth(), oh = eng::OverlayHeight();
    if (ow != overlayW || oh != overlayH) {
        // A zero old size has no proportion to keep and would divide by zero. The new size is
        // stored either way, so the next change can scale from it.
        if (overlayW > 0 && overlayH > 0) {
            x *= ow / overlayW;
            y *= oh / overlayH;
        }
        overlayW = ow;
        overlayH = oh;
    }
    // Alpha starts at -1, so the stick stays invisible for about ten steps and then fades in over
    // about ten more; drawing clamps the negative part away.
    alpha = std::min(1.0, alpha + 0.1);
    const double tx = eng::input::TouchOverlayX(device), ty = eng::input::TouchOverlayY(device);
    // A touch on a HUD corner button is the button's, not the stick's.
    const bool taken = device == 0 && GuiHoldsPointer();
    // On the step of the press the centre lands on the thumb, so the distance below is 0 and the
    // old heading stays. A touch held by the HUD runs the release branch instead.
    if (eng::input::TouchPressed(device) && !taken) {
        x = tx;
        y = ty;
    }
    if (eng::input::TouchHeld(device) && !taken) {
        touching = true;
        const double d = std::hypot(tx - x, ty - y);
        // Capping at the radius keeps touchRatio between 0 and 1: with radius 80, a thumb 120 away
        // gives 80 and ratio 1, one 40 away gives 0.5.
        touchDistance = std::min(d, radius);
        // A thumb resting on the centre keeps the last heading.
        if (d > 0) dir = normaldir = std::fmod(std::atan2(-(ty - y), tx - x) * 180 / kPi + 360, 360);
        touchRatio = touchDistance / radius;
        // The heading is in degrees, 0 to the right and 90 up, while overlay y grows downward,
        // hence the minus: heading 90 at distance 40 gives (0, -40).
        const double kx = touchDistance * std::cos(dir * kPi / 180), ky = -touchDistance * std::sin(dir * kPi / 180);
        // Covers 40% of the remaining gap each step: toward 50 it goes 0, 20, 32, 39.2. This
        // affects the drawn offset only; dir and touchRatio follow the thumb at once.
        joyx += (kx - joyx) * 0.4;
        joyy += (ky - joyy) * 0.4;
        if (touchRatio > 0.5) {
            // Counts steps pushed past half the radius, summed over separate touches, so the
            // controls count as learned on the 121st such step.
            ++totalTouchTime;
            if (!learned && totalTouchTime > 120) {
                learned = true;
                if (LevelControl* lc = levelControl()) lc->learnedTheControls = true;
            }
        }
    } else {
        touching = false;
        // Steps of a tenth, kept clean so 1 reaches 0.1 after 9 frames.
        touchRatio = std::max(0.0, std::round((touchRatio - 0.1) * 1e9) / 1e9);
        // Halving makes the offset spring back, such as 40, 20, 10. The heading is not reset and
        // keeps its last value after release.
        joyx *= 0.5;
        joyy *= 0.5;
    }
}

void Joystick::onDrawOverlay() {
    if (!GameState("gameRunning")) return;
    double s = scale;
    // An untouched stick pulses and sways to draw attention; without the misc object both effects
    // are 0.
    if (!touching) {
        s = scale + 0.05 * (MiscExists() ? misc().sin01abs : 0);
        xWiggle = 20 * (MiscExists() ? misc().sin01 : 0);
    } else {
        xWiggle = 0;
    }
    const double a = std::clamp(alpha, 0.0, 1.0);
    eng::draw::SpriteExt(sprite, 0, x, y, s, s, 0, eng::c_white, a);
    eng::draw::SpriteExt(sprite, 1, x + joyx + xWiggle, y + joyy, s, s, 0, eng::c_white, a);
    if (!learned && !touching)
        eng::draw::SpriteExt(RigSprites().handPoint, 0, x + joyx + 1.5 * xWiggle, y + 10, 1.2, 1.2, 0, eng::c_white,
                             1);
}

Joystick* JoystickFind() { return eng::W().first<Joystick>(); }

// Repeated calls return the existing stick. The position 0, 0 is a placeholder that onCreate
// replaces.
Joystick* JoystickCreate() {
    if (Joystick* j = JoystickFind()) return j;
    // On a desktop without touch the mouse is the thumb.
    eng::input_feed::SetMouseIsTouch(true);
    return eng::W().create<Joystick>(0, 0);
}

}  // namespace game
