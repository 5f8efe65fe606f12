#pragma once
// Scenery that can turn see-through when the car camera's trigger says it is in the way, and back
// again when it is clear.
#include "engine/Component.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"

namespace trackside {

// Scenery that turns see-through while it stands between the car camera and the car.
class OccludeWhenPointed final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(OccludeWhenPointed)
  public:
    void Start() override;
    void MakeTransparent();
    void Restore();

    bool m_Switched = false;
    float m_OcclusionTime = 0.1f;
    float _Timer = 0.0f;
    engine::Ptr<engine::Material> m_StartMat;
    engine::Ptr<engine::Material> m_Transparent;
    engine::Ptr<engine::MeshRenderer> m_Renderer;
};

}  // namespace trackside
