#pragma once
// Rails and sleepers along the spline on the same object: each channel repeats its source mesh
// `count` times. The mesh is built in world space when the object wakes and again whenever
// the spline has changed since; the renderer draws Mesh().
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "spline/SplineMeshGenerator.h"

namespace trackside::spline {

// A channel as scene files write it.
struct SplineMeshChannelEntry : SplineMeshChannel {
    TRACKSIDE_RECORD(SplineMeshChannelEntry)
};

class SplineMeshComponent final : public engine::Component {
    TRACKSIDE_REFLECTED(SplineMeshComponent)
  public:
    void Awake() override { Rebuild(); }
    const MeshData& Mesh();
    // Builds again now; for code that changed the channels.
    void Rebuild();

    std::vector<SplineMeshChannelEntry> channels;

  private:
    SplineMeshGenerator generator_;
    MeshData mesh_;
    std::uint64_t builtVersion_ = 0;
    bool missingSplineLogged_ = false;
};

}  // namespace trackside::spline
