/*
 * Runs a hold-to-refuel task from opening the panel to the completion callbacks. Initiate marks
 * the task as running, fires onStartFilling and hands this object to the panel; StartFilling and
 * EndFilling only flip isFilling. Update does the work: while the button is held it adds to fill_,
 * moves the bar, keeps the particle effect playing, and calls Complete at the threshold. Complete
 * clears the state for the next run, ends the panel's operation and fires onCompleteFilling.
 */
#include "game/train/FillTankController.h"

#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "game/train/RefuelCanvas.h"

namespace trackside {

TRACKSIDE_TYPE(FillTankController, engine::Behaviour) {
    t.Field("controllerCanvas", &FillTankController::controllerCanvas)
        .Doc("the refuelling panel the task opens")
        .Required();
    t.Field("fillingVFX", &FillTankController::fillingVFX)
        .Doc("fuel flow effect, playing while the button is held");
    t.Field("isInitiated", &FillTankController::isInitiated).Doc("the task is running");
    t.Field("isFilling", &FillTankController::isFilling).Doc("the player holds the refuel button");
    t.Field("fillImage", &FillTankController::fillImage)
        .Doc("progress bar (fill 0..1), handed over by the panel");
    t.Field("multiplier", &FillTankController::multiplier)
        .Doc("share of the tank filled per second while held (done at 0.95), 1/s")
        .Range(0, 100);
    t.Field("onStartFilling", &FillTankController::onStartFilling).Doc("run when the task starts");
    t.Field("onCompleteFilling", &FillTankController::onCompleteFilling)
        .Doc("run when the task completes");
    t.Method("Initiate", &FillTankController::Initiate);
    t.Method("StartFilling", &FillTankController::StartFilling);
    t.Method("EndFilling", &FillTankController::EndFilling);
}

namespace {
// Frame times carry rounding; a fill this close to the threshold has reached it.
constexpr double kFillRounding = 1e-6;
}  // namespace

void FillTankController::Initiate() {
    RefuelCanvas* panel = controllerCanvas.Get();
    if (!panel) {
        engine::Log::Warning("FillTankController on " + GetName() +
                             " has no controllerCanvas; the refuelling task cannot start");
        return;
    }
    if (!fillingVFX)
        engine::Log::Info("FillTankController on " + GetName() +
                          " has no fillingVFX; refuelling shows no fuel flow");
    // Set before the callbacks and the panel run, so they already see the task as running.
    isInitiated = true;
    onStartFilling.Invoke();
    panel->StartRefuelOp(this);
}

void FillTankController::StartFilling() {
    isFilling = true;
}

void FillTankController::EndFilling() {
    isFilling = false;
}

void FillTankController::Update() {
    if (!isInitiated) return;
    engine::ParticleSystem* vfx = fillingVFX.Get();
    // Letting go stops the flow but keeps fill_, so the next press carries on from there.
    if (!isFilling) {
        if (vfx && vfx->isPlaying()) vfx->Stop();
        return;
    }
    // At multiplier 0.1 a 0.02 s frame adds 0.002, so reaching 0.95 takes about 9.5 seconds of
    // holding.
    fill_ += static_cast<double>(multiplier) * world().time().deltaTime;
    if (engine::Image* bar = fillImage.Get()) bar->SetFillAmount(static_cast<float>(fill_));
    if (fill_ >= kCompleteFill - kFillRounding) {
        Complete();
        return;  // the flow must not start again once the tank is full
    }
    if (vfx && !vfx->isPlaying()) vfx->Play();
}

void FillTankController::Complete() {
    if (engine::ParticleSystem* vfx = fillingVFX.Get()) vfx->Stop();
    // The state is reset before EndRefuelOp and the callbacks, so a callback that calls Initiate
    // starts a new run that is not wiped afterwards.
    isInitiated = false;
    // The release that would clear it can no longer arrive: the panel drops its listeners.
    isFilling = false;
    fill_ = 0.0;
    if (RefuelCanvas* panel = controllerCanvas.Get()) panel->EndRefuelOp();
    onCompleteFilling.Invoke();
}

}  // namespace trackside
