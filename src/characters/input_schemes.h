#pragma once
// Control schemes and action input: every player reads its controls once a
// frame into per-frame flags (went down, went up, is held) and hold counters;
// the action queries answer for a scheme, "any" by default.
namespace game {

class Player;

// Values of a player's `controls`.
namespace ControlScheme {
inline constexpr int Arrows = 0, Wasd = 1, Ijkl = 2, Numpad = 3, Gamepad = 4, ClickToMove = 5, TouchJoystick = 7,
                     NetworkBuffer = 11, Any = 12;
}

// The game's action codes: what InputPressed, InputReleased and InputCheck
// are asked, and the menus' direction keys (UiKey is this same type). Not the
// keyboard's codes (eng::Key puts Left at 256): a key of the wrong vocabulary
// does not compile.
enum class InputKey : int {
    None = 0,  // no key (an element that no direction activates)
    Up = 38, Down = 40, Left = 37, Right = 39,
    Confirm = 13, Back = 27, Second = 8, Shift = 16,
    Strike = 6901, Jump = 6902, Roll = 6903, Shoot = 6904, LeftShoulder = 6905,
};

// Index of each direction in a player's `hold` counters.
namespace HoldIndex {
inline constexpr int Left = 1, Right = 2, Up = 3, Down = 4, Shoot = 5;
}

// Codes handed to the co-op input buffer.
namespace NetInputCode {
inline constexpr int LeftPress = 1, RightPress = 2, UpPress = 3, DownPress = 4, LeftRelease = 6, RightRelease = 7,
                     UpRelease = 8, DownRelease = 9;
}

void PlayerInputCheck(Player& p);
void PlayerInputReset(Player& p);
void PlayerInputRelease(Player& p);
bool PlayerSchemeChange(Player& p, int scheme);
bool InputPressed(InputKey key, int scheme = ControlScheme::Any, int pad = 0);
bool InputReleased(InputKey key, int scheme = ControlScheme::Any, int pad = 0);
void ControlsKeyLog(Player& p, InputKey key);
void ControlsSwipeInit(Player& p);
// MouseCursorUpdate(show) is declared in characters/characters.h.
bool mouse_check_with_padding();
bool mouse_pressed_with_padding();
bool mouse_released_with_padding();

// The eight direction press and release flags that the player's co-op input
// buffer delivers this frame (buffered network input).
void PlayerInputFromBuffer(Player& p);

}  // namespace game
