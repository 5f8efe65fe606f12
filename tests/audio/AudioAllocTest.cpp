// Steady frames of the sound scene and steady blocks of the mixer must not touch the heap (the
// mixer runs on the device's thread, where an allocation can stall the sound). This program
// counts every heap allocation made while counting is on.
#include <gtest/gtest.h>

#include "tests/audio/AudioTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace trackside::audio::test {
namespace {

using trackside::test::CountedAllocations;
using trackside::test::SetCountingAllocations;

TEST(AudioAllocTest, SteadyFramesAndBlocksAllocateNothing) {
    Listening s;
    s.source->spatialBlend = 1.0f;
    engine::AudioClip* click = s.AddClip("MenuClick", 0.05f);
    auto& horn = s.world.CreateObject("Horn").AddComponent<engine::AudioSource>();
    horn.clip = s.AddClip("TrainHorn", 0.3f);
    horn.Play();
    std::vector<float> block(1024);
    const auto frame = [&] {
        s.source->PlayOneShot(click);
        s.camera->transform().Translate({0.1f, 0, 0});
        s.world.Frame(1.0 / 60.0);
        s.mixer.Render(block.data(), static_cast<int>(block.size()));
    };
    for (int i = 0; i < 10; ++i) frame();  // every clip heard once
    SetCountingAllocations(true);
    for (int i = 0; i < 120; ++i) frame();
    SetCountingAllocations(false);
    EXPECT_EQ(CountedAllocations(), 0);
}

}  // namespace
}  // namespace trackside::audio::test
