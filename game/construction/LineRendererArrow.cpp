/*
 * Draws a two-point line from the tool to a fixed point, and hides it with a delay. StartPointLine
 * copies the target's position and enables the renderer, and Update then moves the near end with
 * the tool. isToDraw links the calls: a delayed DisableRenderer checks it and leaves a restarted
 * line visible.
 */
#include "game/construction/LineRendererArrow.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/graphics/LineRenderer.h"

namespace trackside {

TRACKSIDE_TYPE(LineRendererArrow, engine::Behaviour) {
    t.Field("hook", &LineRendererArrow::hook)
        .Doc("start of the line: the machine's tool")
        .Required();
    t.Field("objectToPick", &LineRendererArrow::objectToPick)
        .Doc("current target; the line is drawn only while it is set");
    t.Field("isToDraw", &LineRendererArrow::isToDraw).Doc("the line is being drawn");
    t.Method("StopPointLine", &LineRendererArrow::StopPointLine);
    t.Method("DisableRenderer", &LineRendererArrow::DisableRenderer);
}

namespace {
constexpr float kHideAtStart = 1.0f;
constexpr float kHideAfterStop = 0.2f;
}  // namespace

// Taken on creation, so that a line started in the scene's first frame already has it.
void LineRendererArrow::Awake() {
    cachedLineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    // Update writes points 0 and 1, so exactly two are kept; added ones start at this object's
    // position.
    if (engine::LineRenderer* line = cachedLineRenderer.Get())
        line->positions.resize(2, transform().position());
    else
        engine::Log::Warning("LineRendererArrow on " + GetName() +
                             " has no LineRenderer; no guide line is drawn");
}

void LineRendererArrow::Start() {
    // Hides a line left enabled in the scene after one second, unless StartPointLine has been
    // called by then.
    Invoke("DisableRenderer", kHideAtStart);
    if (!hook)
        engine::Log::Warning("LineRendererArrow on " + GetName() +
                             " has no hook; the guide line stays still");
}

void LineRendererArrow::StartPointLine(engine::Transform* target) {
    objectToPick = target;
    // With a null target the old end point stays and the renderer is still enabled, but Update
    // leaves the points alone.
    if (target) toPoint = target->position();
    isToDraw = true;
    if (engine::LineRenderer* line = cachedLineRenderer.Get()) line->SetEnabled(true);
}

void LineRendererArrow::StopPointLine() {
    isToDraw = false;
    // A restart 0.1 s after the stop sets isToDraw again, so the hide due at 0.2 s does nothing.
    Invoke("DisableRenderer", kHideAfterStop);
}

void LineRendererArrow::DisableRenderer() {
    if (isToDraw) return;
    if (engine::LineRenderer* line = cachedLineRenderer.Get()) line->SetEnabled(false);
}

void LineRendererArrow::Update() {
    if (!isToDraw || !objectToPick) return;
    engine::LineRenderer* line = cachedLineRenderer.Get();
    const engine::Transform* start = hook.Get();
    if (!line || !start || line->positions.size() < 2) return;
    line->positions[0] = start->position();
    // Uses the copied position, so a target that moves does not drag the end along; objectToPick
    // only decides whether to draw.
    line->positions[1] = toPoint;
}

}  // namespace trackside
