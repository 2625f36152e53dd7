/*
 * Turns device events into per-frame answers about keyboard, mouse, touch and gamepads. The
 * input_feed functions write raw state and edges into one shared State, BeginFrame turns these
 * into held, pressed and released flags, and the input getters read the flags. A button event fed
 * after BeginFrame therefore shows only after the next one, while pointer positions, axes, the
 * last key and pad connections change at once. Nothing here locks, so feeding and reading must not
 * run at the same time on different threads.
 */
#include "engine/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/draw.h"

namespace eng {

namespace {

struct KeyNameEntry {
    const char* name;
    int key;
};

// The first name of a key is the one KeyName gives; later ones are accepted aliases.
constexpr KeyNameEntry kKeyNames[] = {
    {"Backspace", KeyBackspace}, {"Tab", KeyTab}, {"Return", KeyEnter}, {"Enter", KeyEnter},
    {"Escape", KeyEscape}, {"Esc", KeyEscape}, {"Space", KeySpace},
    {"Left", KeyLeft}, {"Right", KeyRight}, {"Up", KeyUp}, {"Down", KeyDown},
    {"Left Shift", KeyShift}, {"Right Shift", KeyShift}, {"Shift", KeyShift},
    {"Left Ctrl", KeyCtrl}, {"Right Ctrl", KeyCtrl}, {"Ctrl", KeyCtrl}, {"Control", KeyCtrl},
    {"Left Alt", KeyAlt}, {"Right Alt", KeyAlt}, {"Alt", KeyAlt},
    {"Home", KeyHome}, {"End", KeyEnd}, {"PageUp", KeyPageUp}, {"Page Up", KeyPageUp},
    {"PageDown", KeyPageDown}, {"Page Down", KeyPageDown}, {"Insert", KeyInsert}, {"Delete", KeyDelete},
    {"F1", KeyF1}, {"F2", KeyF2}, {"F3", KeyF3}, {"F4", KeyF4}, {"F5", KeyF5}, {"F6", KeyF6},
    {"F7", KeyF7}, {"F8", KeyF8}, {"F9", KeyF9}, {"F10", KeyF10}, {"F11", KeyF11}, {"F12", KeyF12},
    {"Keypad 0", KeyNum0}, {"Keypad 1", KeyNum1}, {"Keypad 2", KeyNum2}, {"Keypad 3", KeyNum3},
    {"Keypad 4", KeyNum4}, {"Keypad 5", KeyNum5}, {"Keypad 6", KeyNum6}, {"Keypad 7", KeyNum7},
    {"Keypad 8", KeyNum8}, {"Keypad 9", KeyNum9}, {"Keypad +", KeyNumPlus}, {"Keypad -", KeyNumMinus},
    {"Keypad Enter", KeyNumEnter}, {"+", KeyPlus}, {"=", KeyPlus}, {"Plus", KeyPlus},
    {"-", KeyMinus}, {"Minus", KeyMinus}, {",", KeyComma}, {"Comma", KeyComma},
    {".", KeyPeriod}, {"Period", KeyPeriod},
};

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The unsigned char casts matter: std::tolower is undefined for a negative char, which a byte
    // above 127 can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

// The index of a name is cast straight to the enum, so the order must follow PadButton: "dpup" at
// index 11 becomes PadButton::DpadUp.
constexpr const char* kPadButtonNames[] = {"a", "b", "x", "y", "back", "guide", "start", "leftstick",
                                           "rightstick", "leftshoulder", "rightshoulder", "dpup",
                                           "dpdown", "dpleft", "dpright"};
constexpr const char* kPadAxisNames[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
// These catch a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kPadButtonNames) == size_t(PadButton::Count));
static_assert(std::size(kPadAxisNames) == size_t(PadAxis::Count));

// Raw state is what the feed says now; edges collect between two BeginFrame calls,
// so a press and release inside one frame still shows as pressed (and released).
struct Button {
    bool down = false;      // raw
    bool gotPress = false;  // edges since the last BeginFrame
    bool gotRelease = false;
    bool held = false;  // this frame's flags
    bool pressed = false;
    bool released = false;

    // Records an edge only when the raw state changes, so a repeated press of a button that is
    // already down gives no second pressed flag.
    void press() {
        if (!down) gotPress = true;
        down = true;
    }
    void release() {
        if (down) gotRelease = true;
        down = false;
    }
    // Copies the edges into the frame flags before clearing them, so each edge shows for one
    // frame. After a tap that began and ended between two calls, held is false and only pressed
    // and released tell of it.
    void frame() {
        pressed = gotPress;
        released = gotRelease;
        held = down;
        gotPress = gotRelease = false;
    }
};

struct Touch {
    Button b;
    double x = 0, y = 0;
};

struct Pad {
    bool connected = false;
    std::string description;
    std::array<Button, size_t(PadButton::Count)> buttons{};
    std::array<double, size_t(PadAxis::Count)> axes{};
};

struct State {
    std::array<Button, KeyCount> keys{};
    int lastKey = KeyNone;
    bool anyHeld = false, anyPressed = false;
    std::array<Button, 3> mouse{};
    double mx = 0, my = 0;
    int wheelAcc = 0, wheel = 0;
    std::array<Touch, kMaxTouches> touch{};
    // Fed by every left press and release, even while mouseIsTouch is off; the switch is checked
    // only on reading, so turning it on takes effect without a new click.
    Button mouseTouch;  // left button standing in for touch 0
    bool mouseIsTouch = false;
    std::array<Pad, kMaxPads> pads{};
    std::vector<input_feed::PadEvent> padEvents;
};

// Built on first use, so it is ready even for a call made during static initialisation.
State& S() {
    static State s;
    return s;
}

// KeyNone is refused as well, so slot 0 of the key array stays unused.
bool ValidKey(int k) { return k > KeyNone && k < KeyCount; }
bool ValidPad(int p) { return p >= 0 && p < kMaxPads; }
bool ValidFinger(int f) { return f >= 0 && f < kMaxTouches; }
bool UsesMouse(int f) { return f == 0 && S().mouseIsTouch; }

// Scales by the ratio of overlay to window size: with a window 800 wide and an overlay 400 wide, x
// 200 becomes 100. A size of 0 counts as 1 to avoid dividing by zero.
void OverlayFromWindow(double wx, double wy, double& ox, double& oy) {
    double ww = std::max(1, WindowWidth()), wh = std::max(1, WindowHeight());
    ox = wx * OverlayWidth() / ww;
    oy = wy * OverlayHeight() / wh;
}

}  // namespace

// A single letter or digit is its own key code, so "m" gives 'M' without the table. Other single
// characters, such as "+", fall through to the table, and an empty name matches nothing.
Key KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        unsigned char c = (unsigned char)name[0];
        if (std::isalpha(c)) return Key(std::toupper(c));
        if (std::isdigit(c)) return Key(c);
    }
    for (const auto& e : kKeyNames)
        if (SameNoCase(name, e.name)) return Key(e.key);
    return KeyNone;
}

