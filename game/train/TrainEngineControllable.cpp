/*
 * Drives the train along its spline and moves it between splines at junctions. Update turns
 * throttle and brake into the follower's speed; the follower's events then report back: motion
 * records the position and moves the wagons, a passed node records the junction and, when driving
 * forward, takes the chosen branch through SwitchSpline. Reversing onto the entering track and the
 * reset use the recorded junction, so they do nothing before one has been passed. _lastPercent
 * links these steps: it holds the position from which a switch measures the distance past the
 * node.
 */
#include "game/train/TrainEngineControllable.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/train/CustomJunctionsTrain.h"
#include "game/train/TrainAudioController.h"
#include "game/train/TrainProperties.h"
#include "game/train/Wagon.h"
#include "game/train/moveTracks.h"
#include "spline/SplineCodecs.h"
#include "spline/SplineComponent.h"
#include "spline/SplineFollowerComponent.h"
#include "spline/SplineNodeComponent.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(TrainEngineControllable, engine::Behaviour) {
    t.Field("currentMove", &TrainEngineControllable::currentMove)
        .Doc("branch taken at the next junction");
    t.Field("forwardDirection", &TrainEngineControllable::forwardDirection)
        .Doc("true: drive forward; false: reverse");
    t.Field("accelerate", &TrainEngineControllable::accelerate)
        .Doc("throttle set by the controls, 0..1")
        .Range(0, 1);
    t.Field("brake", &TrainEngineControllable::brake)
        .Doc("brake set by the controls, 0..1")
        .Range(0, 1);
    t.Field("isBrakingAmount", &TrainEngineControllable::isBrakingAmount)
        .Doc("1 while the brake acted in the last speed change, else 0; for the sound")
        .Range(0, 1);
    t.Field("trainProps", &TrainEngineControllable::trainProps)
        .Doc("driving values; set from the chosen train model at player set-up");
    t.Field("NonBrakeReducingSpeed", &TrainEngineControllable::NonBrakeReducingSpeed)
        .Doc("coasting decay above a lowered throttle, a share of brakeMultiplier, 0..1")
        .Range(0, 1);
    t.Field("_engineOn", &TrainEngineControllable::_engineOn)
        .Doc("while false the every-frame driving and sound updates are skipped");
    t.Field("_grounded", &TrainEngineControllable::_grounded)
        .Doc("passed to the sound; nothing changes it");
    t.Field("_trainAudio", &TrainEngineControllable::_trainAudio)
        .Doc("the train's sound sources; no sound when empty");
    t.Field("oldOne", &TrainEngineControllable::oldOne)
        .Doc("the last junction node whose settings were read");
    t.Field("areLightsOn", &TrainEngineControllable::areLightsOn).Doc("head lights state");
    t.Field("lightsGO", &TrainEngineControllable::lightsGO)
        .Doc("the lights, shown or hidden as a whole");
    t.Field("exhaustTemplate", &TrainEngineControllable::exhaustTemplate)
        .Doc("exhaust emitter placed at each exhaust point of the train model");
    t.Field("allSplinesInLevel", &TrainEngineControllable::allSplinesInLevel)
        .Doc("the level's track splines; kept for the level, not read by the engine");
    t.Method("BringToStop", &TrainEngineControllable::BringToStop);
    t.Method("StopTrainBack", &TrainEngineControllable::StopTrainBack);
    t.Method("AllowAllMovements", &TrainEngineControllable::AllowAllMovements);
    t.Method("StartEngine", &TrainEngineControllable::StartEngine);
    t.Method("ResetTrainBehindNode", &TrainEngineControllable::ResetTrainBehindNode);
    t.Method("SetPercentage", &TrainEngineControllable::SetPercentage);
    t.Method("Honk", &TrainEngineControllable::Honk);
    t.Method("ToogleBell", &TrainEngineControllable::ToogleBell);
    t.Method("WagonAttachAvailable", &TrainEngineControllable::WagonAttachAvailable);
    t.Method("WagonAttachUnavailable", &TrainEngineControllable::WagonAttachUnavailable);
    t.Method("AttachTheWagon", &TrainEngineControllable::AttachTheWagon);
    t.Method("RemoveLastWagon", &TrainEngineControllable::RemoveLastWagon);
    t.Method("SwitchSplineBack", &TrainEngineControllable::SwitchSplineBack);
}

namespace {

using spline::SplineDirection;
using spline::SplineNodeConnection;

// The reset puts the train this far before the junction (world units).
constexpr double kResetDistanceBeforeNode = 20.0;
// The shown speed is in km/h; the follower's in world units (metres) a second.
constexpr double kKmhPerUnit = 3.6;

}  // namespace

