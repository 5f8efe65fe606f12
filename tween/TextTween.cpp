#include "tween/TextTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trackside::tween {

TextTween::TextTween(Setter set, std::string text, float duration, bool richText)
    : FractionTween(duration), set_(std::move(set)), reveal_(std::move(text), richText) {
    ease = Ease::Linear;
    shown_.reserve(reveal_.Capacity());
}

void TextTween::Apply(float eased) {
    const int total = reveal_.VisibleCount();
    // The small bias keeps a character that is due exactly now from waiting one more frame
    // because of a rounding error in the fraction.
    const int count =
        std::clamp(int(std::floor(std::clamp(eased, 0.0f, 1.0f) * float(total) + 1e-4f)), 0, total);
    if (count == shownCount_) return;
    shownCount_ = count;
    reveal_.Write(count, shown_);
    set_(shown_);
}

}  // namespace trackside::tween
