#pragma once
// Internal: a timeline of tweens and callbacks played as one. The sequence owns its children;
// their own clocks and update phases give way to the sequence's.
#include <functional>
#include <vector>

#include "tween/Playable.h"

namespace trackside::tween {

class SequenceTween final : public Playable {
  public:
    SequenceTween();

    bool GoTo(double t, bool fireCallbacks) override;
    void GoToEnd() override;
    float LoopDuration() const override { return duration_; }
    bool IsOnTarget(const void* key) const override;
    void Kill() override;

    // The child starts at time (seconds from the sequence's start).
    void Insert(float time, Playable& child);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);

    template <class F>
    void ForEachChild(F&& f) const {
        for (const Entry& e : entries_) {
            if (e.child) f(*e.child);
        }
    }

  private:
    struct Entry {
        float start = 0.0f;
        float end = 0.0f;
        Playable* child = nullptr;       // a tween, or
        std::function<void()> callback;  // a callback at start
        bool shown = false;              // applied since the current pass began
        float local = 0.0f;              // where it was applied, from its start
    };

    void Add(Entry entry);
    // Plays the timeline from the present position to position; forwards it applies children in
    // order of start, backwards in reverse, so the last one to touch a value wins either way.
    void MoveTo(float position, bool fireCallbacks);
    void Show(Playable& child, float local, bool fireCallbacks);
    // A new pass: children and callbacks are met again.
    void Forget();

    std::vector<Entry> entries_;  // by start; equal starts in the order added
    float duration_ = 0.0f;
    float position_ = 0.0f;
    int loop_ = 0;
};

}  // namespace trackside::tween
