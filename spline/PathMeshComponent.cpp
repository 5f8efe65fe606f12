#include "spline/PathMeshComponent.h"

#include "spline/SplineCodecs.h"

namespace trackside::spline {

TRACKSIDE_TYPE(PathMeshComponent, GeneratedMeshComponent) {
    t.Field("width", &PathMeshComponent::width);
    t.Field("textureScale", &PathMeshComponent::textureScale);
    t.Field("rowSpacing", &PathMeshComponent::rowSpacing);
}

void PathMeshComponent::Build(const Spline& spline, MeshData& out) {
    generator_.width = width;
    generator_.textureScale = textureScale;
    generator_.rowSpacing = rowSpacing;
    generator_.Build(spline, out);
}

}  // namespace trackside::spline
