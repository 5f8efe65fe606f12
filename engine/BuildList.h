#pragma once
#include <filesystem>
#include <vector>

namespace trackside::engine {

// Reads a build list file: the scene files in build-index order, as paths relative to the
// list's folder resolved. Throws LoadError.
std::vector<std::filesystem::path> LoadBuildList(const std::filesystem::path& file);

}  // namespace trackside::engine
