// The car lesson in the tutorial scene: the speed that leaves the first step, the timed steering
// and braking steps, and the destination view that gives the car view back after 5 seconds.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/tutorial/TutorialCar.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/SceneLookup.h"
#include "tests/support/TestSupport.h"
#include "vcam/VirtualCamera.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside::test {
namespace {

using State = TutorialCar::TutorialState;

// Each test gets a fresh world with the tutorial scene already open on the car lesson. The helpers
// look components up by scene id on each call, so tests read live state and move time on only
// through Frames or Roll.
class TutorialCarTest : public ::testing::Test {
  protected:
    TutorialCarTest() {
        // Stored before the scene loads, because the lesson that opens is picked by this value.
        engine::Prefs::SetInt("RequiredTutorial", static_cast<int>(TutorialType::Car));
        world.device().screen = {1280, 720};
        world.LoadSceneNow(SourceDir() / "content/scenes/tutorial.json");
        // 12 frames at 1/60 s make 0.2 s, twice the handover delay.
        Frames(12);  // the car is handed over 0.1 s after the lesson opens
    }
    template <class T>
    T& Get(std::string_view id) {
        return ComponentById<T>(world, id);
    }
    TutorialCar& lesson() { return Get<TutorialCar>("carTutorial"); }
    std::string Message() { return Get<engine::Text>("messageText").text; }
    vehicle::CarController& Car() { return Get<vehicle::CarController>("tcJobCar"); }
    // Rolls the car forward at that many km/h for one frame.
    void Roll(float kmh) {
        vehicle::CarController& car = Car();
        // Velocity is in metres per second, so 30.5 km/h becomes about 8.47. This replaces the
        // whole velocity, including any sideways or falling part.
        car.body()->SetVelocity(car.transform().forward() * (kmh / 3.6f));
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
    }

    // Declared before the world, so it is set up first and outlives the world on teardown.
    InstalledPrefs prefs;
    engine::World world;
};

TEST_F(TutorialCarTest, OpensOnTheCarWithItsControlsAndCamera) {
    EXPECT_TRUE(lesson().gameObject().activeSelf());
    EXPECT_FALSE(world.FindById("trainTutorial")->activeSelf());
    EXPECT_EQ(lesson().currentState, State::Accelerate);
    EXPECT_EQ(Message(), "Press To Accelerate");
    EXPECT_EQ(world.Service<vehicle::PlayerVehicle>().Active(), &Car());
    EXPECT_TRUE(Get<engine::Canvas>("tcCarHud").enabled());
    EXPECT_FALSE(Get<engine::Canvas>("hud").enabled()) << "the train's controls are put away";
    EXPECT_EQ(Get<vehicle::CarCamera>("tcCarCamera").Priority(), 100);
}

TEST_F(TutorialCarTest, SteersAndBrakesForFiveSecondsEachThenShowsTheDestination) {
    Roll(29.9f);
    EXPECT_EQ(lesson().currentState, State::Accelerate) << "30 km/h is not yet above 30";
    Roll(30.5f);
    // An assert, since the frame counts below are all measured from this change.
    ASSERT_EQ(lesson().currentState, State::Steer);
    EXPECT_EQ(Message(), "Drag To Steer");
    // 295 frames are about 4.92 s, just short of the 5 s step; the 6 further frames bring it to
    // 301, about 5.02 s.
    Frames(295);
    EXPECT_EQ(lesson().currentState, State::Steer) << "whatever the player does";
    Frames(6);
    EXPECT_EQ(lesson().currentState, State::Brake);
    EXPECT_EQ(Message(), "Press to Slow Down");

    auto& destinationView = Get<vcam::VirtualCamera>("tcDestinationCamera");
    Frames(295);
    EXPECT_EQ(destinationView.Priority(), 0);
    Frames(6);
    // 200 outranks the car camera's 100, and dropping back to 0 lets the car camera win again.
    EXPECT_EQ(destinationView.Priority(), 200);
    EXPECT_EQ(Message(), "Drive Here");
    Frames(295);
    EXPECT_EQ(destinationView.Priority(), 200);
    Frames(6);
    EXPECT_EQ(destinationView.Priority(), 0) << "the view goes back to the car";
    EXPECT_EQ(Message(), "Drive Here") << "the message stays";
    // Showing the destination is not a state of its own: the lesson stays in Brake throughout.
    EXPECT_EQ(lesson().currentState, State::Brake);
}

}  // namespace
}  // namespace trackside::test
