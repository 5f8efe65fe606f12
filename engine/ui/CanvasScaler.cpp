/*
 * Works out how many screen pixels a canvas unit covers, with 1 as the fallback so that callers
 * can divide by it.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Reflect.h"

namespace trackside::engine {

TRACKSIDE_TYPE(CanvasScaler, Component) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    t.Field("scaleFactor", &CanvasScaler::scaleFactor);
    t.Field("referenceResolution", &CanvasScaler::referenceResolution);
    t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(glm::ivec2 screen) const {
    float scale = scaleFactor;
    if (uiScaleMode == UiScaleMode::ScaleWithScreenSize) {
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        const float logWidth = std::log2(screen.x / referenceResolution.x);
        const float logHeight = std::log2(screen.y / referenceResolution.y);
        // Blending logarithms gives a geometric mean: 1600x600 against 800x600 has ratios 2 and 1,
        // so match 0.5 yields about 1.41.
        scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    // A zero side of the screen or reference ends up here as zero, infinity or NaN.
    if (std::isfinite(scale) && scale > 0.0f) return scale;
    if (!warned_) {
        warned_ = true;
        Log::Warning("CanvasScaler on " + GetName() +
                     ": no usable scale (reference resolution, scale factor or " +
                     "screen size not positive); using 1");
    }
    return 1.0f;
}

}  // namespace trackside::engine
