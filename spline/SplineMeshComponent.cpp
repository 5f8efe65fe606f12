#include "spline/SplineMeshComponent.h"

#include "spline/SplineCodecs.h"

namespace trackside::spline {

TRACKSIDE_TYPE(SplineMeshChannelEntry, void) {
    t.Field("mesh", &SplineMeshChannel::mesh);
    t.Field("count", &SplineMeshChannel::count);
    t.Field("mode", &SplineMeshChannel::mode);
    t.Field("offset", &SplineMeshChannel::offset);
    t.Field("scale", &SplineMeshChannel::scale);
}

TRACKSIDE_TYPE(SplineMeshComponent, GeneratedMeshComponent) {
    t.Field("channels", &SplineMeshComponent::channels);
}

void SplineMeshComponent::Build(const Spline& spline, MeshData& out) {
    generator_.channels.assign(channels.begin(), channels.end());
    generator_.Build(spline, out);
}

}  // namespace trackside::spline
