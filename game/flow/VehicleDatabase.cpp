/*
 * Steps through the garage's vehicles and turns the orbit camera to the chosen one. NextVehicle
 * and PreviousVehicle only work out an index; GoToVehicle checks it, stores it in counter and
 * retargets the camera. Current reads the same counter.
 */
#include "game/flow/VehicleDatabase.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "vcam/FreeLookCamera.h"

namespace trackside {

TRACKSIDE_TYPE(VehicleProps, void) {
    t.Field("NameOfVeh", &VehicleProps::NameOfVeh).Doc("display name in the garage");
    t.Field("PriceOfVeh", &VehicleProps::PriceOfVeh)
        .Doc("base price in cash, before the price multiple")
        .Range(0, 10000000);
    t.Field("VehicleObject", &VehicleProps::VehicleObject)
        .Doc("scene object showing the vehicle in the garage; the orbit camera turns to it");
}

TRACKSIDE_TYPE(VehicleDatabase, engine::Behaviour) {
    t.Field("allVehicles", &VehicleDatabase::allVehicles)
        .Doc("garage vehicles, in the order of the game scene's train bodies");
    t.Field("virtCam", &VehicleDatabase::virtCam)
        .Doc("the garage's orbit camera, turned to the browsed vehicle")
        .Required();
    t.Field("counter", &VehicleDatabase::counter)
        .Doc("index of the vehicle being browsed")
        .Range(0, 999);
    t.Method("NextVehicle", &VehicleDatabase::NextVehicle);
    t.Method("PreviousVehicle", &VehicleDatabase::PreviousVehicle);
    t.Method("GoToVehicle", &VehicleDatabase::GoToVehicle);
}

void VehicleDatabase::Awake() {
    if (allVehicles.empty())
        engine::Log::Warning("VehicleDatabase on " + GetName() +
                             " has no vehicles; the garage shows none");
    else if (!virtCam)
        engine::Log::Warning("VehicleDatabase on " + GetName() +
                             " has no virtCam; the garage view stays put");
}

void VehicleDatabase::NextVehicle() {
    // Without this check an empty list would ask for vehicle 0 and log a line on each call.
    if (allVehicles.empty()) return;
    // With 3 vehicles, counter 2 gives 3 >= 3 and wraps to 0.
    GoToVehicle(counter + 1 >= static_cast<int>(allVehicles.size()) ? 0 : counter + 1);
}

void VehicleDatabase::PreviousVehicle() {
    if (allVehicles.empty()) return;
    // With 3 vehicles, counter 0 wraps to 2.
    GoToVehicle(counter <= 0 ? static_cast<int>(allVehicles.size()) - 1 : counter - 1);
}

void VehicleDatabase::GoToVehicle(int number) {
    if (number < 0 || number >= static_cast<int>(allVehicles.size())) {
        engine::Log::Info("VehicleDatabase: no vehicle " + std::to_string(number));
        return;
    }
    // Stored before the camera checks, so browsing still advances when the vehicle has no scene
    // object or there is no camera.
    counter = number;
    engine::GameObject* shown = allVehicles[static_cast<size_t>(number)].VehicleObject.Get();
    vcam::FreeLookCamera* camera = virtCam.Get();
    if (!shown || !camera) return;
    camera->follow = &shown->transform();
    camera->lookAt = &shown->transform();
}

const VehicleProps* VehicleDatabase::Current() const {
    // counter is also a registered field, so it can lie past the list without GoToVehicle having
    // run. The returned pointer refers into allVehicles and holds only until that list is changed.
    if (counter < 0 || counter >= static_cast<int>(allVehicles.size())) return nullptr;
    return &allVehicles[static_cast<size_t>(counter)];
}

}  // namespace trackside
