// `trackside level preview` in the real window: the worked example from above shows its ground,
// its track and what stands by it, with no interface over it.
#include <gtest/gtest.h>

#include "tests/support/Picture.h"

namespace trackside::test {
namespace {

TEST(LevelPreviewTest, TheExampleFromAboveShowsGroundAndTrack) {
    TempDir dir;
    const auto shot = dir / "preview.png";
    const std::string command = (SourceDir() / "tests/render/in-xvfb.sh").string() + " " +
                                TracksideBinary().string() + " level preview " +
                                (SourceDir() / "content/levels/example-branch-line.json").string() +
                                " --screenshot " + shot.string();
    const CommandResult run = RunCommand(command);
    ASSERT_EQ(run.code, 0) << run.output;
    Picture picture;
    ASSERT_TRUE(ReadPng(shot, picture)) << run.output;
    EXPECT_GT(picture.Colours(), 40u) << "a picture, not a flat colour";
    const auto grass = [](const std::array<float, 3>& c) {
        return c[1] > c[0] + 0.08f && c[1] > c[2];
    };
    EXPECT_GT(picture.Share(0, 0, 1, 1, grass), 0.5f) << "the level's ground fills the view";
    // The track bed, the rails, roofs and roads are the colours that are not green: a thin line
    // of them runs up the middle of the picture.
    const auto made = [](const std::array<float, 3>& c) { return c[0] >= c[1] - 0.02f; };
    EXPECT_GT(picture.Share(0.4f, 0.1f, 0.6f, 0.9f, made), 0.003f);
    // No white buttons or dialogs: the interface is hidden.
    const auto white = [](const std::array<float, 3>& c) {
        return c[0] > 0.92f && c[1] > 0.92f && c[2] > 0.92f;
    };
    EXPECT_LT(picture.Share(0, 0, 1, 1, white), 0.002f);
}

}  // namespace
}  // namespace trackside::test
