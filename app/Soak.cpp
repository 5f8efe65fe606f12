/*
 * Plays scenes in turn with random input and judges how the process stands up to it. RunSoak
 * prepares what is process-wide (signal handlers, log echo), then a run folder and a seeded host,
 * and hands over to SoakRun::Run. Each round there sets random progress, loads a scene, and
 * alternates RandomInput with one world frame, while exceptions, error lines and memory are
 * tallied for the report. SoakRun's draws come from one generator, so adding or reordering a draw
 * changes what a given seed plays.
 */
#include "app/Soak.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/RunFolder.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace trackside::app {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameTime = 1.0 / 30.0;
// This is game time: the loop runs the frames back to back, so a round may take far less than 30 s
// on the clock.
constexpr int kFramesPerRound = 900;  // 30 s of play
// Memory that the process still gains after its first round, beyond this, counts as growth.
constexpr double kMaxGrowthMB = 64.0;
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer holds freed memory back for a while, so the process grows without any
// leak; its own leak check at exit judges instead.
constexpr bool kGrowthIsJudged = false;
#else
constexpr bool kGrowthIsJudged = true;
#endif
// Limits the messages kept as samples; the counts go on past it.
constexpr size_t kKeptLines = 10;

const char* const kKeys[] = {
    "W",      "S",   "A",      "D", "X", "R",       "E",         "H",          "G",        "L",
    "C",      "K",   "U",      "I", "O", "Space",   "Up",        "Down",       "Left",     "Right",
    "Escape", "Tab", "Return", ",", ".", "Page Up", "Page Down", "Left Shift", "Left Ctrl"};

// Where a crash happened, written by the signal handler without allocating.
std::array<char, 160> g_crashNote{};

