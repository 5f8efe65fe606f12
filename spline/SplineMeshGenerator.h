#pragma once
// Builds a mesh by repeating source meshes along a spline, one channel per source: the rails
// bent along the track, the sleepers set down one by one. A source mesh is authored with
// X sideways, Y up and Z along the spline.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/EnumNames.h"
#include "spline/MeshData.h"

namespace trackside::spline {

class Spline;

enum class SplineMeshMode {
    // Each copy stretches over its share of the spline and bends with it.
    Bend,
    // Each copy is set down rigid, its origin at the middle of its share, turned with the spline.
    Place,
};

struct SplineMeshChannel {
    MeshData mesh;
    // Copies along the whole spline; each takes an equal share of its length. 0 or less: none.
    int count = 1;
    SplineMeshMode mode = SplineMeshMode::Bend;
    // Sideways (x) and upward (y) shift of the copies from the spline.
    glm::vec2 offset{0.0f};
    // Scale of the source mesh; z is not used when bending (the share's length decides).
    glm::vec3 scale{1.0f};
};

class SplineMeshGenerator {
  public:
    std::vector<SplineMeshChannel> channels;

    // Builds every channel along the spline, in world space, into `out` (cleared first).
    // The cross-section (x and y with their offsets) grows with the points' size. A channel whose
    // source mesh has a problem, or that would pass kMaxGeneratedVertices, is left out with a
    // log line.
    void Build(const Spline& spline, MeshData& out) const;

  private:
    void BuildChannel(const Spline& spline, int index, MeshData& out) const;
};

}  // namespace trackside::spline

TRACKSIDE_ENUM(trackside::spline::SplineMeshMode, "Bend", "Place")
