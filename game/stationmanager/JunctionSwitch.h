#pragma once
// A junction that self-running trains obey: on the spline node of its object, the bridges say
// which connection a passing train goes over to. The first qualifying bridge wins; a train that
// meets none stays on its spline.
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "game/stationmanager/Bridge.h"
#include "spline/SplineDirection.h"

namespace trackside {

namespace spline {
class SplineNodeComponent;
}

class JunctionSwitch final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(JunctionSwitch)
  public:
    // The connection a train on connection `current`, running `direction`, goes over to; -1 to
    // stay. A bridge naming a connection the node does not have is passed over, with one line.
    int Crossing(const spline::SplineNodeComponent& node, int current,
                 spline::SplineDirection direction);

    std::vector<Bridge> bridges;

  private:
    engine::LogOnce outOfRange_;
};

}  // namespace trackside
