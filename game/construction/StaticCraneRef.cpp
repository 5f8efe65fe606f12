/*
 * Hangs the hook block at the rope's end and redraws the rope line between the two, so whatever
 * changes the rope's scale never has to move the hook itself. Awake gives the line its two points
 * and LateUpdate rewrites them each frame. The reflected fields hold the parts, speeds and limits,
 * and IsComplete tells a caller whether the parts needed for moving the crane are there.
 */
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
    t.Field("rotationBody", &R::rotationBody)
        .Doc("slewing part, turns about its local z axis")
        .Required();
    t.Field("slidingBody", &R::slidingBody)
        .Doc("trolley; moves along its own y axis, measured on its local z")
        .Required();
    t.Field("rope", &R::rope).Doc("rope model; its local scale y is the rope length").Required();
    t.Field("hook", &R::hook)
        .Doc("hook block, the tool (tag \"craneHook\"); hangs at the rope's end")
        .Required();
    t.Field("rotationSpeed", &R::rotationSpeed)
        .Doc("slewing rate, degrees/s at full stick")
        .Range(0, 360);
    t.Field("slidingSpeed", &R::slidingSpeed)
        .Doc("trolley speed, m/s at full stick; also the reset's speed")
        .Range(0, 100);
    t.Field("ropeMovementSpeed", &R::ropeMovementSpeed)
        .Doc("rope scale y change per second at full stick; also the reset's")
        .Range(0, 20);
    t.Field("slidingBodyFarLimit", &R::slidingBodyFarLimit)
        .Doc("furthest trolley position (local z), m")
        .Range(-500, 500);
    // With the defaults the trolley travels from -35 to 78, which is 113 m, or about 7.5 s at 15
    // m/s.
    t.Field("slidingBodyNearLimit", &R::slidingBodyNearLimit)
        .Doc("nearest trolley position (local z), m; also its rest")
        .Range(-500, 500);
    t.Field("ropeUpLimit", &R::ropeUpLimit)
        .Doc("shortest rope (local scale y, hook up); also its rest length")
        .Range(0, 100);
    t.Field("ropeDownLimit", &R::ropeDownLimit)
        .Doc("longest rope (local scale y, hook down)")
        .Range(0, 100);
    t.Field("toUseCamera", &R::toUseCamera)
        .Doc("the operator camera, raised to priority 100 while operated")
        .Required();
    t.Field("rendererArrow", &R::rendererArrow)
        .Doc("guide line from the hook to the objective; empty: no guide line");
    t.Field("hookPickup", &R::hookPickup).Doc("the load socket on the hook").Required();
    t.Field("ropeLine", &R::ropeLine)
        .Doc("line drawn from the rope's top to the hook; empty: none");
}

namespace {
// The rope's end in the rope object's own frame: its local scale y stretches it.
constexpr glm::vec3 kRopeEnd{0.0f, -1.0f, 0.0f};
}  // namespace

void StaticCraneRef::Awake() {
    // Only points the line lacks start at this object's position; any beyond two are cut.
    // LateUpdate skips a line with fewer than two points, so this sizing has to come first.
    if (engine::LineRenderer* line = ropeLine.Get())
        line->positions.resize(2, transform().position());
}

// The guide line and the rope line are not tested, because both may be left empty.
bool StaticCraneRef::IsComplete() const {
    return rotationBody && slidingBody && rope && hook && toUseCamera;
}

void StaticCraneRef::LateUpdate() {
    const engine::Transform* top = rope.Get();
    engine::Transform* block = hook.Get();
    if (!top || !block) return;
    // Done in LateUpdate so that it sees the rope's slewing, travel and scale of the same frame;
    // earlier, the hook would trail behind. With unscaled parents, a rope scale y of 4.5 puts the
    // hook 4.5 units from the rope's top, and 0.3 puts it 0.3 units away.
    block->SetPosition(top->TransformPoint(kRopeEnd));
    engine::LineRenderer* line = ropeLine.Get();
    if (!line || line->positions.size() < 2) return;
    line->positions[0] = top->position();
    line->positions[1] = block->position();
}

}  // namespace trackside
