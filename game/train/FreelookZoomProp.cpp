#include "game/train/FreelookZoomProp.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "game/train/CameraZoom.h"
#include "vcam/FreeLookCamera.h"

namespace trackside {

TRACKSIDE_TYPE(FreelookZoomProp, engine::Behaviour) {
    t.Field("zoomIn", &FreelookZoomProp::zoomIn);
    t.Field("zoomOut", &FreelookZoomProp::zoomOut);
    t.Field("defaultZoom", &FreelookZoomProp::defaultZoom);
}

void FreelookZoomProp::OnEnable() {
    if (auto* camera = gameObject().GetComponent<vcam::FreeLookCamera>()) SetOrbitZoom(*camera, defaultZoom);
}

}  // namespace trackside
