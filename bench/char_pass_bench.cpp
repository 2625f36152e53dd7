// The end-of-frame pass over many characters, most of them off-screen, as on
// a big field late in a run.
#include <benchmark/benchmark.h>

#include "characters/character.h"
#include "core/misc.h"
#include "engine/world.h"
#include "view/camera.h"

namespace {

class Idle : public game::Character {
    SURVIVOR_KIND(Idle, game::Character)
public:
    void onStep() override {}
};

void BM_CharsEndStep(benchmark::State& state) {
    eng::World w;
    w.addScene({"RoomGame", 5120, 4096, nullptr});
    w.gotoSceneNow("RoomGame");
    w.create<game::Camera>(0, 0);
    w.create<game::Misc>(0, 0);
    int n = int(state.range(0));
    for (int i = 0; i < n; ++i) w.create<Idle>(double(i * 37 % 5120), double(i * 53 % 4096));
    for (auto _ : state) {
        game::CharsCheckBounds();
        game::CharsEndStep();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CharsEndStep)->Arg(1000)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
