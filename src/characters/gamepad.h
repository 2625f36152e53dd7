#pragma once
// Gamepads, addressed by slot (Config.gamepad maps a slot to a device), and
// the floating touch joystick of the touch builds.
#include "characters/input_schemes.h"
#include "engine/entity.h"
#include "engine/input.h"

namespace game {

// Pad buttons by position; the triggers are read from their axes.
namespace PadKey {
inline constexpr int FaceBottom = 0, FaceRight = 1, FaceLeft = 2, FaceTop = 3, ShoulderLeft = 4,
                     ShoulderRight = 5, TriggerLeft = 6, TriggerRight = 7, Select = 8, Start = 9, PadUp = 10,
                     PadDown = 11, PadLeft = 12, PadRight = 13;
}

// Discovers the connected pads into the slots; 0 when at least one was found, else -1.
int GamepadCheck();
// The older discovery, with a log line per pad found.
void GamepadInit();
// No slot: any pad connected; a slot: it holds a device.
bool CanGamepad(int pad = -1);
bool GamepadPressed(int pad, int button);
bool GamepadReleased(int pad, int button);
bool GamepadHeld(int pad, int button);
// The slot's left stick newly pushed toward the direction key.
bool GamepadDirectionCheck(int pad, InputKey key);
// The stick beyond the dead zone toward the key, without the latch.
bool GamepadDirectionHeld(int pad, InputKey key);
bool GamepadAxisInputResult(InputKey key, double h, double v, double deadzone);

// The floating touch stick: its centre jumps to where the thumb comes down.
class Joystick : public eng::Entity {
    SURVIVOR_KIND(Joystick, eng::Entity)
public:
    double radius = 80;
    double joyx = 0, joyy = 0;
    bool touching = false;
    double touchDistance = 0;
    double dir = 0, normaldir = 0;
    double touchRatio = 0;
    int totalTouchTime = 0;
    bool learned = false;
    int device = 0;
    double scale = 1;
    double alpha = -1;
    double xWiggle = 0;
    double overlayW = 0, overlayH = 0;  // the overlay's size the centre was placed in

    void onCreate() override;
    void onStep() override;
    void onDraw() override {}
    void onDrawOverlay() override;
};

// The stick of this run, or nullptr.
Joystick* JoystickFind();
// Creates the stick once (touch builds); on the desktop the mouse stands in for the thumb.
Joystick* JoystickCreate();

}  // namespace game
