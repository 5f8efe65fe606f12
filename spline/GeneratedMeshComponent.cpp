/*
 * Caches a mesh built from the spline on the same object and rebuilds it on request when the
 * spline's version differs from the one it was built from. Subclasses supply the geometry through
 * Build; the renderer polls MeshVersion and RenderMesh.
 */
#include "spline/GeneratedMeshComponent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "spline/SplineComponent.h"

namespace trackside::spline {

TRACKSIDE_TYPE(GeneratedMeshComponent, engine::Component) {}

const MeshData& GeneratedMeshComponent::Mesh() {
    auto* spline = gameObject().GetComponent<SplineComponent>();
    if (spline && spline->GetSpline().Version() != builtVersion_) Rebuild();
    return mesh_;
}

void GeneratedMeshComponent::Rebuild() {
    // Counted before the spline is looked up, so the renderer also notices when the mesh is
    // cleared.
    ++rebuilds_;
    auto* spline = gameObject().GetComponent<SplineComponent>();
    if (!spline) {
        missingSpline_.Warning([this] {
            return GetType().Name() + " on " + GetName() + " has no spline on its object";
        });
        mesh_.Clear();
        return;
    }
    const Spline& core = spline->GetSpline();
    Build(core, mesh_);
    builtVersion_ = core.Version();
}

std::uint64_t GeneratedMeshComponent::MeshVersion() {
    // Brings the mesh up to date first, so the number returned already counts a rebuild that was
    // due.
    Mesh();
    return rebuilds_;
}

engine::MeshView GeneratedMeshComponent::RenderMesh() {
    const MeshData& m = Mesh();
    return engine::MeshView{m.positions, m.normals, m.uvs, m.indices, true};
}

}  // namespace trackside::spline
