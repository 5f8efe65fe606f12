#pragma once
// The base of every construction machine's controller: the machine's control canvas, the
// objects shown or hidden while the machine works, the current objective, the callback lists
// scenes hook into, and the canvas following the session's pause, resume, level clear and
// level fail. The machine controllers add their moving parts on top; what they share (the guide
// line to the objective, the tool socket's notifications, the limit test) lives here too.
#include <vector>

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "game/core/CodedGameEventListener.h"

namespace trackside {

namespace engine {
class Canvas;
}

class HookPickup;
class LineRendererArrow;

class Quil_Controller : public engine::Behaviour {
    TRACKSIDE_REFLECTED(Quil_Controller)
  public:
    void Start() override;
    void OnDestroy() override;

    virtual void ObjectDropped(engine::GameObject* load);
    virtual void ObjectPicked(engine::GameObject* load);
    virtual void ChangeObjective(engine::Transform* nextPoint);
    // Starts operation: the canvas follows the session, toOpen shown, toClose hidden, canvas on,
    // onStartOperation.
    virtual void Inititate();
    // Makes toPick the objective, then starts operation.
    void Inititate(engine::Transform* toPick);
    // Ends operation: the listeners dropped, toOpen hidden, toClose shown, canvas off,
    // onCompleteOperation.
    virtual void CompleteTask();
    virtual void DroppedSegmented() {}
    virtual void PickedUpSegmented() {}
    void EnableCanvas();
    void DisableCanvas();
    // Stops the guide line of the machine, if it has one.
    void StopDrawingLine();

    // Between Inititate and CompleteTask, with the canvas not taken away by a pause or a
    // level's end: the player is working this machine (its keyboard keys act only then).
    bool IsControlled() const;

    // The shared limit test: how far a part moves this frame. Pushing past the upper limit
    // (input > 0 above it) or the lower one (input < 0 below it) gives 0; otherwise
    // speed x input x dt. A part exactly at a limit still moves; the overshoot is not clipped.
    static float MoveWithinLimit(float value, float lowerLimit, float upperLimit, float speed,
                                 float input, float dt);

    CodedGameEventListener onPauseListener;
    CodedGameEventListener onResumeListener;
    CodedGameEventListener onLevelClearListener;
    CodedGameEventListener onLevelFailListener;
    bool isInitiated = false;
    engine::Ptr<engine::Canvas> controllerCanvas;
    std::vector<engine::Ptr<engine::GameObject>> toOpen;
    std::vector<engine::Ptr<engine::GameObject>> toClose;
    engine::Ptr<engine::GameObject> toPickup;
    engine::CallbackList onStartOperation;
    engine::CallbackList onCompleteOperation;
    engine::CallbackList onPickupObject;
    engine::CallbackList onDropObject;
    bool segmentedPicked = false;

  protected:
    // The guide line and the tool's socket of the machine's reference record (empty when the
    // record is not set).
    virtual LineRendererArrow* GuideLine() const { return nullptr; }
    virtual HookPickup* ToolSocket() const { return nullptr; }
    // What every machine does after the base Inititate: in operation, the guide line to the
    // objective, and the tool socket's pick-ups and drops reported to this controller (once,
    // however often operation starts again).
    void StartMachine();
    // Restarts the guide line to the current objective.
    void PointGuideLine();

  private:
    bool inOperation_ = false;
    engine::Ptr<HookPickup> listenedSocket_;
};

}  // namespace trackside
