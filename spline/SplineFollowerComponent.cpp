#include "spline/SplineFollowerComponent.h"

#include "engine/World.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"

namespace trackside::spline {

TRACKSIDE_TYPE(SplineFollowerComponent, SplineTracerComponent) {
    t.Field("followSpeed", &SplineFollowerComponent::followSpeed)
        .Doc("speed along the spline, m/s (direction decides which way)")
        .Range(0, 500);
    t.Field("followMode", &SplineFollowerComponent::followMode)
        .Doc("at an end of the clip range: Stop, Loop or PingPong");
    t.Field("startPercent", &SplineFollowerComponent::startPercent)
        .Doc("where it starts, as a share of the clip range")
        .Range(0, 1);
}

// The base owns the core follower; this keeps it under its own type.
SplineFollowerComponent::SplineFollowerComponent()
    : SplineTracerComponent(std::make_unique<SplineFollower>()),
      follower_(static_cast<SplineFollower*>(&tracer())) {}

void SplineFollowerComponent::OnApply() {
    follower_->SetFollowMode(followMode);
    SetSpeed(followSpeed);
    tracer().SetPercent(startPercent);
}

void SplineFollowerComponent::SetSpeed(float speed) {
    follower_->SetSpeed(speed);
    followSpeed = follower_->Speed();
}

void SplineFollowerComponent::Update() {
    Apply();
    // Fields written from outside (a scenario, a callback list) take effect here.
    SetSpeed(followSpeed);
    follower_->SetDirection(direction);
    follower_->SetFollowMode(followMode);
    // Touching the spline brings a moved track up to date before the step.
    if (spline) spline->GetSpline();
    follower_->Move(world().time().deltaTime);
    direction = follower_->Direction();
}

}  // namespace trackside::spline
