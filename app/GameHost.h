#pragma once
// Everything a running game needs around the world: the data directory with the preference
// store and the analytics files, the settings, the build list. The window and the scenario
// runner both start the game through this.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

namespace trackside::engine {
class PrefStore;
class World;
struct DeviceInfo;
}  // namespace trackside::engine
namespace trackside::analytics {
class AnalyticsClient;
}

namespace trackside::app {

struct HostOptions {
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    // Keys that override the settings file (scenario "settings", command line).
    nlohmann::json settingsOverrides = nlohmann::json::object();
    // Device facts set before anything reads them.
    nlohmann::json device = nlohmann::json::object();
};

class GameHost {
  public:
    // Throws LoadError for a bad settings file or build list. A data folder that cannot be
    // used does not stop it: the preference store then lives in memory (see PrefStore).
    explicit GameHost(const HostOptions& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    engine::World& world() { return *world_; }
    analytics::AnalyticsClient& analytics() { return *analytics_; }
    engine::PrefStore& prefs() { return *prefs_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    // The file remote values are read from.
    const std::filesystem::path& RemoteConfigFile() const { return remoteConfigFile_; }

    // Device facts from a JSON object (memoryMB, reachable, screen); throws FieldError-style
    // std::invalid_argument naming the bad key.
    void ApplyDevice(const nlohmann::json& device);

  private:
    std::filesystem::path dataDir_;
    std::filesystem::path remoteConfigFile_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::PrefStore> prefs_;
    std::unique_ptr<analytics::AnalyticsClient> analytics_;
};

// Sets device facts from a JSON object (memoryMB, reachable, screen); throws
// std::invalid_argument "/key: reason" for anything else.
void ApplyDeviceFacts(const nlohmann::json& device, engine::DeviceInfo& into);

// $XDG_DATA_HOME/trackside, else ~/.local/share/trackside.
std::filesystem::path DefaultDataDir();
// The content folder next to the executable's source tree, or $TRACKSIDE_CONTENT.
std::filesystem::path DefaultContentDir();

}  // namespace trackside::app
