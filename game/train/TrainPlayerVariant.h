#pragma once
// One selectable train model in the game scene: its first wagon, driving figures, camera and
// exhaust mount points, and the engine's body of this model. AttachSelf binds it to the engine
// through the scene registry.
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace trackside {

class TrainProperties;
class Wagon;

class TrainPlayerVariant final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainPlayerVariant)
  public:
    void OnEnable() override;
    void OnDisable() override;
    void AttachSelf();

    engine::Ptr<Wagon> firstTrain;
    engine::Ptr<TrainProperties> trainProperties;
    engine::Ptr<engine::Transform> CameraPosition_1;
    engine::Ptr<engine::Transform> CameraPosition_2;
    float followDist = 0.0f;
    float followHeight = 0.0f;
    // Half the length of firstTrain: a wagon group coupled behind it adds this to its offset.
    float halfSizeOfTrain = 13.3f;
    std::vector<engine::Ptr<engine::Transform>> exhaustPoint;
    // This model's body on the engine (the engine is shared by every model): shown while the
    // variant is enabled, so the train that was not chosen leaves no body on the engine.
    engine::Ptr<engine::GameObject> engineModel;
};

}  // namespace trackside
