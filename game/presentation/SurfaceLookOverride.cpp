/*
 * Applies a level's look to the surfaces held by a SurfaceLookController and, if asked, replaces
 * the scene's sky box. Each surface has a switch, a visibility flag and a material here, and
 * ChangeLook hands the last two to Apply when the switch is set. The changes go to the renderers
 * and leave the controller's remembered materials alone, so its ResetProps can undo them if its
 * GetMats ran first. The sky box goes through the render settings instead, and ResetProps does not
 * undo it.
 */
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
    t.Field("controller", &SurfaceLookOverride::controller)
        .Doc("the look controller changed; empty: the scene's own");
    t.Field("overrideGround", &SurfaceLookOverride::overrideGround)
        .Doc("change the ground on ChangeLook");
    // Read only when overrideGround is set: override on with enable off hides the ground, while
    // override off leaves it as it is. The other surfaces' flags work the same way.
    t.Field("enableGround", &SurfaceLookOverride::enableGround)
        .Doc("show the ground when overriding it");
    t.Field("groundMat", &SurfaceLookOverride::groundMat)
        .Doc("material of the ground when overriding it");
    t.Field("overrideSkyTop", &SurfaceLookOverride::overrideSkyTop)
        .Doc("change the cloud top on ChangeLook");
    t.Field("enableSkyTop", &SurfaceLookOverride::enableSkyTop)
        .Doc("show the cloud top when overriding it");
    t.Field("skyTopMat", &SurfaceLookOverride::skyTopMat)
        .Doc("material of the cloud top when overriding it");
    t.Field("overrideSkySide", &SurfaceLookOverride::overrideSkySide)
        .Doc("change the cloud sides on ChangeLook");
    t.Field("enableSkySide", &SurfaceLookOverride::enableSkySide)
        .Doc("show the cloud sides when overriding it");
    t.Field("skySideMat", &SurfaceLookOverride::skySideMat)
        .Doc("material of the cloud sides when overriding it");
    t.Field("overrideForestClose", &SurfaceLookOverride::overrideForestClose)
        .Doc("change the near forest on ChangeLook");
    t.Field("enableForestClose", &SurfaceLookOverride::enableForestClose)
        .Doc("show the near forest when overriding it");
    t.Field("forestCloseMat", &SurfaceLookOverride::forestCloseMat)
        .Doc("material of the near forest when overriding it");
    t.Field("overrideForestFar", &SurfaceLookOverride::overrideForestFar)
        .Doc("change the far forest on ChangeLook");
    t.Field("enableForestFar", &SurfaceLookOverride::enableForestFar)
        .Doc("show the far forest when overriding it");
    t.Field("forestFarMat", &SurfaceLookOverride::forestFarMat)
        .Doc("material of the far forest when overriding it");
    t.Field("overrideSkyBox", &SurfaceLookOverride::overrideSkyBox)
        .Doc("make skyMat the scene's sky box on ChangeLook");
    t.Field("skyMat", &SurfaceLookOverride::skyMat).Doc("the sky box when overrideSkyBox is set");
    t.Method("ChangeLook", &SurfaceLookOverride::ChangeLook);
}

namespace {

using RendererField = engine::Ptr<engine::MeshRenderer> SurfaceLookController::*;

// field is a pointer to member that selects which of the controller's renderers to change, so the
// same code serves every surface.
void Apply(SurfaceLookController& controller, RendererField field, bool enable,
           const engine::Ptr<engine::Material>& mat, const char* element) {
    auto* r = (controller.*field).Get();
    if (!r) {
        engine::Log::Info(std::string("SurfaceLookOverride: the controller has no ") + element +
                          " renderer");
        return;
    }
    // The material is set even when the surface is being hidden, so it is in place if the renderer
    // is enabled later. An empty mat replaces the current material as well.
    r->SetEnabled(enable);
    r->material = mat;
}

}  // namespace

void SurfaceLookOverride::ChangeLook() {
    // The controller is needed only for surfaces. An override that changes just the sky box
    // neither searches for one nor logs that it is missing.
    const bool anySurface = overrideGround || overrideSkyTop || overrideSkySide ||
                            overrideForestClose || overrideForestFar;
    if (anySurface) {
        // A controller set in the scene takes precedence. One found here is kept in the field, so
        // later calls reuse it.
        if (!controller) controller = world().FindFirstObjectOfType<SurfaceLookController>();
        if (auto* c = controller.Get()) {
            // The switches are independent, and Apply only logs a missing renderer, so the
            // remaining surfaces are still changed.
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
    // Kept outside the surface branch so that the sky box changes even when no controller was
    // found.
    if (overrideSkyBox) {
        // An empty skyMat is assigned too and leaves the scene without a sky box. The earlier one
        // survives only in the controller's skyMat, if GetMats ran before this.
        if (auto* look = world().FindFirstObjectOfType<engine::RenderSettings>())
            look->skybox = skyMat;
        else
            engine::Log::Info(
                "SurfaceLookOverride: the scene has no render settings to take the sky box");
    }
}

}  // namespace trackside
