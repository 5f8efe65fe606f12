/*
 * A table of blend, distance and expected gain pins down how a sound fades with distance.
 */
#include <gtest/gtest.h>

#include <limits>

#include "audio/Attenuation.h"

namespace trackside::audio::test {
namespace {

TEST(AttenuationTest, FullWithinFiveMetresThenFallingWithDistanceAsMuchAsTheBlendSays) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float blend, distance, gain;
    };
    // Past 5 m the full-blend gain is 5 over the distance, so 10 m gives 0.5; a blend of 0.5 mixes
    // that with 1 into 0.75. Blends outside 0 to 1 act as the nearer limit.
    for (Case c : {Case{1, 0, 1}, Case{1, 5, 1}, Case{1, 10, 0.5f}, Case{1, 50, 0.1f},
                   Case{1, 500, 0.01f}, Case{0, 500, 1}, Case{0.5f, 10, 0.75f}, Case{2, 10, 0.5f},
                   Case{-1, 10, 1}, Case{nan, 10, 1}, Case{1, nan, 0}})
        EXPECT_FLOAT_EQ(Attenuation::Gain(c.blend, c.distance), c.gain)
            << "blend " << c.blend << ", " << c.distance << " m";
}

}  // namespace
}  // namespace trackside::audio::test
