#pragma once
// Holds its scene object at one place on a spline: `position` is a percent of the clip range
// or a distance from its start, by `mode`. The place is kept as given when the track changes.
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "spline/SplinePositioner.h"

namespace trackside::spline {

class SplineComponent;

class SplinePositionerComponent final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SplinePositionerComponent)
  public:
    SplinePositionerComponent();
    void Awake() override { Apply(); }

    void SetSpline(SplineComponent* newSpline);
    void SetPosition(double value);
    double Position() const { return position; }
    const SplineSample& Sample() const { return positioner_.Sample(); }

    engine::Ptr<SplineComponent> spline;
    float position = 0.0f;
    SplinePositionMode mode = SplinePositionMode::Percent;
    float clipFrom = 0.0f;
    float clipTo = 1.0f;
    glm::vec2 motionOffset{0.0f};
    SplineFacing facing = SplineFacing::AlongSpline;

  private:
    void Apply();
    void MoveObject();

    SplinePositioner positioner_;
    bool applied_ = false;
};

}  // namespace trackside::spline
