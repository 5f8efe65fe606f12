/*
 * Plays the level crossing from entry to release: the train stops, the crossing's camera takes
 * over and the game's canvases give way to the letterbox until the clip ends. Read takes a
 * snapshot of four canvases, which is compared with the playing and the presenting state. The
 * second test uses the director alone, to show that hiding a presentation restores nothing when
 * none was shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/presentation/DirectorController.h"
#include "game/train/RoadJunction.h"
#include "game/train/TrainUIController.h"
#include "tests/game/train/WagonScene.h"
#include "vcam/VirtualCamera.h"

namespace trackside::test {
namespace {

// The game's canvases of the test scene (the minimap starts switched off) and the presentation's.
struct Canvases {
    bool hud, minimap, pauseButton, letterbox;
    // Lets one check compare all four canvases.
    bool operator==(const Canvases&) const = default;
};

Canvases Read(const WagonScene& s) {
    return {s.Get<engine::Canvas>("hud").enabled(), s.Get<engine::Canvas>("minimap").enabled(),
            s.Get<engine::Canvas>("pauseButton").enabled(),
            s.Get<engine::Canvas>("letterbox").enabled()};
}

// The values follow the field order: hud, minimap, pauseButton, letterbox. The minimap is off in
// both states, so a release that simply switched every game canvas on would not match kPlaying.
constexpr Canvases kPlaying{true, false, true, false};
constexpr Canvases kPresenting{false, false, false, true};

TEST(LevelCrossingTest, TheCrossingHoldsTheTrainUnderItsCameraAndReleasesItExactlyAtTheClipsEnd) {
    // Met by the engine alone, or switched on around the engine and the first wagon so that both
    // enter in the same physics step: either way it presents once and puts every canvas back.
    for (const bool aroundTheTrain : {false, true}) {
        SCOPED_TRACE(aroundTheTrain ? "switched on around the train" : "driven into");
        // The crossing fires once, so each pass needs a scene of its own.
        auto s = std::make_unique<WagonScene>();
        auto& camera = s->Get<vcam::VirtualCamera>("crossingCam");
        auto& anim = s->Get<engine::Animation>("crossing");
        const float clip = anim.GetClip(RoadJunction::kClipName)->length;
        ASSERT_EQ(Read(*s), kPlaying);
        s->Drive(true);
        s->Frames(32);
        s->PlaceAndActivate("crossing", aroundTheTrain ? s->Z("engine") : 185.0);
        ASSERT_TRUE(s->RunUntil(10, [&] { return camera.Priority() == 100; }));
        // RunUntil stops as soon as the camera has its priority, so this is the entry time to the
        // frame, and the clip is timed from it.
        const double entered = s->Now();
        EXPECT_TRUE(anim.IsPlaying(RoadJunction::kClipName));
        EXPECT_FALSE(s->engine()._engineOn) << "stopping";
        EXPECT_FLOAT_EQ(s->Get<engine::Slider>("lever").value(), TrainUIController::kLeverRest);
        // With its collider off, the crossing cannot be entered afresh by the wagons that follow.
        EXPECT_FALSE(s->Get<engine::BoxCollider>("crossing").enabled());
        EXPECT_EQ(Read(*s), kPresenting);

        // Held while the clip plays, whichever vehicles reach the crossing meanwhile.
        while (s->Now() + WagonScene::kFrame < entered + clip) {
            s->Frame();
            ASSERT_FALSE(s->engine()._engineOn) << "at " << s->Now() - entered << " s";
            ASSERT_EQ(camera.Priority(), 100);
            ASSERT_EQ(Read(*s), kPresenting);
        }
        EXPECT_EQ(s->follower().Speed(), 0.0f) << "stopped over the first second";
        EXPECT_FALSE(anim.isPlaying()) << "the clip has played out";

        // The loop stopped one frame short of the clip's length and found the train held
        // throughout. This single frame therefore has to bring the whole release.
        s->Frame();
        // Exact equality works because the clip lasts a whole number of frames; a clip length
        // between two frames would make this fail.
        EXPECT_DOUBLE_EQ(s->Now() - entered, clip);
        EXPECT_TRUE(s->engine()._engineOn);
        EXPECT_TRUE(s->engine().CanGoBack());
        EXPECT_EQ(camera.Priority(), 0);
        EXPECT_EQ(Read(*s), kPlaying) << "every canvas back as it was";
        EXPECT_EQ(s->Obj("barrier").transform().localEulerAngles().z, 0.0f)
            << "the barrier is up again";

        // The entry put the lever to rest, so the train must be driven on again before the wagons
        // can pass the crossing.
        s->Drive(true);
        s->Frames(3 * 64);
        EXPECT_EQ(camera.Priority(), 0) << "the crossing fires once";
        EXPECT_GT(s->follower().Speed(), 5.0f);
    }
}

TEST(LevelCrossingTest, HidingThePresentationBeforeAnyWasShownLeavesTheGameCanvasesAsTheyAre) {
    WagonScene s;
    auto& director = s.Get<DirectorController>("director");
    // The letterbox is switched on by hand, without ShowDirectorEffect, so the director has no
    // earlier canvas state to go back to. Hiding must still switch the letterbox off and leave the
    // other three alone.
    s.Get<engine::Canvas>("letterbox").SetEnabled(true);
    director.HideDirectorEffect();
    EXPECT_EQ(Read(s), kPlaying);
    director.ShowDirectorEffect();
    director.HideDirectorEffect();
    EXPECT_EQ(Read(s), kPlaying);
}

}  // namespace
}  // namespace trackside::test
