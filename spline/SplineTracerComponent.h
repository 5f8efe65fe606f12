#pragma once
// Something on a scene object that sits on a spline: a wagon, a marker, the base of the
// follower. The fields are the authored start; once the object wakes the tracer lives in the
// core and is read and moved through the methods below. After every placement the object is
// put where the tracer is (position with the motion offset, and rotation).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <span>

#include "engine/Component.h"
#include "spline/SplineTracer.h"

namespace trackside::spline {

class SplineComponent;

class SplineTracerComponent : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SplineTracerComponent)
  public:
    SplineTracerComponent();
    ~SplineTracerComponent() override;
    void Awake() override { Apply(); }

    // Assigns the spline and rebuilds at once; the tracer keeps its spline percent.
    void SetSpline(SplineComponent* newSpline);
    SplineComponent* CurrentSpline() const { return spline.Get(); }

    // Percents and distances of the clip range, as in the core tracer.
    void SetPercent(double percent, bool checkTriggers = false);
    void SetDistance(double distance, bool checkTriggers = false);
    double Percent() const { return tracer_->Percent(); }
    double Distance() const { return tracer_->Distance(); }
    double ClipPercent(double splinePercent) const { return tracer_->ClipPercent(splinePercent); }
    double UnclipPercent(double clippedPercent) const {
        return tracer_->UnclipPercent(clippedPercent);
    }
    void SetClipRange(double from, double to);

    void SetDirection(SplineDirection value);
    SplineDirection Direction() const { return direction; }
    void SetMotionOffset(glm::vec2 offset);

    // The spline at the tracer's place, without the motion offset.
    const SplineSample& Sample() const { return tracer_->Sample(); }
    glm::vec3 WorldPosition() const { return tracer_->WorldPosition(); }
    glm::quat WorldRotation() const { return tracer_->WorldRotation(); }

    // The nodes met in one placement with trigger handling or one motion step.
    engine::Event<std::span<const SplineNodeLink>>& nodesPassed() { return tracer_->nodesPassed; }
    // After every placement and every motion step.
    engine::Event<>& motionApplied() { return tracer_->motionApplied; }

    engine::Ptr<SplineComponent> spline;
    SplineDirection direction = SplineDirection::Forward;
    float clipFrom = 0.0f;
    float clipTo = 1.0f;
    // x sideways along the spline's right, y along its up.
    glm::vec2 motionOffset{0.0f};
    SplineFacing facing = SplineFacing::AlongSpline;

  protected:
    explicit SplineTracerComponent(std::unique_ptr<SplineTracer> tracer);
    // Hands the fields to the core tracer once, whatever the order objects wake in.
    void Apply();
    virtual void OnApply() {}
    SplineTracer& tracer() { return *tracer_; }

  private:
    void MoveObject();

    std::unique_ptr<SplineTracer> tracer_;
    bool applied_ = false;
};

}  // namespace trackside::spline
