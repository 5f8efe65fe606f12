// A player's session recorded in the real window, with real X input, replays headless to the
// same end: the same report twice, and the scene, store and analytics the session ended with.
#include <gtest/gtest.h>

#include "tests/support/Picture.h"

namespace trackside::test {
namespace {

using nlohmann::json;

TEST(RecordReplayTest, ARecordedSessionReplaysHeadlessToItsOwnEnd) {
    TempDir dir;
    const auto recording = dir / "session.json";
    // Keys and a click from the X server, as a player's: into the level choice and back.
    const std::string session =
        TracksideBinary().string() + " --data-dir " + (dir / "data").string() + " play --record " +
        recording.string() +
        " --after 8 & sleep 3; xdotool key Tab; sleep 0.5; xdotool key Return; sleep 1;"
        " xdotool mousemove 640 615; sleep 0.5; xdotool mousedown 1; sleep 0.4; xdotool mouseup 1;"
        " sleep 0.5; xdotool key Escape; wait";
    const CommandResult played =
        RunCommand((SourceDir() / "tests/render/in-xvfb.sh").string() + " sh -c '" + session + "'");
    ASSERT_EQ(played.code, 0) << played.output;
    const json scenario = json::parse(ReadFile(recording));
    const json live = json::parse(ReadFile(dir / "session.json.live.json"));
    bool key = false, touch = false;
    for (const json& step : scenario["steps"]) {
        key = key || step.contains("key");
        touch = touch || step.contains("touch");
    }
    EXPECT_TRUE(key && touch) << scenario["steps"].dump();

    const json replay = RunScenarioFile(recording);
    EXPECT_EQ(RunScenarioFile(recording).dump(), replay.dump()) << "the same report twice";
    EXPECT_EQ(replay["frames"], live["frames"]);
    EXPECT_EQ(replay["scene"], live["scene"]);
    EXPECT_EQ(replay["prefs"], live["prefs"]);
    json ids = json::array();
    for (const json& a : replay["analytics"]) ids.push_back(a["id"]);
    EXPECT_EQ(ids, live["analytics"]);
}

}  // namespace
}  // namespace trackside::test
