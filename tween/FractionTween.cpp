/*
 * Turns a play time into an eased fraction for Apply, calling Begin once before the first one.
 */
#include "tween/FractionTween.h"

#include <algorithm>

namespace trackside::tween {

FractionTween::FractionTween(float duration) : duration_(std::max(duration, 0.0f)) {}

bool FractionTween::GoTo(double t, bool) {
    if (!started) {
        Begin();
        started = true;
    }
    const LoopPosition at = Locate(t);
    Apply(ApplyEase(ease, at.fraction));
    return at.finished;
}

void FractionTween::GoToEnd() {
    // An endless tween that is not nested reports -1 loops and has no last one, so its end is the
    // full value.
    if (PlayedLoops() > 0) {
        GoTo(double(duration_) * PlayedLoops(), false);
        return;
    }
    if (!started) {
        Begin();
        started = true;
    }
    Apply(ApplyEase(ease, 1.0f));
}

}  // namespace trackside::tween