// Both are looked up on this object and either may be missing; later code checks before using
// them.
void TrainEngineControllable::Awake() {
    _wagon = gameObject().GetComponent<Wagon>();
    _follower = gameObject().GetComponent<spline::SplineFollowerComponent>();
}

// Seeds _lastPercent and keeps it current through the follower's events. The returned listener
// numbers are kept because OnDestroy needs them to unsubscribe.
void TrainEngineControllable::Start() {
    if (!HasFollowerOrLog("drive")) return;
    spline::SplineFollowerComponent& follower = *_follower;
    nodeListener_ =
        follower.nodesPassed().AddListener([this](auto passed) { OnNodesPassed(passed); });
    motionListener_ = follower.motionApplied().AddListener([this] { OnMotionApplied(); });
    beginningListener_ =
        follower.beginningReached().AddListener([this](double percent) { _lastPercent = percent; });
    endListener_ =
        follower.endReached().AddListener([this](double percent) { _lastPercent = percent; });
    _lastPercent = follower.Percent();
    engine::Log::Info("Subscribing to follower");
}

// The listeners capture this object, so they have to go before it does; otherwise a follower that
// lives longer would call into a destroyed engine.
void TrainEngineControllable::OnDestroy() {
    spline::SplineFollowerComponent* follower = _follower.Get();
    if (!follower) return;
    follower->nodesPassed().RemoveListener(nodeListener_);
    follower->motionApplied().RemoveListener(motionListener_);
    follower->beginningReached().RemoveListener(beginningListener_);
    follower->endReached().RemoveListener(endListener_);
}

// Guard for operations that need the follower. `what` completes the sentence "it cannot ..." in
// the warning.
bool TrainEngineControllable::HasFollowerOrLog(const char* what) {
    if (_follower) return true;
    missingFollower_.Warning([this, what] {
        return "TrainEngineControllable on " + GetName() + " has no spline follower; it cannot " +
               what;
    });
    return false;
}

// Sound comes first, so it hears the speed and braking left by the previous update. Throttle is
// applied before the brake, and both can act in one frame. With both at 0 ChangeSpeed is not
// called and the speed is left as it is.
void TrainEngineControllable::Update() {
    if (!_engineOn) return;
    if (TrainAudioController* audio = _trainAudio.Get()) {
        const float shown = static_cast<float>(CurrentSpeed());
        TrainAudioController::PlaySFX(audio->_Sfx, shown, isBrakingAmount, _engineOn, _grounded);
        const TrainProperties* props = trainProps.Get();
        // The top speed depends on the travel direction, so full pace in the sound is reached at
        // the reverse limit when reversing.
        const double top =
            props ? (forwardDirection ? props->maxSpeed : props->maxReverseSpeed) : 0.0;
        TrainAudioController::FollowTrain(audio->_Sfx, shown, static_cast<float>(kKmhPerUnit * top),
                                          accelerate);
    }
    if (accelerate > 0.0f) {
        if (forwardDirection) {
            // Forward throttle lifts the reversing block that StopTrainBack set.
            canGoBack = true;
        } else if (!canGoBack) {
            return;  // reversing is blocked: neither throttle nor brake act this frame
        }
        ChangeSpeed(accelerate);
    }
    // Must stay after the throttle: ChangeSpeed clears isBrakingAmount on entry, so a throttle
    // call made last would wipe out the braking mark.
    if (brake > 0.0f) ChangeSpeed(-brake);
}

// The sign of `amount` picks the case: above 0 is throttle, below 0 is brake. Speed is handled as
// an amount without sign, since the direction goes to the follower separately.
void TrainEngineControllable::ChangeSpeed(float amount) {
    if (!HasFollowerOrLog("drive")) return;
    const TrainProperties* props = trainProps.Get();
    if (!props) {
        missingProps_.Warning([this] {
            return "TrainEngineControllable on " + GetName() +
                   " has no trainProps; it does not drive";
        });
        return;
    }
    spline::SplineFollowerComponent& follower = *_follower;
    isBrakingAmount = 0.0f;
    // A changed forwardDirection reaches the follower here, with the next throttle or brake, not
    // at the moment it is set.
    follower.SetDirection(forwardDirection ? SplineDirection::Forward : SplineDirection::Backward);
    const float dt = world().time().deltaTime;
    float speed = follower.Speed();
    if (amount > 0.0f) {
        // Throttle sets both the target and the rate. Example: maxSpeed 20 and throttle 0.5 give a
        // target of 10. Below 10 the speed grows by half of speedMultiplier a second, from 10 to
        // 10.25 it is held, and above 10.25 it decays slowly. The 0.25 gap keeps a small overshoot
        // from flipping between speeding up and coasting.
        const float target = amount * (forwardDirection ? props->maxSpeed : props->maxReverseSpeed);
        if (speed < target) {
            speed += amount * props->speedMultiplier * dt;
        } else if (speed > target + 0.25f) {
            // Coasting down to a lower throttle.
            speed -= props->brakeMultiplier * NonBrakeReducingSpeed * dt;
        }
    } else if (speed > 0.1f) {
        isBrakingAmount = 1.0f;
        speed -= std::abs(amount) * props->brakeMultiplier * dt;
    }
    follower.SetSpeed(speed);
}

