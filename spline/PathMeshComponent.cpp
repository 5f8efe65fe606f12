#include "spline/PathMeshComponent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"

namespace trackside::spline {

TRACKSIDE_TYPE(PathMeshComponent, engine::Component) {
    t.Field("width", &PathMeshComponent::width);
    t.Field("textureScale", &PathMeshComponent::textureScale);
    t.Field("rowSpacing", &PathMeshComponent::rowSpacing);
}

const MeshData& PathMeshComponent::Mesh() {
    auto* spline = gameObject().GetComponent<SplineComponent>();
    if (spline && spline->GetSpline().Version() != builtVersion_) Rebuild();
    return mesh_;
}

void PathMeshComponent::Rebuild() {
    auto* spline = gameObject().GetComponent<SplineComponent>();
    if (!spline) {
        if (!missingSplineLogged_)
            engine::Log::Warning("PathMeshComponent on " + GetName() +
                                 " has no spline on its object");
        missingSplineLogged_ = true;
        mesh_.Clear();
        return;
    }
    generator_.width = width;
    generator_.textureScale = textureScale;
    generator_.rowSpacing = rowSpacing;
    const Spline& core = spline->GetSpline();
    generator_.Build(core, mesh_);
    builtVersion_ = core.Version();
}

}  // namespace trackside::spline
