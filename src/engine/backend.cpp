#include "engine/backend.h"

#include <chrono>
#include <thread>

#include "engine/audio.h"
#include "engine/sdl/platform.h"
#include "engine/sdl/render_api.h"

namespace eng::backend {

namespace {
bool g_headless = true;
bool g_frameDrawn = false;
std::string g_error;

std::chrono::steady_clock::time_point Start() {
    static const auto t0 = std::chrono::steady_clock::now();
    return t0;
}
}  // namespace

bool Init(const Options& opt) {
    Start();
    if (platform::Active()) platform::Shutdown();
    g_headless = opt.headless;
    g_frameDrawn = false;
    platform::SetHeadlessSize(opt.width, opt.height);
    if (opt.headless && !opt.renderHeadless) {
        // Nothing to open: draws go nowhere, the mixer keeps time by Tick.
        gfx::SetRenderer(nullptr);
        audio::detail::SetDeviceDriven(false);
        return true;
    }
    return platform::Init(opt);
}

void Shutdown() {
    platform::Shutdown();
    // Headless runs measure text too, so fonts can be open without a renderer.
    gfx::ShutdownFonts();
    g_frameDrawn = false;
}

bool IsHeadless() { return g_headless; }

bool ShowMessage(const std::string& title, const std::string& text) {
    return !g_headless && platform::ShowMessage(title, text);
}

bool PumpEvents() { return platform::PumpEvents(); }

void BeginFrame(bool render) {
    bool on = render && platform::Active();
    gfx::SetRendering(on);
    if (on) platform::BeginFrame();
    gfx::FrameStart();
    g_frameDrawn = on;
}

void BeginWorldSpace() { gfx::UseSpace(gfx::Space::World); }

void BeginOverlaySpace() { gfx::UseSpace(gfx::Space::Overlay); }

void EndFrame() {
    gfx::Flush();
    if (g_frameDrawn) platform::EndFrame();
    gfx::SetRendering(false);
}

bool SaveScreenshot(const std::string& pngPath) {
    if (!g_frameDrawn) {
        g_error = "the frame was not rendered";
        return false;
    }
    if (platform::SavePng(pngPath)) return true;
    g_error = platform::LastError();
    if (g_error.empty()) g_error = "the picture could not be saved";
    return false;
}

const std::string& LastError() { return g_error; }

bool ReadPixel(int x, int y, int& color) { return g_frameDrawn && platform::ReadPixel(x, y, color); }

double TicksMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start()).count();
}

void SleepMs(double ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

}  // namespace eng::backend
