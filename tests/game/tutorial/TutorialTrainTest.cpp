#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "adsdk/AdNetwork.h"
#include "adsdk/InterstitialAd.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/train/TrainEngineControllable.h"
#include "game/tutorial/TutorialTrain.h"
#include "spline/SplineFollowerComponent.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/SceneLookup.h"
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
        return ComponentById<T>(world, id);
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
    void HoldKey(const char* key, int frames) {
        world.input().SetKey(key, true);
        for (int i = 0; i < frames; ++i) Frame();
        world.input().SetKey(key, false);
        Frame();
    }

    InstalledPrefs prefs;
    engine::World world;
};

TEST_F(TutorialTrainTest, OpensOnTheFirstStepAndATouchOffTheControlsLeavesIt) {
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
    EXPECT_EQ(Message(), "Now Swipe Up to Move Back above 15 km/h");

    lesson().NowChangeDirection();
    EXPECT_EQ(lesson().currentState, State::DirectionTrain);
    branch.SetValue(1.0f);
    EXPECT_EQ(lesson().currentState, State::Done);
    EXPECT_EQ(Message(), "Now You Are Ready");
    EXPECT_TRUE(lesson().IsInvoking("EndTut"));
}

// A pinch either way is the zoom asked for: fingers closing or spreading, Page Down or Page Up.
TEST_F(TutorialTrainTest, ThePinchStepMovesOnWithAPinchInEitherDirection) {
    struct Case {
        const char* name;
        float secondFingerFrom, secondFingerTo;  // x; the first finger stays at 400
        const char* key;
    };
    const Case cases[] = {
        {"fingers closing", 1000, 900, nullptr},
        {"fingers spreading", 900, 1000, nullptr},
        {"Page Down", 0, 0, "PageDown"},
        {"Page Up", 0, 0, "PageUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lesson().ChangeState(State::PinchCam);
        Frame();
        if (c.key) {
            HoldKey(c.key, 10);
        } else {
            Finger(0, engine::TouchPhase::Began, {400, 400});
            Finger(1, engine::TouchPhase::Began, {c.secondFingerFrom, 400});
            Frame();
            Finger(1, engine::TouchPhase::Moved, {c.secondFingerTo, 400});
            Frame();
            Finger(0, engine::TouchPhase::Ended, {400, 400});
            Finger(1, engine::TouchPhase::Ended, {c.secondFingerTo, 400});
            Frame();
        }
        EXPECT_EQ(lesson().currentState, State::StartTrain);
    }
}

// Each step that asks for something the player has already done moves on by itself, and the
// speed steps say the speed they want.
TEST_F(TutorialTrainTest, AStepWhoseChangeIsAlreadyMadeMovesOn) {
    auto& engine = Get<TrainEngineControllable>("engine");
    auto& branch = Get<engine::Slider>("branch");

    // The engine started while the lesson still asked for the zoom.
    lesson().ChangeState(State::PinchCam);
    engine.StartEngine();
    lesson().ChangeState(State::StartTrain);
    Frame();
    EXPECT_EQ(lesson().currentState, State::AccelerateTrain);
    EXPECT_EQ(Message(), "Swipe Up to Accelerate above 50 km/h");

    // Put in reverse before the reverse step: it goes straight on to driving back.
    engine.forwardDirection = false;
    lesson().ChangeState(State::ReverseTrain);
    Frame();
    EXPECT_EQ(Message(), "Now Swipe Up to Move Back above 15 km/h");
    Drive(16);
    Frame();
    EXPECT_EQ(lesson().currentState, State::DirectionTrain);

    // The branch already chosen: the lesson is done.
    branch.SetValue(branch.minValue);
    Frame();
    EXPECT_EQ(lesson().currentState, State::Done);
    // The move-back message due two seconds after the reverse step does not come back.
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_EQ(Message(), "Now You Are Ready");
}

// Closing an advert with a tap on its close button is no look around; a drag on the scene is.
TEST_F(TutorialTrainTest, ATapOnAnAdvertsCloseButtonIsNoSwipe) {
    world.settings().Set("ads.latency.interstitial", 0.1);
    adsdk::InterstitialAd ad(world.Service<adsdk::AdNetwork>(), "unit");
    ad.LoadAd({});
    for (int i = 0; i < 12; ++i) Frame();
    ASSERT_TRUE(ad.Show());
    Frame();
    engine::GameObject* close = world.FindByPath("AdOverlay/Fullscreen/Close");
    ASSERT_TRUE(close && close->activeInHierarchy());
    const auto corners = close->GetComponent<engine::RectTransform>()->ScreenCorners();
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    Finger(0, engine::TouchPhase::Began, centre);
    Frame();
    Finger(0, engine::TouchPhase::Ended, centre);
    Frame();
    Frame();
    EXPECT_FALSE(world.FindByPath("AdOverlay/Fullscreen")->activeInHierarchy());
    EXPECT_EQ(lesson().currentState, State::SwipeCam);

    Finger(0, engine::TouchPhase::Began, {500, 400});
    Frame();
    EXPECT_EQ(lesson().currentState, State::PinchCam);
}

}  // namespace
}  // namespace trackside::test
