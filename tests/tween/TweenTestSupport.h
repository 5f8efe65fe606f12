#pragma once
// A manager and a clock for the tween tests.
#include "tween/TweenManager.h"

namespace trackside::tween::test {

struct Clock {
    TweenManager tweens;
    float now = 0.0f;

    // Advances both phases in steps, game and real time alike.
    void Run(float seconds, float step = 0.25f) {
        const float end = now + seconds;
        while (now < end - 1e-4f) {
            const float dt = step < end - now ? step : end - now;
            tweens.Update(UpdateKind::Normal, dt, dt);
            tweens.Update(UpdateKind::Late, dt, dt);
            now += dt;
        }
    }

    // A linear number tween of value.
    TweenHandle Number(float& value, float end, float duration) {
        TweenHandle handle =
            tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        handle.SetEase(Ease::Linear);
        return handle;
    }
};

}  // namespace trackside::tween::test
