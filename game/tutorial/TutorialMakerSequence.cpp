/*
 * Connects the level's hints to the event channels they wait for while this component is enabled.
 * OnEnable does so only if the Level on the same object has currentLevel set, and registered_
 * tells OnDisable whether there is anything to undo.
 */
#include "game/tutorial/TutorialMakerSequence.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "game/core/GameEvent.h"
#include "game/flow/Level.h"
#include "game/tutorial/TutorialMaker.h"

namespace trackside {

TRACKSIDE_TYPE(TutorialMakerSequence, engine::Behaviour) {
    t.Field("tutorialMaker", &TutorialMakerSequence::tutorialMaker)
        .Doc("the hint presenter every hint of the level shows through")
        .Required();
    t.Field("tmSeq", &TutorialMakerSequence::tmSeq).Doc("the level's hints");
}

void TutorialMakerSequence::OnEnable() {
    const Level* level = gameObject().GetComponent<Level>();
    if (!level || !level->currentLevel) return;
    // The channels are given the addresses of tmSeq's elements, and OnDisable passes them again,
    // so the vector must not be resized while registered_ is true.
    for (Sequence& sequence : tmSeq) {
        sequence.tutorialMaker = tutorialMaker;
        if (GameEvent* channel = sequence.theEventToListenFor.Get())
            channel->RegisterListener(&sequence);
    }
    registered_ = true;
}

void TutorialMakerSequence::OnDisable() {
    // Unregisters what OnEnable registered, whatever the level has become since.
    if (!registered_) return;
    for (Sequence& sequence : tmSeq)
        if (GameEvent* channel = sequence.theEventToListenFor.Get())
            channel->UnregisterListener(&sequence);
    registered_ = false;
}

}  // namespace trackside
