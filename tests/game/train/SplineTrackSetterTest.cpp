/*
 * Checks that the track setter derives the rail segment count and the ballast tiling from the
 * length of its spline, and that it logs a message for each mesh component its object lacks. Both
 * tests call the setter directly and run no frames.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/train/SplineTrackSetter.h"
#include "spline/PathMeshComponent.h"
#include "spline/SplineMeshComponent.h"
#include "tests/game/train/WagonScene.h"

namespace trackside::test {
namespace {

// The tool track is 101 units long; 0.5 per metre gives 50.5, rounded up.
TEST(SplineTrackSetterTest, SizesTheRailsAndTheBallastToTheTracksLength) {
    WagonScene s;
    auto& setter = s.Get<SplineTrackSetter>("toolTrack");
    auto& rails = s.Get<spline::SplineMeshComponent>("toolTrack");
    auto& path = s.Get<spline::PathMeshComponent>("toolTrack");
    const size_t railVertices = rails.Mesh().positions.size();

    setter.FixTheTracks();
    // 101 * 0.5 = 50.5, which is rounded up to 51.
    EXPECT_EQ(rails.channels.front().count, 51);
    // The mesh read beforehand had ten segments, so a tenth of its vertices is one segment, and 51
    // of those show that the mesh itself has changed and not merely the count.
    EXPECT_EQ(rails.Mesh().positions.size(), railVertices / 10 * 51) << "the rails are built again";

    setter.FixThePaths();
    EXPECT_EQ(path.textureScale.x, 1.0f);
    // The length goes into y alone; x stays at 1.
    EXPECT_EQ(path.textureScale.y, 51.0f);
    EXPECT_EQ(path.width, 0.75f);
}

TEST(SplineTrackSetterTest, WithoutTheMeshesOnItsObjectItSaysWhichIsMissing) {
    WagonScene s;
    engine::LogCapture log;
    auto& setter = s.Get<SplineTrackSetter>("bareTool");
    setter.FixTheTracks();
    setter.FixThePaths();
    EXPECT_EQ(log.Count("No SplineMesh Component"), 1);
    EXPECT_EQ(log.Count("No Path Gen Component"), 1);
}

}  // namespace
}  // namespace trackside::test
