#pragma once
// A level crossing: the first train vehicle to enter stops the train while the crossing's clip
// "RoadJunction" plays under the crossing camera and the game's canvases are hidden; when the
// clip has played its length the train is released and the view and the canvases come back.
#include <vector>

#include "engine/Component.h"

namespace trackside {

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace vcam {
class VirtualCamera;
}

class DirectorController;

class RoadJunction final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(RoadJunction)
  public:
    // The clip the crossing plays.
    static constexpr const char* kClipName = "RoadJunction";

    // Says once which references are missing: the parts that need them are skipped.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ReleaseTheTrain();

    engine::Ptr<vcam::VirtualCamera> toSwitchTo;
    engine::Ptr<engine::Animation> theAnim;
    // The crossing's road vehicles (scene data).
    std::vector<engine::Ptr<engine::GameObject>> allcars;
    engine::Ptr<DirectorController> directorController;
};

}  // namespace trackside
