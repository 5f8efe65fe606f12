#pragma once
// The scene's environment surfaces and their original looks, so that levels can restyle the
// world and hand it back unchanged.
#include "engine/Component.h"

namespace trackside {

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// The scene's environment surfaces (cloud sides and top, near and far forest, ground). It
// remembers their looks so that a level that changed them can put them back.
class SurfaceLookController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SurfaceLookController)
  public:
    void GetMats();
    // The sky box stays as it is.
    void ResetProps();

    engine::Ptr<engine::MeshRenderer> skyCloudsSides;
    engine::Ptr<engine::MeshRenderer> skyCloudsTop;
    engine::Ptr<engine::MeshRenderer> forestClose;
    engine::Ptr<engine::MeshRenderer> forestFar;
    engine::Ptr<engine::MeshRenderer> ground;

    engine::Ptr<engine::Material> skyCloudsSidesMat;
    engine::Ptr<engine::Material> skyCloudsTopMat;
    engine::Ptr<engine::Material> forestCloseMat;
    engine::Ptr<engine::Material> forestFarMat;
    engine::Ptr<engine::Material> groundMat;
    engine::Ptr<engine::Material> skyMat;
};

}  // namespace trackside
