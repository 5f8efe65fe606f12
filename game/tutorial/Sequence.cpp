/*
 * Runs a level hint when its channel is raised, and runs it only once. OnEventRaised is the way
 * in: it either hands the hint straight to the tutorial maker, or clears the screen and lets the
 * maker wait out the delay first. Moving the hand, waiting and slowing the game are the maker's
 * work.
 */
#include "game/tutorial/Sequence.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/core/GameEvent.h"
#include "game/tutorial/TutorialMaker.h"

namespace trackside {

TRACKSIDE_TYPE(Sequence, void) {
    t.Field("theEventToListenFor", &Sequence::theEventToListenFor)
        .Doc("the channel that shows this hint")
        .Required();
    t.Field("currentTypeOfSeq", &Sequence::currentTypeOfSeq)
        .Doc("point at pointA, sweep from pointA to pointB, or text only");
    t.Field("pointA", &Sequence::pointA).Doc("where the hand points, or where a sweep starts");
    t.Field("pointB", &Sequence::pointB).Doc("where a sweep ends");
    t.Field("textToShow", &Sequence::textToShow).Doc("the hint's message; empty: none");
    t.Field("doAfterDelay", &Sequence::doAfterDelay)
        .Doc("show the hint delayTime after the channel is raised");
    t.Field("delayTime", &Sequence::delayTime)
        .Doc("delay before the hint shows, seconds of game time")
        .Range(0, 3600);
    t.Field("timeScalePause", &Sequence::timeScalePause)
        .Doc("slow the game to a standstill while the hint shows");
    t.Field("delayTimeScale", &Sequence::delayTimeScale)
        .Doc("seconds of real time from the slowdown's start until the game speeds up")
        .Range(0, 3600);
}

void Sequence::OnEventRaised() {
    if (hasBeenCompleted) return;
    // Set before the maker is checked, so a hint without a maker is used up too and warns once,
    // not on each raise.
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
        // An earlier hint's message and hand would otherwise stay up during the wait.
        maker->HideTextMessage();
        maker->HideHandNow();
        maker->ShowHintAfterDelay(*this);
        return;
    }
    maker->ShowHint(*this);
}

}  // namespace trackside
