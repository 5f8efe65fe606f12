#pragma once
// Splines whose answers are known exactly, shared by the spline tests.
#include <cmath>
#include <numbers>
#include <vector>

#include "spline/Spline.h"

namespace trackside::spline::test {

// Points along +Z at the given distances from the origin.
inline std::vector<SplinePoint> StraightPoints(const std::vector<float>& zs) {
    std::vector<SplinePoint> points;
    for (float z : zs) points.push_back({{0.0f, 0.0f, z}});
    return points;
}

// `count` points on a circle of `radius` about the origin in the ground plane, starting on +Z
// and turning toward +X.
inline std::vector<SplinePoint> CirclePoints(int count, float radius) {
    std::vector<SplinePoint> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / count;
        points.push_back({{radius * static_cast<float>(std::sin(angle)), 0.0f,
                           radius * static_cast<float>(std::cos(angle))}});
    }
    return points;
}

}  // namespace trackside::spline::test
