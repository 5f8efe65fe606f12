// Cost of one tween update phase with many tweens running: endless yoyo numbers (idle
// animations, lamps fading) and endless blinking sequences (indicator lamps).
#include <benchmark/benchmark.h>

#include <vector>

#include "tween/TweenManager.h"

namespace {

using trackside::tween::Ease;
using trackside::tween::LoopType;
using trackside::tween::TweenManager;
using trackside::tween::UpdateKind;

// The vector gets its full size before the loop because the tweens capture references to its
// elements, and growing it later would leave them dangling. It is declared before the manager, so
// it also outlives the tweens.
void BM_TweenUpdateNumbers(benchmark::State& state) {
    const int count = int(state.range(0));
    std::vector<float> values(size_t(count), 0.0f);
    TweenManager tweens;
    for (float& value : values) {
        // Each value climbs from 0 to 1 in one second and then returns, so at 1/60 s a step one
        // leg takes about 60 updates.
        tweens.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Update(UpdateKind::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenUpdateNumbers)->Arg(100)->Arg(1000);

void BM_TweenUpdateBlinkSequences(benchmark::State& state) {
    const int count = int(state.range(0));
    std::vector<float> values(size_t(count), 0.0f);
    TweenManager tweens;
    for (float& value : values) {
        auto get = [&value] { return value; };
        auto set = [&value](float v) { value = v; };
        auto blink = tweens.Sequence();
        // The two steps run in turn, 0 to 5 and back to 0, half a second each, so one blink lasts
        // about 60 updates.
        blink.Append(tweens.To(get, set, 5.0f, 0.5f)).Append(tweens.To(get, set, 0.0f, 0.5f));
        blink.SetLoops(-1);
    }
    for (auto _ : state) {
        tweens.Update(UpdateKind::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // An item is a whole sequence: 100 items here means 200 tweens.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenUpdateBlinkSequences)->Arg(100)->Arg(1000);

}  // namespace
