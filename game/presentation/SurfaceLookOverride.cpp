#include "game/presentation/SurfaceLookOverride.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "game/presentation/SurfaceLookController.h"

namespace trackside {

TRACKSIDE_TYPE(SurfaceLookOverride, engine::Behaviour) {
    t.Field("controller", &SurfaceLookOverride::controller);
    t.Field("overrideGround", &SurfaceLookOverride::overrideGround);
    t.Field("enableGround", &SurfaceLookOverride::enableGround);
    t.Field("groundMat", &SurfaceLookOverride::groundMat);
    t.Field("overrideSkyTop", &SurfaceLookOverride::overrideSkyTop);
    t.Field("enableSkyTop", &SurfaceLookOverride::enableSkyTop);
    t.Field("skyTopMat", &SurfaceLookOverride::skyTopMat);
    t.Field("overrideSkySide", &SurfaceLookOverride::overrideSkySide);
    t.Field("enableSkySide", &SurfaceLookOverride::enableSkySide);
    t.Field("skySideMat", &SurfaceLookOverride::skySideMat);
    t.Field("overrideForestClose", &SurfaceLookOverride::overrideForestClose);
    t.Field("enableForestClose", &SurfaceLookOverride::enableForestClose);
    t.Field("forestCloseMat", &SurfaceLookOverride::forestCloseMat);
    t.Field("overrideForestFar", &SurfaceLookOverride::overrideForestFar);
    t.Field("enableForestFar", &SurfaceLookOverride::enableForestFar);
    t.Field("forestFarMat", &SurfaceLookOverride::forestFarMat);
    t.Field("overrideSkyBox", &SurfaceLookOverride::overrideSkyBox);
    t.Field("skyMat", &SurfaceLookOverride::skyMat);
    t.Method("ChangeLook", &SurfaceLookOverride::ChangeLook);
}

namespace {

using RendererField = engine::Ptr<engine::MeshRenderer> SurfaceLookController::*;

void Apply(SurfaceLookController& controller, RendererField field, bool enable,
           const engine::Ptr<engine::Material>& mat, const char* element) {
    auto* r = (controller.*field).Get();
    if (!r) {
        engine::Log::Info(std::string("SurfaceLookOverride: the controller has no ") + element +
                          " renderer");
        return;
    }
    r->SetEnabled(enable);
    r->material = mat;
}

}  // namespace

void SurfaceLookOverride::ChangeLook() {
    const bool anySurface = overrideGround || overrideSkyTop || overrideSkySide ||
                            overrideForestClose || overrideForestFar;
    if (anySurface) {
        if (!controller) controller = world().FindFirstObjectOfType<SurfaceLookController>();
        if (auto* c = controller.Get()) {
            if (overrideGround)
                Apply(*c, &SurfaceLookController::ground, enableGround, groundMat, "ground");
            if (overrideSkyTop)
                Apply(*c, &SurfaceLookController::skyCloudsTop, enableSkyTop, skyTopMat,
                      "skyCloudsTop");
            if (overrideSkySide)
                Apply(*c, &SurfaceLookController::skyCloudsSides, enableSkySide, skySideMat,
                      "skyCloudsSides");
            if (overrideForestClose)
                Apply(*c, &SurfaceLookController::forestClose, enableForestClose, forestCloseMat,
                      "forestClose");
            if (overrideForestFar)
                Apply(*c, &SurfaceLookController::forestFar, enableForestFar, forestFarMat,
                      "forestFar");
        } else {
            engine::Log::Info("SurfaceLookOverride: the scene has no SurfaceLookController");
        }
    }
    if (overrideSkyBox) {
        if (auto* look = world().FindFirstObjectOfType<engine::RenderSettings>())
            look->skybox = skyMat;
        else
            engine::Log::Info(
                "SurfaceLookOverride: the scene has no render settings to take the sky box");
    }
}

}  // namespace trackside
