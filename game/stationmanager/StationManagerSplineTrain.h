#pragma once
// One train of a station manager level: what to create, the spline it runs on and when it is
// let into the yard.
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/TypeInfo.h"

namespace trackside {

namespace spline {
class SplineComponent;
}

struct StationManagerSplineTrain {
    TRACKSIDE_RECORD(StationManagerSplineTrain)
  public:
    // A train whose engine carries a StationManagerTrainController.
    engine::Ptr<engine::Template> trainTemplate;
    engine::Ptr<spline::SplineComponent> toFollow;
    // Seconds of game time after the level opens.
    float timeToSpawnAfter = 0.0f;
};

}  // namespace trackside
