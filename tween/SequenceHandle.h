#pragma once
// A handle on a sequence: a timeline of tweens, waits and callbacks played as one tween.
// Children are added before the sequence's first update. A child is a tween (not a sequence)
// that has had no update yet and is in no other sequence; from then on the sequence plays it,
// and killing the sequence kills it.
#include <functional>

#include "tween/TweenHandle.h"

namespace trackside::tween {

class SequenceTween;

class SequenceHandle : public TweenHandle {
  public:
    SequenceHandle() = default;

    // At the present end of the timeline.
    SequenceHandle& Append(const TweenHandle& tween);
    // At time seconds from the sequence's start; the timeline grows if the tween ends later.
    SequenceHandle& Insert(float time, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    // Runs when the sequence plays through this point forwards.
    SequenceHandle& AppendCallback(std::function<void()> callback);

  private:
    friend class TweenManager;
    using TweenHandle::TweenHandle;

    SequenceTween* EditableSequence(const Live& live, const char* operation) const;
};

}  // namespace trackside::tween