std::string KeyName(Key k) {
    if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')) return std::string(1, char(k));
    // Several names share a key and the first match wins, so KeyEnter gives "Return" and KeyShift
    // gives "Left Shift". Reordering the table changes these results.
    for (const auto& e : kKeyNames)
        if (e.key == k) return e.name;
    return "";
}

// Writes out only on a match; on false the caller's value is untouched.
bool PadButtonFromName(std::string_view name, PadButton& out) {
    for (size_t i = 0; i < std::size(kPadButtonNames); ++i)
        if (SameNoCase(name, kPadButtonNames[i])) return out = PadButton(i), true;
    return false;
}

bool PadAxisFromName(std::string_view name, PadAxis& out) {
    for (size_t i = 0; i < std::size(kPadAxisNames); ++i)
        if (SameNoCase(name, kPadAxisNames[i])) return out = PadAxis(i), true;
    return false;
}

namespace input {

bool KeyHeld(int key) { return ValidKey(key) && S().keys[key].held; }
bool KeyPressed(int key) { return ValidKey(key) && S().keys[key].pressed; }
bool KeyReleased(int key) { return ValidKey(key) && S().keys[key].released; }
bool AnyKeyHeld() { return S().anyHeld; }
bool AnyKeyPressed() { return S().anyPressed; }
int LastKey() { return S().lastKey; }

// The remainder keeps an out-of-range button value inside the three-element array.
bool MouseHeld(MouseButton b) { return S().mouse[size_t(b) % 3].held; }
bool MousePressed(MouseButton b) { return S().mouse[size_t(b) % 3].pressed; }
bool MouseReleased(MouseButton b) { return S().mouse[size_t(b) % 3].released; }
double MouseWindowX() { return S().mx; }
double MouseWorldX() {
    double x, y;
    WorldFromWindow(S().mx, S().my, x, y);
    return x;
}
double MouseWorldY() {
    double x, y;
    WorldFromWindow(S().mx, S().my, x, y);
    return y;
}
double MouseOverlayX() {
    double x, y;
    OverlayFromWindow(S().mx, S().my, x, y);
    return x;
}
double MouseOverlayY() {
    double x, y;
    OverlayFromWindow(S().mx, S().my, x, y);
    return y;
}
int MouseWheel() { return S().wheel; }

bool TouchHeld(int f) {
    if (!ValidFinger(f)) return false;
    return S().touch[f].b.held || (UsesMouse(f) && S().mouseTouch.held);
}
bool TouchPressed(int f) {
    if (!ValidFinger(f)) return false;
    return S().touch[f].b.pressed || (UsesMouse(f) && S().mouseTouch.pressed);
}
bool TouchReleased(int f) {
    if (!ValidFinger(f)) return false;
    return S().touch[f].b.released || (UsesMouse(f) && S().mouseTouch.released);
}
namespace {
// Window position of a touch, or 0, 0 for a bad index. The released flag counts as real touch too,
// so in the frame a finger lifts the caller still gets the finger's last position, not the
// mouse's.
void TouchPos(int f, double& x, double& y) {
    x = y = 0;
    if (!ValidFinger(f)) return;
    const Touch& t = S().touch[f];
    // A real touch wins over the mouse stand-in.
    if (UsesMouse(f) && !t.b.held && !t.b.pressed && !t.b.released) {
        x = S().mx;
        y = S().my;
    } else {
        x = t.x;
        y = t.y;
    }
}
}  // namespace
double TouchWindowX(int f) {
    double x, y;
    TouchPos(f, x, y);
    return x;
}
double TouchWindowY(int f) {
    double x, y;
    TouchPos(f, x, y);
    return y;
}
double TouchWorldX(int f) {
    double x, y, wx, wy;
    TouchPos(f, x, y);
    WorldFromWindow(x, y, wx, wy);
    return wx;
}
double TouchWorldY(int f) {
    double x, y, wx, wy;
    TouchPos(f, x, y);
    WorldFromWindow(x, y, wx, wy);
    return wy;
}
double TouchOverlayX(int f) {
    double x, y, ox, oy;
    TouchPos(f, x, y);
    OverlayFromWindow(x, y, ox, oy);
    return ox;
}
double TouchOverlayY(int f) {
    double x, y, ox, oy;
    TouchPos(f, x, y);
    OverlayFromWindow(x, y, ox, oy);
    return oy;
}

bool PadConnected(int pad) { return ValidPad(pad) && S().pads[pad].connected; }
int PadCount() {
    int n = 0;
    for (auto& p : S().pads) n += p.connected;
    return n;
}
std::string PadDescription(int pad) { return PadConnected(pad) ? S().pads[pad].description : ""; }
// PadConnected comes first because it also checks the pad index before the array is read.
bool PadHeld(int pad, PadButton b) {
    return PadConnected(pad) && size_t(b) < size_t(PadButton::Count) && S().pads[pad].buttons[size_t(b)].held;
}
bool PadPressed(int pad, PadButton b) {
    return PadConnected(pad) && size_t(b) < size_t(PadButton::Count) && S().pads[pad].buttons[size_t(b)].pressed;
}
bool PadReleased(int pad, PadButton b) {
    return PadConnected(pad) && size_t(b) < size_t(PadButton::Count) &&
           S().pads[pad].buttons[size_t(b)].released;
}
double PadAxisValue(int pad, PadAxis a) {
    if (!PadConnected(pad) || size_t(a) >= size_t(PadAxis::Count)) return 0;
    return S().pads[pad].axes[size_t(a)];
}

}  // namespace input

