#pragma once
// Frame times of the window game, for docs/performance.md: each frame's simulation (the world's
// frame without the drawing) and drawing (the renderer and the buffer swap), summarised as
// median and 99th percentile, with the median draw calls and triangles of the 3D scene.
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace trackside::app {

class FrameTimes {
  public:
    // Room for `seconds` of frames at up to 240 per second, so recording allocates nothing.
    void Reserve(double seconds);
    void Add(double simulationSeconds, double drawSeconds, int drawCalls, int triangles);
    bool Write(const std::filesystem::path& file, glm::ivec2 picture, std::string& error) const;

  private:
    std::vector<double> simulation_, draw_, drawCalls_, triangles_;
};

}  // namespace trackside::app
