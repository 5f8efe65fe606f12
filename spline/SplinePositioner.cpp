/*
 * Stores the position as given and converts it to a clip-range percent again whenever position,
 * mode or range changes; a range change does so without raising motionApplied.
 */
#include "spline/SplinePositioner.h"

namespace trackside::spline {

void SplinePositioner::SetPosition(double position) {
    position_ = position;
    Apply();
    motionApplied.Invoke();
}

void SplinePositioner::SetMode(SplinePositionMode mode) {
    mode_ = mode;
    Apply();
    motionApplied.Invoke();
}

void SplinePositioner::OnRangeChanged() {
    Apply();
}

void SplinePositioner::Apply() {
    if (mode_ == SplinePositionMode::Percent) {
        Place(position_);
        return;
    }
    const Spline* spline = CurrentSpline();
    const double range = spline ? (ClipTo() - ClipFrom()) * spline->Length() : 0.0;
    // On a spline of length 200 clipped to 0.25..0.75 the range is 100, so distance 30 becomes
    // percent 0.3.
    Place(range > 0.0 ? position_ / range : 0.0);
}

}  // namespace trackside::spline
