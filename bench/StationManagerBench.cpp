// Frame cost of a station manager network as its self-running trains grow in number: every
// train's follower moving, its wagons placed behind it, its trigger boxes in the physics step,
// and two switches per lap onto a bypass and back.
#include <benchmark/benchmark.h>

#include "tests/support/StationManagerLoop.h"

namespace {

using trackside::test::StationManagerLoop;

constexpr int kWagons = 5;

void BM_StationManagerTrainsFrame(benchmark::State& state) {
    StationManagerLoop network(static_cast<int>(state.range(0)), kWagons);
    for (auto _ : state) {
        network.Frame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StationManagerTrainsFrame)->Arg(25)->Arg(50)->Arg(100)->Arg(200);

}  // namespace
