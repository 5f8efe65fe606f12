#pragma once
// The game a scenario runs in: a fresh data folder (removed afterwards, or by the next run when
// this one was killed) whose preference store
// holds the scenario's preferences, the host with its settings and device facts, its seed and
// its remote values.
#include <filesystem>
#include <memory>

#include "app/Scenario.h"

namespace trackside::app {

class GameHost;
class RunFolder;

class ScenarioGame {
  public:
    // Throws LoadError naming the scenario file for bad settings, std::runtime_error when the
    // temporary folder cannot hold the run.
    ScenarioGame(const Scenario& scenario, const std::filesystem::path& contentDir);
    ~ScenarioGame();
    ScenarioGame(const ScenarioGame&) = delete;
    ScenarioGame& operator=(const ScenarioGame&) = delete;

    GameHost& host() { return *host_; }
    // Loads the scenario's scene at once; throws LoadError.
    void LoadScene();

  private:
    std::filesystem::path ScenePath(const std::filesystem::path& contentDir) const;
    int LevelIndex(const std::filesystem::path& contentDir, bool stationManager) const;
    const Scenario& s_;
    std::unique_ptr<RunFolder> dir_;
    std::unique_ptr<GameHost> host_;
};

}  // namespace trackside::app
