#pragma once
// Internal: shakes a 3-vector (a scale, a position) about the value it had when the shake
// started and brings it back there at the end. The path is drawn once, from the manager's seeded
// random numbers, so the same seed shakes the same way.
#include <functional>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "tween/FractionTween.h"
#include "tween/TweenOptions.h"

namespace trackside::tween {

class ShakeTween final : public FractionTween {
  public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    ShakeTween(Getter get, Setter set, float duration, const ShakeSettings& settings,
               std::mt19937& random);

  protected:
    void Begin() override;
    void Apply(float eased) override;

  private:
    Getter get_;
    Setter set_;
    glm::vec3 origin_{0.0f};
    std::vector<glm::vec3> offsets_;  // turning points, from no offset back to no offset
};

}  // namespace trackside::tween
