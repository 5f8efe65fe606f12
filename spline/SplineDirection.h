#pragma once
// Which way along a spline something travels: forward goes from percent 0 toward 1.
// The values are the signs of the motion, so a direction can scale a distance.

namespace trackside::spline {

enum class SplineDirection { Forward = 1, Backward = -1 };

inline SplineDirection Reversed(SplineDirection direction) {
    return direction == SplineDirection::Forward ? SplineDirection::Backward
                                                 : SplineDirection::Forward;
}

inline double Sign(SplineDirection direction) {
    return direction == SplineDirection::Forward ? 1.0 : -1.0;
}

}  // namespace trackside::spline
