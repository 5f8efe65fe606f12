/*
 * Converts a screen point to a fraction along a track, and fractions to anchors. Both pick an axis
 * and mirror the result for directions that run against it.
 */
#include "engine/ui/SlideDirection.h"

#include "engine/ui/RectTransform.h"

namespace trackside::engine {

namespace {
int AxisOf(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}
}  // namespace

std::optional<float> TrackFraction(const RectTransform& track, glm::vec2 screenPoint,
                                   SlideDirection direction) {
    const int axis = AxisOf(direction);
    const Rect r = track.rect();
    const float length = r.size()[axis];
    // The negated test turns away a not-a-number length as well as zero and negative ones.
    if (!(length > 0.0f)) return std::nullopt;
    const float f = (track.ScreenToLocal(screenPoint)[axis] - r.min[axis]) / length;
    return Reversed(direction) ? 1.0f - f : f;
}

void AnchorAlongTrack(RectTransform& part, float from, float to, SlideDirection direction) {
    const int axis = AxisOf(direction);
    glm::vec2 min(0.0f), max(1.0f);
    // Mirroring also swaps the ends, keeping min below max: 0.2 to 0.5 becomes 0.5 to 0.8.
    min[axis] = Reversed(direction) ? 1.0f - to : from;
    max[axis] = Reversed(direction) ? 1.0f - from : to;
    part.SetAnchors(min, max);
}

}  // namespace trackside::engine
