#pragma once
// The garage's vehicles, in the order of the game scene's train variants, and the orbit camera
// that shows the one being browsed.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeInfo.h"

namespace trackside {

namespace vcam {
class FreeLookCamera;
}

struct VehicleProps {
    TRACKSIDE_RECORD(VehicleProps)
  public:
    std::string NameOfVeh;
    // Base price in cash.
    int PriceOfVeh = 0;
    engine::Ptr<engine::GameObject> VehicleObject;
};

class VehicleDatabase final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(VehicleDatabase)
  public:
    void Awake() override;

    // Both wrap around the ends of the list.
    void NextVehicle();
    void PreviousVehicle();
    // The orbit camera looks at and follows that vehicle; an index outside the list is ignored
    // with a log line.
    void GoToVehicle(int number);
    // Vehicle `counter`, or null when the list is empty.
    const VehicleProps* Current() const;

    std::vector<VehicleProps> allVehicles;
    engine::Ptr<vcam::FreeLookCamera> virtCam;
    int counter = 0;
};

}  // namespace trackside