// Rounding down means a creeping train shows 0: 0.25 units a second is 0.9 km/h. At 5 units a
// second it shows 18.
int TrainEngineControllable::CurrentSpeed() const {
    const spline::SplineFollowerComponent* follower = _follower.Get();
    return follower
               ? static_cast<int>(std::floor(static_cast<double>(follower->Speed()) * kKmhPerUnit))
               : 0;
}

void TrainEngineControllable::BringToStop(float v) {
    // Switched off before easing, so that Update does not change the speed against the tween. This
    // happens even without a follower, and the engine stays off until StartEngine or
    // AllowAllMovements.
    _engineOn = false;
    if (!HasFollowerOrLog("stop")) return;
    // A second call replaces the running stop, so two tweens do not write the speed at once.
    stopTween_.Kill();
    // The tween's functions hold their own checked pointer instead of this object, and cope with a
    // follower that has gone in the meantime.
    engine::Ptr<spline::SplineFollowerComponent> follower = _follower;
    stopTween_ = tween::Tweens().To([follower] { return follower ? follower->Speed() : 0.0f; },
                                    [follower](float speed) {
                                        if (follower) follower->SetSpeed(speed);
                                    },
                                    0.0f, v);
    tween::Target(stopTween_, *_follower);
}

bool TrainEngineControllable::IsMovingBackward() const {
    const spline::SplineFollowerComponent* follower = _follower.Get();
    return follower && follower->Direction() == SplineDirection::Backward;
}

// The block lasts until forward throttle or AllowAllMovements clears it. _follower can be used
// unchecked below because IsMovingBackward is false without one.
void TrainEngineControllable::StopTrainBack() {
    if (!IsMovingBackward()) return;
    canGoBack = false;
    _follower->SetSpeed(0.0f);
}

void TrainEngineControllable::AllowAllMovements() {
    canGoBack = true;
    _engineOn = true;
}

// Unlike AllowAllMovements, this leaves a reversing block in place.
void TrainEngineControllable::StartEngine() {
    _engineOn = true;
}

void TrainEngineControllable::SetPercentage(float per) {
    if (HasFollowerOrLog("be placed")) _follower->SetPercent(per);
}

// Sets the given state rather than flipping the current one. The state is recorded even when there
// are no lights to show.
bool TrainEngineControllable::ToggleLights(bool on) {
    areLightsOn = on;
    if (engine::GameObject* lights = lightsGO.Get()) lights->SetActive(on);
    return on;
}

// A horn that is still sounding is not restarted.
void TrainEngineControllable::Honk() {
    engine::AudioSource* horn = _trainAudio ? _trainAudio->_Sfx.hornSFX.Get() : nullptr;
    if (horn && !horn->isPlaying()) horn->Play();
}

// The source itself is the bell's state, here and in BellOn, so there is no separate flag that
// could disagree with what is heard.
void TrainEngineControllable::ToogleBell() {
    engine::AudioSource* bell = _trainAudio ? _trainAudio->_Sfx.bellSFX.Get() : nullptr;
    if (!bell) return;
    if (bell->isPlaying()) {
        bell->Stop();
    } else {
        bell->Play();
    }
}

bool TrainEngineControllable::BellOn() const {
    const engine::AudioSource* bell = _trainAudio ? _trainAudio->_Sfx.bellSFX.Get() : nullptr;
    return bell && bell->isPlaying();
}

// A null wagon is accepted: the offer is recorded, and AttachTheWagon then uses it up without
// coupling anything.
void TrainEngineControllable::WagonAttachAvailable(Wagon* newWagon) {
    engine::Log::Info("NewWagonAttached_" + (newWagon ? newWagon->GetName() : std::string("null")));
    toAttachWagon = newWagon;
    wagonAttach = true;
}

