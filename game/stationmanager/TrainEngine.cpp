/*
 * Steers a self-running train through junctions and keeps its wagons in line. Start listens to the
 * tracer on the same object: each motion step stores the current percent and updates the wagons,
 * and each passed node is checked for a switch. If the switch names another connection,
 * SwitchSpline measures how far the engine has run past the node, moves the tracer to the other
 * spline, tells the wagons about the new segment and places the engine the same distance along it.
 */
#include "game/stationmanager/TrainEngine.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "game/stationmanager/JunctionSwitch.h"
#include "game/train/Wagon.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "spline/SplineNodeComponent.h"

namespace trackside {

TRACKSIDE_TYPE(TrainEngine, engine::Behaviour) {}

void TrainEngine::Awake() {
    _wagon = gameObject().GetComponent<Wagon>();
}

void TrainEngine::Start() {
    // The pointer is kept because OnDestroy removes the listeners from this same tracer.
    _tracer = gameObject().GetComponent<spline::SplineTracerComponent>();
    spline::SplineTracerComponent* tracer = _tracer.Get();
    if (!tracer) {
        engine::Log::Warning("TrainEngine on " + GetName() +
                             " has no spline tracer; the train does not follow junctions");
        return;
    }
    nodeListener_ =
        tracer->nodesPassed().AddListener([this](auto passed) { OnNodesPassed(passed); });
    motionListener_ = tracer->motionApplied().AddListener([this] { OnMotionApplied(); });
    // Only a follower reports reaching the ends of a spline; a plain tracer still gets the
    // junction handling above.
    if (auto* follower = dynamic_cast<spline::SplineFollowerComponent*>(tracer)) {
        engine::Log::Info("Subscribing to follower");
        beginningListener_ = follower->beginningReached().AddListener(
            [this](double percent) { _lastPercent = percent; });
        endListener_ =
            follower->endReached().AddListener([this](double percent) { _lastPercent = percent; });
    }
    // Gives _lastPercent a valid value before the first motion step.
    _lastPercent = tracer->Percent();
}

void TrainEngine::OnDestroy() {
    spline::SplineTracerComponent* tracer = _tracer.Get();
    if (!tracer) return;
    tracer->nodesPassed().RemoveListener(nodeListener_);
    tracer->motionApplied().RemoveListener(motionListener_);
    if (auto* follower = dynamic_cast<spline::SplineFollowerComponent*>(tracer)) {
        follower->beginningReached().RemoveListener(beginningListener_);
        follower->endReached().RemoveListener(endListener_);
    }
}

void TrainEngine::OnMotionApplied() {
    // Stored before the wagons are moved, so it matches the position they are placed from.
    _lastPercent = _tracer->Percent();
    if (Wagon* wagon = _wagon.Get()) wagon->UpdateOffset();
}

void TrainEngine::OnNodesPassed(std::span<const spline::SplineNodeLink> passed) {
    if (passed.empty()) return;
    // Only the first node of the step is considered, and one without a switch or bridges leaves
    // the train on its spline.
    spline::SplineNodeComponent* node = spline::SplineNodeComponent::Of(passed.front().node);
    JunctionSwitch* junction = node ? node->gameObject().GetComponent<JunctionSwitch>() : nullptr;
    if (!junction || junction->bridges.empty()) return;
    // The tracer has already moved past the node in this step: the switch measures from here.
    _lastPercent = _tracer->Percent();
    const auto connections = node->Connections();
    const spline::SplineComponent* current = _tracer->CurrentSpline();
    // Finds which of the node's connections lies on the spline the tracer is on; the switch needs
    // that index to look up the way across.
    int from = 0;
    for (size_t i = 0; i < connections.size(); ++i) {
        if (connections[i].spline.Get() == current) {
            from = static_cast<int>(i);
            break;
        }
    }
    // A negative result means that no bridge leads away from here, and the train stays on its
    // track.
    const int to = junction->Crossing(*node, from, _tracer->Direction());
    if (to >= 0) SwitchSpline(connections[from], connections[to]);
}

void TrainEngine::SwitchSpline(const spline::SplineNodeConnection& from,
                               const spline::SplineNodeConnection& to) {
    spline::SplineComponent* fromSpline = from.spline.Get();
    spline::SplineComponent* toSpline = to.spline.Get();
    if (!fromSpline || !toSpline) return;
    spline::SplineTracerComponent& tracer = *_tracer;
    const spline::Spline& oldTrack = fromSpline->GetSpline();
    // Measured while the tracer is still on the old spline, since its percent means nothing on the
    // new one. If the node lies at 100 and the engine has reached 103, pastNode is 3.
    const double pastNode = oldTrack.Length(oldTrack.PercentOfPoint(from.pointIndex),
                                            tracer.UnclipPercent(_lastPercent));
    tracer.SetSpline(toSpline);
    const spline::Spline& newTrack = toSpline->GetSpline();
    const spline::SplineDirection direction = tracer.Direction();
    // The new stretch is opened before the tracer is placed on it, so that the wagons placed
    // after that motion already measure on it.
    if (Wagon* wagon = _wagon.Get())
        wagon->EnterSplineSegment(from.pointIndex, toSpline, to.pointIndex, direction);
    // Travels the same distance from the node's point on the new spline in the tracer's direction:
    // the 3 units already run are kept, so the engine neither jumps nor loses ground.
    const double reached =
        newTrack.Travel(newTrack.PercentOfPoint(to.pointIndex), pastNode, direction).percent;
    // The percent found is one of the whole spline, so it is converted to the tracer's clipped
    // range, the reverse of UnclipPercent above.
    tracer.SetPercent(tracer.ClipPercent(reached));
    // The wagons follow at once, now that the engine stands on the new track.
    if (Wagon* wagon = _wagon.Get()) wagon->UpdateOffset();
}

}  // namespace trackside
