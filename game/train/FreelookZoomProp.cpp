/*
 * Holds zoom settings as scene data and applies the default to the orbit camera on the same object
 * when enabled; without such a camera, enabling does nothing.
 */
#include "game/train/FreelookZoomProp.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "game/train/CameraZoom.h"
#include "vcam/FreeLookCamera.h"

namespace trackside {

TRACKSIDE_TYPE(FreelookZoomProp, engine::Behaviour) {
    t.Field("zoomIn", &FreelookZoomProp::zoomIn)
        .Doc("inner zoom limit of this orbit camera (orbit radius), m")
        .Range(0, 1000);
    t.Field("zoomOut", &FreelookZoomProp::zoomOut)
        .Doc("outer zoom limit of this orbit camera (orbit radius), m")
        .Range(0, 1000);
    t.Field("defaultZoom", &FreelookZoomProp::defaultZoom)
        .Doc("zoom set when this camera goes live or is enabled, m")
        .Range(0, 1000);
}

void FreelookZoomProp::OnEnable() {
    // defaultZoom is passed on without a check against the limits, so keep it between them, as 8
    // is between 5 and 12.
    if (auto* camera = gameObject().GetComponent<vcam::FreeLookCamera>())
        SetOrbitZoom(*camera, defaultZoom);
}

}  // namespace trackside
