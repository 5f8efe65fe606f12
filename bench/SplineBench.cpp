// Cost of the spline work done every frame: followers moving along a track with junction
// nodes, and the evaluations, travels and projections that game code asks for. Each benchmark
// also counts the heap allocations made inside its timed loop ("allocs" per iteration), which
// must stay 0.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "spline/Spline.h"
#include "spline/SplineFollower.h"
#include "spline/SplineNode.h"
#include "tests/support/AllocationCounter.h"

namespace {

using trackside::test::CountedAllocations;

// The whole bench program counts; each benchmark reports its own difference.
const bool kCounting = (trackside::test::SetCountingAllocations(true), true);

using trackside::spline::Spline;
using trackside::spline::SplineDirection;
using trackside::spline::SplineFollower;
using trackside::spline::SplineNode;
using trackside::spline::SplineNodeLink;
using trackside::spline::SplinePoint;

// A winding closed track of 64 points, about 2 km round, with a node every 8 points.
struct Track {
    Track() {
        std::vector<SplinePoint> points;
        for (int i = 0; i < 64; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 64.0f;
            const float radius = 300.0f + 40.0f * std::sin(5.0f * angle);
            points.push_back({{radius * std::sin(angle), 2.0f * std::sin(3.0f * angle),
                               radius * std::cos(angle)}});
        }
        spline.SetPoints(points);
        spline.SetClosed(true);
        for (int i = 0; i < 64; i += 8) {
            nodes.push_back(std::make_unique<SplineNode>());
            nodes.back()->AddConnection(spline, i);
        }
    }
    Spline spline{"bench"};
    std::vector<std::unique_ptr<SplineNode>> nodes;
};

void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(CountedAllocations() - before), benchmark::Counter::kAvgIterations);
}

// One frame of n trains: every follower moves at 20 m/s with node and motion listeners.
void BM_FollowersMoveOneFrame(benchmark::State& state) {
    Track track;
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<std::unique_ptr<SplineFollower>> followers;
    int nodesSeen = 0;
    double lastPercent = 0.0;
    for (size_t i = 0; i < count; ++i) {
        auto follower = std::make_unique<SplineFollower>();
        follower->SetSpline(&track.spline);
        follower->SetPercent(static_cast<double>(i) / static_cast<double>(count));
        follower->SetSpeed(20.0f);
        follower->nodesPassed.AddListener(
            [&](std::span<const SplineNodeLink> passed) { nodesSeen += passed.size(); });
        SplineFollower* self = follower.get();
        follower->motionApplied.AddListener(
            [&lastPercent, self] { lastPercent = self->Percent(); });
        followers.push_back(std::move(follower));
    }
    const long long before = CountedAllocations();
    for (auto _ : state) {
        for (auto& follower : followers) follower->Move(1.0 / 60.0);
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(nodesSeen);
    benchmark::DoNotOptimize(lastPercent);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(count));
}
BENCHMARK(BM_FollowersMoveOneFrame)->Arg(1)->Arg(16)->Arg(128);

void BM_SplineEvaluate(benchmark::State& state) {
    Track track;
    double percent = 0.0;
    const long long before = CountedAllocations();
    for (auto _ : state) {
        percent += 0.618034;
        if (percent >= 1.0) percent -= 1.0;
        benchmark::DoNotOptimize(track.spline.Evaluate(percent));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_SplineEvaluate);

void BM_SplineTravel(benchmark::State& state) {
    Track track;
    double percent = 0.0;
    const long long before = CountedAllocations();
    for (auto _ : state) {
        percent = track.spline.Travel(percent, 13.7, SplineDirection::Forward).percent;
        benchmark::DoNotOptimize(percent);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_SplineTravel);

// Done at a junction switch, not every frame: a scan of the whole arc-length table.
void BM_SplineProject(benchmark::State& state) {
    Track track;
    float angle = 0.0f;
    const long long before = CountedAllocations();
    for (auto _ : state) {
        angle += 0.1f;
        benchmark::DoNotOptimize(
            track.spline.Project({310.0f * std::sin(angle), 0.0f, 310.0f * std::cos(angle)}));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_SplineProject);

}  // namespace
