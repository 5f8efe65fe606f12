/*
 * Tests the train's camera rig without a scene file: cycling through its cameras, adding one at a
 * wagon's mount point, handing over to the car's camera and zooming the follow camera. The fixture
 * builds a rig of three cameras. Selection shows in the priorities: the chosen train camera has 10
 * and the one left has 0, while the car's camera gets 100 on top of that.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/train/CameraZoom.h"
#include "game/train/FreelookZoomProp.h"
#include "game/train/TrainCameraSystem.h"
#include "vcam/FreeLookCamera.h"

namespace trackside::test {
namespace {

class TrainCameraTest : public ::testing::Test {
  protected:
    TrainCameraTest() {
        follow = &world.CreateObject("Follow").AddComponent<vcam::FreeLookCamera>();
        // Set to known values so that the test of an added camera can tell a copied lens from a
        // default one.
        follow->lens.FieldOfView = 50.0f;
        follow->lens.FarClipPlane = 800.0f;
        system = &world.CreateObject("Rig").AddComponent<TrainCameraSystem>();
        system->followCamera = follow;
        system->allCameras = {follow,
                              &world.CreateObject("Cab").AddComponent<vcam::VirtualCamera>(),
                              &world.CreateObject("Roof").AddComponent<vcam::VirtualCamera>()};
        // One frame lets the rig start with its list complete, after which the follow camera has
        // the priority.
        world.Frame(0.01);
    }
    // Takes the camera's index in the list, which is also the order in which the button goes
    // through them.
    int Priority(int i) { return system->allCameras[static_cast<size_t>(i)]->priority; }
    engine::World world;
    vcam::FreeLookCamera* follow;
    TrainCameraSystem* system;
};

TEST_F(TrainCameraTest, TheCameraButtonCyclesAndWraps) {
    EXPECT_EQ(Priority(0), 10);  // the follow camera to begin with
    system->ChangeCamera();
    system->ChangeCamera();
    EXPECT_EQ(system->Counter(), 2);
    EXPECT_EQ(Priority(2), 10);
    EXPECT_EQ(Priority(0), 0);
    // From index 2, the last of three, the next press returns to 0.
    system->ChangeCamera();
    EXPECT_EQ(system->Counter(), 0);
    EXPECT_EQ(Priority(0), 10);
}

TEST_F(TrainCameraTest, AnAddedWagonCameraTakesTheFollowLensAndIsReachedLast) {
    auto& mount = world.CreateObject("WagonCamPoint");
    mount.transform().SetPosition({1, 2, 3});
    // The rig makes a new camera named after the mount, at the mount's position. It starts with
    // priority 0, so adding it does not change the view.
    system->AddCameraToList(&mount.transform());
    ASSERT_EQ(system->allCameras.size(), 4u);
    auto* added = system->allCameras.back().Get();
    EXPECT_EQ(added->GetName(), "Vcam_WagonCamPoint");
    EXPECT_EQ(added->priority, 0);
    EXPECT_FLOAT_EQ(added->lens.FieldOfView, 50.0f);
    EXPECT_FLOAT_EQ(added->lens.FarClipPlane, 800.0f);
    EXPECT_FLOAT_EQ(added->transform().position().z, 3.0f);
    // Three presses lead from index 0 to 3, so the new camera has joined the cycle at its end.
    for (int i = 0; i < 3; ++i) system->ChangeCamera();
    EXPECT_EQ(Priority(3), 10);
    system->AddCameraToList(nullptr);  // a missing mount point adds nothing
    EXPECT_EQ(system->allCameras.size(), 4u);
}

TEST_F(TrainCameraTest, TheCarCameraTakesOverAndGivesBack) {
    system->carCam = &world.CreateObject("CarCam").AddComponent<vcam::VirtualCamera>();
    system->SwitchToCar();
    // 100 is above the 10 of the selected train camera, so the rig's own selection can stay as it
    // is in the meantime.
    EXPECT_EQ(system->carCam->priority, 100);
    system->SwitchToTrain();
    EXPECT_EQ(system->carCam->priority, 0);
}

TEST_F(TrainCameraTest, ZoomWritesTheThreeOrbitValuesAndZoomPropsSetTheDefault) {
    auto& prop = follow->gameObject().AddComponent<FreelookZoomProp>();  // enabled at once
    // No frame has run since AddComponent, so the default zoom is applied as the component is
    // enabled.
    EXPECT_FLOAT_EQ(follow->topOrbit.height, prop.defaultZoom);
    // One zoom value goes to the height of the top orbit and to the radius of the middle and
    // bottom ones.
    SetOrbitZoom(*follow, 11.0f);
    EXPECT_FLOAT_EQ(follow->topOrbit.height, 11.0f);
    EXPECT_FLOAT_EQ(follow->middleOrbit.radius, 11.0f);
    EXPECT_FLOAT_EQ(follow->bottomOrbit.radius, 11.0f);
}

}  // namespace
}  // namespace trackside::test
