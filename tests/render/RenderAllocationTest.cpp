// Drawing a steady scene must not touch the heap. This file replaces the global operator new
// for the whole program to count allocations while counting is on; the test itself needs a
// display (see OnDisplay.h).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/Window.h"
#include "engine/World.h"
#include "render/Renderer.h"
#include "tests/render/OnDisplay.h"
#include "tests/support/TestSupport.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

// Out of line, so the compiler cannot pair an allocation with its release and drop both.
[[gnu::noinline]] void* operator new(std::size_t size) {
    return Allocate(size, 0);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return Allocate(size, 0);
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t a) {
    return Allocate(size, static_cast<std::size_t>(a));
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t a) {
    return Allocate(size, static_cast<std::size_t>(a));
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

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
        counting = armed;
        renderer.Draw(world, size);
        counting = false;
    });
    // Long enough for the smoke to reach its steady count and every glyph to be in the atlas.
    for (int i = 0; i < 240; ++i) world.Frame(1.0 / 60.0);
    armed = true;
    for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60.0);
    armed = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(renderer.staticBatches().rebuildCount(), 1);
}

}  // namespace
}  // namespace trackside::test
