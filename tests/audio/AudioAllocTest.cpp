// Steady frames of the sound scene and steady blocks of the mixer must not touch the heap (the
// mixer runs on the device's thread, where an allocation can stall the sound). This program
// replaces the global operator new to count every allocation made while counting is on.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/audio/AudioTestSupport.h"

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

namespace trackside::audio::test {
namespace {

TEST(AudioAllocTest, SteadyFramesAndBlocksAllocateNothing) {
    Listening s;
    s.source->spatialBlend = 1.0f;
    engine::AudioClip* click = s.AddClip("click", 0.05f);
    auto& horn = s.world.CreateObject("Horn").AddComponent<engine::AudioSource>();
    horn.clip = s.AddClip("horn", 0.3f);
    horn.Play();
    std::vector<float> block(1024);
    const auto frame = [&] {
        s.source->PlayOneShot(click);
        s.camera->transform().Translate({0.1f, 0, 0});
        s.world.Frame(1.0 / 60.0);
        s.mixer.Render(block.data(), static_cast<int>(block.size()));
    };
    for (int i = 0; i < 10; ++i) frame();  // every clip heard once
    counting = true;
    for (int i = 0; i < 120; ++i) frame();
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
}  // namespace trackside::audio::test