namespace input_feed {

void KeyDown(int key) {
    if (!ValidKey(key)) return;
    // Must run before press() sets down. Repeats of a held key leave lastKey alone: with A held,
    // then B pressed, further A events keep B as the last key.
    if (!S().keys[key].down) S().lastKey = key;
    S().keys[key].press();
}
void KeyUp(int key) {
    if (ValidKey(key)) S().keys[key].release();
}
void MouseMove(double wx, double wy) {
    // A NaN or infinite position is dropped and the previous one kept, so it never reaches the
    // coordinate conversions.
    if (!std::isfinite(wx) || !std::isfinite(wy)) return;
    S().mx = wx;
    S().my = wy;
}
void MouseDown(MouseButton b) {
    S().mouse[size_t(b) % 3].press();
    if (b == MouseButton::Left) S().mouseTouch.press();
}
void MouseUp(MouseButton b) {
    S().mouse[size_t(b) % 3].release();
    if (b == MouseButton::Left) S().mouseTouch.release();
}
void Wheel(int delta) { S().wheelAcc += delta; }
void TouchDown(int f, double wx, double wy) {
    if (!ValidFinger(f)) return;
    // The position goes in with the press, so a pressed flag comes with its own coordinates. If
    // they are not finite the press still counts, at the touch's previous position.
    TouchMove(f, wx, wy);
    S().touch[f].b.press();
}
void TouchMove(int f, double wx, double wy) {
    if (!ValidFinger(f) || !std::isfinite(wx) || !std::isfinite(wy)) return;
    S().touch[f].x = wx;
    S().touch[f].y = wy;
}
void TouchUp(int f) {
    if (ValidFinger(f)) S().touch[f].b.release();
}
// Starts the pad from a blank state, so no buttons or axes carry over. Connecting a pad that is
// already connected also resets it and takes the new description, but queues no event.
void PadConnect(int pad, std::string description) {
    if (!ValidPad(pad)) return;
    Pad& p = S().pads[pad];
    bool was = p.connected;
    p = Pad{};
    p.connected = true;
    p.description = std::move(description);
    if (!was) S().padEvents.push_back({true, pad});
}
// Clears held buttons without a release edge: a button down at this moment just stops reading as
// held. A second disconnect does nothing.
void PadDisconnect(int pad) {
    if (!ValidPad(pad) || !S().pads[pad].connected) return;
    S().pads[pad] = Pad{};
    S().padEvents.push_back({false, pad});
}
// Input for an unconnected pad is stored too, but the getters hide it and PadConnect wipes it.
void PadButtonDown(int pad, PadButton b) {
    if (ValidPad(pad) && size_t(b) < size_t(PadButton::Count)) S().pads[pad].buttons[size_t(b)].press();
}
void PadButtonUp(int pad, PadButton b) {
    if (ValidPad(pad) && size_t(b) < size_t(PadButton::Count)) S().pads[pad].buttons[size_t(b)].release();
}
void PadAxisSet(int pad, PadAxis a, double value) {
    // Non-finite values are refused here because std::clamp would let a NaN through.
    if (!ValidPad(pad) || size_t(a) >= size_t(PadAxis::Count) || !std::isfinite(value)) return;
    bool trigger = a == PadAxis::TriggerLeft || a == PadAxis::TriggerRight;
    // Triggers have no negative half: -0.2 becomes 0 on a trigger but stays -0.2 on a stick, and
    // 1.5 becomes 1 on both.
    S().pads[pad].axes[size_t(a)] = std::clamp(value, trigger ? 0.0 : -1.0, 1.0);
}

void BeginFrame() {
    State& s = S();
    // Rebuilt from the keys alone; mouse buttons, touches and pads do not count.
    s.anyHeld = s.anyPressed = false;
    for (auto& k : s.keys) {
        k.frame();
        s.anyHeld |= k.held;
        s.anyPressed |= k.pressed;
    }
    for (auto& m : s.mouse) m.frame();
    s.mouseTouch.frame();
    for (auto& t : s.touch) t.b.frame();
    for (auto& p : s.pads)
        for (auto& b : p.buttons) b.frame();
    // Only the direction of the summed movement survives: deltas of 3 and -1 give 1, while 2 and
    // -2 cancel to 0.
    s.wheel = s.wheelAcc > 0 ? 1 : s.wheelAcc < 0 ? -1 : 0;
    s.wheelAcc = 0;
}

// Also turns mouseIsTouch off and discards pad events not yet taken.
void Reset() { S() = State{}; }

void ClearFrame() {
    State& s = S();
    // Clears only the published flags. Edges already collected for the next BeginFrame stay, so
    // input fed since the last one is not lost.
    auto drop = [](Button& b) { b.pressed = b.released = false; };
    for (Button& b : s.keys) drop(b);
    for (Button& b : s.mouse) drop(b);
    for (Touch& t : s.touch) drop(t.b);
    drop(s.mouseTouch);
    for (Pad& p : s.pads)
        for (Button& b : p.buttons) drop(b);
    s.anyPressed = false;
}

void SetMouseIsTouch(bool on) { S().mouseIsTouch = on; }

// The swap hands over the queue and leaves it empty. BeginFrame does not clear it, so events wait
// until they are taken.
std::vector<PadEvent> TakePadEvents() {
    std::vector<PadEvent> out;
    out.swap(S().padEvents);
    return out;
}

}  // namespace input_feed
}  // namespace eng
