#pragma once
// A walking passenger figure: given its route right after it is created, it walks (or, one time
// in five, runs at twice the speed) from point to point, tells when it reaches the first point
// (the wagon's door) and when it reaches the last, and then removes itself.
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Log.h"

namespace trackside {

namespace engine {
class Animation;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

class TrainPassengerAnimationController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainPassengerAnimationController)
  public:
    static constexpr const char* kWalkClip = "walk";
    static constexpr const char* kRunClip = "run";

    void Start() override;
    // Picks walking or running and heads for the first route point.
    void StartMovementTowards();
    // A route point was reached: on to the next, or done.
    void AnimationCompleted();
    bool IsRunning() const { return running_; }

    std::vector<engine::Ptr<engine::Transform>> moveTowards;
    float movementSpeed = 1.4f;
    engine::Ptr<engine::Animation> theAnim;
    engine::Ptr<engine::MeshRenderer> meshRenderer;
    std::vector<engine::Ptr<engine::Material>> randomMats;
    engine::CallbackList onCompleteMovement;
    engine::CallbackList onEnterDoor;

  private:
    void WalkTo(const engine::Transform& point);

    int counter = 0;
    bool running_ = false;
};

}  // namespace trackside
