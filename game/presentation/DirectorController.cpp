/*
 * Shows timed presentations by swapping the game's canvases for the presentation canvas and back.
 * Starts go through AdjustmentsForStartPlayback and ends through AdjustmentsForEndPlayback, which
 * share the count presenting_ and the recorded canvas states, so overlapping presentations nest:
 * two starts take the count to 2, the first end to 1, and the second restores the canvases. A
 * coroutine times the end of a presentation that has a length; Skip cancels those coroutines and
 * does the ending itself.
 */
#include "game/presentation/DirectorController.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "cutscene/CutscenePlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/ui/Canvas.h"

namespace trackside {

TRACKSIDE_TYPE(DirectorController, engine::Behaviour) {
    t.Field("OnStartPlayable", &DirectorController::OnStartPlayable)
        .Doc("run when a presentation starts");
    t.Field("OnEndPlayable", &DirectorController::OnEndPlayable)
        .Doc("run when a presentation ends, naturally or skipped");
    t.Field("thisCanvas", &DirectorController::thisCanvas)
        .Doc("the presentation canvas shown while the effect is on");
    t.Field("allOtherCanvases", &DirectorController::allOtherCanvases)
        .Doc("the game's canvases hidden while the effect is on, then put back");
    t.Method("StartDirectorPlayback", &DirectorController::StartDirectorPlayback);
    t.Method("ShowDirectorEffectsStart", &DirectorController::ShowDirectorEffectsStart);
    t.Method("ShowDirectorEffect", &DirectorController::ShowDirectorEffect);
    t.Method("HideDirectorEffect", &DirectorController::HideDirectorEffect);
    t.Method("Skip", &DirectorController::Skip);
}

void DirectorController::Start() {
    if (!thisCanvas)
        engine::Log::Warning("DirectorController on " + GetName() +
                             " has no thisCanvas; no presentation canvas is shown");
    for (std::size_t i = 0; i < allOtherCanvases.size(); ++i) {
        if (!allOtherCanvases[i])
            engine::Log::Warning("DirectorController on " + GetName() + ": allOtherCanvases[" +
                                 std::to_string(i) + "] is empty and is left alone");
    }
}

void DirectorController::StartDirectorPlayback(cutscene::CutscenePlayer* toPlay) {
    if (!toPlay) {
        engine::Log::Warning("DirectorController on " + GetName() +
                             ": StartDirectorPlayback without a cutscene; nothing is presented");
        return;
    }
    currentlyBeingPlayed = toPlay;
    toPlay->Play();
    const double duration = toPlay->duration();
    AdjustmentsForStartPlayback();
    // The cutscene is passed along for Ending to compare, so listeners can tell whose end they
    // hear.
    StartCoroutine(PlaybackComplete(static_cast<float>(duration), toPlay));
    OnStartPlayable.Invoke();
}

void DirectorController::ShowDirectorEffectsStart(float timeReq) {
    AdjustmentsForStartPlayback();
    StartCoroutine(PlaybackComplete(timeReq, nullptr));
    OnStartPlayable.Invoke();
}

// Adds to the count without a timer of its own, so it needs a HideDirectorEffect or a Skip to
// balance it.
void DirectorController::ShowDirectorEffect() {
    AdjustmentsForStartPlayback();
}

void DirectorController::HideDirectorEffect() {
    AdjustmentsForEndPlayback();
}

engine::Routine DirectorController::PlaybackComplete(float time,
                                                     const cutscene::CutscenePlayer* of) {
    co_await engine::WaitForSeconds{time};
    AdjustmentsForEndPlayback();
    // Set just around the callbacks, after the canvases are dealt with, because Ending answers for
    // the time they run.
    ending_ = of;
    OnEndPlayable.Invoke();
    ending_ = nullptr;
}

void DirectorController::Skip() {
    // Comes first: a timer left running would later end a presentation that started after the
    // skip.
    StopAllCoroutines();
    if (cutscene::CutscenePlayer* playing = currentlyBeingPlayed.Get()) playing->Stop();
    // Every pending end was just dropped, so every running presentation ends here.
    presenting_ = std::min(presenting_, 1);
    // With three running the count was cut to 1, so this one call restores the canvases; with none
    // it stays 0 and just hides the presentation canvas.
    AdjustmentsForEndPlayback();
    skipping_ = true;
    OnEndPlayable.Invoke();
    skipping_ = false;
}

void DirectorController::RunAfterDelay(float delay, std::function<void()> start) {
    StartCoroutine(DoActionAfterDelay(delay, std::move(start)));
}

// Takes the function by value so that it lives in the coroutine through the wait, after
// RunAfterDelay has returned.
engine::Routine DirectorController::DoActionAfterDelay(float delay, std::function<void()> start) {
    co_await engine::WaitForSeconds{delay};
    start();
}

void DirectorController::AdjustmentsForStartPlayback() {
    // A presentation that starts while another runs finds the canvases hidden: recording them
    // again would leave them hidden for good.
    if (presenting_++ == 0) {
        statusLastTime.clear();
        for (const engine::Ptr<engine::Canvas>& canvas : allOtherCanvases) {
            engine::Canvas* c = canvas.Get();
            // A missing canvas still gets an entry, false, to keep the indexes in step: shown,
            // missing, hidden records true, false, false.
            statusLastTime.push_back(c && c->enabled());
            if (c) c->SetEnabled(false);
        }
    }
    if (engine::Canvas* own = thisCanvas.Get()) own->SetEnabled(true);
}

void DirectorController::AdjustmentsForEndPlayback() {
    if (presenting_ > 1) {
        --presenting_;
        return;
    }
    // Only what was recorded is restored: without a presentation (nothing recorded) the game's
    // canvases stay as they are.
    if (presenting_ == 1) {
        // The list is public and may change length meanwhile; with three recorded and two left,
        // two are restored.
        const std::size_t recorded = std::min(statusLastTime.size(), allOtherCanvases.size());
        for (std::size_t i = 0; i < recorded; ++i) {
            if (engine::Canvas* c = allOtherCanvases[i].Get()) c->SetEnabled(statusLastTime[i]);
        }
        statusLastTime.clear();
    }
    // An end without a start leaves 0 here, not -1, so the next start still counts as the first
    // and records the canvases.
    presenting_ = 0;
    if (engine::Canvas* own = thisCanvas.Get()) own->SetEnabled(false);
}

}  // namespace trackside
