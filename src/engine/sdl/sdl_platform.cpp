/*
 * Runs the whole life of the SDL backend: it sets up a window or an off-screen surface, feeds SDL
 * events to the engine's input, brackets each frame, and reads pixels back. One State, reached
 * through S(), holds each SDL handle, and Shutdown takes it apart in dependency order, also after
 * an Init that failed halfway. With a window, drawing goes to a frame texture that EndFrame copies
 * to the window; headless, it goes straight into a software surface. A frame runs BeginFrame,
 * drawing, EndFrame, and readback flushes pending geometry first. Audio is pulled by SDL through a
 * callback, outside this frame cycle.
 */
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/sdl/platform.h"
#include "engine/sdl/sdl_internal.h"

namespace eng::platform {

namespace {

// Null handles and zero values mean "not created", and Shutdown relies on that to clean up any
// partial state. A headless run uses surface and leaves win and frame null; a windowed run does
// the opposite.
struct State {
    bool active = false;
    bool windowed = false;
    // Mask of the subsystems that were actually started here, so Shutdown quits those and no
    // others.
    Uint32 subsystems = 0;
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    std::unique_ptr<sdlx::SdlRenderer> gfx;
    SDL_Surface* surface = nullptr;  // headless frame
    SDL_Texture* frame = nullptr;    // windowed frame
    // Size of the current frame in pixels; zero while there is none. The window's output size can
    // differ from its size in window coordinates.
    int frameW = 0, frameH = 0;
    int headlessW = 1280, headlessH = 720;
    SDL_AudioDeviceID audio = 0;
    // A null entry is a free slot. The slot index is the pad number the input feed sees, and it
    // stays the same while the pad is connected.
    std::array<SDL_GameController*, kMaxPads> pads{};
    // Meaningful only where pads holds a controller at the same index; removal leaves the old id
    // behind.
    std::array<SDL_JoystickID, kMaxPads> padIds{};
    std::array<SDL_FingerID, kMaxTouches> fingers{};
    // Says whether the id at the same index in fingers is live. A separate flag is needed because
    // no id value is reserved for "none".
    std::array<bool, kMaxTouches> fingerUsed{};
    std::string title;  // kept without a window too; a new window takes it
};

// Built on first use, so callers don't depend on the order in which static objects are
// initialised.
State& S() {
    static State s;
    return s;
}

// SDL gives the length in bytes, while the mixer wants stereo frames of two 4-byte floats: 8192
// bytes are 1024 frames.
void AudioCallback(void*, Uint8* stream, int len) {
    audio::detail::MixStereo(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

// Sound is optional: on failure the function just returns, Init still succeeds and the voices are
// not device-driven.
void OpenAudio() {
    State& s = S();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    s.subsystems |= SDL_INIT_AUDIO;
    SDL_AudioSpec want{}, have{};
    want.freq = kAudioRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioCallback;
    s.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the device differs
    if (!s.audio) return;
    // SDL opens the device paused, so the flag is set before the first callback can run. Unpausing
    // first would let the callback mix while the engine still thinks no device is pulling.
    audio::detail::SetDeviceDriven(true);
    SDL_PauseAudioDevice(s.audio, 0);
}

// A frame texture the size of the window's output, so screenshots can read it back.
bool EnsureFrame() {
    State& s = S();
    int w = 0, h = 0;
    // With a target set SDL reports the target's size, so the frame would
    // never follow a resized window: ask about the window itself.
    SDL_Texture* target = SDL_GetRenderTarget(s.ren);
    // The target is unbound only for the measurement and put back straight after, because the
    // caller may be in the middle of drawing to it.
    if (target) SDL_SetRenderTarget(s.ren, nullptr);
    const bool measured = SDL_GetRendererOutputSize(s.ren, &w, &h) == 0;
    if (target) SDL_SetRenderTarget(s.ren, target);
    // A window with no usable size keeps its old frame; that counts as success as long as there is
    // one.
    if (!measured || w <= 0 || h <= 0) return s.frame != nullptr;
    if (s.frame && w == s.frameW && h == s.frameH) return true;
    // Batched geometry was meant for the old texture, so it has to go out before that texture is
    // destroyed.
    gfx::Flush();
    if (s.frame) SDL_DestroyTexture(s.frame);
    s.frame = SDL_CreateTexture(s.ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    s.frameW = w;
    s.frameH = h;
    // The frame is copied to the window as it is; blending would let its alpha channel affect the
    // picture.
    if (s.frame) SDL_SetTextureBlendMode(s.frame, SDL_BLENDMODE_NONE);
    // The renderer keeps its own pointer to the frame, so it must be told of each replacement or
    // it would go on using a destroyed texture.
    s.gfx->SetFrame(s.frame, w, h);
    return s.frame != nullptr;
}

// Maps letters to their upper-case code (SDLK_c gives 'C') and folds left and right modifiers into
// one key. PumpEvents tests the result as a truth value, so KeyNone must be zero for unmapped keys
// to be dropped.
int KeyFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + int(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + int(k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyF1 + int(k - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so it can't join this range and has its own case below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return KeyNum1 + int(k - SDLK_KP_1);
    switch (k) {
        case SDLK_BACKSPACE: return KeyBackspace;
        case SDLK_TAB: return KeyTab;
        case SDLK_RETURN: return KeyEnter;
        case SDLK_ESCAPE: return KeyEscape;
        case SDLK_SPACE: return KeySpace;
        case SDLK_LEFT: return KeyLeft;
        case SDLK_RIGHT: return KeyRight;
        case SDLK_UP: return KeyUp;
        case SDLK_DOWN: return KeyDown;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return KeyShift;
        case SDLK_LCTRL: case SDLK_RCTRL: return KeyCtrl;
        case SDLK_LALT: case SDLK_RALT: return KeyAlt;
        case SDLK_HOME: return KeyHome;
        case SDLK_END: return KeyEnd;
        case SDLK_PAGEUP: return KeyPageUp;
        case SDLK_PAGEDOWN: return KeyPageDown;
        case SDLK_INSERT: return KeyInsert;
        case SDLK_DELETE: return KeyDelete;
        case SDLK_KP_0: return KeyNum0;
        case SDLK_KP_PLUS: return KeyNumPlus;
        case SDLK_KP_MINUS: return KeyNumMinus;
        case SDLK_KP_ENTER: return KeyNumEnter;
        case SDLK_PLUS: case SDLK_EQUALS: return KeyPlus;
        case SDLK_MINUS: return KeyMinus;
        case SDLK_COMMA: return KeyComma;
        case SDLK_PERIOD: return KeyPeriod;
        default: return KeyNone;
    }
}

// Finds a pad by SDL's instance id, or gives -1. The handle is tested first, since a freed slot
// still holds its last id.
int PadSlot(SDL_JoystickID id) {
    State& s = S();
    for (int i = 0; i < kMaxPads; ++i)
        if (s.pads[size_t(i)] && s.padIds[size_t(i)] == id) return i;
    return -1;
}

// Takes a device index, which SDL uses only for the "added" event. All later events carry the
// instance id, so that is what gets stored. The lowest free slot is taken.
void PadAdded(int deviceIndex) {
    State& s = S();
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    if (PadSlot(id) >= 0) {
        // SDL counts opens per controller; this close gives back the extra one and leaves the
        // slot's handle valid.
        SDL_GameControllerClose(gc);  // already ours (opening again only bumped a count)
        return;
    }
    for (int i = 0; i < kMaxPads; ++i) {
        if (s.pads[size_t(i)]) continue;
        s.pads[size_t(i)] = gc;
        s.padIds[size_t(i)] = id;
        const char* name = SDL_GameControllerName(gc);
        input_feed::PadConnect(i, name ? name : "Gamepad");
        return;
    }
    SDL_GameControllerClose(gc);  // no free slot
}

// Pads that never got a slot are ignored here. The other pads keep their slots, so their numbers
// don't shift.
void PadRemoved(SDL_JoystickID id) {
    State& s = S();
    int slot = PadSlot(id);
    if (slot < 0) return;
    SDL_GameControllerClose(s.pads[size_t(slot)]);
    s.pads[size_t(slot)] = nullptr;
    input_feed::PadDisconnect(slot);
}

// Turns SDL's finger id into a small stable slot. The search for a known id comes first, so a
// repeated press doesn't take two slots. With all slots in use the finger gets -1, and its later
// moves and release are ignored as well, because only a press may claim.
int FingerSlot(SDL_FingerID id, bool claim) {
    State& s = S();
    for (int i = 0; i < kMaxTouches; ++i)
        if (s.fingerUsed[size_t(i)] && s.fingers[size_t(i)] == id) return i;
    if (!claim) return -1;
    for (int i = 0; i < kMaxTouches; ++i)
        if (!s.fingerUsed[size_t(i)]) {
            s.fingerUsed[size_t(i)] = true;
            s.fingers[size_t(i)] = id;
            return i;
        }
    return -1;
}

void ReleaseEverything() {
    // Focus lost: keys released elsewhere never reach us.
    for (int k = 1; k < KeyCount; ++k) input_feed::KeyUp(k);
    for (int b = 0; b < 3; ++b) input_feed::MouseUp(MouseButton(b));
}

}  // namespace

// Calling it again while active restarts from a clean state. Once a windowed setup has started a
// subsystem, the failure paths below go through Shutdown, which copes with whatever exists so far.
bool Init(const backend::Options& opt) {
    State& s = S();
    if (s.active) Shutdown();
    s.headlessW = std::max(1, opt.width);
    s.headlessH = std::max(1, opt.height);
    // SDL reads this hint when a texture is created, so it has to be set before any texture
    // exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    if (opt.headless) {
        // Off-screen software rendering: no display, no video subsystem.
        // The textures' own format: opaque texels are then copied by SDL's
        // plain loop (the background tiles); screenshots drop the alpha.
        s.surface = SDL_CreateRGBSurfaceWithFormat(0, s.headlessW, s.headlessH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s.surface) return false;
        s.ren = SDL_CreateSoftwareRenderer(s.surface);
        if (!s.ren) {
            SDL_FreeSurface(s.surface);
            s.surface = nullptr;
            return false;
        }
        s.gfx = std::make_unique<sdlx::SdlRenderer>(s.ren);
        // A null frame tells the renderer to draw to its own output, here the surface. The
        // headless path then returns without starting any SDL subsystem, so it has no events, pads
        // or audio.
        s.gfx->SetFrame(nullptr, s.headlessW, s.headlessH);
        s.gfx->SetSurface(s.surface);
        s.frameW = s.headlessW;
        s.frameH = s.headlessH;
        gfx::SetRenderer(s.gfx.get());
        s.windowed = false;
        s.active = true;
        return true;
    }

    // Keeps SDL from reporting one finger as both touch and mouse, or the mouse as a finger, which
    // would feed each press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "survivor: SDL video: %s\n", SDL_GetError());
        return false;
    }
    // Recorded at once, so that the Shutdown calls on the failure paths below also quit these
    // subsystems.
    s.subsystems |= SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // With no display SDL falls back to drivers that draw nowhere; a window
    // nobody can see is a failure unless that driver was asked for.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
        // A substring match, because the variable may list several drivers: "x11,dummy" accepts
        // the dummy driver.
        if (!wanted || !SDL_strcasestr(wanted, driver)) {
            std::fprintf(stderr, "survivor: no display found (DISPLAY and WAYLAND_DISPLAY reach none)\n");
            Shutdown();
            return false;
        }
    }
    // Controllers are optional; a failure here only means that no pads show up.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) s.subsystems |= SDL_INIT_GAMECONTROLLER;

    // A title set earlier through SetWindowTitle, or kept from a previous window, wins over the
    // one in the options.
    if (s.title.empty()) s.title = opt.title;
    s.win = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.headlessW,
                             s.headlessH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!s.win) {
        std::fprintf(stderr, "survivor: window: %s\n", SDL_GetError());
        Shutdown();
        return false;
    }
    // A software renderer draws into the window's own framebuffer; left to
    // itself SDL presents that through an accelerated texture, a copy per
    // frame more (an environment setting still wins over these).
    const char* renderWanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (renderWanted && SDL_strcasecmp(renderWanted, "software") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Target textures are required, since the whole frame is drawn into one. If no accelerated
    // renderer can be had, the software one is tried next.
    s.ren = SDL_CreateRenderer(s.win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!s.ren) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        s.ren = SDL_CreateRenderer(s.win, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!s.ren) {
        std::fprintf(stderr, "survivor: renderer: %s\n", SDL_GetError());
        Shutdown();
        return false;
    }
    s.gfx = std::make_unique<sdlx::SdlRenderer>(s.ren);
    s.windowed = true;
    s.active = true;
    if (!EnsureFrame()) {
        std::fprintf(stderr, "survivor: frame texture: %s\n", SDL_GetError());
        Shutdown();
        return false;
    }
    // The front gets the renderer only once a frame exists to draw into.
    gfx::SetRenderer(s.gfx.get());
    OpenAudio();
    return true;
}

// Works on a partly built state, as each handle is tested before it is released. The order
// matters: users of a resource go before the resource itself. Title and headless size survive for
// the next Init.
void Shutdown() {
    State& s = S();
    // The front must let go of the renderer before the object behind it is destroyed.
    gfx::SetRenderer(nullptr);
    if (s.audio) {
        // Closing waits for a running callback to end, so no mixing is going on when the
        // device-driven flag is cleared.
        SDL_CloseAudioDevice(s.audio);
        s.audio = 0;
    }
    audio::detail::SetDeviceDriven(false);
    for (int i = 0; i < kMaxPads; ++i)
        if (s.pads[size_t(i)]) {
            SDL_GameControllerClose(s.pads[size_t(i)]);
            s.pads[size_t(i)] = nullptr;
        }
    // This object works through s.ren and its textures, so it goes before the SDL renderer. The
    // renderer in turn goes before the window or surface it draws to.
    s.gfx.reset();
    if (s.frame) SDL_DestroyTexture(s.frame);
    s.frame = nullptr;
    if (s.ren) SDL_DestroyRenderer(s.ren);
    s.ren = nullptr;
    if (s.win) SDL_DestroyWindow(s.win);
    s.win = nullptr;
    if (s.surface) SDL_FreeSurface(s.surface);
    s.surface = nullptr;
    if (s.subsystems) SDL_QuitSubSystem(s.subsystems);
    s.subsystems = 0;
    s.fingerUsed = {};
    s.active = false;
    s.windowed = false;
    s.frameW = s.frameH = 0;
}

bool Active() { return S().active; }
bool Windowed() { return S().windowed; }

// Empties the event queue even after a quit request, so events queued behind it still reach the
// input feed. Headless there is nothing to poll and the answer is true.
bool PumpEvents() {
    State& s = S();
    if (!s.windowed) return true;
    bool keepGoing = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: keepGoing = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is dropped: holding a key gives a single KeyDown.
                if (!e.key.repeat)
                    if (int k = KeyFromSdl(e.key.keysym.sym)) input_feed::KeyDown(k);
                break;
            case SDL_KEYUP:
                if (int k = KeyFromSdl(e.key.keysym.sym)) input_feed::KeyUp(k);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) input_feed::MouseMove(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                MouseButton b;
                if (e.button.button == SDL_BUTTON_LEFT) b = MouseButton::Left;
                else if (e.button.button == SDL_BUTTON_RIGHT) b = MouseButton::Right;
                else if (e.button.button == SDL_BUTTON_MIDDLE) b = MouseButton::Middle;
                else break;
                // The position is sent first, so the press or release counts at the place where it
                // happened.
                input_feed::MouseMove(e.button.x, e.button.y);
                if (e.type == SDL_MOUSEBUTTONDOWN) input_feed::MouseDown(b);
                else input_feed::MouseUp(b);
                break;
            }
            case SDL_MOUSEWHEEL: {
                // With "natural" scrolling SDL reports the sign reversed; this undoes it. Only the
                // direction is passed on, so a step of -3 becomes a single -1.
                int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                if (y) input_feed::Wheel(y > 0 ? 1 : -1);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (slot < 0) break;
                int w = 1, h = 1;
                SDL_GetWindowSize(s.win, &w, &h);
                // SDL gives finger positions as fractions of the window, while the feed takes
                // window coordinates like the mouse: 0.5 in a window 1280 wide is 640.
                double x = double(e.tfinger.x) * w, y = double(e.tfinger.y) * h;
                if (e.type == SDL_FINGERDOWN) input_feed::TouchDown(slot, x, y);
                else if (e.type == SDL_FINGERMOTION) input_feed::TouchMove(slot, x, y);
                else {
                    input_feed::TouchMove(slot, x, y);
                    input_feed::TouchUp(slot);
                    // Freed only after the release was sent, so the slot can go to the next finger
                    // that comes down.
                    s.fingerUsed[size_t(slot)] = false;
                }
                break;
            }
            // Here "which" is a device index; in the removal event below it is an instance id.
            case SDL_CONTROLLERDEVICEADDED: PadAdded(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: PadRemoved(e.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                int slot = PadSlot(e.cbutton.which);
                // SDL may know more buttons than PadButton has, and those are ignored.
                if (slot < 0 || e.cbutton.button >= int(PadButton::Count)) break;
                // SDL's button order is ours.
                PadButton b = PadButton(e.cbutton.button);
                if (e.type == SDL_CONTROLLERBUTTONDOWN) input_feed::PadButtonDown(slot, b);
                else input_feed::PadButtonUp(slot, b);
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                int slot = PadSlot(e.caxis.which);
                if (slot < 0 || e.caxis.axis >= int(PadAxis::Count)) break;
                // The raw range is lopsided: -32768 / 32767 is slightly below -1, hence the clamp.
                double v = std::clamp(double(e.caxis.value) / 32767.0, -1.0, 1.0);
                input_feed::PadAxisSet(slot, PadAxis(e.caxis.axis), v);
                break;
            }
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // Texture contents are gone: sprites repaint, surfaces read as lost.
                gfx::DropTextures();
                s.gfx->DropTextCache();
                if (s.frame) SDL_DestroyTexture(s.frame);
                // With no frame left, EnsureFrame can't take its "same size" exit and must create
                // a new texture.
                s.frame = nullptr;
                s.frameW = s.frameH = 0;
                EnsureFrame();
                break;
            default: break;
        }
    }
    return keepGoing;
}

void BeginFrame() {
    State& s = S();
    if (!s.active) return;
    // Picks up a window resize since the last frame, before the frame is bound as the target.
    if (s.windowed) EnsureFrame();
    s.gfx->SetTarget(-1);
    s.gfx->SetClip(false, 0, 0, 0, 0);
    SDL_SetRenderDrawColor(s.ren, 0, 0, 0, 255);
    SDL_RenderClear(s.ren);
    // Must directly follow the clear: the renderer's shortcuts for a still-black frame rely on
    // this being true.
    s.gfx->FrameCleared();
}

// Pending geometry goes out first, then the frame texture is copied over the window and shown.
void EndFrame() {
    State& s = S();
    if (!s.active) return;
    const bool timed = gfx::DrawTimingOn();
    const Uint64 t0 = timed ? SDL_GetPerformanceCounter() : 0;
    gfx::Flush();
    // Headless has no present call to push out SDL's queued commands, so it is done here. With
    // timing on, the flush also separates drawing time from present time.
    if (timed || !s.windowed) SDL_RenderFlush(s.ren);
    const Uint64 t1 = timed ? SDL_GetPerformanceCounter() : 0;
    if (s.windowed) {
        // The copy has to land in the window, and a clip rectangle left over would cut it.
        SDL_SetRenderTarget(s.ren, nullptr);
        SDL_RenderSetClipRect(s.ren, nullptr);
        if (s.frame) SDL_RenderCopy(s.ren, s.frame, nullptr, nullptr);
        SDL_RenderPresent(s.ren);
        // Binds the frame again, so anything drawn before the next BeginFrame goes into the
        // texture and not straight to the window.
        s.gfx->SetTarget(-1);
    }
    if (timed) {
        // Milliseconds per counter tick: at 10 MHz this is 0.0001, so 50,000 ticks are 5 ms.
        const double f = 1000.0 / double(SDL_GetPerformanceFrequency());
        gfx::NoteFrameEnd(double(t1 - t0) * f, double(SDL_GetPerformanceCounter() - t1) * f);
    }
}

namespace {
// An SDL stream that grows a string: the PNG is made in memory and the
// caller writes it, so a failed write can be seen.
struct PngSink {
    // Borrowed from the caller of EncodeSurface; closing the stream doesn't free it.
    std::string* bytes;
    size_t at;
};
Sint64 SinkSize(SDL_RWops* rw) { return Sint64(static_cast<PngSink*>(rw->hidden.unknown.data1)->bytes->size()); }
// Positions before the start are refused. One past the end is allowed, and the next write then
// fills the gap with zero bytes.
Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* k = static_cast<PngSink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(k->at) : Sint64(k->bytes->size());
    if (base + offset < 0) return -1;
    k->at = size_t(base + offset);
    return Sint64(k->at);
}
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Overwrites from the current position and grows the string only when needed: with 100 bytes,
// writing 20 at position 90 gives 110. The result counts items, not bytes, as SDL expects.
size_t SinkWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
    auto* k = static_cast<PngSink*>(rw->hidden.unknown.data1);
    const size_t len = size * n;
    if (k->bytes->size() < k->at + len) k->bytes->resize(k->at + len);
    std::memcpy(k->bytes->data() + k->at, p, len);
    k->at += len;
    return n;
}
// Frees only the SDL_RWops; the sink itself lives on EncodeSurface's stack.
int SinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool EncodeSurface(SDL_Surface* surface, std::string& bytes) {
    bytes.clear();
    PngSink sink{&bytes, 0};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    // The last argument makes SDL_image close the stream, so it must not be touched afterwards. An
    // empty result counts as failure too.
    return IMG_SavePNG_RW(surface, rw, 1) == 0 && !bytes.empty();
}
}  // namespace

