/*
 * Steps small worlds through fixed frames to check animation clips, angle damping, animator
 * parameters and the play state of a sound source. The clip tests write an asset file and a scene
 * that refers to it, load the scene, and then read the result from the child transforms the tracks
 * name. Frame lengths and counts are chosen so that the expected pose or state follows from simple
 * arithmetic on the keys and lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Damping.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

TEST(AnimationTest, ClipsFromSceneDataMoveAndSwitchChildrenAndEndAtTheirLength) {
    TempDir dir;
    WriteFile(
        dir / "a.json",
        R"({"format":"trackside-assets/1","assets":[{"type":"AnimationClip","name":"RoadJunction","fields":{
      "length":2,"tracks":[{"path":"Barrier","property":"Rotation","keys":[{"time":0,"value":[0,0,0]},{"time":1,"value":[90,0,0]}]},
                           {"path":"Light","property":"Active","keys":[{"time":0,"value":[1,0,0]},{"time":1.5,"value":[0,0,0]}]}]}}]})");
    WriteFile(
        dir / "s.json",
        R"({"format":"trackside-scene/1","assets":["a.json"],"objects":[{"id":"crossing","name":"Crossing",
      "components":[{"type":"Animation","fields":{"clips":["@RoadJunction"]}}],
      "children":[{"name":"Barrier"},{"name":"Light","active":false}]}]})");
    engine::World world;
    world.LoadSceneNow(dir / "s.json");
    auto* crossing = world.FindById("crossing");
    auto* anim = crossing->GetComponent<engine::Animation>();
    EXPECT_FALSE(anim->Play("Nope"));
    ASSERT_TRUE(anim->Play("RoadJunction"));
    // The scene has Light inactive and no frame has run yet, so it is Play that applies the keys
    // at time 0.
    EXPECT_TRUE(crossing->transform().Find("Light")->gameObject().activeSelf());
    // 0.5 s in, halfway between the keys at 0 and 1 s, so 90 degrees gives 45. One frame turns the
    // barrier 0.9 degrees, which the tolerance of 1 covers.
    for (int i = 0; i < 50; ++i) world.Frame(0.01);
    EXPECT_NEAR(crossing->transform().Find("Barrier")->localEulerAngles().x, 45.0f, 1.0f);
    EXPECT_TRUE(anim->IsPlaying("RoadJunction"));
    // 210 frames in all make 2.1 s, just past the length of 2. The barrier holds its last key from
    // 1 s on, and the light went off at 1.5 s.
    for (int i = 0; i < 160; ++i) world.Frame(0.01);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(crossing->transform().Find("Barrier")->localEulerAngles().x, 90.0f, 0.01f);
    EXPECT_FALSE(crossing->transform().Find("Light")->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(anim->GetClip("RoadJunction")->length, 2.0f);
}

TEST(AnimationTest, AClipStartedPartWayInWrapsWhenItLoopsAndStopsAtItsEndOtherwise) {
    TempDir dir;
    WriteFile(dir / "a.json", R"({"format":"trackside-assets/1","assets":[
      {"type":"AnimationClip","name":"walk","fields":{"length":1,"loop":true,"tracks":[
        {"path":"Leg","property":"Rotation","keys":[{"time":0,"value":[0,0,0]},{"time":1,"value":[40,0,0]}]}]}},
      {"type":"AnimationClip","name":"wave","fields":{"length":1,"tracks":[
        {"path":"Leg","property":"Rotation","keys":[{"time":0,"value":[0,0,0]},{"time":1,"value":[40,0,0]}]}]}}]})");
    WriteFile(dir / "s.json", R"({"format":"trackside-scene/1","assets":["a.json"],"objects":[
      {"id":"figure","name":"Figure","components":[{"type":"Animation","fields":{"clips":["@walk","@wave"]}}],
       "children":[{"name":"Leg"}]}]})");
    engine::World world;
    world.LoadSceneNow(dir / "s.json");
    auto* figure = world.FindById("figure");
    auto& anim = *figure->GetComponent<engine::Animation>();
    const auto leg = [&] { return figure->transform().Find("Leg")->localEulerAngles().x; };
    struct Case {
        const char* clip;
        float start, time, angle;
        bool playing;
    };
    // Looping walk wraps its start: 3.25 becomes 0.25, and a quarter of 40 degrees is 10; -2
    // becomes 0. Wave does not loop, so 4.0 is held at its length of 1, the full 40 degrees. All
    // cases turn the same leg, so each Play has to pose it anew.
    for (const Case& c :
         {Case{"walk", 3.25f, 0.25f, 10.0f, true}, Case{"wave", 0.5f, 0.5f, 20.0f, true},
          Case{"wave", 4.0f, 1.0f, 40.0f, false}, Case{"walk", -2.0f, 0.0f, 0.0f, true}}) {
        SCOPED_TRACE(std::string(c.clip) + " from " + std::to_string(c.start));
        ASSERT_TRUE(anim.Play(c.clip, c.start));
        EXPECT_FLOAT_EQ(anim.time(), c.time);
        EXPECT_NEAR(leg(), c.angle, 1e-3f) << "sampled at once";
        // A frame of no length lets the world update without moving the clip's time; by then a
        // clip started at its end has stopped.
        world.Frame(0.0);
        EXPECT_EQ(anim.isPlaying(), c.playing);
    }
}

TEST(AnimationTest, SmoothDampedAnglesTurnTheShortWayAndSettleWithoutOvershoot) {
    struct Case {
        float from, to;
    };
    for (const Case& c : {Case{350.0f, 10.0f}, Case{10.0f, 350.0f}, Case{0.0f, 179.0f}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        float angle = c.from;
        float velocity = 0.0f;
        // Signed turn the short way: 350 to 10 is +20, 10 to 350 is -20. Dividing by it makes
        // progress run from 0 to 1 in either direction.
        const float turn = engine::DeltaAngle(c.from, c.to);
        float furthest = 0.0f;
        // Two seconds, twenty times the smoothing time of 0.1 s.
        for (int i = 0; i < 120; ++i) {
            angle = engine::SmoothDampAngle(angle, c.to, velocity, 0.1f, 1.0f / 60.0f);
            // This needs an angle that runs on across the wrap: from 350 the target is reached at
            // 370, not at 10.
            const float done = (angle - c.from) / turn;
            EXPECT_GE(done, furthest - 1e-5f) << "it never turns back";
            EXPECT_LE(done, 1.0f + 1e-5f) << "it never passes the target";
            furthest = done;
        }
        // Compared as a turn, since 370 and 10 are the same direction.
        EXPECT_NEAR(engine::DeltaAngle(angle, c.to), 0.0f, 0.01f);
    }
}

TEST(AnimationTest, AnimatorParametersReadBackWhatWasSet) {
    engine::World world;
    auto& animator = world.CreateObject("Stick").AddComponent<engine::Animator>();
    EXPECT_FALSE(animator.GetBool("isChange"));
    animator.SetBool("isChange", true);
    animator.SetInteger("GearNumber", 3);
    EXPECT_TRUE(animator.GetBool("isChange"));
    EXPECT_EQ(animator.GetInteger("GearNumber"), 3);
    EXPECT_EQ(animator.GetInteger("Other"), 0);
}

}  // namespace
}  // namespace trackside::test

namespace trackside::test {
namespace {

TEST(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLength) {
    engine::World world;
    engine::AudioClip horn;
    horn.length = 0.5f;
    auto& source = world.CreateObject("Horn").AddComponent<engine::AudioSource>();
    source.clip = &horn;
    source.Play();
    EXPECT_EQ(source.playCount(), 1);
    // 0.4 s of the 0.5 s clip; the six frames after the check bring it to 0.52 s.
    for (int i = 0; i < 20; ++i) world.Frame(0.02);
    EXPECT_TRUE(source.isPlaying());
    for (int i = 0; i < 6; ++i) world.Frame(0.02);
    EXPECT_FALSE(source.isPlaying());
    source.loop = true;
    source.Play();
    // Two seconds is four times the clip's length. The play count still rises by just one, as it
    // counts calls to Play and not rounds of the loop.
    for (int i = 0; i < 100; ++i) world.Frame(0.02);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.playCount(), 2);
}

}  // namespace
}  // namespace trackside::test
