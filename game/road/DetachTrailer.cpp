/*
 * Raising the event unhitches the trailer, bars its attach trigger and frees the camera; a delayed
 * call then gives the camera back by registering the active vehicle again.
 */
#include "game/road/DetachTrailer.h"

#include "engine/Reflect.h"
#include "engine/World.h"
#include "game/road/AttachTrailer.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"
#include "vehicle/Trailer.h"

namespace trackside {

TRACKSIDE_TYPE(DetachTrailer, GameEventListenerMB) {
    t.Field("truckTrailer", &DetachTrailer::truckTrailer).Doc("the trailer to unhitch");
    t.Field("attachTrailer", &DetachTrailer::attachTrailer)
        .Doc("the same trailer's AttachTrailer, barred from hitching again by driving in");
    // OnEventRaised schedules this method by name, so both strings must stay the same.
    t.Method("ResetCamera", &DetachTrailer::ResetCamera);
}

namespace {
constexpr float kCameraPause = 1.0f;
}  // namespace

void DetachTrailer::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    if (vehicle::Trailer* trailer = truckTrailer.Get()) trailer->Detach();
    if (AttachTrailer* attach = attachTrailer.Get()) attach->dontAttach = true;
    Invoke("ResetCamera", kCameraPause);
    if (vehicle::CarCamera* camera = world().Service<vehicle::PlayerVehicle>().ActiveCamera())
        camera->RemoveTarget();
}

// Registers whichever vehicle is active when the pause ends, which need not be the one active at
// the raise; with none active, only the pending calls are cancelled.
void DetachTrailer::ResetCamera() {
    auto& players = world().Service<vehicle::PlayerVehicle>();
    if (vehicle::CarController* car = players.Active()) players.Register(*car);
    CancelInvoke();
}

}  // namespace trackside
