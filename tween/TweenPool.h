#pragma once
// Internal: owns every tween of one manager. Tweens live in slots that are reused once the
// tween is dead and out of the update list; a handle names a slot and the serial number of the
// tween it was made for, so it can never reach a later tween in the same slot.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "tween/Playable.h"
#include "tween/TweenOptions.h"

namespace trackside::tween {

class TweenPool {
  public:
    explicit TweenPool(uint32_t seed);

    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& added = *tween;
        uint32_t slot = 0;
        if (free_.empty()) {
            slot = uint32_t(slots_.size());
            slots_.emplace_back();
            // Freeing never allocates: the free list always has room for every slot.
            free_.reserve(slots_.capacity());
        } else {
            slot = free_.back();
            free_.pop_back();
        }
        added.slot = slot;
        added.serial = nextSerial_++;
        slots_[slot] = std::move(tween);
        active_.push_back(slot);
        return added;
    }

    // The live tween of a handle, or null.
    Playable* Find(uint32_t slot, uint64_t serial) const;
    void Update(UpdateKind kind, float gameDelta, float realDelta);
    // Kills a top-level tween; with complete it first goes to its end and runs its completion.
    void Kill(Playable& tween, bool complete);
    int KillAll(const void* key, bool complete);
    int ActiveCount() const;
    std::mt19937& Random() { return random_; }

  private:
    void Advance(Playable& tween, double delta);
    void Finish(Playable& tween);
    // Runs work that calls game code; an exception stops only this tween, with one log line.
    template <class F>
    bool Guard(Playable& tween, F&& work);
    // Drops dead and nested tweens from the update list and frees the dead ones' slots.
    void Compact();
    void Free(uint32_t slot);

    std::vector<std::unique_ptr<Playable>> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;  // top-level tweens in the order they were made
    uint64_t nextSerial_ = 1;
    bool updating_ = false;
    std::mt19937 random_;
};

}  // namespace trackside::tween
