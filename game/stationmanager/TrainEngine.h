#pragma once
// The engine of a self-running train: it runs at the speed its template gives the follower,
// keeps its wagons behind it after every motion step, and at a junction with a JunctionSwitch
// goes over to the connection the switch's bridges name, at the same distance past the node.
// Unlike the player's engine it never turns round on a spline whose tangent points back.
#include <span>

#include "engine/Component.h"
#include "engine/Log.h"
#include "spline/Spline.h"

namespace trackside {

namespace spline {
class SplineTracerComponent;
struct SplineNodeConnection;
}  // namespace spline

class Wagon;

class TrainEngine final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainEngine)
  public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnNodesPassed(std::span<const spline::SplineNodeLink> passed);
    void OnMotionApplied();
    void SwitchSpline(const spline::SplineNodeConnection& from,
                      const spline::SplineNodeConnection& to);

    engine::Ptr<spline::SplineTracerComponent> _tracer;
    double _lastPercent = 0.0;
    engine::Ptr<Wagon> _wagon;

    int nodeListener_ = 0, motionListener_ = 0, beginningListener_ = 0, endListener_ = 0;
};

}  // namespace trackside
