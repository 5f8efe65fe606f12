// Walking passenger figures: the cost of a frame with a crowd walking its routes, each figure a
// few parts swinging their limbs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/passengers/TrainPassengerAnimationController.h"
#include "game/passengers/TrainPassengerController.h"

namespace {

using namespace trackside;

const std::filesystem::path kContent = TRACKSIDE_CONTENT_DIR;

// A scene of nothing but the game's passenger figure template (held by a coach) and its assets.
std::filesystem::path CrowdScene() {
    // The folder name is fixed, so each call reuses the folder and overwrites the same file; an
    // existing folder is not an error.
    const auto dir = std::filesystem::temp_directory_path() / "trackside-bench-crowd";
    std::filesystem::create_directories(dir);
    const auto file = dir / "crowd.json";
    // The stream is a temporary that closes at the end of this statement, so the scene is fully on
    // disk before its path is returned.
    std::ofstream(file) << R"({"format":"trackside-scene/1","assets":[")"
                        << (kContent / "assets/passengers.json").string()
                        << R"("],"templateFiles":[")"
                        << (kContent / "templates/passengers.json").string()
                        << R"("],"objects":[{"id":"far","name":"Far","position":[0,0,5000]},
                            {"id":"coach","name":"Coach","components":[{"type":"TrainPassengerController",
                             "fields":{"allPassengersToSpawn":["$passenger"]}}]}]})";
    return file;
}

void BM_WalkingFiguresFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::World world;
    world.LoadSceneNow(CrowdScene());
    // The coach is only a way to reach the template: its list resolves "$passenger", and the
    // copies below are made from that entry.
    const engine::Template* figure = world.FindById("coach")
                                         ->GetComponent<TrainPassengerController>()
                                         ->allPassengersToSpawn[0]
                                         .Get();
    engine::Transform& far = world.FindById("far")->transform();
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* copy = world.Instantiate(*figure);
        // Rows of 20, one unit apart, by integer division: figure 45 stands at x = 5, z = 2.
        copy->transform().SetPosition(
            {static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20)});
        // One shared target near z = 5000, while 200 figures start no further than z = 9, leaves a
        // long walk ahead.
        copy->GetComponent<TrainPassengerAnimationController>()->moveTowards = {&far};
    }
    // Ten untimed frames keep the new figures' first-frame work out of the measurement.
    for (int i = 0; i < 10; ++i) world.Frame(1.0 / 60);
    for (auto _ : state) world.Frame(1.0 / 60);
    // An item is one figure for one frame, so the rates for 30 and 200 figures compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WalkingFiguresFrame)->Arg(30)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
