// The car's glue behaviours on small worlds: the hand-over states, the parking marker, trailers,
// the gear stick, the pinch zoom and which vehicle the keys drive.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/road/AttachTrailer.h"
#include "game/road/CarKeyboardControls.h"
#include "game/road/CarUIController.h"
#include "game/road/DetachTrailer.h"
#include "game/road/GearboxController.h"
#include "game/road/ShiftToCar.h"
#include "game/road/StopCarAt.h"
#include "game/road/VehicleCamZoom.h"
#include "game/train/TrainKeyboardControls.h"
#include "game/train/TrainUIController.h"
#include "tests/support/GameTestSupport.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"
#include "vehicle/GlobalSettings.h"
#include "vehicle/PlayerVehicle.h"
#include "vehicle/Trailer.h"

namespace trackside::test {
namespace {

using vehicle::CarController;

// At the default step of 0.02 s, 50 frames make one second. Waits in these tests run one frame
// past the whole second (51 frames are 1.02 s, 101 are 2.02 s), so rounding in the summed time
// cannot leave a timer just short.
void Frames(engine::World& world, int frames, double delta = 0.02) {
    for (int i = 0; i < frames; ++i) world.Frame(delta);
}

// A wheel-less car body without gravity: only what the behaviours do moves it.
CarController& AddCar(engine::World& world, const char* name, engine::Transform* parent = nullptr) {
    // The tag alone does not make this the player's vehicle: a test that needs that registers the
    // car with PlayerVehicle or hands it over through ShiftToCar.
    auto& object = world.CreateObject(name, parent);
    object.SetTag("Player");
    object.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    return object.AddComponent<CarController>();
}

// A car under a parent, with its hand-over behaviour already started and counters on both of its
// lists. The parent is there so that a test can see whether the hand-over takes the car out of it.
class ShiftToCarTest : public ::testing::Test {
  protected:
    ShiftToCarTest() {
        parent = &world.CreateObject("Yard");
        car = &AddCar(world, "Car", &parent->transform());
        shift = &car->gameObject().AddComponent<ShiftToCar>();
        shift->toDoOnShift.AddListener([this] { ++shifted; });
        shift->toDoOnComplete.AddListener([this] { ++completed; });
        // ShiftToCar parks the car in its first frame, so every test on this fixture begins with
        // the controller disabled and the body kinematic.
        Frames(world, 1);
    }
    engine::Rigidbody& Body() { return *car->body(); }

