// The co-op snapshot at 150 enemies: built on the host straight into its
// frame buffer, and decoded and applied on a client (every record found by
// its id and pulled halfway). The session's budget is 0.5 ms a frame.
//
//   build/coop_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "characters/characters.h"
#include "engine/random.h"
#include "engine/world.h"
#include "online/coop_internal.h"
#include "online/online.h"
#include "platform/wire.h"
#include "platform/wire_object.h"

namespace {

struct Field {
    std::unique_ptr<eng::App> app;
    explicit Field(int enemies) {
        app = bench::BootToHero("survivor-coop-bench");
        game::PlayerFighter* hero = app->world().first<game::PlayerFighter>();
        game::levelControl()->active = false;
        eng::Rng r(5);
        for (int i = 0; i < enemies; ++i) {
            const double a = r.real(6.283), d = 200 + r.real(1500);
            game::SpawnEnemyAtPos(hero->x + d * std::cos(a), hero->y + d * std::sin(a), "enemyZombie", true);
        }
        app->frame();
    }
};

Field& TheField() {
    static Field f(150);
    return f;
}

void BM_SnapshotEncode(benchmark::State& state) {
    Field& f = TheField();
    (void)f;
    std::vector<uint8_t> out;
    out.reserve(1 << 16);
    int records = 0;
    for (auto _ : state) {
        out.clear();
        game::EncodeSyncMessage(out, records);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["records"] = records;
    state.counters["bytes"] = double(out.size());
}
BENCHMARK(BM_SnapshotEncode)->Unit(benchmark::kMicrosecond);

void BM_SnapshotDecodeAndApply(benchmark::State& state) {
    Field& f = TheField();
    (void)f;
    std::vector<uint8_t> bytes;
    int records = 0;
    game::EncodeSyncMessage(bytes, records);
    game::network().isHost = false;  // applied as a client would
    msgpack::zone zone(256 * 1024);
    for (auto _ : state) {
        msgpack::object obj;
        std::string err;
        platform::wire::Unpack(bytes, zone, obj, err);
        game::SyncGameObject(*platform::wire::Field(obj, "game"));
        zone.clear();
    }
    state.counters["records"] = records;
}
BENCHMARK(BM_SnapshotDecodeAndApply)->Unit(benchmark::kMicrosecond);

// The same snapshot read into a value tree, as every other message is.
void BM_SnapshotDecodeToValues(benchmark::State& state) {
    std::vector<uint8_t> bytes;
    int records = 0;
    game::EncodeSyncMessage(bytes, records);
    for (auto _ : state) {
        eng::Value msg;
        std::string err;
        platform::wire::Decode(bytes, msg, err);
        benchmark::DoNotOptimize(msg);
    }
}
BENCHMARK(BM_SnapshotDecodeToValues)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
