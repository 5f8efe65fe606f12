/*
 * Plays a one-time crossing scene in two halves. OnTriggerEnter raises the camera's priority,
 * starts the clip, stops the train, switches its own trigger off and shows the director effect;
 * ReleaseTheTrain, scheduled for the clip's length, undoes all of that except the trigger. The
 * camera and director are optional, but without the clip nothing starts.
 */
#include "game/train/RoadJunction.h"

#include <string>

#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/physics/Collider.h"
#include "game/flow/Kel_SceneManager.h"
#include "game/presentation/DirectorController.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

TRACKSIDE_TYPE(RoadJunction, engine::Behaviour) {
    t.Field("toSwitchTo", &RoadJunction::toSwitchTo)
        .Doc("camera that shows the crossing (priority 100 while the clip plays)");
    t.Field("theAnim", &RoadJunction::theAnim)
        .Doc("plays the clip \"RoadJunction\"; the train waits for its length")
        .Required();
    t.Field("allcars", &RoadJunction::allcars).Doc("the crossing's road vehicles");
    t.Field("directorController", &RoadJunction::directorController)
        .Doc("cutscene presentation shown while the crossing plays");
    t.Method("ReleaseTheTrain", &RoadJunction::ReleaseTheTrain);
}

namespace {
// The crossing camera takes over the view at this priority and hands it back at 0.
constexpr int kTakeOverPriority = 100;
constexpr int kHandBackPriority = 0;
// The train is stopped over this long (game seconds).
constexpr float kStopTime = 1.0f;
}  // namespace

void RoadJunction::Start() {
    if (!theAnim || !theAnim->GetClip(kClipName))
        engine::Log::Warning("RoadJunction on " + GetName() + " has no animation with a clip \"" +
                             kClipName + "\"; the crossing does nothing");
    if (!toSwitchTo)
        engine::Log::Warning("RoadJunction on " + GetName() +
                             " has no toSwitchTo; the view does not change");
    if (!directorController)
        engine::Log::Warning("RoadJunction on " + GetName() +
                             " has no directorController; the canvases stay as they are");
}

void RoadJunction::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Wagon") && !other.CompareTag("Player")) return;
    // Vehicles entering in the same physics step are all reported after the first has switched
    // the trigger off; only the first counts.
    engine::Collider* trigger = gameObject().GetComponent<engine::Collider>();
    // This rule needs the collider to sit on this same object; that is where the component is
    // looked up.
    if (trigger && !trigger->enabled()) return;
    engine::Animation* anim = theAnim.Get();
    const engine::AnimationClip* clip = anim ? anim->GetClip(kClipName) : nullptr;
    // The clip's length times the release, so without a clip the method leaves before the train is
    // stopped; otherwise nothing would say when to let it go.
    if (!clip) return;
    if (vcam::VirtualCamera* camera = toSwitchTo.Get()) camera->SetPriority(kTakeOverPriority);
    anim->Play(kClipName);
    Kel_SceneManager::Instance().StopTrainIn(kStopTime);
    // Nothing here switches the trigger on again, so the crossing plays once.
    if (trigger) trigger->SetEnabled(false);
    if (DirectorController* director = directorController.Get()) director->ShowDirectorEffect();
    // Counted from the moment of entry, not from when the train stands still: with a 6 s clip the
    // train slows for 1 s, stands for about 5 s and is then released. The clip should last longer
    // than kStopTime.
    Invoke("ReleaseTheTrain", clip->length);
}

void RoadJunction::ReleaseTheTrain() {
    Kel_SceneManager::Instance().AllowMovementAllSides();
    // The camera's earlier priority is not remembered, so it ends at 0 even if the scene gave it
    // another value.
    if (vcam::VirtualCamera* camera = toSwitchTo.Get()) camera->SetPriority(kHandBackPriority);
    if (DirectorController* director = directorController.Get()) director->HideDirectorEffect();
}

}  // namespace trackside
