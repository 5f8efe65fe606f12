#pragma once
// A stretch of track the engine drove over: a spline clipped at the control points where the
// engine entered it (start) and left it (end). The chain hands stretches down as values; copies
// with the same id are the same stretch, so a junction crossing allocates nothing.
#include <cstdint>

#include "engine/Object.h"
#include "spline/SplineDirection.h"

namespace trackside {

namespace spline {
class SplineComponent;
}

struct SplineSegment {
    engine::Ptr<spline::SplineComponent> spline;
    // -1: not clipped, the whole spline behind is usable.
    int start = -1;
    // -1 while the engine is still on it.
    int end = -1;
    // The way the engine drove over the stretch.
    spline::SplineDirection direction = spline::SplineDirection::Forward;
    // 0: no stretch at all (a wagon coupled at run time before its first placement).
    std::uint64_t id = 0;
};

}  // namespace trackside
