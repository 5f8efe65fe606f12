/*
 * Keeps the list of enabled cameras and works out each camera's pose once per frame. Enabling,
 * SetPriority and Raise hand out rising stamps that settle ties between equal priorities.
 * UpdateState runs in a fixed order: input, follow, aim, write to the camera's own transform, then
 * noise on the state alone. Noise comes last so that the shake never feeds into the next frame's
 * follow.
 */
#include "vcam/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Reflect.h"

TRACKSIDE_ENUM(trackside::vcam::BindingMode, "WorldSpace", "TargetHeading")

namespace trackside::vcam {

TRACKSIDE_TYPE(VirtualCamera, engine::Behaviour) {
    t.Field("priority", &VirtualCamera::priority)
        .Doc("the enabled camera of highest priority is live")
        .Range(0, 1000);
    t.Field("follow", &VirtualCamera::follow)
        .Doc("target followed at followOffset; empty: stays where its object is");
    t.Field("lookAt", &VirtualCamera::lookAt).Doc("target faced; empty: keeps its rotation");
    t.Field("lens", &VirtualCamera::lens).Doc("the lens given to the scene camera while live");
    t.Field("followOffset", &VirtualCamera::followOffset)
        .Doc("offset from the follow target, m, turned by bindingMode");
    t.Field("bindingMode", &VirtualCamera::bindingMode)
        .Doc("WorldSpace, or TargetHeading (turns with the target's heading)");
    t.Field("damping", &VirtualCamera::damping)
        .Doc("seconds to close nearly all of the gap to the follow place (0: at once)")
        .Range(0, 60);
    t.Field("noise", &VirtualCamera::noise).Doc("the shake stage, inert without a profile");
    t.Method("SetPriority", &VirtualCamera::SetPriority);
    t.Method("Raise", &VirtualCamera::Raise);
}

namespace {

// A static inside a function is built on first use, whatever the order of other static objects.
// The list owns nothing, so a camera has to leave it before it dies.
std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

uint64_t nextRaiseStamp = 1;

// After `damping` seconds 1% of the gap is left.
constexpr float kDampingRate = 4.6051702f;  // ln 100

// atan2(x, z) gives 0 for a target facing +Z and 90 for +X. A target pointing straight up or down
// has no heading and gets no turn.
glm::quat Heading(const engine::Transform& target) {
    const glm::vec3 f = target.forward();
    if (f.x * f.x + f.z * f.z < 1e-12f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return engine::EulerToQuat({0.0f, glm::degrees(std::atan2(f.x, f.z)), 0.0f});
}

}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Enabled() {
    return Registry();
}

// Covers a camera destroyed while still listed; after OnDisable there is nothing left to erase.
VirtualCamera::~VirtualCamera() {
    std::erase(Registry(), this);
}

void VirtualCamera::OnEnable() {
    Registry().push_back(this);
    snap_ = true;
    Raise();
}

void VirtualCamera::OnDisable() {
    std::erase(Registry(), this);
}

void VirtualCamera::SetPriority(int value) {
    if (value == priority) return;
    priority = value;
    Raise();
}

void VirtualCamera::Raise() {
    // Remembered so that NoticePriorityChange can tell a direct write to the field from a priority
    // already counted.
    raisedPriority_ = priority;
    raiseStamp_ = nextRaiseStamp++;
}

void VirtualCamera::NoticePriorityChange() {
    if (priority != raisedPriority_) Raise();
}

void VirtualCamera::UpdateState(float deltaTime, long frame, bool live) {
    // A second call in the same frame would advance the damping and noise twice. The first call
    // also decides whether input is read.
    if (updatedFrame_ == frame) return;
    updatedFrame_ = frame;
    if (live) ReadInput(deltaTime);

    engine::Transform& own = transform();
    glm::vec3 position = own.position();
    glm::quat rotation = own.rotation();
    const engine::Transform* followTarget = follow.Get();
    const engine::Transform* aimTarget = lookAt.Get();
    if (followTarget) {
        const glm::quat turn = bindingMode == BindingMode::TargetHeading
                                   ? Heading(*followTarget)
                                   : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        const glm::vec3 wanted = followTarget->position() + turn * BodyOffset();
        // The damped step depends on elapsed time, not on the number of frames: with damping 1,
        // half a second closes 90% of the gap and the next half leaves 1%. Zero damping must
        // branch off here, since it would be a divisor.
        if (snap_ || damping <= 0.0f)
            position = wanted;
        else
            position +=
                (wanted - position) * (1.0f - std::exp(-kDampingRate * deltaTime / damping));
    }
    // Aims from the damped position, so the target stays centred while the camera lags behind.
    if (aimTarget) {
        const glm::vec3 toTarget = aimTarget->position() - position;
        // A target on top of the camera gives no direction: keep the last one.
        if (glm::dot(toTarget, toTarget) > 1e-10f) rotation = engine::LookRotation(toTarget);
    }
    // Cleared even without a follow target, so one set later is approached with damping.
    snap_ = false;
    if (followTarget || aimTarget) own.SetPositionAndRotation(position, rotation);

    state_.position = position;
    state_.rotation = rotation;
    state_.lens = lens;
    noise.Apply(state_, deltaTime);
}

}  // namespace trackside::vcam
