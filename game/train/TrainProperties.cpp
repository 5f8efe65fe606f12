#include "game/train/TrainProperties.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(TrainProperties, engine::Asset) {
    t.Field("nameOfTrain", &TrainProperties::nameOfTrain);
    t.Field("accelerationProp", &TrainProperties::accelerationProp);
    t.Field("topSpeedProp", &TrainProperties::topSpeedProp);
    t.Field("brakesProp", &TrainProperties::brakesProp);
    t.Field("maxSpeed", &TrainProperties::maxSpeed);
    t.Field("maxReverseSpeed", &TrainProperties::maxReverseSpeed);
    t.Field("speedMultiplier", &TrainProperties::speedMultiplier);
    t.Field("brakeMultiplier", &TrainProperties::brakeMultiplier);
}

}  // namespace trackside
