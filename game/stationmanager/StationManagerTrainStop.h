#pragma once
// A signal the player taps to hold or release trains, with a trigger volume on the track. A train
// whose engine enters it while it is closed stands still there; a tap to green lets every train
// it holds go again, in the order they came, each at the speed it had when it came.
#include <glm/vec4.hpp>
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class MeshRenderer;
}
namespace spline {
class SplineFollowerComponent;
}

class StationManagerTrainStop final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(StationManagerTrainStop)
  public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // A tap: closed to green or green to closed.
    void Toggle();
    bool IsGreen() const { return isGreen; }
    size_t HeldTrains() const { return held_.size(); }

    glm::vec4 OpenColor{1.0f};
    glm::vec4 ClosedColor{0.0f, 1.0f, 0.0f, 1.0f};
    bool CloneMaterials = true;
    bool StartAsOn = false;

  private:
    struct HeldTrain {
        engine::Ptr<spline::SplineFollowerComponent> player;
        float oldSpeed = 0.0f;
    };

    bool isGreen = false;
    std::vector<HeldTrain> held_;
    // The signal's lamp (none without a renderer).
    std::vector<engine::Ptr<engine::MeshRenderer>> cachedRenderer;
    int selectedListener_ = -1;
};

}  // namespace trackside
