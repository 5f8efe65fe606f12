#pragma once
#include <filesystem>
#include <string>

namespace trackside::app {

// Validates a scene, asset, build-list or scenario file as loading would. Returns an empty
// string when it loads, else the message naming the file, the JSON pointer and the reason.
std::string CheckFile(const std::filesystem::path& file);

}  // namespace trackside::app
