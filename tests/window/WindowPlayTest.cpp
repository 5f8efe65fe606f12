// The game as a player meets it, in the real window: what headless runs cannot see (drawing,
// the scene changes under the renderer, what the cameras show).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Picture.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

std::filesystem::path Here() {
    return SourceDir() / "tests/window";
}

bool NearWhite(const std::array<float, 3>& c) {
    return c[0] > 0.85f && c[1] > 0.85f && c[2] > 0.85f;
}

// Menu, level, pause and back to the menu, another level, back again: every scene change
// happens under the renderer and the sound scene.
TEST(WindowPlayTest, LevelsAndTheMenuTakeTurnsWithoutACrash) {
    TempDir dir;
    const WindowRun run = PlayInWindow(Here() / "round-trips.json", 14.5, dir / "shot.png");
    EXPECT_EQ(run.command.code, 0) << run.command.output;
    EXPECT_GT(run.picture.width, 0) << run.command.output;
}

// Level 0 at full speed, its wagons coupled, seen from each camera of the cycle after about
// 20 s: the view is not whited out by smoke, and the track shows below the horizon.
class CameraViewTest : public ::testing::TestWithParam<const char*> {};

bool TrackColoured(const std::array<float, 3>& c) {
    const float r = c[0], g = c[1], b = c[2];
    return r > 0.28f && r < 0.7f && r - g > -0.02f && r - g < 0.1f && g - b > -0.01f &&
           g - b < 0.1f;
}

TEST_P(CameraViewTest, ShowsTheTrackAndNoWallOfSmoke) {
    TempDir dir;
    const auto scenario = SourceDir() / "content/scenarios" / (std::string(GetParam()) + ".json");
    const WindowRun run = PlayInWindow(scenario, 21.0, dir / "shot.png");
    ASSERT_EQ(run.command.code, 0) << run.command.output;
    const Picture& p = run.picture;
    ASSERT_GT(p.width, 0) << run.command.output;
    EXPECT_LT(p.Share(0, 0, 1, 1, NearWhite), 0.25f);
    // Thin rails far off count: a view over a roof or into smoke shows well under this.
    EXPECT_GT(p.Share(0.3f, 0.3f, 0.7f, 0.95f, TrackColoured), 0.003f);
}

INSTANTIATE_TEST_SUITE_P(EachCamera, CameraViewTest,
                         ::testing::Values("camera-chase", "camera-cab", "camera-side",
                                           "camera-wagons"),
                         [](const auto& info) { return std::string(info.param).substr(7); });

// A station's passengers under the station camera: the strip of passenger icons shows above
// the coach while the figures walk.
TEST(WindowPlayTest, AStationShowsItsPassengerIcons) {
    TempDir dir;
    const WindowRun run = PlayInWindow(
        SourceDir() / "tests/game/passengers/station-view-scenario.json", 5.5, dir / "shot.png");
    ASSERT_EQ(run.command.code, 0) << run.command.output;
    const Picture& p = run.picture;
    ASSERT_GT(p.width, 0) << run.command.output;
    // Nine rings in a row across the top third of the screen.
    EXPECT_GT(p.Share(0.29f, 0.04f, 0.63f, 0.12f, NearWhite), 0.1f);
    EXPECT_LT(p.Share(0.29f, 0.2f, 0.63f, 0.3f, NearWhite), 0.02f) << "the sky below it";
}

}  // namespace
}  // namespace trackside::test
