/*
 * Picks the camera by writing priorities and leaves the actual switch to the camera system.
 * ChangeCameraIndex is the one place that shares out 10 and 0 within the cycle; start-up, stepping
 * and the return to the follow camera go through it. The road vehicle's camera stands outside the
 * cycle and outranks it with 100, so handing back to the train shows the camera that was active
 * before.
 */
#include "game/train/TrainCameraSystem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"

namespace trackside {

TRACKSIDE_TYPE(TrainCameraSystem, engine::Behaviour) {
    t.Field("allCameras", &TrainCameraSystem::allCameras)
        .Doc("the train camera cycle; element 0 is the orbit follow camera");
    t.Field("followCamera", &TrainCameraSystem::followCamera)
        .Doc("the orbit follow camera; its lens is copied to added cameras");
    t.Field("carCam", &TrainCameraSystem::carCam)
        .Doc("the road vehicle's camera, priority 100 while the player drives it");
    t.Method("ChangeCameraIndex", &TrainCameraSystem::ChangeCameraIndex);
    t.Method("ChangeCamera", &TrainCameraSystem::ChangeCamera);
    t.Method("GoToFollowCam", &TrainCameraSystem::GoToFollowCam);
    t.Method("AddCameraToList", &TrainCameraSystem::AddCameraToList);
    t.Method("SwitchToCar", &TrainCameraSystem::SwitchToCar);
    t.Method("SwitchToTrain", &TrainCameraSystem::SwitchToTrain);
}

void TrainCameraSystem::Start() {
    ChangeCameraIndex(0);
}

// An index outside the list is stored as well and leaves the whole cycle at 0. Empty entries are
// skipped but keep their place in the count.
void TrainCameraSystem::ChangeCameraIndex(int index) {
    counter = index;
    for (size_t i = 0; i < allCameras.size(); ++i)
        if (auto* cam = allCameras[i].Get())
            cam->SetPriority(static_cast<int>(i) == index ? 10 : 0);
}

void TrainCameraSystem::ChangeCamera() {
    if (allCameras.empty()) return;
    // Wraps after the last camera: with three entries the counter runs 0, 1, 2, 0.
    counter = counter + 1 >= static_cast<int>(allCameras.size()) ? 0 : counter + 1;
    ChangeCameraIndex(counter);
}

void TrainCameraSystem::GoToFollowCam() {
    ChangeCameraIndex(0);
}

void TrainCameraSystem::AddCameraToList(engine::Transform* parent) {
    if (!parent) {
        engine::Log::Info("TrainCameraSystem: no camera point to add a camera at");
        return;
    }
    auto& object = world().CreateObject("Vcam_" + parent->gameObject().GetName(), parent);
    object.transform().SetLocalPosition(glm::vec3(0.0f));
    object.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    auto& cam = object.AddComponent<vcam::VirtualCamera>();
    // Added at 0 so that the new camera does not take over the view until the cycle reaches it.
    cam.SetPriority(0);
    // The lens is copied once; later changes to the follow camera's lens do not reach this camera.
    if (auto* follow = followCamera.Get()) {
        cam.lens.FarClipPlane = follow->lens.FarClipPlane;
        cam.lens.NearClipPlane = follow->lens.NearClipPlane;
        cam.lens.FieldOfView = follow->lens.FieldOfView;
    }
    allCameras.emplace_back(&cam);
}

void TrainCameraSystem::ChangeFollowCamProps(float height, float dist) {
    if (auto* follow = followCamera.Get()) {
        follow->middleOrbit.height = height;
        follow->middleOrbit.radius = dist;
    }
}

void TrainCameraSystem::SwitchToCar() {
    if (carCam) carCam->SetPriority(100);
}

void TrainCameraSystem::SwitchToTrain() {
    if (carCam) carCam->SetPriority(0);
}

}  // namespace trackside
