/*
 * Picks one virtual camera each frame and writes its view to the scene camera, blending when the
 * choice changes. UpdateBrain, run from a frame hook, takes the choice from ChooseLive, lets
 * Activate set up a blend or cut and tell the listeners, then has the cameras updated before it
 * reads their states for the final view. The last view written stays in output_, where a later
 * blend can start from it.
 */
#include "vcam/CameraBrain.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "vcam/VirtualCamera.h"

namespace trackside::vcam {

TRACKSIDE_TYPE(CameraBrain, engine::Behaviour) {
    t.Field("defaultBlendTime", &CameraBrain::defaultBlendTime)
        .Doc("game seconds to blend to a new live camera (0: cut)")
        .Range(0, 60);
}

namespace {

// Slow at both ends: 0.25 gives 0.156, 0.5 gives 0.5, and 0 and 1 map to themselves.
float EaseInOut(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void CameraBrain::OnEnable() {
    camera_ = gameObject().GetComponent<engine::Camera>();
    if (!camera_)
        engine::Log::Warning("CameraBrain on " + GetName() +
                             " has no Camera: the lens is not driven");
    hook_ = world().AddPhaseHook(engine::FramePhase::CameraBrain, [this] { UpdateBrain(); });
}

void CameraBrain::OnDisable() {
    world().RemovePhaseHook(hook_);
    hook_ = 0;
}

void CameraBrain::UpdateBrain() {
    const engine::Time& time = world().time();
    // Time is added before a new blend can start, so a blend's first frame shows its start view.
    // At 0.25 s a frame, a 1 s blend runs through 0, 0.25, 0.5, 0.75 and 1.
    if (blending_) blendElapsed_ += time.deltaTime;

    VirtualCamera* previous = active_.Get();
    VirtualCamera* live = ChooseLive();
    if (live != previous) {
        if (live) {
            Activate(*live, previous);
        } else {
            // Nothing to show: the scene camera stays where it is.
            active_ = nullptr;
            // hasOutput_ is left alone, so the next camera can still blend from the view left
            // standing.
            blending_ = false;
        }
    }
    UpdateCameras(time.deltaTime, time.frameCount);

    live = active_.Get();  // a listener may have switched it off or destroyed it
    if (!live || !live->isActiveAndEnabled()) return;
    if (blending_) {
        // While the outgoing camera is usable its state is read afresh; once it is off or gone,
        // the last state read serves as a still start view.
        if (VirtualCamera* from = blendFrom_.Get(); from && from->isActiveAndEnabled())
            blendFromState_ = from->State();
        // blending_ is set only when the blend time is above 0, so this never divides by zero.
        const float t = std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
        output_ = BlendStates(blendFromState_, live->State(), EaseInOut(t));
        if (t >= 1.0f) {
            blending_ = false;
            blendFrom_ = nullptr;
        }
    } else {
        output_ = live->State();
    }
    hasOutput_ = true;
    transform().SetPositionAndRotation(output_.position, output_.rotation);
    if (engine::Camera* cam = camera_.Get()) {
        cam->fieldOfView = output_.lens.FieldOfView;
        cam->nearClipPlane = output_.lens.NearClipPlane;
        cam->farClipPlane = output_.lens.FarClipPlane;
    }
}

VirtualCamera* CameraBrain::ChooseLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* cam : VirtualCamera::Enabled()) {
        if (&cam->world() != &world()) continue;
        cam->NoticePriorityChange();
        // Highest priority wins, then the latest stamp: of priority 10 stamp 3, priority 10 stamp
        // 7 and priority 5 stamp 9, the second is chosen.
        if (!best || cam->priority > best->priority ||
            (cam->priority == best->priority && cam->RaiseStamp() > best->RaiseStamp()))
            best = cam;
    }
    return best;
}

void CameraBrain::Activate(VirtualCamera& incoming, VirtualCamera* outgoing) {
    // Before the first output there is no view to blend from, so the first camera cuts in.
    if (hasOutput_ && defaultBlendTime > 0.0f) {
        // From the view as it is now: a running blend freezes where it stands; otherwise the
        // outgoing camera keeps moving through the blend.
        if (outgoing && !blending_) {
            blendFrom_ = outgoing;
            blendFromState_ = outgoing->State();
        } else {
            blendFrom_ = nullptr;
            blendFromState_ = output_;
        }
        blending_ = true;
        blendElapsed_ = 0.0f;
        blendDuration_ = defaultBlendTime;
    } else {
        blending_ = false;
        blendFrom_ = nullptr;
    }
    // Set before the listeners run, so they find the new camera and its blend already in place.
    active_ = &incoming;
    world().Guard(this, "onCameraActivated",
                  [&] { onCameraActivated.Invoke(&incoming, outgoing); });
}

void CameraBrain::UpdateCameras(float deltaTime, long frame) {
    const VirtualCamera* live = active_.Get();
    // By index: a camera's input provider may enable or disable cameras.
    const auto& cameras = VirtualCamera::Enabled();
    for (size_t i = 0; i < cameras.size(); ++i) {
        VirtualCamera* cam = cameras[i];
        if (&cam->world() == &world()) cam->UpdateState(deltaTime, frame, cam == live);
    }
}

}  // namespace trackside::vcam
