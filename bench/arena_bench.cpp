// Steps a headless run with a crowd of enemies chasing the hero while its gun
// fires, and reports the time of one frame. The spawner is off and the
// enemies cannot die, so the crowd stays the same size; the hero cannot be
// hurt and runs tight octagons (keys fed each frame), so the crowd follows
// it round and presses in on it.
//
// Besides the time, each case reports per frame: the phases of the world
// (ms), the heap allocations, the resident memory at the end (MB), and for
// the drawn cases the batches and vertices handed to the renderer. Run one
// size per process for a fair resident figure:
//
//   build/arena_bench --benchmark_counters_tabular=true --benchmark_filter='Frame/5000$'
//
// The drawn cases (software renderer; a real window when a display is there)
// split a frame's work: ms (all of it), renderMs (in the renderer's calls
// while drawing), flushMs (the renderer finishing the frame's queue: with the
// software renderer, most rasterizing), presentMs (the window's present; on a
// GPU-less OpenGL this waits for the rasterizer), Mpx (the pixels covered,
// overdraw included) and slow (frames over 16.7 ms, a fraction). The window:
//
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
//     build/arena_bench --benchmark_counters_tabular=true --benchmark_filter='Drawn|Windowed'
//
// With SURVIVOR_BENCH_SHOTS=DIR each drawn case leaves its last frame in
// DIR/drawn-N.png or DIR/windowed-N.png, to compare pictures between builds
// (screens_bench.cpp does the same for the HUD and the screens over a run).
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <malloc.h>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "arena/level_control.h"
#include "characters/character.h"
#include "combat/projectile.h"
#include "core/log.h"
#include "flow/flow.h"
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/profile.h"
#include "engine/random.h"
#include "engine/world.h"

// Every heap allocation of the process is counted; the cases read the count
// around the frames they time.
namespace {
int64_t gAllocs = 0;
}  // namespace

void* operator new(std::size_t n) {
    ++gAllocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kPi = 3.14159265358979323846;

double ResidentMb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %lf", &kb) == 1) break;
    std::fclose(f);
    return kb / 1024.0;
}

struct Arena {
    std::unique_ptr<eng::App> app;
    std::string dir;
    int64_t tick = 0;
    std::vector<eng::Handle> crowd;
    eng::Rng shotRng{23};

    Arena(int enemies, bool upgraded = false, bool renderable = false, bool windowed = false) {
        const std::string folder = "survivor-bench-" + std::to_string(enemies);
        dir = (std::filesystem::temp_directory_path() / folder).string();
        app = bench::BootToHero(folder, renderable, windowed);
        game::PlayerFighter* hero = app->world().first<game::PlayerFighter>();
        game::LevelControl* lc = game::levelControl();
        lc->firstLevelHold = false;
        lc->active = false;  // no waves: the crowd stays as made
        hero->god = 1e12;
        hero->sAttackFreq = 10;
        if (upgraded) game::PerformanceTest();

        static const char* const kKinds[] = {"enemyZombie", "enemyBat",    "enemySlime",   "enemyBunnySword",
                                             "enemyShark",  "enemyWoodie", "enemySnowman", "enemyHog"};
        eng::Rng r(11);
        for (int i = 0; i < enemies; ++i) {
            double a = r.real(2 * kPi), d = 200 + r.real(1600);
            eng::Handle h = game::SpawnEnemyAtPos(hero->x + d * std::cos(a), hero->y - d * std::sin(a),
                                                  kKinds[i % 8], true);
            if (auto* e = app->world().get<game::Enemy>(h)) {
                e->hp = e->hpMax = 1e12;
                e->state = 0;
                crowd.push_back(h);
            }
        }
        // The proxies wait out their first second, then the chase is on.
        for (int i = 0; i < 120; ++i) frame();
    }
    ~Arena() {
        app.reset();
        std::filesystem::remove_all(dir);
    }

    // Before a frame: the keys of the octagon's current side (60 frames a side).
    void keys() {
        static const std::initializer_list<int> kSides[8] = {
            {eng::KeyRight},           {eng::KeyRight, eng::KeyUp}, {eng::KeyUp},   {eng::KeyUp, eng::KeyLeft},
            {eng::KeyLeft},            {eng::KeyLeft, eng::KeyDown}, {eng::KeyDown}, {eng::KeyDown, eng::KeyRight}};
        if (tick % 60 == 0) {
            for (int k : {eng::KeyRight, eng::KeyUp, eng::KeyLeft, eng::KeyDown}) eng::input_feed::KeyUp(k);
            for (int k : kSides[(tick / 60) % 8]) eng::input_feed::KeyDown(k);
        }
        ++tick;
    }
    void frame() {
        keys();
        app->frame();
    }
    void step() {
        keys();
        eng::input_feed::BeginFrame();
        app->world().step();
        app->world().endFrame();
    }
    // A whole frame drawn for real (the frame loop's order).
    void drawnFrame() {
        keys();
        bench::DrawnFrame(*app);
    }

