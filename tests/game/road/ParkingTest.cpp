// The parking level's hit budget and overhead view on a small world: the remaining-hits display,
// objects counted once, ignored colliders, the failure a second after the budget is spent, the
// marks, and the view held up by the precision step.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/core/IGameEventListener.h"
#include "game/core/OnTriggerEvent.h"
#include "game/core/OptimizationsANR.h"
#include "game/flow/GameControllerScript.h"
#include "game/road/ParkingCameraSystem.h"
#include "game/road/ParkingHitRelay.h"
#include "game/road/ParkingLevelManager.h"
#include "tests/support/GameTestSupport.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::test {
namespace {

// A parking session with a budget of three hits, already in play but with the parking not yet
// started. Tests make obstacles, report contacts through the car's relay and read the display
// text, the hit event and the fail event.
class ParkingTest : public ::testing::Test {
  protected:
    ParkingTest() {
        session = &world.CreateObject("Session").AddComponent<GameControllerScript>();
        session->onLevelFailEvent = &failed;
        manager = &world.CreateObject("Parking").AddComponent<ParkingLevelManager>();
        manager->gameController = session;
        manager->totalHits = 3;
        manager->onHitMaterial = &hitLook;
        manager->onHitObjectEvent = &hitEvent;
        chances = &world.CreateObject("Chances").AddComponent<engine::Text>();
        manager->chancesText = chances;
        manager->chancesGO = &chances->gameObject();
        // Hidden at first, so that a test can see InititateMode bring it up.
        chances->gameObject().SetActive(false);
        relay = &world.CreateObject("Car").AddComponent<ParkingHitRelay>();
        relay->parkingLevelManager = manager;
        world.Frame(0.02);
        // Set after the first frame, so that nothing the session does in that frame can change it.
        session->currentState = GameControllerScript::GameState::isGamePlay;
        failed.RegisterListener(&failures);
    }
    engine::Collider& Obstacle(const char* name, bool drawn = true) {
        engine::GameObject& o = world.CreateObject(name);
        if (drawn) o.AddComponent<engine::MeshRenderer>();
        return o.AddComponent<engine::BoxCollider>();
    }
    // Hands the contact to the relay directly, without physics; only the collider and its object
    // are filled in.
    void Hit(engine::Collider& c) {
        relay->OnCollisionEnter(engine::Collision{.collider = &c, .gameObject = &c.gameObject()});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02);
    }

    struct Counter : IGameEventListener {
        void OnEventRaised() override { ++count; }
        int count = 0;
    };
    // The preferences, material, events and counters come before the world, so they are destroyed
    // after the components that hold pointers to them.
    InstalledPrefs prefs;
    engine::Material hitLook;
    GameEvent failed, hitEvent;
    Counter failures, hits;
    engine::World world;
    GameControllerScript* session = nullptr;
    ParkingLevelManager* manager = nullptr;
    ParkingHitRelay* relay = nullptr;
    engine::Text* chances = nullptr;
};

TEST_F(ParkingTest, EachDistinctObjectUsesOneHitAndTheLastFailsTheLevelASecondLater) {
    hitEvent.RegisterListener(&hits);
    engine::Collider& cone = Obstacle("Cone");
    engine::Collider& kerb = Obstacle("Kerb", false);
    engine::Collider& ground = Obstacle("Ground");
    engine::Collider& wall = Obstacle("Wall");
    engine::Collider& post = Obstacle("Post");
    manager->toIgnore.emplace_back(&ground);

    Hit(cone);
    EXPECT_EQ(manager->HitsCount(), 0) << "before the parking starts nothing counts";
    manager->InititateMode();
    EXPECT_TRUE(chances->gameObject().activeSelf());
    EXPECT_EQ(chances->text, "3/3");

    // The early hit left no trace on the cone: it still counts as a new object and takes the
    // display from 3 to 2.
    Hit(cone);
    EXPECT_EQ(chances->text, "2/3");
    EXPECT_EQ(cone.gameObject().GetComponent<engine::MeshRenderer>()->material.Get(), &hitLook);
    Hit(cone);
    Hit(ground);
    EXPECT_EQ(chances->text, "2/3") << "the same object twice and an ignored one";
    EXPECT_EQ(hits.count, 1);
    Hit(kerb);
    EXPECT_EQ(chances->text, "1/3") << "no mesh: counted, not marked";
    Hit(wall);
    EXPECT_EQ(chances->text, "0/3");
    // A fresh object, so it is the spent budget that stops the count and not the rule about
    // repeated objects.
    Hit(post);
    EXPECT_EQ(chances->text, "0/3") << "past the budget nothing more counts";
    EXPECT_EQ(hits.count, 3);
    // 49 frames of 0.02 s are 0.98 s and two more make 1.02 s, so the failure is pinned to one
    // second with room for rounding on both sides.
    Frames(49);
    EXPECT_EQ(failures.count, 0);
    Frames(2);
    EXPECT_EQ(failures.count, 1);
    EXPECT_EQ(session->currentState, GameControllerScript::GameState::isGameOver);
    // Two more seconds, in which a repeated failure would show.
    Frames(100);
    EXPECT_EQ(failures.count, 1);
}

