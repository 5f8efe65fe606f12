/*
 * Replaces the global operator new and delete so that heap allocations made through them can be
 * counted. The new forms go through Allocate, which adds to a shared counter while counting is
 * switched on; the delete forms only free. Direct calls to malloc are not counted.
 */
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Both are atomic because operator new may run on several threads at once, and
// constant-initialised, so allocations made during static initialisation find them ready.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    // operator new must return a non-null pointer even for size 0, whereas malloc(0) may return
    // null and would then be taken for a failure.
    if (size == 0) size = 1;
    // The size is rounded up to a multiple of the alignment for aligned_alloc: 40 bytes at
    // alignment 32 become 64. The plain forms pass alignment 0 and so use malloc.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace trackside::test {

void SetCountingAllocations(bool on) {
    counting.store(on, std::memory_order_relaxed);
}
long CountedAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace trackside::test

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
// Memory from malloc and from aligned_alloc is released by free alike, so the delete forms can
// ignore size and alignment.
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
