#pragma once
// Runs scene-wired callbacks later, on game time, so a level can sequence what happens without
// code. The delay is the caller's; it never repeats by itself.
#include "engine/Callbacks.h"
#include "engine/Component.h"

namespace trackside {

// Runs its callback list after a delay that the caller chooses.
class DelayedCallbackPlay final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(DelayedCallbackPlay)
  public:
    void PlayEventDelay(float delayTime);
    void PlayNow();

    engine::CallbackList toPlay;
};

}  // namespace trackside
