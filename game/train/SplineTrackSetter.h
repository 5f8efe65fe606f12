#pragma once
// A level-building tool on a track object: sizes the rail copies and the ballast texture to the
// track's length, so that every track of a level has the same density per metre.
#include "engine/Component.h"

namespace trackside {

class SplineTrackSetter final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SplineTrackSetter)
  public:
    // The first channel of the spline mesh on this object repeats length × countPerMeter times,
    // rounded up.
    void FixTheTracks();
    // The path mesh on this object: texture scale (1, length × countPerMeter rounded up), width
    // 0.75.
    void FixThePaths();

    float countPerMeter = 0.0f;

  private:
    // The whole length of the spline on this object, or a log line and false.
    bool TrackLength(double& length) const;
};

}  // namespace trackside
