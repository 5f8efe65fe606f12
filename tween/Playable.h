#pragma once
// Internal to the tween layer: what every tween and sequence shares (identity in the pool,
// options, the clock and the target it animates).
#include <cstdint>
#include <functional>
#include <memory>

#include "tween/Ease.h"
#include "tween/TweenOptions.h"

namespace trackside::tween {

// Where a play time falls: the loop, how far through it (mirrored on a yoyo's way back),
// and whether the last loop has ended.
struct LoopPosition {
    int loop = 0;
    float fraction = 0.0f;
    bool finished = false;
};

class Playable {
  public:
    Playable() = default;
    virtual ~Playable() = default;
    Playable(const Playable&) = delete;
    Playable& operator=(const Playable&) = delete;

    // Goes to play time t (seconds after the delay) and applies the values there. Returns true
    // once the last loop has ended. Callbacks met on the way run only when fireCallbacks is set.
    virtual bool GoTo(double t, bool fireCallbacks) = 0;
    // Goes to the final state; an endless tween finishes its current pass forwards.
    virtual void GoToEnd() = 0;
    virtual float LoopDuration() const = 0;
    // Swaps start and end: the end value is applied now and the tween plays back to the present
    // value. False when this kind of tween has no such form or has already started.
    virtual bool From() { return false; }
    virtual bool IsOnTarget(const void* key) const;
    // Stops for good without applying anything; a sequence stops its children too.
    virtual void Kill() { alive = false; }

    bool TargetGone() const;
    // Loops counted as played: inside a sequence an endless tween plays once.
    int PlayedLoops() const;
    // Delay plus every loop: the room a sequence gives this tween.
    float Length() const;
    LoopPosition Locate(double t) const;

    uint32_t slot = 0;
    uint64_t serial = 0;
    bool alive = true;
    bool nested = false;      // owned and played by a sequence
    bool updated = false;     // has been advanced; its timing options are fixed from then on
    bool started = false;     // start values have been taken
    bool completing = false;  // on its way to the end through Kill(true)

    Ease ease = kDefaultEase;
    int loops = 1;  // below 0: endless
    LoopType loopType = LoopType::Restart;
    float delay = 0.0f;
    UpdateKind updateKind = UpdateKind::Normal;
    TimeKind timeKind = TimeKind::Game;
    double elapsed = 0.0;  // the manager's clock, delay included

    const void* targetKey = nullptr;
    std::weak_ptr<void> targetLife;
    bool watchesLife = false;
    std::function<void()> onComplete;
};

}  // namespace trackside::tween
