#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameHost.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

namespace fs = std::filesystem;

// Without a usable data folder the game still starts: the store runs in memory and the player is
// told once that progress will not be saved.
TEST(StartWithoutStorageTest, TheGameStartsOnAMemoryStoreWhenItsDataFolderIsUnusable) {
    TempDir dir;
    WriteFile(dir / "a-file", "not a folder");
    for (const fs::path& data : {dir / "a-file", dir / "a-file/below"}) {
        SCOPED_TRACE(data.string());
        engine::LogCapture log;
        app::HostOptions options;
        options.dataDir = data;
        options.contentDir = SourceDir() / "content";
        app::GameHost host(options);
        EXPECT_TRUE(host.prefs().InMemory());
        EXPECT_EQ(log.Count("progress will not be saved this time"), 1);
    }
    EXPECT_EQ(ReadFile(dir / "a-file"), "not a folder");
}

// The tools end with exit 2 and a message instead of an abort.
TEST(StartWithoutStorageTest, AScenarioWithoutATemporaryFolderEndsWithAMessage) {
    TempDir dir;
    WriteFile(dir / "a-file", "not a folder");
    const CommandResult run =
        RunCommand("TMPDIR=" + (dir / "a-file").string() + " " + TracksideBinary().string() +
                   " scenario " + (SourceDir() / "content/scenarios/first-run.json").string());
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find("temporary folder"), std::string::npos) << run.output;
}

// A run that was killed leaves its folder behind; the next run removes it.
TEST(StartWithoutStorageTest, TheNextScenarioRunRemovesTheFolderOfAKilledRun) {
    TempDir dir;
    WriteFile(
        dir / "long.json",
        R"({"format":"trackside-scenario/1","scene":0,"until":{"log":"never","timeout":3000}})");
    auto runs = [&] {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            n += entry.path().filename().string().rfind("trackside-run-", 0) == 0;
        return n;
    };
    const std::string env = "TMPDIR=" + dir.Path().string() + " ";
    const CommandResult killed =
        RunCommand(env + "timeout -s KILL 3 " + TracksideBinary().string() + " scenario " +
                   (dir / "long.json").string());
    EXPECT_EQ(killed.code, 137) << killed.output;
    ASSERT_EQ(runs(), 1);
    const CommandResult next =
        RunCommand(env + TracksideBinary().string() + " scenario " +
                   (SourceDir() / "content/scenarios/first-run.json").string());
    EXPECT_EQ(next.code, 0) << next.output;
    EXPECT_EQ(runs(), 0);
}

}  // namespace
}  // namespace trackside::test
