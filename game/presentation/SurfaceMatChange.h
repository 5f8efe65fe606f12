#pragma once
// Swaps one surface's material from scene callbacks; with a piece missing it does nothing.
#include "engine/Component.h"

namespace trackside {

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// Gives one surface another material, from a level's callbacks.
class SurfaceMatChange final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(SurfaceMatChange)
  public:
    void ChangeMaterialOfSurface();

    engine::Ptr<engine::Material> material;
    engine::Ptr<engine::MeshRenderer> mesh;
};

}  // namespace trackside
