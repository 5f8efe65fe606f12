/*
 * Builds each kind of tween from the caller's functions and hands it to a pool, which owns it from
 * then on. The factories that take functions check them with Usable first, then pass the new tween
 * to Adopt, which makes a handle from the slot and serial number the pool gave it. Handles hold
 * the pool only weakly, so they go dead once the manager has let go of it. Updating, killing and
 * counting are passed on to the pool.
 */
#include "tween/TweenManager.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "tween/SequenceTween.h"
#include "tween/ShakeTween.h"
#include "tween/TextTween.h"
#include "tween/TweenPool.h"
#include "tween/ValueTween.h"

namespace trackside::tween {

using engine::Log;

namespace {

// A tween that could neither read nor write its value would do nothing: say so once.
bool Usable(bool complete, const char* what) {
    if (!complete) {
        Log::Error(std::string(what) + " tween without a getter or setter; nothing will move");
    }
    return complete;
}

}  // namespace

TweenManager::TweenManager(uint32_t seed) : pool_(std::make_shared<TweenPool>(seed)) {}

TweenManager::~TweenManager() = default;

template <class T>
TweenHandle TweenManager::Adopt(std::unique_ptr<T> tween) {
    // The move leaves `tween` null, so slot and serial are read through the reference Add returns.
    // Add has filled in both by then.
    T& added = pool_->Add(std::move(tween));
    return TweenHandle(pool_, added.slot, added.serial);
}

TweenHandle TweenManager::To(FloatGetter get, FloatSetter set, float end, float duration) {
    // An empty std::function throws when called, so it is turned away before a tween is made. The
    // default handle returned instead has no pool behind it.
    if (!Usable(get && set, "Number")) return {};
    return Adopt(
        std::make_unique<ValueTween<float>>(std::move(get), std::move(set), end, duration));
}

TweenHandle TweenManager::To(Vec3Getter get, Vec3Setter set, const glm::vec3& end, float duration) {
    if (!Usable(get && set, "Vector")) return {};
    return Adopt(
        std::make_unique<ValueTween<glm::vec3>>(std::move(get), std::move(set), end, duration));
}

TweenHandle TweenManager::To(Vec4Getter get, Vec4Setter set, const glm::vec4& end, float duration) {
    if (!Usable(get && set, "Colour")) return {};
    return Adopt(
        std::make_unique<ValueTween<glm::vec4>>(std::move(get), std::move(set), end, duration));
}

TweenHandle TweenManager::To(QuatGetter get, QuatSetter set, const glm::quat& end, float duration) {
    if (!Usable(get && set, "Rotation")) return {};
    return Adopt(
        std::make_unique<ValueTween<glm::quat>>(std::move(get), std::move(set), end, duration));
}

TweenHandle TweenManager::Typewriter(TextSetter set, std::string text, float duration,
                                     bool richText) {
    // Text is only written, never read back, so there is no getter to check.
    if (!Usable(bool(set), "Text")) return {};
    return Adopt(std::make_unique<TextTween>(std::move(set), std::move(text), duration, richText));
}

TweenHandle TweenManager::Shake(Vec3Getter get, Vec3Setter set, float duration,
                                const ShakeSettings& settings) {
    if (!Usable(get && set, "Shake")) return {};
    // Randomness comes from the pool's generator, seeded in the constructor, so a shake needs no
    // seed of its own.
    return Adopt(std::make_unique<ShakeTween>(std::move(get), std::move(set), duration, settings,
                                              pool_->Random()));
}

SequenceHandle TweenManager::Sequence() {
    // Adopt would give a plain TweenHandle, so the sequence is added here and wrapped in its own
    // handle type.
    SequenceTween& sequence = pool_->Add(std::make_unique<SequenceTween>());
    return SequenceHandle(pool_, sequence.slot, sequence.serial);
}

// Both run game code; holding the pool keeps it whole even if a callback ends this manager.
void TweenManager::Update(UpdateKind kind, float gameDelta, float realDelta) {
    const std::shared_ptr<TweenPool> pool = pool_;
    pool->Update(kind, gameDelta, realDelta);
}

int TweenManager::KillAll(const void* target, bool complete) {
    const std::shared_ptr<TweenPool> pool = pool_;
    return pool->KillAll(target, complete);
}

int TweenManager::ActiveCount() const {
    // Counting runs no game code, so the pool needs no extra hold here.
    return pool_->ActiveCount();
}

}  // namespace trackside::tween
