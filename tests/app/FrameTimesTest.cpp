/*
 * Feeds a hundred made-up frames to the timing collector and checks the text report it writes.
 */
#include <gtest/gtest.h>

#include "app/FrameTimes.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

TEST(FrameTimesTest, MedianAndNinetyNinthPercentileOfSimulationAndDrawing) {
    app::FrameTimes times;
    times.Reserve(1.0);
    // Drawing 1..100 ms, 10..1000 draw calls of 100 triangles each.
    for (int i = 1; i <= 100; ++i) times.Add(0.001, i * 0.001, 10 * i, 1000 * i);
    TempDir dir;
    std::string error;
    ASSERT_TRUE(times.Write(dir / "times.txt", {1280, 720}, error)) << error;
    const std::string text = ReadFile(dir / "times.txt");
    EXPECT_NE(text.find("frames 100 at 1280x720"), std::string::npos) << text;
    // The median of 1 to 100 is expected as 51, the upper middle value, not 50.5. With 1 ms of
    // simulation added, frames give 51 + 1 = 52 and 99 + 1 = 100 ms.
    EXPECT_NE(text.find("frame median 52.00 ms, 99th percentile 100.00 ms"), std::string::npos)
        << text;
    EXPECT_NE(text.find("simulation median 1.00 ms"), std::string::npos) << text;
    EXPECT_NE(text.find("drawing median 51.00 ms, 99th percentile 99.00 ms"), std::string::npos)
        << text;
    EXPECT_NE(text.find("draw calls median 510, triangles median 51000"), std::string::npos)
        << text;
}

}  // namespace
}  // namespace trackside::test
