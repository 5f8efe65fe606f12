#pragma once
// Holds an object at one place on a spline, given as a percent or as a distance from the start
// of its clip range. The place is kept as given: when the spline is edited or replaced, a
// distance stays a distance and a percent a percent.
#include "engine/EnumNames.h"
#include "spline/SplineTracer.h"

namespace trackside::spline {

enum class SplinePositionMode { Percent, Distance };

class SplinePositioner : private SplineTracer {
  public:
    void SetPosition(double position);
    double Position() const { return position_; }
    void SetMode(SplinePositionMode mode);
    SplinePositionMode Mode() const { return mode_; }

    using SplineTracer::ClipFrom;
    using SplineTracer::ClipPercent;
    using SplineTracer::ClipTo;
    using SplineTracer::CurrentSpline;
    using SplineTracer::Direction;
    using SplineTracer::Distance;
    using SplineTracer::Facing;
    using SplineTracer::motionApplied;
    using SplineTracer::MotionOffset;
    using SplineTracer::Percent;
    using SplineTracer::Sample;
    using SplineTracer::SetClipRange;
    using SplineTracer::SetDirection;
    using SplineTracer::SetFacing;
    using SplineTracer::SetMotionOffset;
    using SplineTracer::SetSpline;
    using SplineTracer::UnclipPercent;
    using SplineTracer::WorldPosition;
    using SplineTracer::WorldRotation;

  private:
    void OnRangeChanged() override;
    void Apply();

    double position_ = 0.0;
    SplinePositionMode mode_ = SplinePositionMode::Percent;
};

}  // namespace trackside::spline

TRACKSIDE_ENUM(trackside::spline::SplinePositionMode, "Percent", "Distance")
