#pragma once
// Typed-out text for story and hint labels, one string after another; the label is its only output
// apart from the completion callbacks.
#include <string>
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "tween/TweenHandle.h"

namespace trackside {

namespace engine {
class Text;
}

// Types a list of strings into a label one after the other, with a pause between them, then
// runs its completion callbacks.
class TweenTextSequence final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TweenTextSequence)
  public:
    void Start() override;

    // Shows the string at the counter; starting again while one is typing replaces it.
    void Initiate();

    std::vector<std::string> toShow;
    engine::Ptr<engine::Text> toAnimateText;
    float multiplier = 0.0f;  // seconds per character
    float delayBetween = 0.0f;
    engine::CallbackList onCompleteSequence;

  private:
    int counterText = 0;
    tween::TweenHandle typing_;
};

}  // namespace trackside
