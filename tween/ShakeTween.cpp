/*
 * Shakes a vector along a zigzag of offsets that begins and ends at zero. The constructor draws
 * all the turning points, Begin records the value to shake about, and Apply interpolates between
 * neighbouring points and adds the result to that value. The number and order of random draws
 * decide the path, and also what later users of the same generator receive.
 */
#include "tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

namespace trackside::tween {
namespace {

// Own mapping from the generator's bits, so the numbers do not depend on the standard library.
float Uniform(std::mt19937& random) {
    // Keeps 24 bits, which a float holds exactly, so the result is at least 0 and stays below 1.
    return float(random() >> 8) * (1.0f / 16777216.0f);
}

glm::vec3 RandomDirection(std::mt19937& random) {
    const float z = Uniform(random) * 2.0f - 1.0f;
    const float angle = Uniform(random) * 6.2831853f;
    // Rounding could push the difference just below zero, and sqrt would then give NaN.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

ShakeTween::ShakeTween(Getter get, Setter set, float duration, const ShakeSettings& settings,
                       std::mt19937& random)
    : FractionTween(duration), get_(std::move(get)), set_(std::move(set)) {
    ease = Ease::Linear;
    // Vibrato 10 over 0.5 s gives 5 swings and 6 points; with fadeOut the inner ones shrink from
    // 4/5 to 1/5 of the strength.
    const int swings =
        std::max(2, int(std::lround(float(std::max(settings.vibrato, 1)) * LoopDuration())));
    const float spread = glm::radians(std::clamp(settings.randomness, 0.0f, 180.0f));
    offsets_.reserve(size_t(swings) + 1);
    offsets_.emplace_back(0.0f);
    glm::vec3 direction = RandomDirection(random);
    for (int i = 1; i < swings; ++i) {
        const float size = settings.fadeOut ? settings.strength * float(swings - i) / float(swings)
                                            : settings.strength;
        offsets_.push_back(direction * size);
        // The next swing goes roughly the other way, turned by up to the randomness.
        glm::vec3 axis = glm::cross(direction, RandomDirection(random));
        // Parallel vectors have no usable cross product, and normalizing it would give NaN. If the
        // direction also lies along z, the x axis is perpendicular to it.
        if (glm::length(axis) < 1e-4f) axis = glm::cross(direction, glm::vec3(0.0f, 0.0f, 1.0f));
        if (glm::length(axis) < 1e-4f) axis = glm::vec3(1.0f, 0.0f, 0.0f);
        const float turn = (Uniform(random) * 2.0f - 1.0f) * spread;
        direction = glm::angleAxis(turn, glm::normalize(axis)) * -direction;
    }
    offsets_.emplace_back(0.0f);
}

void ShakeTween::Begin() {
    origin_ = get_();
}

void ShakeTween::Apply(float eased) {
    const float along = std::clamp(eased, 0.0f, 1.0f) * float(offsets_.size() - 1);
    // Stopping at the second-last point keeps i + 1 in range; at 1 the last point gets full weight
    // and the value is back at origin_.
    const size_t i = std::min(size_t(along), offsets_.size() - 2);
    set_(origin_ + glm::mix(offsets_[i], offsets_[i + 1], along - float(i)));
}

}  // namespace trackside::tween
