/*
 * Starts the services a game needs around its world and takes them down again in a fixed order.
 * The constructor creates the world, fills its settings and device facts, then installs the
 * preference store and analytics client as the global ones, and loads the build list last. A phase
 * hook polls analytics while the world runs. The path functions choose default folders from the
 * environment.
 */
#include "app/GameHost.h"

#include <cstdlib>
#include <stdexcept>

#include "analytics/AnalyticsClient.h"
#include "engine/BuildList.h"
#include "engine/PrefStore.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace trackside::app {

std::filesystem::path DefaultDataDir() {
    // A variable set to an empty string counts as unset, here and below; otherwise the path would
    // become relative.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "trackside";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "trackside";
    // Without either variable the data goes under the folder the program was started in.
    return std::filesystem::current_path() / "trackside-data";
}

std::filesystem::path DefaultContentDir() {
    if (const char* dir = std::getenv("TRACKSIDE_CONTENT"); dir && *dir) return dir;
    return TRACKSIDE_CONTENT_DIR;
}

GameHost::GameHost(const HostOptions& options) : dataDir_(options.dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);  // the preference store says what failed
    world_ = std::make_unique<engine::World>();
    engine::World& w = *world_;

    const auto settingsFile = options.contentDir / "settings.json";
    if (std::filesystem::exists(settingsFile, ec)) w.settings().LoadFile(settingsFile);
    // After the file, so an override replaces the file's value for the same key.
    for (const auto& [key, value] : options.settingsOverrides.items()) w.settings().Set(key, value);

    // The current value is the fallback, so a missing setting changes nothing. The device facts
    // follow and win over device.memoryMB.
    w.device().memoryMB = w.settings().GetInt("device.memoryMB", w.device().memoryMB);
    w.quality().level = w.settings().GetInt("quality.level", w.quality().level);
    ApplyDevice(options.device);

    prefs_ = std::make_unique<engine::PrefStore>(dataDir_ / "prefs.sqlite");
    engine::Prefs::Install(prefs_.get());

    std::filesystem::path remote =
        w.settings().GetString("remoteConfig.path", "remote-config.json");
    // A relative path is taken from the data folder, not from the working directory.
    remoteConfigFile_ = remote.is_absolute() ? remote : dataDir_ / remote;
    analytics::AnalyticsConfig config;
    config.eventsFile = dataDir_ / "analytics.jsonl";
    config.remoteConfigFile = remoteConfigFile_;
    config.pollSeconds = w.settings().GetNumber("remoteConfig.pollSeconds", 1.0);
    config.clock = [&w] { return w.time().frameStartRealTime; };
    analytics_ = std::make_unique<analytics::AnalyticsClient>(std::move(config));
    analytics::SetClient(analytics_.get());
    // Polls with the same frame start time that the client's clock returns.
    w.AddPhaseHook(engine::FramePhase::Services,
                   [this] { analytics_->Poll(world_->time().frameStartRealTime); });

    w.SetBuildList(engine::LoadBuildList(options.contentDir / "build.json"));
}

GameHost::~GameHost() {
    // Objects go first: their destroy steps may still talk to the services.
    world_.reset();
    // The globals are cleared while both services still exist; the members are destroyed after
    // this body, analytics before preferences.
    analytics::SetClient(nullptr);
    engine::Prefs::Install(nullptr);
}

void GameHost::ApplyDevice(const nlohmann::json& device) {
    ApplyDeviceFacts(device, world_->device());
}

void ApplyDeviceFacts(const nlohmann::json& device, engine::DeviceInfo& d) {
    // Facts are set one by one, so those handled before a bad key stay applied when it throws.
    // Numbers must be JSON integers: 2048.0 is refused for memoryMB.
    for (const auto& [key, v] : device.items()) {
        if (key == "memoryMB" && v.is_number_integer())
            d.memoryMB = v.get<int>();
        else if (key == "reachable" && v.is_boolean())
            d.reachable = v.get<bool>();
        else if (key == "screen" && v.is_array() && v.size() == 2 && v[0].is_number_integer() &&
                 v[1].is_number_integer())
            d.screen = {v[0].get<int>(), v[1].get<int>()};
        else
            throw std::invalid_argument(
                "/" + key + ": not a device fact (memoryMB int, reachable bool, screen [w, h])");
    }
}

}  // namespace trackside::app
