#include "game/construction/StaticCraneRef.h"

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/graphics/LineRenderer.h"
#include "game/construction/HookPickup.h"
#include "game/construction/LineRendererArrow.h"
#include "vcam/VirtualCamera.h"

namespace trackside {

TRACKSIDE_TYPE(StaticCraneRef, engine::Behaviour) {
    using R = StaticCraneRef;
    t.Field("rotationBody", &R::rotationBody);
    t.Field("slidingBody", &R::slidingBody);
    t.Field("rope", &R::rope);
    t.Field("hook", &R::hook);
    t.Field("rotationSpeed", &R::rotationSpeed);
    t.Field("slidingSpeed", &R::slidingSpeed);
    t.Field("ropeMovementSpeed", &R::ropeMovementSpeed);
    t.Field("slidingBodyFarLimit", &R::slidingBodyFarLimit);
    t.Field("slidingBodyNearLimit", &R::slidingBodyNearLimit);
    t.Field("ropeUpLimit", &R::ropeUpLimit);
    t.Field("ropeDownLimit", &R::ropeDownLimit);
    t.Field("toUseCamera", &R::toUseCamera);
    t.Field("rendererArrow", &R::rendererArrow);
    t.Field("hookPickup", &R::hookPickup);
    t.Field("ropeLine", &R::ropeLine);
}

namespace {
// The rope's end in the rope object's own frame: its local scale y stretches it.
constexpr glm::vec3 kRopeEnd{0.0f, -1.0f, 0.0f};
}  // namespace

void StaticCraneRef::Awake() {
    if (engine::LineRenderer* line = ropeLine.Get())
        line->positions.resize(2, transform().position());
}

bool StaticCraneRef::IsComplete() const {
    return rotationBody && slidingBody && rope && hook && toUseCamera;
}

void StaticCraneRef::LateUpdate() {
    const engine::Transform* top = rope.Get();
    engine::Transform* block = hook.Get();
    if (!top || !block) return;
    block->SetPosition(top->TransformPoint(kRopeEnd));
    engine::LineRenderer* line = ropeLine.Get();
    if (!line || line->positions.size() < 2) return;
    line->positions[0] = top->position();
    line->positions[1] = block->position();
}

}  // namespace trackside
