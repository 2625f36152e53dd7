// Control schemes and action input.
#include "characters/input_schemes.h"

#include <cmath>

#include "characters/character.h"
#include "characters/characters.h"
#include "characters/gamepad.h"
#include "characters/rig.h"
#include "core/core.h"
#include "engine/input.h"
#include "engine/world.h"
#include "online/online.h"

namespace game {

namespace {

using eng::input::KeyPressed;
using eng::input::KeyReleased;
using K = InputKey;
namespace S = ControlScheme;

// Up, down, left, right of the keyboard schemes 0 to 3.
constexpr int kSchemeKeys[4][4] = {
    {eng::KeyUp, eng::KeyDown, eng::KeyLeft, eng::KeyRight},
    {'W', 'S', 'A', 'D'},
    {'I', 'K', 'J', 'L'},
    {eng::KeyNum8, eng::KeyNum5, eng::KeyNum4, eng::KeyNum6},
};

// Gives the row position shared by the key table, kDpad, kDirKeys, kHoldOf and the two flag
// helpers: up, down, left, right. They must all keep this order. Keys that are not directions give
// -1, which sends the queries on to their action switches.
int DirIndex(InputKey key) {
    switch (key) {
        case K::Up: return 0;
        case K::Down: return 1;
        case K::Left: return 2;
        case K::Right: return 3;
        default: return -1;
    }
}
constexpr int kDpad[4] = {PadKey::PadUp, PadKey::PadDown, PadKey::PadLeft, PadKey::PadRight};
constexpr InputKey kDirKeys[4] = {K::Up, K::Down, K::Left, K::Right};
// The hold counters use another order, starting at 1 with Left, so a direction index must go
// through this table: up is index 0 here but counter 3.
constexpr int kHoldOf[4] = {HoldIndex::Up, HoldIndex::Down, HoldIndex::Left, HoldIndex::Right};

// The d-pad is asked first, and if it answers, the stick is not polled and its latch stays as it
// was.
bool DirPressedOnPad(int pad, int d) { return GamepadPressed(pad, kDpad[d]) || GamepadDirectionCheck(pad, kDirKeys[d]); }

// Lets loops over the direction index write the player's separately named flags. The pointer leads
// into p, so it is valid only as long as p is.
bool* PressFlag(Player& p, int d) {
    bool* f[4] = {&p.upPress, &p.downPress, &p.leftPress, &p.rightPress};
    return f[d];
}
bool* ReleaseFlag(Player& p, int d) {
    bool* f[4] = {&p.upRelease, &p.downRelease, &p.leftRelease, &p.rightRelease};
    return f[d];
}

// Reads the pad in two stages: the d-pad and stick set the direction flags, then the action
// buttons are added on top as directions. The loop assigns the flags outright, so the button stage
// has to come second or its presses would be lost.
void ReadPad(Player& p) {
    const int pad = p.device;
    for (int d = 0; d < 4; ++d) {
        *PressFlag(p, d) = InputPressed(kDirKeys[d], S::Gamepad, pad);
        *ReleaseFlag(p, d) = InputReleased(kDirKeys[d], S::Gamepad, pad);
        // The stick reports presses only: a direction it pressed is released
        // once the stick stops pointing that way and its d-pad button is up.
        const int h = kHoldOf[d];
        // Asking the stick again in the same step still gives true, because its latch holds the
        // current step. That tells a stick press from a d-pad press, and only the former needs a
        // release made up for it later.
        if (*PressFlag(p, d) && GamepadDirectionCheck(pad, kDirKeys[d])) p.stickHeld[h] = true;
        if (*ReleaseFlag(p, d)) {
            p.stickHeld[h] = false;
        } else if (p.stickHeld[h] && !*PressFlag(p, d) && !GamepadDirectionHeld(pad, kDirKeys[d]) &&
                   !GamepadHeld(pad, kDpad[d])) {
            // InputReleased sees only the d-pad for this scheme. Without this made-up release the
            // hold counter would go on growing after the stick was let go, and the direction would
            // stay held.
            p.stickHeld[h] = false;
            *ReleaseFlag(p, d) = true;
        }
    }
    p.jumpPress = InputPressed(K::Jump, S::Gamepad, pad);
    p.rollPress = InputPressed(K::Roll, S::Gamepad, pad);
    p.strikePress = InputPressed(K::Strike, S::Gamepad, pad);
    p.shootPress = InputPressed(K::Shoot, S::Gamepad, pad);
    p.jumpRelease = InputReleased(K::Jump, S::Gamepad, pad);
    p.rollRelease = InputReleased(K::Roll, S::Gamepad, pad);
    p.strikeRelease = InputReleased(K::Strike, S::Gamepad, pad);
    p.shootRelease = InputReleased(K::Shoot, S::Gamepad, pad);

    // Jump and roll act as up and down, so from here on a press of the top face button is the same
    // as a press of up.
    if (p.jumpPress) p.upPress = true;
    if (p.jumpRelease) p.upRelease = true;
    if (p.rollPress) p.downPress = true;
    if (p.rollRelease) p.downRelease = true;
    if (p.shootPress) {
        // The counter starts at 0 here and PlayerInputCheck raises it later in the same frame, so
        // it reads 1 on the frame of the press.
        p.hold[HoldIndex::Shoot] = 0;
        p.strikePress = true;
    }
    // A shot also sets strikePress just above, so this test has to follow it. A strike becomes a
    // press toward the side given by bdir: 1 is right, any other value left.
    if (p.strikePress) {
        if (p.bdir == 1) p.rightPress = true;
        else p.leftPress = true;
    }
    // Releases both sides, because bdir may have changed since the press and the side chosen then
    // is not stored.
    if (p.strikeRelease) {
        p.leftRelease = true;
        p.rightRelease = true;
    }
    if (p.shootRelease) {
        p.longTouchUsed = true;
        p.hold[HoldIndex::Shoot] = -1;
    }
}

bool AnyDirectionKeyReleased() {
    for (const auto& keys : kSchemeKeys)
        for (int k : keys)
            if (KeyReleased(k)) return true;
    return false;
}

// Queues one code per set flag under the player's own client id. The caller then reads the queue
// back, which replaces the flags read from the device.
void EchoToBuffer(Player& p) {
    if (!eng::input::AnyKeyPressed() && !AnyDirectionKeyReleased()) return;
    const std::pair<bool, int> codes[] = {
        {p.upPress, NetInputCode::UpPress},         {p.downPress, NetInputCode::DownPress},
        {p.rightPress, NetInputCode::RightPress},   {p.leftPress, NetInputCode::LeftPress},
        {p.upRelease, NetInputCode::UpRelease},     {p.downRelease, NetInputCode::DownRelease},
        {p.rightRelease, NetInputCode::RightRelease}, {p.leftRelease, NetInputCode::LeftRelease},
    };
    for (auto [set, code] : codes)
        if (set) BufferInput(p, p.clientId, code);
}

// Checks the horizontal position only, with both edges excluded: a view at x 100, 800 wide, with
// padding 50 accepts positions between 150 and 850. Without a config the answer is false, and so
// is that of the three mouse queries built on it.
bool MouseInsidePadding() {
    if (!ConfigExists()) return false;
    double mx = eng::input::MouseWorldX();
    const eng::ViewSpace& v = eng::GetWorldView();
    double pad = config().padding;
    return mx > v.x + pad && mx < v.x + v.w - pad;
}

}  // namespace

// Clears the eight direction flags before checking the kind, so a player that is not a
// PlayerFighter, and has no queue here, ends up with no input. Each call shortens the waits in the
// queue, so it must run once a frame per player.
void PlayerInputFromBuffer(Player& p) {
    p.upPress = p.downPress = p.leftPress = p.rightPress = false;
    p.upRelease = p.downRelease = p.leftRelease = p.rightRelease = false;
    if (!p.is<PlayerFighter>()) return;
    auto& f = static_cast<PlayerFighter&>(p);
    // Delivery: every flag clear, then each due code sets its flag and
    // leaves the queue; the rest wait one frame less.
    f.inputs.fill(false);
    auto& buf = f.inputBuffer;
    // Walks from the back, since erasing shifts the later entries down and a forward walk would
    // skip one. The decrement inside the condition also stops the unsigned index at 0 and copes
    // with an empty queue.
    for (size_t i = buf.size(); i-- > 0;) {
        // An entry with wait 2 is lowered to 1 and then 0 by two calls and delivered by the third.
        if (buf[i].wait <= 0) {
            // A code outside the table sets nothing but is still removed below, so it cannot clog
            // the queue. Two due entries with the same code merge into one flag.
            if (buf[i].code >= 0 && size_t(buf[i].code) < f.inputs.size()) f.inputs[size_t(buf[i].code)] = true;
            buf.erase(buf.begin() + std::ptrdiff_t(i));
        } else {
            --buf[i].wait;
        }
    }
    namespace C = NetInputCode;
    p.upPress = f.inputs[C::UpPress];
    p.downPress = f.inputs[C::DownPress];
    p.rightPress = f.inputs[C::RightPress];
    p.leftPress = f.inputs[C::LeftPress];
    p.upRelease = f.inputs[C::UpRelease];
    p.leftRelease = f.inputs[C::LeftRelease];
    p.rightRelease = f.inputs[C::RightRelease];
    p.downRelease = f.inputs[C::DownRelease];
}

// Leaves the hold counters and stickHeld alone, because they carry a held direction from one frame
// to the next. The check flags cleared here are rebuilt from those counters at the end of
// PlayerInputCheck.
void PlayerInputReset(Player& p) {
    p.upPress = p.downPress = p.leftPress = p.rightPress = false;
    p.upRelease = p.downRelease = p.leftRelease = p.rightRelease = false;
    p.upCheck = p.downCheck = p.leftCheck = p.rightCheck = false;
    p.mPress = p.mCheck = false;
    p.jumpPress = p.rollPress = p.strikePress = p.shootPress = false;
    p.shootRelease = false;
}

// Lets go of all directions without raising release flags. A key that is still physically down
// does not count again until it is pressed anew, since only a press restarts a counter at -1. The
// shoot counter is not touched.
void PlayerInputRelease(Player& p) {
    for (int h : {HoldIndex::Left, HoldIndex::Right, HoldIndex::Up, HoldIndex::Down}) {
        p.hold[h] = -1;
        p.stickHeld[h] = false;
    }
    p.upCheck = p.downCheck = p.leftCheck = p.rightCheck = false;
}

// Switches a lone player to the device just used: on the arrows, a press of D changes to Wasd.
// Only the first match counts, in the order arrows, WASD, pad. With more than one player the
// schemes stay fixed, so one player's keys cannot take over another's.
bool PlayerSchemeChange(Player& p, int) {
    if (!GameExists() || game().playerCount != 1) return false;
    auto any = [](std::initializer_list<int> keys) {
        for (int k : keys)
            if (KeyPressed(k)) return true;
        return false;
    };
    int to = -1;
    if (p.controls != S::Arrows && any({eng::KeyUp, eng::KeyDown, eng::KeyLeft, eng::KeyRight})) {
        to = S::Arrows;
    } else if (p.controls != S::Wasd && any({'W', 'A', 'S', 'D'})) {
        to = S::Wasd;
    } else if (CanGamepad() && p.controls != S::Gamepad &&
               (GamepadPressed(0, PadKey::FaceLeft) || GamepadPressed(0, PadKey::FaceBottom))) {
        to = S::Gamepad;
    }
    if (to < 0) return false;
    p.controls = to;
    game().mainScheme = to;
    return true;
}

// Runs once a frame, and its order matters. The flags are cleared, the scheme may change, the
// device is read, online input goes through the queue, and only then are the hold counters and
// check flags worked out from the final presses and releases.
void PlayerInputCheck(Player& p) {
    PlayerInputReset(p);
    // Comes before the read below, so the key press that causes a switch is already read under the
    // new scheme in the same frame.
    PlayerSchemeChange(p, p.controls);
    if (Joystick* j = JoystickFind(); j && j->touching && p.is<PlayerFighter>())
        static_cast<PlayerFighter&>(p).joystickDown = true;

    switch (p.controls) {
        case S::Arrows:
        case S::Wasd:
        case S::Ijkl:
        case S::Numpad: {
            // The scheme number is used directly as the row, so these four schemes must keep the
            // values 0 to 3 in the order of the table.
            const int* keys = kSchemeKeys[p.controls];
            for (int d = 0; d < 4; ++d) {
                *PressFlag(p, d) = KeyPressed(keys[d]);
                *ReleaseFlag(p, d) = KeyReleased(keys[d]);
            }
            break;
        }
        case S::Gamepad: ReadPad(p); break;
        case S::NetworkBuffer: PlayerInputFromBuffer(p); break;
        default: break;  // click-to-move and the touch stick read nothing here
    }

    // An online player acts on what the queue delivers, not on the raw read, so its own input
    // waits there like any other entry. NetworkBuffer is left out because it has already read the
    // queue above; a second read would shorten each wait twice in one frame.
    if (p.isOnline && p.controls != S::NetworkBuffer) {
        EchoToBuffer(p);
        PlayerInputFromBuffer(p);
    }

    // Hold counters: releases first, then presses, then every held one grows.
    for (int d = 0; d < 4; ++d)
        if (*ReleaseFlag(p, d)) p.hold[kHoldOf[d]] = -1;
    // Presses come after releases so that a direction let go and pressed again within one frame
    // ends up held.
    for (int d = 0; d < 4; ++d)
        if (*PressFlag(p, d)) p.hold[kHoldOf[d]] = 0;
    // -1 means not held and is skipped. Otherwise the counter is 1 on the frame of the press, 2 on
    // the next, and so on. Index 0 is unused, as the HoldIndex values start at 1.
    for (int i = 1; i <= 5; ++i)
        if (p.hold[i] != -1) ++p.hold[i];

    p.upCheck = p.hold[HoldIndex::Up] >= 0;
    p.downCheck = p.hold[HoldIndex::Down] >= 0;
    p.leftCheck = p.hold[HoldIndex::Left] >= 0;
    p.rightCheck = p.hold[HoldIndex::Right] >= 0;
}

// No press gets through while an ad is showing. InputReleased has no such gate, so a release
// during the ad is still reported.
bool InputPressed(InputKey key, int scheme, int pad) {
    if (ConfigExists() && config().showingAd) return false;
    // Any covers the arrows, WASD and the pad. Ijkl and Numpad get false here; PlayerInputCheck
    // reads their keys straight from the table.
    if (int d = DirIndex(key); d >= 0) {
        switch (scheme) {
            case S::Any:
                return KeyPressed(kSchemeKeys[0][d]) || KeyPressed(kSchemeKeys[1][d]) || DirPressedOnPad(pad, d);
            case S::Arrows: return KeyPressed(kSchemeKeys[0][d]);
            case S::Wasd: return KeyPressed(kSchemeKeys[1][d]);
            case S::Gamepad: return DirPressedOnPad(pad, d);
            default: return false;
        }
    }
    // These are the menu actions, where Any accepts keyboard and pad alike. Keys not handled in
    // this switch fall through to the pad-only actions below.
    const bool any = scheme == S::Any, pads = any || scheme == S::Gamepad;
    switch (key) {
        case K::Confirm:
            if (any) return KeyPressed(eng::KeyEnter) || KeyPressed(eng::KeySpace) || KeyPressed('E') ||
                            GamepadPressed(pad, PadKey::FaceBottom);
            if (scheme == S::Arrows) return KeyPressed(eng::KeyEnter);
            if (scheme == S::Wasd) return KeyPressed(eng::KeySpace) || KeyPressed('E');
            return scheme == S::Gamepad && GamepadPressed(pad, PadKey::FaceBottom);
        case K::Back:
            if ((any || scheme == S::Arrows || scheme == S::Wasd) && KeyPressed(eng::KeyEscape)) return true;
            return pads && (GamepadPressed(pad, PadKey::Start) || GamepadPressed(pad, PadKey::Select));
        case K::Second:
            if (any && KeyPressed(eng::KeyBackspace)) return true;
            return pads && GamepadPressed(pad, PadKey::FaceRight);
        case K::Shift:
            if (any && KeyPressed(eng::KeyShift)) return true;
            return pads && (GamepadPressed(pad, PadKey::TriggerLeft) || GamepadPressed(pad, PadKey::TriggerRight));
        default: break;
    }
    // The fighting actions exist on the pad only, and Any does not reach them. They share buttons
    // with the menu actions: the bottom face button answers both Confirm and Roll, the right one
    // both Second and Shoot.
    if (scheme != S::Gamepad) return false;
    switch (key) {
        case K::Strike: return GamepadPressed(pad, PadKey::FaceLeft);
        case K::Jump: return GamepadPressed(pad, PadKey::FaceTop);
        case K::Roll: return GamepadPressed(pad, PadKey::FaceBottom);
        case K::Shoot: return GamepadPressed(pad, PadKey::FaceRight);
        case K::LeftShoulder: return GamepadPressed(pad, PadKey::ShoulderLeft);
        default: return false;
    }
}

// For directions on a pad only the d-pad is consulted; the release of a stick is worked out in
// ReadPad.
bool InputReleased(InputKey key, int scheme, int pad) {
    if (int d = DirIndex(key); d >= 0) {
        switch (scheme) {
            case S::Any:
                return KeyReleased(kSchemeKeys[0][d]) || KeyReleased(kSchemeKeys[1][d]) ||
                       GamepadReleased(pad, kDpad[d]);
            case S::Arrows: return KeyReleased(kSchemeKeys[0][d]);
            case S::Wasd: return KeyReleased(kSchemeKeys[1][d]);
            case S::Gamepad: return GamepadReleased(pad, kDpad[d]);
            default: return false;
        }
    }
    switch (key) {
        case K::Confirm:
            if (scheme == S::Arrows) return KeyReleased(eng::KeyEnter);
            if (scheme == S::Wasd) return KeyReleased(eng::KeySpace) || KeyReleased(eng::KeyCtrl) || KeyReleased('E');
            return scheme == S::Gamepad && GamepadReleased(pad, PadKey::FaceBottom);
        case K::Back:
            if (scheme == S::Arrows || scheme == S::Wasd) return KeyReleased(eng::KeyEscape);
            return scheme == S::Gamepad &&
                   (GamepadReleased(pad, PadKey::Start) || GamepadReleased(pad, PadKey::Select));
        case K::Second: return scheme == S::Gamepad && GamepadReleased(pad, PadKey::FaceRight);
        case K::Shift:
            if (scheme == S::Any && KeyReleased(eng::KeyShift)) return true;
            return (scheme == S::Any || scheme == S::Gamepad) &&
                   (GamepadReleased(pad, PadKey::TriggerLeft) || GamepadReleased(pad, PadKey::TriggerRight));
        default: break;
    }
    if (scheme != S::Gamepad) return false;
    switch (key) {
        case K::Strike: return GamepadReleased(pad, PadKey::FaceLeft);
        case K::Jump: return GamepadReleased(pad, PadKey::FaceTop);
        case K::Roll: return GamepadReleased(pad, PadKey::FaceBottom);
        case K::Shoot: return GamepadReleased(pad, PadKey::FaceRight);
        case K::LeftShoulder: return GamepadReleased(pad, PadKey::ShoulderLeft);
        default: return false;
    }
}

// Keeps the latest keys with the newest at index 0, dropping the oldest.
void ControlsKeyLog(Player& p, InputKey key) {
    // Shifts from the back so that each entry is copied before it is overwritten. The log must
    // have at least one slot, or size() - 1 would wrap around.
    for (size_t i = p.keyIndex.size() - 1; i > 0; --i) {
        p.keyIndex[i] = p.keyIndex[i - 1];
        p.keyTime[i] = p.keyTime[i - 1];
    }
    p.keyIndex[0] = key;
    p.keyTime[0] = MiscExists() ? misc().step : 0;
    // Describes the last two keys, enough to spot a double tap: Up at step 100 and again at step
    // 112 gives a gap of 12 with keySame true.
    p.keyTimeLast = p.keyTime[0] - p.keyTime[1];
    p.keySame = p.keyIndex[0] == p.keyIndex[1];
}

void ControlsSwipeInit(Player& p) {
    for (int i = 1; i <= 5; ++i) p.hold[i] = -1;
    p.upCheck = p.downCheck = p.leftCheck = p.rightCheck = false;
    p.upRelease = false;
    p.activeTouch = 0;
    p.touch_x = p.touch_y = 0;
    p.prevmx = p.prevmy = 0;
    // Scales the swipe distance with the pixel density so that it stays about the same physical
    // length: 16 pixels at 80 dpi, 32 at 160. Fractions are cut, so 96 dpi gives 19.
    p.swipeSense = int(16 * eng::DisplayDpi() / 80);
    p.leftSwipe = p.rightSwipe = p.swipeFired = false;
    p.longTouchUsed = false;
    p.touchTime = p.lastTouchTime = 0;
    p.keyToCheck = -1;
}

bool mouse_check_with_padding() { return eng::input::MouseHeld() && MouseInsidePadding(); }
bool mouse_pressed_with_padding() { return eng::input::MousePressed() && MouseInsidePadding(); }
// Tests where the pointer is now, not where the press began: a press made inside and let go in the
// padding gives no release here.
bool mouse_released_with_padding() { return eng::input::MouseReleased() && MouseInsidePadding(); }

// ---- The pointer ----

namespace {

// Draws the game's pointer over everything while it is shown.
class PointerCursor : public eng::Entity {
    SURVIVOR_KIND(PointerCursor, eng::Entity)
public:
    bool shown = false;
    void onCreate() override {
        persistent = true;
        // Far beyond the touch stick's -9999, to keep the pointer in front of it.
        depth = -1000000;
    }
    // Left empty on purpose of position: the pointer is placed in overlay coordinates, so it is
    // drawn in the overlay pass only.
    void onDraw() override {}
    void onDrawOverlay() override {
        if (shown)
            eng::draw::Sprite(RigSprites().cursor, 0, eng::input::MouseOverlayX(), eng::input::MouseOverlayY());
    }
};

}  // namespace

// Creates the pointer the first time it has to be shown and afterwards only switches its flag.
// Hiding it before then creates nothing, and on mobile builds draw is false whatever the caller
// asks for.
void MouseCursorUpdate(bool show) {
    const bool draw = show && !IsMobile() && !IsMobileWeb();
    PointerCursor* c = eng::W().first<PointerCursor>();
    if (!c) {
        if (!draw) return;
        c = eng::W().create<PointerCursor>(0, 0);
    }
    c->shown = draw;
}

}  // namespace game
