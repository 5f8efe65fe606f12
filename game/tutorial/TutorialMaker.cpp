/*
 * Presents hints with a hand image and a message box, and slows the game when a hint asks for it.
 * A hint enters through ShowHint, directly or after a delay, and PlayTMSeq turns it into a
 * pointing hand, a sweep or text alone. Every hand movement passes through ShowHandAt, which
 * clears the previous one first. Two handles are kept: animationSeq for sweeps, which hide the
 * hand on completing, and animatedTween for the endless idle animation, which a timer ends. Hand
 * and time scale tweens run on real time, so a standstill does not freeze them.
 */
#include "game/tutorial/TutorialMaker.h"

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tutorial/Sequence.h"
#include "tween/TweenAnimation.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(TutorialMaker, GameEventListenerMB) {
    t.Field("currentTypeOfAnimation", &TutorialMaker::currentTypeOfAnimation)
        .Doc("idle animation of the hand while it points at one spot");
    t.Field("handTransform", &TutorialMaker::handTransform)
        .Doc("the hand pointer, an image on the screen canvas");
    t.Field("offsetToPlace", &TutorialMaker::offsetToPlace)
        .Doc("added to every place the hand points at, canvas units");
    t.Field("MovementY", &TutorialMaker::MovementY)
        .Doc("travel of the up and down idle animations, canvas units")
        .Range(0, 1000);
    t.Field("textMessage", &TutorialMaker::textMessage)
        .Doc("the message box, presented by its preset animation");
    t.Field("textMessageText", &TutorialMaker::textMessageText).Doc("the message box's text");
    t.Method("SendTextMessage", &TutorialMaker::SendTextMessage);
    t.Method("VNMessage", &TutorialMaker::VNMessage);
    t.Method("HideTextMessage", &TutorialMaker::HideTextMessage);
    t.Method("GenerateAtPoint", &TutorialMaker::GenerateAtPoint);
    t.Method("ChangeAnimatedType", &TutorialMaker::ChangeAnimatedType);
    t.Method("HideHand", &TutorialMaker::HideHand);
    // Invoke asks for this method by name, so the name here and in the Invoke calls must stay the
    // same.
    t.Method("HideHandNow", &TutorialMaker::HideHandNow);
    t.Method("HideHandIn", &TutorialMaker::HideHandIn);
}

namespace {
constexpr float kSweepTime = 1.5f;
constexpr float kPressTime = 0.25f;
constexpr float kPressedScale = 0.75f;
constexpr int kSweeps = 3;
constexpr float kIdleTime = 1.0f;
constexpr float kTimeScaleEase = 1.0f;

engine::Image* HandImage(engine::Transform& hand) {
    return hand.gameObject().GetComponent<engine::Image>();
}
}  // namespace

void TutorialMaker::SendTextMessage(const std::string& message) {
    engine::GameObject* box = textMessage.Get();
    // The text is set even when there is no box to show it in.
    if (engine::Text* label = textMessageText.Get()) label->text = message;
    if (!box) return;
    box->SetActive(true);
    // Restart plays the presentation from its beginning, so a second message is presented anew
    // while the box is already up.
    if (auto* presentation = box->GetComponent<tween::TweenAnimation>()) presentation->Restart();
}

void TutorialMaker::VNMessage(const std::string& message) {
    SendTextMessage(message);
}

void TutorialMaker::HideTextMessage() {
    engine::GameObject* box = textMessage.Get();
    if (!box) return;
    if (auto* presentation = box->GetComponent<tween::TweenAnimation>()) presentation->Rewind();
    box->SetActive(false);
}

// Prepares the hand for a new movement and returns it, or null when none is set, in which case the
// callers stop.
engine::Transform* TutorialMaker::ShowHandAt(const glm::vec3& position) {
    engine::Transform* hand = handTransform.Get();
    if (!hand) {
        missingHand_.Warning([this] {
            return "TutorialMaker on " + GetName() + " has no handTransform; it shows no hand";
        });
        return nullptr;
    }
    // Running tweens are finished and removed before the hand is placed; left alive, they would go
    // on moving it away from the new spot.
    tween::KillAll(hand->gameObject(), true);
    if (engine::Image* image = HandImage(*hand)) image->SetEnabled(true);
    hand->gameObject().SetActive(true);
    hand->SetPosition(position + offsetToPlace);
    return hand;
}

