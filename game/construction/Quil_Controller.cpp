/*
 * Runs the part of a machine's job that machines share, from the start of operation to its
 * completion. Starting hooks the canvas to four session channels, swaps the two object lists and
 * turns the canvas on; completing undoes this. In between, the tool socket's reports pass through
 * ObjectPicked and ObjectDropped to the callback lists. Two flags are kept apart: inOperation_
 * spans start to completion and backs IsControlled, while isInitiated is set by StartMachine or
 * ChangeObjective and is not cleared here.
 */
#include "game/construction/Quil_Controller.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game/construction/HookPickup.h"
#include "game/construction/LineRendererArrow.h"

namespace trackside {

TRACKSIDE_TYPE(Quil_Controller, engine::Behaviour) {
    using Q = Quil_Controller;
    t.Field("onPauseListener", &Q::onPauseListener)
        .Doc("the session's pause channel; disables the canvas while operated");
    t.Field("onResumeListener", &Q::onResumeListener)
        .Doc("the session's resume channel; enables the canvas while operated");
    t.Field("onLevelClearListener", &Q::onLevelClearListener)
        .Doc("the session's level-clear channel; disables the canvas while operated");
    t.Field("onLevelFailListener", &Q::onLevelFailListener)
        .Doc("the session's level-fail channel; disables the canvas while operated");
    t.Field("isInitiated", &Q::isInitiated)
        .Doc("the machine is in operation; its sticks are read only while set");
    t.Field("controllerCanvas", &Q::controllerCanvas)
        .Doc("the machine's joystick canvas; may be empty");
    t.Field("toOpen", &Q::toOpen)
        .Doc("shown while the machine is operated, hidden again at completion");
    t.Field("toClose", &Q::toClose)
        .Doc("hidden while the machine is operated, shown again at completion");
    t.Field("toPickup", &Q::toPickup)
        .Doc("the current objective: a load, or its drop point once the load is held");
    t.Field("onStartOperation", &Q::onStartOperation).Doc("run when operation starts");
    t.Field("onCompleteOperation", &Q::onCompleteOperation).Doc("run when the job is complete");
    t.Field("onPickupObject", &Q::onPickupObject).Doc("run when the tool has picked up a load");
    t.Field("onDropObject", &Q::onDropObject).Doc("run when the tool has dropped a load");
    t.Field("segmentedPicked", &Q::segmentedPicked)
        .Doc("the tool holds a scoop of a segmented heap");
    t.Method("ObjectDropped", &Q::ObjectDropped);
    t.Method("ObjectPicked", &Q::ObjectPicked);
    t.Method("ChangeObjective", &Q::ChangeObjective);
    // Inititate is overloaded, so the cast selects the form without arguments; the bare member
    // address would be ambiguous.
    t.Method("Inititate", static_cast<void (Q::*)()>(&Q::Inititate));
    t.Method("CompleteTask", &Q::CompleteTask);
    t.Method("DroppedSegmented", &Q::DroppedSegmented);
    t.Method("PickedUpSegmented", &Q::PickedUpSegmented);
    t.Method("EnableCanvas", &Q::EnableCanvas);
    t.Method("DisableCanvas", &Q::DisableCanvas);
    t.Method("StopDrawingLine", &Q::StopDrawingLine);
}

namespace {
// Empty entries are skipped, so a list may name objects that are gone.
void SetAllActive(const std::vector<engine::Ptr<engine::GameObject>>& objects, bool active) {
    for (const engine::Ptr<engine::GameObject>& object : objects)
        if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void Quil_Controller::Start() {
    // Operation may begin before Start runs; a machine already marked as initiated keeps its
    // canvas on.
    if (!isInitiated) DisableCanvas();
}

// The channels are assets that outlive the scene: a controller unloaded in the middle of its job
// must not stay on their lists.
void Quil_Controller::OnDestroy() {
    onPauseListener.UnregisterSelf();
    onResumeListener.UnregisterSelf();
    onLevelClearListener.UnregisterSelf();
    onLevelFailListener.UnregisterSelf();
}

// An object listed in both toOpen and toClose ends up hidden, because toClose is applied last. The
// flag is set before the callbacks run, so a listener that asks IsControlled already sees the
// machine in operation.
void Quil_Controller::Inititate() {
    onPauseListener.RegisterSelf([this] { DisableCanvas(); });
    onLevelClearListener.RegisterSelf([this] { DisableCanvas(); });
    onLevelFailListener.RegisterSelf([this] { DisableCanvas(); });
    onResumeListener.RegisterSelf([this] { EnableCanvas(); });
    SetAllActive(toOpen, true);
    SetAllActive(toClose, false);
    EnableCanvas();
    inOperation_ = true;
    onStartOperation.Invoke();
}

// The objective comes first because the virtual Inititate called next may draw the guide line to
// it. A null target leaves the objective empty.
void Quil_Controller::Inititate(engine::Transform* toPick) {
    toPickup = toPick ? &toPick->gameObject() : nullptr;
    Inititate();
}

// Only the stored objective changes here; a guide line already drawn is not redirected until
// PointGuideLine runs.
void Quil_Controller::ChangeObjective(engine::Transform* nextPoint) {
    isInitiated = true;
    toPickup = nextPoint ? &nextPoint->gameObject() : nullptr;
}

// The channels are dropped first, so a later resume cannot bring the canvas back after the job.
// The callbacks run last, when IsControlled is already false, which lets a listener start the next
// operation without this method undoing it.
void Quil_Controller::CompleteTask() {
    onPauseListener.UnregisterSelf();
    onResumeListener.UnregisterSelf();
    onLevelFailListener.UnregisterSelf();
    onLevelClearListener.UnregisterSelf();
    SetAllActive(toOpen, false);
    SetAllActive(toClose, true);
    DisableCanvas();
    inOperation_ = false;
    onCompleteOperation.Invoke();
}

void Quil_Controller::ObjectPicked(engine::GameObject*) {
    onPickupObject.Invoke();
}

void Quil_Controller::ObjectDropped(engine::GameObject*) {
    onDropObject.Invoke();
}

void Quil_Controller::EnableCanvas() {
    if (engine::Canvas* canvas = controllerCanvas.Get()) canvas->SetEnabled(true);
}

void Quil_Controller::DisableCanvas() {
    if (engine::Canvas* canvas = controllerCanvas.Get()) canvas->SetEnabled(false);
}

void Quil_Controller::StopDrawingLine() {
    if (LineRendererArrow* arrow = GuideLine()) arrow->StopPointLine();
}

// The canvas doubles as the pause state. A machine without a canvas therefore counts as controlled
// for its whole operation, pauses included.
bool Quil_Controller::IsControlled() const {
    if (!inOperation_) return false;
    const engine::Canvas* canvas = controllerCanvas.Get();
    return !canvas || canvas->enabled();
}

// With upper limit 60, speed 15, input 1 and dt 0.02, a part at 60 gets 0.3 and reaches 60.3; the
// next push up gives 0, while input -1 gives -0.3 and brings it back. The overshoot is thus at
// most one step, and a part beyond a limit can always return.
float Quil_Controller::MoveWithinLimit(float value, float lowerLimit, float upperLimit, float speed,
                                       float input, float dt) {
    if (input > 0.0f && value > upperLimit) return 0.0f;
    if (input < 0.0f && value < lowerLimit) return 0.0f;
    return speed * input * dt;
}

// The guide line is drawn before the socket test, so a machine without a socket still shows the
// way to its objective.
void Quil_Controller::StartMachine() {
    isInitiated = true;
    PointGuideLine();
    HookPickup* socket = ToolSocket();
    if (!socket) {
        engine::Log::Warning(
            GetName() +
            ": the machine has no tool socket (HookPickup); its loads are not reported");
        return;
    }
    // Inititate runs again when a mission restarts or a lesson hands the machine over: the
    // socket is listened to once, or a pick-up would be reported twice.
    if (listenedSocket_.Get() == socket) return;
    listenedSocket_ = socket;
    // The listeners hold a checked pointer instead of this, so a socket that outlives the
    // controller finds nothing to call. The calls are virtual, so a machine's own override gets
    // the report.
    const engine::Ptr<Quil_Controller> self(this);
    socket->OnDrop.AddListener([self](engine::GameObject* load) {
        if (Quil_Controller* c = self.Get()) c->ObjectDropped(load);
    });
    socket->OnPickup.AddListener([self](engine::GameObject* load) {
        if (Quil_Controller* c = self.Get()) c->ObjectPicked(load);
    });
}

// Without an objective the line is left as it was, not stopped; StopDrawingLine does that.
void Quil_Controller::PointGuideLine() {
    LineRendererArrow* arrow = GuideLine();
    engine::GameObject* target = toPickup.Get();
    if (arrow && target) arrow->StartPointLine(&target->transform());
}

}  // namespace trackside
