/*
 * Connects one refuelling task to the panel's button and progress bar, and disconnects it again.
 * StartRefuelOp stores the task and adds the button listeners, which pass each press and release
 * to whichever task is current. EndRefuelOp takes both away and empties the bar. Opening a second
 * task replaces the first without running onEndOp.
 */
#include "game/train/RefuelCanvas.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/EventTriggButton.h"
#include "game/train/FillTankController.h"

namespace trackside {

TRACKSIDE_TYPE(RefuelCanvas, engine::Behaviour) {
    t.Field("refuelButton", &RefuelCanvas::refuelButton)
        .Doc("press-and-hold button that fills the tank")
        .Required();
    t.Field("refuelProgressBar", &RefuelCanvas::refuelProgressBar)
        .Doc("progress bar (fill 0..1) handed to the running task");
    t.Field("controllerCanvas", &RefuelCanvas::controllerCanvas)
        .Doc("the panel's canvas, enabled only during a task");
    t.Field("onStartOp", &RefuelCanvas::onStartOp).Doc("run when the panel opens");
    t.Field("onEndOp", &RefuelCanvas::onEndOp).Doc("run when the panel closes");
    t.Method("StartRefuelOp", &RefuelCanvas::StartRefuelOp);
    t.Method("EndRefuelOp", &RefuelCanvas::EndRefuelOp);
}

void RefuelCanvas::StartRefuelOp(FillTankController* fillTankController) {
    if (!fillTankController) {
        // The check comes before any change, so a call without a task leaves an open panel and its
        // current task as they were.
        engine::Log::Warning("RefuelCanvas on " + GetName() +
                             ": StartRefuelOp without a refuelling task");
        return;
    }
    // A task opened over another must not leave the earlier task listening to the button.
    RemoveButtonListeners();
    if (engine::Canvas* panel = controllerCanvas.Get()) panel->SetEnabled(true);
    currentFillTankController = fillTankController;
    fillTankController->fillImage = refuelProgressBar;
    if (EventTriggButton* button = refuelButton.Get()) {
        // The button may outlive the panel: the listeners hold the panel by a checked reference.
        engine::Ptr<RefuelCanvas> self = this;
        // The task is looked up at each press instead of being captured, so a press after the task
        // or panel has gone does nothing.
        pressListener_ = button->onDown().AddListener([self] {
            if (FillTankController* tank = self ? self->currentFillTankController.Get() : nullptr)
                tank->StartFilling();
        });
        releaseListener_ = button->onUp().AddListener([self] {
            if (FillTankController* tank = self ? self->currentFillTankController.Get() : nullptr)
                tank->EndFilling();
        });
    } else {
        engine::Log::Warning("RefuelCanvas on " + GetName() +
                             " has no refuelButton; the tank cannot be filled");
    }
    onStartOp.Invoke();
}

void RefuelCanvas::EndRefuelOp() {
    if (engine::Canvas* panel = controllerCanvas.Get()) panel->SetEnabled(false);
    // The bar is shared by successive tasks and would otherwise open the next one still showing
    // the old fill.
    if (engine::Image* bar = refuelProgressBar.Get()) bar->SetFillAmount(0.0f);
    RemoveButtonListeners();
    currentFillTankController = nullptr;
    // Callbacks run last, when the panel is fully closed, so one that opens a new task does not
    // have its listeners or task cleared afterwards.
    onEndOp.Invoke();
}

void RefuelCanvas::RemoveButtonListeners() {
    if (EventTriggButton* button = refuelButton.Get()) {
        button->onDown().RemoveListener(pressListener_);
        button->onUp().RemoveListener(releaseListener_);
    }
    // The handles are cleared even when the button has gone, so they cannot be used later on a
    // different button.
    pressListener_ = 0;
    releaseListener_ = 0;
}

}  // namespace trackside