void TutorialMaker::GenerateAtPoint(engine::Transform* toShow) {
    if (!toShow) return;
    engine::Transform* hand = ShowHandAt(toShow->position());
    if (!hand) return;
    StartIdleAnimation(*hand);
    // The idle animation loops without end, so this timer is what takes the hand away.
    Invoke("HideHandNow", kPointHideDelay);
}

// Each tween except the shake uses From, so it starts at the given value and runs to the hand's
// present one. With MovementY 20 and the hand at height 100, MoveUp runs from 80 to 100 and
// MoveDown from 120 to 100.
void TutorialMaker::StartIdleAnimation(engine::Transform& hand) {
    const glm::vec3 up(0.0f, MovementY, 0.0f);
    switch (currentTypeOfAnimation) {
        case typeOfAnimation::Scale:
            animatedTween = tween::ScaleTo(hand, glm::vec3(kPressedScale), kIdleTime).From();
            break;
        case typeOfAnimation::MoveUp:
            animatedTween = tween::MoveTo(hand, hand.position() - up, kIdleTime).From();
            break;
        case typeOfAnimation::MoveDown:
            animatedTween = tween::MoveTo(hand, hand.position() + up, kIdleTime).From();
            break;
        case typeOfAnimation::Shake:
            animatedTween = tween::ShakeScale(hand, kIdleTime, {1.0f, 1, 1.0f, true});
            break;
    }
    // A loop count of -1 repeats without end, and Yoyo turns the direction round each time.
    animatedTween.SetLoops(-1, tween::LoopType::Yoyo)
        .SetEase(tween::Ease::InOutQuad)
        .SetUpdate(tween::UpdateKind::Late, tween::TimeKind::Real);
}

void TutorialMaker::MoveHandAToB(engine::Transform* a, engine::Transform* b) {
    if (animationSeq.IsActive()) {
        // The old sweep's callback is removed before the kill so that it cannot hide the hand the
        // new sweep is about to use. This happens even if a or b is missing.
        animationSeq.OnComplete({});
        animationSeq.Kill(false);
    }
    if (!a || !b) return;
    engine::Transform* hand = ShowHandAt(a->position());
    if (!hand) return;
    tween::SequenceHandle sweep = tween::Tweens().Sequence();
    sweep.Append(tween::MoveTo(*hand, b->position(), kSweepTime));
    // One sweep lasts 1.5 seconds: the hand shrinks to 0.75 from 0 to 0.25 and grows back from
    // 1.25 to 1.5, like a press, drag and release. Three sweeps take 4.5 seconds.
    sweep.Insert(0.0f, tween::ScaleTo(*hand, glm::vec3(kPressedScale), kPressTime));
    sweep.Insert(kSweepTime - kPressTime, tween::ScaleTo(*hand, glm::vec3(1.0f), kPressTime));
    sweep.SetLoops(kSweeps, tween::LoopType::Restart);
    StartHandMovement(sweep);
}

void TutorialMaker::ToAndFro(engine::Transform* a, engine::Transform* b, float duration) {
    if (!a || !b) return;
    engine::Transform* hand = ShowHandAt(a->position());
    if (!hand) return;
    tween::SequenceHandle swing = tween::Tweens().Sequence();
    swing.Append(tween::MoveTo(*hand, b->position(), duration));
    // Two loops with Yoyo are one trip there and one back, so a duration of 1 keeps the hand
    // moving for 2 seconds.
    swing.SetLoops(2, tween::LoopType::Yoyo);
    StartHandMovement(swing);
}

// Needs handTransform to be set; both callers have just received the hand from ShowHandAt.
void TutorialMaker::StartHandMovement(tween::SequenceHandle sequence) {
    sequence.SetUpdate(tween::UpdateKind::Late, tween::TimeKind::Real);
    // Ties the sequence to the hand's object, which is how KillAll on that object finds it.
    tween::Target(sequence, handTransform->gameObject());
    sequence.OnComplete([this] { HideHand(); });
    animationSeq = sequence;
}

