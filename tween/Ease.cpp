/*
 * Computes the quadratic ease curves, which run from 0 at the start to 1 at the end.
 */
#include "tween/Ease.h"

namespace trackside::tween {

float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            // Mirrors the first half; both halves give 0.5 at t = 0.5, so the curve has no jump.
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * 0.5f;
        }
    }
    return t;
}

}  // namespace trackside::tween
