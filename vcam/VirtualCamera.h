#pragma once
// The virtual camera layer: cameras that compete by priority for the scene camera. The brain
// (CameraBrain) makes the enabled one of highest priority live, blends to it and drives the
// scene camera; orbit cameras (FreeLookCamera) read their axes from an installed provider;
// a noise stage shakes a camera by a NoiseProfile asset. The layer never reads the clock or
// draws random numbers, and it allocates nothing per frame.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "vcam/CameraNoise.h"
#include "vcam/CameraState.h"
#include "vcam/LensSettings.h"

namespace trackside::vcam {

// How a follow offset is turned: along the world's axes, or with the follow target's heading
// (its turn about the vertical; it never tilts or rolls the camera).
enum class BindingMode { WorldSpace, TargetHeading };

class VirtualCamera : public engine::Behaviour {
    TRACKSIDE_REFLECTED(VirtualCamera)
  public:
    ~VirtualCamera() override;

    void OnEnable() override;
    void OnDisable() override;

    int Priority() const { return priority; }
    // A new value raises the camera; writing the same value again changes nothing.
    void SetPriority(int value);
    // Makes this the most recently raised camera: it wins against cameras of equal priority.
    // Enabling a camera and changing its priority (also by writing the field) raise it too.
    void Raise();
    uint64_t RaiseStamp() const { return raiseStamp_; }

    // What the camera showed when the brain last updated it: pose, lens and noise.
    const CameraState& State() const { return state_; }

    int priority = 10;
    // With a follow target the camera moves to the target plus the follow offset; without
    // one it stays where its object is.
    engine::Ptr<engine::Transform> follow;
    // With a look-at target the camera turns to face it; without one it keeps its rotation.
    engine::Ptr<engine::Transform> lookAt;
    LensSettings lens;
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
    BindingMode bindingMode = BindingMode::TargetHeading;
    // Seconds to close nearly all of the gap to the follow position (0: at once). The first
    // frame after enabling always goes straight there.
    float damping = 0.0f;
    CameraNoise noise;

  protected:
    // The offset from the follow target before the binding turns it.
    virtual glm::vec3 BodyOffset() const { return followOffset; }
    // Reads the camera's own input; only while the camera is live.
    virtual void ReadInput(float /*deltaTime*/) {}

  private:
    friend class CameraBrain;
    // Enabled cameras of every world, in the order they were enabled.
    static const std::vector<VirtualCamera*>& Enabled();
    // A priority written straight to the field counts as a raise once the brain notices it.
    void NoticePriorityChange();
    // Moves and aims the camera and takes its state; at most once per frame however many
    // brains ask.
    void UpdateState(float deltaTime, long frame, bool live);

    int raisedPriority_ = 0;
    uint64_t raiseStamp_ = 0;
    long updatedFrame_ = -1;
    bool snap_ = true;
    CameraState state_;
};

}  // namespace trackside::vcam
