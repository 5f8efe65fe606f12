/*
 * Remembers the materials of the environment surfaces and puts them back after a restyle. GetMats
 * copies each renderer's material into the matching Mat field, and ResetProps assigns those fields
 * back to the same renderers. GetMats therefore has to run before a level changes the surfaces.
 */
#include "game/presentation/SurfaceLookController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"

namespace trackside {

TRACKSIDE_TYPE(SurfaceLookController, engine::Behaviour) {
    t.Field("skyCloudsSides", &SurfaceLookController::skyCloudsSides)
        .Doc("renderer of the cloud sides");
    t.Field("skyCloudsTop", &SurfaceLookController::skyCloudsTop).Doc("renderer of the cloud top");
    t.Field("forestClose", &SurfaceLookController::forestClose).Doc("renderer of the near forest");
    t.Field("forestFar", &SurfaceLookController::forestFar).Doc("renderer of the far forest");
    t.Field("ground", &SurfaceLookController::ground).Doc("renderer of the ground");
    t.Field("skyCloudsSidesMat", &SurfaceLookController::skyCloudsSidesMat)
        .Doc("material of the cloud sides, remembered by GetMats for ResetProps");
    t.Field("skyCloudsTopMat", &SurfaceLookController::skyCloudsTopMat)
        .Doc("material of the cloud top, remembered by GetMats for ResetProps");
    t.Field("forestCloseMat", &SurfaceLookController::forestCloseMat)
        .Doc("material of the near forest, remembered by GetMats for ResetProps");
    t.Field("forestFarMat", &SurfaceLookController::forestFarMat)
        .Doc("material of the far forest, remembered by GetMats for ResetProps");
    t.Field("groundMat", &SurfaceLookController::groundMat)
        .Doc("material of the ground, remembered by GetMats for ResetProps");
    t.Field("skyMat", &SurfaceLookController::skyMat)
        .Doc("the sky box remembered by GetMats (ResetProps leaves the sky)");
    t.Method("GetMats", &SurfaceLookController::GetMats);
    t.Method("ResetProps", &SurfaceLookController::ResetProps);
}

namespace {

// mat refers to the controller's own field, so assigning it stores the look there. Without a
// renderer the field keeps its earlier value, such as a material set in the scene.
void Remember(const engine::Ptr<engine::MeshRenderer>& renderer, engine::Ptr<engine::Material>& mat,
              const char* element) {
    if (auto* r = renderer.Get())
        mat = r->material;
    else
        engine::Log::Info(std::string("SurfaceLookController: no ") + element +
                          " renderer to remember");
}

void Restore(const engine::Ptr<engine::MeshRenderer>& renderer,
             const engine::Ptr<engine::Material>& mat, const char* element) {
    auto* r = renderer.Get();
    if (!r) {
        engine::Log::Info(std::string("SurfaceLookController: no ") + element +
                          " renderer to reset");
        return;
    }
    // Remember keeps no enabled flag, so a reset shows the surface even if it was hidden before.
    r->SetEnabled(true);
    // An empty mat is assigned too: with no GetMats call and no material set in the scene, the
    // renderer loses its material.
    r->material = mat;
}

}  // namespace

// Each call overwrites the remembered looks. Called after a restyle, it would make the restyled
// materials the ones that ResetProps gives back.
void SurfaceLookController::GetMats() {
    Remember(skyCloudsSides, skyCloudsSidesMat, "skyCloudsSides");
    Remember(skyCloudsTop, skyCloudsTopMat, "skyCloudsTop");
    Remember(forestClose, forestCloseMat, "forestClose");
    Remember(forestFar, forestFarMat, "forestFar");
    Remember(ground, groundMat, "ground");
    // The sky box belongs to the scene's render settings and not to a renderer, so it does not go
    // through Remember.
    if (auto* look = world().FindFirstObjectOfType<engine::RenderSettings>())
        skyMat = look->skybox;
    else
        engine::Log::Info(
            "SurfaceLookController: the scene has no render settings to take the sky box from");
}

// Each surface is handled on its own, so a missing renderer does not stop the rest. The remembered
// materials are kept, and the reset can be repeated after a later restyle.
void SurfaceLookController::ResetProps() {
    Restore(skyCloudsSides, skyCloudsSidesMat, "skyCloudsSides");
    Restore(skyCloudsTop, skyCloudsTopMat, "skyCloudsTop");
    Restore(forestFar, forestFarMat, "forestFar");
    Restore(forestClose, forestCloseMat, "forestClose");
    Restore(ground, groundMat, "ground");
}

}  // namespace trackside
