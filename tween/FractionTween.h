#pragma once
// Internal: a tween whose look depends only on how far its current loop has played
// (values, text, shakes), as opposed to a sequence that plays children along a timeline.
#include "tween/Playable.h"

namespace trackside::tween {

class FractionTween : public Playable {
  public:
    explicit FractionTween(float duration);

    bool GoTo(double t, bool fireCallbacks) final;
    void GoToEnd() final;
    float LoopDuration() const final { return duration_; }

  protected:
    // Takes the start values, the first time the tween is played.
    virtual void Begin() = 0;
    virtual void Apply(float eased) = 0;

  private:
    float duration_;
};

}  // namespace trackside::tween
