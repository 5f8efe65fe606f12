#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/train/TrainEngineControllable.h"
#include "game/tutorial/TutorialTrain.h"
#include "spline/SplineFollowerComponent.h"
#include "tests/game/GameTestSupport.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using State = TutorialTrain::TutorialState;

// The tutorial scene itself on a 1280x720 screen, with nothing stored: the train lesson opens.
class TutorialTrainTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    TutorialTrainTest() {
        world.device().screen = {1280, 720};
        world.LoadSceneNow(SourceDir() / "content/scenes/tutorial.json");
        Frame();
    }

    template <class T>
    T& Get(std::string_view id) {
        engine::GameObject* o = world.FindById(id);
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (!c) throw std::runtime_error("no such component on #" + std::string(id));
        return *c;
    }
    TutorialTrain& lesson() { return Get<TutorialTrain>("trainTutorial"); }
    std::string Message() { return Get<engine::Text>("messageText").text; }
    // Sets the train going at that many km/h (the shown, rounded-down figure).
    void Drive(int kmh) {
        Get<spline::SplineFollowerComponent>("engine").SetSpeed((kmh + 0.5f) / 3.6f);
    }
    void Frame() { world.Frame(kFrame); }
    void Finger(int id, engine::TouchPhase phase, glm::vec2 at) {
        world.input().SetFinger(id, phase, at);
    }

    InstalledPrefs prefs;
    engine::World world;
};

TEST_F(TutorialTrainTest, OpensOnTheFirstStepAndATouchOfAnyKindLeavesIt) {
    EXPECT_EQ(lesson().currentState, State::SwipeCam);
    EXPECT_EQ(Message(), "Swipe To Change Camera View");

    // One finger dragging shows no pinch, so the zoom step stays.
    Finger(0, engine::TouchPhase::Began, {500, 400});
    Frame();
    EXPECT_EQ(lesson().currentState, State::PinchCam);
    Finger(0, engine::TouchPhase::Moved, {700, 400});
    Frame();
    EXPECT_EQ(lesson().currentState, State::PinchCam);

    // A second finger closing in on the first is a pinch.
    Finger(1, engine::TouchPhase::Began, {1000, 400});
    Frame();
    Finger(1, engine::TouchPhase::Moved, {900, 400});
    Frame();
    EXPECT_EQ(lesson().currentState, State::StartTrain);
    EXPECT_EQ(Message(), "Start Engine to Get Started");
}

TEST_F(TutorialTrainTest, SpeedStepsAdvanceOnlyBeyondTheirSpeedWhicheverWayTheTrainGoes) {
    struct Case {
        State step;
        int kmh;
        State after;
    };
    const Case cases[] = {
        {State::AccelerateTrain, 50, State::AccelerateTrain},
        {State::AccelerateTrain, 51, State::BrakeTrain},
        {State::BrakeTrain, 1, State::BrakeTrain},
        {State::BrakeTrain, 0, State::ReverseTrain},
        {State::ReverseTrain, 15, State::ReverseTrain},
        {State::ReverseTrain, 16, State::DirectionTrain},  // forward counts as well
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + " at " + std::to_string(c.kmh));
        lesson().ChangeState(c.step);
        Drive(c.kmh);
        Frame();
        EXPECT_EQ(lesson().currentState, c.after);
    }
}

TEST_F(TutorialTrainTest, TheEngineStartsTheDrivingAndTheBranchSelectorEndsTheLessonOnlyInItsStep) {
    lesson().ChangeState(State::StartTrain);
    engine::Slider& branch = Get<engine::Slider>("branch");
    branch.SetValue(-1.0f);
    Frame();
    EXPECT_EQ(lesson().currentState, State::StartTrain);

    Get<TrainEngineControllable>("engine").StartEngine();
    Frame();
    EXPECT_EQ(lesson().currentState, State::AccelerateTrain);

    lesson().ChangeState(State::ReverseTrain);
    EXPECT_EQ(Message(), "Press To Reverse Train");
    for (int i = 0; i < 125; ++i) Frame();
    EXPECT_EQ(Message(), "Now Swipe Up to Move Back");

    lesson().NowChangeDirection();
    EXPECT_EQ(lesson().currentState, State::DirectionTrain);
    branch.SetValue(1.0f);
    EXPECT_EQ(lesson().currentState, State::Done);
    EXPECT_EQ(Message(), "Now You Are Ready");
    EXPECT_TRUE(lesson().IsInvoking("EndTut"));
}

}  // namespace
}  // namespace trackside::test
