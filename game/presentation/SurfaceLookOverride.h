#pragma once
// One level's restyling of the environment surfaces through the scene's look controller. It
// never changes a surface it was not told to override.
#include "engine/Component.h"

namespace trackside {

namespace engine {
class Material;
}
class SurfaceLookController;

// One level's environment look: for each surface it overrides, whether it shows and with which
// material, and optionally the sky box.
class SurfaceLookOverride final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SurfaceLookOverride)
  public:
    void ChangeLook();

    // Left empty, the scene's controller is used.
    engine::Ptr<SurfaceLookController> controller;

    bool overrideGround = false;
    bool enableGround = false;
    engine::Ptr<engine::Material> groundMat;
    bool overrideSkyTop = false;
    bool enableSkyTop = false;
    engine::Ptr<engine::Material> skyTopMat;
    bool overrideSkySide = false;
    bool enableSkySide = false;
    engine::Ptr<engine::Material> skySideMat;
    bool overrideForestClose = false;
    bool enableForestClose = false;
    engine::Ptr<engine::Material> forestCloseMat;
    bool overrideForestFar = false;
    bool enableForestFar = false;
    engine::Ptr<engine::Material> forestFarMat;

    bool overrideSkyBox = false;
    engine::Ptr<engine::Material> skyMat;
};

}  // namespace trackside
