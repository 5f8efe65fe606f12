/*
 * Feeds the authored fields to a positioner and copies the resulting pose to the scene object.
 * Apply hands the fields over once, on Awake or on the first setter call. From then on the object
 * follows motionApplied, apart from SetSpline, which moves it directly.
 */
#include "spline/SplinePositionerComponent.h"

#include "engine/Transform.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"

namespace trackside::spline {

TRACKSIDE_TYPE(SplinePositionerComponent, engine::Behaviour) {
    t.Field("spline", &SplinePositionerComponent::spline)
        .Doc("the spline the object is held on; empty: not placed");
    t.Field("position", &SplinePositionerComponent::position)
        .Doc("the place: share of the clip range (Percent) or m from its start")
        .Range(0, 100000);
    t.Field("mode", &SplinePositionerComponent::mode)
        .Doc("how position is read: Percent or Distance");
    t.Field("clipFrom", &SplinePositionerComponent::clipFrom)
        .Doc("start of the part of the spline used, as a share of its length")
        .Range(0, 1);
    t.Field("clipTo", &SplinePositionerComponent::clipTo)
        .Doc("end of the part of the spline used, as a share of its length")
        .Range(0, 1);
    t.Field("motionOffset", &SplinePositionerComponent::motionOffset)
        .Doc("shift from the spline, m: x along its right, y along its up");
    t.Field("facing", &SplinePositionerComponent::facing)
        .Doc("AlongSpline (the spline's forward) or AlongTravel");
}

SplinePositionerComponent::SplinePositionerComponent() {
    // The listener captures this, which holds because the positioner is a member and goes away
    // together with the component.
    positioner_.motionApplied.AddListener([this] { MoveObject(); });
}

void SplinePositionerComponent::Apply() {
    if (applied_) return;
    applied_ = true;
    // The order matters: SetMode raises motionApplied, but with no spline assigned yet MoveObject
    // ignores it. SetPosition comes last, when offset, facing, range and spline are in place, so
    // the object moves once, straight to its final pose.
    positioner_.SetMotionOffset(motionOffset);
    positioner_.SetFacing(facing);
    positioner_.SetClipRange(clipFrom, clipTo);
    positioner_.SetMode(mode);
    positioner_.SetSpline(spline ? &spline->GetSpline() : nullptr);
    positioner_.SetPosition(position);
}

void SplinePositionerComponent::SetSpline(SplineComponent* newSpline) {
    // Hands over the authored range, mode and position first, so the new spline is sampled with
    // them. It also marks the fields as applied, so a later Awake does not repeat the work.
    Apply();
    spline = newSpline;
    positioner_.SetSpline(newSpline ? &newSpline->GetSpline() : nullptr);
    // Assigning a spline to the positioner does not raise motionApplied, so the object has to be
    // moved here.
    MoveObject();
}

void SplinePositionerComponent::SetPosition(double value) {
    Apply();
    // The field holds the value rounded to float, while the positioner gets the full double;
    // Position() therefore returns the rounded one.
    position = static_cast<float>(value);
    positioner_.SetPosition(value);
}

void SplinePositionerComponent::MoveObject() {
    // Without a spline the sample is a default one; using it would throw the object to that pose
    // instead of leaving it where it stands.
    if (!positioner_.CurrentSpline()) return;
    transform().SetPositionAndRotation(positioner_.WorldPosition(), positioner_.WorldRotation());
}

}  // namespace trackside::spline