    // Keeps `total` shots in flight: the hero's upgraded gun fires as it
    // will, and the crowd's shots at the hero (which cannot be hurt, so they
    // fly on through) make up the rest.
    void topUpShots(int total) {
        eng::World& w = app->world();
        game::PlayerFighter* hero = w.first<game::PlayerFighter>();
        if (!hero || crowd.empty()) return;
        for (int n = w.count<game::Projectile>(); n < total; ++n) {
            auto* e = w.get<game::Enemy>(crowd[size_t(shotRng.integer(int64_t(crowd.size()) - 1))]);
            if (!e) continue;
            double dir = std::atan2(-(hero->y - e->y), hero->x - e->x) * 180 / kPi;
            game::SpawnProjectile("projectileSnowmanAttack", e->id(), e->x, e->y - 30, 1600, dir);
        }
    }
};

void Counters(benchmark::State& state, eng::World& w) {
    state.counters["enemies"] = double(w.count<game::Enemy>());
    state.counters["movers"] = double(game::MoverCount());
    state.counters["shots"] = double(w.count<game::Projectile>());
}

// Times `body` per frame, with the world's phases and the allocations;
// `between` runs untimed before each frame.
template <class Body, class Between>
void Measure(benchmark::State& state, Arena& arena, Body&& body, Between&& between) {
    eng::FrameProfile prof;
    int64_t allocs = 0, frames = 0;
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        between();
        eng::SetFrameProfile(&prof);
        const int64_t a0 = gAllocs;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        body();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        allocs += gAllocs - a0;
        ++frames;
        eng::SetFrameProfile(nullptr);
    }
    static const char* const kNames[eng::FrameProfile::kCount] = {
        "begin", "timers", "keys", "frame", "motion", "overlap", "end", "anim", "collect", "sort", "draw", "overlay"};
    const double n = double(std::max<int64_t>(1, frames));
    for (int i = 0; i < eng::FrameProfile::kCount; ++i) state.counters[kNames[i]] = double(prof.ns[i]) / n / 1e6;
    state.counters["ms"] = ms / n;
    state.counters["allocs"] = double(allocs) / n;
    state.counters["rssMB"] = ResidentMb();
    {
        const struct mallinfo2 mi = mallinfo2();
        state.counters["heapMB"] = double(mi.uordblks + mi.hblkhd) / (1024.0 * 1024.0);
        state.counters["heapFreeMB"] = double(mi.fordblks) / (1024.0 * 1024.0);
    }
    Counters(state, arena.app->world());
}

// The simulation: the world's phases, without the draw events.
void BM_ArenaStep(benchmark::State& state) {
    Arena arena(int(state.range(0)));
    Measure(state, arena, [&] { arena.step(); }, [] {});
}

// One whole headless frame: the step, the draw events (against a renderer
// that draws nothing) and the end of the frame.
void BM_ArenaFrame(benchmark::State& state) {
    Arena arena(int(state.range(0)));
    Measure(state, arena, [&] { arena.frame(); }, [] {});
}

// The whole headless frame with the hero at every upgrade's last tier and
// range(1) shots in flight (topped up untimed).
void BM_ArenaShots(benchmark::State& state) {
    Arena arena(int(state.range(0)), true);
    const int total = int(state.range(1));
    for (int i = 0; i < 30; ++i) {
        arena.topUpShots(total);
        arena.frame();
    }
    Measure(state, arena, [&] { arena.frame(); }, [&] { arena.topUpShots(total); });
}

// Frames drawn for real: what the renderer is handed and where the time goes.
void DrawnCase(benchmark::State& state, bool windowed) {
    std::unique_ptr<Arena> made;
    try {
        made = std::make_unique<Arena>(int(state.range(0)), false, !windowed, windowed);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        for (auto _ : state) {
        }
        return;
    }
    Arena& arena = *made;
    for (int i = 0; i < 5; ++i) arena.drawnFrame();
    {
        bench::DrawnTally tally;
        for (auto _ : state) tally.run([&] { arena.drawnFrame(); });
        tally.report(state);
    }
    Counters(state, arena.app->world());
    bench::ShotIfAsked((windowed ? "windowed-" : "drawn-") + std::to_string(state.range(0)));
}

// The software renderer (the road of screenshots and of windows without a GPU).
void BM_ArenaDrawn(benchmark::State& state) { DrawnCase(state, false); }

// A real window with the renderer SDL picks (skipped when no display is there).
void BM_ArenaWindowed(benchmark::State& state) { DrawnCase(state, true); }

}  // namespace

BENCHMARK(BM_ArenaStep)->Arg(150)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArenaFrame)->Arg(150)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArenaShots)->Args({5000, 5000})->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArenaDrawn)->Arg(150)->Arg(5000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArenaWindowed)->Arg(150)->Arg(5000)->Iterations(300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
