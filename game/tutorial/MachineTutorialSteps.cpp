/*
 * Gives the machine lessons small steps that tolerate missing references. Apart from Release,
 * which needs no argument, the helpers check the object they are given to act on and do nothing
 * without it, so a lesson's ChangeState can pass the results of Get() straight in.
 */
#include "game/tutorial/MachineTutorialSteps.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/construction/Quil_Controller.h"
#include "game/presentation/Deprioritize.h"
#include "game/road/ShiftToCar.h"
#include "game/road/StopPlayer.h"
#include "game/train/TrainCameraSystem.h"
#include "game/tutorial/JoystickTut.h"
#include "game/tutorial/TutorialMaker.h"
#include "vcam/VirtualCamera.h"

namespace trackside::machine_tutorial {

namespace {
// A null owner gives a null transform. The hand and objective helpers guard the maker or
// controller, but pass a missing start or target on as null.
engine::Transform* TransformOf(engine::Component* owner) {
    return owner ? &owner->transform() : nullptr;
}
}  // namespace

void OpenDriving(engine::Canvas* carHud, TrainCameraSystem* cameras, ShiftToCar* shiftTo) {
    if (carHud) carHud->SetEnabled(true);
    if (cameras) cameras->SwitchToCar();
    if (shiftTo) shiftTo->Initiate();
}

void Message(TutorialMaker* maker, const std::string& text) {
    if (maker) maker->SendTextMessage(text);
}

void Sweep(TutorialMaker* maker, engine::Component* from, engine::Transform* to) {
    if (maker) maker->MoveHandAToB(TransformOf(from), to);
}

void Swing(TutorialMaker* maker, engine::Component* from, engine::Transform* to) {
    if (maker) maker->ToAndFro(TransformOf(from), to, kSwingTime);
}

void PointAt(TutorialMaker* maker, engine::Transform* at) {
    if (maker) maker->GenerateAtPoint(at);
}

void HideHand(TutorialMaker* maker) {
    if (maker) maker->HideHandNow();
}

void Objective(Quil_Controller* controller, engine::Component* target) {
    if (controller) controller->ChangeObjective(TransformOf(target));
}

void FreezeAt(engine::Component* place) {
    if (place) StopPlayer::Instance().StopPlayerStayKinematic(&place->transform());
}

void Release() {
    StopPlayer::Instance().NonKinematic();
}

void SetPriority(vcam::VirtualCamera* camera, int priority) {
    if (camera) camera->SetPriority(priority);
}

void LookAt(vcam::VirtualCamera* camera, engine::Component* target) {
    if (!camera) return;
    // A missing target still takes the view: lookAt and follow become null, and the priority rises
    // all the same.
    camera->lookAt = TransformOf(target);
    camera->follow = TransformOf(target);
    camera->SetPriority(kLessonCameraPriority);
    // Without a Deprioritize on the camera's object, nothing here lowers the priority again and it
    // stays at 200.
    if (auto* back = camera->gameObject().GetComponent<Deprioritize>())
        back->LowerPriorityInTime(kLookTime);
}

void SetColliderEnabled(engine::Component* owner, bool enabled) {
    if (!owner) return;
    if (auto* collider = owner->gameObject().GetComponent<engine::Collider>())
        collider->SetEnabled(enabled);
}

// The member pointer names the marker to read, as in StickEnd(leftJoy, &JoystickTut::hMin), so one
// null check serves all four ends.
engine::Transform* StickEnd(const engine::Ptr<JoystickTut>& stick,
                            engine::Ptr<engine::Transform> JoystickTut::*end) {
    const JoystickTut* s = stick.Get();
    return s ? (s->*end).Get() : nullptr;
}

void SetObjectActive(engine::Component* owner, bool active) {
    if (owner) owner->gameObject().SetActive(active);
}

}  // namespace trackside::machine_tutorial
