#pragma once
// On a cutscene player's object: once the player has started, runs its callbacks when the
// cutscene has had its duration to play, once, even if the player is stopped earlier.
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Log.h"

namespace trackside {

namespace cutscene {
class CutscenePlayer;
}

class CutsceneCompleteDo final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CutsceneCompleteDo)
  public:
    void Start() override;
    void Update() override;
    void ToDoOnComplete();

    engine::CallbackList toDoOnComplete;

  private:
    engine::Ptr<cutscene::CutscenePlayer> director;
    bool onceOnly = false;
};

}  // namespace trackside
