/*
 * Registers the figures of a train model as an asset, with a range for each number. It holds data
 * and no behaviour, and the numbers start at 0, so a new asset has to be filled in before it
 * describes a usable train.
 */
#include "game/train/TrainProperties.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(TrainProperties, engine::Asset) {
    t.Field("nameOfTrain", &TrainProperties::nameOfTrain)
        .Doc("display name; not read by the driving model");
    t.Field("accelerationProp", &TrainProperties::accelerationProp)
        .Doc("garage rating for acceleration, 0..1; not read by the driving model")
        .Range(0, 1);
    t.Field("topSpeedProp", &TrainProperties::topSpeedProp)
        .Doc("garage rating for top speed, 0..1; not read by the driving model")
        .Range(0, 1);
    t.Field("brakesProp", &TrainProperties::brakesProp)
        .Doc("garage rating for brakes, 0..1; not read by the driving model")
        .Range(0, 1);
    // In m/s, while the HUD's read-out is in km/h: 25 m/s is 90 km/h.
    t.Field("maxSpeed", &TrainProperties::maxSpeed)
        .Doc("top speed forward at full throttle, m/s")
        .Range(0, 200);
    t.Field("maxReverseSpeed", &TrainProperties::maxReverseSpeed)
        .Doc("top speed in reverse at full throttle, m/s")
        .Range(0, 200);
    t.Field("speedMultiplier", &TrainProperties::speedMultiplier)
        .Doc("speed gained per second at full throttle, m/s per second")
        .Range(0, 100);
    // Entered as a positive figure although it is a loss; the range starts at 0.
    t.Field("brakeMultiplier", &TrainProperties::brakeMultiplier)
        .Doc("speed lost per second at full brake, m/s per second; scales coasting too")
        .Range(0, 100);
}

}  // namespace trackside
