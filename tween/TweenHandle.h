#pragma once
// What game code keeps of a tween or sequence. A handle stays safe after its tween has died and
// after its manager is gone: then every operation does nothing and IsActive answers false.
// Timing options (ease, loops, delay, update phase, From) are set before the tween's first update
// and before it joins a sequence; the target and the completion callback can change at any time.
#include <cstdint>
#include <functional>
#include <memory>

#include "tween/Ease.h"
#include "tween/TweenOptions.h"

namespace trackside::tween {

class Playable;
class TweenPool;

class TweenHandle {
  public:
    TweenHandle() = default;

    // Running, waiting out its delay, or inside a running sequence. False from the moment it
    // completes (also inside its own completion callback) or is killed.
    bool IsActive() const;

    TweenHandle& SetEase(Ease ease);
    // loops below 0 play for ever; 0 and 1 play once.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetUpdate(UpdateKind kind, TimeKind time = TimeKind::Game);
    // The target is what KillAll names. With life (the target's lifetime token), the tween dies
    // quietly once the target is destroyed: no value is written and no callback runs.
    TweenHandle& SetTarget(const void* key, std::weak_ptr<void> life = {});
    // A value tween plays from its end value (applied at once) back to the present value.
    TweenHandle& From();
    // Runs once when the tween ends by itself or is killed with complete; empty clears it.
    TweenHandle& OnComplete(std::function<void()> callback);
    // With complete the tween first jumps to its end (an endless one finishes its current pass
    // forwards) and runs its completion callback; without, it stops where it stands.
    void Kill(bool complete = false);

  protected:
    friend class TweenManager;
    friend class SequenceHandle;

    TweenHandle(std::weak_ptr<TweenPool> pool, uint32_t slot, uint64_t serial);

    struct Live {
        std::shared_ptr<TweenPool> pool;
        Playable* tween = nullptr;
    };
    Live Resolve() const;
    // The tween if its timing options may still change; otherwise null, with a warning naming
    // the operation when the tween is alive.
    Playable* Editable(const Live& live, const char* operation) const;

    std::weak_ptr<TweenPool> pool_;
    uint32_t slot_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace trackside::tween
