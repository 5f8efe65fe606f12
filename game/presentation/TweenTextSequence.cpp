/*
 * Types the strings of toShow into a label one at a time. Start calls Initiate, which runs a
 * typewriter tween for the string at counterText; the tween's completion schedules Initiate again
 * after delayBetween. The call that finds the counter past the end clears the label and runs
 * onCompleteSequence. Nothing here turns the counter back, so a later call only repeats that
 * ending.
 */
#include "game/presentation/TweenTextSequence.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/ui/Text.h"
#include "tween/WorldTweens.h"

namespace trackside {

TRACKSIDE_TYPE(TweenTextSequence, engine::Behaviour) {
    t.Field("toShow", &TweenTextSequence::toShow)
        .Doc("strings typed into the label one after another");
    t.Field("toAnimateText", &TweenTextSequence::toAnimateText)
        .Doc("the label typed into")
        .Required();
    t.Field("multiplier", &TweenTextSequence::multiplier)
        .Doc("typing time, seconds per character")
        .Range(0, 10);
    t.Field("delayBetween", &TweenTextSequence::delayBetween)
        .Doc("game seconds between one string and the next")
        .Range(0, 600);
    t.Field("onCompleteSequence", &TweenTextSequence::onCompleteSequence)
        .Doc("run once the last string has been typed");
    t.Method("Initiate", &TweenTextSequence::Initiate);
}

namespace {

// UTF-8 code points, tags included: the whole string sets the typing time.
int CharacterCount(const std::string& s) {
    int n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such as C3
    // A9 counts once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void TweenTextSequence::Start() {
    Initiate();
}

void TweenTextSequence::Initiate() {
    engine::Text* label = toAnimateText.Get();
    if (!label) {
        engine::Log::Info("TweenTextSequence: no text label on " + gameObject().GetName());
        return;
    }
    // Stopped before the label is cleared, or the old tween would go on writing over the new
    // string.
    typing_.Kill();
    label->text.clear();
    // An empty toShow ends up here on the first call.
    if (counterText >= static_cast<int>(toShow.size())) {
        onCompleteSequence.Invoke();
        return;
    }
    const std::string& line = toShow[static_cast<size_t>(counterText)];
    typing_ = tween::Tweens().Typewriter(
        [text = toAnimateText](const std::string& shown) {
            // The label is resolved anew for each write, so one destroyed during typing is
            // skipped.
            if (auto* l = text.Get()) l->text = shown;
        },
        line, multiplier * static_cast<float>(CharacterCount(line)), true);
    // On this behaviour: the completion step calls back into it.
    tween::Target(typing_, *this);
    typing_.OnComplete([this] { Invoke("Initiate", delayBetween); });
    // Advanced when typing starts, not when it ends: a call that interrupts string 0 goes on with
    // string 1.
    ++counterText;
}

}  // namespace trackside
