#include "game/train/TrainPlayerVariant.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/TrainProperties.h"
#include "game/train/Wagon.h"

namespace trackside {

TRACKSIDE_TYPE(TrainPlayerVariant, engine::Behaviour) {
    t.Field("firstTrain", &TrainPlayerVariant::firstTrain);
    t.Field("trainProperties", &TrainPlayerVariant::trainProperties);
    t.Field("CameraPosition_1", &TrainPlayerVariant::CameraPosition_1);
    t.Field("CameraPosition_2", &TrainPlayerVariant::CameraPosition_2);
    t.Field("followDist", &TrainPlayerVariant::followDist);
    t.Field("followHeight", &TrainPlayerVariant::followHeight);
    t.Field("halfSizeOfTrain", &TrainPlayerVariant::halfSizeOfTrain);
    t.Field("exhaustPoint", &TrainPlayerVariant::exhaustPoint);
    t.Field("engineModel", &TrainPlayerVariant::engineModel);
    t.Method("AttachSelf", &TrainPlayerVariant::AttachSelf);
}

void TrainPlayerVariant::OnEnable() {
    if (engine::GameObject* model = engineModel.Get()) model->SetActive(true);
}

void TrainPlayerVariant::OnDisable() {
    if (engine::GameObject* model = engineModel.Get()) model->SetActive(false);
}

void TrainPlayerVariant::AttachSelf() {
    Kel_SceneManager::Instance().SetupPlayer(this);
}

}  // namespace trackside
