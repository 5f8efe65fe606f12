#pragma once
// The car's soft ground shadow, shown only while a right-hand wheel touches the ground.
#include "engine/Component.h"

namespace trackside {

namespace engine {
class MeshRenderer;
}
namespace vehicle {
class CarController;
}

class AOShadowCar final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(AOShadowCar)
  public:
    void Update() override;

    engine::Ptr<vehicle::CarController> car;
    engine::Ptr<engine::MeshRenderer> shadowRend;
};

}  // namespace trackside
