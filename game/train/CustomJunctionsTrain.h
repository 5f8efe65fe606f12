#pragma once
// The junction settings on a spline node where the track branches: which spline is the left,
// the right and the straight branch, and which branch is taken when the chosen one is not set.
#include "engine/Component.h"
#include "engine/Log.h"
#include "game/train/moveTracks.h"

namespace trackside {

namespace spline {
class SplineComponent;
class SplineNodeComponent;
}  // namespace spline

class CustomJunctionsTrain final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CustomJunctionsTrain)
  public:
    // The named branch when it is set, else the default turn's.
    spline::SplineComponent* GetLeftSpline() const;
    spline::SplineComponent* GetRightSpline() const;
    spline::SplineComponent* GetStraightSpline() const;
    // Throws std::out_of_range for a defaultTurn that is none of the three.
    spline::SplineComponent* GetDefaultTurn() const;
    // The spline that ends at the node (the last connection at a point other than 0; the
    // branches start there); the first connection's when every one is at point 0.
    spline::SplineComponent* GetEnteringSpline() const;

    engine::Ptr<spline::SplineNodeComponent> node;
    engine::Ptr<spline::SplineComponent> Straight;
    engine::Ptr<spline::SplineComponent> Left;
    engine::Ptr<spline::SplineComponent> Right;
    moveTracks defaultTurn = moveTracks::Straight;

  private:
    mutable engine::LogOnce missingNode_;
};

}  // namespace trackside
