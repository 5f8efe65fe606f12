// Cost of road traffic as the number of vehicles grows: populating the roads, and a whole frame
// of steady traffic (followers, three look-ahead rays per vehicle each physics step, wheels,
// speed control, and the distance culling every 5 s). Roads are closed loops of 2.5 km, 100
// vehicles each, laid out 1 km apart; every vehicle stays in range, so none is switched off.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/road/TrafficController.h"
#include "game/road/TrafficObjectController.h"
#include "spline/SplineComponent.h"

namespace {

using namespace trackside;

constexpr int kPerRoad = 100;

struct TrafficNetwork {
    explicit TrafficNetwork(int vehicles) {
        // The road fixture brings the vehicle templates, their materials and a controller.
        world.LoadSceneNow(std::filesystem::path(TRACKSIDE_CONTENT_DIR) /
                           "../tests/game/road/traffic.json");
        traffic = world.FindById("traffic")->GetComponent<TrafficController>();
        traffic->allTrafficObjectControllers.clear();
        const int roads = (vehicles + kPerRoad - 1) / kPerRoad;
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(roads))));
        for (int r = 0; r < roads; ++r) {
            const glm::vec3 centre(1000.0f * static_cast<float>(r % columns), 0.0f,
                                   1000.0f * static_cast<float>(r / columns));
            auto& loop = world.CreateObject("Loop").AddComponent<spline::SplineComponent>();
            for (int i = 0; i < 24; ++i) {
                const float angle = 6.2831853f * static_cast<float>(i) / 24.0f;
                loop.points.push_back({{{centre.x + 400.0f * std::sin(angle), 0.0f,
                                         centre.z + 400.0f * std::cos(angle)}}});
            }
            loop.closed = true;
            loop.Rebuild();
            auto& road = world.CreateObject("Road").AddComponent<TrafficObjectController>();
            road.toUseAsSpline = &loop;
            road.Both = true;
            traffic->allTrafficObjectControllers.emplace_back(&road);
        }
        engine::GameObject& player = world.CreateObject("Player");
        player.transform().SetPosition(glm::vec3(500.0f * static_cast<float>(columns - 1), 0.0f,
                                                 500.0f * static_cast<float>(columns - 1)));
        traffic->player = &player;
        traffic->CarsToSpawn = kPerRoad;
        traffic->FarDistanceOfTraffic = 1 << 30;
        traffic->toReduceTraffic = true;
        traffic->toInstantiateTraffic = true;
    }
    void Populate() {
        traffic->PopulateRoads();
        traffic->InstantiateTraffic();
    }
    engine::World world;
    TrafficController* traffic = nullptr;
};

void BM_TrafficPopulate(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto network = std::make_unique<TrafficNetwork>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        network->Populate();
        network->world.Frame(1.0 / 60.0);  // the new vehicles wake and start
        state.PauseTiming();
        network.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TrafficPopulate)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_TrafficFrame(benchmark::State& state) {
    TrafficNetwork network(static_cast<int>(state.range(0)));
    network.Populate();
    for (int i = 0; i < 120; ++i) network.world.Frame(1.0 / 60.0);
    for (auto _ : state) network.world.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TrafficFrame)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
