#pragma once
// The common part of the components that build a mesh along the spline on their object: the
// mesh is built in world space when the object wakes and again whenever the spline changed
// since, and the object's MeshRenderer (mesh "Generated") draws it.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/graphics/MeshSource.h"
#include "spline/MeshData.h"

namespace trackside::spline {

class Spline;

class GeneratedMeshComponent : public engine::Component, public engine::MeshSource {
    TRACKSIDE_REFLECTED(GeneratedMeshComponent)
  public:
    void Awake() override { Rebuild(); }
    const MeshData& Mesh();
    // Builds again now; for code that changed the fields.
    void Rebuild();

    std::uint64_t MeshVersion() override;
    engine::MeshView RenderMesh() override;

  protected:
    virtual void Build(const Spline& spline, MeshData& out) = 0;

  private:
    MeshData mesh_;
    std::uint64_t builtVersion_ = 0;  // the spline's version the mesh was built from
    std::uint64_t rebuilds_ = 0;      // what the renderer compares
    engine::LogOnce missingSpline_;
};

}  // namespace trackside::spline
