#include "app/ScenarioGame.h"

#include <stdexcept>
#include <string>

#include "analytics/AnalyticsClient.h"
#include "app/GameHost.h"
#include "app/RunFolder.h"
#include "app/ScenarioSteps.h"
#include "engine/BuildList.h"
#include "engine/LoadContext.h"
#include "engine/PrefStore.h"
#include "engine/SceneBuilder.h"
#include "engine/World.h"

namespace trackside::app {

namespace {

// A level file with a station manager yard rather than a career level.
bool IsStationManagerLevel(const std::filesystem::path& file) {
    const nlohmann::json level = engine::SceneBuilder::ReadJson(file);
    return level.is_object() && level.contains("stationManager");
}

}  // namespace

using engine::LoadError;

constexpr int kScenarioMemoryMB = 8192;

ScenarioGame::ScenarioGame(const Scenario& s, const std::filesystem::path& contentDir)
    : s_(s), dir_(std::make_unique<RunFolder>()) {
    HostOptions host;
    host.dataDir = dir_->Path();
    host.contentDir = contentDir;
    host.settingsOverrides = s.settings;
    host.device = s.device;
    // A run must not depend on the machine it runs on: unless the scenario says otherwise, the
    // device has a fixed, high-end amount of memory instead of this machine's.
    if (!host.device.contains("memoryMB") && !s.settings.contains("device.memoryMB"))
        host.device["memoryMB"] = kScenarioMemoryMB;
    {
        // The store starts with the scenario's preferences before anything reads it.
        engine::PrefStore seed(dir_->Path() / "prefs.sqlite");
        if (seed.InMemory())
            throw std::runtime_error("cannot write the run's preference store in " +
                                     dir_->Path().string());
        nlohmann::json prefs = s.prefs;
        if (!s.level.empty()) {
            // A station manager yard plays in its mode, under its own level number.
            const bool stationManager = IsStationManagerLevel(s.level);
            const char* key = stationManager ? "SelectedSMLevel" : "SelectedLevel";
            if (!prefs.contains(key)) prefs[key] = LevelIndex(contentDir, stationManager);
            if (stationManager && !prefs.contains("StationManagerMode"))
                prefs["StationManagerMode"] = 1;
        }
        WritePrefs(seed, prefs);
    }
    host_ = std::make_unique<GameHost>(host);  // LoadScenario checked the device facts
    host_->world().Seed(s.seed);
    if (!s.level.empty()) host_->world().AddLevelFile(s.level);
    if (!s.remoteConfig.empty()) {
        WriteRemote(host_->RemoteConfigFile(), s.remoteConfig);
        host_->analytics().CheckSoon();
    }
}

// The host goes before its data folder.
ScenarioGame::~ScenarioGame() {
    host_.reset();
}

std::filesystem::path ScenarioGame::ScenePath(const std::filesystem::path& contentDir) const {
    if (!s_.scene.is_number_integer()) return s_.file.parent_path() / s_.scene.get<std::string>();
    const auto list = engine::LoadBuildList(contentDir / "build.json");
    const int index = s_.scene.get<int>();
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw LoadError(s_.file, "/scene",
                        "scene " + std::to_string(index) + " is not in the build list");
    return list[static_cast<size_t>(index)];
}

// The level's place among the scene's levels of its kind (career levels or station manager
// yards, each counting on its own): where the scene lists it, else after them.
int ScenarioGame::LevelIndex(const std::filesystem::path& contentDir, bool stationManager) const {
    const std::filesystem::path scene = ScenePath(contentDir);
    const nlohmann::json doc = engine::SceneBuilder::ReadJson(scene);
    const nlohmann::json list =
        doc.is_object() ? doc.value("levels", nlohmann::json::array()) : nlohmann::json::array();
    std::error_code ec;
    const auto wanted = std::filesystem::weakly_canonical(s_.level, ec);
    int count = 0;
    for (const auto& entry : list) {
        if (!entry.is_string()) continue;
        const auto file =
            std::filesystem::weakly_canonical(scene.parent_path() / entry.get<std::string>(), ec);
        if (file == wanted) return count;
        if (IsStationManagerLevel(file) == stationManager) ++count;
    }
    return count;
}

void ScenarioGame::LoadScene() {
    engine::World& world = host_->world();
    // LoadScenario checked the scene against this content's build list.
    if (s_.scene.is_number_integer()) {
        const size_t index = s_.scene.get<size_t>();
        world.LoadSceneNow(world.BuildList().at(index), static_cast<int>(index));
    } else {
        const auto path = s_.file.parent_path() / s_.scene.get<std::string>();
        int index = -1;
        const auto& list = world.BuildList();
        std::error_code ec;
        for (size_t i = 0; i < list.size(); ++i)
            if (std::filesystem::equivalent(list[i], path, ec)) index = static_cast<int>(i);
        world.LoadSceneNow(path, index);
    }
}

}  // namespace trackside::app
