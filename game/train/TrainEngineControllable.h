#pragma once
// The player's engine: turns throttle and brake into the follower's speed, keeps the follower's
// direction with the chosen travel direction, takes the chosen branch at every junction node,
// goes back onto the entering track when the train reverses through a junction, and offers the
// operations that level objects and the scene registry use to stop, hold back, release and
// reposition the train, couple and uncouple wagons, and work the lights, horn and bell.
#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "game/train/moveTracks.h"
#include "spline/Spline.h"
#include "tween/TweenHandle.h"

namespace trackside {

namespace spline {
class SplineComponent;
class SplineFollowerComponent;
class SplineNodeComponent;
struct SplineNodeConnection;
}  // namespace spline

class CustomJunctionsTrain;
class TrainAudioController;
class TrainProperties;
class Wagon;

class TrainEngineControllable final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(TrainEngineControllable)
  public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The follower's speed in km/h, rounded down; 0 without a follower.
    int CurrentSpeed() const;
    // Engine off, then the speed eased to 0 over `v` seconds.
    void BringToStop(float v);
    // Only while reversing: reversing is blocked and the train stops at once.
    void StopTrainBack();
    void AllowAllMovements();
    void StartEngine();
    // Puts the train 20 units before the junction it last passed, on the track it came in on.
    void ResetTrainBehindNode();
    // Puts the follower at that percent of its spline.
    void SetPercentage(float per);
    bool ToggleLights(bool on);
    void Honk();
    void ToogleBell();
    bool BellOn() const;
    void WagonAttachAvailable(Wagon* newWagon);
    void WagonAttachUnavailable();
    void AttachTheWagon();
    void RemoveLastWagon();
    // `from` and `to` are connections of one node.
    void SwitchSpline(const spline::SplineNodeConnection& from,
                      const spline::SplineNodeConnection& to, bool changeDir);
    void SwitchSplineBack();

    bool IsMovingBackward() const;
    bool CanGoBack() const { return canGoBack; }
    Wagon* GetWagon() const { return _wagon.Get(); }
    spline::SplineFollowerComponent* Follower() const { return _follower.Get(); }

    moveTracks currentMove = moveTracks::Straight;
    bool forwardDirection = true;
    float accelerate = 0.0f;
    float brake = 0.0f;
    // 1 while the brake acted in the last speed change, else 0; for the sound.
    float isBrakingAmount = 0.0f;
    engine::Ptr<TrainProperties> trainProps;
    float NonBrakeReducingSpeed = 0.05f;
    bool _engineOn = true;
    bool _grounded = true;
    engine::Ptr<TrainAudioController> _trainAudio;
    // The last junction node whose junction settings were read.
    engine::Ptr<spline::SplineNodeComponent> oldOne;
    bool areLightsOn = false;
    engine::Ptr<engine::GameObject> lightsGO;
    // The exhaust emitter the registry places at each exhaust point of the variant.
    engine::Ptr<engine::Template> exhaustTemplate;
    // Kept for the level; the engine does not read it.
    std::vector<engine::Ptr<spline::SplineComponent>> allSplinesInLevel;

  private:
    void ChangeSpeed(float amount);
    void OnNodesPassed(std::span<const spline::SplineNodeLink> passed);
    void OnMotionApplied();
    // Onto the entering spline of the last junction, measured from the connection on the
    // current spline; the "changeDir" form of the switch when reversing.
    void SwitchToEnteringSpline(bool changeDir);
    bool HasFollowerOrLog(const char* what);

    engine::Ptr<spline::SplineFollowerComponent> _follower;
    double _lastPercent = 0.0;
    engine::Ptr<Wagon> _wagon;
    bool wagonAttach = false;
    engine::Ptr<Wagon> toAttachWagon;
    engine::Ptr<CustomJunctionsTrain> oldJunc;
    bool canGoBack = true;

    tween::TweenHandle stopTween_;
    int nodeListener_ = 0, motionListener_ = 0, beginningListener_ = 0, endListener_ = 0;
    engine::LogOnce missingFollower_;
    engine::LogOnce missingProps_;
};

}  // namespace trackside
