#pragma once
// A model built from its file: one triangle mesh for all its parts, a colour per vertex from
// the part's material, and for turning parts the way they turn (see `turns`). Shared by every
// object that shows the model.
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace trackside::models {

// A part that glows after dark: where it sits in the model and its colour.
struct ModelLamp {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
};

struct ModelMesh {
    std::string name;
    // Different for every model built in this process, so that a cache keyed by where a
    // model lies never takes a later one for an earlier one.
    std::uint64_t serial = 0;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;
    // Per vertex: w 0 a fixed part; w -1 a wheel turning about the axle through xyz (along X);
    // w > 0 a coupling rod, moved round a crank of radius w as the wheels turn.
    std::vector<glm::vec4> turns;
    // Every three make a triangle, clockwise seen from its front.
    std::vector<std::uint32_t> indices;
    std::vector<ModelLamp> lamps;  // every copy of the parts marked "glow"
    int partCount = 0;             // the entries of the file's "parts"
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    // The declared box the model fits in ("bounds" of the file).
    glm::vec3 declaredMin{0.0f};
    glm::vec3 declaredMax{0.0f};
    float wheelRadius = 0.6f;  // metres: how far the model moves for a wheel's turn
    bool turning = false;      // has wheels or rods
};

}  // namespace trackside::models
