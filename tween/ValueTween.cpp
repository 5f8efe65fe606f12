#include "tween/ValueTween.h"

#include <utility>

namespace trackside::tween {
namespace {

float Blend(float a, float b, float t) {
    return a + (b - a) * t;
}
glm::vec3 Blend(const glm::vec3& a, const glm::vec3& b, float t) {
    return glm::mix(a, b, t);
}
glm::vec4 Blend(const glm::vec4& a, const glm::vec4& b, float t) {
    return glm::mix(a, b, t);
}
// Rotations turn the short way round at constant speed.
glm::quat Blend(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween(Getter get, Setter set, const T& end, float duration)
    : FractionTween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

template <class T>
bool ValueTween<T>::From() {
    if (started) return false;
    start_ = end_;
    end_ = get_();
    started = true;
    set_(start_);
    return true;
}

template <class T>
void ValueTween<T>::Begin() {
    start_ = get_();
}

template <class T>
void ValueTween<T>::Apply(float eased) {
    // Both ends are written exactly, not as blends that may miss them by a rounding error.
    if (eased == 0.0f) {
        set_(start_);
    } else if (eased == 1.0f) {
        set_(end_);
    } else {
        set_(Blend(start_, end_, eased));
    }
}

template class ValueTween<float>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;
template class ValueTween<glm::quat>;

}  // namespace trackside::tween
