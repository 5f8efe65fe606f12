#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace trackside::app {

struct FileCheckResult {
    // Empty when the file loads, else the message naming the file, the JSON pointer and the reason.
    std::string error;
    // Broken field contracts (empty required references, numbers out of range), one line each as
    // the game logs them; they do not stop a load.
    std::vector<std::string> warnings;
};

// Validates a scene, asset, build-list or scenario file as loading would; a scenario's scene
// index is checked against the build list of `contentDir`.
FileCheckResult CheckFile(const std::filesystem::path& file,
                          const std::filesystem::path& contentDir);

}  // namespace trackside::app
