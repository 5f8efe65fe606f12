#pragma once
// The ground of a level as a mesh: a grid over the level's area lifted by its relief (hills,
// embankments and cuttings along the track). Built once when the level's elements wake; its
// MeshRenderer (mesh "Generated") draws it. Flat land lies just under the scene's ground plane.
#include <cstdint>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/graphics/MeshSource.h"
#include "levels/Relief.h"
#include "spline/MeshData.h"

namespace trackside::levels {

class LevelTerrain final : public engine::Component, public engine::MeshSource {
    TRACKSIDE_REFLECTED(LevelTerrain)
  public:
    void Awake() override;

    std::uint64_t MeshVersion() override { return version_; }
    engine::MeshView RenderMesh() override;
    // Far away the ground is smooth enough for a grid three times as coarse.
    float FarDetail() const override { return 3.0f * cellSize; }

    glm::vec4 area{-100.0f, -100.0f, 100.0f, 100.0f};  // x0, z0, x1, z1 in world metres
    float cellSize = 4.0f;
    std::vector<ReliefHill> hills;
    std::vector<ReliefCorridor> corridors;
    float shoulder = 25.0f;

  private:
    spline::MeshData mesh_;
    std::uint64_t version_ = 0;
};

}  // namespace trackside::levels
