#pragma once
// Builds a flat strip along a spline: a road or the ballast under a track. The strip lies across
// the spline's right at its up, as wide as `width` times the points' size. The texture runs
// across the strip once and along the whole spline once, each scaled by textureScale.
#include <glm/vec2.hpp>

#include "spline/MeshData.h"

namespace trackside::spline {

class Spline;

class PathMeshGenerator {
  public:
    float width = 1.0f;
    glm::vec2 textureScale{1.0f, 1.0f};
    // World units between two rows of vertices along the spline.
    double rowSpacing = 1.0;

    // Builds the strip in world space into `out` (cleared first). A width or row spacing that is
    // not positive, or a strip that would pass kMaxGeneratedVertices, builds nothing and is logged.
    void Build(const Spline& spline, MeshData& out) const;
};

}  // namespace trackside::spline
