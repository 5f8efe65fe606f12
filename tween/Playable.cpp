/*
 * Holds the loop arithmetic shared by tweens: how many loops count, how long they last, and where
 * a given time falls within them.
 */
#include "tween/Playable.h"

#include <algorithm>
#include <cmath>

namespace trackside::tween {

bool Playable::IsOnTarget(const void* key) const {
    return key != nullptr && key == targetKey;
}

bool Playable::TargetGone() const {
    return watchesLife && targetLife.expired();
}

int Playable::PlayedLoops() const {
    // A nested endless tween counts as a single loop, which gives it an end.
    if (loops < 0) return nested ? 1 : -1;
    return std::max(loops, 1);
}

float Playable::Length() const {
    return delay + LoopDuration() * float(std::max(loops, 1));
}

LoopPosition Playable::Locate(double t) const {
    const int count = PlayedLoops();
    const double duration = LoopDuration();
    const auto final = [&] {
        const int last = std::max(count, 1) - 1;
        // Loops count from 0, so two Yoyo loops finish on a backward one at 0, three on a forward
        // one at 1.
        const bool back = loopType == LoopType::Yoyo && last % 2 == 1;
        return LoopPosition{last, back ? 0.0f : 1.0f, true};
    };
    // A tween without length shows its final state at once, whatever its loops.
    if (duration <= 0.0) return final();
    if (count > 0 && t >= duration * count) return final();
    const double loop = std::floor(std::max(t, 0.0) / duration);
    float fraction = std::clamp(float((t - loop * duration) / duration), 0.0f, 1.0f);
    const int index = int(loop);
    // With a duration of 2, time 3.5 is loop 1 at 0.75, which Yoyo turns into 0.25.
    if (loopType == LoopType::Yoyo && index % 2 == 1) fraction = 1.0f - fraction;
    return LoopPosition{index, fraction, false};
}

}  // namespace trackside::tween
