/*
 * Connects event channels to cutscenes for the level that is open. OnEnable hands the director to
 * the sequences and registers them as listeners; a raised channel then leads through OnEventRaised
 * to PlayAndWaitForTheEnd, after the director's delay if asked, and to CompleteEvents when the
 * director announces the matching end. The channels and the lambdas are given plain pointers to
 * the sequences, so directorSequences must not be resized or reordered between registration and
 * the last completion.
 */
#include "game/presentation/DirectorLevelEventPlay.h"

#include <string>

#include "cutscene/CutscenePlayer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/core/GameEvent.h"
#include "game/flow/Level.h"
#include "game/presentation/DirectorController.h"

namespace trackside {

// Registered under its qualified name: the tutorial's level hints have a record named Sequence.
using DirectorSequence = DirectorLevelEventPlay::Sequence;
TRACKSIDE_TYPE_NAMED(DirectorSequence, "DirectorLevelEventPlay.Sequence", void) {
    t.Field("theEventToListenFor", &DirectorSequence::theEventToListenFor)
        .Doc("the channel that starts this cutscene")
        .Required();
    t.Field("theCutsceneToPlay", &DirectorSequence::theCutsceneToPlay)
        .Doc("the cutscene player to start")
        .Required();
    t.Field("doAfterDelay", &DirectorSequence::doAfterDelay)
        .Doc("start the cutscene delayTime after the channel is raised");
    t.Field("delayTime", &DirectorSequence::delayTime)
        .Doc("delay before the cutscene starts, seconds of game time")
        .Range(0, 3600);
    t.Field("ToDoOnComplete", &DirectorSequence::ToDoOnComplete)
        .Doc("run once, when this cutscene's presentation ends");
}

TRACKSIDE_TYPE(DirectorLevelEventPlay, engine::Behaviour) {
    t.Field("directorController", &DirectorLevelEventPlay::directorController)
        .Doc("the director that plays the cutscenes; empty: the scene's");
    t.Field("directorSequences", &DirectorLevelEventPlay::directorSequences)
        .Doc("the level's cutscenes, each on its own channel");
}

void DirectorLevelEventPlay::OnEnable() {
    const Level* level = gameObject().GetComponent<Level>();
    // A level that is not the open one registers nothing, and registered_ stays false so that
    // OnDisable has nothing to undo.
    if (!level || !level->currentLevel) return;
    if (!directorController)
        directorController = world().FindFirstObjectOfType<DirectorController>();
    for (Sequence& sequence : directorSequences) {
        sequence.directorController = directorController;
        sequence.RegisterSelf();
    }
    registered_ = true;
}

void DirectorLevelEventPlay::OnDisable() {
    // Unregisters what OnEnable registered, whatever the level has become since.
    if (!registered_) return;
    for (Sequence& sequence : directorSequences) sequence.UnRegisterSelf();
    registered_ = false;
}

void DirectorSequence::RegisterSelf() {
    if (GameEvent* channel = theEventToListenFor.Get()) channel->RegisterListener(this);
}

void DirectorSequence::UnRegisterSelf() {
    if (GameEvent* channel = theEventToListenFor.Get()) channel->UnregisterListener(this);
}

void DirectorSequence::OnEventRaised() {
    if (hasBeenCompleted) return;
    // Set before the checks and any delay, so raises that come during the wait start nothing; a
    // raise that finds no director or cutscene uses up the one start too.
    hasBeenCompleted = true;
    if (!directorController || !theCutsceneToPlay) {
        // With both missing, the message names the director.
        engine::Log::Warning(
            "A level cutscene on " +
            (theEventToListenFor ? theEventToListenFor->GetName() : std::string("no channel")) +
            (directorController ? " has no cutscene to play" : " has no director") +
            "; it plays nothing");
        return;
    }
    if (doAfterDelay)
        StartEvent();
    else
        PlayAndWaitForTheEnd();
}

void DirectorSequence::StartEvent() {
    // The wait runs on the director, so that skipping there drops it too.
    directorController->RunAfterDelay(delayTime, [this] { PlayAndWaitForTheEnd(); });
}

void DirectorSequence::PlayAndWaitForTheEnd() {
    DirectorController* director = directorController.Get();
    cutscene::CutscenePlayer* player = theCutsceneToPlay.Get();
    // Checked again because either may have gone during the delay.
    if (!director || !player) return;
    director->StartDirectorPlayback(player);
    // The id is kept so that CompleteEvents can remove just this listener. The player is captured
    // to be compared, so the end of another cutscene on the director leaves this one waiting.
    endListener_ = director->OnEndPlayable.AddListener([this, player] {
        // Another presentation of the same director can end first; this one waits for its own.
        if (directorController && directorController->Ending(player)) CompleteEvents();
    });
}

void DirectorSequence::CompleteEvents() {
    ToDoOnComplete.Invoke();
    if (DirectorController* director = directorController.Get())
        director->OnEndPlayable.RemoveListener(endListener_);
    endListener_ = 0;
}

}  // namespace trackside
