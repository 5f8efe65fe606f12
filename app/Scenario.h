#pragma once
// Scenario files: a scripted, deterministic headless run of the game and its report.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace trackside::app {

struct ScenarioStep {
    double at = 0.0;
    std::string pointer;  // of the step in the file, for messages
    nlohmann::json step;  // the step object as written
};

struct Scenario {
    std::filesystem::path file;
    nlohmann::json scene;  // build index or path
    // A level file the scene reads besides its own, played unless prefs choose another level.
    std::filesystem::path level;
    nlohmann::json prefs = nlohmann::json::object();
    nlohmann::json device = nlohmann::json::object();
    nlohmann::json remoteConfig = nlohmann::json::object();
    nlohmann::json settings = nlohmann::json::object();
    unsigned seed = 1;
    double frameTime = 1.0 / 60.0;
    std::vector<ScenarioStep> steps;
    enum class Until { Time, Log, Scene, Event } until = Until::Time;
    double untilTime = 10.0;
    double timeout = 60.0;
    std::string untilText;  // log text or channel name (without "@")
    int untilScene = 0;
    std::vector<std::string> reportPrefs, reportFields, reportObjects;
};

// The longest run, step time and timeout a scenario may give, in seconds (a day).
constexpr double kLongestScenarioSeconds = 86400.0;
// The shortest frame time: shorter ones would take days of frames to reach any time.
constexpr double kShortestFrameTime = 1e-4;

// Reads and checks a scenario file, its scene against the content's build list included; throws
// LoadError naming the file and the JSON pointer. `check` and `scenario` both read through this.
Scenario LoadScenario(const std::filesystem::path& file, const std::filesystem::path& contentDir);

struct RunOptions {
    std::filesystem::path contentDir;
    bool echoLog = false;
};

// Runs the scenario and writes the report to `out`. Returns the exit code: 0 when `until` was
// met, 1 on timeout, 2 when a file does not load (message on `err`).
int RunScenario(const std::filesystem::path& file, const RunOptions& options, std::ostream& out,
                std::ostream& err);

}  // namespace trackside::app
