#pragma once
// The registry of the current scene: binds the selected train model to the engine, and is where
// level objects find the active train, its first wagon, its cameras and its passenger wagon, and
// the train commands several of them share. One per loaded scene, found or created on first use; it
// owns nothing. A command that finds a part missing (no train set up, no camera rig, no control
// canvas) skips that part and says so once.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Log.h"

namespace trackside {

class TrainCameraSystem;
class TrainEngineControllable;
class TrainPassengerCanvas;
class TrainPassengerController;
class TrainPlayerVariant;
class TrainUIController;
class Wagon;

class Kel_SceneManager final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Kel_SceneManager)
  public:
    // The registry of the current world's scene, created as "_KelSceneManager" when it has none.
    static Kel_SceneManager& Instance();
    // The current world's registry if it has one; creates nothing.
    static Kel_SceneManager* instance();

    void SetupPlayer(TrainPlayerVariant* trainPlayerVariant);
    void FindRequiredComponents();
    void SetupTrainCameras();
    void SetupTrainExhausts();

    // Engine off and the speed eased to 0 over v seconds; the speed lever back to rest.
    void StopTrainIn(float v);
    // Stops a reversing train at once and blocks reversing; the lever to rest, the direction
    // control to forward.
    void StopTheTrainBack();
    void AllowMovementAllSides();
    // Stops the train, puts it 20 units before the junction it last passed on the track it came
    // in on, and releases it.
    void ResetTrainPos();
    void ResetTrainPosToPercentage(float per);

    bool HasPassengerController() const { return static_cast<bool>(passengerController); }
    // The coupled passenger wagon becomes the one stations serve and the passenger canvas counts.
    void AddPassengerWagon(TrainPassengerController* pasCont);

    engine::Ptr<TrainEngineControllable> activePlayerVehicle;
    engine::Ptr<Wagon> activePlayerVehicleFirstWagon;
    engine::Ptr<TrainCameraSystem> activePlayerCamera;
    engine::Ptr<TrainUIController> activePlayerCanvas;
    engine::Ptr<engine::Camera> activeMainCamera;
    engine::Ptr<TrainPlayerVariant> playerVariant;
    engine::Ptr<TrainPassengerCanvas> passengerCanvas;
    // Empty until a passenger wagon is coupled.
    engine::Ptr<TrainPassengerController> passengerController;

  private:
    TrainEngineControllable* EngineOrLog(const char* command);
    TrainUIController* CanvasOrLog();

    engine::LogOnce missingTrain_;
    engine::LogOnce missingCameraRig_;
    engine::LogOnce missingCanvas_;
    engine::LogOnce missingExhaustTemplate_;
};

}  // namespace trackside
