#pragma once
// The frame loop talks to the platform only through this: a window with an
// SDL renderer, or headless (no window, no audio). Headless frames may still
// be rendered with SDL's software renderer to an off-screen surface, for
// screenshots without a display.
#include <string>

namespace eng::backend {

struct Options {
    bool headless = false;
    bool renderHeadless = false;  // headless but with a software renderer (screenshots)
    int width = 1280, height = 720;
    std::string title = "Vormhold";  // the game sets its translated title once its texts load
};

bool Init(const Options& opt);
void Shutdown();
bool IsHeadless();
// Poll platform events into the input feed. Returns false when the user closed the window.
bool PumpEvents();
// `render` false turns every draw call into a no-op for this frame (headless frames
// nobody looks at). Draw events still run.
void BeginFrame(bool render);
void BeginWorldSpace();    // draw calls now use the world view
void BeginOverlaySpace();  // draw calls now use overlay coordinates
void EndFrame();           // present (window) or keep the pixels (software)
bool SaveScreenshot(const std::string& pngPath);  // the frame just ended
// Why the last SaveScreenshot failed.
const std::string& LastError();
// Colour (see MakeColor) of a pixel of the frame just ended; false when nothing was rendered.
bool ReadPixel(int x, int y, int& color);
// Milliseconds since start, for pacing the window loop only (never game logic).
double TicksMs();
// A modal error box on the window; false headless or without a window.
bool ShowMessage(const std::string& title, const std::string& text);
void SleepMs(double ms);

}  // namespace eng::backend
