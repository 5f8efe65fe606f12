#pragma once
#include "engine/World.h"

namespace trackside::test {

// Runs the world for `seconds` of real time in equal frames.
inline void RunFor(engine::World& world, double seconds, double frame = 0.02) {
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) world.Frame(frame);
}

}  // namespace trackside::test