// Withdraws the offer through the flag alone; toAttachWagon keeps its old value, which is not used
// while the flag is false.
void TrainEngineControllable::WagonAttachUnavailable() {
    wagonAttach = false;
}

// Couples the offered wagon to the present end of the train. The offer is used up by one attempt,
// so another call needs a new WagonAttachAvailable.
void TrainEngineControllable::AttachTheWagon() {
    if (!wagonAttach) return;
    if (Wagon* wagon = toAttachWagon.Get(); wagon && _wagon)
        wagon->AttachWagon(_wagon->GetLastWagon());
    wagonAttach = false;
}

void TrainEngineControllable::RemoveLastWagon() {
    // Needs a wagon behind the engine; with none coupled there is nothing to detach.
    if (_wagon && _wagon->back) _wagon->GetLastWagon()->DetachWagon();
}

// Runs after the follower has moved, so the wagons are placed from the new position. _follower is
// not checked because this is called by the follower's own event.
void TrainEngineControllable::OnMotionApplied() {
    _lastPercent = _follower->Percent();
    if (_wagon) _wagon->UpdateOffset();
}

void TrainEngineControllable::OnNodesPassed(std::span<const spline::SplineNodeLink> passed) {
    if (passed.empty()) return;
    // Only the first node passed in the step is looked at. If it carries no junction, the junction
    // recorded earlier stays in force.
    spline::SplineNodeComponent* node = spline::SplineNodeComponent::Of(passed.front().node);
    CustomJunctionsTrain* junction =
        node ? node->gameObject().GetComponent<CustomJunctionsTrain>() : nullptr;
    if (!junction) return;
    // Recorded before the direction check, because SwitchSplineBack and ResetTrainBehindNode need
    // the junction after reversing through it too.
    oldOne = node;
    oldJunc = junction;
    // The follower has already moved past the node in this step: the switch measures from here.
    _lastPercent = _follower->Percent();
    // When reversing, passing the node switches nothing; SwitchSplineBack does that when called.
    if (IsMovingBackward()) return;

    const auto connections = node->Connections();
    if (connections.empty()) return;
    const spline::SplineComponent* current = _follower->CurrentSpline();
    const spline::SplineComponent* left = junction->GetLeftSpline();
    const spline::SplineComponent* right = junction->GetRightSpline();
    const spline::SplineComponent* straight = junction->GetStraightSpline();
    // Every choice starts at the first connection, so a branch whose spline is not joined at this
    // node falls back to that one instead of a null pointer.
    const SplineNodeConnection* from = &connections.front();
    const SplineNodeConnection* toLeft = from;
    const SplineNodeConnection* toRight = from;
    const SplineNodeConnection* toStraight = from;
    for (const SplineNodeConnection& c : connections) {
        const spline::SplineComponent* s = c.spline.Get();
        if (!s) continue;
        if (s == current) from = &c;
        if (s == left) toLeft = &c;
        if (s == right) toRight = &c;
        if (s == straight) toStraight = &c;
    }
    switch (currentMove) {
        case moveTracks::Left:
            SwitchSpline(*from, *toLeft, false);
            return;
        case moveTracks::Right:
            SwitchSpline(*from, *toRight, false);
            return;
        case moveTracks::Straight:
            SwitchSpline(*from, *toStraight, false);
            return;
    }
    // Reached when currentMove holds a number outside the three branches.
    throw std::out_of_range("TrainEngineControllable on " + GetName() + ": currentMove " +
                            std::to_string(static_cast<int>(currentMove)) +
                            " is not Left, Right or Straight");
}

