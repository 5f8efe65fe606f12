#include "game/construction/HeapSteps.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "tween/WorldTweens.h"

namespace trackside {

namespace {
constexpr float kScoopTime = 1.0f;
}  // namespace

void CheckHeapSteps(int& steps, const char* type, const std::string& name) {
    if (steps >= 1) return;
    engine::Log::Warning(std::string(type) + " on " + name + ": scaleReductionSteps " +
                         std::to_string(steps) + " is below 1; the heap counts 1 scoop");
    steps = 1;
}

bool CountScoop(int& scoops, int steps, engine::GameObject* model,
                float (*height)(float current, float share)) {
    ++scoops;
    const float share = static_cast<float>(scoops) / static_cast<float>(steps);
    if (model) {
        const glm::vec3 s = model->transform().localScale();
        // The dig zone's growing slices overrun the heap from its fourth scoop on; a heap dug
        // away lies flat, it never turns inside out.
        const float y = std::max(0.0f, height(s.y, share));
        tween::ScaleTo(model->transform(), {s.x, y, s.z}, kScoopTime);
    }
    return scoops >= steps;
}

}  // namespace trackside
