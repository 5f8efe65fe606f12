/*
 * Pins ApplyEase down for four eases, first exactly at the ends, then at points between them.
 */
#include <gtest/gtest.h>

#include "tween/Ease.h"

namespace trackside::tween {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad}) {
        EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f) << int(ease);
        EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f) << int(ease);
    }
}

TEST(EaseTest, CurvesBetweenTheEnds) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InQuad is t squared, so 0.5 gives 0.25, and OutQuad is its mirror, 1 - 0.25. InOutQuad joins
    // two half-size curves: 2 * 0.25 * 0.25 = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},    {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},  {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InOutQuad, 0.75f, 0.875f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ApplyEase(c.ease, c.t), c.expected) << int(c.ease) << " at " << c.t;
    }
}

}  // namespace
}  // namespace trackside::tween