// Uses write() because buffered output is not allowed in a signal handler. The scan for the end of
// the note is bounded by the array. Restoring the default action and raising the signal again lets
// the process still die of it, so the caller sees the true cause.
void OnCrash(int signal) {
    const char* note = g_crashNote.data();
    size_t length = 0;
    while (length < g_crashNote.size() && note[length]) ++length;
    if (::write(STDERR_FILENO, note, length) < 0) {
        // Nothing more can be done about it while crashing.
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make 100 MB.
// If the file cannot be read the result is 0.
double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

class SoakRun {
  public:
    SoakRun(const SoakOptions& options, GameHost& host)
        : options_(options), host_(host), world_(host.world()), random_(options.seed) {}

    int Run(std::ostream& out);

  private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    // The distribution includes both ends, hence count - 1: Pick(12) gives 0 to 11. `count` must
    // be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
    void RandomProgress();
    void RandomInput();

    const SoakOptions& options_;
    GameHost& host_;
    engine::World& world_;
    std::mt19937 random_;
    // Carries the stroke from frame to frame, so that Began comes before any Moved or Ended. It is
    // not reset between rounds.
    bool pointerDown_ = false;
};

// Progress as a player may have it, so that the scenes open their levels, modes and tutorials.
void SoakRun::RandomProgress() {
    engine::PrefStore& prefs = host_.prefs();
    prefs.SetInt("SelectedLevel", Pick(12));
    prefs.SetInt("SelectedVehicle", Pick(4));
    prefs.SetInt("StationManagerMode", Chance(0.25) ? 1 : 0);
    // Gives -1 to 6.
    prefs.SetInt("RequiredTutorial", Pick(8) - 1);
    prefs.SetInt("Cash", Pick(100000));
    for (int level = 0; level < 12; ++level)
        prefs.SetInt("Level_" + std::to_string(level) + "_Unlocked", Chance(0.5) ? 1 : 0);
}

void SoakRun::RandomInput() {
    engine::Input& input = world_.input();
    const glm::ivec2 screen = world_.device().screen;
    if (Chance(0.08)) input.SetKey(kKeys[Pick(static_cast<int>(std::size(kKeys)))], Chance(0.6));
    // A stroke starts in about one frame of twenty. Once down, the pointer gets an event every
    // frame, with one chance in ten of lifting, so a stroke lasts some ten frames more.
    if (Chance(0.05) || pointerDown_) {
        const glm::vec2 at{Between(0, static_cast<float>(screen.x)),
                           Between(0, static_cast<float>(screen.y))};
        const engine::TouchPhase phase = !pointerDown_ ? engine::TouchPhase::Began
                                         : Chance(0.1) ? engine::TouchPhase::Ended
                                                       : engine::TouchPhase::Moved;
        input.SetFinger(0, phase, at);
        pointerDown_ = phase != engine::TouchPhase::Ended;
    }
    if (Chance(0.02)) input.SetPadAxis(static_cast<engine::PadAxis>(Pick(6)), Between(-1.0f, 1.0f));
    if (Chance(0.01)) input.SetPadButton(static_cast<engine::PadButton>(Pick(15)), Chance(0.5));
    // Clicks a button directly, since pointer strokes at random positions may seldom land on one.
    // The list is fetched anew because the scene's objects can change between frames.
    if (Chance(0.02)) {
        const std::vector<engine::Button*> buttons = world_.FindObjectsOfType<engine::Button>();
        if (!buttons.empty())
            world_.Service<engine::EventSystem>().Click(
                buttons[static_cast<size_t>(Pick(static_cast<int>(buttons.size())))]->gameObject());
    }
}

int SoakRun::Run(std::ostream& out) {
    nlohmann::ordered_json exceptions = nlohmann::ordered_json::array();
    nlohmann::ordered_json errors = nlohmann::ordered_json::array();
    long exceptionCount = 0, errorCount = 0, frames = 0;
    // Exceptions reported here do not end the round, unlike those caught around the frame loop
    // below. Both share one count and one list of samples.
    world_.onException = [&](const std::string& message) {
        if (++exceptionCount <= static_cast<long>(kKeptLines)) exceptions.push_back(message);
    };
    // Every error line is counted, but a repeated text is kept once, so one noisy message cannot
    // fill the list.
    const int sink = engine::Log::AddSink([&](const engine::LogLine& line) {
        if (line.level != engine::LogLevel::Error) return;
        ++errorCount;
        if (errors.size() < kKeptLines &&
            std::find(errors.begin(), errors.end(), line.line) == errors.end())
            errors.push_back(line.line);
    });

    const auto& scenes = world_.BuildList();
    std::vector<long> loads(scenes.size(), 0);
    double firstRoundMB = 0, peakMB = 0, lastMB = 0;
    long rounds = 0;
    const auto end = Clock::now() + std::chrono::duration<double>(options_.minutes * 60.0);
    // Every scene gets its round, however short the time.
    while (rounds < static_cast<long>(scenes.size()) || Clock::now() < end) {
        // Rounds cycle through the build list: with 3 scenes, round 4 plays scene 1. The list must
        // not be empty.
        const size_t index = static_cast<size_t>(rounds) % scenes.size();
        // Written before the round touches the world, so the handler has nothing left to format if
        // the load itself crashes.
        std::snprintf(g_crashNote.data(), g_crashNote.size(),
                      "trackside soak: crashed in round %ld (scene %zu) of seed %u\n", rounds,
                      index, options_.seed);
        RandomProgress();
        // The round before may have left the game paused or slowed.
        world_.SetTimeScale(1.0f);
        try {
            world_.LoadSceneNow(scenes[index], static_cast<int>(index));
            // Reached only when the load did not throw, so sceneLoads counts successful loads.
            ++loads[index];
            for (int f = 0; f < kFramesPerRound; ++f) {
                RandomInput();
                world_.Frame(kFrameTime);
                ++frames;
            }
        } catch (const std::exception& e) {
            // An exception that gets this far abandons the rest of the round, and the next round
            // loads another scene or the same one again if it is the only one.
            if (++exceptionCount <= static_cast<long>(kKeptLines))
                exceptions.push_back(std::string("round ") + std::to_string(rounds) + ": " +
                                     e.what());
        }
        lastMB = ResidentMB();
        // The baseline is taken after a full round, so that start-up and first-use allocations do
        // not count as growth.
        if (rounds == 0) firstRoundMB = lastMB;
        peakMB = std::max(peakMB, lastMB);
        ++rounds;
    }
    // The sink and the callback capture locals of this function by reference, so both are detached
    // before it returns.
    engine::Log::RemoveSink(sink);
    world_.onException = nullptr;

    const double growthMB = lastMB - firstRoundMB;
    // Growth compares the end with the first round, not the peak: from 200 MB to 250 MB passes, to
    // 270 MB fails. Error lines are reported but do not change the result.
    const bool ok = exceptionCount == 0 && (!kGrowthIsJudged || growthMB <= kMaxGrowthMB);
    nlohmann::ordered_json report;
    report["result"] = ok ? "ok" : "problems";
    report["seed"] = options_.seed;
    report["minutes"] = options_.minutes;
    report["rounds"] = rounds;
    report["frames"] = frames;
    report["sceneLoads"] = loads;
    report["exceptions"] = exceptionCount;
    report["firstExceptions"] = exceptions;
    report["errorLines"] = errorCount;
    report["firstErrorLines"] = errors;
    report["memoryMB"] = {{"afterFirstRound", std::round(firstRoundMB)},
                          {"peak", std::round(peakMB)},
                          {"end", std::round(lastMB)},
                          {"growth", std::round(growthMB)},
                          {"growthJudged", kGrowthIsJudged}};
    out << report.dump(2) << "\n";
    return ok ? 0 : 1;
}

}  // namespace

int RunSoak(const SoakOptions& options, std::ostream& out, std::ostream& err) {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnCrash);
    // Hundreds of rounds of play say too much to read; the report keeps the errors.
    engine::Log::SetEcho(false);
    try {
        // Declared before the host, so the folder is destroyed after the host that uses its path.
        RunFolder folder;
        HostOptions hostOptions;
        hostOptions.dataDir = folder.Path();
        hostOptions.contentDir = options.contentDir;
        hostOptions.device["memoryMB"] = 8192;  // the same on every machine, as in scenarios
        GameHost host(hostOptions);
        host.world().Seed(options.seed);
        // Run takes the round number modulo the scene count, so an empty list has to be refused
        // here.
        if (host.world().BuildList().empty())
            throw engine::LoadError(options.contentDir / "build.json", "/scenes",
                                    "the build list has no scene");
        SoakRun run(options, host);
        return run.Run(out);
    } catch (const engine::LoadError& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "trackside soak: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace trackside::app
