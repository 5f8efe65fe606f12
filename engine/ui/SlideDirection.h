#pragma once
// The way a slider or scrollbar grows along its track, and the two mappings they share: from a
// screen point to a fraction of the track, and from fractions to anchors of a part (fill,
// handle) placed along it.
#include <glm/vec2.hpp>
#include <optional>

#include "engine/EnumNames.h"

namespace trackside::engine {

class RectTransform;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Where a screen point lies along the track: 0 at the start of the direction, 1 at its end
// (not clamped). Empty for a track of no length.
std::optional<float> TrackFraction(const RectTransform& track, glm::vec2 screenPoint,
                                   SlideDirection direction);

// Anchors `part` over the fractions [from, to] of its parent along the direction, spanning the
// parent across it.
void AnchorAlongTrack(RectTransform& part, float from, float to, SlideDirection direction);

}  // namespace trackside::engine

TRACKSIDE_ENUM(trackside::engine::SlideDirection, "LeftToRight", "RightToLeft", "BottomToTop",
               "TopToBottom")
