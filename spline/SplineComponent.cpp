#include "spline/SplineComponent.h"

#include "engine/Transform.h"
#include "spline/SplineCodecs.h"

namespace trackside::spline {

TRACKSIDE_TYPE(SplineControlPoint, void) {
    t.Field("position", &SplinePoint::position);
    t.Field("normal", &SplinePoint::normal);
    t.Field("size", &SplinePoint::size);
}

TRACKSIDE_TYPE(SplineComponent, engine::Component) {
    t.Field("points", &SplineComponent::points);
    t.Field("closed", &SplineComponent::closed);
    t.Field("type", &SplineComponent::type);
    t.Field("samplesPerSegment", &SplineComponent::samplesPerSegment);
}

Spline& SplineComponent::GetSpline() {
    if (!built_) Rebuild();
    const std::uint64_t version = transform().Version();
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
    spline_.SetPoints(std::vector<SplinePoint>(points.begin(), points.end()));
}

}  // namespace trackside::spline
