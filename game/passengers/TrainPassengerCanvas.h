#pragma once
// The strip of passenger icons shown while a station runs: one icon per seat of the active
// passenger wagon, lit as passengers board and dimmed as they leave. Icon 0 stands for the
// wagon's empty seat and is never shown.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"

namespace trackside {

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Template;
}  // namespace engine

class TrainPassengerController;

class TrainPassengerCanvas final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainPassengerCanvas)
  public:
    void SetupCanvas(TrainPassengerController* atrain);
    // Shows the canvas; the first time, builds the icons for the train's seats.
    void InitiateUI();
    void CloseCanvas();
    void ShowOneMore();
    void HideOneMore();
    void EnterPassengers(int amount);
    void ExitPassengers(int amount);
    // The icons that show `on`.
    int LitCount() const;
    int IconCount() const { return static_cast<int>(allImages.size()); }

    engine::Ptr<engine::Canvas> thisCanvas;
    engine::Ptr<engine::Template> personUITemplate;
    engine::Ptr<engine::RectTransform> personParent;
    std::string off = "Ring";
    std::string on = "Circle";
    engine::Ptr<engine::GameObject> trainFullPrompt;
    engine::Ptr<TrainPassengerController> train;

  private:
    TrainPassengerController* TrainOrLog(const char* operation);

    std::vector<engine::Ptr<engine::Image>> allImages;
    int passengerCounter = 0;
    bool doneOnce = false;
    engine::LogOnce missingTrain_;
    engine::LogOnce missingIcon_;
};

}  // namespace trackside
