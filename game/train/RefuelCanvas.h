#pragma once
// The refuelling panel: open for one refuelling task at a time, its press-and-hold button
// starts and stops the task's filling, and its progress bar shows the fill.
#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside {

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class EventTriggButton;
class FillTankController;

class RefuelCanvas final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(RefuelCanvas)
  public:
    void StartRefuelOp(FillTankController* fillTankController);
    void EndRefuelOp();

    engine::Ptr<EventTriggButton> refuelButton;
    engine::Ptr<engine::Image> refuelProgressBar;
    engine::Ptr<engine::Canvas> controllerCanvas;
    engine::CallbackList onStartOp;
    engine::CallbackList onEndOp;

  private:
    void RemoveButtonListeners();

    engine::Ptr<FillTankController> currentFillTankController;
    // The press and release listeners added for the open task; 0 when none.
    int pressListener_ = 0;
    int releaseListener_ = 0;
};

}  // namespace trackside
