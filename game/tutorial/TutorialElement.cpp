/*
 * Carries out the opening, ending and closing that the lessons share. Opening stores the
 * controller that ending later needs to load the game scene. Closing only switches the object off,
 * so a lesson that was never chosen does not run its end callbacks.
 */
#include "game/tutorial/TutorialElement.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "game/tutorial/TutorialController.h"

namespace trackside {

TRACKSIDE_TYPE(TutorialElement, engine::Behaviour) {
    t.Field("currentTutorialType", &TutorialElement::currentTutorialType)
        .Doc("the tutorial this element teaches");
    t.Field("onBegin", &TutorialElement::onBegin).Doc("run when the tutorial opens");
    t.Field("onEnd", &TutorialElement::onEnd).Doc("run when the tutorial ends");
    t.Method("EndTut", &TutorialElement::EndTut);
    t.Method("CloseTut", &TutorialElement::CloseTut);
}

void TutorialElement::OpenTut(TutorialController* tutCon) {
    // Stored before onBegin runs, so a callback that ends the lesson at once still finds the
    // controller.
    tutorialController = tutCon;
    gameObject().SetActive(true);
    onBegin.Invoke();
}

void TutorialElement::EndTut() {
    // Without a controller the object is still deactivated and onEnd still runs.
    if (TutorialController* controller = tutorialController.Get())
        controller->SkipTutorial();
    else
        engine::Log::Warning("Tutorial " + GetName() +
                             " was not opened by a controller; it cannot load the game scene");
    gameObject().SetActive(false);
    onEnd.Invoke();
}

void TutorialElement::CloseTut() {
    gameObject().SetActive(false);
}

}  // namespace trackside
