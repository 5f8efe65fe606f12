/*
 * Reflects a picture's settings and keeps the fill amount in range, also after loading.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Image, Graphic) {
    t.Field("sprite", &Image::sprite);
    t.Field("type", &Image::type);
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillAmount", &Image::fillAmount_);
    t.Method("SetFillAmount", &Image::SetFillAmount);
    t.AfterLoad(&Image::ClampLoaded);
}

void Image::SetFillAmount(float amount) {
    // NaN is tested first, as std::clamp would not remove it; 1.5 gives 1.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace trackside::engine
