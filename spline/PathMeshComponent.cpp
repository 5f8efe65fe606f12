/*
 * Exposes the strip's settings as reflected fields and hands them to a PathMeshGenerator for each
 * build.
 */
#include "spline/PathMeshComponent.h"

#include "spline/SplineCodecs.h"

namespace trackside::spline {

TRACKSIDE_TYPE(PathMeshComponent, GeneratedMeshComponent) {
    t.Field("width", &PathMeshComponent::width)
        .Doc("strip width, m, times the points' size")
        .Range(0.01, 1000);
    t.Field("textureScale", &PathMeshComponent::textureScale)
        .Doc("texture repeats across the strip (x) and along the whole spline (y)");
    t.Field("rowSpacing", &PathMeshComponent::rowSpacing)
        .Doc("distance between two rows of vertices along the spline, m")
        .Range(0.01, 1000);
}

void PathMeshComponent::Build(const Spline& spline, MeshData& out) {
    // The generator gets the current fields at every build, so a field changed in between shows
    // only after the spline changes or Rebuild is called.
    generator_.width = width;
    generator_.textureScale = textureScale;
    generator_.rowSpacing = rowSpacing;
    generator_.Build(spline, out);
}

}  // namespace trackside::spline
