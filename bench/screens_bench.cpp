// Drawn frames of the screens over a run: the arena's HUD, the level-up
// offer, the wardrobe and the game-over screen, by the software renderer and
// in a real window (skipped when no display is there). The counters are the
// drawn arena cases' (arena_bench.cpp); SURVIVOR_BENCH_SHOTS=DIR leaves each
// case's last frame in DIR/soft-NAME.png or DIR/window-NAME.png.
//
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
//     build/screens_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "characters/characters.h"
#include "combat/combat.h"
#include "ui/ui.h"

namespace {

enum class Screen { Hud, Offer, Wardrobe, GameOver };

const char* Name(Screen s) {
    switch (s) {
        case Screen::Hud: return "hud";
        case Screen::Offer: return "offer";
        case Screen::Wardrobe: return "wardrobe";
        case Screen::GameOver: return "gameover";
    }
    return "";
}

void BM_Screen(benchmark::State& state, Screen screen, bool windowed) {
    const std::string folder = std::string("survivor-bench-screen-") + Name(screen);
    std::unique_ptr<eng::App> app;
    try {
        app = bench::BootToHero(folder, !windowed, windowed);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        for (auto _ : state) {
        }
        return;
    }
    // The run's opening curtain goes first, then the screen opens and settles
    // (the game-over screen after its countdown).
    for (int i = 0; i < 240; ++i) bench::DrawnFrame(*app);
    if (screen == Screen::Offer) game::DialogShowUpgrades();
    if (screen == Screen::Wardrobe) game::OutfitButtonClicked();
    if (screen == Screen::GameOver)
        if (auto* hero = app->world().first<game::PlayerFighter>()) game::PlayerDie(*hero);
    for (int i = 0; i < (screen == Screen::GameOver ? 240 : 90); ++i) bench::DrawnFrame(*app);
    {
        bench::DrawnTally tally;
        for (auto _ : state) tally.run([&] { bench::DrawnFrame(*app); });
        tally.report(state);
    }
    bench::ShotIfAsked(std::string(windowed ? "window-" : "soft-") + Name(screen));
    app.reset();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / folder);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Screen, hud, Screen::Hud, false)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, offer, Screen::Offer, false)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, wardrobe, Screen::Wardrobe, false)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, gameover, Screen::GameOver, false)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, window_hud, Screen::Hud, true)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, window_offer, Screen::Offer, true)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, window_wardrobe, Screen::Wardrobe, true)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, window_gameover, Screen::GameOver, true)->Iterations(120)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
