#pragma once
// One zone of a heap that a digging machine moves scoop by scoop: scoops are taken in a dig
// zone and dumped in a dump zone, each scoop rescaling the zone's model over a second. Which
// zone the next scoop belongs to is the controller's segmentedPicked, so a zone does nothing
// until a controller is handed to it.
#include <string>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"

namespace trackside {

class Quil_Controller;

class SegmentedPickup final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SegmentedPickup)
  public:
    enum class Type { Pickup = 0, Drop = 1 };

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void SetupController(Quil_Controller* machine);

    Type currentZone = Type::Pickup;
    std::string tagOfClaw;
    engine::Ptr<engine::GameObject> toScale;
    int scaleReductionSteps = 1;
    engine::CallbackList OnComplete;
    engine::CallbackList onPickup;
    engine::CallbackList onDrop;

  private:
    engine::Ptr<Quil_Controller> controller;
    int counterSc = 0;
    bool isInitiated = false;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::SegmentedPickup::Type, "Pickup", "Drop")
