#pragma once
// Rails and sleepers along the spline on the same object: each channel repeats its source mesh
// `count` times. The mesh is built in world space when the object wakes and again whenever
// the spline has changed since; the renderer draws Mesh().
#include <cstdint>
#include <vector>

#include "spline/GeneratedMeshComponent.h"
#include "spline/SplineMeshGenerator.h"

namespace trackside::spline {

// A channel as scene files write it.
struct SplineMeshChannelEntry : SplineMeshChannel {
    TRACKSIDE_RECORD(SplineMeshChannelEntry)
};

class SplineMeshComponent final : public GeneratedMeshComponent {
    TRACKSIDE_REFLECTED(SplineMeshComponent)
  public:
    std::vector<SplineMeshChannelEntry> channels;

  protected:
    void Build(const Spline& spline, MeshData& out) override;

  private:
    SplineMeshGenerator generator_;
};

}  // namespace trackside::spline
