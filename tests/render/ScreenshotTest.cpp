// The real window under a virtual display: screenshots of content scenes must show the scene.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/Picture.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

class ScreenshotTest : public ::testing::Test {
  protected:
    // Plays the scenario in the window under a private virtual display and reads the screenshot.
    Picture Shoot(const std::filesystem::path& scenario, double after = 1.0) {
        WindowRun run = PlayInWindow(scenario, after, dir / "shot.png");
        EXPECT_EQ(run.command.code, 0) << run.command.output;
        EXPECT_GT(run.picture.width, 0) << "no screenshot\n" << run.command.output;
        return run.picture;
    }
    TempDir dir;
};

TEST_F(ScreenshotTest, TheMenuShowsItsSkyAndItsPlayButton) {
    const Picture p = Shoot(SourceDir() / "tests/render/scenarios/menu.json");
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    // A sky, blue overhead, lighter toward the horizon: not one flat colour.
    const auto top = p.Mean(0.0f, 0.0f, 1.0f, 0.1f);
    const auto horizon = p.Mean(0.0f, 0.45f, 1.0f, 0.5f);
    EXPECT_GT(top[2], top[0] + 0.15f);
    EXPECT_GT(horizon[0] + horizon[1] + horizon[2], top[0] + top[1] + top[2] + 0.1f);
    EXPECT_GT(p.Colours(), 4u);
    // The play screen's yellow PLAY button, low in the middle, left of its label.
    const auto play = p.Mean(0.38f, 0.81f, 0.44f, 0.83f);
    EXPECT_GT(play[0], 0.8f);
    EXPECT_GT(play[1], 0.55f);
    EXPECT_LT(play[2], 0.4f);
}

TEST_F(ScreenshotTest, AFurnishedSceneShowsItsMeshesLightAndUi) {
    const Picture p = Shoot(SourceDir() / "tests/render/scenarios/showcase.json");
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    EXPECT_GT(p.LuminanceDeviation(), 25.0f);
    EXPECT_GT(p.Colours(), 150u);
    // Sky above, grass below.
    const auto sky = p.Mean(0.4f, 0.0f, 0.6f, 0.08f);
    EXPECT_GT(sky[2], sky[0] + 0.1f);
    const auto grass = p.Mean(0.35f, 0.8f, 0.6f, 0.95f);
    EXPECT_GT(grass[1], grass[0] + 0.1f);
    EXPECT_GT(grass[1], grass[2] + 0.1f);
    // The red engine in the middle, its side in its own shade.
    const auto engine = p.Mean(0.47f, 0.42f, 0.54f, 0.56f);
    EXPECT_GT(engine[0], 0.15f);
    EXPECT_GT(engine[0], 3.0f * engine[1]);
    // The UI: a dark panel at the top left with light text on it, the speed gauge's green ring
    // at the bottom right.
    const auto panel = p.Mean(0.02f, 0.04f, 0.28f, 0.16f);
    EXPECT_LT(panel[0] + panel[1] + panel[2], 1.5f);
    float brightest = 0.0f;
    for (int y = 40; y < 110; ++y)
        for (int x = 40; x < 300; ++x) {
            const auto c = p.At(x, y);
            brightest = std::max(brightest, c[0] + c[1] + c[2]);
        }
    EXPECT_GT(brightest, 2.5f) << "no text on the panel";
    const auto ring = p.Mean(0.955f, 0.84f, 0.965f, 0.86f);
    EXPECT_GT(ring[1], ring[0] + 0.2f);
}

// Sunlit and shaded ground differ: the sun casts shadows on quality levels above 0, and none on
// the lowest, where the same spot is lit.
TEST_F(ScreenshotTest, ShadowsFollowTheQualityLevel) {
    const std::string scene =
        "\"scene\": \"" + (SourceDir() / "tests/render/scenes/showcase.json").string() + "\"";
    WriteFile(dir / "high.json", "{\"format\": \"trackside-scenario/1\", " + scene + "}");
    WriteFile(dir / "low.json", "{\"format\": \"trackside-scenario/1\", " + scene +
                                    ", \"settings\": {\"quality.level\": 0}}");
    // Under the engine, where its shadow falls on the grass beyond the track.
    const Picture high = Shoot(dir / "high.json");
    const Picture low = Shoot(dir / "low.json");
    const auto shaded = high.Mean(0.47f, 0.72f, 0.52f, 0.76f);
    const auto lit = low.Mean(0.47f, 0.72f, 0.52f, 0.76f);
    EXPECT_GT(lit[1], shaded[1] + 0.12f);
}

