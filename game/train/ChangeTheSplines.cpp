#include "game/train/ChangeTheSplines.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "spline/PathMeshComponent.h"
#include "spline/SplineComponent.h"

namespace trackside {

TRACKSIDE_TYPE(ChangeTheSplines, engine::Behaviour) {
    t.Field("ChangeUVs", &ChangeTheSplines::ChangeUVs);
    t.Field("ChangeSideObjects", &ChangeTheSplines::ChangeSideObjects);
    t.Field("endPointDestinationEval", &ChangeTheSplines::endPointDestinationEval);
    t.Field("spline", &ChangeTheSplines::spline);
    t.Field("splinePath", &ChangeTheSplines::splinePath);
    t.Field("leftObjectController", &ChangeTheSplines::leftObjectController);
    t.Field("rightObjectController", &ChangeTheSplines::rightObjectController);
    t.Field("factorUV", &ChangeTheSplines::factorUV);
    t.Field("factorObj", &ChangeTheSplines::factorObj);
    t.Field("startingMissionPoint", &ChangeTheSplines::startingMissionPoint);
    t.Field("endingMissionPoint", &ChangeTheSplines::endingMissionPoint);
    t.Field("finalObject", &ChangeTheSplines::finalObject);
}

}  // namespace trackside
