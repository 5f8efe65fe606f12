#pragma once
// Device facts the game reads (memory, network reachability, screen) and the rendering quality
// settings it may change. Memory comes from the OS unless the "device.memoryMB" setting or a
// scenario sets it.
#include <glm/vec2.hpp>

namespace trackside::engine {

struct DeviceInfo {
    int memoryMB = 0;
    bool reachable = true;
    glm::ivec2 screen{1280, 720};
    // Screen pixels at the top and the bottom that the game's canvases keep clear of, while
    // full-width banner adverts take them.
    int reservedTop = 0;
    int reservedBottom = 0;
};

// Total system memory in MB as the OS reports it (0 when unknown).
int ReadSystemMemoryMB();

enum class ShadowQuality { Disable, HardOnly, All };

struct QualitySettings {
    int level = 2;       // 0 is the lowest
    int levelCount = 3;  // levels 0..levelCount-1
    ShadowQuality shadows = ShadowQuality::All;
    int vSyncCount = 0;
};

}  // namespace trackside::engine
