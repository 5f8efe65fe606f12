#pragma once
// Critically damped smoothing toward a moving target: the value closes most of the gap in about
// `smoothTime` seconds without overshooting. `velocity` is the caller's state between frames.
#include <algorithm>
#include <cmath>

namespace trackside::engine {

// The signed turn from `from` to `to` in degrees, in -180..180.
inline float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

// As SmoothDamp, for angles in degrees: turns the short way round.
inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime,
                      deltaTime);
}

}  // namespace trackside::engine
