// Steps a headless run with a crowd of enemies chasing the hero while its gun
// fires, and reports the time of one frame. The spawner is off and the
// enemies cannot die, so the crowd stays the same size; the hero cannot be
// hurt and runs tight octagons (keys fed each frame), so the crowd follows
// it round and presses in on it.
//
//   build-*/arena_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "arena/arena.h"
#include "arena/level_control.h"
#include "characters/character.h"
#include "combat/projectile.h"
#include "core/log.h"
#include "flow/flow.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/world.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Arena {
    std::unique_ptr<eng::App> app;
    std::string dir;
    int64_t tick = 0;

    explicit Arena(int enemies) {
        dir = (std::filesystem::temp_directory_path() / ("survivor-bench-" + std::to_string(enemies))).string();
        app = bench::BootToHero(std::string("survivor-bench-" + std::to_string(enemies)));
        game::PlayerFighter* hero = app->world().first<game::PlayerFighter>();
        game::LevelControl* lc = game::levelControl();
        lc->firstLevelHold = false;
        lc->active = false;  // no waves: the crowd stays as made
        hero->god = 1e12;
        hero->sAttackFreq = 10;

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
};

void Counters(benchmark::State& state, eng::World& w) {
    state.counters["enemies"] = double(w.count<game::Enemy>());
    state.counters["movers"] = double(game::MoverCount());
    state.counters["shots"] = double(w.count<game::Projectile>());
}

// The simulation: the world's phases, without the draw events.
void BM_ArenaStep(benchmark::State& state) {
    Arena arena(int(state.range(0)));
    for (auto _ : state) arena.step();
    Counters(state, arena.app->world());
}

// One whole headless frame: the step, the draw events (against a renderer
// that draws nothing) and the end of the frame.
void BM_ArenaFrame(benchmark::State& state) {
    Arena arena(int(state.range(0)));
    for (auto _ : state) arena.frame();
    Counters(state, arena.app->world());
}

}  // namespace

BENCHMARK(BM_ArenaStep)->Arg(150)->Arg(1000)->Arg(5000)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArenaFrame)->Arg(150)->Arg(1000)->Arg(5000)->Iterations(600)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
