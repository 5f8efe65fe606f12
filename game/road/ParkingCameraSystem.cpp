/*
 * Mounts an overhead camera and a trigger zone on the player's vehicle and switches the view on
 * and off. InititateCameraSystem schedules DelayedDetect, which parents both to the car and, in
 * parking mode, ties the zone's enter and exit events to ShowCamera and HideCamera. Showing and
 * hiding both end in SetView, so the camera and its frame change together. While dontHideAuto is
 * set, HideCamera does nothing.
 */
#include "game/road/ParkingCameraSystem.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/core/OnTriggerEvent.h"
#include "game/core/OptimizationsANR.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

TRACKSIDE_TYPE(ParkingCameraSystem, engine::Behaviour) {
    t.Field("detectCamera", &ParkingCameraSystem::detectCamera)
        .Doc("the overhead camera, shown while enabled")
        .Required();
    t.Field("positionOfCamera", &ParkingCameraSystem::positionOfCamera)
        .Doc("the camera's place on the car (car's frame), m");
    t.Field("positionOfCollider", &ParkingCameraSystem::positionOfCollider)
        .Doc("the zone's place on the car (car's frame), m");
    t.Field("detectionCollider", &ParkingCameraSystem::detectionCollider)
        .Doc("trigger zone carried by the car");
    t.Field("CanvasEntry", &ParkingCameraSystem::CanvasEntry)
        .Doc("the screen panel framing the view");
    t.Field("dontHideAuto", &ParkingCameraSystem::dontHideAuto)
        .Doc("the view stays up when the zone empties");
    t.Field("UseParkingMode", &ParkingCameraSystem::UseParkingMode)
        .Doc("the zone shows and hides the view by itself");
    t.Method("InititateCameraSystem", &ParkingCameraSystem::InititateCameraSystem);
    t.Method("DelayedDetect", &ParkingCameraSystem::DelayedDetect);
    t.Method("ShowCamera", &ParkingCameraSystem::ShowCamera);
    t.Method("HideCamera", &ParkingCameraSystem::HideCamera);
    t.Method("ShowCameraParking", &ParkingCameraSystem::ShowCameraParking);
    t.Method("HideCameraParking", &ParkingCameraSystem::HideCameraParking);
}

void ParkingCameraSystem::InititateCameraSystem() {
    // Set before the mounting, because DelayedDetect reads it when it decides whether to listen to
    // the zone.
    UseParkingMode = true;
    Invoke("DelayedDetect", kMountDelay);
}

void ParkingCameraSystem::DelayedDetect() {
    // Both the timer and ShowCameraParking can come here; a second pass would add the zone's
    // listeners twice.
    if (inititated) return;
    vehicle::CarController* car = world().Service<vehicle::PlayerVehicle>().Active();
    // Leaves inititated false, so a later call can still mount the view once there is a vehicle.
    if (!car) {
        engine::Log::Warning("ParkingCameraSystem on " + GetName() +
                             " found no player vehicle; the overhead view stays off the car");
        return;
    }
    inititated = true;
    engine::Transform& carTransform = car->transform();
    const float yaw = carTransform.eulerAngles().y;
    if (engine::Camera* camera = detectCamera.Get()) {
        engine::Transform& t = camera->transform();
        // Parented first, since the local position is measured in the car's frame. The angles take
        // only the car's yaw, with a pitch of 90 degrees to look down.
        t.SetParent(&carTransform, false);
        t.SetLocalPosition(positionOfCamera);
        t.SetEulerAngles(glm::vec3(90.0f, yaw, 0.0f));
    }
    OnTriggerEvent* zone = detectionCollider.Get();
    // Without a zone the camera is still mounted and ShowCameraParking works; only the automatic
    // showing is lost.
    if (!zone) return;
    engine::Transform& t = zone->transform();
    t.SetParent(&carTransform, false);
    t.SetLocalPosition(positionOfCollider);
    t.SetEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    if (!UseParkingMode) return;
    zone->onEnterTrigger.AddListener([this] { ShowCamera(); });
    zone->onExitTrigger.AddListener([this] { HideCamera(); });
}

void ParkingCameraSystem::SetView(bool shown) {
    if (engine::Camera* camera = detectCamera.Get()) camera->SetEnabled(shown);
    if (engine::GameObject* frame = CanvasEntry.Get()) frame->SetActive(shown);
}

void ParkingCameraSystem::ShowCamera() {
    if (!OptimizationsANR::IsLowEnd()) SetView(true);
}

void ParkingCameraSystem::HideCamera() {
    if (!OptimizationsANR::IsLowEnd() && !dontHideAuto) SetView(false);
}

void ParkingCameraSystem::ShowCameraParking() {
    if (OptimizationsANR::IsLowEnd()) return;
    // Mounts at once if the delayed call has not run yet, so the view is on the car before it is
    // shown.
    DelayedDetect();
    dontHideAuto = true;
    ShowCamera();
}

void ParkingCameraSystem::HideCameraParking() {
    if (OptimizationsANR::IsLowEnd()) return;
    // Must be cleared before HideCamera, which would otherwise leave the view up. The view closes
    // even if something is still in the zone.
    dontHideAuto = false;
    HideCamera();
}

}  // namespace trackside