// A camera in the middle of two dense white plumes, one blowing into the lens and one rising in
// front of it: the smoke thins out near the lens, so the ground and the sky stay in view.
TEST_F(ScreenshotTest, ACameraInsideThickSmokeIsNotWhitedOut) {
    WriteFile(dir / "smoke.json", "{\"format\": \"trackside-scenario/1\", \"scene\": \"" +
                                      (SourceDir() / "tests/render/scenes/smoke.json").string() +
                                      "\"}");
    const Picture p = Shoot(dir / "smoke.json", 2.0);
    size_t white = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const auto c = p.At(x, y);
            if (c[0] > 0.9f && c[1] > 0.9f && c[2] > 0.9f) ++white;
        }
    EXPECT_LT(static_cast<float>(white) / static_cast<float>(p.width * p.height), 0.05f);
    const auto grass = p.Mean(0.0f, 0.85f, 1.0f, 1.0f);
    EXPECT_GT(grass[1], grass[0] + 0.08f);
    const auto sky = p.Mean(0.0f, 0.0f, 1.0f, 0.1f);
    EXPECT_GT(sky[2], sky[0] + 0.1f);
}

TEST_F(ScreenshotTest, TheScenariosStepsRunOnTheWindowsFrames) {
    WriteFile(dir / "steps.json",
              "{\"format\": \"trackside-scenario/1\", \"scene\": \"" +
                  (SourceDir() / "tests/render/scenes/showcase.json").string() +
                  "\", \"steps\": [{\"at\": 0.3, \"active\": \"#hud\", \"value\": false}]}");
    const Picture p = Shoot(dir / "steps.json");
    // The HUD is gone: sky where the dark panel was.
    const auto panel = p.Mean(0.02f, 0.04f, 0.28f, 0.16f);
    EXPECT_GT(panel[0] + panel[1] + panel[2], 1.8f);
}

TEST(PlayTest, AScreenshotThatCannotBeWrittenEndsTheGameWithTheReason) {
    const std::string command = (SourceDir() / "tests/render/in-xvfb.sh").string() + " " +
                                TracksideBinary().string() +
                                " play --screenshot /nonexistent/shot.png --after 0 --scenario " +
                                (SourceDir() / "tests/render/scenarios/menu.json").string();
    const CommandResult r = RunCommand(command);
    EXPECT_EQ(r.code, 4) << r.output;
    EXPECT_NE(r.output.find("cannot write the screenshot: /nonexistent/shot.png"),
              std::string::npos)
        << r.output;
}

TEST(PlayTest, WithoutADisplayTheGameSaysHowToPlayHeadless) {
    const CommandResult r = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                       TracksideBinary().string());
    EXPECT_EQ(r.code, 3) << r.output;
    EXPECT_NE(r.output.find("cannot open the game window"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("trackside scenario FILE"), std::string::npos) << r.output;
}

TEST(PlayTest, ABadScenarioFailsBeforeAnyWindowOpens) {
    TempDir dir;
    WriteFile(dir / "bad.json",
              R"({"format":"trackside-scenario/1","scene":0,"steps":[{"at":1,"jump":true}]})");
    const CommandResult r = RunCommand("env -u DISPLAY " + TracksideBinary().string() +
                                       " play --scenario " + (dir / "bad.json").string());
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("bad.json: /steps/0: a step needs an action"), std::string::npos)
        << r.output;
    const CommandResult after = RunCommand(TracksideBinary().string() + " play --after 2");
    EXPECT_NE(after.code, 0) << "--after without --screenshot is refused";
}

}  // namespace
}  // namespace trackside::test
