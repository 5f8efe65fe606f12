#include "spline/SplinePositionerComponent.h"

#include "engine/Transform.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"

namespace trackside::spline {

TRACKSIDE_TYPE(SplinePositionerComponent, engine::Behaviour) {
    t.Field("spline", &SplinePositionerComponent::spline);
    t.Field("position", &SplinePositionerComponent::position);
    t.Field("mode", &SplinePositionerComponent::mode);
    t.Field("clipFrom", &SplinePositionerComponent::clipFrom);
    t.Field("clipTo", &SplinePositionerComponent::clipTo);
    t.Field("motionOffset", &SplinePositionerComponent::motionOffset);
    t.Field("facing", &SplinePositionerComponent::facing);
}

SplinePositionerComponent::SplinePositionerComponent() {
    positioner_.motionApplied.AddListener([this] { MoveObject(); });
}

void SplinePositionerComponent::Apply() {
    if (applied_) return;
    applied_ = true;
    positioner_.SetMotionOffset(motionOffset);
    positioner_.SetFacing(facing);
    positioner_.SetClipRange(clipFrom, clipTo);
    positioner_.SetMode(mode);
    positioner_.SetSpline(spline ? &spline->GetSpline() : nullptr);
    positioner_.SetPosition(position);
}

void SplinePositionerComponent::SetSpline(SplineComponent* newSpline) {
    Apply();
    spline = newSpline;
    positioner_.SetSpline(newSpline ? &newSpline->GetSpline() : nullptr);
    MoveObject();
}

void SplinePositionerComponent::SetPosition(double value) {
    Apply();
    position = static_cast<float>(value);
    positioner_.SetPosition(value);
}

void SplinePositionerComponent::MoveObject() {
    if (!positioner_.CurrentSpline()) return;
    transform().SetPositionAndRotation(positioner_.WorldPosition(), positioner_.WorldRotation());
}

}  // namespace trackside::spline
