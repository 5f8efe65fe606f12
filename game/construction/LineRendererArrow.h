#pragma once
// A guide line from a machine's tool to its current objective, drawn by the line renderer on
// the same object. The end stays where the objective was when the line was started; only a new
// start moves it. A stop hides the line a moment later, unless it is started again by then.
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class LineRenderer;
}

class LineRendererArrow final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(LineRendererArrow)
  public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void StartPointLine(engine::Transform* target);
    void StopPointLine();
    // Hides the line unless it is being drawn again.
    void DisableRenderer();

    engine::Ptr<engine::Transform> hook;
    engine::Ptr<engine::Transform> objectToPick;
    bool isToDraw = false;

  private:
    glm::vec3 toPoint{0.0f};
    engine::Ptr<engine::LineRenderer> cachedLineRenderer;
};

}  // namespace trackside
