/*
 * Holds trains at a signal by setting their followers' speed to zero and gives the speed back on
 * green. OnTriggerEnter records each arriving follower with its speed while the signal is closed,
 * and Toggle, run by a tap, restores and empties that list when it turns green. Awake picks the
 * lamp and sets the starting state before Start connects the taps.
 */
#include "game/stationmanager/StationManagerTrainStop.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/stationmanager/TrackControlRenderers.h"
#include "spline/SplineFollowerComponent.h"
#include "touch/TouchSelectable.h"

namespace trackside {

TRACKSIDE_TYPE(StationManagerTrainStop, engine::Behaviour) {
    using S = StationManagerTrainStop;
    t.Field("OpenColor", &S::OpenColor).Doc("signal colour while trains may pass, RGBA 0..1");
    t.Field("ClosedColor", &S::ClosedColor).Doc("signal colour while closed, RGBA 0..1");
    t.Field("CloneMaterials", &S::CloneMaterials)
        .Doc("give the lamp its own material copy, so others of its material keep their colour");
    t.Field("StartAsOn", &S::StartAsOn).Doc("trains may pass from the start");
    t.Method("Toggle", &S::Toggle);
}

namespace {

// Trains are held by their engine, the vehicle with the follower.
spline::SplineFollowerComponent* FollowerOf(const engine::Collider& collider) {
    // Looks on the collider's object first, then on its rigidbody's. A collider that leads to no
    // follower, such as one on a wagon, holds nothing.
    if (auto* follower = collider.gameObject().GetComponent<spline::SplineFollowerComponent>())
        return follower;
    const engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject().GetComponent<spline::SplineFollowerComponent>() : nullptr;
}

// A signal rarely holds more trains than this at once; more only grow the list.
constexpr size_t kUsualHeld = 4;

}  // namespace

void StationManagerTrainStop::Awake() {
    held_.reserve(kUsualHeld);
    // The lamp: the first renderer of the signal, the post and the rest keep their colours.
    if (auto* lamp = gameObject().GetComponentInChildren<engine::MeshRenderer>(true)) {
        // The copy is made before any colouring, so that Colour writes to this lamp's material
        // alone.
        if (CloneMaterials) lamp->OwnMaterial();
        cachedRenderer.push_back(lamp);
    }
    // Closed keeps the material's own colour until the first tap.
    if (StartAsOn) {
        isGreen = true;
        Colour(cachedRenderer, OpenColor);
    }
}

void StationManagerTrainStop::Start() {
    auto* selectable = gameObject().GetComponent<touch::TouchSelectable>();
    if (!selectable) {
        engine::Log::Warning("StationManagerTrainStop on " + GetName() +
                             " has no TouchSelectable; taps do not switch it");
        return;
    }
    selectedListener_ = selectable->onSelected.AddListener([this](int) { Toggle(); });
}

void StationManagerTrainStop::OnDestroy() {
    if (auto* selectable = gameObject().GetComponent<touch::TouchSelectable>();
        selectable && selectedListener_ >= 0)
        selectable->onSelected.RemoveListener(selectedListener_);
}

void StationManagerTrainStop::OnTriggerEnter(engine::Collider& other) {
    // On green a train passes without being recorded, so a later Toggle has no speed to restore
    // for it.
    if (isGreen || !other.CompareTag("Player")) return;
    spline::SplineFollowerComponent* follower = FollowerOf(other);
    if (!follower) return;
    // A held train may enter again, for instance with a second collider. By then its speed is 0,
    // and a second entry would restore that 0 after the real speed.
    const bool already = std::any_of(held_.begin(), held_.end(), [follower](const HeldTrain& h) {
        return h.player.Get() == follower;
    });
    if (already) return;
    // The speed is saved before it is cleared: a train arriving at 12 is stored with 12, set to 0
    // and given 12 again on green.
    held_.push_back({follower, follower->Speed()});
    follower->SetSpeed(0.0f);
}

void StationManagerTrainStop::Toggle() {
    isGreen = !isGreen;
    Colour(cachedRenderer, isGreen ? OpenColor : ClosedColor);
    // Turning closed stops nobody by itself; a train is held only when it next enters the trigger.
    if (!isGreen) return;
    // A train may have gone while it was held, so null followers are passed over.
    for (const HeldTrain& train : held_)
        if (spline::SplineFollowerComponent* follower = train.player.Get())
            follower->SetSpeed(train.oldSpeed);
    // Emptied so that the next green does not set old speeds on trains that have long left.
    held_.clear();
}

}  // namespace trackside
