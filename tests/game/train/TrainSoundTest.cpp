/*
 * Checks which train sounds play, and at what pitch and volume, by calling two static functions
 * directly, without running world frames. PlaySFX starts and stops the sources from speed, braking
 * amount, engine state and ground contact; FollowTrain sets pitch and volume. The sources keep
 * their state between calls, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/train/TrainAudioController.h"

namespace trackside::test {
namespace {

class TrainSoundTest : public ::testing::Test {
  protected:
    TrainSoundTest() {
        // Loops over the addresses of the pointers in sfx, so the assignment below fills the
        // struct itself.
        for (auto* slot : {&sfx.engineSFX, &sfx.wheelsSFX, &sfx.brakesSFX}) {
            auto& s = world.CreateObject("Sound").AddComponent<engine::AudioSource>();
            s.playOnAwake = false;
            *slot = &s;
        }
    }
    engine::World world;
    SFX sfx;
};

TEST_F(TrainSoundTest, WheelsPlayFromOneKilometrePerHourAndAlternateExactlyAtIt) {
    TrainAudioController::PlaySFX(sfx, 2, 0, true, true);
    EXPECT_TRUE(sfx.wheelsSFX->isPlaying());
    TrainAudioController::PlaySFX(sfx, 2, 0, true, true);
    EXPECT_TRUE(sfx.wheelsSFX->isPlaying());
    bool previous = true;
    // At exactly 1 km/h a playing source is stopped and a stopped one started, so the four frames
    // give off, on, off, on. The wheels are thus playing again when the speed drops to 0 below.
    for (int frame = 0; frame < 4; ++frame) {
        TrainAudioController::PlaySFX(sfx, 1, 0, true, true);
        EXPECT_NE(sfx.wheelsSFX->isPlaying(), previous) << frame;
        previous = sfx.wheelsSFX->isPlaying();
    }
    TrainAudioController::PlaySFX(sfx, 0, 0, true, true);
    EXPECT_FALSE(sfx.wheelsSFX->isPlaying());
}

TEST_F(TrainSoundTest, BrakesSqualWhileBrakingAboveHalfAKilometrePerHour) {
    struct Step {
        float speed, brake;
        bool playing;
    };
    // Standing: no squeal. Braking from 20 to 0, then coasting with the braking amount kept.
    for (Step s : {Step{0, 1, false}, Step{20, 1, true}, Step{5, 1, true}, Step{3, 1, true},
                   Step{0, 1, false}, Step{8, 1, true}, Step{8, 0, false}}) {
        // The steps share one source: at 8 km/h the squeal that ended at 0 has to start again, and
        // releasing the brake at the same speed has to end it.
        TrainAudioController::PlaySFX(sfx, s.speed, s.brake, true, true);
        EXPECT_EQ(sfx.brakesSFX->isPlaying(), s.playing) << s.speed << " km/h, brake " << s.brake;
    }
}

TEST_F(TrainSoundTest, EngineFollowsItsStateAndLeavingTheGroundSilencesWheelsAndBrakes) {
    TrainAudioController::PlaySFX(sfx, 10, 1, true, true);
    EXPECT_TRUE(sfx.engineSFX->isPlaying());
    // Only the last flag changes, so speed and brake alone would still sound both sources.
    TrainAudioController::PlaySFX(sfx, 10, 1, true, false);
    EXPECT_FALSE(sfx.wheelsSFX->isPlaying());
    EXPECT_FALSE(sfx.brakesSFX->isPlaying());
    TrainAudioController::PlaySFX(sfx, 10, 1, false, true);
    EXPECT_FALSE(sfx.engineSFX->isPlaying());

    SFX none;  // every source may be missing
    TrainAudioController::PlaySFX(none, 10, 1, true, true);
}

TEST_F(TrainSoundTest, EngineAndWheelsQuickenWithTheSpeedAndTheEngineSwellsWithTheThrottle) {
    // Holds copies, because the next FollowTrain call overwrites the same sources.
    struct Heard {
        float enginePitch, engineVolume, wheelsPitch, wheelsVolume;
    };
    const auto at = [&](float speed, float topSpeed, float throttle) {
        TrainAudioController::FollowTrain(sfx, speed, topSpeed, throttle);
        return Heard{sfx.engineSFX->pitch, sfx.engineSFX->volume, sfx.wheelsSFX->pitch,
                     sfx.wheelsSFX->volume};
    };
    const Heard standing = at(0, 72, 0), half = at(36, 72, 0), top = at(72, 72, 0);
    for (const auto& [slower, faster] : {std::pair{standing, half}, std::pair{half, top}}) {
        EXPECT_LT(slower.enginePitch, faster.enginePitch);
        EXPECT_LT(slower.wheelsPitch, faster.wheelsPitch);
        EXPECT_LT(slower.wheelsVolume, faster.wheelsVolume);
        EXPECT_EQ(slower.engineVolume, faster.engineVolume);  // the throttle's, not the speed's
    }
    EXPECT_GT(standing.enginePitch, 0.0f);  // idling, still chuffing
    EXPECT_GT(standing.wheelsVolume, 0.0f);
    EXPECT_LT(standing.engineVolume, at(0, 72, 0.5f).engineVolume);
    EXPECT_LT(at(0, 72, 0.5f).engineVolume, at(0, 72, 1).engineVolume);
    EXPECT_LE(at(0, 72, 1).engineVolume, 1.0f);

    // Past the top speed or the full throttle, and without a top speed, nothing runs away.
    const Heard beyond = at(90, 72, 2);
    // 90 of 72 is 1.25 times the top speed but sounds like 1, and a throttle of 2 sounds like 1.
    EXPECT_EQ(beyond.enginePitch, top.enginePitch);
    EXPECT_EQ(beyond.engineVolume, at(0, 72, 1).engineVolume);
    // With a top speed of 0, even a speed of 20 gives the wheels their standing pitch.
    EXPECT_EQ(at(20, 0, 0).wheelsPitch, standing.wheelsPitch);
    TrainAudioController::FollowTrain(SFX{}, 20, 72, 1);  // every source may be missing
}

}  // namespace
}  // namespace trackside::test
