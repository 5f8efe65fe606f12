#pragma once
// Helpers shared by the test programs: temporary folders and paths into the source tree.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace trackside::test {

// A fresh folder under the system temp dir, removed when the object dies.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Writes text to a file, creating folders as needed.
void WriteFile(const std::filesystem::path& path, const std::string& text);
std::string ReadFile(const std::filesystem::path& path);

// The repository root.
std::filesystem::path SourceDir();
// The authored value of an IntValue asset of content/assets/core.json (the mode thresholds);
// -1 when it has none of that name.
int AuthoredIntValue(const std::string& assetName);
// The trackside executable of this build.
std::filesystem::path TracksideBinary();

struct CommandResult {
    int code = -1;       // the exit code; -1 when it did not exit normally
    std::string output;  // standard output and standard error together
};
// Runs a shell command and waits for it.
CommandResult RunCommand(const std::string& command);

// Runs `trackside scenario FILE` and returns its report, after checking that the run met its
// `until` (exit 0) and that nothing threw in the game.
nlohmann::json RunScenarioFile(const std::filesystem::path& file);
// A report's channel raises by name, in order, and how many of its log lines contain the text.
std::vector<std::string> ReportEvents(const nlohmann::json& report);
int ReportLogCount(const nlohmann::json& report, const std::string& text);

}  // namespace trackside::test
