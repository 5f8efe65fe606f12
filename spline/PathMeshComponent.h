#pragma once
// A flat strip (ballast, a road) along the spline on the same object, as wide as `width` times
// the points' size. Built like SplineMeshComponent: on waking and whenever the spline changed.
#include <cstdint>
#include <glm/vec2.hpp>

#include "spline/GeneratedMeshComponent.h"
#include "spline/PathMeshGenerator.h"

namespace trackside::spline {

class PathMeshComponent final : public GeneratedMeshComponent {
    TRACKSIDE_REFLECTED(PathMeshComponent)
  public:
    float width = 1.0f;
    // The texture runs across the strip once and along the whole spline once, each scaled by this.
    glm::vec2 textureScale{1.0f, 1.0f};
    // World units between two rows of vertices along the spline.
    float rowSpacing = 1.0f;

  protected:
    void Build(const Spline& spline, MeshData& out) override;

  private:
    PathMeshGenerator generator_;
};

}  // namespace trackside::spline
