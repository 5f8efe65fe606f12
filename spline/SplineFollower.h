#pragma once
// A tracer that moves by itself: every Move travels speed x time along its clip range in its
// direction, reports the nodes it passes, the beginning or the end when it arrives there, and
// then that a motion step was applied. A closed spline followed over its whole length has no
// ends: the follower runs round it. Move allocates nothing.
#include "engine/EnumNames.h"
#include "spline/SplineTracer.h"

namespace trackside::spline {

// What a follower does when it arrives at an end of its clip range.
enum class SplineFollowMode {
    Stop,      // stays there; the rest of the step is dropped
    Loop,      // carries on from the other end
    PingPong,  // turns round and carries on
};

class SplineFollower : public SplineTracer {
  public:
    // World units per second. A negative value is stored as 0: the direction alone decides
    // which way the follower moves.
    void SetSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }
    float Speed() const { return speed_; }

    void SetFollowMode(SplineFollowMode mode) { followMode_ = mode; }
    SplineFollowMode FollowMode() const { return followMode_; }

    // One motion step. A listener that places the follower (a junction switching it to
    // another spline) ends the step there.
    void Move(double deltaTime);

    // Told once per arrival, with the follower's percent (0 or 1); not again while it stands.
    engine::Event<double> beginningReached;
    engine::Event<double> endReached;

  private:
    float speed_ = 0.0f;
    SplineFollowMode followMode_ = SplineFollowMode::Stop;
};

}  // namespace trackside::spline

TRACKSIDE_ENUM(trackside::spline::SplineFollowMode, "Stop", "Loop", "PingPong")
