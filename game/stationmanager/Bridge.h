#pragma once
// One way across a junction for self-running trains: between two connections of the junction's
// node, each side open to trains running one way. A train on connection a crosses to b when it
// runs the way bDirection says; a train on b crosses to a when it runs the way aDirection says.
#include <string>

#include "engine/Reflect.h"
#include "spline/SplineDirection.h"

namespace trackside {

struct Bridge {
    TRACKSIDE_RECORD(Bridge)
  public:
    // The signs of a train's motion; None closes that side, as a train always runs one way.
    enum class Direction { Forward = 1, Backward = -1, None = 0 };

    // Whether a train running `direction` may cross to the side that names `side`.
    static bool Admits(Direction side, spline::SplineDirection direction);

    bool active = true;
    int a = 0;
    Direction aDirection = Direction::None;
    int b = 0;
    Direction bDirection = Direction::None;
};

}  // namespace trackside

// Its values are signs, as a spline direction's: it reads "Forward", "Backward", "None", 1, -1
// or 0, and writes the name.
template <>
struct trackside::engine::Codec<trackside::Bridge::Direction> {
    static std::string Name() { return "Direction"; }
    static const ValueCodec& Get();
};
