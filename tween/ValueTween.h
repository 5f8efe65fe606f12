#pragma once
// Internal: a tween of one value read and written through a getter and a setter.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>

#include "tween/FractionTween.h"

namespace trackside::tween {

// Numbers go to setters by value, vectors and rotations by reference.
template <class T>
using ValueArg = std::conditional_t<std::is_arithmetic_v<T>, T, const T&>;

template <class T>
class ValueTween final : public FractionTween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(ValueArg<T>)>;

    ValueTween(Getter get, Setter set, const T& end, float duration);

    bool From() override;

  protected:
    void Begin() override;
    void Apply(float eased) override;

  private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
};

extern template class ValueTween<float>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;
extern template class ValueTween<glm::quat>;

}  // namespace trackside::tween
