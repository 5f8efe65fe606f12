#pragma once
// The scoop counting the segmented pickups share: a heap zone counts its scoops against its
// step count and rescales its model a share of the heap at a time.
#include <string>

namespace trackside {

namespace engine {
class GameObject;
}

// A heap of fewer than one step would divide by zero: it counts one, with a warning naming
// the zone (`type` on `name`).
void CheckHeapSteps(int& steps, const char* type, const std::string& name);

// Counts one scoop and eases the model's height over a second to `height(current height,
// share of the heap scooped)`, never below 0. True once every step is counted.
bool CountScoop(int& scoops, int steps, engine::GameObject* model,
                float (*height)(float current, float share));

}  // namespace trackside
