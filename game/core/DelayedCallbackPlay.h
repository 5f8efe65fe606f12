#pragma once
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