// Flushes both the front's batch and SDL's queue, as the picture would otherwise lack the latest
// drawing.
bool EncodePng(std::string& bytes) {
    State& s = S();
    if (!s.active) return false;
    gfx::Flush();
    SDL_RenderFlush(s.ren);
    if (!s.windowed) {
        // The off-screen frame has the textures' format; pictures are saved as RGB.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(s.surface, SDL_PIXELFORMAT_RGB888, 0);
        if (!shot) return false;
        const bool ok = EncodeSurface(shot, bytes);
        SDL_FreeSurface(shot);
        return ok;
    }
    if (!s.frame) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, s.frameW, s.frameH, 32, SDL_PIXELFORMAT_RGB888);
    if (!shot) return false;
    // SDL reads pixels from the bound target, so the frame is bound for the read and the earlier
    // target is put back whether or not it worked.
    SDL_Texture* prev = SDL_GetRenderTarget(s.ren);
    SDL_SetRenderTarget(s.ren, s.frame);
    bool ok = SDL_RenderReadPixels(s.ren, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels, shot->pitch) == 0 &&
              EncodeSurface(shot, bytes);
    SDL_SetRenderTarget(s.ren, prev);
    SDL_FreeSurface(shot);
    return ok;
}

bool ReadPixel(int x, int y, int& color) {
    State& s = S();
    if (!s.active || x < 0 || y < 0 || x >= s.frameW || y >= s.frameH) return false;
    gfx::Flush();
    SDL_RenderFlush(s.ren);
    Uint32 px = 0;
    if (s.windowed) {
        if (!s.frame) return false;
        SDL_Texture* prev = SDL_GetRenderTarget(s.ren);
        SDL_SetRenderTarget(s.ren, s.frame);
        SDL_Rect r{x, y, 1, 1};
        bool ok = SDL_RenderReadPixels(s.ren, &r, SDL_PIXELFORMAT_RGB888, &px, 4) == 0;
        SDL_SetRenderTarget(s.ren, prev);
        if (!ok) return false;
    } else {
        if (SDL_MUSTLOCK(s.surface)) SDL_LockSurface(s.surface);
        // Rows are pitch bytes apart, which may be more than width * 4. The surface is ARGB8888,
        // whose lower 24 bits lie as in RGB888, so one conversion below serves both branches.
        px = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.surface->pixels) + y * s.surface->pitch +
                                              x * 4);
        if (SDL_MUSTLOCK(s.surface)) SDL_UnlockSurface(s.surface);
    }
    // RGB888 keeps red in the third byte.
    color = int(((px >> 16) & 255) | (px & 0xFF00) | ((px & 255) << 16));
    return true;
}

