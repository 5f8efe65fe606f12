#pragma once
// A spline on a scene object: control points authored in the object's local space, a closed
// flag and a curve type. The core Spline follows these fields and the object's world transform:
// GetSpline() brings it up to date first, so a track that was moved, or whose points code
// changed (then call Rebuild), is always evaluated where it now is.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "spline/Spline.h"

namespace trackside::spline {

// A control point as scene files write it: position (local), optional normal and size.
struct SplineControlPoint : SplinePoint {
    TRACKSIDE_RECORD(SplineControlPoint)
};

class SplineComponent final : public engine::Component {
    TRACKSIDE_REFLECTED(SplineComponent)
  public:
    Spline& GetSpline();
    // Takes the fields again; for code that changed them after the spline was first used.
    void Rebuild();

    std::vector<SplineControlPoint> points;
    bool closed = false;
    SplineType type = SplineType::CatmullRom;
    int samplesPerSegment = 16;

  private:
    Spline spline_;
    bool built_ = false;
    std::uint64_t transformVersion_ = 0;
};

}  // namespace trackside::spline
