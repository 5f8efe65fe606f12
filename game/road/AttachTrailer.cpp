/*
 * Hitches a trailer to the player's active vehicle. A raised channel with autoAttach, or a
 * collider tagged Player entering the trigger, leads to Initiate, which scene callbacks can also
 * call directly. Initiate checks that both vehicle and trailer exist before it touches anything,
 * then places the trailer, attaches it, frees its body, sets the camera and raises
 * onTrailerAttached, in that order.
 */
#include "game/road/AttachTrailer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/CarCamera.h"
#include "vehicle/CarController.h"
#include "vehicle/PlayerVehicle.h"
#include "vehicle/Trailer.h"

namespace trackside {

TRACKSIDE_TYPE(AttachTrailer, GameEventListenerMB) {
    t.Field("onTrailerAttached", &AttachTrailer::onTrailerAttached)
        .Doc("raised after every hitching");
    t.Field("truckTrailer", &AttachTrailer::truckTrailer).Doc("the trailer to hitch").Required();
    t.Field("CameraConfig", &AttachTrailer::CameraConfig)
        .Doc("car follow camera settings applied when the trailer is hitched");
    t.Field("offsetFromCar", &AttachTrailer::offsetFromCar)
        .Doc("trailer position under the vehicle before the hitch, metres in the vehicle's frame");
    t.Field("autoAttach", &AttachTrailer::autoAttach)
        .Doc("hitch as soon as the listened channel is raised");
    t.Field("dontAttach", &AttachTrailer::dontAttach)
        .Doc("driving into the trailer does not hitch it; set by DetachTrailer");
    t.Method("Initiate", &AttachTrailer::Initiate);
}

void AttachTrailer::OnEventRaised() {
    // The base class handles the event first, whether or not autoAttach is set.
    GameEventListenerMB::OnEventRaised();
    if (autoAttach) Initiate();
}

void AttachTrailer::OnTriggerEnter(engine::Collider& other) {
    // dontAttach blocks only this way in; a raised channel with autoAttach, or a direct call to
    // Initiate, still hitches.
    if (other.CompareTag("Player") && !dontAttach) Initiate();
}

void AttachTrailer::Initiate() {
    auto& players = world().Service<vehicle::PlayerVehicle>();
    vehicle::CarController* car = players.Active();
    vehicle::Trailer* trailer = truckTrailer.Get();
    if (!car || !trailer) {
        engine::Log::Info("AttachTrailer on " + GetName() +
                          (car ? " has no truckTrailer" : " finds no player vehicle") +
                          "; nothing is hitched");
        return;
    }
    // Placed in the vehicle's frame without staying its child: a free body under a moving parent
    // would be dragged along by the hierarchy instead of by the hitch.
    engine::Transform& rig = car->transform();
    // The pose is set before the hitch is made. With the default offset the trailer's origin lands
    // 4.5 behind the vehicle's, turned the same way.
    trailer->transform().SetPositionAndRotation(rig.TransformPoint(offsetFromCar), rig.rotation());
    trailer->Attach(*car);
    // A kinematic body does not answer to forces or joints, so it has to be freed before the
    // vehicle can pull it. Doing this after Attach means it is not let loose unhitched.
    if (auto* body = trailer->gameObject().GetComponent<engine::Rigidbody>())
        body->SetKinematic(false);
    if (vehicle::CarCamera* camera = players.ActiveCamera()) camera->ApplyConfig(CameraConfig);
    // Raised last, so listeners find the trailer already attached and the camera settings already
    // applied.
    if (GameEvent* attached = onTrailerAttached.Get()) attached->Raise();
}

}  // namespace trackside
