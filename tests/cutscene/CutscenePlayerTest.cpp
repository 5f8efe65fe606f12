/*
 * Loads a small flyover scene, starts its timelines by hand and steps the world frame by frame,
 * checking what a timeline changes and what it puts back. Both tests reach objects and players
 * through one fixture, which owns the world, so game time runs on from one playback to the next.
 * Each playback is therefore timed from the moment of its own start. The second test covers
 * players that lack a timeline or bindings.
 */
#include <gtest/gtest.h>

#include "cutscene/CutscenePlayer.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tests/support/TestSupport.h"
#include "vcam/VirtualCamera.h"

namespace trackside::test {
namespace {

// A power of two, so adding up frames brings no rounding: 0.5 s is exactly 32 frames and 4 s
// exactly 256.
constexpr double kFrame = 1.0 / 64.0;

class Flyover {
  public:
    Flyover() { world.LoadSceneNow(SourceDir() / "tests/cutscene/flyover.json"); }
    // The id must be in flyover.json, since the result of the lookup is dereferenced unchecked.
    engine::GameObject& Obj(const char* id) { return *world.FindById(id); }
    cutscene::CutscenePlayer& Player(const char* id) {
        return *Obj(id).GetComponent<cutscene::CutscenePlayer>();
    }
    vcam::VirtualCamera& camera() { return *Obj("flyCam").GetComponent<vcam::VirtualCamera>(); }
    // Runs until the player's time is `t` (game time starts when it was told to play).
    void RunTo(double t, double from) {
        while (world.time().time - from < t - 1e-9) world.Frame(kFrame);
    }
    engine::World world;
};

TEST(CutscenePlayerTest, ATimelineMovesSwitchesTakesTheViewAndSoundsThenGivesBackWhatItSwitched) {
    Flyover f;
    auto& player = f.Player("player");
    auto& horn = *f.Obj("horn").GetComponent<engine::AudioSource>();
    engine::Transform& cam = f.Obj("flyCam").transform();
    f.world.Frame(kFrame);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.duration(), 4.0);

    player.Play();
    // No frame has run since Play, so the checks below see what Play itself applied at time 0.
    const double start = f.world.time().time;
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(f.Obj("banner").activeSelf()) << "its window opens at 0";
    EXPECT_EQ(f.camera().Priority(), 0) << "the camera takes over at 0.5 s";
    struct Expect {
        double t;
        glm::vec3 position;
        bool banner;
        int priority;
        bool horn;
    };
    // Rows must stay in rising time, because RunTo only steps forward. The 3.5 s row lies halfway
    // between 3.0 and the end at 4.0: x from 25 to 50 gives 37.5, y from 20 to 10 gives 15.
    for (const Expect& e :
         {Expect{0.5, {0, 30, 25}, true, 120, false}, Expect{1.0, {0, 30, 50}, true, 120, true},
          Expect{3.0, {25, 20, 100}, false, 120, true},
          Expect{3.5, {37.5f, 15, 100}, false, 0, true}}) {
        SCOPED_TRACE(e.t);
        f.RunTo(e.t, start);
        EXPECT_NEAR(player.time(), e.t, 1e-6);
        EXPECT_NEAR(glm::distance(cam.localPosition(), e.position), 0.0f, 1e-3f);
        EXPECT_NEAR(cam.localEulerAngles().x, 30.0f, 1e-3f);
        EXPECT_EQ(f.Obj("banner").activeSelf(), e.banner);
        EXPECT_EQ(f.camera().Priority(), e.priority);
        EXPECT_EQ(horn.isPlaying(), e.horn);
    }
    f.RunTo(4.0, start);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.time(), 4.0);
    EXPECT_NEAR(glm::distance(cam.localPosition(), glm::vec3(50, 10, 100)), 0.0f, 1e-3f)
        << "moved objects stay where the timeline left them";
    EXPECT_FALSE(f.Obj("banner").activeSelf()) << "as it was before";
    EXPECT_EQ(f.camera().Priority(), 0);

    // Stopped midway, everything switched comes back at once.
    f.Obj("banner").SetActive(true);
    // The banner is on beforehand this time, so putting it back means on, where the first run
    // ended with it off.
    player.Play();
    f.RunTo(1.0, f.world.time().time);
    EXPECT_EQ(f.camera().Priority(), 120);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(f.camera().Priority(), 0);
    EXPECT_TRUE(f.Obj("banner").activeSelf()) << "it was active when the timeline started";
}

TEST(CutscenePlayerTest, MissingTimelineOrBindingsLeaveThePlayerInertWithALogLine) {
    Flyover f;
    engine::LogCapture log;
    f.Player("empty").Play();
    EXPECT_FALSE(f.Player("empty").IsPlaying());
    EXPECT_DOUBLE_EQ(f.Player("empty").duration(), 0.0);
    EXPECT_EQ(log.Count("has no timeline"), 1);

    f.Player("unbound").Play();
    EXPECT_EQ(log.Count("has no bound object"), 4) << "one line per unbound track";
    // 320 frames are 5 s, enough for the player to run out.
    for (int i = 0; i < 5 * 64; ++i) f.world.Frame(kFrame);
    EXPECT_FALSE(f.Player("unbound").IsPlaying()) << "it still plays out its duration";
    EXPECT_EQ(f.camera().Priority(), 0);
}

}  // namespace
}  // namespace trackside::test
