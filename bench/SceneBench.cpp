// Whole scenes: how long the shipped game scene takes to load, and what one frame of it costs
// while the train drives.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/BenchPrefs.h"
#include "engine/World.h"
#include "game/train/TrainEngineControllable.h"

namespace {

using namespace trackside;

const std::filesystem::path kGameScene =
    std::filesystem::path(TRACKSIDE_CONTENT_DIR) / "scenes/game.json";

void BM_LoadGameScene(benchmark::State& state) {
    bench::BenchPrefs prefs;
    for (auto _ : state) {
        engine::World world;
        world.LoadSceneNow(kGameScene, 1);
        benchmark::DoNotOptimize(world.ObjectCount());
    }
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMillisecond);

void BM_GameSceneFrame(benchmark::State& state) {
    bench::BenchPrefs prefs;
    engine::World world;
    world.LoadSceneNow(kGameScene, 1);
    for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60);
    if (auto* train = world.FindFirstObjectOfType<TrainEngineControllable>())
        train->accelerate = 0.5f;
    for (auto _ : state) world.Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
