#include "tween/TweenPool.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "tween/SequenceTween.h"

namespace trackside::tween {

using engine::Log;

TweenPool::TweenPool(uint32_t seed) : random_(seed) {}

Playable* TweenPool::Find(uint32_t slot, uint64_t serial) const {
    if (slot >= slots_.size()) return nullptr;
    Playable* tween = slots_[slot].get();
    return tween && tween->serial == serial && tween->alive ? tween : nullptr;
}

template <class F>
bool TweenPool::Guard(Playable& tween, F&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween stopped by an exception in its callback: ") + e.what());
    } catch (...) {
        Log::Error("Tween stopped by an exception in its callback");
    }
    tween.Kill();
    return false;
}

void TweenPool::Update(UpdateKind kind, float gameDelta, float realDelta) {
    if (updating_) {
        Log::Error("Tween update called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    // Tweens made by callbacks during this update join the list behind this count and first
    // move in the next update.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Playable* tween = slots_[active_[i]].get();
        if (!tween || !tween->alive || tween->nested || tween->updateKind != kind) continue;
        Advance(*tween, tween->timeKind == TimeKind::Game ? gameDelta : realDelta);
    }
    updating_ = false;
    Compact();
}

void TweenPool::Advance(Playable& tween, double delta) {
    tween.updated = true;
    // A tween whose target was destroyed goes without touching it and without a word.
    if (tween.TargetGone()) {
        tween.Kill();
        return;
    }
    tween.elapsed += delta;
    if (tween.elapsed < tween.delay) return;
    bool finished = false;
    if (!Guard(tween, [&] { finished = tween.GoTo(tween.elapsed - tween.delay, true); })) return;
    if (finished && tween.alive) Finish(tween);
}

void TweenPool::Finish(Playable& tween) {
    // Dead before its completion runs, so the callback may start, kill or ask about tweens on the
    // same target freely.
    tween.Kill();
    if (tween.onComplete) Guard(tween, tween.onComplete);
}

void TweenPool::Kill(Playable& tween, bool complete) {
    if (!tween.alive || tween.completing) return;
    if (!complete || tween.TargetGone()) {
        tween.Kill();
        return;
    }
    tween.completing = true;
    if (!Guard(tween, [&] { tween.GoToEnd(); })) return;
    if (tween.alive) Finish(tween);
}

int TweenPool::KillAll(const void* key, bool complete) {
    if (!key) return 0;
    // Completion callbacks may start new tweens on the same target; those stay.
    const uint64_t before = nextSerial_;
    int killed = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Playable* tween = slots_[i].get();
        if (!tween || !tween->alive || tween->nested || tween->completing) continue;
        if (tween->serial >= before || !tween->IsOnTarget(key)) continue;
        ++killed;
        Kill(*tween, complete);
    }
    return killed;
}

int TweenPool::ActiveCount() const {
    int count = 0;
    for (uint32_t slot : active_) {
        const Playable* tween = slots_[slot].get();
        if (tween && tween->alive && !tween->nested) ++count;
    }
    return count;
}

void TweenPool::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t slot = active_[i];
        Playable* tween = slots_[slot].get();
        // A nested tween belongs to its sequence, which frees it.
        if (!tween || tween->nested) continue;
        if (!tween->alive) {
            Free(slot);
            continue;
        }
        active_[kept++] = slot;
    }
    active_.resize(kept);
}

void TweenPool::Free(uint32_t slot) {
    if (auto* sequence = dynamic_cast<SequenceTween*>(slots_[slot].get())) {
        sequence->ForEachChild([this](Playable& child) { Free(child.slot); });
    }
    slots_[slot].reset();
    free_.push_back(slot);
}

}  // namespace trackside::tween
