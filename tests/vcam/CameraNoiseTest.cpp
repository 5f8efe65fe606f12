/*
 * Runs a virtual camera with a noise profile through whole frames and compares the states it
 * reports. Each run builds its own world from the same settings, so two runs with equal gains must
 * agree exactly, while runs with different gains show what the gains change. The camera's own
 * object has to stay put throughout, since the shake belongs in the reported state alone.
 */
#include <memory>
#include <vector>

#include "tests/vcam/VcamTestSupport.h"
#include "vcam/NoiseProfile.h"

namespace trackside::vcam::test {
namespace {

// A camera at rest with a two-layer shake, run for 3 seconds; the states it showed.
std::vector<CameraState> RunShakyCamera(float amplitudeGain, float frequencyGain) {
    engine::World world;
    // The world's asset store takes the profile over, so the reference holds only as long as this
    // world does.
    auto& profile =
        static_cast<NoiseProfile&>(world.Assets().Add(std::make_unique<NoiseProfile>()));
    profile.position = {NoiseLayer{{0.2f, 0.1f, 0.0f}, {1.0f, 2.0f, 1.0f}},
                        NoiseLayer{{0.05f, 0.05f, 0.0f}, {7.0f, 9.0f, 1.0f}}};
    profile.rotation = {NoiseLayer{{2.0f, 1.0f, 0.5f}, {0.5f, 0.7f, 3.0f}}};
    auto& main = world.CreateObject("Main");
    main.AddComponent<engine::Camera>();
    main.AddComponent<CameraBrain>();
    auto& cam = world.CreateObject("Shaky").AddComponent<VirtualCamera>();
    cam.transform().SetPosition({1, 2, 3});
    cam.noise.profile = &profile;
    cam.noise.amplitudeGain = amplitudeGain;
    cam.noise.frequencyGain = frequencyGain;
    // The states are copied out because the world, camera and profile end with this function.
    std::vector<CameraState> states;
    for (int i = 0; i < 180; ++i) {
        world.Frame(1.0 / 60.0);
        states.push_back(cam.State());
        ExpectNear(cam.transform().position(), {1, 2, 3}, 0.0f);  // noise never moves the object
    }
    return states;
}

TEST(CameraNoiseTest, ShakesWithinTheProfileTheSameWayEveryRun) {
    const auto first = RunShakyCamera(1.0f, 1.0f);
    const auto second = RunShakyCamera(1.0f, 1.0f);
    float largest = 0.0f;
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].position, second[i].position) << "frame " << i;
        ASSERT_EQ(first[i].rotation, second[i].rotation) << "frame " << i;
        const glm::vec3 offset = first[i].position - glm::vec3(1, 2, 3);
        // The layers' position amplitudes add up to 0.2 + 0.05 in x and 0.1 + 0.05 in y, so no
        // offset may be longer than about 0.29.
        EXPECT_LE(glm::length(offset), glm::length(glm::vec3(0.25f, 0.15f, 0.0f)) + 1e-5f);
        largest = std::max(largest, glm::length(offset));
    }
    EXPECT_GT(largest, 0.05f) << "a real shake";
    EXPECT_NE(first[10].position, first[11].position);
}

TEST(CameraNoiseTest, ZeroAmplitudeGainShowsTheCameraAsItIsAndFrequencyGainSetsThePace) {
    for (const CameraState& s : RunShakyCamera(0.0f, 1.0f)) {
        EXPECT_EQ(s.position, glm::vec3(1, 2, 3));
        EXPECT_EQ(s.rotation, glm::quat(1, 0, 0, 0));
    }
    // Twice the pace: after i + 1 frames the fast run is where the normal one is after 2i + 2.
    const auto normal = RunShakyCamera(1.0f, 1.0f);
    const auto fast = RunShakyCamera(1.0f, 2.0f);
    // For i = 1 the fast run has had 2 frames and normal[3] has had 4. The condition stops at i =
    // 89, where 2i + 1 is 179, the last state.
    for (size_t i = 1; 2 * i + 1 < normal.size(); ++i) {
        EXPECT_NEAR(fast[i].position.x, normal[2 * i + 1].position.x, 1e-4f) << "frame " << i;
    }
}

}  // namespace
}  // namespace trackside::vcam::test
