/*
 * Names the splines that leave and enter a branching node. The three branch getters return their
 * own spline when it is set and otherwise hand over to GetDefaultTurn, which picks one by
 * defaultTurn and tries nothing further. GetEnteringSpline reads the node's connections instead
 * and does not use the branch fields. Each getter can return null, so callers must check.
 */
#include "game/train/CustomJunctionsTrain.h"

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/train/moveTracks.h"
#include "spline/SplineComponent.h"
#include "spline/SplineNodeComponent.h"

namespace trackside {

TRACKSIDE_TYPE(CustomJunctionsTrain, engine::Behaviour) {
    t.Field("node", &CustomJunctionsTrain::node)
        .Doc("the branching spline node: the entering spline ends there, the branches start")
        .Required();
    t.Field("Straight", &CustomJunctionsTrain::Straight)
        .Doc("the straight branch; empty: the default turn is taken");
    t.Field("Left", &CustomJunctionsTrain::Left)
        .Doc("the left branch; empty: the default turn is taken");
    t.Field("Right", &CustomJunctionsTrain::Right)
        .Doc("the right branch; empty: the default turn is taken");
    t.Field("defaultTurn", &CustomJunctionsTrain::defaultTurn)
        .Doc("branch taken when the chosen one is not set");
}

spline::SplineComponent* CustomJunctionsTrain::GetLeftSpline() const {
    // With Left empty and defaultTurn Right, this gives Right, or null when Right is empty too. An
    // invalid defaultTurn does not throw here while Left is set.
    return Left ? Left.Get() : GetDefaultTurn();
}

spline::SplineComponent* CustomJunctionsTrain::GetRightSpline() const {
    return Right ? Right.Get() : GetDefaultTurn();
}

spline::SplineComponent* CustomJunctionsTrain::GetStraightSpline() const {
    return Straight ? Straight.Get() : GetDefaultTurn();
}

spline::SplineComponent* CustomJunctionsTrain::GetDefaultTurn() const {
    switch (defaultTurn) {
        case moveTracks::Left:
            return Left.Get();
        case moveTracks::Right:
            return Right.Get();
        case moveTracks::Straight:
            return Straight.Get();
    }
    // Reached when defaultTurn holds a number outside the three enumerators.
    throw std::out_of_range("CustomJunctionsTrain on " + GetName() + ": defaultTurn " +
                            std::to_string(static_cast<int>(defaultTurn)) +
                            " is not Left, Right or Straight");
}

spline::SplineComponent* CustomJunctionsTrain::GetEnteringSpline() const {
    if (!node) {
        missingNode_.Warning(
            [this] { return "CustomJunctionsTrain on " + GetName() + " has no node"; });
        return nullptr;
    }
    // Guards front() below, which must not be called on an empty container.
    if (node->Connections().empty()) return nullptr;
    spline::SplineComponent* entering = nullptr;
    // There is no break, so the last match wins: points 4, 0, 7 give the third connection's
    // spline. If that pointer is empty, the first connection's spline is returned instead.
    for (const spline::SplineNodeConnection& c : node->Connections())
        if (c.pointIndex != 0) entering = c.spline.Get();
    return entering ? entering : node->Connections().front().spline.Get();
}

}  // namespace trackside
