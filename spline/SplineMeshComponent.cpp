/*
 * Registers the channel and component fields that scenes load, and passes mesh building on to the
 * generator member.
 */
#include "spline/SplineMeshComponent.h"

#include "spline/SplineCodecs.h"

namespace trackside::spline {

TRACKSIDE_TYPE(SplineMeshChannelEntry, void) {
    t.Field("mesh", &SplineMeshChannel::mesh)
        .Doc("source mesh: X sideways, Y up, Z along the spline");
    t.Field("count", &SplineMeshChannel::count)
        .Doc("copies along the whole spline, each on an equal share (0: none)")
        .Range(0, 10000);
    t.Field("mode", &SplineMeshChannel::mode)
        .Doc("Bend (each copy bends over its share) or Place (each set down rigid)");
    t.Field("offset", &SplineMeshChannel::offset)
        .Doc("sideways (x) and upward (y) shift of the copies, m");
    t.Field("scale", &SplineMeshChannel::scale)
        .Doc("scale of the source mesh (z unused when bending)");
}

TRACKSIDE_TYPE(SplineMeshComponent, GeneratedMeshComponent) {
    t.Field("channels", &SplineMeshComponent::channels).Doc("one per source mesh: rails, sleepers");
}

void SplineMeshComponent::Build(const Spline& spline, MeshData& out) {
    // Each entry is cut down to its SplineMeshChannel base as it is copied, source mesh included.
    // Copying at the start of a build lets changes to the authored list take effect then; edits
    // made to the generator's own list would be overwritten here.
    generator_.channels.assign(channels.begin(), channels.end());
    generator_.Build(spline, out);
}

}  // namespace trackside::spline
