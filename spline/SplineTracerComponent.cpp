/*
 * Keeps a scene object on a spline by pairing editable fields with a core tracer that works out
 * the place. Apply hands the fields to the tracer once, from Awake or from the first setter
 * called, whichever comes first. After that the setters write to the tracer and, where the value
 * has a field, to the field as well. The object is moved either through the tracer's motionApplied
 * event or by a direct call to MoveObject.
 */
#include "spline/SplineTracerComponent.h"

#include "engine/Transform.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"

namespace trackside::spline {

TRACKSIDE_TYPE(SplineTracerComponent, engine::Behaviour) {
    t.Field("spline", &SplineTracerComponent::spline)
        .Doc("the spline it sits on; empty until code assigns one");
    t.Field("direction", &SplineTracerComponent::direction)
        .Doc("Forward (toward percent 1) or Backward");
    t.Field("clipFrom", &SplineTracerComponent::clipFrom)
        .Doc("start of the part of the spline used, as a share of its length")
        .Range(0, 1);
    t.Field("clipTo", &SplineTracerComponent::clipTo)
        .Doc("end of the part of the spline used, as a share of its length")
        .Range(0, 1);
    t.Field("motionOffset", &SplineTracerComponent::motionOffset)
        .Doc("shift from the spline, m: x along its right, y along its up");
    t.Field("facing", &SplineTracerComponent::facing)
        .Doc("AlongSpline (the spline's forward) or AlongTravel (the way it goes)");
}

SplineTracerComponent::SplineTracerComponent()
    : SplineTracerComponent(std::make_unique<SplineTracer>()) {}

SplineTracerComponent::SplineTracerComponent(std::unique_ptr<SplineTracer> tracer)
    : tracer_(std::move(tracer)) {
    // Added first, so the object is in place before any game listener reads it.
    tracer_->motionApplied.AddListener([this] { MoveObject(); });
}

SplineTracerComponent::~SplineTracerComponent() = default;

void SplineTracerComponent::Apply() {
    if (applied_) return;
    // Set before the work below, so a setter called from OnApply finds this done and does not
    // start it again.
    applied_ = true;
    tracer_->SetDirection(direction);
    tracer_->SetMotionOffset(motionOffset);
    tracer_->SetFacing(facing);
    tracer_->SetClipRange(clipFrom, clipTo);
    tracer_->SetSpline(spline ? &spline->GetSpline() : nullptr);
    OnApply();
    MoveObject();
}

void SplineTracerComponent::SetSpline(SplineComponent* newSpline) {
    // A caller may get here before Awake. The authored clip range, offset and facing have to be in
    // the tracer before the object is placed on the new spline.
    Apply();
    spline = newSpline;
    tracer_->SetSpline(newSpline ? &newSpline->GetSpline() : nullptr);
    MoveObject();
}

void SplineTracerComponent::SetPercent(double percent, bool checkTriggers) {
    Apply();
    tracer_->SetPercent(percent, checkTriggers);
}

void SplineTracerComponent::SetDistance(double distance, bool checkTriggers) {
    Apply();
    tracer_->SetDistance(distance, checkTriggers);
}

void SplineTracerComponent::SetClipRange(double from, double to) {
    Apply();
    tracer_->SetClipRange(from, to);
    // Read back from the tracer, so the fields show the range it holds, narrowed to float, and not
    // the raw arguments.
    clipFrom = static_cast<float>(tracer_->ClipFrom());
    clipTo = static_cast<float>(tracer_->ClipTo());
    MoveObject();
}

void SplineTracerComponent::SetDirection(SplineDirection value) {
    Apply();
    direction = value;
    tracer_->SetDirection(value);
}

void SplineTracerComponent::SetMotionOffset(glm::vec2 offset) {
    Apply();
    motionOffset = offset;
    tracer_->SetMotionOffset(offset);
    MoveObject();
}

void SplineTracerComponent::MoveObject() {
    // Without a spline there is no place to take, so the object stays where it is. Apply comes
    // through here with none when the field is empty.
    if (!tracer_->CurrentSpline()) return;
    transform().SetPositionAndRotation(tracer_->WorldPosition(), tracer_->WorldRotation());
}

}  // namespace trackside::spline
