/*
 * Holds the settings of one train model and ties the model's body to its own enabled state.
 * AttachSelf hands the object itself to the scene registry. When a wagon group is coupled,
 * TrainWagonSequence takes the half length for the first gap from the registry's current variant.
 */
#include "game/train/TrainPlayerVariant.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/train/TrainProperties.h"
#include "game/train/Wagon.h"

namespace trackside {

TRACKSIDE_TYPE(TrainPlayerVariant, engine::Behaviour) {
    t.Field("firstTrain", &TrainPlayerVariant::firstTrain)
        .Doc("the first wagon behind this model's engine");
    t.Field("trainProperties", &TrainPlayerVariant::trainProperties)
        .Doc("this model's driving values")
        .Required();
    t.Field("CameraPosition_1", &TrainPlayerVariant::CameraPosition_1)
        .Doc("first fixed camera point on the model");
    t.Field("CameraPosition_2", &TrainPlayerVariant::CameraPosition_2)
        .Doc("second fixed camera point on the model");
    t.Field("followDist", &TrainPlayerVariant::followDist)
        .Doc("middle orbit radius of the follow camera for this model, m")
        .Range(0, 1000);
    t.Field("followHeight", &TrainPlayerVariant::followHeight)
        .Doc("middle orbit height of the follow camera for this model, m")
        .Range(-1000, 1000);
    // With 13.3 here and a group whose front wagon has a half length of 10, that wagon's offset is
    // 23.3 m.
    t.Field("halfSizeOfTrain", &TrainPlayerVariant::halfSizeOfTrain)
        .Doc("half the length of firstTrain, added to a coupled group's offset, m")
        .Range(0, 100);
    t.Field("exhaustPoint", &TrainPlayerVariant::exhaustPoint)
        .Doc("where exhaust emitters are placed");
    t.Field("engineModel", &TrainPlayerVariant::engineModel)
        .Doc("this model's body on the engine, shown while the variant is enabled");
    t.Method("AttachSelf", &TrainPlayerVariant::AttachSelf);
}

// The body is optional; without one, enabling the variant changes nothing on screen here.
void TrainPlayerVariant::OnEnable() {
    if (engine::GameObject* model = engineModel.Get()) model->SetActive(true);
}

void TrainPlayerVariant::OnDisable() {
    if (engine::GameObject* model = engineModel.Get()) model->SetActive(false);
}

// Enabling only shows the body; binding the model to the engine takes this separate call.
void TrainPlayerVariant::AttachSelf() {
    Kel_SceneManager::Instance().SetupPlayer(this);
}

}  // namespace trackside
