/*
 * Cuts the camera's cost when the stored tier is low end and otherwise leaves it alone. The tier
 * query is static and measures on demand, so the scene needs no OptimizationsANR object for it.
 */
#include "game/core/OptimizeCameraLowEnd.h"

#include "engine/Reflect.h"
#include "game/core/OptimizationsANR.h"

namespace trackside {

TRACKSIDE_TYPE(OptimizeCameraLowEnd, engine::Behaviour) {
    t.Field("theCamera", &OptimizeCameraLowEnd::theCamera)
        .Doc("the scene camera put on the cheapest rendering path on a low-end device");
    t.Field("allVCams", &OptimizeCameraLowEnd::allVCams)
        .Doc("virtual cameras whose far clip plane is cut to 100 m on a low-end device");
}

void OptimizeCameraLowEnd::Start() {
    if (!OptimizationsANR::IsLowEnd()) return;
    if (theCamera) theCamera->renderingPath = engine::RenderingPath::VertexLit;
    for (auto& v : allVCams)
        if (v) v->lens.FarClipPlane = 100.0f;
}

}  // namespace trackside
