#pragma once
// The SDL side of the backend, seen from SDL-free engine code. Everything here
// is implemented under src/engine/sdl/ (the only place that includes SDL).
#include <string>

#include "engine/backend.h"

namespace eng::platform {

// Windowed: window, renderer, controllers, audio device when there is one.
// Headless with rendering: a software renderer on an off-screen surface.
bool Init(const backend::Options& opt);
void Shutdown();
bool Active();  // Init succeeded and Shutdown not called since
bool Windowed();
// Window events, keys, mouse, touch and pads into the input feed; false on quit.
bool PumpEvents();
void BeginFrame();  // frame target bound and cleared
void EndFrame();    // present (window)
bool EncodePng(std::string& bytes);  // the frame just ended, as PNG bytes
std::string LastError();  // SDL's text for the last failure
bool ReadPixel(int x, int y, int& color);  // BGR like MakeColor

// Size of the frame in pixels (the headless size when there is no window).
void SetHeadlessSize(int w, int h);
void FrameSize(int& w, int& h);
void SetWindowSize(int w, int h);
void SetWindowTitle(const std::string& title);  // kept for a window opened later
const std::string& WindowTitle();
void SetFullscreen(bool on);
void CenterWindow();
double DisplayDpi();
// A modal message box on the window (false when there is no window).
bool ShowMessage(const std::string& title, const std::string& text);

}  // namespace eng::platform

namespace eng::audio::detail {
// Set while an audio device pulls samples (voices then advance in the callback).
void SetDeviceDriven(bool on);
// Mixes every voice into interleaved stereo floats; called from the audio thread.
void MixStereo(float* out, int frames);
}  // namespace eng::audio::detail
