#pragma once
// A fresh data folder for one headless run (a scenario, a soak) in the temporary folder, removed
// when the run ends. A run holds a lock on its folder while it lives; each new run removes the
// folders whose lock nobody holds, left by runs that were killed.
#include <filesystem>

namespace trackside::app {

class RunFolder {
  public:
    // Throws std::runtime_error when the temporary folder cannot hold it.
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace trackside::app
