#include "game/tutorial/Sequence.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/core/GameEvent.h"
#include "game/tutorial/TutorialMaker.h"

namespace trackside {

TRACKSIDE_TYPE(Sequence, void) {
    t.Field("theEventToListenFor", &Sequence::theEventToListenFor);
    t.Field("currentTypeOfSeq", &Sequence::currentTypeOfSeq);
    t.Field("pointA", &Sequence::pointA);
    t.Field("pointB", &Sequence::pointB);
    t.Field("textToShow", &Sequence::textToShow);
    t.Field("doAfterDelay", &Sequence::doAfterDelay);
    t.Field("delayTime", &Sequence::delayTime);
    t.Field("timeScalePause", &Sequence::timeScalePause);
    t.Field("delayTimeScale", &Sequence::delayTimeScale);
}

void Sequence::OnEventRaised() {
    if (hasBeenCompleted) return;
    hasBeenCompleted = true;
    TutorialMaker* maker = tutorialMaker.Get();
    if (!maker) {
        engine::Log::Warning(
            "A level hint on " +
            (theEventToListenFor ? theEventToListenFor->GetName() : std::string("no channel")) +
            " has no tutorial maker; it shows nothing");
        return;
    }
    if (doAfterDelay) {
        maker->HideTextMessage();
        maker->HideHandNow();
        maker->ShowHintAfterDelay(*this);
        return;
    }
    maker->ShowHint(*this);
}

}  // namespace trackside
