#pragma once
// Sits on the scene camera's object and, every frame after the late updates and late tweens,
// makes one virtual camera live and copies what it shows to this object's transform and to
// the Camera component beside it.
//
// The live camera is the enabled virtual camera (on an active object) of highest priority; of
// cameras with equal priority the most recently raised wins: enabling a camera raises it, so
// does a change of its priority, and so does Raise(). Cameras enabled in the same scene load
// are raised in file order. A direct write to the priority field counts from the next brain
// update; SetPriority counts at once.
//
// A change of live camera blends position, rotation and lens over defaultBlendTime seconds of
// game time, eased in and out (0 cuts). The blend leaves the current view: the outgoing
// camera as it keeps moving, or, when a blend was already running or the outgoing camera has
// gone, the view as it was at the change. The very first live camera is a cut.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "vcam/CameraActivatedEvent.h"
#include "vcam/CameraState.h"

namespace trackside::vcam {

class VirtualCamera;

class CameraBrain final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CameraBrain)
  public:
    void OnEnable() override;
    void OnDisable() override;

    // The live camera; nullptr while no virtual camera is enabled.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }

    float defaultBlendTime = 2.0f;
    // Told, inside the brain's update, of every change of live camera (new, previous).
    CameraActivatedEvent onCameraActivated;

  private:
    void UpdateBrain();
    VirtualCamera* ChooseLive() const;
    void Activate(VirtualCamera& incoming, VirtualCamera* outgoing);
    void UpdateCameras(float deltaTime, long frame);

    int hook_ = 0;
    engine::Ptr<engine::Camera> camera_;
    engine::Ptr<VirtualCamera> active_;
    engine::Ptr<VirtualCamera> blendFrom_;  // empty: blend from blendFromState_ as it is
    CameraState blendFromState_;
    CameraState output_;
    bool hasOutput_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
};

}  // namespace trackside::vcam