    engine::World world;
    engine::GameObject* parent = nullptr;
    CarController* car = nullptr;
    ShiftToCar* shift = nullptr;
    int shifted = 0, completed = 0;
};

TEST_F(ShiftToCarTest, WaitsMotionlessThenGivesThePlayerTheVehicleWithoutASession) {
    EXPECT_FALSE(car->enabled());
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_EQ(world.Service<vehicle::PlayerVehicle>().Active(), nullptr);

    // Set before Initiate, which acts on it within the call. No frame runs between Initiate and
    // the checks below, so the whole hand-over has to be done by the time it returns.
    shift->unparent = true;
    shift->Initiate();
    EXPECT_TRUE(car->enabled());
    EXPECT_FALSE(Body().isKinematic);
    EXPECT_EQ(world.Service<vehicle::PlayerVehicle>().Active(), car);
    EXPECT_EQ(car->transform().parent(), nullptr);
    EXPECT_EQ(shifted, 1);
}

// Handed over before its first frame (a lesson opens while its scene is being created), the
// vehicle stays the player's: its first frame does not park it again.
TEST(ShiftToCarEarlyTest, AVehicleHandedOverBeforeItsFirstFrameStaysThePlayers) {
    // Built without the fixture, whose constructor runs a frame and would have parked the car
    // before Initiate could come first.
    engine::World world;
    CarController& car = AddCar(world, "Car");
    auto& shift = car.gameObject().AddComponent<ShiftToCar>();
    shift.Initiate();
    Frames(world, 2);
    EXPECT_TRUE(car.enabled());
    EXPECT_FALSE(car.body()->isKinematic);
    EXPECT_EQ(world.Service<vehicle::PlayerVehicle>().Active(), &car);
}

TEST_F(ShiftToCarTest, InitiateWithWaitCountsRealSecondsWhilePaused) {
    // With the time scale at zero, a wait counted in game time would not end. The 90 frames give
    // 1.8 real seconds, short of the 2 asked for, and the 11 after them bring it to 2.02.
    world.SetTimeScale(0.0f);
    shift->CallInitiateWithWait(2.0f);
    Frames(world, 90);  // 1.8 s
    EXPECT_EQ(shifted, 0);
    Frames(world, 11);
    EXPECT_EQ(shifted, 1);
    EXPECT_TRUE(car->enabled());
}

TEST_F(ShiftToCarTest, CompleteTaskHandsBackAtOnceAndPinsTheVehicleASecondLater) {
    shift->Initiate();
    auto& dock = world.CreateObject("Dock");
    // The dock at x = 5 and the car at x = 7 make the car's local position 2 once it is parented.
    // A car snapped to the dock would stand at 5 instead, which the position check would catch.
    dock.transform().SetPosition(glm::vec3(5, 0, 0));
    car->transform().SetPosition(glm::vec3(7, 0, 0));
    shift->CompleteTask(&dock.transform());
    EXPECT_EQ(completed, 1) << "before the pin is taken";
    EXPECT_EQ(car->transform().parent(), &dock.transform());
    EXPECT_EQ(car->transform().position(), glm::vec3(7, 0, 0)) << "parented where it stands";
    EXPECT_EQ(world.Service<vehicle::PlayerVehicle>().Active(), nullptr);
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_FALSE(car->enabled());
    EXPECT_FALSE(shift->IsPinned());

    // The pin takes the pose the car has when the second is over, not the one it had at
    // CompleteTask: the local x it holds afterwards is 3, not the 2 it was parented with.
    car->transform().SetLocalPosition(glm::vec3(3, 0, 0));  // it may still drift for a second
    Frames(world, 51);
    EXPECT_TRUE(shift->IsPinned());
    // Once pinned, the local position is written back on the next frame, so whatever moves the car
    // in between is undone.
    car->transform().SetLocalPosition(glm::vec3(9, 9, 9));
    Frames(world, 1);
    EXPECT_EQ(car->transform().localPosition(), glm::vec3(3, 0, 0));

    shift->Initiate();  // nothing clears the pin
    car->transform().SetLocalPosition(glm::vec3(1, 1, 1));
    Frames(world, 1);
    EXPECT_EQ(car->transform().localPosition(), glm::vec3(3, 0, 0));
}

TEST(StopCarAtTest, ParksEachCarThatEntersAndRunsItsListTwoSecondsLater) {
    engine::World world;
    auto& marker = world.CreateObject("Marker");
    marker.transform().SetPosition(glm::vec3(10, 0, 0));
    auto& stop = marker.AddComponent<StopCarAt>();
    auto& sign = marker.AddComponent<engine::MeshRenderer>();
    int done = 0;
    stop.toDoOnComplete.AddListener([&] { ++done; });
    // Carries the player's tag and a collider but no CarController, so the marker has to look for
    // the car and not rely on the tag.
    auto& walker = world.CreateObject("Walker");
    walker.SetTag("Player");
    auto& walkerBox = walker.AddComponent<engine::BoxCollider>();
    CarController& car = AddCar(world, "Car");
    auto& carBox = car.gameObject().AddComponent<engine::BoxCollider>();
    Frames(world, 1);

    // The trigger handlers are called directly, so the test does not depend on the physics step
    // finding an overlap. The 120 frames after it are 2.4 s, past the two-second delay, so a count
    // of zero means no run was pending.
    stop.OnTriggerEnter(walkerBox);
    Frames(world, 120);
    EXPECT_EQ(done, 0) << "a player without a car changes nothing";
    EXPECT_TRUE(sign.enabled());

    stop.OnTriggerEnter(carBox);
    EXPECT_FALSE(car.canControl);
    EXPECT_TRUE(car.body()->isKinematic);
    EXPECT_FALSE(sign.enabled());
    EXPECT_EQ(car.transform().parent(), &marker.transform());
    // After 1.2 s the car already stands at the marker's x = 10 while the list still waits. The
    // next 41 frames make 101 in all, or 2.02 s since the car entered.
    Frames(world, 60);
    EXPECT_NEAR(car.transform().position().x, 10.0f, 1e-4f);
    EXPECT_EQ(done, 0);
    Frames(world, 41);
    EXPECT_EQ(done, 1);
    stop.OnTriggerEnter(carBox);  // no once-only guard
    Frames(world, 101);
    EXPECT_EQ(done, 2);
}

// A truck that is the player's, a loose trailer, and the two behaviours that join and part them.
// DetachTrailer holds a pointer to AttachTrailer because unhitching also sets dontAttach there,
// which closes the trigger's way of hitching.
class TrailerTest : public ::testing::Test {
  protected:
    TrailerTest() {
        car = &AddCar(world, "Truck");
        // With the offset of -5 along z, a hitched trailer belongs at 20 - 5 = 15.
        car->transform().SetPosition(glm::vec3(0, 0, 20));
        auto& trailerObject = world.CreateObject("Trailer");
        // Kinematic while loose, so the test can see that hitching frees the body to be towed.
        trailerObject.AddComponent<engine::Rigidbody>().SetKinematic(true);
        trailer = &trailerObject.AddComponent<vehicle::Trailer>();
        auto& hitches = world.CreateObject("Hitches");
        attach = &hitches.AddComponent<AttachTrailer>();
        attach->truckTrailer = trailer;
        attach->offsetFromCar = glm::vec3(0, 0, -5);
        attach->CameraConfig.thirdPersonDistance = 12.0f;
        attach->onTrailerAttached = &attached;
        detach = &hitches.AddComponent<DetachTrailer>();
        detach->truckTrailer = trailer;
        detach->attachTrailer = attach;
        camera = &world.CreateObject("CarCam").AddComponent<vehicle::CarCamera>();
        // The hitching channel passes no car, so the registered player vehicle is the one that
        // gets the trailer.
        world.Service<vehicle::PlayerVehicle>().Register(*car);
        Frames(world, 1);
    }
    // Declared before the world, and so destroyed after it: AttachTrailer keeps a pointer to this
    // event for as long as its component lives.
    GameEvent attached;
    engine::World world;
    CarController* car = nullptr;
    vehicle::Trailer* trailer = nullptr;
    AttachTrailer* attach = nullptr;
    DetachTrailer* detach = nullptr;
    vehicle::CarCamera* camera = nullptr;
};

TEST_F(TrailerTest, HitchesBehindThePlayerAndUnhitchesForGoodExceptByTheChannel) {
    attach->OnEventRaised();
    EXPECT_EQ(trailer->AttachedCar(), nullptr) << "without autoAttach the channel only logs";
    attach->autoAttach = true;
    attach->OnEventRaised();
    EXPECT_EQ(trailer->AttachedCar(), car);
    EXPECT_EQ(trailer->transform().position(), glm::vec3(0, 0, 15));
    EXPECT_FALSE(trailer->gameObject().GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(camera->thirdPersonDistance, 12.0f);

    detach->OnEventRaised();
    EXPECT_EQ(trailer->AttachedCar(), nullptr);
    EXPECT_TRUE(attach->dontAttach);
    EXPECT_FALSE(camera->follow) << "the camera lets go for a second";
    // 1.02 s, just past the second for which the camera has no target. It then follows the truck
    // again without any further call.
    Frames(world, 51);
    EXPECT_EQ(camera->follow.Get(), &car->transform());

    // autoAttach is still true from above, so dontAttach is what stops the trigger here. The
    // channel does not heed that flag, and hitches again while it is still set.
    engine::Collider& carBox = car->gameObject().AddComponent<engine::BoxCollider>();
    attach->OnTriggerEnter(carBox);
    EXPECT_EQ(trailer->AttachedCar(), nullptr) << "driving into it no longer hitches";
    attach->OnEventRaised();
    EXPECT_EQ(trailer->AttachedCar(), car);
}

TEST(GearboxControllerTest, TheStickFollowsTheLabelAndTheManualControlsTheSetting) {
    engine::World world;
    auto& object = world.CreateObject("Stick");
    auto& animator = object.AddComponent<engine::Animator>();
    auto& label = object.AddComponent<engine::Text>();
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& gearbox = object.AddComponent<GearboxController>();
    gearbox.animatorController = &animator;
    gearbox.gearLabel = &label;
    gearbox.canvasGroup = &group;
    auto& settings = world.Service<vehicle::GlobalSettings>();

    settings.automaticGears = false;
    // Neither hidden nor fully shown, so a controller that wrote either 0 or 1 at the start would
    // be noticed.
    group.alpha = 0.5f;
    Frames(world, 1);
    EXPECT_EQ(group.alpha, 0.5f) << "automatic gears off from the start keep the scene's look";
    settings.automaticGears = true;
    Frames(world, 1);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.interactable);

    // The rows share one animator and run in order, which matters: N expects the same 2 as the row
    // before it, and 7 the same 0 as R. The closing 6 shows that the stick still follows the label
    // after them.
    struct Case {
        const char* text;
        int stick;
    } cases[] = {{"2", 2}, {"N", 2}, {"R", 0}, {"7", 0}, {"6", 6}};
    for (const Case& c : cases) {
        label.text = c.text;
        Frames(world, 1);
        EXPECT_EQ(animator.GetInteger("GearNumber"), c.stick) << c.text;
    }
}

// The car camera and its zoom on a 1280x720 screen, zooming out from 5 m to `outer`.
vehicle::CarCamera& ZoomedCarCamera(engine::World& world, float outer) {
    // Fixes the screen size for the finger positions used below, which lie on either side of its
    // centre at (640, 360). The ranges are set before the first frame, when the zoom puts the
    // camera at the inner one: 5 m away and 5 * 0.5 = 2.5 m up.
    world.device().screen = {1280, 720};
    auto& camera = world.CreateObject("CarCam").AddComponent<vehicle::CarCamera>();
    auto& zoom = camera.gameObject().AddComponent<VehicleCamZoom>();
    zoom.carCamera = &camera;
    zoom.zoomInnerRange = 5.0f;
    zoom.zoomOuterRange = outer;
    zoom.heightFactor = 0.5f;
    return camera;
}

TEST(VehicleCamZoomTest, StartsAtTheInnerRangeAndPinchesWithinTheRanges) {
    engine::World world;
    auto& camera = ZoomedCarCamera(world, 12.0f);
    Frames(world, 1);
    EXPECT_EQ(camera.thirdPersonDistance, 5.0f);
    EXPECT_EQ(camera.thirdPersonHeight, 2.5f);

    // `spread` is each finger's distance from the centre, half the gap between them. Both fingers
    // are placed before the one frame runs, so the zoom does not see a gap with only one of them
    // moved.
    auto pinch = [&](float spread, engine::TouchPhase phase) {
        world.input().SetFinger(0, phase, {640 - spread, 360});
        world.input().SetFinger(1, phase, {640 + spread, 360});
        world.Frame(0.02);
    };
    pinch(100, engine::TouchPhase::Began);
    pinch(50, engine::TouchPhase::Moved);  // fingers closing to half: twice as far
    EXPECT_NEAR(camera.thirdPersonDistance, 10.0f, 1e-4f);
    // A quarter of the starting spread asks for 5 * 4 = 20 m, which the outer range holds at 12.
    pinch(25, engine::TouchPhase::Moved);
    EXPECT_EQ(camera.thirdPersonDistance, 12.0f);
    pinch(100, engine::TouchPhase::Moved);
    EXPECT_EQ(camera.thirdPersonDistance, 5.0f);
}

// A hitched trailer's camera configuration shows the longer rig: the zoom leaves it be until the
// player pinches.
TEST(VehicleCamZoomTest, AConfigurationAppliedSinceHoldsUntilThePlayerPinches) {
    engine::World world;
    auto& camera = ZoomedCarCamera(world, 14.0f);
    Frames(world, 1);
    // A height of 4.5 is not what the zoom would give at 12 m (12 * 0.5 = 6), so the checks would
    // show the zoom overwriting either value while no finger is down.
    camera.ApplyConfig({12.0f, 4.5f});
    Frames(world, 3);
    EXPECT_EQ(camera.thirdPersonDistance, 12.0f);
    EXPECT_EQ(camera.thirdPersonHeight, 4.5f);

    world.input().SetFinger(0, engine::TouchPhase::Began, {540, 360});
    world.input().SetFinger(1, engine::TouchPhase::Began, {740, 360});
    world.Frame(0.02);
    // The gap goes from 200 to 100 pixels, so the zoom's own 5 m becomes 10 and the height 10 *
    // 0.5 = 5. Starting from the configuration's 12 m would give 24, held at the outer 14, so the
    // result tells the two apart.
    world.input().SetFinger(0, engine::TouchPhase::Moved, {590, 360});
    world.input().SetFinger(1, engine::TouchPhase::Moved, {690, 360});
    world.Frame(0.02);  // fingers closing to half: twice the zoom's own distance
    EXPECT_NEAR(camera.thirdPersonDistance, 10.0f, 1e-4f);
    EXPECT_NEAR(camera.thirdPersonHeight, 5.0f, 1e-4f);
}

// One rule for the keys: while a road vehicle is the player's, its keys act and the train's
// rest; without one the train's act and the car's rest.
TEST(VehicleKeysTest, OnlyTheControlledVehicleTakesTheKeys) {
    // Declared before the world so that the preferences are in place when its components are
    // created and outlast them.
    InstalledPrefs prefs;
    engine::World world;
    auto& trainHud = world.CreateObject("TrainHud").AddComponent<TrainUIController>();
    auto& lever = world.CreateObject("Lever").AddComponent<engine::Slider>();
    lever.SetValue(TrainUIController::kLeverRest);
    trainHud.speedControlSlider = &lever;
    trainHud.gameObject().AddComponent<TrainKeyboardControls>().hud = &trainHud;
    auto& carHudObject = world.CreateObject("CarHud");
    auto& canvas = carHudObject.AddComponent<engine::Canvas>();
    auto& carHud = carHudObject.AddComponent<CarUIController>();
    carHudObject.AddComponent<CarKeyboardControls>().hud = &carHud;
    // Present but not yet registered, so at first no road vehicle is the player's and the keys
    // belong to the train.
    CarController& car = AddCar(world, "Car");
    Frames(world, 1);

    auto hold = [&](bool down) {
        world.input().SetKey("W", down);
        Frames(world, 10);
    };
    hold(true);
    EXPECT_GT(lever.value(), TrainUIController::kLeverRest);
    EXPECT_EQ(car.throttleInput, 0.0f);
    hold(false);

    world.Service<vehicle::PlayerVehicle>().Register(car);
    // The first hold has moved the lever off its rest, so it is compared with where it stands now
    // and not with kLeverRest.
    const float trainLever = lever.value();
    hold(true);
    EXPECT_EQ(car.throttleInput, 1.0f);
    EXPECT_EQ(lever.value(), trainLever);

    // Paused with the pedal held: the hidden canvas lets go, and the pedal stays up after.
    canvas.SetEnabled(false);
    // W stays down in the input from here until hold(false). The throttle still at 0 once the
    // canvas is back shows that a key held through the pause does not count as a new press.
    Frames(world, 1);
    EXPECT_EQ(car.throttleInput, 0.0f);
    canvas.SetEnabled(true);
    Frames(world, 1);
    EXPECT_EQ(car.throttleInput, 0.0f);
    hold(false);

    canvas.SetEnabled(false);
    hold(true);
    EXPECT_EQ(car.throttleInput, 0.0f) << "no keys while the canvas is hidden";
    hold(false);

    // B works the back-to-train button, so not while a job hides that button.
    canvas.SetEnabled(true);
    // Gives the car a hand-over that B can complete. Its completion list is the evidence that the
    // key got through.
    auto& shift = car.gameObject().AddComponent<ShiftToCar>();
    int handedBack = 0;
    shift.toDoOnComplete.AddListener([&] { ++handedBack; });
    auto& backButton = world.CreateObject("BackToTrain");
    carHudObject.GetComponent<CarKeyboardControls>()->backToTrainButton = &backButton;
    // One frame down and one frame up, so the key is released before the next call and each call
    // is a press of its own.
    const auto pressB = [&] {
        world.input().SetKey("B", true);
        Frames(world, 1);
        world.input().SetKey("B", false);
        Frames(world, 1);
    };
    backButton.SetActive(false);
    pressB();
    EXPECT_EQ(handedBack, 0);
    backButton.SetActive(true);
    pressB();
    EXPECT_EQ(handedBack, 1);
}

}  // namespace
}  // namespace trackside::test
