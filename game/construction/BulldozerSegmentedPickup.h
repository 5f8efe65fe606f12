#pragma once
// A heap's zone that talks to one bulldozer directly: in the dig zone an empty bucket takes a
// scoop and the heap sinks, in the dump zone a full bucket empties and the pile grows by a
// further share on each scoop.
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"

namespace trackside {

class BullDozerController;

class BulldozerSegmentedPickup final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(BulldozerSegmentedPickup)
  public:
    enum class Type { Pickup = 0, Drop = 1 };

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    Type currentZone = Type::Pickup;
    engine::Ptr<BullDozerController> bullDozer;
    std::string tagOfClaw;
    engine::Ptr<engine::GameObject> toScale;
    int scaleReductionSteps = 1;
    engine::CallbackList OnComplete;

  private:
    int counterSc = 0;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::BulldozerSegmentedPickup::Type, "Pickup", "Drop")
