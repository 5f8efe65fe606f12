// Drawing a steady scene must not touch the heap. The program links the allocation counter,
// which counts allocations while counting is on; the test itself needs a display (see
// OnDisplay.h).
#include <gtest/gtest.h>

#include <string>

#include "app/Window.h"
#include "engine/World.h"
#include "render/Renderer.h"
#include "render/StaticBatches.h"
#include "tests/render/OnDisplay.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

TEST(RenderAllocationTest, SteadyFramesOfAFurnishedSceneAllocateNothing) {
    if (!OnDisplay()) return RunOnDisplay();
    std::string why;
    auto window = app::Window::Open("allocations", {640, 360}, why);
    ASSERT_NE(window, nullptr) << why;
    engine::World world;
    world.LoadSceneNow(SourceDir() / "tests/render/scenes/showcase.json");
    render::Renderer renderer;
    const glm::ivec2 size = window->DrawableSize();
    bool armed = false;
    world.AddPhaseHook(engine::FramePhase::Render, [&] {
        SetCountingAllocations(armed);
        renderer.Draw(world, size);
        SetCountingAllocations(false);
    });
    // Long enough for the smoke to reach its steady count and every glyph to be in the atlas.
    for (int i = 0; i < 240; ++i) world.Frame(1.0 / 60.0);
    armed = true;
    for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60.0);
    armed = false;
    EXPECT_EQ(CountedAllocations(), 0);
    EXPECT_EQ(renderer.staticBatches().rebuildCount(), 1);
}

}  // namespace
}  // namespace trackside::test
