#pragma once
// Polled input. Each frame the engine recomputes pressed/released flags from
// the raw state delivered by the backend or an input script.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Key codes: letters are 'A'..'Z', digits '0'..'9'; the rest are named.
enum Key : int {
    KeyNone = 0,
    KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyEscape = 27, KeySpace = 32,
    KeyLeft = 256, KeyRight, KeyUp, KeyDown,
    KeyShift, KeyCtrl, KeyAlt, KeyHome, KeyEnd, KeyPageUp, KeyPageDown, KeyInsert, KeyDelete,
    KeyF1, KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10, KeyF11, KeyF12,
    KeyNum0, KeyNum1, KeyNum2, KeyNum3, KeyNum4, KeyNum5, KeyNum6, KeyNum7, KeyNum8, KeyNum9,
    KeyNumPlus, KeyNumMinus, KeyNumEnter, KeyPlus, KeyMinus, KeyComma, KeyPeriod,
    KeyCount
};
// SDL key names ("Right", "Escape", "M", "Space", "Keypad 4"); KeyNone when unknown.
Key KeyFromName(std::string_view name);
std::string KeyName(Key k);

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
// SDL game-controller names: "a", "b", "start", "dpup", "leftshoulder"; "leftx", "lefty".
bool PadButtonFromName(std::string_view name, PadButton& out);
bool PadAxisFromName(std::string_view name, PadAxis& out);

inline constexpr int kMaxPads = 8;
inline constexpr int kMaxTouches = 2;

namespace input {

bool KeyHeld(int key);
bool KeyPressed(int key);
bool KeyReleased(int key);
bool AnyKeyHeld();
bool AnyKeyPressed();
int LastKey();

bool MouseHeld(MouseButton b = MouseButton::Left);
bool MousePressed(MouseButton b = MouseButton::Left);
bool MouseReleased(MouseButton b = MouseButton::Left);
double MouseWindowX();
double MouseWorldX();  // through the current world view
double MouseWorldY();
double MouseOverlayX();
double MouseOverlayY();
int MouseWheel();  // +1 up, -1 down this frame

// The first two touches; on desktop the left mouse button stands in for touch 0.
bool TouchHeld(int finger);
bool TouchPressed(int finger);
bool TouchReleased(int finger);
double TouchWindowX(int finger);
double TouchWindowY(int finger);
double TouchWorldX(int finger);
double TouchWorldY(int finger);
double TouchOverlayX(int finger);
double TouchOverlayY(int finger);

// Gamepads by pad index (0 .. kMaxPads-1).
bool PadConnected(int pad);
int PadCount();
std::string PadDescription(int pad);
bool PadHeld(int pad, PadButton b);
bool PadPressed(int pad, PadButton b);
bool PadReleased(int pad, PadButton b);
double PadAxisValue(int pad, PadAxis a);  // -1..1 (triggers 0..1)

}  // namespace input

// What backends and scripts feed in. Window coordinates are pixels.
namespace input_feed {
void KeyDown(int key);
void KeyUp(int key);
void MouseMove(double wx, double wy);
void MouseDown(MouseButton b);
void MouseUp(MouseButton b);
void Wheel(int delta);
void TouchDown(int finger, double wx, double wy);
void TouchMove(int finger, double wx, double wy);
void TouchUp(int finger);
// Connection changes are also queued as async "gamepad discovered"/"gamepad lost" events.
void PadConnect(int pad, std::string description);
void PadDisconnect(int pad);
void PadButtonDown(int pad, PadButton b);
void PadButtonUp(int pad, PadButton b);
void PadAxisSet(int pad, PadAxis a, double value);
// Called by the engine once per frame, after feeding: pressed/released flags.
void BeginFrame();
// Forget everything (tests).
void Reset();
// Drops this frame's presses and releases, so that what one press set off
// is all it does; held buttons stay held.
void ClearFrame();
// Pad connection changes since the last call, oldest first.
struct PadEvent {
    bool discovered;
    int pad;
};
std::vector<PadEvent> TakePadEvents();
// Whether the mouse stands in for touch 0 (true on the phone flavour on desktop).
void SetMouseIsTouch(bool on);
}  // namespace input_feed

}  // namespace eng
