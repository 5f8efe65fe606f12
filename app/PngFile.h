#pragma once
// Screenshots as PNG files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace trackside::app {

// RGBA pixels, rows from the top. False, with the reason in `error`, when the file cannot be
// written.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgba, std::string& error);

}  // namespace trackside::app
