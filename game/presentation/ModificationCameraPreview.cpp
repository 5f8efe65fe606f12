/*
 * Sets up the arrival shot in a single call: the dolly is placed beside the vehicle and attached
 * to it, the camera is aimed, and its priority is raised last.
 */
#include "game/presentation/ModificationCameraPreview.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

TRACKSIDE_TYPE(ModificationCameraPreview, engine::Behaviour) {
    t.Field("dollyPosition", &ModificationCameraPreview::dollyPosition)
        .Doc("the dolly set beside the arriving vehicle and parented to it")
        .Required();
    t.Field("virtualCamera", &ModificationCameraPreview::virtualCamera)
        .Doc("the arrival camera: aimed at the vehicle, raised to priority 100")
        .Required();
    t.Field("offset", &ModificationCameraPreview::offset)
        .Doc("dolly position from the vehicle, world axes, m");
    t.Method("InitiateCamera", &ModificationCameraPreview::InitiateCamera);
}

void ModificationCameraPreview::InitiateCamera(engine::Transform* positionObj) {
    engine::Transform* dolly = dollyPosition.Get();
    vcam::VirtualCamera* cam = virtualCamera.Get();
    // Checked before anything changes, so a missing piece leaves the scene as it was.
    if (!positionObj || !dolly || !cam) {
        engine::Log::Info(
            "ModificationCameraPreview: needs a vehicle, a dolly and a virtual camera");
        return;
    }
    gameObject().SetActive(true);
    // The offset does not turn with the vehicle: (5, 2, 0) is 5 m along world X whatever the
    // heading.
    dolly->SetPosition(positionObj->position() + offset);
    // Side on to the vehicle.
    dolly->SetEulerAngles(positionObj->eulerAngles() + glm::vec3(0.0f, 90.0f, 0.0f));
    cam->lookAt = positionObj;
    // Parented only after the dolly has its world pose, so that it then rides along from there.
    dolly->SetParent(positionObj, true);
    cam->SetPriority(100);
}

}  // namespace trackside
