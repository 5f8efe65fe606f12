/*
 * Turns the command line into one run of the program and its exit code. Options are bound to local
 * variables, parsing fills them, and the branch of the chosen command then runs and returns.
 * Whatever passes all the branches opens the game window, so play and no command at all share the
 * last part. Checks that involve several options come after parsing, just before the game starts.
 */
#include "app/Cli.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/DesktopGame.h"
#include "app/FileCheck.h"
#include "app/GameHost.h"
#include "app/LevelPreview.h"
#include "app/Scenario.h"
#include "app/Soak.h"
#include "app/TypeDocs.h"

namespace trackside::app {

int RunCli(int argc, char** argv) {
    CLI::App cli("Trackside: drive trains, couple wagons, carry passengers.", "trackside");
    cli.set_version_flag("--version", std::string("trackside ") + TRACKSIDE_VERSION);
    // The parser keeps references to the variables bound here and below, so they must live until
    // parsing is done.
    std::string dataDir;
    cli.add_option("--data-dir", dataDir,
                   "Folder of the saved progress (default: the user's data folder)");

    std::string scenarioFile;
    bool verbose = false;
    auto* scenario =
        cli.add_subcommand("scenario", "Run a scenario file headless and print its report");
    scenario->add_option("FILE", scenarioFile, "Scenario file")->required();
    scenario->add_flag("--verbose", verbose, "Echo log lines to standard error");

    std::string checkFile;
    auto* check =
        cli.add_subcommand("check", "Validate a scene, asset, build-list or scenario file");
    check->add_option("FILE", checkFile, "File to check")->required();
    bool strict = false;
    check->add_flag("--strict", strict,
                    "Treat broken field contracts (an empty required reference, a number out of "
                    "range) as errors");

    // Options that are not given leave the defaults of this struct as they are.
    SoakOptions soakOptions;
    auto* soak = cli.add_subcommand(
        "soak", "Play random input over every scene headless; report exceptions and memory");
    // Zero and negative numbers are refused while parsing, so RunSoak is not reached with them.
    soak->add_option("--minutes", soakOptions.minutes, "How long to play (default 1)")
        ->check(CLI::PositiveNumber);
    soak->add_option("--seed", soakOptions.seed, "Seed of the random input (default 1)");

    auto* types = cli.add_subcommand(
        "types", "Print the component, asset and record types scene files can use");

    auto* level = cli.add_subcommand("level", "Work on a level file");
    // A bare "level" is a parse error, which is why the branches below only ask about preview.
    level->require_subcommand(1);
    LevelPreviewOptions preview;
    auto* previewCommand = level->add_subcommand(
        "preview",
        "Draw a level file from above in the game window (track, roads, places, scenery)");
    previewCommand->add_option("LEVEL", preview.level, "Level file")->required();
    previewCommand->add_option("--screenshot", preview.screenshot,
                               "Write a PNG of the preview, then exit");
    previewCommand->add_flag("--overview", preview.overview,
                             "Fly the camera from the start to the destination");

    PlayOptions play;
    std::string screenshotFile, playScenarioFile;
    auto* playCommand = cli.add_subcommand(
        "play", "Open the game window (as without a command), optionally scripted");
    // Options that play does not know are passed up to the main command, so --data-dir may also
    // stand after play.
    playCommand->fallthrough();
    playCommand->add_option("--screenshot", screenshotFile,
                            "Write a PNG of the window after --after seconds, then exit");
    // The option itself is kept because play.after holds a default: its value cannot tell whether
    // the player typed --after. Zero is allowed and means the first frame.
    auto* afterOption =
        playCommand
            ->add_option("--after", play.after,
                         "Seconds of play before the screenshot or the frame times (default 1)")
            ->check(CLI::NonNegativeNumber);
    playCommand->add_option("--scenario", playScenarioFile,
                            "Start as this scenario file says and run its steps");
    std::string recordFile;
    playCommand->add_option("--record", recordFile,
                            "Write the session as a scenario that replays it (with --after: "
                            "end after that many seconds)");
    std::string frameTimesFile;
    playCommand->add_option(
        "--frame-times", frameTimesFile,
        "Time the frames for --after seconds, write their median and 99th percentile, then exit");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive as parse errors too; exit prints their text and returns
        // 0, while a real mistake prints its message and returns a nonzero code.
        return cli.exit(e);
    }

    // A command tests true when it was given on the command line.
    if (*scenario) {
        RunOptions options;
        options.contentDir = DefaultContentDir();
        options.echoLog = verbose;
        return RunScenario(scenarioFile, options, std::cout, std::cerr);
    }
    if (*soak) {
        soakOptions.contentDir = DefaultContentDir();
        return RunSoak(soakOptions, std::cout, std::cerr);
    }
    if (*previewCommand) {
        preview.contentDir = DefaultContentDir();
        return RunLevelPreview(preview, std::cerr);
    }
    if (*types) {
        std::cout << TypeReferenceMarkdown();
        return 0;
    }
    if (*check) {
        const FileCheckResult result = CheckFile(checkFile, DefaultContentDir());
        // Warnings are printed before the error is looked at, so they are not lost when the check
        // also ends with an error.
        for (const std::string& problem : result.warnings)
            std::cerr << (strict ? "error: " : "warning: ") << problem << "\n";
        if (!result.error.empty()) {
            std::cerr << result.error << "\n";
            return 2;
        }
        const size_t problems = result.warnings.size();
        if (problems == 0)
            std::cout << checkFile << ": ok\n";
        else
            std::cout << checkFile << ": " << problems
                      << (problems == 1 ? " problem\n" : " problems\n");
        // Three warnings print "3 problems" either way, but the exit code is 0 without --strict
        // and 2 with it.
        return strict && problems > 0 ? 2 : 0;
    }
    // Only these three outputs make use of the time, so --after alone is refused rather than
    // silently ignored.
    if (afterOption->count() > 0 && screenshotFile.empty() && frameTimesFile.empty() &&
        recordFile.empty()) {
        std::cerr << "trackside play: --after needs --screenshot, --frame-times or --record\n";
        return 2;
    }
    if (!recordFile.empty() && !playScenarioFile.empty()) {
        std::cerr << "trackside play: --record records a player's session; a scenario is "
                     "already a recording\n";
        return 2;
    }
    // The default folder is looked up only when none was given.
    play.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    play.contentDir = DefaultContentDir();
    play.screenshot = screenshotFile;
    play.scenario = playScenarioFile;
    play.frameTimes = frameTimesFile;
    play.record = recordFile;
    // Copied only when --after was typed; otherwise the default of play.after would cut the
    // recording short. The game loop applies a limit only when this is above zero.
    if (!recordFile.empty() && afterOption->count() > 0) play.recordSeconds = play.after;
    return RunDesktopGame(play, std::cerr);
}

}  // namespace trackside::app
