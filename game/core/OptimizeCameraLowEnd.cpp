#include "game/core/OptimizeCameraLowEnd.h"

#include "engine/Reflect.h"
#include "game/core/OptimizationsANR.h"

namespace trackside {

TRACKSIDE_TYPE(OptimizeCameraLowEnd, engine::Behaviour) {
    t.Field("theCamera", &OptimizeCameraLowEnd::theCamera);
    t.Field("allVCams", &OptimizeCameraLowEnd::allVCams);
}

void OptimizeCameraLowEnd::Start() {
    if (!OptimizationsANR::IsLowEnd()) return;
    if (theCamera) theCamera->renderingPath = engine::RenderingPath::VertexLit;
    for (auto& v : allVCams)
        if (v) v->lens.FarClipPlane = 100.0f;
}

}  // namespace trackside
