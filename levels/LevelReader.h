#pragma once
// Reads a level file (docs/levels.md): checks it and expands its compact description (track
// and road chains, places on them, scenery rules, place templates) into the scene objects of
// a level: its own object with the Level behaviour, start and destination, built with the
// scene, and the level's elements, built when the level opens.
#include <filesystem>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/LevelFiles.h"

namespace trackside::levels {

struct LevelOutline {
    glm::vec4 bounds{0.0f};  // x0, z0, x1, z1 of the track and the roads
    glm::vec3 start{0.0f};
    glm::vec3 destination{0.0f};
    std::filesystem::path scene;  // the scene the level plays in
};

// Throws engine::LoadError naming the file and the JSON pointer.
engine::ExpandedLevel ReadLevelFile(const std::filesystem::path& file,
                                    LevelOutline* outline = nullptr);

}  // namespace trackside::levels