// Moves the follower from one track to another at their shared node. Without changeDir the
// distance already run past the node is carried over: 2 units past it on the old track become 2
// units past it on the new one. With changeDir the train is put at the point of the new track
// nearest to where it stood. What is needed from the old track is read before SetSpline.
void TrainEngineControllable::SwitchSpline(const SplineNodeConnection& from,
                                           const SplineNodeConnection& to, bool changeDir) {
    spline::SplineComponent* fromSpline = from.spline.Get();
    spline::SplineComponent* toSpline = to.spline.Get();
    if (!HasFollowerOrLog("switch splines") || !fromSpline || !toSpline) return;
    spline::SplineFollowerComponent& follower = *_follower;

    const spline::Spline& oldTrack = fromSpline->GetSpline();
    const double fromPoint = oldTrack.PercentOfPoint(from.pointIndex);
    // _lastPercent counts within the follower's clipped range, while fromPoint counts on the whole
    // spline, so it is converted before the two are compared.
    const double pastNode = oldTrack.Length(fromPoint, follower.UnclipPercent(_lastPercent));
    // Read before the tracer goes over to the new spline, which moves its sample there.
    const glm::vec3 onOldTrack = follower.Sample().position;
    const glm::vec3 oldForward = oldTrack.Evaluate(fromPoint).forward;

    follower.SetSpline(toSpline);
    const spline::Spline& newTrack = toSpline->GetSpline();
    const double toPoint = newTrack.PercentOfPoint(to.pointIndex);
    const double start = follower.ClipPercent(toPoint);
    const double projected = newTrack.Project(onOldTrack);
    // A negative dot product means the two tracks are laid in opposite senses at the node.
    // Example: forwards (0,0,1) and (0,0,-1) give -1, so Forward becomes Backward and the train
    // keeps its heading in the world.
    if (glm::dot(oldForward, newTrack.Evaluate(toPoint).forward) < 0.0f)
        follower.SetDirection(spline::Reversed(follower.Direction()));

    // The new stretch is opened before the follower is placed on it, so that the wagons placed
    // after that motion already measure on it.
    const SplineDirection direction = follower.Direction();
    if (_wagon)
        _wagon->EnterSplineSegment(from.pointIndex, toSpline, to.pointIndex,
                                   changeDir ? spline::Reversed(direction) : direction);
    if (changeDir) {
        follower.SetPercent(follower.ClipPercent(projected));
    } else {
        // Travel works on the whole spline, hence the conversion out of the clipped range before
        // it and back into it after.
        const double reached =
            newTrack.Travel(follower.UnclipPercent(start), pastNode, direction).percent;
        follower.SetPercent(follower.ClipPercent(reached));
    }
    // Places the wagons again now that the follower stands at its final point, without waiting for
    // the next motion.
    if (_wagon) _wagon->UpdateOffset();
}

void TrainEngineControllable::SwitchSplineBack() {
    if (IsMovingBackward()) SwitchToEnteringSpline(true);
}

// Uses the junction recorded by OnNodesPassed. If the current or the entering spline is not joined
// at that node, the first connection stands in for it.
void TrainEngineControllable::SwitchToEnteringSpline(bool changeDir) {
    spline::SplineNodeComponent* node = oldOne.Get();
    CustomJunctionsTrain* junction = oldJunc.Get();
    if (!node || !junction || node->Connections().empty() || !HasFollowerOrLog("switch splines"))
        return;
    // Looked up now rather than remembered, since the follower may have changed splines after
    // passing the node.
    const spline::SplineComponent* current = _follower->CurrentSpline();
    const spline::SplineComponent* entering = junction->GetEnteringSpline();
    const SplineNodeConnection* from = &node->Connections().front();
    const SplineNodeConnection* to = from;
    for (const SplineNodeConnection& c : node->Connections()) {
        if (!c.spline) continue;
        if (c.spline.Get() == current) from = &c;
        if (c.spline.Get() == entering) to = &c;
    }
    SwitchSpline(*from, *to, changeDir);
}

// Works in two steps: back onto the entering track, then to a point 20 units nearer to its start
// than the node. Example: a node halfway along a 200 unit track lies at 100, so the train goes to
// 80, which is 0.4 of the track.
void TrainEngineControllable::ResetTrainBehindNode() {
    if (!oldOne || !oldJunc || oldOne->Connections().empty() || !HasFollowerOrLog("be reset"))
        return;
    // Also when the train drives forward into an obstacle on a branch: only the switch puts it
    // back on the track it came in on, which the reset measures along.
    SwitchToEnteringSpline(IsMovingBackward());
    const spline::SplineComponent* entering = oldJunc->GetEnteringSpline();
    const SplineNodeConnection* at = &oldOne->Connections().front();
    for (const SplineNodeConnection& c : oldOne->Connections())
        if (c.spline && c.spline.Get() == entering) at = &c;
    // Read after the switch, so the length belongs to the track the train now stands on.
    spline::SplineComponent* track = _follower->CurrentSpline();
    if (!track) return;
    const spline::Spline& onTrack = track->GetSpline();
    const double length = onTrack.Length();
    double toNode = 0.0;
    if (spline::SplineComponent* enteringTrack = at->spline.Get()) {
        const spline::Spline& s = enteringTrack->GetSpline();
        toNode = s.PercentOfPoint(at->pointIndex) * s.Length();
    }
    // A node less than 20 units from the start puts the train at the start, not at a negative
    // place.
    const double place = std::max(toNode - kResetDistanceBeforeNode, 0.0);
    // A track without length gives 0 instead of a division by zero.
    _follower->SetPercent(_follower->ClipPercent(length > 0.0 ? place / length : 0.0));
}

}  // namespace trackside
