#pragma once
// The driving figures of one train model.
#include <string>

#include "engine/Asset.h"

namespace trackside {

class TrainProperties final : public engine::Asset {
    TRACKSIDE_REFLECTED(TrainProperties)
  public:
    std::string nameOfTrain;
    // Ratings for the garage; the driving model does not read them.
    float accelerationProp = 0.0f;
    float topSpeedProp = 0.0f;
    float brakesProp = 0.0f;
    // World units per second at full throttle, forward and in reverse.
    float maxSpeed = 0.0f;
    float maxReverseSpeed = 0.0f;
    // Speed gained per second at full throttle.
    float speedMultiplier = 0.0f;
    // Speed lost per second at full brake; also scales the coasting decay.
    float brakeMultiplier = 0.0f;
};

}  // namespace trackside
