/*
 * Declares the scene fields of a spline and its points, and hands their values to the core spline
 * on demand. The first GetSpline takes everything through Rebuild; later calls compare only the
 * transform's version, so changed fields wait for the next Rebuild.
 */
#include "spline/SplineComponent.h"

#include "engine/Transform.h"
#include "spline/SplineCodecs.h"

namespace trackside::spline {

TRACKSIDE_TYPE(SplineControlPoint, void) {
    t.Field("position", &SplinePoint::position).Doc("the point in the object's local space, m");
    t.Field("normal", &SplinePoint::normal).Doc("the track's up at this point");
    t.Field("size", &SplinePoint::size)
        .Doc("width factor read by the mesh generators")
        .Range(0, 100);
}

TRACKSIDE_TYPE(SplineComponent, engine::Component) {
    t.Field("points", &SplineComponent::points).Doc("control points, in the object's local space");
    t.Field("closed", &SplineComponent::closed).Doc("the last point joins back to the first");
    t.Field("type", &SplineComponent::type)
        .Doc("CatmullRom (smooth through every point) or Linear");
    t.Field("samplesPerSegment", &SplineComponent::samplesPerSegment)
        .Doc("arc-length samples between two points")
        .Range(1, 1000);
}

Spline& SplineComponent::GetSpline() {
    if (!built_) Rebuild();
    const std::uint64_t version = transform().Version();
    // Setting the transform rebuilds the arc-length table, so it is done only for a new version;
    // straight after Rebuild the two already match.
    if (version != transformVersion_) {
        transformVersion_ = version;
        spline_.SetTransform(transform().localToWorldMatrix());
    }
    return spline_;
}

void SplineComponent::Rebuild() {
    built_ = true;
    spline_.SetName(GetName());
    spline_.SetClosed(closed);
    spline_.SetType(type);
    spline_.SetSamplesPerSegment(samplesPerSegment);
    spline_.SetTransform(transform().localToWorldMatrix());
    transformVersion_ = transform().Version();
    // Points go last: on the first build the setters above then rebuild a spline that is still
    // empty. The range copy keeps the SplinePoint part of each control point, as one vector type
    // does not convert to the other.
    spline_.SetPoints(std::vector<SplinePoint>(points.begin(), points.end()));
}

}  // namespace trackside::spline