// A player's car, a camera and a canvas frame that are both off, and a trigger zone, all handed to
// the view under test. Tests start the view, let its delayed mount happen or show it early, and
// play the zone's enter and exit by hand.
class ParkingViewTest : public ::testing::Test {
  protected:
    ParkingViewTest() {
        engine::GameObject& car = world.CreateObject("PlayerCar");
        car.SetTag("Player");
        // Turned, so that a zone that has taken on the car's heading can be told from one that
        // kept its own heading of 0.
        car.transform().SetEulerAngles(glm::vec3(0, 30, 0));
        // Without gravity the car, which has nothing to stand on, does not fall during the frames.
        car.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        world.Service<vehicle::PlayerVehicle>().Register(
            car.AddComponent<vehicle::CarController>());
        camera = &world.CreateObject("TopCamera").AddComponent<engine::Camera>();
        camera->SetEnabled(false);
        frame = &world.CreateObject("Frame");
        frame->SetActive(false);
        engine::GameObject& zoneObject = world.CreateObject("Zone");
        zoneObject.AddComponent<engine::BoxCollider>().isTrigger = true;
        zone = &zoneObject.AddComponent<OnTriggerEvent>();
        view = &world.CreateObject("View").AddComponent<ParkingCameraSystem>();
        view->detectCamera = camera;
        view->detectionCollider = zone;
        view->CanvasEntry = frame;
        view->positionOfCamera = glm::vec3(0, 10, 0);
        engine::GameObject& cone = world.CreateObject("Cone");
        // Far from the zone, so the enter and exit calls for it are just the ones the tests make.
        cone.transform().SetPosition(glm::vec3(100, 0, 0));
        other = &cone.AddComponent<engine::BoxCollider>();
        world.Frame(0.02);
        carTransform = &car.transform();
    }
    // True only with both the camera and the frame on; a false result means that at least one of
    // them is off.
    bool Shown() const { return camera->enabled() && frame->activeSelf(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02);
    }

    InstalledPrefs prefs;
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::GameObject* frame = nullptr;
    OnTriggerEvent* zone = nullptr;
    ParkingCameraSystem* view = nullptr;
    engine::Collider* other = nullptr;
    engine::Transform* carTransform = nullptr;
};

TEST_F(ParkingViewTest, RidesOnTheCarASecondLaterAndComesUpWhileSomethingIsNear) {
    view->InititateCameraSystem();
    // 0.98 s, just short of the mount; the two frames after it reach 1.02 s.
    Frames(49);
    EXPECT_FALSE(view->Initiated());
    Frames(2);
    ASSERT_TRUE(view->Initiated());
    EXPECT_EQ(camera->transform().parent(), carTransform);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 90.0f, 1e-3f) << "looking straight down";
    EXPECT_EQ(zone->transform().parent(), carTransform);
    EXPECT_NEAR(zone->transform().eulerAngles().y, 30.0f, 1e-3f);

    zone->OnTriggerEnter(*other);
    EXPECT_TRUE(Shown());
    zone->OnTriggerExit(*other);
    EXPECT_FALSE(Shown());
}

TEST_F(ParkingViewTest, ThePrecisionStepHoldsTheViewUpUntilItIsHidden) {
    view->InititateCameraSystem();
    view->ShowCameraParking();  // before the delayed mount: mounted now, and only once
    EXPECT_TRUE(view->Initiated());
    EXPECT_TRUE(Shown());
    // 1.2 s, past the moment of the delayed mount, so a second mounting would have happened before
    // the zone is used.
    Frames(60);
    zone->OnTriggerEnter(*other);
    zone->OnTriggerExit(*other);
    EXPECT_TRUE(Shown()) << "held up when the car is clear";

    // Ends the hold as well as the view: from here on the zone alone decides, up on enter and down
    // on exit.
    view->HideCameraParking();
    EXPECT_FALSE(Shown());
    zone->OnTriggerEnter(*other);
    EXPECT_TRUE(Shown());
    zone->OnTriggerExit(*other);
    EXPECT_FALSE(Shown()) << "one listener each: the delayed mount added none";
}

TEST_F(ParkingViewTest, AWeakDeviceNeverShowsTheView) {
    // Set before the first call to the view. On such a device ShowCameraParking does not mount
    // early either, so the mount comes only with the delay, after 1.02 s here.
    engine::Prefs::SetInt("LowEnd", 1);
    view->InititateCameraSystem();
    view->ShowCameraParking();
    EXPECT_FALSE(view->Initiated());
    Frames(51);
    EXPECT_TRUE(view->Initiated()) << "mounted all the same";
    zone->OnTriggerEnter(*other);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace trackside::test
