/*
 * Plays a sorted list of child tweens and callbacks from one clock. GoTo turns a play time into a
 * loop and a position, finishes the passes in between, and lets MoveTo bring the entries to that
 * position through Show. The entries remember what was last applied, so a child at rest is not
 * applied again and a callback runs once per forward pass. Callbacks may kill the sequence, so
 * alive is tested again after they may have run.
 */
#include "tween/SequenceTween.h"

#include <algorithm>
#include <utility>

namespace trackside::tween {

SequenceTween::SequenceTween() {
    // The timeline runs at an even rate by default, leaving the easing to the children.
    ease = Ease::Linear;
}

void SequenceTween::Add(Entry entry) {
    duration_ = std::max(duration_, entry.end);
    // upper_bound places an entry behind those with the same start, which keeps the order in which
    // they were added.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                     [](float t, const Entry& e) { return t < e.start; });
    entries_.insert(at, std::move(entry));
}

void SequenceTween::Insert(float time, Playable& child) {
    child.nested = true;
    Entry entry;
    entry.start = std::max(time, 0.0f);
    // Length includes the delay: at time 1, a child with delay 0.5 and two loops of 1 s ends at
    // 3.5.
    entry.end = entry.start + child.Length();
    entry.child = &child;
    Add(std::move(entry));
}

void SequenceTween::AppendInterval(float seconds) {
    duration_ += std::max(seconds, 0.0f);
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
    Entry entry;
    entry.start = duration_;
    entry.end = duration_;
    entry.callback = std::move(callback);
    Add(std::move(entry));
}

bool SequenceTween::IsOnTarget(const void* key) const {
    if (Playable::IsOnTarget(key)) return true;
    return std::any_of(entries_.begin(), entries_.end(), [key](const Entry& e) {
        return e.child && e.child->alive && e.child->IsOnTarget(key);
    });
}

void SequenceTween::Kill() {
    alive = false;
    for (Entry& e : entries_) {
        if (e.child) e.child->Kill();
    }
}

bool SequenceTween::GoTo(double t, bool fireCallbacks) {
    // Set before anything plays, so a callback cannot add an entry while MoveTo iterates over
    // entries_.
    updated = true;
    started = true;
    const LoopPosition at = Locate(t);
    while (loop_ < at.loop) {
        const bool backwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
        MoveTo(backwards ? 0.0f : duration_, fireCallbacks);
        if (!alive) return false;
        ++loop_;
        if (loopType == LoopType::Restart) {
            MoveTo(0.0f, false);
            // Position 0 does not clear shown on entries that start at 0, so without this their
            // callbacks would stay silent in the next pass.
            Forget();
        } else if (loop_ % 2 == 0) {
            Forget();
        }
        // Whole loops skipped in one step leave the timeline where it is now; only the direction
        // of the loop matters, so jump by pairs.
        const int left = at.loop - loop_;
        // From loop 0 to 6: one pass gives 1, the jump gives 5, and a second pass gives 6.
        // Callbacks of the skipped loops do not run.
        if (left >= 2) loop_ += left / 2 * 2;
    }
    MoveTo(duration_ * ApplyEase(ease, at.fraction), fireCallbacks);
    return at.finished && alive;
}

void SequenceTween::GoToEnd() {
    updated = true;
    started = true;
    if (PlayedLoops() < 0) {
        MoveTo(duration_, true);
    } else {
        GoTo(double(duration_) * PlayedLoops(), true);
    }
}

void SequenceTween::MoveTo(float position, bool fireCallbacks) {
    if (position >= position_) {
        for (Entry& e : entries_) {
            if (!alive) return;
            if (position < e.start) break;
            const bool atEnd = position >= e.end;
            // At the end the full length is used, so later steps compare equal to e.local and skip
            // the entry.
            const float local = atEnd ? e.end - e.start : position - e.start;
            if (e.shown && e.local == local) continue;
            // True only on the step that first arrives at the end; a callback entry has no length
            // and arrives as soon as it is met.
            const bool reachesEnd = atEnd && !(e.shown && e.local >= e.end - e.start);
            e.shown = true;
            e.local = local;
            if (e.child) Show(*e.child, local, fireCallbacks);
            if (!reachesEnd || !fireCallbacks) continue;
            if (e.callback) {
                e.callback();
            } else if (e.child->alive && e.child->onComplete) {
                e.child->onComplete();
            }
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (!alive) return;
            Entry& e = *it;
            if (!e.shown) continue;
            const float local = std::clamp(position - e.start, 0.0f, e.end - e.start);
            // Moving back before its start makes the entry new again for the next forward pass.
            if (position < e.start) e.shown = false;
            if (local == e.local) continue;
            e.local = local;
            if (e.child) Show(*e.child, local, false);
        }
    }
    position_ = position;
}

void SequenceTween::Show(Playable& child, float local, bool fireCallbacks) {
    if (!child.alive) return;
    if (child.TargetGone()) {
        child.Kill();
        return;
    }
    double t = double(local) - double(child.delay);
    // Inside its delay, an unstarted child is left alone, but a started one goes back to its start
    // values.
    if (t < 0.0) {
        if (!child.started) return;
        t = 0.0;
    }
    child.GoTo(t, fireCallbacks);
}

void SequenceTween::Forget() {
    for (Entry& e : entries_) {
        e.shown = false;
        e.local = 0.0f;
    }
}

}  // namespace trackside::tween
