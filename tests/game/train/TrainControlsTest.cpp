/*
 * Operates the train's HUD as a player would, with clicks and a finger on the screen, and checks
 * the engine, sounds, lights, cameras, gear lever, refuelling and wagon coupling behind it. The
 * fixture loads the HUD scene and runs frames of a sixtieth of a second. Click goes through the
 * event system, while Down and Up place a real touch and run a frame each, which the refuelling
 * times count in. The last test builds the same controls without references and expects a log line
 * in place of a failure.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventTriggButton.h"
#include "game/core/GameEvent.h"
#include "game/train/EngineButton.h"
#include "game/train/FillTankController.h"
#include "game/train/GearButton.h"
#include "game/train/RefuelCanvas.h"
#include "game/train/TrainCameraSystem.h"
#include "game/train/TrainEngineControllable.h"
#include "game/train/TrainUIController.h"
#include "game/train/TrainWagonSequence.h"
#include "game/train/Wagon.h"
#include "spline/SplineFollowerComponent.h"
#include "tests/support/SceneLookup.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

// Counts the raises of a channel from code.
struct RaiseCounter : IGameEventListener {
    void OnEventRaised() override { ++count; }
    int count = 0;
};

// The HUD test scene (tests/game/train/hud.json) on a 1280x720 screen, one pixel per canvas unit,
// with a finger to press and lift. The train stands on a straight track with its first wagon; a
// wagon group of two waits to be offered; a refuelling point and its panel are ready.
class TrainControlsTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    TrainControlsTest() {
        // Set before the scene is loaded, so the layout already has the size that the fixed touch
        // position of the refuelling button assumes.
        world.device().screen = {1280, 720};
        world.LoadSceneNow(SourceDir() / "tests/game/train/hud.json");
        Frame();
    }

    engine::GameObject& Obj(std::string_view id) { return ObjectById(world, id); }
    template <class T>
    T& Get(std::string_view id) {
        return ComponentById<T>(world, id);
    }
    TrainEngineControllable& engine() { return Get<TrainEngineControllable>("engine"); }
    TrainUIController& hud() { return Get<TrainUIController>("hud"); }

    void Frame() { world.Frame(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Finger(engine::TouchPhase phase, glm::vec2 at) {
        // There is a single finger, number 0. The frame that follows delivers the phase, so a
        // press or a lift always takes one frame.
        world.input().SetFinger(0, phase, at);
        Frame();
    }
    void Down(glm::vec2 at) { Finger(engine::TouchPhase::Began, at); }
    void Up(glm::vec2 at) { Finger(engine::TouchPhase::Ended, at); }
    // Press, release and click on the control, as a finger at its centre.
    bool Click(std::string_view id) { return world.Service<engine::EventSystem>().Click(Obj(id)); }

    // Where the refuelling panel's button is on the screen.
    static constexpr glm::vec2 kRefuelButton{640, 560};

    engine::World world;
};

TEST_F(TrainControlsTest, DirectionToggleSwitchesOnlyBelowTwoKilometresAnHour) {
    auto& toggle = Get<engine::Toggle>("direction");
    auto& icon = Get<engine::Image>("forwardRev");
    ASSERT_TRUE(Click("direction"));
    EXPECT_FALSE(engine().forwardDirection);
    EXPECT_EQ(icon.sprite, "arrow_reverse");
    Click("direction");
    EXPECT_TRUE(engine().forwardDirection);
    EXPECT_EQ(icon.sprite, "arrow_forward");

    struct Case {
        float speed;  // units per second
        const char* shown;
        bool usable;
    };
    // The display is units per second times 3.6 with the fraction cut off: 0.3 gives 1.08 and
    // shows 1, 0.56 gives 2.016 and shows 2, 2.77 gives 9.972 and shows 9. At 0.56 the speed is
    // just past the limit of 2, so the toggle is locked.
    for (const Case& c : {Case{0.3f, "1", true}, Case{0.56f, "2", false}, Case{2.77f, "9", false},
                          Case{0.0f, "0", true}}) {
        engine().Follower()->SetSpeed(c.speed);
        Frame();
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Get<engine::Text>("speed").text, c.shown);
        EXPECT_EQ(toggle.interactable, c.usable);
        Click("direction");
        // Every row starts in forward, so a click that works leaves reverse, and a locked toggle
        // leaves forward.
        EXPECT_EQ(engine().forwardDirection, !c.usable)
            << "a click changes the direction only when usable";
        // Goes back to forward for the next row. The direction can be reverse here only in a
        // usable row, so this click takes effect.
        if (!engine().forwardDirection) Click("direction");
    }

    // The registry's reverse stop selects forward from code: the toggle follows, so the next
    // click selects reverse.
    Click("direction");
    hud().ChangeDirectionToggle(true);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(icon.sprite, "arrow_forward");
    Click("direction");
    EXPECT_FALSE(engine().forwardDirection);
}

TEST_F(TrainControlsTest, ButtonsWorkTheHornBellLightsCameraAndEngine) {
    auto& horn = Get<engine::AudioSource>("horn");
    auto& bell = Get<engine::AudioSource>("bell");
    Click("hornButton");
    // A second click leaves the horn sounding, whereas the bell below is switched off by its
    // second click.
    Click("hornButton");
    EXPECT_TRUE(horn.isPlaying());
    Click("bellButton");
    EXPECT_TRUE(bell.isPlaying());
    Click("bellButton");
    EXPECT_FALSE(bell.isPlaying());

    Click("lightsButton");
    EXPECT_TRUE(engine().areLightsOn);
    EXPECT_TRUE(Obj("lights").activeSelf());
    EXPECT_EQ(Get<engine::Image>("lightIcon").sprite, "light_on");
    Click("lightsButton");
    EXPECT_FALSE(Obj("lights").activeSelf());
    EXPECT_EQ(Get<engine::Image>("lightIcon").sprite, "light_off");

    // The follow camera and the variant's two camera points.
    auto& rig = Get<TrainCameraSystem>("rig");
    ASSERT_EQ(rig.allCameras.size(), 3u);
    Click("cameraButton");
    EXPECT_EQ(rig.Counter(), 1);

    // The stop switches the engine off, so the engine found running afterwards was started by the
    // button.
    engine().BringToStop(0.1f);
    Click("start");
    EXPECT_TRUE(engine()._engineOn);
}

TEST_F(TrainControlsTest, EngineCheckRunsTheFallbackOnlyWhileTheStartButtonWasNeverPressed) {
    // The check channel is taken from the start button itself and raised directly, as a
    // stand-alone event without any click.
    GameEvent& check = *Get<EngineButton>("start").event;
    engine().BringToStop(0.1f);
    check.Raise();
    EXPECT_TRUE(engine()._engineOn) << "the fallback starts the engine";

    Click("start");
    // The flag stays set after the click, so the same stop and raise that started the engine above
    // now leave it off.
    EXPECT_TRUE(Get<EngineButton>("start").hasBeenPressed);
    engine().BringToStop(0.1f);
    check.Raise();
    EXPECT_FALSE(engine()._engineOn);
}

TEST_F(TrainControlsTest, GearLeverFlipsOnClickAndGoesBackToForwardShortlyAfterItsChannel) {
    auto& gear = Get<GearButton>("gear");
    auto& knob = Get<engine::Image>("gearKnob");
    auto& lever = Get<engine::Scrollbar>("gearScroll");
    // Red goes with reverse and the lever at 1, green with forward and the lever at 0.
    const glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1};
    Click("gear");
    EXPECT_FALSE(gear.IsForward());
    EXPECT_EQ(knob.color, red);
    EXPECT_EQ(lever.value(), 1.0f);
    Click("gear");
    EXPECT_EQ(knob.color, green);
    EXPECT_EQ(lever.value(), 0.0f);

    Click("gear");
    gear.event->Raise();
    Frames(2);  // 0.033 s
    EXPECT_EQ(knob.color, red);
    // After four frames, 0.067 s, the lever is forward again, while after two it was not. The
    // delay therefore lies between 0.033 s and 0.067 s.
    Frames(2);
    EXPECT_EQ(knob.color, green);
    EXPECT_EQ(lever.value(), 0.0f);
    // Shown forward is forward: one click reaches reverse again.
    Click("gear");
    EXPECT_EQ(knob.color, red);
}

TEST_F(TrainControlsTest, RefuellingFillsWhileHeldAndCompletesAtNinetyFivePercent) {
    auto& tank = Get<FillTankController>("fuelPoint");
    auto& panel = Get<engine::Canvas>("refuelPanel");
    auto& bar = Get<engine::Image>("refuelBar");
    // The fuel flow's particle system is on the same object as the tank.
    auto& flow = Get<engine::ParticleSystem>("fuelPoint");
    int completions = 0;
    tank.onCompleteFilling.AddListener([&] { ++completions; });

    Down(kRefuelButton);  // the panel is closed: nothing to press
    Up(kRefuelButton);
    EXPECT_FALSE(tank.isFilling);

    tank.Initiate();
    EXPECT_TRUE(tank.isInitiated);
    EXPECT_TRUE(panel.enabled());
    // The tank gets the bar to fill from the panel when it is initiated.
    EXPECT_EQ(tank.fillImage.Get(), &bar);

    // One second held, then let go: the fill and the flow stop, the progress stays.
    Down(kRefuelButton);
    // The press has already run one frame, so this makes 60 frames, one second.
    Frames(59);
    EXPECT_TRUE(tank.isFilling);
    EXPECT_TRUE(flow.isPlaying());
    Up(kRefuelButton);
    EXPECT_FALSE(tank.isFilling);
    EXPECT_FALSE(flow.isPlaying());
    const float held = bar.fillAmount();
    // One second at a quarter of the tank per second. The frame that lifts the finger adds
    // nothing.
    EXPECT_NEAR(held, 0.25f, 1e-5);
    Frames(30);
    // Exactly equal after half a second, so the fill neither goes on nor drains once the finger is
    // up.
    EXPECT_EQ(bar.fillAmount(), held);

    // The other 0.7 takes 2.8 s more: 168 frames, the press frame included.
    Down(kRefuelButton);
    // 167 frames with the press, which brings the bar to 0.25 + 167 / 60 * 0.25 = 0.946, just
    // under 0.95. The next frame reaches 0.95 and completes.
    Frames(166);
    EXPECT_EQ(completions, 0);
    Frame();
    EXPECT_EQ(completions, 1);
    // Completion resets everything while the finger is still down: the tank, the panel, the bar
    // and the flow.
    EXPECT_FALSE(tank.isInitiated);
    EXPECT_FALSE(tank.isFilling);
    EXPECT_FALSE(panel.enabled());
    EXPECT_EQ(bar.fillAmount(), 0.0f);
    EXPECT_FALSE(flow.isPlaying());
    Frame();  // still held: the flow does not start again
    EXPECT_FALSE(flow.isPlaying());
    Up(kRefuelButton);

    // The button's listeners went with the panel.
    EXPECT_FALSE(Get<EventTriggButton>("refuelButton").onDown().HasListeners());
    EXPECT_FALSE(Get<EventTriggButton>("refuelButton").onUp().HasListeners());
}

TEST_F(TrainControlsTest,
       CouplingButtonsCoupleTheOfferedGroupBehindTheFirstWagonAndTellTheChannels) {
    RaiseCounter attached, detached;
    // Unlike RaiseTimes or a scoped listener, these counters do not unregister themselves, so the
    // test does it by hand at the end.
    hud().OnTrainAttachWagon->RegisterListener(&attached);
    hud().OnTrainDetachWagon->RegisterListener(&detached);
    auto& first = Get<Wagon>("wagon1");
    auto& a = Get<Wagon>("groupA");
    auto& b = Get<Wagon>("groupB");

    // Nothing offered yet: both operations do nothing.
    engine::LogCapture log;
    hud().AttachWagon();
    hud().DetachWagon();
    // Two calls without an offered group share a single message.
    EXPECT_EQ(log.Count("no wagon group offered"), 1);
    EXPECT_FALSE(a.isAttached);
    EXPECT_EQ(attached.count + detached.count, 0);

    // Offering the group shows the attach button and gives both coupling buttons something to work
    // on.
    hud().OnEventWagonAttach(&Get<TrainWagonSequence>("wagonPoint"));
    EXPECT_TRUE(log.Contains("GotCalled"));
    EXPECT_TRUE(Obj("attach").activeSelf());
    ASSERT_TRUE(Click("attach"));
    // The group is coupled in order: groupA behind wagon1, then groupB behind groupA.
    EXPECT_EQ(a.front.Get(), &first);
    EXPECT_EQ(b.front.Get(), &a);
    EXPECT_TRUE(a.isAttached && b.isAttached);
    EXPECT_FALSE(Obj("attach").activeSelf());
    EXPECT_EQ(attached.count, 1);
    EXPECT_TRUE(Obj("detach").activeSelf())
        << "shown by the scene's listener on the attach channel";

    ASSERT_TRUE(Click("detach"));
    EXPECT_FALSE(a.isAttached || b.isAttached);
    // Checked from the wagon's side too, as a leftover link to groupA would keep the group on the
    // train.
    EXPECT_EQ(first.back.Get(), nullptr);
    EXPECT_FALSE(Obj("detach").activeSelf());
    EXPECT_EQ(detached.count, 1);
    // The counters are locals, so the channels must let go of them before the test returns.
    hud().OnTrainAttachWagon->UnregisterListener(&attached);
    hud().OnTrainDetachWagon->UnregisterListener(&detached);
}

// Controls whose references are missing say so once and do nothing.
TEST(TrainControlsMissingReferences, LeaveTheControlsInertWithOneLogLine) {
    engine::World world;
    engine::LogCapture log;
    auto& hud = world.CreateObject("BareHud").AddComponent<TrainUIController>();
    auto& gear = world.CreateObject("BareGear").AddComponent<GearButton>();
    auto& tank = world.CreateObject("BareTank").AddComponent<FillTankController>();
    auto& panel = world.CreateObject("BarePanel").AddComponent<RefuelCanvas>();
    world.Frame(1.0 / 60.0);
    // The second frame shows that the missing references are not reported again with every update.
    world.Frame(1.0 / 60.0);
    // A single line names all the missing references, so the search text is the start of that
    // list.
    EXPECT_EQ(
        log.Count("TrainUIController on BareHud has no trainEngine, trainCameraSystem, accelFill"),
        1);
    EXPECT_EQ(log.Count("GearButton on BareGear has no scrollbar, gearHandle"), 1);

    // Nothing is compared after these calls; they pass by returning normally although the HUD has
    // neither engine nor cameras.
    hud.SliderSpeedControl(0.8f);
    hud.SliderDirectionControl(0.5f);
    hud.ChangeDirectionToggle(false);
    hud.PressHorn();
    hud.PressBell();
    hud.ToggleLights();
    hud.StartEngine();
    hud.ChangeCamera();
    hud.BringSliderToZero();
    hud.DetachWagon();
    gear.ClickButton();
    // The gear keeps its own state, so the click still selects reverse with no knob or lever to
    // show it.
    EXPECT_FALSE(gear.IsForward());

    tank.Initiate();
    // Without a panel the tank refuses to start. Once it has one, it starts even though that panel
    // has no button.
    EXPECT_FALSE(tank.isInitiated);
    EXPECT_EQ(log.Count("FillTankController on BareTank has no controllerCanvas"), 1);
    tank.controllerCanvas = &panel;
    tank.Initiate();
    EXPECT_TRUE(tank.isInitiated);
    EXPECT_EQ(log.Count("RefuelCanvas on BarePanel has no refuelButton"), 1);
    EXPECT_EQ(log.Count("FillTankController on BareTank has no fillingVFX"), 1);
    // Filling by code still completes without a bar or an effect.
    tank.multiplier = 0.25f;
    // At 0.25 per second, 0.95 is reached after 3.8 s, and 240 frames give 4 s.
    tank.StartFilling();
    for (int i = 0; i < 240; ++i) world.Frame(1.0 / 60.0);
    EXPECT_FALSE(tank.isInitiated);
}

}  // namespace
}  // namespace trackside::test
