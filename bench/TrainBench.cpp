// Cost of the train on the track as the number of wagons grows: the wagon chain placing every
// wagon behind the one in front, and a whole frame of a driving train (the engine's follower
// moving, its motion step placing the chain). The train runs round a closed loop so it never
// stops at an end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/Wagon.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "spline/SplineTracerComponent.h"

namespace {

using namespace trackside;

constexpr float kWagonOffset = 13.0f;

// A loop of 48 points, about 2.5 km round, and a train of an engine and `wagons` wagons on it.
struct LoopTrain {
    explicit LoopTrain(int wagons) {
        auto& track = world.CreateObject("Loop").AddComponent<spline::SplineComponent>();
        for (int i = 0; i < 48; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 48.0f;
            const float radius = 400.0f + 30.0f * std::sin(3.0f * angle);
            track.points.push_back({{{radius * std::sin(angle), 0.0f, radius * std::cos(angle)}}});
        }
        track.closed = true;
        track.Rebuild();

        engine::GameObject& head = world.CreateObject("Engine");
        head.SetActive(false);
        follower = &head.AddComponent<spline::SplineFollowerComponent>();
        follower->spline = &track;
        follower->startPercent = 0.5f;
        follower->followSpeed = 20.0f;
        Wagon* front = &head.AddComponent<Wagon>();
        front->isEngine = true;
        front->isAttached = true;
        head.AddComponent<TrainEngineControllable>();
        engineWagon = front;
        std::vector<engine::GameObject*> bodies;
        for (int i = 0; i < wagons; ++i) {
            engine::GameObject& body = world.CreateObject("Wagon");
            body.SetActive(false);
            body.AddComponent<spline::SplineTracerComponent>();
            Wagon& wagon = body.AddComponent<Wagon>();
            wagon.offset = kWagonOffset;
            wagon.isAttached = true;
            front->back = &wagon;
            front = &wagon;
            bodies.push_back(&body);
        }
        for (engine::GameObject* body : bodies) body->SetActive(true);
        head.SetActive(true);  // the engine wakes last, with every wagon ready to take its stretch
        world.Frame(1.0 / 60.0);
    }
    engine::World world;
    spline::SplineFollowerComponent* follower = nullptr;
    Wagon* engineWagon = nullptr;
};

void BM_WagonChainUpdate(benchmark::State& state) {
    LoopTrain train(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        train.engineWagon->UpdateOffset();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WagonChainUpdate)->Arg(1)->Arg(10)->Arg(100);

void BM_DrivingTrainFrame(benchmark::State& state) {
    LoopTrain train(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        train.world.Frame(1.0 / 60.0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrivingTrainFrame)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
