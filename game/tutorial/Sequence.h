#pragma once
// One level hint: when its channel is raised it points the hand and shows a message through the
// tutorial maker, once, optionally after a delay and optionally slowing the game to a standstill.
#include <string>

#include "engine/EnumNames.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"
#include "game/core/IGameEventListener.h"

namespace trackside {

class GameEvent;
class TutorialMaker;

enum class TypeOfSeq { PointToButton = 0, FromAToB = 1, OnlyText = 2 };

struct Sequence : public IGameEventListener {
    TRACKSIDE_RECORD(Sequence)
  public:
    void OnEventRaised() override;
    bool HasBeenCompleted() const { return hasBeenCompleted; }

    engine::Ptr<TutorialMaker> tutorialMaker;
    engine::Ptr<GameEvent> theEventToListenFor;
    TypeOfSeq currentTypeOfSeq = TypeOfSeq::PointToButton;
    engine::Ptr<engine::Transform> pointA;
    engine::Ptr<engine::Transform> pointB;
    std::string textToShow;
    bool doAfterDelay = false;
    float delayTime = 0.0f;  // game seconds
    bool timeScalePause = false;
    float delayTimeScale = 0.0f;  // real seconds from the start of the slowdown

  private:
    bool hasBeenCompleted = false;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::TypeOfSeq, "PointToButton", "FromAToB", "OnlyText")
