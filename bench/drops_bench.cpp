// Steps a headless arena with a full ground drop list (249 records, half of
// them in view) and reports the time of one frame: with no drops, with the
// drops lying, and with every drop flying to the hero (refilled and taken
// again as they arrive). The field is otherwise empty and quiet, and the
// hero is at its last level, so arrivals only credit the stores.
//
//   build-*/drops_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "arena/arena.h"
#include "characters/characters.h"
#include "core/core.h"
#include "core/log.h"
#include "economy/economy.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/world.h"
#include "flow/flow.h"
#include "view/view.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Ground {
    std::unique_ptr<eng::App> app;
    std::string dir;
    game::PlayerFighter* hero = nullptr;
    eng::Rng rng{5};

    Ground() {
        dir = (std::filesystem::temp_directory_path() / ("survivor-bench-drops")).string();
        app = bench::BootToHero(std::string("survivor-bench-drops"));
        hero = app->world().first<game::PlayerFighter>();
        game::LevelControl* lc = game::levelControl();
        lc->firstLevelHold = false;
        lc->active = false;
        game::game().shootingEnabled = false;
        app->world().each<game::Enemy>([&](game::Enemy& e) { app->world().destroy(&e); });
        hero->xpMaxedOut = true;
        for (int i = 0; i < 60; ++i) app->frame();
    }
    ~Ground() {
        app.reset();
        std::filesystem::remove_all(dir);
    }
    // Out of the pick-up radius; every other one beyond the view.
    void add() {
        const double a = rng.real(2 * kPi), d = (rng.integer(1) ? 300 : 1500) + rng.real(400);
        const double x = hero->basex + d * std::cos(a), y = hero->basey - d * std::sin(a);
        if (rng.integer(1)) game::DropCoin(x, y);
        else game::DropXp(x, y);
    }
    void fill() {
        while (int(game::shadows().drops.size()) < game::shadows().maxDrops - 1) add();
    }
    void step() {
        eng::input_feed::BeginFrame();
        app->world().step();
        app->world().endFrame();
    }
};

void Counters(benchmark::State& state) {
    int flying = 0;
    for (const auto& d : game::shadows().drops) flying += d.picked;
    state.counters["drops"] = double(game::shadows().drops.size());
    state.counters["flying"] = double(flying);
}

void BM_DropsNone(benchmark::State& state) {
    Ground g;
    for (auto _ : state) g.step();
    Counters(state);
}

void BM_DropsLying(benchmark::State& state) {
    Ground g;
    g.fill();
    for (auto _ : state) g.step();
    Counters(state);
}

void BM_DropsFlying(benchmark::State& state) {
    Ground g;
    for (auto _ : state) {
        state.PauseTiming();
        g.fill();
        for (auto& d : game::shadows().drops) {
            if (d.picked) continue;
            d.scale = d.scaleTarget;  // grown in: it flies rather than vanishing at once
            game::PlayerPickUpDrop(*g.hero, d);
        }
        state.ResumeTiming();
        g.step();
    }
    Counters(state);
}

}  // namespace

// Fewer frames than a drop lies before it times out.
BENCHMARK(BM_DropsNone)->Iterations(1500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DropsLying)->Iterations(1500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DropsFlying)->Iterations(1500)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
