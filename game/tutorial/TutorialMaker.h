#pragma once
// The hint presenter: an animated hand that points at a control or sweeps between two places,
// and a message box. Its hand tweens and the time-scale tweens run after the late updates on
// real time, so they keep moving while the game stands still. As a channel listener it hides
// the hand when its channel is raised.
#include <glm/vec3.hpp>
#include <string>

#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/core/GameEventListenerMB.h"
#include "tween/SequenceHandle.h"
#include "tween/TweenHandle.h"

namespace trackside {

namespace engine {
class Text;
}
struct Sequence;

// The hand's idle animation while it points at one spot.
enum class typeOfAnimation { Scale = 0, MoveUp = 1, MoveDown = 2, Shake = 3 };

class TutorialMaker final : public GameEventListenerMB {
    TRACKSIDE_REFLECTED(TutorialMaker)
  public:
    static constexpr float kPointHideDelay = 5.0f;

    void SendTextMessage(const std::string& message);
    void VNMessage(const std::string& message);
    void HideTextMessage();
    // Points at one spot with the idle animation; hidden 5 game seconds later.
    void GenerateAtPoint(engine::Transform* toShow);
    // Sweeps the hand from a to b three times, pressing at the start and releasing at the end.
    void MoveHandAToB(engine::Transform* a, engine::Transform* b);
    // Swings the hand from a to b and back once over 2 * duration seconds.
    void ToAndFro(engine::Transform* a, engine::Transform* b, float duration);
    void PlayTMSeq(const Sequence& sequence);
    void ChangeAnimatedType(int num);
    // Hides the hand unless a sweep is playing (the sweep hides it when done).
    void HideHand();
    void HideHandNow();
    void HideHandIn(float dtime);
    void OnEventRaised() override;

    // Shows a level hint at once, or after its delay of game time, and pauses time if it asks.
    void ShowHint(const Sequence& sequence);
    void ShowHintAfterDelay(const Sequence& sequence);
    // Slows the game to a standstill over 1 real second; delayTimeScale real seconds after the
    // start it speeds up again to full speed over 1 real second.
    void PauseTimeScale(float delayTimeScale);

    typeOfAnimation currentTypeOfAnimation = typeOfAnimation::Scale;
    engine::Ptr<engine::Transform> handTransform;
    glm::vec3 offsetToPlace{0.0f};
    float MovementY = 20.0f;
    engine::Ptr<engine::GameObject> textMessage;
    engine::Ptr<engine::Text> textMessageText;

  private:
    // The hand's object, activated with its image enabled and its tweens completed; null
    // (with one log line) when the maker has no hand.
    engine::Transform* ShowHandAt(const glm::vec3& position);
    void StartIdleAnimation(engine::Transform& hand);
    void StartHandMovement(tween::SequenceHandle sequence);
    void TweenTimeScale(float to);
    engine::Routine DoActionAfterDelay(Sequence sequence);
    engine::Routine ResumeTimeScale(float delayTimeScale);

    tween::TweenHandle animatedTween;
    tween::SequenceHandle animationSeq;
    engine::LogOnce missingHand_;
};

}  // namespace trackside

TRACKSIDE_ENUM(trackside::typeOfAnimation, "Scale", "MoveUp", "MoveDown", "Shake")
