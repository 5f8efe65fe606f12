// Steady driving over a junction must not touch the heap: this program replaces the global
// operator new to count every allocation made while the count is switched on.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/flow/Kel_SceneManager.h"
#include "tests/game/train/TrainTestSupport.h"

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

// Drives from the start of track A up to speed and over the junction onto the left branch,
// until the rear wagon is past the junction's trigger. Returns the frames driven while counting.
int DriveOverTheJunction(TrainTrack& t, bool count) {
    const double junction = t.Track("trackA")->GetSpline().Length();
    t.engine->accelerate = 1.0f;
    while (t.RouteDistance(*t.vehicles[0]) < junction - 60.0) t.Frame();
    EXPECT_GT(t.follower().Speed(), 15.0f);
    counting = count;
    int frames = 0;
    for (; frames < 60 * 20 && t.RouteDistance(*t.vehicles[3]) < junction + 20.0; ++frames)
        t.Frame();
    counting = false;
    EXPECT_EQ(t.vehicles[3]->Tracer()->CurrentSpline(), t.Track("trackLeft"));
    return frames;
}

TEST(SteadyDrivingAllocTest, ATrainCrossingAJunctionAtSpeedAllocatesNothingPerFrame) {
    TrainTrack t;
    t.engine->currentMove = moveTracks::Left;
    // The first crossings size what grows to a high-water mark and then stays: the branch's list
    // of the tracers riding it, and the physics lists of trigger pairs, which take turns from
    // step to step and so need two crossings before both have grown.
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        DriveOverTheJunction(t, false);
        Kel_SceneManager::Instance().ResetTrainPos();
        Kel_SceneManager::Instance().ResetTrainPosToPercentage(0.2f);
        for (int i = 0; i < 30; ++i) t.Frame();
    }

    const int frames = DriveOverTheJunction(t, true);
    EXPECT_GT(frames, 100);
    EXPECT_EQ(allocations.load(), 0) << "over " << frames << " frames";
}

}  // namespace
}  // namespace trackside::test
