/*
 * Runs the tween shortcuts inside a real engine world, where frames drive them instead of a test
 * clock. Transforms, lights, bodies and labels are tweened directly, and a TweenAnimation
 * component is set up from scene data. Game time, including a time scale of 0, governs the
 * movement, and destroying an object ends its tweens.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/graphics/Light.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "tests/support/TestSupport.h"
#include "tween/TweenAnimation.h"
#include "tween/WorldTweens.h"

namespace trackside::test {
namespace {

void RunFor(engine::World& w, double seconds) {
    // Adding 0.5 rounds to the nearest frame count; a quotient just below a whole number would
    // otherwise lose a frame.
    for (int i = 0; i < static_cast<int>(seconds / 0.01 + 0.5); ++i) w.Frame(0.01);
}

TEST(WorldTweensTest, ShortcutsMoveObjectsOnGameTimeAndDieWithThem) {
    engine::World world;
    auto& box = world.CreateObject("Box");
    tween::MoveTo(box.transform(), {10, 0, 0}, 1.0f).SetEase(tween::Ease::Linear);
    RunFor(world, 0.5);
    // The box covers 0.1 units in a 0.01-second frame, so the tolerance allows about one frame of
    // difference.
    EXPECT_NEAR(box.transform().position().x, 5.0f, 0.11f);
    world.SetTimeScale(0.0f);
    RunFor(world, 1.0);
    EXPECT_NEAR(box.transform().position().x, 5.0f, 0.11f);
    world.SetTimeScale(1.0f);
    // Takes the total game time to 1.1 seconds, past the end of the tween, so the final value can
    // be compared closely.
    RunFor(world, 0.6);
    EXPECT_FLOAT_EQ(box.transform().position().x, 10.0f);

    auto& doomed = world.CreateObject("Doomed");
    tween::ScaleTo(doomed.transform(), {3, 3, 3}, 1.0f);
    world.Destroy(&doomed);
    RunFor(world, 0.5);  // the tween dies quietly with its object
    // The count covers both objects: the box's tween has finished and the doomed one's was
    // dropped.
    EXPECT_EQ(tween::Tweens().ActiveCount(), 0);
}

TEST(WorldTweensTest, PresetAnimationsPlayFromSceneDataAndRewind) {
    TempDir dir;
    WriteFile(
        dir / "s.json",
        R"({"format":"trackside-scene/1","objects":[{"id":"sign","name":"Sign","position":[0,1,0],
      "components":[{"type":"TweenAnimation","fields":{"animationType":"LocalMove","endValue":[0,2,0],"isRelative":true,
        "duration":1,"easeType":"Linear","loops":-1,"loopType":"Yoyo"}}]}]})");
    engine::World world;
    world.LoadSceneNow(dir / "s.json");
    auto& sign = *world.FindById("sign");
    // The relative end value makes y run from 1 to 3. After 1.5 seconds the yoyo is halfway back,
    // at 2.
    RunFor(world, 1.5);
    EXPECT_NEAR(sign.transform().localPosition().y, 2.0f, 0.05f);  // on its way back down
    auto* animation = sign.GetComponent<tween::TweenAnimation>();
    EXPECT_TRUE(animation->IsPlaying());
    // Rewinding puts back the position from before the tween and also stops playback, though the
    // loops are endless.
    animation->Rewind();
    EXPECT_FLOAT_EQ(sign.transform().localPosition().y, 1.0f);
    EXPECT_FALSE(animation->IsPlaying());
}

}  // namespace
}  // namespace trackside::test

namespace trackside::test {
namespace {

TEST(WorldTweensTest, LightsBodiesAndLabelsHaveShortcutsToo) {
    engine::World world;
    auto& lamp = world.CreateObject("Lamp").AddComponent<engine::Light>();
    lamp.intensity = 0.0f;
    tween::IntensityTo(lamp, 2.0f, 1.0f).SetEase(tween::Ease::Linear);
    auto& label = world.CreateObject("Label").AddComponent<engine::Text>();
    tween::TypeText(label, "<b>Go</b>!", 0.3f);
    auto& cart = world.CreateObject("Cart");
    auto& body = cart.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    tween::VelocityTo(body, {0, 0, 4}, 0.5f).SetEase(tween::Ease::Linear);
    // Half the lamp's second gives half of 2, while the label (0.3 seconds) and the velocity (0.5
    // seconds) have reached their ends.
    RunFor(world, 0.5);
    EXPECT_NEAR(lamp.intensity, 1.0f, 0.05f);
    EXPECT_EQ(label.text, "<b>Go</b>!");
    EXPECT_NEAR(body.velocity().z, 4.0f, 0.01f);
}

}  // namespace
}  // namespace trackside::test
