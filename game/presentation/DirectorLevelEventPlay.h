#pragma once
// A level's cutscenes: while the level on this object is the open one, each sequence listens on
// its channel and, the first time it is raised, has the director play its cutscene (at once or
// after a delay), then runs its own callbacks when that cutscene's presentation ends.
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "game/core/IGameEventListener.h"

namespace trackside {

namespace cutscene {
class CutscenePlayer;
}
class DirectorController;
class GameEvent;

class DirectorLevelEventPlay final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(DirectorLevelEventPlay)
  public:
    // One cutscene of the level, started by one channel, once.
    struct Sequence : public IGameEventListener {
        TRACKSIDE_RECORD(Sequence)
      public:
        void OnEventRaised() override;
        void RegisterSelf();
        void UnRegisterSelf();
        bool HasBeenCompleted() const { return hasBeenCompleted; }

        engine::Ptr<DirectorController> directorController;
        engine::Ptr<GameEvent> theEventToListenFor;
        engine::Ptr<cutscene::CutscenePlayer> theCutsceneToPlay;
        bool doAfterDelay = false;
        float delayTime = 0.0f;  // game seconds
        engine::CallbackList ToDoOnComplete;

      private:
        void StartEvent();
        void PlayAndWaitForTheEnd();
        void CompleteEvents();

        bool hasBeenCompleted = false;
        int endListener_ = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    engine::Ptr<DirectorController> directorController;
    std::vector<Sequence> directorSequences;

  private:
    bool registered_ = false;
};

}  // namespace trackside
