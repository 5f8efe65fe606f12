/*
 * Runs the built trackside program with command-line arguments and judges it by exit code and
 * printed output. The tests expect 0 for success, 1 for a scenario that ran out of time and 2 for
 * a file that cannot be used. Faulty files are written to a temporary directory by the test that
 * needs them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

CommandResult RunTrackside(const std::string& args) {
    return RunCommand(TracksideBinary().string() + " " + args);
}

TEST(CliTest, CheckAcceptsTheShippedContentAndNamesTheFaultInBadFiles) {
    const auto content = SourceDir() / "content";
    for (const char* f :
         {"build.json", "scenes/menu.json", "assets/core.json", "scenarios/first-run.json"}) {
        CommandResult r = RunTrackside("check " + (content / f).string());
        EXPECT_EQ(r.code, 0) << f << ": " << r.output;
    }
    TempDir dir;
    WriteFile(
        dir / "bad.json",
        R"({"format":"trackside-scene/1","objects":[{"name":"A","components":[{"type":"Camera","fields":{"fieldOfView":"wide"}}]}]})");
    CommandResult r = RunTrackside("check " + (dir / "bad.json").string());
    EXPECT_EQ(r.code, 2);
    // The message must give the file, then the path to the field with indices counted from 0, then
    // the type wanted.
    EXPECT_NE(
        r.output.find("bad.json: /objects/0/components/0/fields/fieldOfView: expected a number"),
        std::string::npos)
        << r.output;
    WriteFile(dir / "what.json", R"({"format":"something"})");
    EXPECT_EQ(RunTrackside("check " + (dir / "what.json").string()).code, 2);
}

TEST(CliTest, ScenarioExitCodes) {
    TempDir dir;
    const std::string menu = (SourceDir() / "content/scenes/menu.json").string();
    // The awaited text is not expected in the log, so the run ends at its 0.5 timeout.
    WriteFile(
        dir / "timeout.json",
        R"({"format":"trackside-scenario/1","scene":0,"until":{"log":"never said","timeout":0.5}})");
    CommandResult timeout = RunTrackside("scenario " + (dir / "timeout.json").string());
    EXPECT_EQ(timeout.code, 1) << timeout.output;
    EXPECT_NE(timeout.output.find("\"result\": \"timeout\""), std::string::npos);

    WriteFile(dir / "bad.json",
              R"({"format":"trackside-scenario/1","scene":0,"steps":[{"at":1,"jump":true}]})");
    CommandResult bad = RunTrackside("scenario " + (dir / "bad.json").string());
    EXPECT_EQ(bad.code, 2);
    // The step has a time but no known action, so the path stops at the step itself.
    EXPECT_NE(bad.output.find("bad.json: /steps/0: a step needs an action"), std::string::npos)
        << bad.output;

    // Well-formed JSON, but scene 9 must be refused as a bad file (2), not reported as a failed
    // run (1).
    WriteFile(dir / "missing.json", R"({"format":"trackside-scenario/1","scene":9})");
    EXPECT_EQ(RunTrackside("scenario " + (dir / "missing.json").string()).code, 2);
}

TEST(CliTest, SoakPlaysEveryScene) {
    CommandResult r = RunTrackside("soak --minutes 0.02 --seed 7");
    // Stops here on failure, because the output is parsed as JSON next and parse throws on other
    // text.
    ASSERT_EQ(r.code, 0) << r.output;
    const nlohmann::json report = nlohmann::json::parse(r.output);
    EXPECT_EQ(report["result"], "ok");
    EXPECT_EQ(report["exceptions"], 0);
    EXPECT_GE(report["rounds"].get<int>(), 3);
    for (const auto& loads : report["sceneLoads"]) EXPECT_GE(loads.get<int>(), 1);
}

TEST(CliTest, VersionAndHelp) {
    EXPECT_NE(RunTrackside("--version").output.find("trackside "), std::string::npos);
    CommandResult help = RunTrackside("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
}

}  // namespace
}  // namespace trackside::test
