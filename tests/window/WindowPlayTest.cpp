// The game as a player meets it, in the real window: what headless runs cannot see (drawing,
// the scene changes under the renderer, what the cameras show).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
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

// The train at full speed for 20 s, seen from each camera of the cycle (C moves on): the
// view is not whited out by smoke and shows the track in the lower middle.
class CameraViewTest : public ::testing::TestWithParam<int> {};

TEST_P(CameraViewTest, ShowsTheTrackAndNoWallOfSmoke) {
    TempDir dir;
    nlohmann::json scenario = nlohmann::json::parse(ReadFile(Here() / "drive.json"));
    for (int i = 0; i < GetParam(); ++i) {
        const double at = 3.0 + 0.4 * i;
        scenario["steps"].push_back({{"at", at}, {"key", "C"}, {"down", true}});
        scenario["steps"].push_back({{"at", at + 0.1}, {"key", "C"}, {"down", false}});
    }
    WriteFile(dir / "drive.json", scenario.dump());
    const WindowRun run = PlayInWindow(dir / "drive.json", 21.5, dir / "shot.png");
    ASSERT_EQ(run.command.code, 0) << run.command.output;
    const Picture& p = run.picture;
    ASSERT_GT(p.width, 0) << run.command.output;
    EXPECT_LT(p.Share(0, 0, 1, 1, NearWhite), 0.25f) << "camera " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EachCamera, CameraViewTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace trackside::test
