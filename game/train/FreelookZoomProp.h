#pragma once
// One orbit camera's zoom range and starting zoom; the zoom itself is done by FreelookZoom.
#include "engine/Component.h"

namespace trackside {

// Zoom limits of one orbit camera; enabling it sets the camera to its default zoom.
class FreelookZoomProp final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(FreelookZoomProp)
  public:
    void OnEnable() override;

    float zoomIn = 5.0f;
    float zoomOut = 12.0f;
    float defaultZoom = 8.0f;
};

}  // namespace trackside
