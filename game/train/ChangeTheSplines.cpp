/*
 * Registers a track's level-building settings with the reflection system, each under a name and
 * with a description, and defines no methods that act on them.
 */
#include "game/train/ChangeTheSplines.h"

#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "spline/PathMeshComponent.h"
#include "spline/SplineComponent.h"

namespace trackside {

// No field is marked Required, so registration lets any of the pointers stay empty.
TRACKSIDE_TYPE(ChangeTheSplines, engine::Behaviour) {
    t.Field("ChangeUVs", &ChangeTheSplines::ChangeUVs)
        .Doc("authoring: rescale the track texture; not read at run time");
    t.Field("ChangeSideObjects", &ChangeTheSplines::ChangeSideObjects)
        .Doc("authoring: respace the side objects; not read at run time");
    t.Field("endPointDestinationEval", &ChangeTheSplines::endPointDestinationEval)
        .Doc("authoring: end point evaluation setting; not read at run time");
    t.Field("spline", &ChangeTheSplines::spline)
        .Doc("authoring: the track spline these settings apply to");
    t.Field("splinePath", &ChangeTheSplines::splinePath).Doc("authoring: the track's path mesh");
    // Both sides are held as whole objects, while the mission points further down are transforms,
    // which give a place and a rotation.
    t.Field("leftObjectController", &ChangeTheSplines::leftObjectController)
        .Doc("authoring: the objects lining the track on the left");
    t.Field("rightObjectController", &ChangeTheSplines::rightObjectController)
        .Doc("authoring: the objects lining the track on the right");
    // Both factors start at 0 and, like endPointDestinationEval with its 0.03, carry no Range, so
    // registration sets no bounds on them.
    t.Field("factorUV", &ChangeTheSplines::factorUV)
        .Doc("authoring: texture scale factor; not read at run time");
    t.Field("factorObj", &ChangeTheSplines::factorObj)
        .Doc("authoring: side object spacing factor; not read at run time");
    t.Field("startingMissionPoint", &ChangeTheSplines::startingMissionPoint)
        .Doc("authoring: where the track's mission starts");
    t.Field("endingMissionPoint", &ChangeTheSplines::endingMissionPoint)
        .Doc("authoring: where the track's mission ends");
    t.Field("finalObject", &ChangeTheSplines::finalObject)
        .Doc("authoring: the object at the end of the track");
}

}  // namespace trackside
