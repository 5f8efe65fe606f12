#pragma once
// A tracer that moves by itself in the frame's updates: followSpeed world units per second
// along its clip range in its direction. While it moves it reports the nodes it passes, the
// beginning or the end when it arrives there, and then that the motion step was applied; all
// of this happens inside its Update, in the same frame.
#include "spline/SplineFollower.h"
#include "spline/SplineTracerComponent.h"

namespace trackside::spline {

class SplineFollowerComponent final : public SplineTracerComponent {
    TRACKSIDE_REFLECTED(SplineFollowerComponent)
  public:
    SplineFollowerComponent();
    void Update() override;

    // A negative speed is stored as 0: the direction alone decides which way it moves.
    void SetSpeed(float speed);
    float Speed() const { return followSpeed; }

    // Told once per arrival with the follower's percent (0 or 1).
    engine::Event<double>& beginningReached() { return follower_->beginningReached; }
    engine::Event<double>& endReached() { return follower_->endReached; }

    float followSpeed = 0.0f;
    SplineFollowMode followMode = SplineFollowMode::Stop;
    // Where the follower starts, as a percent of its clip range.
    float startPercent = 0.0f;

  private:
    void OnApply() override;

    SplineFollower* follower_;
};

}  // namespace trackside::spline
