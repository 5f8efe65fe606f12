#include "spline/SplineMeshComponent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"

namespace trackside::spline {

TRACKSIDE_TYPE(SplineMeshChannelEntry, void) {
    t.Field("mesh", &SplineMeshChannel::mesh);
    t.Field("count", &SplineMeshChannel::count);
    t.Field("mode", &SplineMeshChannel::mode);
    t.Field("offset", &SplineMeshChannel::offset);
    t.Field("scale", &SplineMeshChannel::scale);
}

TRACKSIDE_TYPE(SplineMeshComponent, engine::Component) {
    t.Field("channels", &SplineMeshComponent::channels);
}

const MeshData& SplineMeshComponent::Mesh() {
    auto* spline = gameObject().GetComponent<SplineComponent>();
    if (spline && spline->GetSpline().Version() != builtVersion_) Rebuild();
    return mesh_;
}

void SplineMeshComponent::Rebuild() {
    auto* spline = gameObject().GetComponent<SplineComponent>();
    if (!spline) {
        if (!missingSplineLogged_)
            engine::Log::Warning("SplineMeshComponent on " + GetName() +
                                 " has no spline on its object");
        missingSplineLogged_ = true;
        mesh_.Clear();
        return;
    }
    generator_.channels.assign(channels.begin(), channels.end());
    const Spline& core = spline->GetSpline();
    generator_.Build(core, mesh_);
    builtVersion_ = core.Version();
}

}  // namespace trackside::spline
