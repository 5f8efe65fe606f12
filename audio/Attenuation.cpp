#include "audio/Attenuation.h"

#include <algorithm>
#include <cmath>

namespace trackside::audio {

float Attenuation::Gain(float spatialBlend, float distance) {
    const float blend = std::isfinite(spatialBlend) ? std::clamp(spatialBlend, 0.0f, 1.0f) : 0.0f;
    if (blend == 0.0f) return 1.0f;
    // A distance that is not a number (a broken transform) counts as out of earshot.
    const float positional = std::isfinite(distance)
                                 ? kReferenceDistance / std::max(distance, kReferenceDistance)
                                 : 0.0f;
    return 1.0f - blend + blend * positional;
}

}  // namespace trackside::audio
