/*
 * Moves a road vehicle between parked, driven and pinned by changing its car controller, its
 * body's kinematic flag and its registration with PlayerVehicle together. Start parks the vehicle
 * unless handedOver_ shows that Initiate has already run. Initiate makes it drivable, and
 * CompleteTask reverses that and starts a coroutine that records the resting position a little
 * later. From then on Update writes that position back every frame.
 */
#include "game/road/ShiftToCar.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/GameControllerScript.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"

namespace trackside {

TRACKSIDE_TYPE(ShiftToCar, engine::Behaviour) {
    t.Field("carController", &ShiftToCar::carController)
        .Doc("the vehicle's car controller; empty: the one on this object");
    t.Field("toDoOnShift", &ShiftToCar::toDoOnShift).Doc("run when the player takes this vehicle");
    t.Field("toDoOnComplete", &ShiftToCar::toDoOnComplete)
        .Doc("run when the vehicle's job is done");
    t.Field("controllerScript", &ShiftToCar::controllerScript)
        .Doc("session controller switched to the car view; empty: the scene's");
    t.Field("unparent", &ShiftToCar::unparent)
        .Doc("detach the vehicle to the scene root when the player takes it");
    t.Field("startInitiated", &ShiftToCar::startInitiated)
        .Doc("hand the vehicle to the player as soon as the scene starts");
    t.Method("Initiate", &ShiftToCar::Initiate);
    t.Method("CallInitiateWithWait", &ShiftToCar::CallInitiateWithWait);
    t.Method("CompleteTask", &ShiftToCar::CompleteTask);
}

namespace {
// The vehicle may still settle this long after its job before it is pinned.
constexpr float kSettleTime = 1.0f;
}  // namespace

void ShiftToCar::Awake() {
    if (!carController) carController = gameObject().GetComponent<vehicle::CarController>();
    if (!controllerScript) controllerScript = world().FindFirstObjectOfType<GameControllerScript>();
    if (!carController)
        engine::Log::Warning("ShiftToCar on " + GetName() +
                             " has no carController; the player cannot drive this vehicle");
}

void ShiftToCar::Start() {
    if (startInitiated) {
        Initiate();
        return;
    }
    // Handed over already (a lesson opening in its scene's first moments): parking it now
    // would take the vehicle from the player again.
    if (handedOver_) return;
    // A disabled controller no longer drives and a kinematic body no longer answers to forces, so
    // the parked vehicle cannot roll away before Initiate.
    if (vehicle::CarController* car = carController.Get()) car->SetEnabled(false);
    SetBodyKinematic(true);
}

void ShiftToCar::Update() {
    // The pin is a local position, so a vehicle that CompleteTask put under a parent still travels
    // with that parent. Rotation is not held here.
    if (stop) transform().SetLocalPosition(stopPosition);
}

void ShiftToCar::SetBodyKinematic(bool kinematic) {
    if (engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>())
        body->SetKinematic(kinematic);
}

void ShiftToCar::Initiate() {
    if (unparent) transform().SetParent(nullptr, true);
    if (GameControllerScript* session = controllerScript.Get()) session->SwitchToCar();
    if (vehicle::CarController* car = carController.Get()) {
        car->SetEnabled(true);
        world().Service<vehicle::PlayerVehicle>().Register(*car);
    }
    SetBodyKinematic(false);
    handedOver_ = true;
    toDoOnShift.Invoke();
}

void ShiftToCar::CallInitiateWithWait(float time) {
    StartCoroutine(InitiateEnumerator(time));
}

engine::Routine ShiftToCar::InitiateEnumerator(float time) {
    co_await engine::WaitForSecondsRealtime{time};
    Initiate();
}

void ShiftToCar::CompleteTask(engine::Transform* toParentTo) {
    // The parent has to change before GetStopPosition reads the local position, because that
    // position is relative to the parent.
    if (toParentTo) transform().SetParent(toParentTo, true);
    vehicle::CarController* car = carController.Get();
    if (car) world().Service<vehicle::PlayerVehicle>().Deregister(*car);
    handedOver_ = false;
    SetBodyKinematic(true);
    if (car) car->SetEnabled(false);
    StartCoroutine(GetStopPosition());
    toDoOnComplete.Invoke();
}

engine::Routine ShiftToCar::GetStopPosition() {
    co_await engine::WaitForSeconds{kSettleTime};
    stopPosition = transform().localPosition();
    stop = true;
}

}  // namespace trackside
