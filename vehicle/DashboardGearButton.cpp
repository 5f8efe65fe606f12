/*
 * Looks up the world's registered car anew on each Apply and translates the stored code into a
 * gear for it, so the button holds no car pointer and follows a change of vehicle.
 */
#include "vehicle/DashboardGearButton.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::vehicle {

TRACKSIDE_TYPE(DashboardGearButton, engine::Behaviour) {
    t.Field("gear", &DashboardGearButton::gear)
        .Doc("gear code Apply puts in: 0 forward, 1 neutral, 2 reverse")
        .Range(0, 2);
    t.Method("Apply", &DashboardGearButton::Apply);
}

void DashboardGearButton::Apply() {
    CarController* car = world().Service<PlayerVehicle>().Active();
    if (!car) {
        noCar_.Warning([this] {
            return "DashboardGearButton on " + GetName() +
                   " has no player car to put the gear into";
        });
        return;
    }
    // The codes are not gear numbers: code 1 means neutral, but 1 passed straight to SetGear would
    // be first gear, and code 2 has to become gear -1.
    switch (gear) {
        case kForward:
            car->SetGear(CarController::kFirstGear);
            break;
        case kNeutral:
            car->SetGear(CarController::kNeutralGear);
            break;
        case kReverse:
            car->SetGear(CarController::kReverseGear);
            break;
        // The gear field is a public int that code can set outside the reflected range, so a value
        // such as 3 ends here.
        default:
            engine::Log::Warning("DashboardGearButton on " + GetName() + " has unknown gear code " +
                                 std::to_string(gear) + " (0 forward, 1 neutral, 2 reverse)");
    }
}

}  // namespace trackside::vehicle
