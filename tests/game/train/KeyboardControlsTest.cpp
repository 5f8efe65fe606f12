/*
 * Feeds simulated keys and pad input to the train's keyboard controls and reads the result on the
 * on-screen controls and the train. The fixture loads the HUD scene, adds the controls component
 * to the HUD object and wires it by hand. Input set on the world takes effect when a frame runs,
 * so the helpers set a state, step, release it and step again.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/TrainKeyboardControls.h"
#include "game/train/TrainUIController.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

class KeyboardControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        world.device().screen = {1280, 720};
        world.LoadSceneNow(SourceDir() / "tests/game/train/hud.json");
        hud = world.FindById("hud")->GetComponent<TrainUIController>();
        keys = &world.FindById("hud")->AddComponent<TrainKeyboardControls>();
        // The references are filled in before the first frames run, so the component's first
        // update already finds them.
        keys->hud = hud;
        keys->branchSlider = world.FindById("branch")->GetComponent<engine::Slider>();
        train = world.FindById("engine")->GetComponent<TrainEngineControllable>();
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02);
    }
    // Holds the key for one frame and runs another with it up, so that the next tap starts from a
    // released key.
    void Tap(const char* key) {
        world.input().SetKey(key, true);
        Frames(1);
        world.input().SetKey(key, false);
        Frames(1);
    }
    engine::World world;
    TrainUIController* hud;
    TrainKeyboardControls* keys;
    TrainEngineControllable* train;
};

TEST_F(KeyboardControlsTest, LeverKeysMoveTheOnScreenLeverAndSpaceBrakesFully) {
    world.input().SetKey("W", true);
    Frames(50);  // 1 s at 0.6 per second: from rest 0.3 to the top
    world.input().SetKey("W", false);
    Frames(1);
    // Fifty steps of 0.02 s at 0.6 per second add 0.6 to 0.3. The steps are summed in floating
    // point, hence the tolerance. A frame has also run since the key went up, so the lever stays
    // where W left it.
    EXPECT_NEAR(hud->speedControlSlider->value(), 0.9f, 1e-5f);
    EXPECT_GT(train->accelerate, 0.8f);
    world.input().SetKey("Space", true);
    Frames(1);
    EXPECT_FLOAT_EQ(train->brake, 1.0f);
    world.input().SetKey("Space", false);
    Frames(1);
    // Unlike W, Space does not leave the lever where it was: one frame after the release it is
    // back at rest.
    EXPECT_FLOAT_EQ(hud->speedControlSlider->value(), TrainUIController::kLeverRest);
}

TEST_F(KeyboardControlsTest, BranchAndDirectionKeysWorkTheirControls) {
    Tap("A");
    EXPECT_EQ(train->currentMove, moveTracks::Left);
    Tap("D");
    EXPECT_EQ(train->currentMove, moveTracks::Right);
    Tap("X");
    EXPECT_EQ(train->currentMove, moveTracks::Straight);
    // Compared with the state read beforehand, so the test does not depend on the direction the
    // scene starts in.
    const bool before = hud->directionToggle->isOn();
    Tap("R");
    EXPECT_NE(hud->directionToggle->isOn(), before);
}

TEST_F(KeyboardControlsTest, ThePadPicksTheBranchAndTheChoiceStaysWhenTheStickSpringsBack) {
    using engine::PadAxis;
    // The stick is back at zero for a whole frame before the caller looks, so every check after it
    // also shows that centring does not undo the choice.
    auto stick = [&](PadAxis axis, float value) {
        world.input().SetPadAxis(axis, value);
        Frames(1);
        world.input().SetPadAxis(axis, 0.0f);
        Frames(1);
    };
    stick(PadAxis::LeftX, -0.4f);  // not half way: nothing
    EXPECT_EQ(train->currentMove, moveTracks::Straight);
    stick(PadAxis::LeftX, -0.9f);
    EXPECT_EQ(train->currentMove, moveTracks::Left);
    stick(PadAxis::LeftX, 1.0f);
    EXPECT_EQ(train->currentMove, moveTracks::Right);
    stick(PadAxis::LeftY, 1.0f);  // up: straight on
    EXPECT_EQ(train->currentMove, moveTracks::Straight);
    // The same press and release as Tap, for a pad button.
    auto button = [&](engine::PadButton b) {
        world.input().SetPadButton(b, true);
        Frames(1);
        world.input().SetPadButton(b, false);
        Frames(1);
    };
    button(engine::PadButton::DpadLeft);
    EXPECT_EQ(train->currentMove, moveTracks::Left);
    const bool before = hud->directionToggle->isOn();
    button(engine::PadButton::DpadDown);
    EXPECT_NE(hud->directionToggle->isOn(), before);
}

}  // namespace
}  // namespace trackside::test
