#pragma once
// What the machine lessons' steps share: the driving machines' opening, the message and the
// hint hand's moves, the machine's objective, freezing and releasing the player's vehicle, a
// camera taking the view, and a step reaction that runs once. Every reference may be missing:
// the step then does the rest of its work.
#include <string>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/construction/OneTimeReaction.h"

namespace trackside {

namespace engine {
class Canvas;
}
namespace vcam {
class VirtualCamera;
}
class JoystickTut;
class Quil_Controller;
class ShiftToCar;
class TrainCameraSystem;
class TutorialMaker;

namespace machine_tutorial {

// Seconds from opening a lesson to its first step, and from its last step to its end.
constexpr float kFirstStepDelay = 0.5f;
constexpr float kEndDelay = 3.0f;
// The priority of a lesson's camera while it shows the machine's work.
constexpr int kLessonCameraPriority = 200;
// Seconds a look at the next goal holds the view.
constexpr float kLookTime = 5.0f;
// Seconds the hand takes one way when it swings.
constexpr float kSwingTime = 2.0f;

// The dashboard on, the car camera taking the view, and driving handed to the machine.
void OpenDriving(engine::Canvas* carHud, TrainCameraSystem* cameras, ShiftToCar* shiftTo);
void Message(TutorialMaker* maker, const std::string& text);
void Sweep(TutorialMaker* maker, engine::Component* from, engine::Transform* to);
void Swing(TutorialMaker* maker, engine::Component* from, engine::Transform* to);
void PointAt(TutorialMaker* maker, engine::Transform* at);
void HideHand(TutorialMaker* maker);
// The machine's guide line and goal move to the target.
void Objective(Quil_Controller* controller, engine::Component* target);
// The player's vehicle stops on the place and stays frozen there, or moves again.
void FreezeAt(engine::Component* place);
void Release();
void SetPriority(vcam::VirtualCamera* camera, int priority);
// The camera looks at and follows the target with the lesson's priority, until its Deprioritize
// hands the view back kLookTime seconds later.
void LookAt(vcam::VirtualCamera* camera, engine::Component* target);
void SetColliderEnabled(engine::Component* owner, bool enabled);
// One end marker of a stick (hMin, hMax, vMin or vMax), or null when the stick is missing.
engine::Transform* StickEnd(const engine::Ptr<JoystickTut>& stick,
                            engine::Ptr<engine::Transform> JoystickTut::*end);
void SetObjectActive(engine::Component* owner, bool active);

// One line per step entered, so a run's log shows the lesson's way through its steps.
template <class State>
void LogStep(const engine::Component& lesson, State state) {
    const auto names = engine::EnumNames<State>::Names();
    const auto index = static_cast<size_t>(state);
    engine::Log::Info(lesson.GetName() + " step " +
                      std::string(index < names.size() ? names[index] : "?"));
}

// The lesson goes to `next` the first time the list runs; the reaction then leaves the list,
// and a lesson gone by then is not touched.
template <class Lesson, class State>
void OnceThen(engine::CallbackList& list, Lesson& lesson, State next) {
    const engine::Ptr<Lesson> self(&lesson);
    AddOneTimeReaction(list, [self, next] {
        if (Lesson* l = self.Get()) l->ChangeState(next);
    });
}

}  // namespace machine_tutorial
}  // namespace trackside
