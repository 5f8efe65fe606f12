#pragma once
// A junction marker the player taps to send the trains onto the branch or back to the straight
// route: the first bridge of its junction's switch is in use while diverted, the route the trains
// will take shows OpenColor and the other ClosedColor, and the marker tilts to show the state.
// Only the state when a train passes the junction counts for that train.
#include <glm/vec4.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "tween/TweenHandle.h"

namespace trackside {

namespace engine {
class MeshRenderer;
}

class JunctionSwitch;

class StationManagerTrainDivert final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StationManagerTrainDivert)
  public:
    // Seconds the marker takes to tilt.
    static constexpr float kTiltTime = 1.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A tap: the other route.
    void Toggle();
    bool IsDiverted() const { return isDivert; }

    engine::Ptr<JunctionSwitch> theSwitch;
    engine::Ptr<engine::GameObject> originalDirection;
    engine::Ptr<engine::GameObject> divertedDirection;
    glm::vec4 OpenColor{1.0f};
    glm::vec4 ClosedColor{0.0f, 1.0f, 0.0f, 1.0f};
    bool CloneMaterials = true;
    // Degrees about the marker's x axis while diverted.
    float divertedRotation = 0.0f;
    bool startAsDiverted = false;

  private:
    void ShowState(bool on);
    void ApplyState(bool on);

    bool isDivert = false;
    std::vector<engine::Ptr<engine::MeshRenderer>> cachedRendererOriginal;
    std::vector<engine::Ptr<engine::MeshRenderer>> cachedRendererDiverted;
    float oldRotation = 0.0f;
    tween::TweenHandle tilt_;
    int selectedListener_ = -1;
};

}  // namespace trackside