// Doesn't resize a running frame. The values show through FrameSize while there is no frame, and
// Init replaces them with those from its options.
void SetHeadlessSize(int w, int h) {
    S().headlessW = std::max(1, w);
    S().headlessH = std::max(1, h);
}

void FrameSize(int& w, int& h) {
    State& s = S();
    if (s.active && s.frameW > 0) {
        w = s.frameW;
        h = s.frameH;
    } else {
        w = s.headlessW;
        h = s.headlessH;
    }
}

// Only asks for the new window size; the frame texture follows at the next BeginFrame, through
// EnsureFrame.
void SetWindowSize(int w, int h) {
    State& s = S();
    if (s.win && w > 0 && h > 0) SDL_SetWindowSize(s.win, w, h);
}

void SetWindowTitle(const std::string& title) {
    State& s = S();
    s.title = title;
    if (s.win) SDL_SetWindowTitle(s.win, title.c_str());
}

const std::string& WindowTitle() { return S().title; }

std::string LastError() {
    const char* e = SDL_GetError();
    return e ? e : "";
}

void SetFullscreen(bool on) {
    State& s = S();
    // The desktop variant keeps the display's mode and stretches the window over it, so the frame
    // size changes and EnsureFrame makes a new texture.
    if (s.win) SDL_SetWindowFullscreen(s.win, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void CenterWindow() {
    State& s = S();
    if (s.win) SDL_SetWindowPosition(s.win, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

double DisplayDpi() {
    State& s = S();
    float d = 0;
    if (s.windowed && SDL_GetDisplayDPI(s.win ? SDL_GetWindowDisplayIndex(s.win) : 0, &d, nullptr, nullptr) == 0 &&
        d > 0)
        return d;
    // Used headless, when SDL can't tell, or when it reports zero, so callers can divide by the
    // result.
    return 96;
}

// Blocks until the user closes the box. False also means that SDL couldn't show it.
bool ShowMessage(const std::string& title, const std::string& text) {
    if (!S().windowed) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace eng::platform
