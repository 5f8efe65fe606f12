/*
 * Lets callers set up and stop a tween that may end at any time, without owning it. Each call goes
 * through Resolve, which looks the tween up in the pool, and does nothing when it is gone. The
 * timing setters and From also pass through Editable, which refuses them once the tween has been
 * updated or has joined a sequence. The target, the completion callback and Kill are open for as
 * long as the tween lives.
 */
#include "tween/TweenHandle.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "tween/Playable.h"
#include "tween/TweenPool.h"

namespace trackside::tween {

using engine::Log;

TweenHandle::TweenHandle(std::weak_ptr<TweenPool> pool, uint32_t slot, uint64_t serial)
    : pool_(std::move(pool)), slot_(slot), serial_(serial) {}

TweenHandle::Live TweenHandle::Resolve() const {
    // The lock keeps the pool alive while the caller uses live.tween, so hold the Live for as long
    // as the pointer. A destroyed pool leaves tween null.
    Live live{pool_.lock()};
    if (live.pool) live.tween = live.pool->Find(slot_, serial_);
    return live;
}

Playable* TweenHandle::Editable(const Live& live, const char* operation) const {
    if (!live.tween) return nullptr;
    // A sequence fixes a child's place from its delay and loops when it is added, so a later
    // change would no longer match the timeline.
    if (live.tween->updated || live.tween->nested) {
        Log::Warning(std::string("Tween ") + operation +
                     " ignored: timing options are set before the tween's first update and "
                     "before it joins a sequence");
        return nullptr;
    }
    return live.tween;
}

bool TweenHandle::IsActive() const {
    return Resolve().tween != nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    const Live live = Resolve();
    if (Playable* tween = Editable(live, "SetEase")) tween->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    const Live live = Resolve();
    if (Playable* tween = Editable(live, "SetLoops")) {
        // 0 becomes 1 and -5 becomes -1, so a stored count is never 0.
        tween->loops = loops < 0 ? -1 : std::max(loops, 1);
        tween->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    const Live live = Resolve();
    if (Playable* tween = Editable(live, "SetDelay")) tween->delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(UpdateKind kind, TimeKind time) {
    const Live live = Resolve();
    if (Playable* tween = Editable(live, "SetUpdate")) {
        tween->updateKind = kind;
        tween->timeKind = time;
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* key, std::weak_ptr<void> life) {
    const Live live = Resolve();
    if (!live.tween) return *this;
    // An empty pointer watches nothing; one that has expired already means a destroyed target.
    const std::weak_ptr<void> none;
    // owner_before compares ownership, which an expired pointer keeps and an empty one lacks;
    // expired() would be true for both. It must run before life is moved from.
    live.tween->watchesLife = life.owner_before(none) || none.owner_before(life);
    live.tween->targetKey = key;
    live.tween->targetLife = std::move(life);
    return *this;
}

TweenHandle& TweenHandle::From() {
    const Live live = Resolve();
    Playable* tween = Editable(live, "From");
    if (!tween) return *this;
    // Checked first because From applies a value to the target, which must still exist.
    if (tween->TargetGone()) {
        tween->Kill();
    } else if (!tween->From()) {
        Log::Warning(
            "Tween From ignored: only a value tween that has not started plays from its end");
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    const Live live = Resolve();
    // Replaces any earlier callback and is allowed even while the tween runs or sits in a
    // sequence.
    if (live.tween) live.tween->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    const Live live = Resolve();
    // live holds the pool until the call returns, even if the last other owner lets go of it
    // meanwhile.
    if (live.tween) live.pool->Kill(*live.tween, complete);
}

}  // namespace trackside::tween