void TutorialMaker::PlayTMSeq(const Sequence& sequence) {
    switch (sequence.currentTypeOfSeq) {
        case TypeOfSeq::FromAToB:
            MoveHandAToB(sequence.pointA.Get(), sequence.pointB.Get());
            break;
        case TypeOfSeq::PointToButton:
            GenerateAtPoint(sequence.pointA.Get());
            break;
        case TypeOfSeq::OnlyText:
            break;
    }
    // A hint without text leaves the message box as it is, including an earlier message.
    if (!sequence.textToShow.empty()) SendTextMessage(sequence.textToShow);
}

void TutorialMaker::ChangeAnimatedType(int num) {
    // Numbers outside the enum are ignored and the present animation type is kept.
    if (num >= 0 && num <= static_cast<int>(typeOfAnimation::Shake))
        currentTypeOfAnimation = static_cast<typeOfAnimation>(num);
}

void TutorialMaker::HideHand() {
    // Leaves the hand alone while a sweep is running. When a sweep calls this on completing, it no
    // longer counts as active, so the hand is hidden.
    if (!animationSeq.IsActive()) HideHandNow();
}

void TutorialMaker::HideHandNow() {
    engine::Transform* hand = handTransform.Get();
    if (!hand) return;
    // Completing a running sweep must not call back into here. A sweep that is completing
    // (this runs from its callback) is no longer active and keeps its callback.
    if (animationSeq.IsActive()) animationSeq.OnComplete({});
    tween::KillAll(hand->gameObject(), true);
    animatedTween.Kill(true);
    hand->gameObject().SetActive(false);
    if (engine::Image* image = HandImage(*hand)) image->SetEnabled(false);
}

void TutorialMaker::HideHandIn(float dtime) {
    Invoke("HideHandNow", dtime);
}

void TutorialMaker::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    // A raised event hides an idle hand but lets a running sweep finish.
    HideHand();
}

void TutorialMaker::ShowHint(const Sequence& sequence) {
    PlayTMSeq(sequence);
    if (sequence.timeScalePause) PauseTimeScale(sequence.delayTimeScale);
}

void TutorialMaker::ShowHintAfterDelay(const Sequence& sequence) {
    StartCoroutine(DoActionAfterDelay(sequence));
}

// Takes the hint by value because the coroutine outlives the call: its frame keeps its own copy
// through the wait, where a reference could be left pointing at a destroyed hint.
engine::Routine TutorialMaker::DoActionAfterDelay(Sequence sequence) {
    co_await engine::WaitForSeconds{sequence.delayTime};
    ShowHint(sequence);
}

// The slowdown and the wait start together, so the second that the slowdown takes is part of the
// delay. With a delay of 3, the game slows during the first second, stands still for two, and is
// back at full speed after 4.
void TutorialMaker::PauseTimeScale(float delayTimeScale) {
    TweenTimeScale(0.0f);
    StartCoroutine(ResumeTimeScale(delayTimeScale));
}

engine::Routine TutorialMaker::ResumeTimeScale(float delayTimeScale) {
    // This has to be a real time wait; at a time scale of 0 a wait in game time would not end.
    co_await engine::WaitForSecondsRealtime{delayTimeScale};
    TweenTimeScale(1.0f);
}

void TutorialMaker::TweenTimeScale(float to) {
    engine::World& w = world();
    tween::TweenHandle scale =
        tween::Tweens().To([&w] { return w.time().timeScale; },
                           [&w](float value) { w.SetTimeScale(value); }, to, kTimeScaleEase);
    // On game time this tween would be slowed by the very scale it lowers, and could not raise it
    // again from 0.
    scale.SetUpdate(tween::UpdateKind::Late, tween::TimeKind::Real);
    // The target is this component and not the hand, so clearing the hand's tweens is not aimed at
    // the slowdown.
    tween::Target(scale, *this);
}

}  // namespace trackside
