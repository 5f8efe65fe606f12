/*
 * Makes a virtual camera trail the player's car by using one target for both following and aiming.
 * While enabled it is registered with the world's PlayerVehicle service. Its offset comes from the
 * distance and height fields on every update, so changes to them show on the next one.
 */
#include "vehicle/CarCamera.h"

#include "engine/Reflect.h"
#include "engine/World.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::vehicle {

TRACKSIDE_TYPE(CarCamera, vcam::VirtualCamera) {
    t.Field("thirdPersonDistance", &CarCamera::thirdPersonDistance)
        .Doc("distance behind the car, m")
        .Range(0, 100);
    t.Field("thirdPersonHeight", &CarCamera::thirdPersonHeight)
        .Doc("height above the car, m")
        .Range(-50, 100);
    t.Method("RemoveTarget", &CarCamera::RemoveTarget);
}

void CarCamera::OnEnable() {
    vcam::VirtualCamera::OnEnable();
    world().Service<PlayerVehicle>().SetCamera(*this);
}

void CarCamera::OnDisable() {
    // Undoes OnEnable in reverse order, leaving the service before the list of virtual cameras.
    world().Service<PlayerVehicle>().RemoveCamera(*this);
    vcam::VirtualCamera::OnDisable();
}

void CarCamera::SetTarget(engine::Transform* target) {
    // Has to run before follow is cleared, as it tests the old target. State() includes the noise,
    // so the held view is what was last shown.
    if (!target && follow) {
        // Stay where the view is now instead of jumping to the camera's own object.
        transform().SetPositionAndRotation(State().position, State().rotation);
    }
    follow = target;
    lookAt = target;
}

void CarCamera::ApplyConfig(const CameraConfig& config) {
    thirdPersonDistance = config.thirdPersonDistance;
    thirdPersonHeight = config.thirdPersonHeight;
}

glm::vec3 CarCamera::BodyOffset() const {
    return {0.0f, thirdPersonHeight, -thirdPersonDistance};
}

}  // namespace trackside::vehicle
