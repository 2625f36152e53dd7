#pragma once
// A headless game booted for a benchmark: a fresh storage folder, seed 7, and
// the run stepped until its hero stands (plus three frames of set-up).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/profile.h"
#include "engine/world.h"
#include "flow/flow.h"

namespace bench {

// `renderable`: the software renderer is set up too, so that a benchmark can
// draw chosen frames for real (a screenshot never taken asks for it).
// `windowed`: a real window instead (throws when no display is there).
inline std::unique_ptr<eng::App> BootToHero(const std::string& folder, bool renderable = false,
                                            bool windowed = false) {
    const std::string dir = (std::filesystem::temp_directory_path() / folder).string();
    std::filesystem::remove_all(dir);
    eng::RunOptions o;
    o.headless = !windowed;
    o.seed = 7;
    o.seedSet = true;
    o.dataDir = dir;
    if (renderable) o.screenshots.emplace_back(-1, "");
    game::LogSetEcho(false);
    auto app = std::make_unique<eng::App>(o);
    std::string error;
    if (!app->init(error)) throw std::runtime_error(error);
    app->boot(game::BootGame);
    bool hero = false;
    for (int i = 0; i < 600 && !hero; ++i) {
        app->frame();
        hero = app->world().first<game::PlayerFighter>() != nullptr;
    }
    if (!hero) throw std::runtime_error("no hero");
    for (int i = 0; i < 3; ++i) app->frame();
    return app;
}

// A whole frame drawn for real, in the frame loop's order.
inline void DrawnFrame(eng::App& app) {
    eng::World& w = app.world();
    eng::backend::PumpEvents();
    eng::input_feed::BeginFrame();
    w.step();
    eng::audio::Tick(1.0 / 60.0);
    eng::backend::BeginFrame(true);
    eng::backend::BeginWorldSpace();
    w.drawWorld();
    eng::backend::BeginOverlaySpace();
    w.drawOverlay();
    eng::backend::EndFrame();
    w.endFrame();
    eng::clock::AdvanceFrame();
}

// Sums the drawn frames of a case: their times and what the renderer was
// handed (see arena_bench.cpp for the counters).
class DrawnTally {
public:
    DrawnTally() { eng::SetDrawTiming(true); }
    ~DrawnTally() { eng::SetDrawTiming(false); }
    template <class Frame>
    void run(Frame&& frame) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const eng::DrawStats& d = eng::DrawStatsThisFrame();
        ms_ += t;
        slow_ += t > 1000.0 / 60.0;
        batches_ += d.batches;
        vertices_ += d.vertices;
        pixels_ += d.pixels;
        renderMs_ += d.renderMs;
        flushMs_ += d.flushMs;
        presentMs_ += d.presentMs;
        ++frames_;
    }
    void report(benchmark::State& state) const {
        const double n = double(std::max<int64_t>(1, frames_));
        state.counters["ms"] = ms_ / n;
        state.counters["renderMs"] = renderMs_ / n;
        state.counters["flushMs"] = flushMs_ / n;
        state.counters["presentMs"] = presentMs_ / n;
        state.counters["slow"] = double(slow_) / n;
        state.counters["batches"] = double(batches_) / n;
        state.counters["vertices"] = double(vertices_) / n;
        state.counters["Mpx"] = double(pixels_) / n / 1e6;
    }

private:
    int64_t batches_ = 0, vertices_ = 0, pixels_ = 0, frames_ = 0, slow_ = 0;
    double ms_ = 0, renderMs_ = 0, flushMs_ = 0, presentMs_ = 0;
};

// With SURVIVOR_BENCH_SHOTS=DIR a drawn case leaves its last frame in DIR/NAME.png.
inline void ShotIfAsked(const std::string& name) {
    if (const char* dir = std::getenv("SURVIVOR_BENCH_SHOTS"); dir && *dir)
        eng::backend::SaveScreenshot(std::string(dir) + "/" + name + ".png");
}

}  // namespace bench
