/*
 * Registers the record of one train of a level: the template and the spline must be set, and the
 * release time is limited to 0 to 3600 game seconds, an hour at most.
 */
#include "game/stationmanager/StationManagerSplineTrain.h"

#include "engine/Reflect.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"

namespace trackside {

TRACKSIDE_TYPE(StationManagerSplineTrain, void) {
    using S = StationManagerSplineTrain;
    t.Field("trainTemplate", &S::trainTemplate)
        .Doc("the train to create; its engine carries a StationManagerTrainController")
        .Required();
    t.Field("toFollow", &S::toFollow).Doc("the spline the train runs on").Required();
    t.Field("timeToSpawnAfter", &S::timeToSpawnAfter)
        .Doc("game seconds after the level opens at which the train is released")
        .Range(0, 3600);
}

}  // namespace trackside
