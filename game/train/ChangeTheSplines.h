#pragma once
// Level-building settings kept on a track object for the authoring tools; nothing at run time
// reads them.
#include "engine/Component.h"

namespace trackside {

namespace spline {
class PathMeshComponent;
class SplineComponent;
}  // namespace spline

class ChangeTheSplines final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(ChangeTheSplines)
  public:
    bool ChangeUVs = false;
    bool ChangeSideObjects = false;
    float endPointDestinationEval = 0.03f;
    engine::Ptr<spline::SplineComponent> spline;
    engine::Ptr<spline::PathMeshComponent> splinePath;
    // The objects that line the track on either side.
    engine::Ptr<engine::GameObject> leftObjectController;
    engine::Ptr<engine::GameObject> rightObjectController;
    float factorUV = 0.0f;
    float factorObj = 0.0f;
    engine::Ptr<engine::Transform> startingMissionPoint;
    engine::Ptr<engine::Transform> endingMissionPoint;
    engine::Ptr<engine::GameObject> finalObject;
};

}  // namespace trackside
