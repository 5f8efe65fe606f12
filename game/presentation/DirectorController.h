#pragma once
// The presentation mode of the game scene: while a cutscene (or a level crossing) is shown the
// game's canvases are hidden and the presentation canvas shown, then every canvas is put back as
// it was. Listeners hear when a presentation starts and ends; Skip ends it at once. The end of a
// presentation is timed here, on game time, not reported by the cutscene player.
#include <functional>
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace trackside {

namespace engine {
class Canvas;
}
namespace cutscene {
class CutscenePlayer;
}

class DirectorController final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(DirectorController)
  public:
    // Says once which canvases are missing; the missing ones are left alone.
    void Start() override;

    // Plays the cutscene and presents for its duration.
    void StartDirectorPlayback(cutscene::CutscenePlayer* toPlay);
    // Presents for timeReq seconds without a cutscene of its own.
    void ShowDirectorEffectsStart(float timeReq);
    // The start and end of a presentation without its callbacks.
    void ShowDirectorEffect();
    void HideDirectorEffect();
    // Ends every presentation now: the pending ends and delayed starts are dropped, the cutscene
    // stops, the canvases come back and OnEndPlayable runs.
    void Skip();
    // Waits delay seconds of game time on this director, then runs start (a delayed cutscene
    // start, dropped by Skip).
    void RunAfterDelay(float delay, std::function<void()> start);
    bool IsPresenting() const { return presenting_ > 0; }
    // While OnEndPlayable runs: whether the presentation of `cutscene` is the one ending (a skip
    // ends them all).
    bool Ending(const cutscene::CutscenePlayer* cutscene) const {
        return skipping_ || (ending_ && ending_ == cutscene);
    }

    engine::CallbackList OnStartPlayable;
    engine::CallbackList OnEndPlayable;
    engine::Ptr<engine::Canvas> thisCanvas;
    std::vector<engine::Ptr<engine::Canvas>> allOtherCanvases;

  private:
    // `of` is the cutscene presented, null for a presentation of its own.
    engine::Routine PlaybackComplete(float time, const cutscene::CutscenePlayer* of);
    engine::Routine DoActionAfterDelay(float delay, std::function<void()> start);
    void AdjustmentsForStartPlayback();
    void AdjustmentsForEndPlayback();

    // By index of allOtherCanvases, recorded when the first of overlapping presentations began.
    std::vector<bool> statusLastTime;
    engine::Ptr<cutscene::CutscenePlayer> currentlyBeingPlayed;
    // Presentations running at once; the canvases come back when the last one ends.
    int presenting_ = 0;
    const cutscene::CutscenePlayer* ending_ = nullptr;
    bool skipping_ = false;
};

}  // namespace trackside
