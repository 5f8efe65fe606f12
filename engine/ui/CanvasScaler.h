#pragma once
// How big a root canvas's units are on the screen. With ScaleWithScreenSize the canvas keeps the
// reference resolution's proportions: the scale follows the screen width (match 0), the height
// (match 1) or a blend of the two on a logarithmic scale in between.
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/EnumNames.h"

namespace trackside::engine {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
    TRACKSIDE_REFLECTED(CanvasScaler)
  public:
    // Screen pixels per canvas unit on a screen of this size; 1 (with one warning) when the
    // settings or the screen make no sense.
    float ScaleFor(glm::ivec2 screen) const;

    UiScaleMode uiScaleMode = UiScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // for ConstantPixelSize
    glm::vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

  private:
    mutable bool warned_ = false;
};

}  // namespace trackside::engine

TRACKSIDE_ENUM(trackside::engine::UiScaleMode, "ConstantPixelSize", "ScaleWithScreenSize")
