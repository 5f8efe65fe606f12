#pragma once
// Something that sits on a spline at a percent: a wagon, a marker, and the base of the
// follower. It keeps its place inside a clip range of the spline, reports the nodes it passes
// when it is placed with trigger handling, and tells its listeners after every placement.
//
// Percent() and Distance() are measured inside the clip range: percent 0 is the clip range's
// start, 1 its end. Sample().percent is the percent of the whole spline. ClipPercent and
// UnclipPercent convert between the two.
#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "spline/Spline.h"
#include "spline/SplineDirection.h"

namespace trackside::spline {

enum class SplineFacing {
    // Looks along the spline's forward whichever way it travels: a train reversing.
    AlongSpline,
    // Looks the way it travels: a road vehicle driving a spline backward.
    AlongTravel,
};

class SplineTracer {
  public:
    SplineTracer() = default;
    virtual ~SplineTracer();
    SplineTracer(const SplineTracer&) = delete;
    SplineTracer& operator=(const SplineTracer&) = delete;

    // Assigns the spline and rebuilds at once: the tracer keeps its spline percent and its
    // sample is that of the new spline. Null leaves the tracer inert.
    void SetSpline(Spline* spline);
    Spline* CurrentSpline() const { return spline_; }

    // Places the tracer at a percent of its clip range. With trigger handling the nodes
    // between the old and the new place are reported (along the straight stretch between them,
    // never around a closed spline's seam). Listeners of motionApplied are told either way.
    void SetPercent(double percent, bool checkTriggers = false);
    // The same by distance from the start of the clip range.
    void SetDistance(double distance, bool checkTriggers = false);
    double Percent() const { return ClipPercent(splinePercent_); }
    double Distance() const;

    // The part of the spline the tracer may use, as spline percents (ordered and kept in
    // 0..1). The tracer is moved inside it when it stood outside.
    void SetClipRange(double clipFrom, double clipTo);
    double ClipFrom() const { return clipFrom_; }
    double ClipTo() const { return clipTo_; }
    // Spline percent to the clip range's percent, and back; both clamp to the range.
    double ClipPercent(double splinePercent) const;
    double UnclipPercent(double clippedPercent) const;

    void SetDirection(SplineDirection direction) { direction_ = direction; }
    SplineDirection Direction() const { return direction_; }

    // x moves the tracer sideways along the spline's right, y along its up.
    void SetMotionOffset(glm::vec2 offset) { motionOffset_ = offset; }
    glm::vec2 MotionOffset() const { return motionOffset_; }

    void SetFacing(SplineFacing facing) { facing_ = facing; }
    SplineFacing Facing() const { return facing_; }

    // The spline at the tracer's place, without the motion offset.
    const SplineSample& Sample() const { return sample_; }
    // Where the tracer's object goes: the sample moved by the motion offset.
    glm::vec3 WorldPosition() const;
    glm::quat WorldRotation() const;

    // The nodes met in one placement or one stretch of motion, in the order they were met.
    engine::Event<std::span<const SplineNodeLink>> nodesPassed;
    // After every placement and every motion step.
    engine::Event<> motionApplied;

  protected:
    // Moves to a percent of the clip range without any callback.
    void Place(double clippedPercent);
    // Moves to a distance from the spline's first point without any callback or placement count.
    void PlaceAtSplineDistance(double splineDistance);
    double SplineDistance() const;
    // Reports the nodes met travelling from one spline distance to another: a node at the
    // start is left out, one at the end counted, so a node is met once however the motion is cut.
    void ReportPassedNodes(double fromDistance, double toDistance);
    // Rises at every placement from outside the motion; a follower ends its step when a
    // listener moved it.
    std::uint64_t Placements() const { return placements_; }
    // False, with one log line until a spline is assigned again, when there is no spline.
    bool HasSplineOrLog();
    // Called when the spline, its shape or the clip range changed.
    virtual void OnRangeChanged() {}

  private:
    friend class Spline;
    void SplineChanged();
    void SplineDestroyed();
    void ReserveNodeBuffer(size_t links);
    void UpdateSample();

    struct PassBuffer {
        std::vector<SplineNodeLink> links;
        std::vector<double> distances;
    };

    Spline* spline_ = nullptr;
    double splinePercent_ = 0.0;
    double clipFrom_ = 0.0;
    double clipTo_ = 1.0;
    SplineDirection direction_ = SplineDirection::Forward;
    glm::vec2 motionOffset_{0.0f};
    SplineFacing facing_ = SplineFacing::AlongSpline;
    SplineSample sample_;
    // One buffer per nesting level: a node listener may place the tracer again with triggers
    // while the outer list is still being read.
    std::vector<PassBuffer> passBuffers_{1};
    int reportDepth_ = 0;
    std::uint64_t placements_ = 0;
    engine::LogOnce missingSpline_;
};

}  // namespace trackside::spline

TRACKSIDE_ENUM(trackside::spline::SplineFacing, "AlongSpline", "AlongTravel")
