#include "app/ScenarioGame.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <string>

#include "analytics/AnalyticsClient.h"
#include "app/GameHost.h"
#include "app/ScenarioSteps.h"
#include "engine/LoadContext.h"
#include "engine/PrefStore.h"
#include "engine/World.h"

namespace trackside::app {

using engine::LoadError;

constexpr int kScenarioMemoryMB = 8192;

namespace {

namespace fs = std::filesystem;

constexpr const char* kRunPrefix = "trackside-run-";
constexpr const char* kLockFile = ".lock";

// A run holds a lock on its folder while it lives. A folder whose lock nobody holds belongs to a
// run that was killed before it could remove it.
void RemoveAbandonedRuns(const fs::path& base) {
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(kRunPrefix, 0) != 0) continue;
        const int fd = ::open((it->path() / kLockFile).c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code removeError;
            fs::remove_all(it->path(), removeError);
        }
        ::close(fd);
    }
}

}  // namespace

class ScenarioGame::DataDir {
  public:
    DataDir() {
        std::error_code ec;
        const fs::path base = fs::temp_directory_path(ec);
        if (ec) throw std::runtime_error("no usable temporary folder for the run: " + ec.message());
        RemoveAbandonedRuns(base);
        // Made and locked under another name first, so that no other run can take it for an
        // abandoned one before its lock is held.
        std::random_device rd;
        const std::string name = std::to_string(::getpid()) + "-" + std::to_string(rd());
        const fs::path making = base / ("trackside-new-" + name);
        if (!fs::create_directory(making, ec))
            throw std::runtime_error("cannot create a folder for the run in the temporary folder " +
                                     base.string() + ": " + ec.message());
        lock_ = ::open((making / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        path_ = base / (kRunPrefix + name);
        if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0 || (fs::rename(making, path_, ec), ec)) {
            fs::remove_all(making, ec);
            throw std::runtime_error(
                "cannot prepare a folder for the run in the temporary folder " + base.string());
        }
    }
    ~DataDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
        ::close(lock_);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
    int lock_ = -1;
};

ScenarioGame::ScenarioGame(const Scenario& s, const std::filesystem::path& contentDir)
    : s_(s), dir_(std::make_unique<DataDir>()) {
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
        WritePrefs(seed, s.prefs);
    }
    host_ = std::make_unique<GameHost>(host);  // LoadScenario checked the device facts
    host_->world().Seed(s.seed);
    if (!s.remoteConfig.empty()) {
        WriteRemote(host_->RemoteConfigFile(), s.remoteConfig);
        host_->analytics().CheckSoon();
    }
}

// The host goes before its data folder.
ScenarioGame::~ScenarioGame() {
    host_.reset();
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
