/*
 * Records a seeded scale shake frame by frame, then checks the recording for its bound, its fade,
 * its exact return to rest and its repeatability.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

#include "tests/tween/TweenTestSupport.h"

namespace trackside::tween {
namespace {

constexpr ShakeSettings kMarker{
    .strength = 1.0f, .vibrato = 10, .randomness = 45.0f, .fadeOut = true};

// The scale of a shaken object, frame by frame for 2.5 seconds.
std::vector<glm::vec3> Shaken(uint32_t seed, const ShakeSettings& settings) {
    TweenManager tweens(seed);
    glm::vec3 scale(1.0f);
    tweens.Shake([&] { return scale; }, [&](const glm::vec3& v) { scale = v; }, 2.0f, settings);
    std::vector<glm::vec3> frames;
    // 150 frames at 60 a second make 2.5 seconds, longer than the 2-second shake, so the last
    // frames show the object at rest.
    for (int i = 0; i < 150; ++i) {
        tweens.Update(UpdateKind::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
        frames.push_back(scale);
    }
    return frames;
}

TEST(ShakeTest, ShakesWithinItsStrengthFadesAndEndsOnTheOriginal) {
    const std::vector<glm::vec3> frames = Shaken(7, kMarker);
    float early = 0.0f;
    float late = 0.0f;
    for (size_t i = 0; i < frames.size(); ++i) {
        const float offset = glm::distance(frames[i], glm::vec3(1.0f));
        EXPECT_LE(offset, kMarker.strength + 1e-5f) << "frame " << i;
        // Frames 0 to 29 are the first half second of the shake and 90 to 119 its last.
        if (i < 30) early = std::max(early, offset);
        if (i >= 90 && i < 120) late = std::max(late, offset);
    }
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, early * 0.5f);
    // Compared exactly: the shake has to end on the original value, not merely near it.
    EXPECT_EQ(frames.back(), glm::vec3(1.0f));
}

TEST(ShakeTest, SameSeedShakesTheSameWay) {
    EXPECT_EQ(Shaken(7, kMarker), Shaken(7, kMarker));
    EXPECT_NE(Shaken(7, kMarker), Shaken(8, kMarker));
}

}  // namespace
}  // namespace trackside::tween
