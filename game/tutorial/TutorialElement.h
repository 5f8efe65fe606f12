#pragma once
// The base of every tutorial: the type it teaches and what runs when it opens and ends.
// Subclasses extend the three operations and call these.
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "game/tutorial/TutorialType.h"

namespace trackside {

class TutorialController;

class TutorialElement : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TutorialElement)
  public:
    // Remembers the controller, activates this object and runs onBegin.
    virtual void OpenTut(TutorialController* tutCon);
    // Loads the game scene through the controller, deactivates this object and runs onEnd.
    virtual void EndTut();
    virtual void CloseTut();

    TutorialType currentTutorialType = TutorialType::Train;
    engine::CallbackList onBegin;
    engine::CallbackList onEnd;

  protected:
    engine::Ptr<TutorialController> tutorialController;
};

}  // namespace trackside
